// The write of only the changes from the main window: the sample of what the panel is known to
// hold read back and compared, the changed blocks written, every written block read back and
// compared, each run in the transmission window with its error windows, and one end window.
#include "ui/polecenia_transmisji.h"

#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "comm/zapis_zmian.h"
#include "core/migawka_panelu.h"
#include "ui/dzwieki.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

namespace {

// Run after run, as long as each reached its end.
struct Przebiegi {
    bool zakonczone = true;
    QString opis;
};

} // namespace

void PoleceniaTransmisji::zapiszZmiany(ZapisZmian& zmiany) {
    const std::string plik = plikMigawki();
    const auto uruchom = [this](int tytul, Przebiegi& p) {
        p.zakonczone = pokazTransmisje(tytul, p.opis);
        wrocDoTestu();
        // The application closing meanwhile ends the whole write.
        return p.zakonczone && !zamknijPoTransmisji;
    };
    const auto niezgodny = [this](int numer, const std::string& nazwa) {
        otoczenie.podajDzwieki().bladTransmisji();
        otoczenie.podajDialogi().blad(&okno, formatujQ(numer, nazwa.c_str()));
    };

    Przebiegi p;
    zmiany.przygotujSprawdzenie(*transmisja);
    if (!uruchom(76007, p)) return zakonczTransfer(typTransmisji::Zapis, false, p.opis);
    if (const auto inny = zmiany.porownajProbke(transmisja->podajListeBlokow())) {
        // What was kept for the file is not what the panel holds: only a whole write will do.
        usunMigawke(plik);
        return niezgodny(76009, *inny);
    }
    if (!zmiany.przygotujZapis(*transmisja)) return;
    // From here the panel may hold part of the changes until the read-back matches.
    usunMigawke(plik);
    if (!uruchom(2002, p)) return zakonczTransfer(typTransmisji::Zapis, false, p.opis);
    zmiany.przygotujOdczytZwrotny(*transmisja);
    if (!uruchom(76008, p)) return zakonczTransfer(typTransmisji::Zapis, false, p.opis);
    if (const auto inny = zmiany.porownajOdczytZwrotny(transmisja->podajListeBlokow()))
        return niezgodny(76010, *inny);
    zapiszMigawke(plik);
    zakonczTransfer(typTransmisji::Zapis, true, p.opis);
}
