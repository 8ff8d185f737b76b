/*
 * Lets the user pick a save path that starts in the remembered folder, then writes bytes through
 * ZapisZastepujacy and shows an error window when the write fails.
 */
#include "ui/zapis_z_okna.h"

#include "core/globalne.h"
#include "core/plik.h"
#include "report/zapis_zastepujacy.h"
#include "ui/domyslne_rozszerzenie.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QFile>
#include <QFileInfo>

QString wybierzPlikDoZapisu(QWidget* okno, UslugiDialogow& dialogi, const QString& tytul,
                            const QString& filtr, const QString& rozszerzenie) {
    // With no `plik`, the dialog gets an empty starting folder.
    const QString katalog =
        plik != nullptr ? QFile::decodeName(plik->podajOstatniKatalog().c_str()) : QString();
    const QString wybrany = dialogi.plikDoZapisu(okno, tytul, katalog, filtr);
    if (wybrany.isEmpty()) return {};
    return zDomyslnymRozszerzeniem(wybrany, rozszerzenie);
}

bool zapiszPlikZOkna(QWidget* okno, UslugiDialogow& dialogi, const QString& sciezka,
                     const std::string& bajty, int tekstBledu) {
    ZapisZastepujacy zapis(QFile::encodeName(sciezka).toStdString());
    // Stays nieMoznaUtworzyc when the file could not be opened. A failed write gives bladZapisu
    // and is not committed. Otherwise the result is whatever zatwierdz returns.
    WynikZapisu wynik = WynikZapisu::nieMoznaUtworzyc;
    if (zapis.czyOtwarty())
        wynik = zapis.zapisz(bajty) ? zapis.zatwierdz() : WynikZapisu::bladZapisu;
    // The folder is remembered once the file could be made there.
    if (wynik != WynikZapisu::nieMoznaUtworzyc && plik != nullptr)
        plik->ustalOstatniKatalog(
            QFile::encodeName(QFileInfo(sciezka).absolutePath()).toStdString());
    if (wynik == WynikZapisu::ok) return true;
    // The system's reason is added as a third line only when ZapisZastepujacy gives a non-empty
    // one.
    QString opis = tekstQ(tekstBledu) + '\n' + sciezka;
    if (!zapis.podajPowod().empty())
        opis += '\n' + QString::fromLocal8Bit(zapis.podajPowod().c_str());
    dialogi.blad(okno, opis);
    return false;
}
