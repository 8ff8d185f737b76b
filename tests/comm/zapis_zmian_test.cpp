// The checks of a write of only the changes, on the blocks a panel answers with: the sample
// against the reference, the read-back against the current configuration.
#include "comm/zapis_zmian.h"

#include <memory>

#include <gtest/gtest.h>

#include "comm/przygotowanie_transmisji.h"
#include "core/jako_biezaca.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace {

// The reference as a file gives it: saved from a configuration made here and loaded again.
std::unique_ptr<Centrala> wczytanaKopia(Centrala& c) {
    std::vector<std::uint8_t> obraz;
    {
        const JakoBiezaca jako(c);
        obraz = obrazKonfiguracji();
    }
    auto r = utworzCentrale(c.podajTypCentrali());
    const JakoBiezaca jako(*r);
    r->ustawRozmiary();
    r->budujTabliceElementow();
    OtoczenieBezOkien o;
    EXPECT_EQ(odczytajKonfiguracje(obraz, o), WynikPliku::ok);
    return r;
}

// What a panel holding `c` answers to the requests of the sample.
std::vector<BlokListy> odpowiedzi(const ZapisZmian& z, Centrala& c) {
    const auto obiekty = obiektyKonfiguracji(c);
    std::vector<BlokListy> l;
    for (const ObiektKonfiguracji* p : z.podajProbke()) {
        BlokListy b;
        for (const ObiektKonfiguracji& o : obiekty)
            if (o.id == p->id) b.odczytane = o.bloki.front().dane;
        l.push_back(b);
    }
    return l;
}

// A new configuration's empty line addresses carry mode 1 until a file or a read gives them
// mode 0. A panel written from it holds mode 1 there, a reference read from a file has mode 0:
// read as a read of the panel reads it, the block is the reference's all the same.
TEST(ZapisZmian, ThePanelsBlockMatchesWhenItReadsAsTheReferencesObject) {
    Srodowisko s(4);
    Centrala& c = s.c();
    c.strefy[0]->ustalKomunikat("Hala");
    auto r = wczytanaKopia(c);
    ustalRodzajeTransmisji(c, WyborRodzajow{});
    {
        const PlanZmian przedWczytaniem(*r, c);
        // Every empty line address differs by its mode byte, and nothing else does.
        EXPECT_EQ(przedWczytaniem.podajZmienione().size(),
                  static_cast<std::size_t>(c.liczbaElementowLinii));
    }
    c.strefy[1]->ustalKomunikat("Zmieniona");
    ZapisZmian z(*r, c, 2000);
    ASSERT_GT(z.podajProbke().size(), 1000u) << "empty line addresses are sampled too";
    EXPECT_EQ(z.porownajProbke(odpowiedzi(z, c)), std::nullopt);

    // A panel that holds another zone message holds something else.
    c.strefy[0]->ustalKomunikat("Inna");
    const auto inny = z.porownajProbke(odpowiedzi(z, c));
    ASSERT_TRUE(inny.has_value());
    EXPECT_EQ(*inny, c.strefy[0]->podajNazwe());
}

TEST(ZapisZmian, TheReadBackNamesTheFirstBlockThatCameBackOtherwise) {
    Srodowisko s(4);
    Centrala& c = s.c();
    wypelnijKonfiguracje(c);
    auto r = wczytanaKopia(c);
    c.strefy[2]->ustalKomunikat("Nowa");
    c.strefy[7]->ustalKomunikat("Nowa");
    const ZapisZmian z(*r, c);
    ASSERT_EQ(z.podajPlan().podajZmienione().size(), 2u);
    std::vector<BlokListy> wrocilo;
    for (const ObiektKonfiguracji& o : z.podajPlan().podajZmienione())
        wrocilo.push_back({0, {}, 0, o.nazwa, o.bloki.front().dane});
    EXPECT_EQ(z.porownajOdczytZwrotny(wrocilo), std::nullopt);
    // Bytes after the block are not the block's; a block that lacks one is not it.
    wrocilo[0].odczytane->push_back(0);
    EXPECT_EQ(z.porownajOdczytZwrotny(wrocilo), std::nullopt);
    wrocilo[1].odczytane->pop_back();
    EXPECT_EQ(z.porownajOdczytZwrotny(wrocilo), c.strefy[7]->podajNazwe());
    wrocilo[1].odczytane.reset();
    EXPECT_EQ(z.porownajOdczytZwrotny(wrocilo), c.strefy[7]->podajNazwe());
}

} // namespace
