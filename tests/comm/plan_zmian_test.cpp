// What a write of only the changed objects sends, and what it reads back first: populated 7800
// configurations, the reference and the current one, differing by chosen objects.
#include "comm/plan_zmian.h"

#include <algorithm>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "comm/przygotowanie_transmisji.h"
#include "core/jako_biezaca.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/modul_xgn30.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/stos_uklad.h"
#include "elements/outputs/xgn30.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace {

class PlanZmianTest : public ::testing::Test {
protected:
    PlanZmianTest() : odniesienie(utworzCentrale(4)) {
        wypelnijKonfiguracje(s.c());
        const JakoBiezaca jako(*odniesienie);
        odniesienie->ustawRozmiary();
        odniesienie->budujTabliceElementow();
        wypelnijKonfiguracje(*odniesienie);
        ustalRodzajeTransmisji(s.c(), WyborRodzajow{});
    }

    Centrala& c() { return s.c(); }
    Centrala& r() { return *odniesienie; }

    static const ObiektKonfiguracji* znajdz(const std::vector<ObiektKonfiguracji>& obiekty,
                                            int indeks, std::uint64_t klucz = 0) {
        const auto it = std::find_if(obiekty.begin(), obiekty.end(), [&](const auto& o) {
            return o.id.indeks == indeks && (klucz == 0 ? o.id.klucz == 0 : o.id.klucz != 0);
        });
        return it != obiekty.end() ? &*it : nullptr;
    }

    Srodowisko s{4};
    std::unique_ptr<Centrala> odniesienie;
};

TEST_F(PlanZmianTest, EqualConfigurationsSendNothing) {
    const PlanZmian p(r(), c());
    EXPECT_TRUE(p.czyPusty());
    EXPECT_EQ(p.liczbaBlokow(), 0);
    // A whole write: every table entry, 14 blocks for each XGN 300 unit, a page at least for
    // every source of the stack.
    EXPECT_GT(p.liczbaBlokowCalosci(), c().liczbaElementowSystemu + 13 * c().liczbaXgn30);
}

TEST_F(PlanZmianTest, OnlyTheChangedObjectsAreSentWithEveryBlockOfEach) {
    c().strefy[4]->ustalKomunikat("Inna strefa");
    // One relay's list grows to 1000 zones: 16 pages.
    c().stos->usunPrzypisania(Stos::kodPk, 3, 0, 0);
    for (int z = 1; z <= 1000; ++z)
        c().stos->dodajPrzypisanie(Stos::kodPk, 3, 0, Stos::trybStrefy, z, 0, 0);
    // One module of one XGN 300 unit: the unit's 14 blocks go.
    ASSERT_EQ(c().xgn30[1]->podajModulBqa(1)->ustalStrefe(9), 0);
    // A source whose list is emptied sends its empty page.
    ASSERT_GT(c().stos->liczbaPrzypisan(Stos::kodWio, 3, 0, 0), 0);
    c().stos->usunPrzypisania(Stos::kodWio, 3, 0, 0);

    const PlanZmian p(r(), c());
    const auto& z = p.podajZmienione();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].id.indeks, c().poczStrefy + 4);
    ASSERT_EQ(z[0].bloki.size(), 1u);
    EXPECT_EQ(z[1].id.indeks, c().poczXgn30 + 1);
    EXPECT_EQ(z[1].bloki.size(), static_cast<std::size_t>(Xgn30::liczbaBlokow));
    // The stack's sources in walk order: WIO before relays.
    EXPECT_EQ(z[2].id.indeks, c().indStos);
    ASSERT_EQ(z[2].bloki.size(), 1u);
    const Bajty& pusta = z[2].bloki[0].dane;
    ASSERT_EQ(pusta.size(), static_cast<std::size_t>(stos_uklad::dlugoscNaglowka));
    EXPECT_EQ(pusta[stos_uklad::bKod], Stos::kodWio);
    EXPECT_EQ(pusta[stos_uklad::bNumer + 1], 3);
    EXPECT_EQ(pusta[stos_uklad::bLiczba], 0);
    EXPECT_EQ(z[3].id.indeks, c().indStos);
    ASSERT_EQ(z[3].bloki.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        const Bajty& b = z[3].bloki[i].dane;
        EXPECT_EQ(b[stos_uklad::bKod], Stos::kodPk);
        EXPECT_EQ(b[stos_uklad::bPrzesuniecie + 1] | b[stos_uklad::bPrzesuniecie] << 8, 64 * i);
    }
    EXPECT_EQ(p.liczbaBlokow(), 1 + 14 + 1 + 16);
    EXPECT_NE(z[3].nazwa.find("PK"), std::string::npos) << z[3].nazwa;
}

TEST_F(PlanZmianTest, TheSampleTakesTheFirstAndLastStackSourceAndSpreadsOverTheKindsInUse) {
    c().strefy[0]->ustalKomunikat("Zmieniona");
    const PlanZmian p(r(), c());
    const auto probka = p.probka(16);
    ASSERT_EQ(probka.size(), 16u);
    std::set<int> rodzaje;
    std::vector<std::uint64_t> zrodla;
    for (const ObiektKonfiguracji* o : probka) {
        rodzaje.insert(o->rodzaj);
        if (o->id.klucz != 0) zrodla.push_back(o->id.klucz);
        EXPECT_NE(o->id.indeks, c().poczStrefy) << "a changed object is not a sample";
        EXPECT_TRUE(o->wUzyciu) << o->nazwa;
    }
    EXPECT_TRUE(std::is_sorted(probka.begin(), probka.end(), [](const auto* a, const auto* b) {
        return a->id < b->id;
    })) << "read in table order";
    EXPECT_GE(rodzaje.size(), 10u);
    // The first source with entries is WIO 1, the last the last line's XRM output PK.
    ASSERT_GE(zrodla.size(), 2u);
    EXPECT_EQ(probka.back()->id.indeks, c().indStos);
    EXPECT_EQ(probka.back()->bloki[0].dane[stos_uklad::bKod], Stos::kodXrm);
    const auto pierwsze =
        std::find_if(probka.begin(), probka.end(), [](const auto* o) { return o->id.klucz != 0; });
    EXPECT_EQ((*pierwsze)->bloki[0].dane[stos_uklad::bKod], Stos::kodWio);

    // However few are asked for, both stack sources are read; more than there are takes all.
    EXPECT_EQ(p.probka(1).size(), 2u);
    EXPECT_EQ(p.probka(100000).size(), static_cast<std::size_t>(p.liczbaObiektowCalosci() - 1));
}

} // namespace
