/*
 * Compares two configurations of the same panel model object by object and reports what differs.
 * Each transferred object before the stack is serialized to bytes in both. Where the bytes differ,
 * the object is shown by its printout rows, or by named fields when neither side prints any.
 * Assignment sources are then compared as lists of entries whose order is ignored. Porownywarka
 * gathers the changes, grouped by kind, into a Porownanie whose verdict and text report are built
 * from them; two different models stop at a single message.
 */
#include "report/porownanie.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/przejscie_tablicy.h"
#include "core/rodzaje_tablicy.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "elements/outputs/stos.h"
#include "lang/formatowanie.h"
#include "lang/language.h"
#include "report/zrodla_przypisan.h"

namespace {

// Ids of the localized texts handed to tekst and formatujTekst.
constexpr int tStronaA = 52001, tStronaB = 52002, tPole = 52003, tNieDrukowany = 52004,
              tUsuniete = 52005, tDodane = 52006, tWpisStrefy = 52007, tWpisWejsc = 52008,
              tPodsumowanie = 52009, tLiczbaZmian = 52010, tIdentyczne = 52011, tRozne = 52012,
              tInneModele = 52013, tTak = 52014, tNie = 52015, tBajt = 52016, tBlc = 52017,
              tBlcLinia = 52018, tBrx = 52019, tFunkcja = 52020, tKontrola = 52021,
              tKomunikat = 52022, tCzas = 52023, tWstrzymanie = 52024, tWyladowanie = 52025;
// Names of the kinds in table order, then the assignment sources.
constexpr int tPierwszyRodzaj = 52030;
// przypisania files every assignment-source change under kind liczbaRodzajow - 1, the last one.
constexpr int liczbaRodzajow = liczbaRodzajowTablicy;

// Every block of every transferred object before the stack, joined per object.
std::vector<Bajty> blokiObiektow(Centrala& c) {
    CentralaNaCzas naCzas(c);
    // One slot per index below indStos, so the stack and everything after it are left out; a
    // negative indStos gives an empty list.
    std::vector<Bajty> bloki(static_cast<std::size_t>(std::max(c.indStos, 0)));
    Bajty blok;
    for (PrzejscieTablicy p(c, -1, c.indStos); !p.koniec(); p.dalej()) {
        // An object may be walked more than once; each block is appended to its index's slot, so
        // the slot holds the object's blocks in walk order.
        p.biezacy().zapiszBlok(blok);
        Bajty& b = bloki[static_cast<std::size_t>(p.podajIndeks())];
        b.insert(b.end(), blok.begin(), blok.end());
    }
    return bloki;
}

std::string takNie(bool b) {
    return tekst(b ? tTak : tNie);
}

using Pola = std::vector<std::pair<std::string, std::string>>;

// The fields of a record that has no printout rows, by name and value.
Pola polaObiektu(ElementSystemu& e, const Bajty& bajty) {
    Pola p;
    // The chain of casts picks the first kind that matches; bajty is used only by the fallback at
    // the end.
    if (const auto* blc = dynamic_cast<const Blc*>(&e)) {
        for (int n = 1; n <= 2; ++n) {
            p.emplace_back(formatujTekst(tBlc, n), takNie(blc->podajZadeklarowany(n)));
            for (int l = 1; l <= 4; ++l)
                p.emplace_back(formatujTekst(tBlcLinia, n, l),
                               takNie(blc->podajLiniePromieniowa(n, l)));
        }
    } else if (const auto* brx = dynamic_cast<const Brx*>(&e)) {
        for (int n = 1; n <= Brx::liczbaPakietow; ++n)
            p.emplace_back(formatujTekst(tBrx, n), takNie(brx->podajZadeklarowany(n)));
    } else if (const auto* pk = dynamic_cast<const BrxPk*>(&e)) {
        p.emplace_back(tekst(tFunkcja), std::to_string(pk->podajFunkcje()));
        p.emplace_back(tekst(tKontrola), takNie(pk->podajKontroleZadzialania()));
    } else if (const auto* lk = dynamic_cast<const BrxLk*>(&e)) {
        p.emplace_back(tekst(tFunkcja), std::to_string(lk->podajFunkcje()));
        p.emplace_back(tekst(tKomunikat), "\"" + lk->podajKomunikat() + "\"");
    } else if (const auto* par = dynamic_cast<const BrxPar*>(&e)) {
        for (int n = 1; n <= BrxPar::liczbaPar; ++n) {
            const int s = par->podajSekundy(n);
            // Seconds are padded to two digits; for example, 1 minute 5 seconds reads "1:05".
            p.emplace_back(formatujTekst(tCzas, n), std::to_string(par->podajMinuty(n)) +
                                                        (s < 10 ? ":0" : ":") + std::to_string(s));
        }
        p.emplace_back(tekst(tWstrzymanie), std::to_string(par->podajWstrzymanieGaszenia()));
        p.emplace_back(tekst(tWyladowanie), std::to_string(par->podajSygnalizacjeWyladowania()));
    } else {
        // Any other kind without rows: its record bytes.
        for (std::size_t i = 0; i < bajty.size(); ++i)
            p.emplace_back(formatujTekst(tBajt, static_cast<int>(i) + 1), std::to_string(bajty[i]));
    }
    return p;
}

Pola pola(Centrala& c, int indeks, const Bajty& bajty) {
    CentralaNaCzas naCzas(c);
    return polaObiektu(*c.tablicaElementow[static_cast<std::size_t>(indeks)], bajty);
}

// Printout rows of object indeks, with a final line feed added when missing; an object with no
// rows gives an empty string, which obiekty tests for.
std::string wiersze(Centrala& c, int indeks) {
    CentralaNaCzas naCzas(c);
    std::string w;
    c.tablicaElementow[static_cast<std::size_t>(indeks)]->drukujWiersz(w);
    if (!w.empty() && w.back() != '\n') w += '\n';
    return w;
}

// Zone-mode entries print both values through tWpisStrefy. In the two input modes the second value
// is a bit mask listed as 1-based inputs; for example, mask 5 gives "1,3".
std::string opisWpisu(int tryb, const std::pair<int, int>& wpis) {
    if (tryb != Stos::trybWio && tryb != Stos::trybWmi)
        return formatujTekst(tWpisStrefy, wpis.first, wpis.second);
    std::string wejscia;
    for (int bit = 0; bit < 8; ++bit)
        if ((wpis.second >> bit & 1) != 0)
            wejscia += (wejscia.empty() ? "" : ",") + std::to_string(bit + 1);
    return formatujTekst(tWpisWejsc, wpis.first, wejscia.c_str());
}

// Entries of `z` missing from `w`, counting repeated entries.
std::vector<std::pair<int, int>> roznica(std::vector<std::pair<int, int>> z,
                                         std::vector<std::pair<int, int>> w) {
    std::sort(z.begin(), z.end());
    std::sort(w.begin(), w.end());
    std::vector<std::pair<int, int>> r;
    // set_difference on sorted ranges keeps multiplicity: with z = {a,a,b} and w = {a}, the result
    // is {a,b}.
    std::set_difference(z.begin(), z.end(), w.begin(), w.end(), std::back_inserter(r));
    return r;
}

// A printout text as its lines, without their line feeds.
std::vector<std::string> linieTekstu(const std::string& tekst) {
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    // A trailing line feed adds no empty last line, and an empty text gives no lines.
    while (poczatek < tekst.size()) {
        const std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) {
            linie.push_back(tekst.substr(poczatek));
            break;
        }
        linie.push_back(tekst.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
    }
    return linie;
}

// Each row of `ten` with the cells that differ from the same row of `drugi`.
std::vector<WierszPorownania> wierszePorownania(const std::vector<std::string>& ten,
                                                const std::vector<std::string>& drugi) {
    std::vector<WierszPorownania> w;
    w.reserve(ten.size());
    for (std::size_t i = 0; i < ten.size(); ++i)
        w.push_back({ten[i], rozniceWiersza(ten[i], i < drugi.size() ? &drugi[i] : nullptr)});
    return w;
}

class Porownywarka {
public:
    Porownywarka(Centrala& a, Centrala& b) : a(a), b(b) {}

    // Compares objects first, then assignments; any recorded change makes the result rozne. The
    // report is built last from the filled structure, which is then moved out, so each
    // Porownywarka serves one run.
    Porownanie wykonaj() {
        obiekty();
        przypisania();
        p.wynik = p.rodzaje.empty() ? Porownanie::Wynik::identyczne : Porownanie::Wynik::rozne;
        p.raport = raportPorownania(p);
        return std::move(p);
    }

private:
    ZmianaObiektu& zmiana(int rodzaj) {
        // Consecutive changes of the same kind share one group, while a kind that returns after
        // another opens a second group. The returned reference lasts only until the next call,
        // which may grow the vectors.
        if (p.rodzaje.empty() || p.rodzaje.back().rodzaj != rodzaj)
            p.rodzaje.push_back({rodzaj, tekst(tPierwszyRodzaj + rodzaj), {}});
        return p.rodzaje.back().obiekty.emplace_back();
    }

    void obiekty() {
        const std::vector<Bajty> blokiA = blokiObiektow(a), blokiB = blokiObiektow(b);
        // Only indices present in both tables are compared; extra objects in the longer one are
        // not reported.
        for (std::size_t i = 0; i < blokiA.size() && i < blokiB.size(); ++i) {
            if (blokiA[i] == blokiB[i]) continue;
            const int indeks = static_cast<int>(i);
            ZmianaObiektu& z = zmiana(rodzajWpisu(a, indeks));
            z.indeks = indeks;
            {
                CentralaNaCzas naCzas(a);
                // The name is taken from a only.
                z.nazwa = a.tablicaElementow[i]->podajNazwe();
            }
            const std::string wA = wiersze(a, indeks), wB = wiersze(b, indeks);
            // When neither side prints rows, fields are paired by position and only the common
            // prefix of the two lists is compared.
            if (wA.empty() && wB.empty()) {
                z.rodzaj = ZmianaObiektu::Rodzaj::pola;
                const Pola pA = pola(a, indeks, blokiA[i]), pB = pola(b, indeks, blokiB[i]);
                for (std::size_t n = 0; n < pA.size() && n < pB.size(); ++n)
                    if (pA[n].second != pB[n].second)
                        z.pola.push_back({pA[n].first, pA[n].second, pB[n].second});
            } else {
                const std::vector<std::string> lA = linieTekstu(wA), lB = linieTekstu(wB);
                // Each side keeps all of its lines, each with the ranges that differ from the same
                // line of the other side.
                z.wierszeA = wierszePorownania(lA, lB);
                z.wierszeB = wierszePorownania(lB, lA);
            }
        }
    }

    void przypisania() {
        std::vector<ZrodloPrzypisan> zA, zB;
        {
            CentralaNaCzas naCzas(a);
            zA = zrodlaPrzypisan(a);
        }
        {
            CentralaNaCzas naCzas(b);
            zB = zrodlaPrzypisan(b);
        }
        // Sources are paired by position in the two lists. An entry of a that b lacks is reported
        // as removed, and one of b that a lacks as added. The name and index come from a's source,
        // and each side's entries are described in that side's own mode.
        for (std::size_t i = 0; i < zA.size() && i < zB.size(); ++i) {
            const auto wA = wpisyZrodla(a, zA[i].klucz), wB = wpisyZrodla(b, zB[i].klucz);
            // The order of a source's entries drives nothing: only what is in the list counts.
            const auto usuniete = roznica(wA, wB), dodane = roznica(wB, wA);
            if (usuniete.empty() && dodane.empty()) continue;
            ZmianaObiektu& z = zmiana(liczbaRodzajow - 1);
            z.rodzaj = ZmianaObiektu::Rodzaj::przypisania;
            z.indeks = zA[i].indeksTablicy;
            z.nazwa = zA[i].etykieta;
            for (const auto& w : usuniete) z.usuniete.push_back(opisWpisu(zA[i].tryb, w));
            for (const auto& w : dodane) z.dodane.push_back(opisWpisu(zB[i].tryb, w));
        }
    }

    Centrala& a;
    Centrala& b;
    Porownanie p;
};

} // namespace

Porownanie porownajKonfiguracje(Centrala& a, Centrala& b) {
    // A model mismatch compares nothing else: the result is inneModele with no changes and a
    // one-line report naming both models.
    if (a.podajTypCentrali() != b.podajTypCentrali())
        return {Porownanie::Wynik::inneModele,
                {},
                formatujTekst(tInneModele, a.podajNazweCentrali().c_str(),
                              b.podajNazweCentrali().c_str()) +
                    '\n'};
    return Porownywarka(a, b).wykonaj();
}

std::vector<std::string> linieZmiany(const ZmianaObiektu& z) {
    std::vector<std::string> linie;
    // Body lines of one change, without its name. For printout rows, each side appears in turn
    // under its heading, with a placeholder when it prints nothing; fields and assignments are
    // indented lines.
    switch (z.rodzaj) {
    case ZmianaObiektu::Rodzaj::wiersze:
        for (const auto* strona : {&z.wierszeA, &z.wierszeB}) {
            linie.push_back(tekst(strona == &z.wierszeA ? tStronaA : tStronaB));
            if (strona->empty()) linie.push_back(tekst(tNieDrukowany));
            for (const WierszPorownania& w : *strona) linie.push_back(w.tekst);
        }
        break;
    case ZmianaObiektu::Rodzaj::pola:
        for (const PoleRozne& p : z.pola)
            linie.push_back("  " + formatujTekst(tPole, p.nazwa.c_str(), p.a.c_str(), p.b.c_str()));
        break;
    case ZmianaObiektu::Rodzaj::przypisania:
        for (const std::string& w : z.usuniete)
            linie.push_back("  " + formatujTekst(tUsuniete, w.c_str()));
        for (const std::string& w : z.dodane)
            linie.push_back("  " + formatujTekst(tDodane, w.c_str()));
        break;
    }
    return linie;
}

std::string liniaRodzaju(const ZmianyRodzaju& r) {
    return formatujTekst(tLiczbaZmian, r.nazwa.c_str(), static_cast<int>(r.obiekty.size()));
}

// Only identyczne has its own text; every other result shares the second one.
std::string werdyktPorownania(Porownanie::Wynik w) {
    return tekst(w == Porownanie::Wynik::identyczne ? tIdentyczne : tRozne);
}

// Each changed object appears as its name, its lines and a blank line. The per-kind summary is
// added only when something changed, and the verdict always comes last.
std::string raportPorownania(const Porownanie& p) {
    std::string raport;
    for (const ZmianyRodzaju& r : p.rodzaje)
        for (const ZmianaObiektu& z : r.obiekty) {
            raport += z.nazwa + '\n';
            for (const std::string& linia : linieZmiany(z)) raport += linia + '\n';
            raport += '\n';
        }
    if (!p.rodzaje.empty()) {
        raport += tekst(tPodsumowanie) + '\n';
        for (const ZmianyRodzaju& r : p.rodzaje) raport += liniaRodzaju(r) + '\n';
    }
    return raport + werdyktPorownania(p.wynik) + '\n';
}

// Ranges of wiersz to highlight against drugi. There are none when the rows are equal. The whole
// row is marked when there is no other row, wiersz has no '|' separators, the separators sit
// elsewhere or the lengths differ. Otherwise each differing cell between separators is marked,
// trimmed of its padding spaces.
std::vector<ZakresZnakow> rozniceWiersza(const std::string& wiersz, const std::string* drugi) {
    const int dlugosc = static_cast<int>(wiersz.size());
    if (drugi != nullptr && *drugi == wiersz) return {};
    const auto kreski = [](const std::string& s) {
        std::vector<std::size_t> k;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == '|') k.push_back(i);
        return k;
    };
    const std::vector<std::size_t> tu = kreski(wiersz);
    if (drugi == nullptr || tu.empty() || tu != kreski(*drugi) || drugi->size() != wiersz.size())
        return {{0, dlugosc}};
    std::vector<ZakresZnakow> zakresy;
    std::size_t poczatek = 0;
    // k runs one step past the last separator so the cell after it, up to the row's end, is
    // compared too; for example, "a|bc" against "a|bd" marks only the second cell.
    for (std::size_t k = 0; k <= tu.size(); ++k) {
        const std::size_t koniec = k < tu.size() ? tu[k] : wiersz.size();
        if (wiersz.compare(poczatek, koniec - poczatek, *drugi, poczatek, koniec - poczatek) != 0) {
            std::size_t od = poczatek, d = koniec;
            while (od < d && wiersz[od] == ' ') ++od;
            while (d > od && wiersz[d - 1] == ' ') --d;
            if (od == d) od = poczatek, d = koniec; // a value gone: the empty cell shows it
            zakresy.emplace_back(static_cast<int>(od), static_cast<int>(d));
        }
        poczatek = koniec + 1;
    }
    return zakresy;
}
