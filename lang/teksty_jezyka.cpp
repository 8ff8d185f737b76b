/*
 * Collects the texts of the asked numbers in UTF-8 without touching the current language. Polish
 * comes from the sorted built-in table by binary search; any other name from its library, found by
 * letter-case-blind name and read directly. A missing or unreadable library yields an empty map
 * rather than an error.
 */
#include "lang/teksty_jezyka.h"

#include <algorithm>

#include "lang/kodowanie.h"
#include "lang/teksty_polskie.h"
#include "platform/biblioteka_tekstow.h"
#include "platform/katalogi.h"

std::map<int, std::string> tekstyJezykaUtf8(const std::string& katalog, const std::string& nazwa,
                                            std::span<const int> numery) {
    std::map<int, std::string> teksty;
    if (nazwa == "polish") {
        const auto wlasne = tekstyWbudowane();
        for (int numer : numery) {
            const auto it =
                std::lower_bound(wlasne.begin(), wlasne.end(), numer,
                                 [](const TekstWbudowany& t, int n) { return t.numer < n; });
            // The own table's texts are already UTF-8 and are copied unchanged.
            if (it != wlasne.end() && it->numer == numer) teksty.emplace(numer, it->tekst);
        }
        return teksty;
    }
    const std::string plik = platform::znajdzPlik(katalog, nazwa + "_Lang.dll");
    if (plik.empty()) return teksty;
    const auto biblioteka = platform::BibliotekaTekstow::otworz(plik);
    if (!biblioteka) return teksty;
    for (int numer : numery) {
        // The library is looked up by unsigned number, so negative numbers are skipped.
        if (numer < 0) continue;
        if (const auto t = biblioteka->tekst(static_cast<unsigned>(numer)))
            teksty.emplace(numer, utf16NaUtf8(*t));
    }
    return teksty;
}
