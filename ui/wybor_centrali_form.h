// The panel choice window: the user picks the model to configure. Whoever opens it switches the
// model after "Ok" (the switch asks before a configuration is lost).
#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QStatusBar;

class TWyborCentraliForm : public QDialog {
    Q_OBJECT
public:
    explicit TWyborCentraliForm(QWidget* rodzic = nullptr);
    void przetlumacz();
    // The panel type of the chosen item: 4, 5, 3 or 6 for the items top to bottom.
    int podajWybranyTyp() const;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QGroupBox* CentralaRadioGroup;
    std::array<QRadioButton*, 4> pozycje{};
    QPushButton* Button1;
    QStatusBar* StatusBar1;
};
