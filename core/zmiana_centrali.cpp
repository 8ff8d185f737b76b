#include "core/zmiana_centrali.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/praca_na_centrali.h"
#include "lang/language.h"

namespace {

// Holds the work on the current root for the lifetime of the object.
class WstrzymaniePracy {
public:
    explicit WstrzymaniePracy(PracaNaCentrali* p) : praca(p) {
        if (praca != nullptr) praca->wstrzymaj();
    }
    ~WstrzymaniePracy() {
        if (praca != nullptr) praca->wznow();
    }
    WstrzymaniePracy(const WstrzymaniePracy&) = delete;
    WstrzymaniePracy& operator=(const WstrzymaniePracy&) = delete;

private:
    PracaNaCentrali* praca;
};

void zastapCentrale(int typ) {
    // The communication worker must not apply a reply to the root being replaced: it is held
    // between replies until the new root stands, and then works on the new one.
    PracaNaCentrali* praca = biezacaCentrala != nullptr ? biezacaCentrala->podajPrace() : nullptr;
    const WstrzymaniePracy wstrzymanie(praca);
    // What the connected panel said of itself holds for the new root when it is that panel's
    // model, so a transfer right after the switch honours its firmware.
    const int wykryty = biezacaCentrala != nullptr ? biezacaCentrala->podajTypWykryty() : 0;
    const std::string identyfikacja =
        biezacaCentrala != nullptr ? biezacaCentrala->podajIdentyfikacje() : std::string();
    usunCentrale();
    biezacaCentrala = utworzCentrale(typ).release();
    biezacaCentrala->ustalPrace(praca);
    biezacaCentrala->ustawRozmiary();
    biezacaCentrala->budujTabliceElementow();
    if (wykryty == typ) {
        biezacaCentrala->ustalTypWykryty(wykryty);
        if (!identyfikacja.empty()) biezacaCentrala->odczytajIdentyfikacje(identyfikacja);
    }
}

} // namespace

void zmienTypCentrali(int typ, Otoczenie& otoczenie) {
    otoczenie.zatrzymajOdswiezanie();
    otoczenie.zatrzymajPonawianie();
    const int obecny = biezacaCentrala != nullptr ? biezacaCentrala->podajTypCentrali() : 0;
    const bool modelZnany = typ >= 3 && typ <= 6;
    if (typ != obecny && (obecny == 0 || otoczenie.pytanie(tekst(371))) && modelZnany)
        zastapCentrale(typ);
    // The retry timer stays stopped: whoever needs the link restarts it.
    otoczenie.odswiezOknoGlowne();
    otoczenie.wznowOdswiezanie();
}

void utworzCentralePoczatkowa() {
    if (biezacaCentrala == nullptr) zastapCentrale(0);
}

void przebudujTabliceCentrali() {
    if (biezacaCentrala == nullptr) return;
    const WstrzymaniePracy wstrzymanie(biezacaCentrala->podajPrace());
    biezacaCentrala->usunTabliceElementow();
    biezacaCentrala->budujTabliceElementow();
}

void usunCentrale() {
    delete biezacaCentrala;
    biezacaCentrala = nullptr;
}
