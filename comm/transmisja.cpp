/*
 * Runs panel exchanges on a worker thread around a StanTransmisji. petla waits on port events. A
 * send request builds a frame for the current transfer type and loads it onto the port. A received
 * frame goes to that type's handler, which checks the reply, stores its data in the table, the
 * event memory or the block list, advances the state, and raises the next send request when more
 * remains. Public calls and both handlers take the one mutex; the root and event memory are those
 * set here, or the global ones when unset.
 */
#include "comm/transmisja.h"

#include <algorithm>
#include <string_view>

#include "comm/odpowiedz.h"
#include "comm/port_rs.h"
#include "comm/ramka.h"
#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "memory/pamiec_zdarzen.h"

Transmisja* transmisja = nullptr;

namespace {

// Returns null for a null root, a negative index, or an index past the root's count or the fixed
// table size, so callers treat every such case as no entry.
ElementSystemu* wpis(Centrala* c, int i) {
    if (c == nullptr || i < 0 || i >= c->liczbaElementowSystemu || i >= Centrala::rozmiarTablicy)
        return nullptr;
    return c->tablicaElementow[static_cast<std::size_t>(i)];
}

// Wire results of the handlers, as the reply checks name them.
int wynikNaKod(WynikOdpowiedzi w) {
    // Refusals are not mapped here: the write handler gives them their own codes first, and any
    // other failure becomes 3.
    switch (w) {
    case WynikOdpowiedzi::przyjeta:
        return 0;
    case WynikOdpowiedzi::brakStx:
        return 1;
    case WynikOdpowiedzi::zlaSuma:
        return 2;
    default:
        return 3;
    }
}

// Runs that do not walk the table (the memory type, a list of blocks): each step is the next
// entry.
struct BezTablicy : WidokBlokow {
    // Every entry counts as transferred and none has further blocks or pages.
    bool czyKolejnyBlok(int) override { return false; }
    bool czyPrzesylac(int) override { return true; }
    bool nastepnaStrona() override { return false; }
    int podajPoczXgn30() const override { return 0; }
    int podajIndStos() const override { return -1; }
};

} // namespace

Transmisja::Transmisja(PortRS& p, int pierwszy, int koniec) : port(p), stan(pierwszy, koniec) {}

// The worker is stopped and joined before the members it uses are destroyed.
Transmisja::~Transmisja() {
    zakonczWatek();
}

void Transmisja::ustalCentrale(Centrala* c) {
    std::lock_guard l(blokada);
    centrala = c;
}

void Transmisja::ustalPamiec(PamiecZdarzen* p) {
    std::lock_guard l(blokada);
    pamiec = p;
}

Centrala* Transmisja::podajCentrale() const {
    return centrala != nullptr ? centrala : biezacaCentrala;
}

PamiecZdarzen* Transmisja::podajPamiecZdarzen() const {
    return pamiec != nullptr ? pamiec : pamiecZdarzen;
}

void Transmisja::uruchomWatek() {
    // A second start while the worker runs does nothing.
    if (watek.joinable()) return;
    // The end-of-work event is cleared first; otherwise a stop left from a previous worker would
    // make petla return at once.
    port.kasuj(PortRS::koniecPracy);
    watek = std::thread([this] { petla(); });
}

void Transmisja::zakonczWatek() {
    if (!watek.joinable()) return;
    // The port is asked to end the worker before the join, which waits for petla to return.
    port.zakonczWatek();
    watek.join();
}

void Transmisja::wstrzymaj() {
    wstrzymana = true;
    // A handler holds the lock for its whole run: once we have it, none is half-way.
    std::lock_guard l(blokada);
}

void Transmisja::wznow() {
    wstrzymana = false;
}

void Transmisja::petla() {
    for (;;) {
        const int z = port.czekaj();
        // Ready-to-send and reserve events are only cleared; any unhandled event value is recorded
        // as a transmission error carrying that value.
        switch (z) {
        case PortRS::odbiorGotowy:
            obsluzOdbior();
            break;
        case PortRS::nadanieGotowe:
        case PortRS::rezerwa:
            port.kasuj(z);
            break;
        case PortRS::zadanieWysylki:
            obsluzWysylke();
            break;
        case PortRS::koniecPracy:
            port.kasuj(z);
            return;
        default: {
            std::lock_guard l(blokada);
            stan.bledy.ustalBladTransmisji(static_cast<std::uint32_t>(z));
            break;
        }
        }
    }
}

void Transmisja::obsluzOdbior() {
    // Any delivery, even a faulty one, ends the outstanding read.
    port.kasuj(PortRS::odbiorGotowy);
    std::lock_guard l(blokada);
    odczytWToku = false;
    // A nonzero receive status counts as a missing reply and returns before the buffer is cleared.
    if (port.stanOdbioru(PortRS::odbiorGotowy) != 0) {
        stan.bledy.zwiekszLicznikBrakuOdpowiedzi();
        return;
    }
    // A delivered frame resets the communication error count and the retry count, so the next
    // repeat waits a full interval.
    stan.bledy.zerujLicznikBleduKomunikacji();
    stan.zerujLicznikPonowienia();
    // Only the bytes this read brought: a LEN pointing past them must fail, not read zeros.
    const std::size_t n = std::min<std::size_t>(port.podajOdebrano(), PortRS::rozmiarBufora);
    // While suspended, the received bytes are discarded unhandled.
    if (!wstrzymana) obsluzRamke(std::span<const std::uint8_t>(port.buforOdbioru(), n));
    port.wyczyscOdbior();
}

void Transmisja::obsluzWysylke() {
    std::lock_guard l(blokada);
    // The pending count rises even when nothing is then sent; przyjmijZapis uses it to tell a
    // block sent once from a repeated one.
    const bool wysylac = stan.zglosWysylke();
    port.kasuj(PortRS::zadanieWysylki);
    if (!wysylac || wstrzymana) return;
    ramka::BuforRamki bufor{};
    const int n = budujWysylke(bufor);
    // A zero length (past the range, no entry, or no frame built) sends nothing.
    if (n <= 0) return;
    if (port.zaladujNadawanie(bufor.data(), n) != 0) return;
    // The new read gives up the one still waiting: the request before went a whole retry
    // interval without a reply. The read's own time-out is longer than the interval between
    // repeats, so it would never be reached and a panel that stopped answering would be asked
    // again and again without the error ever showing.
    if (odczytWToku) stan.bledy.zwiekszLicznikBrakuOdpowiedzi();
    port.nadaj();
    // A read counts as in progress only when the port accepted the receive request.
    odczytWToku = port.odbierz(ramka::maksRamki) == 0;
}

// Builds the current frame into the caller's buffer under the lock, without touching the port or
// the pending count.
int Transmisja::wyslijDane(std::span<std::uint8_t> wyjscie) {
    std::lock_guard l(blokada);
    return budujWysylke(wyjscie);
}

int Transmisja::budujWysylke(std::span<std::uint8_t> wyjscie) {
    switch (stan.podajTypTransmisji()) {
    case typTransmisji::Zapis:
    case typTransmisji::Odczyt: {
        // Past the range there is no block to ask for.
        if (!stan.sprawdzNrBloku()) return 0;
        // In list mode the block number indexes lista directly; the range test above keeps it
        // below the list size that ustalListeBlokow set as the end.
        if (zListy) {
            const BlokListy& b = lista[static_cast<std::size_t>(stan.podajElement())];
            return ustalBlokRS(ramka::funkcjaZadania, b.nrFunkcji, b.dane, wyjscie);
        }
        ElementSystemu* e = wpis(podajCentrale(), stan.podajElement());
        if (e == nullptr) return 0;
        return stan.podajTypTransmisji() == typTransmisji::Zapis ? ustalRamkeZapisu(*e, wyjscie)
                                                                 : ustalRamkeOdczytu(*e, wyjscie);
    }
    case typTransmisji::Test:
        // Phases other than 2 ask for identification. Phase 2 falls through and sends the event
        // memory's request.
        if (stan.podajFazeTestu() != 2) return ustalRamkeIdentyfikacji(wyjscie);
        [[fallthrough]];
    case typTransmisji::Pamiec: {
        PamiecZdarzen* p = podajPamiecZdarzen();
        if (p == nullptr) return 0;
        // The range test applies only to the memory type; in the test type the memory request goes
        // out whatever the block number.
        if (stan.podajTypTransmisji() == typTransmisji::Pamiec && !stan.sprawdzNrBloku()) return 0;
        Bajty zapytanie;
        p->budujZapytanie(zapytanie);
        return ustalRamkePamieci(zapytanie, wyjscie,
                                 static_cast<std::uint8_t>(p->podajKodZapytania()));
    }
    default:
        return 0;
    }
}

int Transmisja::odbierzDane(std::span<const std::uint8_t> r) {
    std::lock_guard l(blokada);
    return obsluzRamke(r);
}

int Transmisja::obsluzRamke(std::span<const std::uint8_t> r) {
    switch (stan.podajTypTransmisji()) {
    case typTransmisji::Zapis:
        return odbierzDaneZapis(r);
    case typTransmisji::Odczyt:
        return odbierzDaneOdczyt(r);
    case typTransmisji::Test:
        return odbierzDaneTest(r);
    case typTransmisji::Pamiec:
        return odbierzDanePamiec(r);
    default:
        return 0;
    }
}

int Transmisja::odbierzDaneZapis(std::span<const std::uint8_t> r) {
    const Odpowiedz o = sprawdzOdpowiedzZapisu(r);
    Centrala* c = podajCentrale();
    // Any reply naming a panel type updates the detected type, even one rejected below;
    // czyInnyModelPanelu reads that type before the next write.
    if (o.typCentrali != 0 && c != nullptr) c->ustalTypWykryty(o.typCentrali);
    if (!o.czyPrzyjeta()) {
        zliczBlad(o.wynik, typTransmisji::Zapis, stan.bledy);
        // Access refusal gives 2 and rejection 5; other failures go through wynikNaKod.
        if (o.wynik == WynikOdpowiedzi::odmowaDostepu) return 2;
        if (o.wynik == WynikOdpowiedzi::odrzucona) return 5;
        return wynikNaKod(o.wynik);
    }
    // Without a root in table mode the reply is accepted but the run does not move.
    if (zListy) {
        BezTablicy t;
        // False means the window is done and koniec is set, so no further send is raised.
        if (stan.przyjmijZapis(t)) port.zglos(PortRS::zadanieWysylki);
        return 0;
    }
    if (c == nullptr) return 0;
    WidokTablicy t(*c);
    if (stan.przyjmijZapis(t)) port.zglos(PortRS::zadanieWysylki);
    return 0;
}

int Transmisja::odbierzDaneOdczyt(std::span<const std::uint8_t> r) {
    if (zListy) return odbierzOdczytListy(r);
    Centrala* c = podajCentrale();
    // Past the range there is no entry to size the check against, so only the frame itself is
    // checked.
    ElementSystemu* e = stan.sprawdzNrBloku() ? wpis(c, stan.podajElement()) : nullptr;
    const Odpowiedz o =
        e != nullptr ? sprawdzOdpowiedzOdczytu(r, najkrotszyBlok(*e)) : sprawdzRamke(r);
    if (o.typCentrali != 0 && c != nullptr) c->ustalTypWykryty(o.typCentrali);
    if (!o.czyPrzyjeta()) {
        zliczBlad(o.wynik, typTransmisji::Odczyt, stan.bledy);
        return wynikNaKod(o.wynik);
    }
    if (c == nullptr) return 0;
    // A block the entry refuses counts as a range error and returns 3 without advancing, so the
    // next timed send asks for the same block.
    if (e != nullptr && e->odczytajBlok(o.dane) != 0) {
        stan.bledy.zwiekszLicznikBledowZakresu();
        return 3;
    }
    WidokTablicy t(*c);
    // No request goes out for an entry past the range.
    if (stan.przyjmijOdczyt(t) && stan.sprawdzNrBloku()) port.zglos(PortRS::zadanieWysylki);
    return 0;
}

int Transmisja::odbierzOdczytListy(std::span<const std::uint8_t> r) {
    BlokListy* b =
        stan.sprawdzNrBloku() ? &lista[static_cast<std::size_t>(stan.podajElement())] : nullptr;
    const Odpowiedz o = b != nullptr ? sprawdzOdpowiedzOdczytu(r, b->najkrotszy) : sprawdzRamke(r);
    Centrala* c = podajCentrale();
    if (o.typCentrali != 0 && c != nullptr) c->ustalTypWykryty(o.typCentrali);
    if (!o.czyPrzyjeta()) {
        zliczBlad(o.wynik, typTransmisji::Odczyt, stan.bledy);
        return wynikNaKod(o.wynik);
    }
    // Kept as the panel sent it: the caller compares it, nothing in the table changes.
    if (b != nullptr) b->odczytane = Bajty(o.dane.begin(), o.dane.end());
    BezTablicy t;
    if (stan.przyjmijOdczyt(t) && stan.sprawdzNrBloku()) port.zglos(PortRS::zadanieWysylki);
    return 0;
}

int Transmisja::odbierzDaneTest(std::span<const std::uint8_t> r) {
    const Odpowiedz o = sprawdzOdpowiedzTestu(r);
    Centrala* c = podajCentrale();
    if (o.typCentrali != 0 && c != nullptr) c->ustalTypWykryty(o.typCentrali);
    if (!o.czyPrzyjeta()) {
        zliczBlad(o.wynik, typTransmisji::Test, stan.bledy);
        return wynikNaKod(o.wynik);
    }
    // A memory status reply moves the test to phase 3. An identification reply moves it to phase
    // 2, so the next test send asks for the memory status.
    if (o.nrFunkcji == ramka::nrOdpowiedziStanuPamieci) {
        PamiecZdarzen* p = podajPamiecZdarzen();
        if (p == nullptr || p->odczytajStatus(o.dane) == 0) {
            stan.bledy.zwiekszLicznikBledowZakresu();
            // A missing event memory, or a status it rejects, returns 4; a rejected identification
            // returns 3.
            return 4;
        }
        p->ustalStatusOdebrany(1);
        stan.ustalFazeTestu(3);
    } else {
        // The reply bytes are viewed as text without copying, valid only during this call.
        const std::string_view tekst(reinterpret_cast<const char*>(o.dane.data()), o.dane.size());
        if (c == nullptr || c->odczytajIdentyfikacje(tekst) == 0) {
            stan.bledy.zwiekszLicznikBledowZakresu();
            return 3;
        }
        stan.ustalFazeTestu(2);
    }
    stan.bledy.zerujLicznikiBledow();
    return 0;
}

int Transmisja::odbierzDanePamiec(std::span<const std::uint8_t> r) {
    const Odpowiedz o = sprawdzOdpowiedzPamieci(r);
    Centrala* c = podajCentrale();
    if (o.typCentrali != 0 && c != nullptr) c->ustalTypWykryty(o.typCentrali);
    if (!o.czyPrzyjeta()) {
        zliczBlad(o.wynik, typTransmisji::Pamiec, stan.bledy);
        return wynikNaKod(o.wynik);
    }
    PamiecZdarzen* p = podajPamiecZdarzen();
    // Past the range the reply is accepted without storing an event, and przyjmijOdczyt then ends
    // the run.
    if (stan.sprawdzNrBloku() && (p == nullptr || p->dodajZdarzenie(o.dane) != 0)) {
        stan.bledy.zwiekszLicznikBledowZakresu();
        return 3;
    }
    BezTablicy t;
    if (stan.przyjmijOdczyt(t) && stan.sprawdzNrBloku()) port.zglos(PortRS::zadanieWysylki);
    return 0;
}

int Transmisja::liczbaBlokowDoPrzeslania(Centrala& c, int pierwszy, int koniec) {
    // As zwiekszNrBloku counts them: the first entry whatever its kind, then every entry whose
    // kind is transferred; an XGN 300 unit with each of its blocks, the stack with each source
    // it visits (further pages of a source are not counted), every other entry once.
    int suma = 0;
    // Negative starts are clamped to 0. Example: an untransferred first entry, one XGN 300 unit
    // and two plain entries sum to 1 + Xgn30::liczbaBlokow + 2.
    for (int i = std::max(pierwszy, 0); i < koniec; ++i) {
        ElementSystemu* e = wpis(&c, i);
        if (e == nullptr || (i != pierwszy && !e->czyPrzesylac())) continue;
        // The stack's count comes from its walk's keys; every slot from poczXgn30 onwards, up to
        // liczbaXgn30 of them, takes the full XGN 300 block count.
        if (i == c.indStos && c.stos != nullptr)
            suma += c.stos->liczbaKluczyWedrowki();
        else if (i >= c.poczXgn30 && i < c.poczXgn30 + c.liczbaXgn30)
            suma += Xgn30::liczbaBlokow;
        else
            ++suma;
    }
    return suma;
}

void Transmisja::ustalTypTransmisji(int typ) {
    std::lock_guard l(blokada);
    stan.ustalTypTransmisji(typ);
}

void Transmisja::ustalBlokDanych(int pierwszy, int koniec) {
    std::lock_guard l(blokada);
    // This leaves list mode. Without a root the 100 % mark is 0, and podajPostep then shows 0.
    zListy = false;
    Centrala* c = podajCentrale();
    stan.ustalBlokDanych(pierwszy, koniec,
                         c != nullptr ? liczbaBlokowDoPrzeslania(*c, pierwszy, koniec) : 0);
}

void Transmisja::ustalBlokPamieci(int pierwszy, int koniec) {
    std::lock_guard l(blokada);
    // The memory window's 100 % mark is its width, koniec minus pierwszy.
    zListy = false;
    stan.ustalBlokPamieci(pierwszy, koniec);
}

void Transmisja::ustalListeBlokow(std::vector<BlokListy> l) {
    std::lock_guard blok(blokada);
    lista = std::move(l);
    zListy = true;
    const int n = static_cast<int>(lista.size());
    // The list's length is both the window end and the 100 % mark.
    stan.ustalBlokDanych(0, n, n);
    // Each listed block goes out once (the panel's log of writes shows exactly the list).
    stan.zerujOczekujaceWysylki();
    // Nothing to send: no reply will ever end the run.
    if (n == 0) stan.ustalKoniec(1);
}

std::vector<BlokListy> Transmisja::podajListeBlokow() const {
    std::lock_guard l(blokada);
    // Returns a copy under the lock, including the odczytane bytes of the blocks read so far.
    return lista;
}

void Transmisja::ustalStop(std::uint8_t f) {
    std::lock_guard l(blokada);
    stan.ustalStop(f);
}
void Transmisja::ustalKoniec(std::uint8_t f) {
    std::lock_guard l(blokada);
    stan.ustalKoniec(f);
}
void Transmisja::ustalZapis(std::uint8_t f) {
    std::lock_guard l(blokada);
    stan.ustalZapis(f);
}
void Transmisja::ustalBlad(std::uint8_t f) {
    std::lock_guard l(blokada);
    stan.ustalBlad(f);
}
bool Transmisja::czyStop() const {
    std::lock_guard l(blokada);
    return stan.czyStop();
}
bool Transmisja::czyKoniec() const {
    std::lock_guard l(blokada);
    // The end signal, when set and koniec is on, runs with the mutex held.
    return stan.czyKoniec();
}
bool Transmisja::czyZapis() const {
    std::lock_guard l(blokada);
    return stan.czyZapis();
}
bool Transmisja::czyBlad() const {
    std::lock_guard l(blokada);
    return stan.czyBlad();
}
bool Transmisja::czyTrybOffLine() const {
    std::lock_guard l(blokada);
    return stan.czyTrybOffLine();
}
void Transmisja::ustalSygnalKonca(std::function<void()> s) {
    std::lock_guard l(blokada);
    return stan.ustalSygnalKonca(std::move(s));
}
bool Transmisja::timerPonowieniaOn() {
    std::lock_guard l(blokada);
    // The port is asked whether it is open while the same lock is held.
    return stan.timerPonowieniaOn(port.czyOtwarty());
}
void Transmisja::timerPonowieniaOff() {
    std::lock_guard l(blokada);
    stan.timerPonowieniaOff();
}
void Transmisja::dopalLicznikPonowienia() {
    std::lock_guard l(blokada);
    stan.dopalLicznikPonowienia();
}
int Transmisja::podajLicznikPonowienia() const {
    std::lock_guard l(blokada);
    return stan.podajLicznikPonowienia();
}
void Transmisja::zerujLicznikiBledow() {
    std::lock_guard l(blokada);
    stan.bledy.zerujLicznikiBledow();
    // Counting starts afresh: a read left from before (a port closed meanwhile) counts nothing.
    odczytWToku = false;
}
void Transmisja::zerujLicznikBleduKomunikacji() {
    std::lock_guard l(blokada);
    stan.bledy.zerujLicznikBleduKomunikacji();
}
void Transmisja::zwiekszLicznikBrakuPortu() {
    std::lock_guard l(blokada);
    stan.bledy.zwiekszLicznikBrakuPortu();
}
void Transmisja::zerujLicznikBrakuPortu() {
    std::lock_guard l(blokada);
    stan.bledy.zerujLicznikBrakuPortu();
}
void Transmisja::zerujLicznikPonowienia() {
    std::lock_guard l(blokada);
    stan.zerujLicznikPonowienia();
}
void Transmisja::ustalBladTransmisji(std::uint32_t b) {
    std::lock_guard l(blokada);
    stan.bledy.ustalBladTransmisji(b);
}
int Transmisja::podajLicznikBledowDanych(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBledowDanych(k);
}
int Transmisja::podajLicznikBrakuOdpowiedzi(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBrakuOdpowiedzi(k);
}
int Transmisja::podajLicznikBledowTransmisji(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBledowTransmisji(k);
}
int Transmisja::podajLicznikBledowDostepu(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBledowDostepu(k);
}
int Transmisja::podajLicznikBledowZakresu(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBledowZakresu(k);
}
int Transmisja::podajLicznikBledowTypuCentrali(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBledowTypuCentrali(k);
}
int Transmisja::podajLicznikBrakuPortu(int k) const {
    std::lock_guard l(blokada);
    return stan.bledy.podajLicznikBrakuPortu(k);
}
int Transmisja::podajTypBleduDanych() const {
    std::lock_guard l(blokada);
    return stan.bledy.podajTypBleduDanych();
}
std::uint32_t Transmisja::podajBladTransmisji() const {
    std::lock_guard l(blokada);
    return stan.bledy.podajBladTransmisji();
}
int Transmisja::sprawdzLicznikiBledow() const {
    std::lock_guard l(blokada);
    return stan.bledy.sprawdzLicznikiBledow();
}
int Transmisja::sprawdzLicznikiBledowMin() const {
    std::lock_guard l(blokada);
    return stan.bledy.sprawdzLicznikiBledowMin();
}
int Transmisja::podajTypTransmisji() const {
    std::lock_guard l(blokada);
    return stan.podajTypTransmisji();
}
int Transmisja::podajElement() const {
    std::lock_guard l(blokada);
    return stan.podajElement();
}
bool Transmisja::sprawdzNrBloku() const {
    std::lock_guard l(blokada);
    return stan.sprawdzNrBloku();
}
void Transmisja::zwiekszNrBloku() {
    std::lock_guard l(blokada);
    // In table mode without a root nothing moves.
    if (stan.podajTypTransmisji() == typTransmisji::Pamiec) {
        // nrBloku is the entry's number; the request is made from the memory's own count.
        if (PamiecZdarzen* p = podajPamiecZdarzen()) p->pominZdarzenie();
        BezTablicy t;
        stan.zwiekszNrBloku(t);
        return;
    }
    if (zListy) {
        BezTablicy t;
        stan.zwiekszNrBloku(t);
        return;
    }
    if (Centrala* c = podajCentrale()) {
        WidokTablicy t(*c);
        stan.zwiekszNrBloku(t);
    }
}
int Transmisja::podajPostep() const {
    std::lock_guard l(blokada);
    return stan.podajPostep();
}
int Transmisja::podajFazeTestu() const {
    std::lock_guard l(blokada);
    return stan.podajFazeTestu();
}

std::string Transmisja::podajNazweElementu() const {
    std::lock_guard l(blokada);
    if (stan.podajTypTransmisji() == typTransmisji::Pamiec) {
        const PamiecZdarzen* p = podajPamiecZdarzen();
        const Zdarzenie* z =
            p != nullptr ? p->podajZdarzenie(p->podajLiczbeOdczytanych() - 1) : nullptr;
        return z != nullptr ? z->podajNazwe() : std::string();
    }
    if (zListy) {
        // Past the end the last block is still the one the run was at.
        const auto i = static_cast<std::size_t>(std::max(0, stan.podajElement()));
        return lista.empty() ? std::string() : lista[std::min(i, lista.size() - 1)].nazwa;
    }
    const ElementSystemu* e = wpis(podajCentrale(), stan.podajElement());
    return e != nullptr ? e->podajNazwe() : std::string();
}

void Transmisja::zgloszenieTimerPonowienia() {
    std::lock_guard l(blokada);
    // The tick never builds a frame itself. A port failure closes the port, and a due repeat
    // raises a send request for the worker.
    switch (stan.tikPonowienia(port.czyAwaria())) {
    case DzialanieTiku::zamknijPort:
        port.zamknijPort();
        break;
    case DzialanieTiku::wyslij:
        port.zglos(PortRS::zadanieWysylki);
        break;
    case DzialanieTiku::brak:
        break;
    }
}
