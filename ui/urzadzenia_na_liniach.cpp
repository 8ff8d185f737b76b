#include "ui/urzadzenia_na_liniach.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/outputs/xgn_wspolne.h"
#include "ui/teksty_qt.h"

std::vector<bool> numeryNaLiniach(int kodLinii, int liczba) {
    std::vector<bool> wynik(static_cast<std::size_t>(std::max(liczba, 0) + 1), false);
    const Centrala* c = biezacaCentrala;
    if (c == nullptr) return wynik;
    // One pass over the line elements instead of one search per number.
    for (int i = 0; i < c->liczbaElementowLinii; ++i) {
        const Element* e = c->elementyLinii[static_cast<std::size_t>(i)];
        if (e == nullptr || e->podajTyp().podajKod() != kodLinii) continue;
        const int n = e->podajTyp().podajNumer();
        if (n >= 1 && n <= liczba) wynik[static_cast<std::size_t>(n)] = true;
    }
    return wynik;
}

QString polozenieNaLinii(int kodLinii, int numer) {
    const xgn::Polozenie p = xgn::znajdzNaLinii(kodLinii, numer);
    return p.zadeklarowany ? formatujQ(108, p.linia, p.adres) : tekstQ(109);
}
