/*
 * Implements the dialog service with Qt's standard dialogs: message boxes titled with the
 * application name, file dialogs, the print dialog, and exec for any modal window. Each call
 * blocks until the user answers, and each bool result is true only for the affirmative button.
 */
#include "ui/uslugi_dialogow.h"

#include "ui/teksty_qt.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {
// Message windows carry the application's title, as the system's own message windows do.
const QString tytulAplikacji = QStringLiteral("panelcfg");
} // namespace

bool UslugiDialogowPulpitu::pytanie(QWidget* rodzic, const QString& tekst) {
    // Yes is the default button, so Enter confirms. Any other result gives false.
    return QMessageBox::question(rodzic, tytulAplikacji, tekst, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool UslugiDialogowPulpitu::ostrzezenie(QWidget* rodzic, const QString& tekst) {
    // OK is the default button. Cancel or any other result gives false.
    return QMessageBox::warning(rodzic, tytulAplikacji, tekst,
                                QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
}

void UslugiDialogowPulpitu::blad(QWidget* rodzic, const QString& tekst) {
    QMessageBox::critical(rodzic, tytulAplikacji, tekst);
}

void UslugiDialogowPulpitu::komunikat(QWidget* rodzic, const QString& tekst) {
    QMessageBox::information(rodzic, tytulAplikacji, tekst);
}

QString UslugiDialogowPulpitu::plikDoOtwarcia(QWidget* rodzic, const QString& tytul,
                                              const QString& katalog, const QString& filtr) {
    // QFileDialog returns an empty string when the user cancels, which callers take as no choice.
    return QFileDialog::getOpenFileName(rodzic, tytul, katalog, filtr);
}

QString UslugiDialogowPulpitu::plikDoZapisu(QWidget* rodzic, const QString& tytul,
                                            const QString& sciezka, const QString& filtr) {
    return QFileDialog::getSaveFileName(rodzic, tytul, sciezka, filtr);
}

bool UslugiDialogowPulpitu::drukowanie(QWidget* rodzic, QPrinter& drukarka) {
    QPrintDialog okno(&drukarka, rodzic);
    // The dialog writes the user's choices into drukarka, and only an Accepted answer reports
    // true.
    return okno.exec() == QDialog::Accepted;
}

int UslugiDialogowPulpitu::wykonaj(QDialog& okno) {
    // exec returns whatever code the window passed to done, so custom results such as 2 reach the
    // caller unchanged.
    return okno.exec();
}
