// The about window: the program's title, its version and the maker's details. Shown at start-up
// before the connection window, and from the help menu.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* rodzic = nullptr);

    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QLabel* tytul;
    QLabel* wersja;
    QLabel* producent;
    QLabel* daneProducenta[3];
    QPushButton* przyciskOk;
};
