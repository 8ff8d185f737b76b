/*
 * Turns a zone's detection points into display lines. It merges the zone's element keys and input
 * keys into one list and orders them by line, address and input. It then decodes line and address
 * from each key and looks up the line element's type name in the current panel's table.
 */
#include "ui/punkty_strefy.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "ui/teksty_qt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

QStringList punktyDetekcjiStrefy(const Strefa& strefa) {
    const Strefa::Przypisania p = strefa.podajPrzypisania();
    std::vector<std::uint32_t> klucze(p.elementy);
    klucze.insert(klucze.end(), p.wejscia.begin(), p.wejscia.end());
    // Keys hold line and address above the type code, and a device's input in the top bits:
    // ordering by line, address, input.
    const auto porzadek = [](std::uint32_t k) { return (k & 0x0FFF0000u) << 4 | k >> 28; };
    // A stable sort keeps equal keys in the order elements-then-inputs.
    std::stable_sort(klucze.begin(), klucze.end(), [&porzadek](std::uint32_t a, std::uint32_t b) {
        return porzadek(a) < porzadek(b);
    });

    QStringList wynik;
    const Centrala* c = biezacaCentrala;
    for (std::uint32_t k : klucze) {
        const int linia = static_cast<int>(k >> 24 & 0x0F);
        const int adres = static_cast<int>(k >> 16 & 0xFF);
        std::string nazwa;
        const int indeks = (linia - 1) * c->liczbaAdresow + adres - 1;
        // An index outside the table leaves the name empty, but the point is still listed.
        if (indeks >= 0 && indeks < c->liczbaElementowLinii)
            c->elementyLinii[static_cast<std::size_t>(indeks)]->podajTyp().podajNazweTypu(nazwa);
        wynik << formatujQ(387, linia, adres, nazwa.c_str());
    }
    return wynik;
}
