/*
 * Prints a window's lines. It shows the print dialog through UslugiDialogow, runs drujkujLinie
 * under the wait cursor, and shows an error window when printing fails.
 */
#include "ui/drukowanie_z_okna.h"

#include "ui/drukowanie_stron.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>

void drukujZOkna(QWidget* okno, UslugiDialogow& dialogi, const QString& nazwaDokumentu,
                 const QFont& czcionka, const QStringList& linie) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(nazwaDokumentu);
    // A cancelled dialog returns without printing or reporting.
    if (!dialogi.drukowanie(okno, drukarka)) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wydrukowano = drukujLinie(drukarka, czcionka, linie);
    QGuiApplication::restoreOverrideCursor();
    if (wydrukowano) return;
    // Say so, rather than leave the user waiting for pages that never come.
    QString opis = tekstQ(39007);
    // When printing to a file, its name is added on a new line of the error text.
    if (!drukarka.outputFileName().isEmpty()) opis += '\n' + drukarka.outputFileName();
    dialogi.blad(okno, opis);
}
