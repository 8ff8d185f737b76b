// Comparing two configurations: only what differs is reported, with its printout rows or fields.
#include <gtest/gtest.h>

#include <memory>

#include "core/modele.h"
#include "elements/outputs/blc.h"
#include "lang/kodowanie.h"
#include "report/porownanie.h"
#include "report/zrodla_przypisan.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace {

// Tests porownajKonfiguracje on pairs of fully filled configurations. Identical pairs report only
// one sentence, and different models are refused by name. For changed pairs only the changed
// objects appear, with their printout rows, changed fields, or removed and added assignments,
// followed by per-kind counts. Other tests check the Porownanie structure that raportPorownania
// turns into the same text, and rozniceWiersza on single rows, whose ranges are half-open
// character offsets. Edits to a configuration happen while a CentralaNaCzas guard makes it
// current, and afterwards the environment's root must be current again.
std::unique_ptr<Centrala> pelna(int typ) {
    std::unique_ptr<Centrala> c = utworzCentrale(typ);
    c->ustawRozmiary();
    c->budujTabliceElementow();
    // The guard keeps c current through wypelnijKonfiguracje and ends on return.
    CentralaNaCzas naCzas(*c);
    wypelnijKonfiguracje(*c);
    return c;
}

// Converts to code page 1250, the encoding used by the report text.
std::string cp(const std::string& utf8) {
    return utf8NaStronaKodowa(utf8, 1250);
}

// Counts overlapping matches, because each search resumes one character past the last hit, so "aa"
// in "aaa" gives 2.
int wystapienia(const std::string& tekst, const std::string& wzor) {
    int n = 0;
    for (auto i = tekst.find(wzor); i != std::string::npos; i = tekst.find(wzor, i + 1)) ++n;
    return n;
}

TEST(Porownanie, IdenticalConfigurationsReportNothingElse) {
    Srodowisko s(4);
    auto a = pelna(4), b = pelna(4);
    const Porownanie p = porownajKonfiguracje(*a, *b);
    EXPECT_EQ(p.wynik, Porownanie::Wynik::identyczne);
    EXPECT_EQ(p.raport, cp("Konfiguracje są identyczne.\n"));
    // Comparing must not leave either compared root current.
    EXPECT_EQ(biezacaCentrala, &s.c());
}

TEST(Porownanie, ReportsExactlyTheZoneTheRelayAndTheAssignmentList) {
    Srodowisko s(4);
    auto a = pelna(4), b = pelna(4);
    {
        // Edits to b run under the guard so that b is the current root while they are made.
        CentralaNaCzas naCzas(*b);
        b->strefy[9]->ustalKomunikat(cp("Kotłownia"));
        ASSERT_EQ(b->pk[2]->ustalTyp(2), 0);
        // Relay 4's list is rebuilt as a's list minus its first entry, plus zone 77 of central 1.
        // This gives exactly one removed entry (wA[0]) and one added entry, and needs a's list to
        // be non-empty.
        b->stos->usunPrzypisania(Stos::kodPk, 4, 0, 0);
        std::vector<std::pair<int, int>> wA;
        a->stos->podajPrzypisania(Stos::kodPk, 4, 0, 0, wA);
        for (std::size_t i = 1; i < wA.size(); ++i)
            b->stos->dodajPrzypisanie(Stos::kodPk, 4, 0, Stos::trybStrefy, wA[i].first,
                                      wA[i].second, 0);
        b->stos->dodajPrzypisanie(Stos::kodPk, 4, 0, Stos::trybStrefy, 77, 1, 0);
    }
    std::vector<std::pair<int, int>> wA;
    a->stos->podajPrzypisania(Stos::kodPk, 4, 0, 0, wA);

    const Porownanie p = porownajKonfiguracje(*a, *b);
    EXPECT_EQ(p.wynik, Porownanie::Wynik::rozne);
    const std::string& r = p.raport;
    // The zone's printout rows from both sides, old and new message.
    EXPECT_EQ(wystapienia(r, a->strefy[9]->podajNazwe() + "\n"), 1) << r;
    EXPECT_NE(r.find(cp("Kotłownia")), std::string::npos);
    // Part of the old message must appear among side A's rows.
    EXPECT_NE(r.find(a->strefy[9]->podajKomunikat().substr(0, 20)), std::string::npos);
    EXPECT_EQ(wystapienia(r, a->pk[2]->podajNazwe() + "\n"), 1) << r;
    // Removed and added entries of relay 4 only.
    EXPECT_EQ(wystapienia(r, cp("usunięte: ")), 1) << r;
    EXPECT_NE(r.find(cp("usunięte: strefa " + std::to_string(wA[0].first) + " centrali " +
                        std::to_string(wA[0].second) + "\n")),
              std::string::npos)
        << r;
    EXPECT_EQ(wystapienia(r, cp("dodane: ")), 1);
    EXPECT_NE(r.find(cp("dodane: strefa 77 centrali 1\n")), std::string::npos);
    // The type change on pk[2] counts under relays, while relay 4's list counts under assignments,
    // one of each.
    EXPECT_TRUE(r.ends_with(cp("Podsumowanie:\nStrefy: zmienionych 1\nPrzekaźniki: zmienionych "
                               "1\nPrzypisania: zmienionych 1\nKonfiguracje różnią się.\n")))
        << r;
}

TEST(Porownanie, KindsWithoutRowsShowTheirChangedFields) {
    Srodowisko s(6);
    auto a = pelna(6), b = pelna(6);
    b->blc->ustalLiniePromieniowa(1, 3, false);
    b->blc->ustalZadeklarowany(2, true);
    const Porownanie p = porownajKonfiguracje(*a, *b);
    EXPECT_EQ(p.wynik, Porownanie::Wynik::rozne);
    EXPECT_NE(p.raport.find("  BLC-1 linia 3 promieniowa: A = tak, B = nie\n"), std::string::npos)
        << p.raport;
    EXPECT_NE(p.raport.find("  BLC-2 zadeklarowany: A = nie, B = tak\n"), std::string::npos);
    // Exactly the two changed BLC fields are listed, each as an A/B pair.
    EXPECT_EQ(wystapienia(p.raport, ": A = "), 2);
}

TEST(Porownanie, DifferentModelsAreRefused) {
    Srodowisko s(6);
    auto a = pelna(6), b = pelna(5);
    const Porownanie p = porownajKonfiguracje(*a, *b);
    EXPECT_EQ(p.wynik, Porownanie::Wynik::inneModele);
    EXPECT_NE(p.raport.find(a->podajNazweCentrali()), std::string::npos);
    EXPECT_NE(p.raport.find(b->podajNazweCentrali()), std::string::npos);
}

} // namespace

namespace {

TEST(Porownanie, TheStructureHoldsKindsObjectsRowsFieldsAndEntries) {
    Srodowisko s(4);
    auto a = pelna(4), b = pelna(4);
    {
        CentralaNaCzas naCzas(*b);
        b->strefy[9]->ustalKomunikat(cp("Kotłownia"));
        // A second zone changes, so the zone kind counts two objects.
        b->strefy[20]->ustalWariant(3);
        b->blc->ustalZadeklarowany(2, true);
        b->stos->dodajPrzypisanie(Stos::kodPk, 4, 0, Stos::trybStrefy, 77, 1, 0);
    }
    const Porownanie p = porownajKonfiguracje(*a, *b);
    // Kinds in table order with the assignments last; the count is the number of objects.
    ASSERT_EQ(p.rodzaje.size(), 3u);
    EXPECT_EQ(p.rodzaje[0].nazwa, "Strefy");
    EXPECT_EQ(liniaRodzaju(p.rodzaje[0]), "Strefy: zmienionych 2");
    EXPECT_EQ(p.rodzaje[1].nazwa, "Pakiety liniowe BLC");
    EXPECT_EQ(p.rodzaje[2].nazwa, "Przypisania");

    const ZmianaObiektu& strefa = p.rodzaje[0].obiekty[0];
    EXPECT_EQ(strefa.rodzaj, ZmianaObiektu::Rodzaj::wiersze);
    EXPECT_EQ(strefa.indeks, a->poczStrefy + 9);
    EXPECT_EQ(strefa.nazwa, "Strefa nr 10");
    ASSERT_EQ(strefa.wierszeA.size(), strefa.wierszeB.size());
    // Only the message cell of the first row differs; the other rows match.
    const WierszPorownania& wB = strefa.wierszeB[0];
    ASSERT_EQ(wB.zmiany.size(), 1u) << wB.tekst;
    EXPECT_EQ(wB.tekst.substr(static_cast<std::size_t>(wB.zmiany[0].first),
                              static_cast<std::size_t>(wB.zmiany[0].second - wB.zmiany[0].first)),
              cp("Kotłownia"));
    for (std::size_t i = 1; i < strefa.wierszeB.size(); ++i)
        EXPECT_TRUE(strefa.wierszeB[i].zmiany.empty()) << strefa.wierszeB[i].tekst;
    // The variant cell of the other zone, as its rows show it.
    const WierszPorownania& wariant = p.rodzaje[0].obiekty[1].wierszeA[0];
    ASSERT_EQ(wariant.zmiany.size(), 1u);
    EXPECT_EQ(wariant.tekst.substr(
                  static_cast<std::size_t>(wariant.zmiany[0].first),
                  static_cast<std::size_t>(wariant.zmiany[0].second - wariant.zmiany[0].first)),
              std::to_string(a->strefy[20]->podajWariant()));

    const ZmianaObiektu& blc = p.rodzaje[1].obiekty[0];
    EXPECT_EQ(blc.rodzaj, ZmianaObiektu::Rodzaj::pola);
    ASSERT_EQ(blc.pola.size(), 1u);
    EXPECT_EQ(blc.pola[0].nazwa, "BLC-2 zadeklarowany");
    EXPECT_EQ(blc.pola[0].a, "nie");
    EXPECT_EQ(blc.pola[0].b, "tak");

    const ZmianaObiektu& pk = p.rodzaje[2].obiekty[0];
    EXPECT_EQ(pk.rodzaj, ZmianaObiektu::Rodzaj::przypisania);
    // Relay 4 of the assignment stack is pk[3], hence poczPk + 3.
    EXPECT_EQ(pk.indeks, a->poczPk + 3);
    EXPECT_TRUE(pk.usuniete.empty());
    EXPECT_EQ(pk.dodane, std::vector<std::string>{"strefa 77 centrali 1"});
    EXPECT_EQ(linieZmiany(pk), std::vector<std::string>{"  dodane: strefa 77 centrali 1"});

    // The text report is made of the same pieces.
    EXPECT_EQ(raportPorownania(p), p.raport);
    EXPECT_TRUE(p.raport.starts_with("Strefa nr 10\nKonfiguracja A:\n")) << p.raport;
}

TEST(Porownanie, DifferingCellsOfARow) {
    // The bars sit at 0, 8, 18 and 27, and the row is 28 characters long. The value "1" spans [13,
    // 14) and "Hala" spans [21, 25).
    const std::string a = "|  3    |    1    |  Hala  |";
    const struct {
        std::string drugi;
        std::vector<ZakresZnakow> zakresy;
    } przypadki[] = {
        {a, {}},
        {"|  3    |    2    |  Hala  |", {{13, 14}}},
        {"|  3    |    2    |  Dach  |", {{13, 14}, {21, 25}}},
        {"|  4    |    1    |  Hala  |", {{3, 4}}},
        // Bars at other places, or a row the other side lacks: the whole row.
        {"|  3  |    1    |  Hala    |", {{0, 28}}},
        {"", {{0, 28}}},
    };
    // Matching bars give the trimmed values of differing cells. Bars at other positions, or an
    // empty or missing other row, give [0, 28).
    for (const auto& p : przypadki) EXPECT_EQ(rozniceWiersza(a, &p.drugi), p.zakresy) << p.drugi;
    EXPECT_EQ(rozniceWiersza(a, nullptr), (std::vector<ZakresZnakow>{{0, 28}}));
    // A value that went leaves an empty cell, shown whole.
    const std::string pusty = "|       |    1    |        |";
    // The ranges are offsets into pusty. An empty cell is marked over its whole inside between
    // bars, giving [1, 8) and [19, 27).
    EXPECT_EQ(rozniceWiersza(pusty, &a), (std::vector<ZakresZnakow>{{1, 8}, {19, 27}}));
}

} // namespace
