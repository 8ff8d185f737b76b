// The root's own operations and the panel models.
#include <gtest/gtest.h>

#include "comm/transmisja.h"
#include "core/plik.h"
#include "core/praca_na_centrali.h"
#include "core/zmiana_centrali.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "lang/kodowanie.h"
#include "startup/uruchomienie.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"

namespace {

// A fresh root reports firmware 40 until an identity reply is parsed. A matching reply returns the
// parsed version and also stores it: "V3.7" gives 37, just as "V2.2" gives 22 in the fixture
// tests.
TEST(Centrala, IdentityReplySetsTheFirmwareVersion) {
    MerakSys c;
    EXPECT_EQ(c.podajWersjeOprogramowania(), 40);
    EXPECT_EQ(c.odczytajIdentyfikacje("PSC7800V3.7 2009"), 37);
    EXPECT_EQ(c.podajWersjeOprogramowania(), 37);
    // Anything off the pattern leaves the version as it was.
    for (const char* zla : {"", "PSC", "PSX7800V4.1", "PSC7800X4.1", "PSC7800V4,1", "PSC7800V4.",
                            "PSC7000V:.7", "PSC7000V4.x"})
        EXPECT_EQ(c.odczytajIdentyfikacje(zla), 0) << zla;
    // Each of the eight malformed replies returned 0, yet the stored version is still the 37 from
    // the good reply, so a rejected reply never overwrites it.
    EXPECT_EQ(c.podajWersjeOprogramowania(), 37);
}

// A file stamp is read as its major digit after a leading 'v'. "v1.0" and "v5.9" give 1 and 5.
// "v6.1", "v0.1", a stamp without the 'v' and a bare "v" give 0, which marks the stamp as refused.
// The program's own version cut to four characters, "v3.1", reads as 3.
TEST(Centrala, FileVersionStamp) {
    EXPECT_EQ(Centrala::odczytajWersjePliku(Centrala::podajWersjeProgramu().substr(0, 4)), 3);
    // The full program version is pinned here because the check above takes its first four
    // characters as the stamp of saved files.
    EXPECT_EQ(Centrala::podajWersjeProgramu(), "v3.1.30");
    EXPECT_EQ(Centrala::odczytajWersjePliku("v1.0"), 1);
    EXPECT_EQ(Centrala::odczytajWersjePliku("v5.9"), 5);
    EXPECT_EQ(Centrala::odczytajWersjePliku("v6.1"), 0);
    EXPECT_EQ(Centrala::odczytajWersjePliku("v0.1"), 0);
    EXPECT_EQ(Centrala::odczytajWersjePliku("3.1"), 0);
    EXPECT_EQ(Centrala::odczytajWersjePliku("v"), 0);
}

// Only '<', '&' and '>' become entities. Both quote marks pass through unchanged, an empty string
// stays empty, and bytes above 0x7F are copied as they are.
TEST(Centrala, XmlEscapesOnlyTheThreeSpecialCharacters) {
    EXPECT_EQ(Centrala::kodujXML("a<b & c>d \"q\" 'p'"), "a&lt;b &amp; c&gt;d \"q\" 'p'");
    EXPECT_EQ(Centrala::kodujXML(""), "");
    EXPECT_EQ(Centrala::kodujXML("\xA5\xB9"), "\xA5\xB9");
}

// A refused type leaves the previous value. 7 is refused while the value is still 0, 5 is taken,
// and a later 0 leaves the 5 in place, so 0 cannot clear a remembered model.
TEST(Centrala, RememberedTypeTakesOnlyModels) {
    MerakSys c;
    c.ustalTypZapamietany(7);
    EXPECT_EQ(c.podajTypZapamietany(), 0);
    c.ustalTypZapamietany(5);
    EXPECT_EQ(c.podajTypZapamietany(), 5);
    c.ustalTypZapamietany(0);
    EXPECT_EQ(c.podajTypZapamietany(), 5);
}

// Expected identity of one panel type for the table-driven model test below.
struct Model {
    int typ;
    const char* sygnatura;
    // Expected extended-format flag: 0 for the generic type 0 and 1 for every other listed model.
    int formatRozszerzony;
    const char* nazwa; // UTF-8
};

// utworzCentrale builds a root for types 0, 3, 4, 5 and 6 and returns null for 1 and 7. Every new
// root starts with firmware 40 and no pending changes. The signature check is exact, so the same
// signature with a trailing space fails.
TEST(Centrala, ModelsFixTypeSignatureAndName) {
    const Model modele[] = {{0, "MERAK7000", 0, ""},
                            {3, "MERAK7600", 1, "CENTRALA MERAK 7600"},
                            {4, "MERAK7800", 1, "CENTRALA MERAK 7800"},
                            {5, "MERAK7500", 1, "CENTRALA MERAK 7400"},
                            {6, "MERAK7200", 1, "CENTRALA MERAK 7200"}};
    Language j;
    for (const auto& m : modele) {
        auto c = utworzCentrale(m.typ);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->podajTypCentrali(), m.typ);
        EXPECT_EQ(c->podajSygnature(), m.sygnatura);
        EXPECT_TRUE(c->czyTaSygnatura(m.sygnatura));
        EXPECT_FALSE(c->czyTaSygnatura(std::string(m.sygnatura) + " "));
        EXPECT_EQ(c->podajFormatRozszerzony(), m.formatRozszerzony);
        EXPECT_EQ(c->podajWersjeOprogramowania(), 40);
        EXPECT_EQ(c->podajZmiany(), 0);
        // The root keeps its name in code page 1250, so the name is converted before it is
        // compared with the UTF-8 literals; the generic root's name is empty.
        EXPECT_EQ(naUtf8(c->podajNazweCentrali(), 1250), m.nazwa);
    }
    EXPECT_EQ(utworzCentrale(1), nullptr);
    EXPECT_EQ(utworzCentrale(7), nullptr);
}

// Installs a local Language as the global jezyk and builds the initial generic root before each
// test. Afterwards it deletes whatever root is current and clears jezyk, so every test starts from
// a type-0 root.
class ZmianaCentrali : public ::testing::Test {
protected:
    ZmianaCentrali() {
        jezyk = &j;
        utworzCentralePoczatkowa();
    }
    ~ZmianaCentrali() override {
        usunCentrale();
        jezyk = nullptr;
    }
    Language j;
    // Records the questions asked, the refresh counters and the errors. Its odpowiedzi list
    // supplies the answers; an empty list answers No, as the loss-warning test relies on.
    OtoczenieTestowe o;
};

// Leaving the generic root for model 3 asks nothing. The new table has 4313 entries, the same
// total as the type-3 layout in the table tests, and the window is refreshed exactly once.
TEST_F(ZmianaCentrali, FromTheGenericRootNothingIsAsked) {
    zmienTypCentrali(3, o);
    EXPECT_TRUE(o.pytania.empty());
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 3);
    EXPECT_EQ(biezacaCentrala->liczbaElementowSystemu, 4313);
    EXPECT_TRUE(biezacaCentrala->czyTablicaZbudowana());
    EXPECT_EQ(o.odswiezanie, 1);
    EXPECT_EQ(o.ponawianie, 0); // the retry timer stays stopped
    EXPECT_EQ(o.odswiezeniaOkna, 1);
}

// The detected type 4 and the firmware 22 parsed from the connected panel survive a switch to that
// same model. A switch to model 3 resets detection to 0 and the firmware to the default 40.
TEST_F(ZmianaCentrali, TheConnectedPanelsFirmwareHoldsForItsModel) {
    biezacaCentrala->ustalTypWykryty(4);
    ASSERT_EQ(biezacaCentrala->odczytajIdentyfikacje("PSC7800V2.2"), 22);
    zmienTypCentrali(4, o);
    EXPECT_EQ(biezacaCentrala->podajTypWykryty(), 4);
    EXPECT_EQ(biezacaCentrala->podajWersjeOprogramowania(), 22);
    // Another model than the panel's starts with its own defaults.
    o.odpowiedzi = {true};
    // A Yes is queued first because leaving model 4 for another model asks the loss question.
    zmienTypCentrali(3, o);
    EXPECT_EQ(biezacaCentrala->podajTypWykryty(), 0);
    EXPECT_EQ(biezacaCentrala->podajWersjeOprogramowania(), 40);
}

// Leaving a model asks one question, compared here after conversion from code page 1250. A No
// keeps the very same root object and its change flag. A Yes builds a type-6 root with 1145
// entries, no extension packages, at most 4 panels and a cleared change flag.
TEST_F(ZmianaCentrali, BetweenModelsTheUserConfirmsTheLoss) {
    zmienTypCentrali(4, o);
    biezacaCentrala->ustalZmiany(1);
    Centrala* stara = biezacaCentrala;

    zmienTypCentrali(6, o); // answered No
    ASSERT_EQ(o.pytania.size(), 1u);
    EXPECT_EQ(naUtf8(o.pytania[0], 1250),
              "Uwaga! Przy zmianie typu centrali wszystkie dane zostaną utracone! ");
    // The pointer comparison proves the root object was not replaced, which a type check alone
    // would not show.
    EXPECT_EQ(biezacaCentrala, stara);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);

    o.odpowiedzi = {true};
    zmienTypCentrali(6, o);
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 6);
    EXPECT_EQ(biezacaCentrala->liczbaElementowSystemu, 1145);
    EXPECT_EQ(biezacaCentrala->liczbaBrx, 0);
    EXPECT_EQ(biezacaCentrala->maksNrCentrali, 4);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
}

// Re-selecting the current type asks nothing and keeps the root object. An unknown type 9 is
// ignored even with a Yes queued. The window is still refreshed on each of the three calls, so
// odswiezeniaOkna reaches 3.
TEST_F(ZmianaCentrali, SameTypeOrUnknownTypeRebuildsNothing) {
    zmienTypCentrali(4, o);
    Centrala* c = biezacaCentrala;
    zmienTypCentrali(4, o);
    EXPECT_TRUE(o.pytania.empty());
    EXPECT_EQ(biezacaCentrala, c);

    o.odpowiedzi = {true};
    zmienTypCentrali(9, o);
    EXPECT_EQ(biezacaCentrala, c);
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 4);
    EXPECT_EQ(o.odswiezeniaOkna, 3);
}

// Model 3 turns transfer of Brx on and printing of BrxPk off. Model 4 turns transfer off for Brx,
// BrxLk and BrxPar. The flags are static members of each class, so they belong to the class and
// not to one root.
TEST_F(ZmianaCentrali, ExtensionPackagesTravelOnlyWithThe7600) {
    zmienTypCentrali(3, o);
    EXPECT_EQ(Brx::flagi.przesylanie, 1);
    EXPECT_EQ(BrxPk::flagi.drukowanie, 0);
    o.odpowiedzi = {true};
    zmienTypCentrali(4, o);
    EXPECT_EQ(Brx::flagi.przesylanie, 0);
    EXPECT_EQ(BrxLk::flagi.przesylanie, 0);
    EXPECT_EQ(BrxPar::flagi.przesylanie, 0);
}

// Records when the work on the root was held and resumed, with the root of that moment.
struct PracaTestowa : PracaNaCentrali {
    // Log in call order; each entry names the type of the root that was current at that moment and
    // notes when its table was missing.
    std::vector<std::string> zdarzenia;
    // Reads the global biezacaCentrala, so the log shows which root was current when hold or
    // resume ran.
    void zapisz(const char* co) {
        zdarzenia.push_back(co + std::to_string(biezacaCentrala->podajTypCentrali()) +
                            (biezacaCentrala->czyTablicaZbudowana() ? "" : " without a table"));
    }
    void wstrzymaj() override { zapisz("held on "); }
    void wznow() override { zapisz("resumed on "); }
};

// Hold runs on the old generic root and resume on the new type-4 root. Re-selecting type 4 logs
// nothing. Rebuilding the table holds and resumes on the same root. No entry mentions a missing
// table, so neither call happens while the table is torn down.
TEST_F(ZmianaCentrali, TheWorkOnTheRootIsHeldWhileTheRootIsReplacedOrRebuilt) {
    PracaTestowa praca;
    biezacaCentrala->ustalPrace(&praca);
    zmienTypCentrali(4, o);
    EXPECT_EQ(biezacaCentrala->podajPrace(), &praca) << "the new root takes the work over";
    zmienTypCentrali(4, o); // nothing to replace, nothing held
    przebudujTabliceCentrali();
    EXPECT_EQ(praca.zdarzenia,
              (std::vector<std::string>{"held on 0", "resumed on 4", "held on 4", "resumed on 4"}));
    // Detaching praca here means the root no longer points at the local once the test body ends
    // and the fixture deletes the root.
    biezacaCentrala->ustalPrace(nullptr);
}

} // namespace

namespace {

// uruchom sets three globals: a generic type-0 root with 3749 entries, the language "polish", and
// a file object whose program folder is non-empty and the same as the language's. zakoncz resets
// all three globals to null.
TEST(Uruchomienie, StartsWithTheGenericRootAndPolish) {
    OtoczenieTestowe o;
    uruchom(o);
    ASSERT_NE(biezacaCentrala, nullptr);
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 0);
    EXPECT_TRUE(biezacaCentrala->czyTablicaZbudowana());
    EXPECT_EQ(biezacaCentrala->liczbaElementowSystemu, 3749);
    EXPECT_EQ(jezyk->podajJezyk(), "polish");
    EXPECT_FALSE(plik->podajKatalogProgramu().empty());
    EXPECT_EQ(jezyk->podajKatalogProgramu(), plik->podajKatalogProgramu());
    zakoncz();
    EXPECT_EQ(biezacaCentrala, nullptr);
    EXPECT_EQ(jezyk, nullptr);
    EXPECT_EQ(plik, nullptr);
}

// After start-up the transmission engine is the root's work, and it stays attached across a model
// change. A language switch answered Yes asks one question and rebuilds the table of the same
// model, so the zone text changed to "Hala" returns to its initial value, and the engine is not
// left held.
TEST(Uruchomienie, TheEngineIsHeldWhileTheModelOrTheLanguageChanges) {
    OtoczenieTestowe o;
    uruchom(o);
    EXPECT_EQ(biezacaCentrala->podajPrace(), transmisja);
    zmienTypCentrali(4, o);
    EXPECT_EQ(biezacaCentrala->podajPrace(), transmisja);
    const std::string poczatkowy = biezacaCentrala->strefy[0]->podajKomunikat();
    biezacaCentrala->strefy[0]->ustalKomunikat("Hala");
    o.odpowiedzi = {true};
    jezyk->zmienJezyk("spanish"); // no library: the name stays, the table is made again
    EXPECT_EQ(o.pytania.size(), 1u);
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 4);
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat(), poczatkowy);
    EXPECT_FALSE(transmisja->czyWstrzymana());
    zakoncz();
}

// After the first delete the line elements' slots are empty. Clearing stos and creating a new Blc
// let the second pass run on into those slots, where the check for a missing entry must end the
// process with the expected message. The threadsafe death-test style runs the block in a freshly
// started process.
TEST(UsuwanieTablicyDeathTest, ReleasingAMissingObjectStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            MerakSys c;
            c.ustawRozmiary();
            c.budujTabliceElementow();
            c.usunTabliceElementow();
            c.stos = nullptr;
            c.blc = new Blc(0);
            c.usunTabliceElementow(); // the line elements are gone already
        },
        "x\\[i\\] != NULL, file CLASSES.centrala");
}

} // namespace
