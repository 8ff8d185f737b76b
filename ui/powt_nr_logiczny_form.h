// "Ostrzeżenie": a logical number the user is leaving on an element is already given to another
// element of the same kind. OK takes the number away from the other element, Anuluj keeps the
// user on the element.
#pragma once

#include <QDialog>

class QLabel;

class TPowtNrLogicznyForm : public QDialog {
    Q_OBJECT
public:
    explicit TPowtNrLogicznyForm(QWidget* rodzic = nullptr);

    // The number and the other element: its type name (at most 10 characters), line, address.
    void ustal(int numer, const QString& typ, int linia, int element);

private:
    QLabel* wiersz1 = nullptr;
    QLabel* wiersz3 = nullptr;
};
