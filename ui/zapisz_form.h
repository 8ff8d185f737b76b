// The save-before-exit window: the configuration has changes that were not saved.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TZapiszForm : public QDialog {
    Q_OBJECT
public:
    // Results besides QDialog::Rejected, which goes back to the main window.
    static constexpr int wynikZapisz = 2;
    static constexpr int wynikBezZapisu = 3;

    explicit TZapiszForm(QWidget* rodzic = nullptr);
    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QLabel* Label1;
    QPushButton* ZapiszButton;
    QPushButton* BezZapisuButton;
    QPushButton* AnulujButton;
};
