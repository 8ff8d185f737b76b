// panelcfg-cli writing only what changed against the panel simulator: the simulator holds the
// reference, and its log of written blocks shows exactly what went out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "comm/plan_zmian.h"
#include "comm/przygotowanie_transmisji.h"
#include "core/centrala.h"
#include "core/jako_biezaca.h"
#include "core/migawka_panelu.h"
#include "core/modele.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/modul_xgn30.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "platform/pliki.h"
#include "sim/magazyn_blokow.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/proces_symulatora.h"
#include "wspolne/srodowisko.h"
#include "wspolne/uruchom_cli.h"

namespace fs = std::filesystem;

namespace {

// Checks that `write --since` in panelcfg-cli sends only the objects that differ from a reference
// file, using a simulator seeded with that reference that logs each block it receives. zapisz
// builds normalized configuration files by saving, reloading and saving again. oczekiwaneWiersze
// computes, with PlanZmian inside the test, the log lines such a write should produce, and
// dziennik reads the simulator's actual log for comparison. XDG_STATE_HOME points into the test
// folder, so snapshots of what the panel holds land there. Further tests cover the `plan` listing,
// a panel holding other contents, snapshot keeping and refused input.
class ZapisZmianCli : public ::testing::Test {
protected:
    ZapisZmianCli() : katalog(nowyKatalogTestu("panelcfg-since")) {
        ::setenv("XDG_STATE_HOME", p("stan").c_str(), 1);
        // The reference is the populated configuration with nothing changed; every simulator
        // seeded with --from odniesienie, and most --since arguments below, compare against it.
        odniesienie = zapisz("odniesienie.ctr", [](Centrala&) {});
    }
    ~ZapisZmianCli() override {
        ::unsetenv("XDG_STATE_HOME");
        fs::remove_all(katalog);
    }
    std::string p(const std::string& nazwa) const { return (katalog / nazwa).string(); }

    // A populated 7800 changed by `zmiana`, saved and loaded and saved again, so the file holds
    // what a read of the panel gives.
    std::string zapisz(const std::string& nazwa, const std::function<void(Centrala&)>& zmiana,
                       int typ = 4) {
        const std::string sciezka = p(nazwa);
        // The inner scope ends the first Srodowisko before a fresh one reloads the file, so the
        // second save comes purely from loaded state; the EXPECT calls report a failed save or
        // load without stopping the test.
        OtoczenieTestowe o;
        {
            Srodowisko s(typ);
            wypelnijKonfiguracje(s.c());
            zmiana(s.c());
            EXPECT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
        }
        Srodowisko s(typ);
        EXPECT_EQ(odczytajKonfiguracje(sciezka, o), WynikPliku::ok);
        EXPECT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
        return sciezka;
    }

    // The simulator's log lines of the blocks a write of only the changes sends.
    std::vector<std::string> oczekiwaneWiersze(const std::string& biezacy) {
        OtoczenieTestowe o;
        Srodowisko s(4);
        EXPECT_EQ(odczytajKonfiguracje(biezacy, o), WynikPliku::ok);
        // A second Centrala of the same type holds the reference side, while s.c() keeps the
        // current file.
        auto r = utworzCentrale(4);
        {
            const JakoBiezaca jako(*r);
            r->ustawRozmiary();
            r->budujTabliceElementow();
            // The reference is read while jako over r is alive, after r is sized and its element
            // table built; r then serves as the old side of the plan.
            EXPECT_EQ(odczytajKonfiguracje(odniesienie, o), WynikPliku::ok);
        }
        ustalRodzajeTransmisji(s.c(), WyborRodzajow{});
        std::vector<std::string> w;
        const PlanZmian plan(*r, s.c());
        // Each changed object adds one line per block, in plan order, formatted by the simulator's
        // own functions so the strings match its log; kluczZapisu is dereferenced, so every block
        // must yield a key.
        for (const ObiektKonfiguracji& ob : plan.podajZmienione())
            for (const BlokKonfiguracji& b : ob.bloki)
                w.push_back(sim::wierszZapisu(b.nrZapisu, *sim::kluczZapisu(b.nrZapisu, b.dane)));
        return w;
    }

    // A missing log gives an empty list, the same as a log with nothing written, so either passes
    // the nothing-sent checks.
    std::vector<std::string> dziennik() const {
        std::vector<std::string> w;
        const auto d = platform::czytajPlik(p("zapisy.txt"));
        if (!d) return w;
        std::istringstream s(std::string(d->begin(), d->end()));
        for (std::string linia; std::getline(s, linia);) w.push_back(linia);
        return w;
    }

    // False if either file cannot be read, so a missing snapshot fails an EXPECT_TRUE check.
    static bool identyczne(const std::string& a, const std::string& b) {
        const auto x = platform::czytajPlik(a), y = platform::czytajPlik(b);
        return x && y && *x == *y;
    }

    fs::path katalog;
    std::string odniesienie;
};

// A zone message, one relay's zones (now 1000: 16 pages), one XGN 300 module, and a WIO whose
// list is emptied.
void zmien(Centrala& c) {
    c.strefy[4]->ustalKomunikat("Zmieniona strefa");
    // Replaces PK 3's list with zones 1 to 1000; the plan test shows this as 16 blocks for PK nr
    // 3.
    c.stos->usunPrzypisania(Stos::kodPk, 3, 0, 0);
    for (int z = 1; z <= 1000; ++z)
        c.stos->dodajPrzypisanie(Stos::kodPk, 3, 0, Stos::trybStrefy, z, 0, 0);
    c.xgn30[1]->podajModulBqa(1)->ustalStrefe(9);
    // Empties WIO 3's list; the plan still sends one block for it, and the read-back must show
    // zero entries.
    c.stos->usunPrzypisania(Stos::kodWio, 3, 0, 0);
}

TEST_F(ZapisZmianCli, OnlyTheChangedObjectsAreWrittenAndThePanelThenHoldsTheNewFile) {
    const std::string nowy = zapisz("nowy.ctr", zmien);
    const std::vector<std::string> oczekiwane = oczekiwaneWiersze(nowy);
    // 1 + 14 + 1 + 16 = 32 blocks over 4 objects, the same totals the cli must print; the log must
    // then equal this list line for line.
    ASSERT_EQ(oczekiwane.size(), 1u + 14u + 1u + 16u);
    // Seeded from the reference, so the panel holds exactly what --since odniesienie names.
    Symulator s({"--from", odniesienie, "--log-writes", p("zapisy.txt")});
    const std::string port = s.pierwszaLinia();
    ASSERT_FALSE(port.empty());

    const Wynik w = uruchom("write --port " + port + " " + nowy + " --since " + odniesienie);
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("writing 4 objects in 32 blocks of " + nowy + "; expected "),
              std::string::npos)
        << w.wyjscie;
    EXPECT_NE(w.wyjscie.find(" bit/s with the check of 16 objects"), std::string::npos)
        << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("written and read back: 4 objects in 32 blocks"), std::string::npos);
    EXPECT_EQ(dziennik(), oczekiwane);

    const Wynik odczyt = uruchom("read --port " + port + " -o " + p("odczytana.ctr"));
    ASSERT_EQ(odczyt.kod, 0) << odczyt.wyjscie;
    // After the write, a whole read must give a file byte-identical to the new one.
    EXPECT_TRUE(identyczne(nowy, p("odczytana.ctr")));
    // The emptied list is empty on the panel too.
    OtoczenieTestowe o;
    Srodowisko sr(4);
    ASSERT_EQ(odczytajKonfiguracje(p("odczytana.ctr"), o), WynikPliku::ok);
    EXPECT_EQ(sr.c().stos->liczbaPrzypisan(Stos::kodWio, 3, 0, 0), 0);
    // Checks the list contents directly: the WIO list is empty and the PK list holds all 1000
    // zones.
    EXPECT_EQ(sr.c().stos->liczbaPrzypisan(Stos::kodPk, 3, 0, 0), 1000);
}

// After a whole write, a whole read or a checked write of the changes, what the panel holds is
// kept for the file; after a write of some kinds it is not known any more.
TEST_F(ZapisZmianCli, WhatThePanelHoldsIsKeptForTheFileAfterWholeTransfers) {
    // The snapshot path depends on the file's full path and the model name, as the last checks
    // show.
    const auto migawka = [](const std::string& plik) { return sciezkaMigawki(plik, "MERAK7800"); };
    Symulator s({"--model", "7800"});
    const std::string port = s.pierwszaLinia();
    ASSERT_FALSE(port.empty());
    ASSERT_EQ(uruchom("write --port " + port + " --speed 19200 " + odniesienie).kod, 0);
    // A whole write leaves a snapshot equal to the written file.
    EXPECT_TRUE(identyczne(migawka(odniesienie), odniesienie));

    const std::string nowy = zapisz("nowy.ctr", zmien);
    // The snapshot itself serves as the reference for this write of the changes.
    const Wynik zmiany = uruchom("write --port " + port + " --speed 19200 " + nowy + " --since " +
                                 migawka(odniesienie));
    ASSERT_EQ(zmiany.kod, 0) << zmiany.wyjscie;
    EXPECT_TRUE(identyczne(migawka(nowy), nowy));

    // A write limited to zones leaves the panel's contents unknown, so the new file's snapshot
    // must disappear.
    ASSERT_EQ(uruchom("write --port " + port + " --speed 19200 " + nowy + " --kinds zones").kod, 0);
    EXPECT_FALSE(fs::exists(migawka(nowy)));

    ASSERT_EQ(uruchom("read --port " + port + " --speed 19200 -o " + p("odczyt.ctr")).kod, 0);
    EXPECT_TRUE(identyczne(migawka(p("odczyt.ctr")), p("odczyt.ctr")));
    // A file of the same name elsewhere has a snapshot of its own.
    EXPECT_NE(migawka(p("odczyt.ctr")), migawka(p("inny/odczyt.ctr")));
    // Snapshots sit in panelcfg/panel under XDG_STATE_HOME, here the test's stan folder.
    EXPECT_EQ(fs::path(migawka(p("odczyt.ctr"))).parent_path(), fs::path(p("stan/panelcfg/panel")));
}

// Every zone message differs on the panel, so the cli must refuse before sending: exit 1, name the
// reference and a differing object, and leave the log empty.
TEST_F(ZapisZmianCli, APanelThatDoesNotHoldTheReferenceGetsNothing) {
    const std::string nowy = zapisz("nowy.ctr", zmien);
    // The simulator holds another configuration: a populated one with other zone messages.
    const std::string inna = zapisz("inna.ctr", [](Centrala& c) {
        for (int n = 1; n <= c.liczbaStref; ++n) c.strefy[n - 1]->ustalKomunikat("Inna");
    });
    Symulator s({"--from", inna, "--log-writes", p("zapisy.txt")});
    const std::string port = s.pierwszaLinia();
    ASSERT_FALSE(port.empty());
    const Wynik w = uruchom("write --port " + port + " " + nowy + " --since " + odniesienie);
    EXPECT_EQ(w.kod, 1) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("the panel does not hold " + odniesienie + ": "), std::string::npos)
        << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("Strefa"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("nothing was written; a whole write is needed"), std::string::npos);
    // No writing line may appear; together with the empty log this shows no block reached the
    // simulator.
    EXPECT_EQ(w.wyjscie.find("\nwriting "), std::string::npos) << w.wyjscie;
    EXPECT_TRUE(dziennik().empty());
}

// The plan is computed from files alone: a header, one row per changed object with its index and
// block count, then two summary lines.
TEST_F(ZapisZmianCli, PlanListsTheObjectsAndTheirBlocks) {
    const std::string nowy = zapisz("nowy.ctr", zmien);
    const Wynik w = uruchom("plan " + nowy + " --since " + odniesienie);
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
    std::vector<std::string> linie;
    std::istringstream s(w.wyjscie);
    for (std::string l; std::getline(s, l);) linie.push_back(l);
    ASSERT_EQ(linie.size(), 7u) << w.wyjscie;
    EXPECT_EQ(linie[0], "index blocks  object");
    // The first 14 characters hold index and block count; the rows sum to 1 + 14 + 1 + 16 = 32,
    // and the two rows at 4836 are told apart by their object names.
    EXPECT_EQ(linie[1].substr(0, 14), " 1020      1  ") << linie[1];
    EXPECT_EQ(linie[2].substr(0, 14), " 4637     14  ") << linie[2];
    EXPECT_EQ(linie[3].substr(0, 14), " 4836      1  ") << linie[3];
    EXPECT_NE(linie[3].find("WIO nr 3"), std::string::npos) << linie[3];
    EXPECT_EQ(linie[4].substr(0, 14), " 4836     16  ") << linie[4];
    EXPECT_NE(linie[4].find("PK nr 3"), std::string::npos) << linie[4];
    // A whole write: every table entry and every source of the stack.
    EXPECT_EQ(linie[5].rfind("4 objects in 32 blocks to send (a whole write: 8797 objects in ", 0),
              0u)
        << linie[5];
    EXPECT_EQ(linie[6].rfind("expected, with the check of 16 objects and the read-back: ", 0), 0u)
        << linie[6];

    // Two equal files give exactly one line and exit 0.
    const Wynik rowne = uruchom("plan " + odniesienie + " --since " + odniesienie);
    EXPECT_EQ(rowne.kod, 0);
    EXPECT_EQ(rowne.wyjscie,
              "nothing to send: " + odniesienie + " holds what " + odniesienie + " holds\n");
}

// Exit 2 marks wrong usage and 1 a file that cannot be used; every case must end before the panel
// is checked, and the simulator's log must stay empty.
TEST_F(ZapisZmianCli, BadInputIsRefusedBeforeAnythingIsWritten) {
    const std::string nowy = zapisz("nowy.ctr", zmien);
    const std::string model7600 = zapisz(
        "7600.ctr", [](Centrala&) {}, 3);
    // The temporary ofstream writes and closes within the statement, leaving a file with a header
    // line but no records.
    std::ofstream(p("uszkodzony.ctr")) << "MERAK7800v3.1 no records";
    Symulator s({"--from", odniesienie, "--log-writes", p("zapisy.txt")});
    const std::string port = s.pierwszaLinia();
    ASSERT_FALSE(port.empty());
    const std::string zapis = "write --port " + port + " " + nowy + " --since ";
    const struct {
        std::string argumenty;
        int kod;
        std::string komunikat;
    } przypadki[] = {
        {zapis + model7600, 2, model7600 + " is a configuration of "},
        {zapis + p("uszkodzony.ctr"), 1, p("uszkodzony.ctr")},
        {zapis + p("brak.ctr"), 1, "cannot read " + p("brak.ctr")},
        {zapis + odniesienie + " --check 0", 2, "--check takes"},
        {zapis + odniesienie + " --kinds zones", 2, "--kinds or --since"},
        {"write --port " + port + " " + nowy + " --check 5", 2, "--check with --since"},
        {"plan " + nowy, 2, "plan needs"},
        // The same file: nothing to send, and the panel is not even looked for.
        {"write --port ttyNIEMA7 " + nowy + " --since " + nowy, 0, "nothing to send"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty);
        const Wynik w = uruchom(c.argumenty);
        EXPECT_EQ(w.kod, c.kod) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(c.komunikat), std::string::npos) << w.wyjscie;
        // No case may print checking, so each refusal happened before the panel was examined.
        EXPECT_EQ(w.wyjscie.find("checking"), std::string::npos) << w.wyjscie;
    }
    EXPECT_TRUE(dziennik().empty());

    // A panel of another model than the files'.
    Symulator inny({"--model", "7600", "--log-writes", p("zapisy7600.txt")});
    const std::string port7600 = inny.pierwszaLinia();
    // Files of one model against a panel of another: the panel's type error must be shown and
    // nothing sent.
    const Wynik w = uruchom("write --port " + port7600 + " " + nowy + " --since " + odniesienie);
    EXPECT_EQ(w.kod, 1) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("Nieprawidłowy typ centrali"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("nothing was written"), std::string::npos) << w.wyjscie;
    // The log file must exist yet be empty; unlike dziennik, a missing file fails here.
    const auto d = platform::czytajPlik(p("zapisy7600.txt"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->empty());
}

} // namespace
