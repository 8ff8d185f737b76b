// "Informacja o strefie": one zone shown read-only, as the zones editor shows it: its message, its
// alarm variant with the description, and its detection points with their count.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class WidokKomunikatu;

class TStrefyDodajForm : public QDialog {
    Q_OBJECT
public:
    explicit TStrefyDodajForm(QWidget* rodzic = nullptr);

    // Shows zone 1..liczbaStref of the configuration.
    void ustalStrefe(int numer);

private:
    WidokKomunikatu* komunikat = nullptr;
    QLabel* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    QListWidget* elementy = nullptr;
    QLabel* liczba = nullptr;
};
