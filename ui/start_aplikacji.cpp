/*
 * Runs start-up before the main window opens and shut-down after it closes. Start-up creates the
 * process-wide objects and points file and language lookups at a given program folder. It then
 * reads the settings and rebuilds the element table when the language is not Polish. Settings that
 * exist but cannot be opened, or that are damaged, are reported with the file's native path and a
 * reason. Shut-down stops the serial worker before saving the settings and destroying the objects.
 */
#include "ui/start_aplikacji.h"

#include "comm/port_rs.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "core/ustawienia.h"
#include "lang/language.h"
#include "platform/katalogi.h"
#include "startup/uruchomienie.h"
#include "ui/otoczenie_okien.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wybor_lang_form.h"

#include <QDir>
#include <QFile>

namespace {

QString sciezkaUstawien() {
    return QDir::toNativeSeparators(QFile::decodeName(plik->podajSciezkeUstawien().c_str()));
}

void bladUstawien(OtoczenieOkien& otoczenie, int numer, const QString& powod) {
    otoczenie.podajDialogi().blad(nullptr, tekstQ(numer) + QLatin1Char('\n') + sciezkaUstawien() +
                                               QLatin1Char('\n') + powod);
}

} // namespace

void uruchomAplikacje(OtoczenieOkien& otoczenie, const std::optional<std::string>& katalog) {
    uruchom(otoczenie);
    // The folder is set after `uruchom` has created `plik` and `jezyk`. It is set before the
    // settings are read, because they are found through `plik`.
    if (katalog) {
        plik->ustalKatalogProgramu(*katalog);
        jezyk->ustalKatalogProgramu(*katalog);
    }
    wczytajUstawienia(otoczenie);
    // Object names are made in the language of the moment the table is built.
    if (!jezyk->czyPolski()) {
        biezacaCentrala->usunTabliceElementow();
        biezacaCentrala->budujTabliceElementow();
    }
}

void wczytajUstawienia(OtoczenieOkien& otoczenie) {
    const std::string sciezka = plik->podajSciezkeUstawien();
    QFile ustawienia(QFile::decodeName(sciezka.c_str()));
    if (!ustawienia.exists()) {
        // The first start: the language is chosen once, when there is a choice.
        const std::string katalog = plik->podajKatalogProgramu();
        // With no "_lang.dll" in the folder there is nothing to choose, and the defaults stay.
        if (platform::plikiZKoncowka(katalog, "_lang.dll").empty()) return;
        TWyborLangForm okno(nullptr, katalog);
        otoczenie.podajDialogi().wykonaj(okno);
        jezyk->ustawJezyk(okno.podajNazweJezyka());
        return;
    }
    // The file is opened only to check that it is readable. It is closed again before
    // `odczytajUstawienia` reads it by path.
    if (!ustawienia.open(QIODevice::ReadOnly)) {
        bladUstawien(otoczenie, 55002, ustawienia.errorString());
        return;
    }
    ustawienia.close();
    // Only the `uszkodzony` result is reported. Any other result passes silently.
    if (odczytajUstawienia(sciezka) == WynikUstawien::uszkodzony)
        bladUstawien(otoczenie, 55002, tekstQ(12002));
}

void zakonczAplikacje(OtoczenieOkien& otoczenie) {
    // The worker is stopped before the settings are written and `zakoncz` destroys the objects.
    if (portRS != nullptr) portRS->zakonczWatek();
    if (plik != nullptr) {
        std::string powod;
        if (!zapiszUstawienia(plik->podajSciezkeUstawien(), &powod))
            bladUstawien(otoczenie, 55003, QString::fromLocal8Bit(powod.c_str()));
    }
    zakoncz();
}
