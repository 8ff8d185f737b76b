/*
 * Builds and reads a second configuration under a root of its own while leaving the user's
 * configuration as it was. Three scope guards do this. WstrzymanieTransmisji holds the protocol
 * engine. ZamianaCentrali makes another root current and brings back the previous one.
 * ZachowaneFlagi copies the flags of the eighteen listed kinds and writes them back.
 * DrugaKonfiguracja's constructor and wczytaj open all three, and during the read OtoczenieCiche
 * answers without showing anything.
 */
#include "ui/druga_konfiguracja.h"

#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "elements/outputs/hrn.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wmi.h"
#include "elements/outputs/wou.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"

namespace {

// Nobody is asked while the other root is current: what went wrong is kept for afterwards.
class OtoczenieCiche : public Otoczenie {
public:
    explicit OtoczenieCiche(DrugaKonfiguracja::Odczyt& odczyt) : odczyt(odczyt) {}

    // Every question is answered no, and errors and messages are dropped. Only a file error and a
    // refused record are noted.
    bool pytanie(const std::string&) override { return false; }
    void blad(const std::string&) override {}
    void komunikat(const std::string&) override {}
    void bladPliku() override { odczyt.bladPliku = true; }
    // Answering zakoncz ends the reading at the refused record, so odrzucony and pole describe
    // that one.
    WyborBleduDanych bladDanych(int, const std::string& nazwa, int kod, bool) override {
        odczyt.odrzucony = nazwa;
        odczyt.pole = kod;
        return WyborBleduDanych::zakoncz;
    }

private:
    DrugaKonfiguracja::Odczyt& odczyt;
};

} // namespace

WstrzymanieTransmisji::WstrzymanieTransmisji() {
    // With no engine there is nothing to hold or resume.
    if (transmisja == nullptr) return;
    // The engine is resumed on destruction only if this guard held it, so an engine held by an
    // outer guard stays held.
    wznowic = !transmisja->czyWstrzymana();
    transmisja->wstrzymaj();
}

WstrzymanieTransmisji::~WstrzymanieTransmisji() {
    if (wznowic && transmisja != nullptr) transmisja->wznow();
}

ZamianaCentrali::ZamianaCentrali(Centrala& c) : poprzednia(biezacaCentrala) {
    // The engine is held only around the pointer switch itself, and in the destructor only around
    // switching back.
    const WstrzymanieTransmisji wstrzymanie;
    biezacaCentrala = &c;
}

ZamianaCentrali::~ZamianaCentrali() {
    const WstrzymanieTransmisji wstrzymanie;
    biezacaCentrala = poprzednia;
}

ZachowaneFlagi::ZachowaneFlagi()
    : flagi{&Element::flagi, &Strefa::flagi, &Wio::flagi,   &Pk::flagi,    &Ls::flagi,
            &Lk::flagi,      &Blc::flagi,    &Wou::flagi,   &Hrn::flagi,   &Hva::flagi,
            &Wmi::flagi,     &Brx::flagi,    &BrxPk::flagi, &BrxLk::flagi, &BrxPar::flagi,
            &Xgn::flagi,     &Xgn30::flagi,  &Xrm::flagi} {
    // Each kind's flags are copied by value, so the destructor restores them whatever the reading
    // set.
    for (std::size_t i = 0; i < liczbaRodzajow; ++i) wartosci[i] = *flagi[i];
}

ZachowaneFlagi::~ZachowaneFlagi() {
    for (std::size_t i = 0; i < liczbaRodzajow; ++i) *flagi[i] = wartosci[i];
}

DrugaKonfiguracja::DrugaKonfiguracja(const Centrala& wzor)
    : c(utworzCentrale(wzor.podajTypCentrali())) {
    // Work mode and detected type are copied first, and identification only when the pattern has
    // one.
    c->ustalPrace(wzor.podajPrace());
    c->ustalTypWykryty(wzor.podajTypWykryty());
    if (!wzor.podajIdentyfikacje().empty()) c->odczytajIdentyfikacje(wzor.podajIdentyfikacje());
    // Setting the model's counts sets its class-wide flags as well.
    const ZachowaneFlagi flagi;
    const WstrzymanieTransmisji wstrzymanie;
    // Guards end in reverse order. The previous root comes back first, with the engine held by its
    // own guard; then the engine is resumed; then the flags are restored.
    const ZamianaCentrali zamiana(*c);
    c->ustawRozmiary();
    c->budujTabliceElementow();
}

DrugaKonfiguracja::~DrugaKonfiguracja() = default;

DrugaKonfiguracja::Odczyt DrugaKonfiguracja::wczytaj(std::span<const std::uint8_t> dane) {
    Odczyt odczyt;
    OtoczenieCiche ciche(odczyt);
    const ZachowaneFlagi flagi;
    const WstrzymanieTransmisji wstrzymanie;
    const ZamianaCentrali zamiana(*c);
    // The guards are taken in the same order as in the constructor. The reading therefore sees `c`
    // as the current root, and the flags it sets are undone on return.
    odczyt.wynik = odczytajKonfiguracje(dane, ciche);
    return odczyt;
}
