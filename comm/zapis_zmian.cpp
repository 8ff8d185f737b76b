/*
 * Runs the write of changed objects as three engine runs. The constructor plans the change against
 * the reference, each przygotuj method sets the engine's type and hands it a block list, and after
 * that run the matching porownaj method walks the returned list. The sample list holds the first
 * block of each sampled object, while the write and read-back lists hold every block of every
 * changed object. Each comparison depends on its list being built by the same loops in the same
 * order.
 */
#include "comm/zapis_zmian.h"

#include <algorithm>

#include "comm/przygotowanie_transmisji.h"
#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/jako_biezaca.h"

namespace {

// The panel answers with the block; bytes after it are not the block's.
bool zgodne(const Bajty& odczytane, const Bajty& blok) {
    // A prefix check: a 10-byte reply matches an 8-byte block when its first 8 bytes are equal,
    // and a shorter reply never matches.
    return odczytane.size() >= blok.size() &&
           std::equal(blok.begin(), blok.end(), odczytane.begin());
}

std::vector<BlokKonfiguracji> pierwszeBloki(const std::vector<const ObiektKonfiguracji*>& obiekty) {
    std::vector<BlokKonfiguracji> b;
    for (const ObiektKonfiguracji* o : obiekty) b.push_back(o->bloki.front());
    return b;
}

std::vector<BlokKonfiguracji> wszystkieBloki(const std::vector<ObiektKonfiguracji>& obiekty) {
    std::vector<BlokKonfiguracji> b;
    for (const ObiektKonfiguracji& o : obiekty) b.insert(b.end(), o.bloki.begin(), o.bloki.end());
    return b;
}

// The flags are set on the current root before planning, and the reference takes the current
// root's identity text; an empty identity leaves the reference's firmware as it was.
PlanZmian zaplanuj(Centrala& r, Centrala& c) {
    ustalRodzajeTransmisji(c, WyborRodzajow{});
    if (!c.podajIdentyfikacje().empty()) r.odczytajIdentyfikacje(c.podajIdentyfikacje());
    return PlanZmian(r, c);
}

} // namespace

// plan is declared before probka, so it is built first and the sample can be drawn from it.
ZapisZmian::ZapisZmian(Centrala& r, Centrala& c, int liczbaProbek)
    : odniesienie(r), biezaca(c), plan(zaplanuj(r, c)), probka(plan.probka(liczbaProbek)) {}

std::chrono::milliseconds ZapisZmian::podajCzas(int predkosc) const {
    RuchNaLinii r = plan.ruchZapisu();
    // Only the first block of each sampled object is counted, as przygotujSprawdzenie queues only
    // those.
    r += ruchOdczytu(pierwszeBloki(probka));
    r += ruchOdczytu(wszystkieBloki(plan.podajZmienione()));
    return czasNaLinii(r, predkosc);
}

void ZapisZmian::przygotujSprawdzenie(Transmisja& t) const {
    std::vector<BlokListy> lista;
    for (const ObiektKonfiguracji* o : probka)
        lista.push_back(o->bloki.front().doOdczytu(o->nazwa));
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalListeBlokow(std::move(lista));
}

bool ZapisZmian::przygotujZapis(Transmisja& t) const {
    // The check comes before any setter, so on false the engine keeps its previous type and list.
    if (czyStosZaDuzy(biezaca) || czyInnyModelPanelu(biezaca)) return false;
    std::vector<BlokListy> lista;
    for (const ObiektKonfiguracji& o : plan.podajZmienione())
        for (const BlokKonfiguracji& b : o.bloki) lista.push_back(b.doZapisu(o.nazwa));
    t.ustalTypTransmisji(typTransmisji::Zapis);
    t.ustalListeBlokow(std::move(lista));
    return true;
}

void ZapisZmian::przygotujOdczytZwrotny(Transmisja& t) const {
    std::vector<BlokListy> lista;
    for (const ObiektKonfiguracji& o : plan.podajZmienione())
        for (const BlokKonfiguracji& b : o.bloki) lista.push_back(b.doOdczytu(o.nazwa));
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalListeBlokow(std::move(lista));
}

bool ZapisZmian::czytaSieJakOdniesienie(const ObiektKonfiguracji& o, const Bajty& odczytane) {
    // Objects of several blocks, and the stack's pages, read only with the rest of their object.
    if (o.id.klucz != 0 || o.bloki.size() != 1 || o.id.indeks < 0 ||
        o.id.indeks >= odniesienie.liczbaElementowSystemu)
        return false;
    // Only single-block objects with a zero key and an index inside the system's elements reach
    // this lookup.
    ElementSystemu* e = odniesienie.tablicaElementow[static_cast<std::size_t>(o.id.indeks)];
    if (e == nullptr) return false;
    const JakoBiezaca jako(odniesienie);
    // The reference is only compared from here on: reading into it changes nothing that is sent.
    if (e->odczytajBlok(odczytane) != 0) return false;
    Bajty blok;
    e->zapiszBlok(blok);
    // The record is cut to the declared block length; a negative length leaves it empty.
    blok.resize(
        std::min(blok.size(), static_cast<std::size_t>(std::max(0, e->podajDlugoscBloku()))));
    return blok == o.bloki.front().dane;
}

std::optional<std::string> ZapisZmian::porownajProbke(const std::vector<BlokListy>& odczytane) {
    for (std::size_t i = 0; i < probka.size(); ++i) {
        const ObiektKonfiguracji& o = *probka[i];
        const std::optional<Bajty>* b = i < odczytane.size() ? &odczytane[i].odczytane : nullptr;
        // A missing entry, or one without a read payload, names the object as differing.
        if (b == nullptr || !b->has_value()) return o.nazwa;
        if (zgodne(**b, o.bloki.front().dane) || czytaSieJakOdniesienie(o, **b)) continue;
        return o.nazwa;
    }
    return std::nullopt;
}

std::optional<std::string>
ZapisZmian::porownajOdczytZwrotny(const std::vector<BlokListy>& odczytane) const {
    // One running index spans all objects' blocks because the write and read-back lists were
    // flattened in this order.
    std::size_t i = 0;
    for (const ObiektKonfiguracji& o : plan.podajZmienione())
        for (const BlokKonfiguracji& b : o.bloki) {
            const std::optional<Bajty>* z =
                i < odczytane.size() ? &odczytane[i].odczytane : nullptr;
            ++i;
            if (z == nullptr || !z->has_value() || !zgodne(**z, b.dane)) return o.nazwa;
        }
    return std::nullopt;
}
