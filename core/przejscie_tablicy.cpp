/*
 * Walks a root's element table in the order that every transfer shares. PrzejscieTablicy skips
 * entries whose kind is not transferred and, through a WidokTablicy over the same root, asks
 * poBloku whether the current entry has another block. The index moves on only when the answer is
 * nastepnyWpis.
 */
#include "core/przejscie_tablicy.h"

#include <algorithm>

#include "core/centrala.h"
#include "core/element_systemu.h"

namespace {

ElementSystemu* wpis(Centrala& c, int i) {
    // Bounded by both the root's entry count and the fixed table size; an index outside either
    // gives null.
    if (i < 0 || i >= c.liczbaElementowSystemu || i >= Centrala::rozmiarTablicy) return nullptr;
    return c.tablicaElementow[static_cast<std::size_t>(i)];
}

} // namespace

bool WidokTablicy::czyKolejnyBlok(int i) {
    ElementSystemu* e = wpis(c, i);
    return e != nullptr && e->czyKolejnyBlok();
}

bool WidokTablicy::czyPrzesylac(int i) {
    ElementSystemu* e = wpis(c, i);
    return e != nullptr && e->czyPrzesylac();
}

bool WidokTablicy::nastepnaStrona() {
    ElementSystemu* e = wpis(c, c.indStos);
    return e != nullptr && e->nastepnaStrona();
}

int WidokTablicy::podajPoczXgn30() const {
    return c.poczXgn30;
}

int WidokTablicy::podajIndStos() const {
    return c.indStos;
}

PoBloku poBloku(WidokBlokow& t, int i) {
    // Only indexes from the first XGN 300 up to just before the stack are asked about a further
    // block.
    if (i >= t.podajPoczXgn30() && i < t.podajIndStos() && t.czyKolejnyBlok(i))
        return PoBloku::kolejnyBlok;
    if (i == t.podajIndStos()) {
        if (t.nastepnaStrona()) return PoBloku::nastepnaStrona;
        if (t.czyKolejnyBlok(i)) return PoBloku::kolejnyBlok;
    }
    return PoBloku::nastepnyWpis;
}

PrzejscieTablicy::PrzejscieTablicy(Centrala& c, int od, int doIndeksu)
    : centrala(c), widok(c), indeks(od < 0 ? c.poczElementyLinii : od),
      granica(doIndeksu < 0 ? c.liczbaElementowSystemu
                            : std::min(doIndeksu, c.liczbaElementowSystemu)) {
    pominNieprzesylane();
}

ElementSystemu& PrzejscieTablicy::biezacy() const {
    // Valid only while koniec() is false.
    return *centrala.tablicaElementow[indeks];
}

void PrzejscieTablicy::pominNieprzesylane() {
    while (!koniec() && !biezacy().czyPrzesylac()) ++indeks;
}

void PrzejscieTablicy::dalej() {
    if (koniec()) return;
    // poBloku itself moves the stack on through nastepnaStrona, so it must run exactly once for
    // each processed block. An entry with a further block stays current.
    if (poBloku(widok, indeks) != PoBloku::nastepnyWpis) return;
    ++indeks;
    pominNieprzesylane();
}
