/*
 * Answers questions about the current root's line elements whose type code lies in a range, keyed
 * by the logical number in their type. Every query walks the elements through dlaElementow.
 * numeryZadeklarowane flags the numbers in use, and filtrZadeklarowanych freezes those flags into
 * a navigator filter. polozenieElementu and opisElementuLinii find where one number sits. With no
 * current root, every walk finds nothing.
 */
#include "ui/dowiazanie_linii.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "ui/teksty_qt.h"

#include <algorithm>
#include <functional>

namespace {

// Calls `f` for every line element of the codes, in table order, until it answers false.
void dlaElementow(KodyLinii kody, const std::function<bool(const Element&)>& f) {
    const Centrala* c = biezacaCentrala;
    if (c == nullptr) return;
    // Only the first liczbaElementowLinii entries count, and never more than the vector holds.
    const int n = std::min<int>(c->liczbaElementowLinii, static_cast<int>(c->elementyLinii.size()));
    for (int i = 0; i < n; ++i) {
        const Element* e = c->elementyLinii[static_cast<std::size_t>(i)];
        if (e == nullptr) continue;
        const int kod = e->podajTyp().podajKod();
        // Codes od..doK are inclusive at both ends. A false answer from f ends the walk at once.
        if (kod >= kody.od && kod <= kody.doK && !f(*e)) return;
    }
}

} // namespace

std::vector<char> numeryZadeklarowane(KodyLinii kody, int liczba) {
    // There are liczba+1 flags, so index n is number n and index 0 stays 0. A negative liczba
    // gives one flag, and numbers outside 1..liczba are ignored.
    std::vector<char> wynik(static_cast<std::size_t>(std::max(liczba, 0) + 1), 0);
    dlaElementow(kody, [&](const Element& e) {
        const int n = e.podajTyp().podajNumer();
        if (n >= 1 && n <= liczba) wynik[static_cast<std::size_t>(n)] = 1;
        return true;
    });
    return wynik;
}

std::function<bool(int, int)> filtrZadeklarowanych(KodyLinii kody, int liczba) {
    // The flags are captured by value when the filter is made, so later changes to the line
    // elements are not seen. The group argument is ignored, and numbers outside the table count as
    // undeclared.
    return [flagi = numeryZadeklarowane(kody, liczba)](int, int n) {
        return n >= 0 && n < static_cast<int>(flagi.size()) &&
               flagi[static_cast<std::size_t>(n)] != 0;
    };
}

PolozenieElementu polozenieElementu(KodyLinii kody, int numer) {
    PolozenieElementu wynik;
    // Numbers of 0 and below are never looked for and give the all-zero result.
    if (numer <= 0) return wynik;
    // The first matching element wins, and the walk stops there.
    dlaElementow(kody, [&](const Element& e) {
        if (e.podajTyp().podajNumer() != numer) return true;
        wynik = {true, e.podajLinie(), e.podajAdres()};
        return false;
    });
    return wynik;
}

QString opisElementuLinii(KodyLinii kody, int numer) {
    const PolozenieElementu p = polozenieElementu(kody, numer);
    return p.zadeklarowany ? formatujQ(108, p.linia, p.adres) : tekstQ(109);
}
