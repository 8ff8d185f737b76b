// The language object against a real language library built from angielski_test.rc.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/zmiana_centrali.h"
#include "elements/lines/strefa.h"
#include "lang/formatowanie.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/otoczenie_testowe.h"

namespace fs = std::filesystem;

namespace {

// A program folder holding the test library under the names the tests need.
class KatalogZBiblioteka : public ::testing::Test {
protected:
    KatalogZBiblioteka() {
        katalog = nowyKatalogTestu("panelcfg-lang");
        // The one built library is copied under three language file names, so each test can switch
        // to english, russian or hungary. The file is the same for all three, but the code page
        // the tests expect depends on the name asked for.
        for (const char* nazwa : {"English_Lang.dll", "russian_Lang.dll", "hungary_Lang.dll"})
            fs::copy_file(ANGIELSKI_DLL, katalog / nazwa, fs::copy_options::overwrite_existing);
        // The program folder must be set before any language switch. ustawJezyk looks for
        // <name>_Lang.dll in this folder, as the path in the
        // MissingLibraryKeepsThePreviousLanguage error shows.
        j.ustalKatalogProgramu(katalog.string());
        // Errors, messages, questions, answers and refresh counts go through the test environment,
        // where the tests read them back.
        j.ustalOtoczenie(&o);
        // Publishes this object through the global pointer. Functions that take no language
        // argument, such as formatujTekst in TemplateWithOtherConversionsIsNotTrusted, then see
        // the language the test switched to.
        jezyk = &j;
    }
    ~KatalogZBiblioteka() override {
        // The global pointer is cleared first, so it never outlives the member j it points at.
        jezyk = nullptr;
        fs::remove_all(katalog);
    }
    // Converts from the current language's code page to UTF-8, so expected texts can be written as
    // UTF-8 literals. The code page is read at call time, so it follows a language switch.
    std::string utf8(const std::string& s) const { return naUtf8(s, j.podajStroneKodowa()); }

    fs::path katalog;
    OtoczenieTestowe o;
    // j is declared after o, so it is destroyed before the environment it holds a pointer to.
    Language j;
};

// Polish is the starting language and uses built-in texts. It is ready with no library loaded, and
// an id the table lacks yields the given default or an empty string.
TEST_F(KatalogZBiblioteka, PolishNeedsNoLibrary) {
    EXPECT_TRUE(j.czyPolski());
    EXPECT_TRUE(j.czyGotowy());
    EXPECT_FALSE(j.czyBibliotekaZaladowana());
    EXPECT_EQ(j.podajZestawZnakow(), 238);
    EXPECT_EQ(utf8(j.podajTekst(366)), "CENTRALA MERAK 7800");
    // A caption the table lacks keeps its designed text; without a default it is empty.
    EXPECT_EQ(j.podajTekst(4002, "Designed"), "Designed");
    EXPECT_EQ(j.podajTekst(4002), "");
}

TEST_F(KatalogZBiblioteka, LibraryTextsComeFirstThenTheFallbacks) {
    j.ustawJezyk("english"); // found as English_Lang.dll: names ignore letter case
    ASSERT_EQ(j.podajJezyk(), "english");
    ASSERT_TRUE(j.czyBibliotekaZaladowana());
    // Both ids come from the library; for 38001 the Polish default argument is ignored because the
    // library has that id.
    EXPECT_EQ(j.podajTekst(366), "MERAK 7800 PANEL");
    EXPECT_EQ(j.podajTekst(38001, "Wybór"), "Panel choice");
    // Missing from the library: a caption keeps its own text, a message falls back to Polish.
    EXPECT_EQ(j.podajTekst(370, "Caption"), "Caption");
    EXPECT_EQ(utf8(j.podajTekst(370)), "CENTRALA MERAK 7200");
    EXPECT_EQ(j.podajTekst(4002, "Caption"), "Caption");
    // Library texts arrive in the language's code page.
    EXPECT_EQ(utf8(j.podajTekst(17)), "Zażółć gęślą jaźń");
    // With the lower-case name the language counts as Latin-script. The capitalised menu name in
    // NameFromAMenuItemIsNotTheLatinLanguage does not.
    EXPECT_TRUE(j.czyLacinski());
    EXPECT_EQ(j.podajZestawZnakow(), 238);
}

TEST_F(KatalogZBiblioteka, CyrillicLanguageUsesItsCodePage) {
    j.ustawJezyk("russian");
    ASSERT_TRUE(j.czyBibliotekaZaladowana());
    EXPECT_TRUE(j.czyCyrylica());
    EXPECT_EQ(j.podajZestawZnakow(), 204);
    // The raw bytes are checked before conversion, so the test pins down both the code page the
    // text arrives in and its UTF-8 form.
    EXPECT_EQ(j.podajTekst(16), "\xCF\xEE\xE6\xE0\xF0"); // Windows-1251
    EXPECT_EQ(utf8(j.podajTekst(16)), "Пожар");
    EXPECT_FALSE(j.czyKodowanie852());
}

TEST_F(KatalogZBiblioteka, NameFromAMenuItemIsNotTheLatinLanguage) {
    // The same library file is loaded under this capitalised name, yet it is not the Latin
    // language: its charset value differs, and kodujTekst passes the byte through unchanged.
    j.ustawJezyk("English");
    ASSERT_TRUE(j.czyBibliotekaZaladowana());
    EXPECT_FALSE(j.czyLacinski());
    EXPECT_EQ(j.podajZestawZnakow(), 1);
    EXPECT_FALSE(j.czyKodowanie852());
    EXPECT_EQ(ElementSystemu::kodujTekst("\xA5"), "\xA5"); // Ą stays as it is
}

TEST_F(KatalogZBiblioteka, MissingLibraryKeepsThePreviousLanguage) {
    // A failed load reports the full expected path once, through o.bledy, and keeps the language
    // name as it was.
    j.ustawJezyk("spanish");
    EXPECT_EQ(j.podajJezyk(), "polish");
    ASSERT_EQ(o.bledy.size(), 1u);
    EXPECT_EQ(o.bledy[0], "Could not find " + (katalog / "spanish_Lang.dll").string() + " !!!");

    j.ustawJezyk("english");
    j.ustawJezyk("spanish"); // the previous library is not reloaded: Polish texts until then
    EXPECT_EQ(j.podajJezyk(), "english");
    // After the failed switch the name stays english but no library is loaded, so texts fall back
    // to Polish until czyGotowy runs.
    EXPECT_FALSE(j.czyBibliotekaZaladowana());
    EXPECT_EQ(utf8(j.podajTekst(366)), "CENTRALA MERAK 7800");
    EXPECT_TRUE(j.czyGotowy()); // reloads it
    EXPECT_EQ(j.podajTekst(366), "MERAK 7800 PANEL");
}

TEST_F(KatalogZBiblioteka, CorruptLibraryIsReportedAndNothingIsLoaded) {
    // The library is truncated to a third of its size, so the file exists but cannot be opened.
    // This case goes to o.komunikaty, not o.bledy, with its own wording.
    const fs::path zly = katalog / "portugal_Lang.dll";
    const auto rozmiar = fs::file_size(ANGIELSKI_DLL);
    fs::copy_file(ANGIELSKI_DLL, zly);
    fs::resize_file(zly, rozmiar / 3);
    j.ustawJezyk("portugal");
    EXPECT_EQ(j.podajJezyk(), "polish");
    ASSERT_EQ(o.komunikaty.size(), 1u);
    EXPECT_EQ(o.komunikaty[0], "Error opening the " + zly.string() + "!");
}

TEST_F(KatalogZBiblioteka, TemplateWithOtherConversionsIsNotTrusted) {
    j.ustawJezyk("english");
    // Text 393 takes two numbers, and here the library's template is used with 3 and 12.
    EXPECT_EQ(formatujTekst(393, 3, 12), "Zones:   3  -  12");
    // The library's text 394 has %s where the program passes a number.
    EXPECT_EQ(utf8(formatujTekst(394, 7)), "Strefa:   7       ");
}

// Adds a built panel configuration and the rebuild callback, for tests of zmienJezyk, which asks
// before discarding the configuration.
class ZmianaJezyka : public KatalogZBiblioteka {
protected:
    ZmianaJezyka() {
        // biezacaCentrala is a global raw pointer, so the fixture takes the object out of its
        // unique_ptr and deletes it in the destructor.
        biezacaCentrala = utworzCentrale(4).release();
        biezacaCentrala->ustawRozmiary();
        biezacaCentrala->budujTabliceElementow();
        // Registers the rebuild that a Yes answer triggers;
        // AnsweringYesRebuildsTheTableInTheNewLanguage checks its result.
        j.ustalPrzebudowe(przebudujTabliceCentrali);
    }
    ~ZmianaJezyka() override {
        delete biezacaCentrala;
        biezacaCentrala = nullptr;
    }
};

TEST_F(ZmianaJezyka, AnsweringNoKeepsLanguageAndConfiguration) {
    // The first element's pointer is kept to prove that answering No leaves the table untouched.
    ElementSystemu* przed = biezacaCentrala->tablicaElementow[0];
    j.zmienJezyk("english");
    // With no prepared answers the question is answered as No, so the language and the table stay
    // as they were.
    ASSERT_EQ(o.pytania.size(), 1u);
    EXPECT_EQ(utf8(o.pytania[0]), "Uwaga! Przy zmianie języka wszystkie dane zostaną utracone!!! ");
    EXPECT_EQ(j.podajJezyk(), "polish");
    EXPECT_EQ(biezacaCentrala->tablicaElementow[0], przed);
    // Even after No, the window is refreshed once and o.ponawianie is raised once.
    EXPECT_EQ(o.odswiezanie, 1);
    EXPECT_EQ(o.ponawianie, 1);
}

TEST_F(ZmianaJezyka, AnsweringYesRebuildsTheTableInTheNewLanguage) {
    o.odpowiedzi = {true};
    j.zmienJezyk("english");
    EXPECT_EQ(j.podajJezyk(), "english");
    EXPECT_TRUE(biezacaCentrala->czyTablicaZbudowana());
    // The element count and the English zone name show that the table was built again with the new
    // language's texts. strefy[4] holds zone 5 because zones are indexed from 0.
    EXPECT_EQ(biezacaCentrala->liczbaElementowSystemu, 4837);
    EXPECT_EQ(biezacaCentrala->strefy[4]->podajNazwe(), "Zone no 5");
    EXPECT_EQ(o.odswiezeniaOkna, 1);
    EXPECT_EQ(o.ponawianie, 1);
}

TEST_F(ZmianaJezyka, SameLanguageAsksNothing) {
    // Switching to the current language skips the question but still refreshes the window.
    j.zmienJezyk("polish");
    EXPECT_TRUE(o.pytania.empty());
    EXPECT_EQ(o.odswiezeniaOkna, 1);
}

TEST_F(ZmianaJezyka, FromTheMenuAMissingLibraryKeepsTheNewName) {
    o.odpowiedzi = {true};
    // Unlike ustawJezyk, the menu path keeps the new name even when its library is missing. It
    // reports the missing library once and still rebuilds the table.
    j.zmienJezyk("spanish");
    EXPECT_EQ(j.podajJezyk(), "spanish");
    EXPECT_EQ(o.bledy.size(), 1u);
    EXPECT_TRUE(biezacaCentrala->czyTablicaZbudowana());
}

} // namespace
