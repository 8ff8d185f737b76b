// "Porównanie konfiguracji": what differs between configuration A and configuration B, as the
// comparison tree with the verdict below it; printed page by page as the printout is, or saved as
// the same text the command-line tool's diff writes.
#pragma once

#include <QDialog>

#include "report/porownanie.h"

class Centrala;
class DrzewoPorownania;
class QLabel;
class QPushButton;
class UslugiDialogow;

class TPorownanieForm : public QDialog {
    Q_OBJECT

public:
    explicit TPorownanieForm(UslugiDialogow& dialogi, QWidget* rodzic = nullptr);

    // Compares the two configurations (of one model) and shows the result; `opisA` and `opisB`
    // say where each side comes from.
    const Porownanie& porownaj(Centrala& a, const QString& opisA, Centrala& b,
                               const QString& opisB);
    DrzewoPorownania* drzewo() const { return drzewoZmian; }

    void przetlumacz();

private:
    void drukuj();
    void zapiszTekst();
    void pokazWerdykt();

    UslugiDialogow& dialogi;
    QLabel* zrodloA;
    QLabel* zrodloB;
    DrzewoPorownania* drzewoZmian;
    QLabel* werdykt;
    QPushButton* drukujButton;
    QPushButton* zapiszButton;
    QPushButton* zamknijButton;
    QString opisA, opisB;
};
