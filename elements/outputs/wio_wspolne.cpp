/*
 * Helpers shared by the WIO, WOU and WMI records; each one reads the current panel through a
 * global pointer and gives a neutral result when there is none.
 */
#include "elements/outputs/wio_wspolne.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/outputs/stos.h"
#include "lang/formatowanie.h"

namespace wejscia_wyjscia {

// Scans only min(declared count, table size) entries and skips empty slots. The first match fixes
// line and address, and every later match overwrites the mode byte, so the last match wins. No
// match leaves everything zero and undeclared.
ElementLinii elementLinii(int kod, int numer) {
    ElementLinii wynik;
    const Centrala* c = biezacaCentrala;
    if (c == nullptr) return wynik;
    const int n = std::min<int>(c->liczbaElementowLinii, static_cast<int>(c->elementyLinii.size()));
    for (int i = 0; i < n; ++i) {
        const Element* e = c->elementyLinii[static_cast<std::size_t>(i)];
        if (e == nullptr) continue;
        const TypElementu& t = e->podajTyp();
        if (t.podajKod() != kod || t.podajNumer() != numer) continue;
        if (!wynik.zadeklarowany) {
            wynik.zadeklarowany = true;
            wynik.linia = e->podajLinie();
            wynik.adres = e->podajAdres();
        }
        wynik.tryb = t.podajTryb();
    }
    return wynik;
}

bool czyGeneryczna() {
    return biezacaCentrala == nullptr || biezacaCentrala->podajFormatRozszerzony() == 0;
}

// Only panel types 3, 4 and 5 can count as oldest, and no panel gives false.
bool czyOprogramowanieNajstarsze() {
    if (biezacaCentrala == nullptr) return false;
    const int t = biezacaCentrala->podajTypCentrali();
    const int v = biezacaCentrala->podajWersjeOprogramowania();
    return (t == 4 && v < 27) || (t == 5 && v < 17) || (t == 3 && v < 14);
}

// Type 6 also has a threshold here; panel types outside 3..6 give false.
bool czyOprogramowanieStarsze() {
    if (biezacaCentrala == nullptr) return false;
    const int t = biezacaCentrala->podajTypCentrali();
    const int v = biezacaCentrala->podajWersjeOprogramowania();
    return (t == 4 && v < 37) || (t == 5 && v < 27) || (t == 3 && v < 24) || (t == 6 && v < 20);
}

// E.g. setting 1 prints a declared record but not an undeclared one, and setting 2 prints both.
bool czyDrukowacRekord(int ustawienie, bool zadeklarowany) {
    if (ustawienie == 0) return false;
    return ustawienie == 2 || zadeklarowany;
}

std::string komunikat(std::string tekst) {
    return naSzerokosc(std::move(tekst), dlugoscKomunikatu);
}

std::string tekstKomunikatu(const std::string& k) {
    return k.substr(0, k.find('\0'));
}

// Copies at most 32 encoded bytes; a shorter text leaves the rest of the field as the block
// already holds it.
void zapiszKomunikat(Bajty& blok, int od, const std::string& k) {
    const std::string t = ElementSystemu::kodujTekst(k);
    for (int i = 0; i < dlugoscKomunikatu && i < static_cast<int>(t.size()); ++i)
        blok[static_cast<std::size_t>(od + i)] =
            static_cast<std::uint8_t>(t[static_cast<std::size_t>(i)]);
}

// Always reads 32 bytes from od, so the caller must make sure the block reaches od + 32.
std::string czytajKomunikat(std::span<const std::uint8_t> blok, int od) {
    const auto* p = reinterpret_cast<const char*>(blok.data() + od);
    return ElementSystemu::dekodujTekst(std::string_view(p, dlugoscKomunikatu));
}

std::vector<std::string> opisyPrzypisan(const std::vector<std::pair<int, int>>& lista, int tryb) {
    std::vector<std::string> opisy;
    // Merges only neighbouring entries whose zones are consecutive and whose panel is the run's
    // first: (3,1),(4,1),(5,1),(7,1) gives cells for zones 3..5 and 7..7 of panel 1. Mode 0 gives
    // no cells.
    if (tryb == Stos::trybStrefy) {
        for (std::size_t i = 0; i < lista.size();) {
            std::size_t j = i;
            while (j + 1 < lista.size() && lista[j + 1].first == lista[j].first + 1 &&
                   lista[j + 1].second == lista[i].second)
                ++j;
            opisy.push_back(
                ElementSystemu::opisStref(lista[i].first, lista[j].first, lista[i].second));
            i = j + 1;
        }
    } else if (tryb != 0) {
        for (const auto& [element, maska] : lista)
            opisy.push_back(
                ElementSystemu::opisWejsc(element, static_cast<std::uint8_t>(maska), tryb));
    }
    return opisy;
}

// No panel or no stack gives an empty list.
std::vector<std::pair<int, int>> przypisania(int kod, int numer, int podnumer) {
    std::vector<std::pair<int, int>> pary;
    if (biezacaCentrala != nullptr && biezacaCentrala->stos != nullptr)
        biezacaCentrala->stos->podajPrzypisania(kod, numer, podnumer, 0, pary);
    return pary;
}

void usunPrzypisania(int kod, int numer, int podnumer) {
    if (biezacaCentrala != nullptr && biezacaCentrala->stos != nullptr)
        biezacaCentrala->stos->usunPrzypisania(kod, numer, podnumer, 0);
}

} // namespace wejscia_wyjscia
