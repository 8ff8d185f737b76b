#include "core/rodzaje_tablicy.h"

#include <algorithm>

#include "core/centrala.h"

std::array<int, liczbaRodzajowTablicy> poczatkiRodzajow(const Centrala& c) {
    return {c.poczElementyLinii,
            c.poczStrefy,
            c.poczWio,
            c.poczPk,
            c.poczLs,
            c.poczLk,
            c.indBlc,
            c.poczWou,
            c.poczHrn,
            c.poczHva,
            c.poczWmi,
            c.indBrx,
            c.poczBrxPk,
            c.poczBrxLk,
            c.poczBrxPar,
            c.poczXgn,
            c.poczXgn30,
            c.poczXrm,
            c.indStos};
}

int rodzajWpisu(const Centrala& c, int indeks) {
    const auto pierwsze = poczatkiRodzajow(c);
    // Among ranges that start at one index only the last can hold it: the others are empty.
    const auto it = std::upper_bound(pierwsze.begin(), pierwsze.end(), indeks);
    return std::max(0, static_cast<int>(it - pierwsze.begin()) - 1);
}
