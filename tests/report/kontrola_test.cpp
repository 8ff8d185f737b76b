// The configuration check: each rule on a small configuration that breaks it and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wmi.h"
#include "elements/outputs/xgn30.h"
#include "lang/kodowanie.h"
#include "report/kontrola.h"
#include "wspolne/srodowisko.h"

namespace {

// Runs sprawdzKonfiguracje on small configurations and checks the exact remarks it reports. Each
// case starts from podstawa, which on its own yields no remarks, applies one change, then renders
// the remarks with uwagiTsv. The rows are split on newlines and tabs, and each row is compared
// field by field with the expected remark. A line without tabs gives a single field, and a
// trailing tab gives an empty last field. Further tests check the closing counts of the text
// format, and that checking another Centrala leaves biezacaCentrala pointing at the environment's
// one.
std::vector<std::vector<std::string>> wierszeTsv(const std::string& tsv) {
    std::vector<std::vector<std::string>> wiersze;
    std::istringstream we(tsv);
    for (std::string linia; std::getline(we, linia);) {
        std::vector<std::string> pola;
        std::size_t od = 0;
        for (std::size_t tab; (tab = linia.find('\t', od)) != std::string::npos; od = tab + 1)
            pola.push_back(linia.substr(od, tab - od));
        pola.push_back(linia.substr(od));
        wiersze.push_back(pola);
    }
    return wiersze;
}

Element& element(Centrala& c, int linia, int adres, int kod, int numer) {
    Element& e = *c.elementyLinii[(linia - 1) * c.liczbaAdresow + adres - 1];
    e.ustalTypZKodu(kod);
    // The number is set through podajTyp(), the type chosen on the line above, so this step
    // follows ustalTypZKodu.
    e.podajTyp().ustalNumer(numer);
    return e;
}

// A configuration that breaks no rule: both line packages, one detector in zone 1.
void podstawa(Centrala& c) {
    c.blc->ustalZadeklarowany(1, true);
    c.blc->ustalZadeklarowany(2, true);
    element(c, 1, 1, 2, 1);
}

// A relay driven by zones, the way the editors set it up.
void przekaznikStrefowy(Centrala& c, int n) {
    c.pk[n - 1]->ustalTyp(1);
    c.pk[n - 1]->ustalWariant(2);
}

// One expected report row. blad selects "error" over "warning". indeks is a function because
// offsets such as poczElementyLinii exist only once the model is built. fragment is converted to
// code page 1250 before it is searched for.
struct Oczekiwana {
    bool blad;
    std::string regula;
    std::function<int(const Centrala&)> indeks;
    std::string fragment; // UTF-8 part of the message
};

// typ is the model number passed to Srodowisko, and ustaw runs after podstawa. oczekiwane lists
// the remarks in the order the report gives them.
struct Przypadek {
    const char* nazwa;
    int typ;
    std::function<void(Centrala&)> ustaw;
    std::vector<Oczekiwana> oczekiwane;
};

TEST(Kontrola, EachRuleFindsItsFaultAndNothingElse) {
    const std::vector<Przypadek> przypadki = {
        {"clean", 6, [](Centrala&) {}, {}},
        {"duplicates",
         6,
         [](Centrala& c) {
             element(c, 1, 2, 64, 1);
             element(c, 1, 3, 66, 1); // WIO and WMI number apart
             element(c, 1, 4, 64, 1);
             element(c, 2, 1, 81, 2);
             element(c, 2, 2, 83, 2); // sounders share one numbering
             element(c, 2, 3, 3, 1);  // detectors in one zone are no duplicates
         },
         {{true, "duplicate-logical-number",
           [](const Centrala& c) { return c.poczElementyLinii + 3; }, "linia 1, element 2"},
          {true, "duplicate-logical-number",
           [](const Centrala& c) { return c.poczElementyLinii + c.liczbaAdresow + 1; },
           "linia 2, element 1"}}},
        {"unassigned",
         6,
         [](Centrala& c) { element(c, 1, 5, 65, 0); },
         {{false, "unassigned-logical-number",
           [](const Centrala& c) { return c.poczElementyLinii + 4; }, "numeru"}}},
        {"orphan",
         6,
         [](Centrala& c) {
             c.wmi[8]->ustalWariant(1); // device 2 input 1, no WMI 2 on the line
             c.hva[0]->ustalTyp(1);     // declared below: not an orphan
             element(c, 2, 7, 84, 1);
         },
         {{false, "orphan-record", [](const Centrala& c) { return c.poczWmi + 8; }, "Rekord"}}},
        {"empty zone list",
         6,
         [](Centrala& c) { przekaznikStrefowy(c, 2); },
         {{false, "empty-zone-list", [](const Centrala& c) { return c.poczPk + 1; }, "strefy"}}},
        {"zone without detectors",
         6,
         [](Centrala& c) {
             // Relay 2 gets zone 1, which holds the podstawa detector, and zone 5, which holds
             // none.
             przekaznikStrefowy(c, 2);
             c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 1, 0, 0);
             c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 5, 0, 0);
             // The same zone number on central 2 adds no second remark; only one warning is
             // expected for relay 2.
             c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 5, 2, 0);
         },
         {{false, "zone-without-detectors", [](const Centrala& c) { return c.poczPk + 1; },
           "Strefa 5 nie ma"}}},
        {"empty zone list of a part of a unit",
         4,
         [](Centrala& c) { c.xgn30[0]->podajModulBqa(3)->wyjscie().ustalWariant(2); },
         {{false, "empty-zone-list", [](const Centrala& c) { return c.poczXgn30; },
           "BQA 3: Przypisanie do stref"}}},
        {"coincidence",
         6,
         [](Centrala& c) {
             // Zone 1 keeps only the single detector from podstawa, while zone 2 gets two. Only
             // zone 1 is reported, at poczStrefy.
             c.strefy[0]->ustalWariant(7);
             c.strefy[1]->ustalWariant(15); // two points: enough
             element(c, 1, 8, 2, 2);
             element(c, 1, 9, 2, 2);
         },
         {{false, "coincidence-needs-two", [](const Centrala& c) { return c.poczStrefy; },
           "Koincydencja"}}},
        {"stack over limit",
         5,
         [](Centrala& c) {
             c.odczytajIdentyfikacje("PSC0000V1.3"); // firmware 13 takes 10000 entries
             przekaznikStrefowy(c, 2);
             // The <= bound adds 10001 identical entries, one past the limit. Each entry counts,
             // so the message shows 10001.
             for (int i = 0; i <= 10000; ++i)
                 c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 1, 1, 0);
         },
         {{true, "stack-over-limit", [](const Centrala& c) { return c.indStos; },
           "10001, centrala przyjmuje najwyżej: 10000"}}},
        {"line package",
         4,
         [](Centrala& c) {
             c.blc->ustalZadeklarowany(2, false);
             element(c, 4, 1, 1, 1); // package 1 is declared
             element(c, 6, 1, 1, 1);
             element(c, 7, 3, 1, 1);
         },
         {{false, "undeclared-line-package", [](const Centrala& c) { return c.indBlc; },
           "linii 6 bez zadeklarowanego pakietu liniowego BLC-2"},
          {false, "undeclared-line-package", [](const Centrala& c) { return c.indBlc; },
           "linii 7"}}},
        {"supervised output",
         6,
         [](Centrala& c) {
             c.lk[0]->ustalWariant(1);
             c.lk[0]->ustalNumerWyjscia(4); // the 7200 has three relays
             c.lk[1]->ustalWariant(3);      // technical alarm supervises nothing
             c.lk[1]->ustalNumerWyjscia(9);
         },
         {{false, "missing-supervised-output", [](const Centrala& c) { return c.poczLk; },
           "nr 4"}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A fresh environment for each case, so no case's settings reach the next.
        Srodowisko s(p.typ);
        podstawa(s.c());
        p.ustaw(s.c());
        const auto uwagi = sprawdzKonfiguracje(s.c());
        const auto wiersze = wierszeTsv(uwagiTsv(uwagi));
        // On a count mismatch the case stops and the whole TSV is printed.
        ASSERT_EQ(wiersze.size(), p.oczekiwane.size()) << uwagiTsv(uwagi);
        for (std::size_t i = 0; i < wiersze.size(); ++i) {
            const Oczekiwana& o = p.oczekiwane[i];
            const int indeks = o.indeks(s.c());
            // The five columns are severity, rule, object index, object name and message.
            ASSERT_EQ(wiersze[i].size(), 5u);
            EXPECT_EQ(wiersze[i][0], o.blad ? "error" : "warning");
            EXPECT_EQ(wiersze[i][1], o.regula);
            EXPECT_EQ(wiersze[i][2], std::to_string(indeks));
            // The name column must be the name of the object at that index in tablicaElementow, so
            // the index and name agree.
            EXPECT_EQ(wiersze[i][3], s.c().tablicaElementow[indeks]->podajNazwe());
            // The report text is in code page 1250, so the UTF-8 fragment is converted before
            // searching.
            EXPECT_NE(wiersze[i][4].find(utf8NaStronaKodowa(o.fragment, 1250)), std::string::npos)
                << wiersze[i][4];
            EXPECT_FALSE(wiersze[i][4].starts_with(wiersze[i][3]))
                << "the message repeats the object's name: " << wiersze[i][4];
        }
        // With false only errors count, so the result must be true only when an expected remark is
        // an error. With true, warnings count as well, so any remark makes it true.
        EXPECT_EQ(czySaBledy(uwagi, false),
                  std::any_of(p.oczekiwane.begin(), p.oczekiwane.end(),
                              [](const Oczekiwana& o) { return o.blad; }));
        EXPECT_EQ(czySaBledy(uwagi, true), !p.oczekiwane.empty());
    }
}

TEST(Kontrola, TextFormatEndsWithTheCounts) {
    Srodowisko s(6);
    podstawa(s.c());
    // WIO 1 twice gives one duplicate error, and code 65 with number 0 gives one warning. The
    // counts line must therefore read 1 and 1.
    element(s.c(), 1, 2, 64, 1);
    element(s.c(), 1, 3, 64, 1);
    element(s.c(), 1, 4, 65, 0);
    const std::string t = uwagiTekstem(sprawdzKonfiguracje(s.c()));
    EXPECT_NE(t.find("duplicate-logical-number"), std::string::npos);
    EXPECT_NE(t.find("unassigned-logical-number"), std::string::npos);
    EXPECT_TRUE(t.ends_with(utf8NaStronaKodowa("Błędów: 1, ostrzeżeń: 1\n", 1250))) << t;
}

TEST(Kontrola, TheCheckedRootIsCurrentOnlyWhileItRuns) {
    Srodowisko s(6);
    // This model-5 root is built by hand and never made current. podstawa does not run on it, so
    // no line package is declared.
    std::unique_ptr<Centrala> inna = utworzCentrale(5);
    inna->ustawRozmiary();
    inna->budujTabliceElementow();
    element(*inna, 3, 1, 1, 1); // line 3 exists only in the other model
    const auto uwagi = sprawdzKonfiguracje(*inna);
    ASSERT_EQ(uwagi.size(), 1u);
    EXPECT_EQ(uwagi[0].regula, "undeclared-line-package");
    // After the check, the environment's model-6 root must be current again.
    EXPECT_EQ(biezacaCentrala, &s.c());
}

} // namespace
