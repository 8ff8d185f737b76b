// Searching the archive: by site, memory kind, days and words, newest first.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archiwum.h"
#include "baza_testowa.h"
#include "wspolne/katalog_testu.h"

namespace fs = std::filesystem;
using archiwum::Archiwum;
using archiwum::KodArchiwum;
using archiwum::Kryteria;

namespace {

// One object per test is opened for writing and also used for searching: Hala A gets five events,
// one of them with no date line, plus one alarm in a second read, and Hala B gets one event whose
// time lacks seconds.
class Wyszukiwanie : public ::testing::Test {
protected:
    Wyszukiwanie() : katalog(nowyKatalogTestu("archiwum")), plik((katalog / "a.sqlite").string()) {
        EXPECT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
        EXPECT_TRUE(a.dolacz("Hala A", odczytTestowy({
                                           "Załączenie strefy\nStrefa 3\n2024-03-04 10:00:00",
                                           "Uszkodzenie linii dozorowej\n2024-03-05 08:00:00",
                                           "Uszkodzenie czujki\nStrefa 12\n2024-03-06 23:59:59",
                                           "Wyłączenie strefy \"serwis\"\nbez daty",
                                           "Alarm pożarowy\n2024-03-07 00:00:00",
                                       })));
        EXPECT_TRUE(a.dolacz("Hala A", odczytTestowy({"Alarm od czujki\n2024-03-05 09:00:00"},
                                                     archiwum::rodzajAlarmy)));
        EXPECT_TRUE(a.dolacz("Hala B", odczytTestowy({"Uszkodzenie czujki\n2024-03-05 08:00"})));
    }
    ~Wyszukiwanie() override { fs::remove_all(katalog); }

    // The first line of each record found.
    std::vector<std::string> szukaj(Kryteria k) {
        if (k.miejsce.empty()) k.miejsce = "Hala A";
        const auto w = a.szukaj(k);
        EXPECT_TRUE(w) << a.podajBlad();
        std::vector<std::string> linie;
        if (w)
            for (const auto& r : *w) linie.push_back(r.tekst.substr(0, r.tekst.find('\n')));
        return linie;
    }

    fs::path katalog;
    std::string plik;
    Archiwum a;
};

using Linie = std::vector<std::string>;

TEST_F(Wyszukiwanie, NajnowszeNajpierwBezDatyNaKoncu) {
    // Dated records come newest first, so 2024-03-06 23:59:59 precedes 2024-03-05 08:00:00, and
    // the record with no date line comes last.
    EXPECT_EQ(szukaj({}),
              (Linie{"Alarm pożarowy", "Uszkodzenie czujki", "Uszkodzenie linii dozorowej",
                     "Załączenie strefy", "Wyłączenie strefy \"serwis\""}));
    Kryteria k;
    // The limit keeps the first n of that same order.
    k.limit = 2;
    EXPECT_EQ(szukaj(k), (Linie{"Alarm pożarowy", "Uszkodzenie czujki"}));
    k = {};
    // Choosing alarm memory leaves out every event record of the site.
    k.rodzaj = archiwum::rodzajAlarmy;
    EXPECT_EQ(szukaj(k), Linie{"Alarm od czujki"});
    k = {};
    k.miejsce = "Hala A";
    k.limit = 1;
    const auto w = a.szukaj(k);
    ASSERT_TRUE(w);
    // czas is the record's date line, and odczytano is the read time odczytTestowy sets.
    EXPECT_EQ((*w)[0].czas, "2024-03-07 00:00:00");
    EXPECT_EQ((*w)[0].odczytano, "2025-05-06 07:08:09");
}

TEST_F(Wyszukiwanie, ZakresDniObaKonceWliczone) {
    Kryteria k;
    // Both ends count whole days: 2024-03-06 23:59:59 is in and 2024-03-07 00:00:00 is out; the
    // undated record is out of any day range.
    k.od = "2024-03-05";
    k.doDnia = "2024-03-06";
    EXPECT_EQ(szukaj(k), (Linie{"Uszkodzenie czujki", "Uszkodzenie linii dozorowej"}));
    k.doDnia.clear();
    // With no end day the range is open: the 5th, 6th and 7th give three records.
    EXPECT_EQ(szukaj(k).size(), 3u);
    // A day that does not exist fails the search with zleKryteria instead of giving an empty list.
    k.od = "2024-02-30";
    EXPECT_FALSE(a.szukaj(k));
    EXPECT_EQ(a.podajKod(), KodArchiwum::zleKryteria);
}

TEST_F(Wyszukiwanie, SlowaZPolskimiLiteramiIPoczatkamiSlow) {
    // Matching ignores case with Polish letters, words match at their start and all must match,
    // quoted words must follow each other whole, and input made only of punctuation sets no word
    // filter, so every event of the site is found.
    const std::vector<std::pair<std::string, Linie>> przypadki = {
        {"strefy", {"Załączenie strefy", "Wyłączenie strefy \"serwis\""}},
        {"ZAŁĄCZENIE", {"Załączenie strefy"}},
        {"pożar", {"Alarm pożarowy"}},
        {"uszkodz czujki", {"Uszkodzenie czujki"}},
        {"strefa 12", {"Uszkodzenie czujki"}},
        // Numbers are whole: zone 1 is not zone 12.
        {"strefa 1", {}},
        {"2024-03-05", {"Uszkodzenie linii dozorowej"}},
        // Accents count: no word begins with "zalacz".
        {"zalacz", {}},
        // Words in quotes are a sequence, matched whole.
        {"\"strefa 3\"", {"Załączenie strefy"}},
        {"\"strefy serwis\" wyłącz", {"Wyłączenie strefy \"serwis\""}},
        {"\"strefy ser\"", {}},
        // FTS5 operators and stray quotes are plain words here, never a syntax error.
        {"\"serwis", {"Wyłączenie strefy \"serwis\""}},
        {"strefy\"serwis\"", {"Wyłączenie strefy \"serwis\""}},
        {"NOT strefy", {}},
        {"serwis* (", {"Wyłączenie strefy \"serwis\""}},
        {"- , ;",
         {"Alarm pożarowy", "Uszkodzenie czujki", "Uszkodzenie linii dozorowej",
          "Załączenie strefy", "Wyłączenie strefy \"serwis\""}},
    };
    for (const auto& [slowa, linie] : przypadki) {
        // Each case starts from fresh criteria with only the words set.
        Kryteria k;
        k.slowa = slowa;
        EXPECT_EQ(szukaj(k), linie) << slowa;
    }
}

TEST_F(Wyszukiwanie, MiejscaIIchRekordy) {
    Kryteria k;
    k.miejsce = "Hala C";
    // An unknown site is an error naming it, not an empty result.
    EXPECT_FALSE(a.szukaj(k));
    EXPECT_EQ(a.podajKod(), KodArchiwum::brakMiejsca);
    EXPECT_NE(a.podajBlad().find("Hala C"), std::string::npos);

    // Sites come sorted by name, with counts per memory kind, the number of reads (two for Hala A:
    // events and alarms) and the last read time.
    const auto m = a.podajMiejsca();
    ASSERT_TRUE(m) << a.podajBlad();
    ASSERT_EQ(m->size(), 2u);
    EXPECT_EQ((*m)[0].nazwa, "Hala A");
    EXPECT_EQ((*m)[0].zdarzenia, 5);
    EXPECT_EQ((*m)[0].alarmy, 1);
    EXPECT_EQ((*m)[0].odczyty, 2);
    EXPECT_EQ((*m)[0].ostatniOdczyt, "2025-05-06 07:08:09");
    EXPECT_EQ((*m)[1].nazwa, "Hala B");
    EXPECT_EQ((*m)[1].zdarzenia, 1);
}

} // namespace
