// The configuration printout: print flags, composing the text, saving it and laying it out on
// pages.
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/hrn.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wmi.h"
#include "elements/outputs/wou.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "katalog_testowy.h"
#include "lang/kodowanie.h"
#include "report/flagi_wydruku.h"
#include "report/strony.h"
#include "report/wydruk.h"
#include "report/zapis_wydruku.h"
#include "wspolne/element_zastepczy.h"
#include "wspolne/srodowisko.h"

namespace {

// A table entry with a name, a heading and rows of its own.
class Wpis : public ElementZastepczy {
public:
    // Passes two zeros and the name to ElementZastepczy; `drukowany` alone decides whether the
    // entry is printed, and `wiersze` is the exact text appended for all its rows.
    Wpis(std::string nazwa, bool drukowany, std::string wiersze)
        : ElementZastepczy(0, 0, std::move(nazwa)), drukowany(drukowany),
          wiersze(std::move(wiersze)) {}
    // Appends the whole row text in one call and returns its length in bytes, so one entry can
    // stand for any number of rows.
    int drukujWiersz(std::string& b) override {
        b += wiersze;
        return static_cast<int>(wiersze.size());
    }
    // Shows at most the first five characters of the name in brackets, which is the prefix the
    // table tests compare; an empty name gives "[]".
    void drukujNaglowek(std::string& b) override { b += "[" + nazwa.substr(0, 5) + "]\n"; }
    bool czyDrukowac() const override { return drukowany; }
    bool czyPrzesylac() const override { return true; }

private:
    bool drukowany;
    std::string wiersze;
};

// Stores pointers into `wpisy`, so the vector must not grow or be destroyed while `zlozRaport`
// runs; an empty result turns into visible text that can never match an expected report.
std::string raport(std::vector<Wpis>& wpisy) {
    std::vector<ElementSystemu*> tablica;
    for (auto& w : wpisy) tablica.push_back(&w);
    return zlozRaport(tablica).value_or("(brak pamieci)");
}

// Both sides of a comparison go through the same code page 1250 conversion, so they are compared
// as UTF-8 text.
std::string utf8(const std::string& s) {
    return naUtf8(s, 1250);
}

} // namespace

// Blc starts at 1 and must end at 0, which shows that kinds left out of the choice are cleared. A
// ticked single kind gives 1; a ticked pair gives 1 for {true, false} and 2 for {true, true}; an
// unticked pair gives 0 whatever its second value (Wou).
TEST(FlagiWydruku, EachKindGetsTheValueOfItsChoice) {
    Blc::flagi.ustalDrukowanie(1);
    WyborWydruku w;
    w.elementyLiniowe = true;
    w.strefy = {true, false};
    w.wio = {true, true};
    w.wou = {false, true}; // not ticked: the pair does not matter
    w.hva = {true, false};
    w.xgn30 = {true, true};
    w.ls = true;
    ustalFlagiDrukowania(w);
    EXPECT_EQ(Element::flagi.drukowanie, 1);
    EXPECT_EQ(Strefa::flagi.drukowanie, 1);
    EXPECT_EQ(Wio::flagi.drukowanie, 2);
    EXPECT_EQ(Wou::flagi.drukowanie, 0);
    EXPECT_EQ(Wmi::flagi.drukowanie, 0);
    EXPECT_EQ(Hrn::flagi.drukowanie, 0);
    EXPECT_EQ(Hva::flagi.drukowanie, 1);
    EXPECT_EQ(Xgn::flagi.drukowanie, 0);
    EXPECT_EQ(Xgn30::flagi.drukowanie, 2);
    EXPECT_EQ(Pk::flagi.drukowanie, 0);
    EXPECT_EQ(Ls::flagi.drukowanie, 1);
    EXPECT_EQ(Lk::flagi.drukowanie, 0);
    EXPECT_EQ(Blc::flagi.drukowanie, 0);

    // "Wszystkie" ticks all twelve; showing the window again resets the pairs only.
    w.zaznaczWszystkie(true);
    // Every kind ends at 1, so the pairs' second values went back to false while all ticks stayed
    // set.
    w.przywrocPierwszeWybory();
    ustalFlagiDrukowania(w);
    for (const FlagiKlasy* f :
         {&Element::flagi, &Strefa::flagi, &Wio::flagi, &Wou::flagi, &Wmi::flagi, &Hrn::flagi,
          &Hva::flagi, &Xgn::flagi, &Xgn30::flagi, &Pk::flagi, &Ls::flagi, &Lk::flagi})
        EXPECT_EQ(f->drukowanie, 1);
    // Unticking everything gives 0; four kinds are checked here.
    w.zaznaczWszystkie(false);
    ustalFlagiDrukowania(w);
    for (const FlagiKlasy* f : {&Element::flagi, &Strefa::flagi, &Wio::flagi, &Pk::flagi})
        EXPECT_EQ(f->drukowanie, 0);
}

TEST(Wydruk, NamesAgreeingInTheirFirstFiveCharactersContinueATable) {
    struct Przypadek {
        const char *poprzednia, *nazwa;
        bool nowa;
    };
    const Przypadek przypadki[] = {
        {"Strefa nr 1", "Strefa nr 2", false},
        {"PK nr 16", "LS nr 1", true},
        {"Stref", "Strefa nr 9", false},
        {"Strefa", "Strefb", false},
        {"Stref", "StreX", true},
        {"St", "Strefa", false},
        {"", "PK nr 1", false},
        {"PK nr 1", "", true},
    };
    // As the cases show, an empty previous name never starts a new table, while an empty current
    // name always does. "St" against "Strefa" stays in the same table.
    for (const auto& p : przypadki)
        EXPECT_EQ(czyNowaTabela(p.poprzednia, p.nazwa), p.nowa) << p.poprzednia << "|" << p.nazwa;
}

// Each table opens with "\n" and the heading of its first printed entry. "PK nr 1" is not printed,
// so "Strefa nr 2" continues the Stref table.
TEST(Wydruk, HeadingsComeWhereATableBegins) {
    std::vector<Wpis> wpisy;
    wpisy.emplace_back("Strefa nr 1", true, "s1\n");
    wpisy.emplace_back("PK nr 1", false, "-\n");
    wpisy.emplace_back("Strefa nr 2", true, "s2\n");
    wpisy.emplace_back("Strefy dodatkowe", true, "s3\n"); // same five characters: same table
    wpisy.emplace_back("PK nr 2", true, "p2\n");
    wpisy.emplace_back("", true, "e\n"); // no name: always a new table
    EXPECT_EQ(raport(wpisy), "\n[Stref]\ns1\ns2\ns3\n\n[PK nr]\np2\n\n[]\ne\n");

    // With no entry printed, only the opening "\n" is left, and it splits into exactly one empty
    // line.
    for (auto& w : wpisy) w = Wpis(w.podajNazwe(), false, "x\n");
    EXPECT_EQ(raport(wpisy), "\n");
    EXPECT_EQ(linieRaportu("\n"), std::vector<std::string>{""});
}

// The expected text is built from the environment's own PK and LS objects: a heading, then every
// row, with one "\n" before each table.
TEST(Wydruk, ConfigurationPrintsTheTickedKindsInTableOrder) {
    Srodowisko s;
    WyborWydruku w;
    w.pk = w.ls = true;
    ustalFlagiDrukowania(w);
    std::string oczekiwany = "\n";
    s.c().pk[0]->drukujNaglowek(oczekiwany);
    for (int n = 0; n < s.c().liczbaPk; ++n) s.c().pk[n]->drukujWiersz(oczekiwany);
    oczekiwany += '\n';
    s.c().ls[0]->drukujNaglowek(oczekiwany);
    for (int n = 0; n < s.c().liczbaLs; ++n) s.c().ls[n]->drukujWiersz(oczekiwany);
    const auto tekst = zlozRaport(s.c());
    ASSERT_TRUE(tekst.has_value());
    EXPECT_EQ(utf8(*tekst), utf8(oczekiwany));

    // A default WyborWydruku ticks nothing.
    ustalFlagiDrukowania(WyborWydruku{});
    EXPECT_EQ(zlozRaport(s.c()), "\n");
}

TEST(Wydruk, LinesAreCutAtLineFeedsAndTheRestIsDropped) {
    // "reszta" has no closing line feed, so it is dropped.
    EXPECT_EQ(linieRaportu("\nA\n\nB\nreszta"), (std::vector<std::string>{"", "A", "", "B"}));
    EXPECT_TRUE(linieRaportu("").empty());
}

TEST(ZapisWydruku, LineFeedsBecomeCrLfAndTheTextEndsWithItsZero) {
    // Here "\nA\n" becomes CR LF, "A", CR LF and a zero byte, six bytes in all, and the file holds
    // the same six bytes.
    EXPECT_EQ(tekstPlikuRaportu("\nA\n"), std::string("\x0D\x0A\x41\x0D\x0A\x00", 6));
    KatalogTestowy k;
    ASSERT_EQ(zapiszRaport(k.plik("r.txt"), "\nA\n"), WynikZapisu::ok);
    EXPECT_EQ(czytajPlik(k.plik("r.txt")), std::string("\r\nA\r\n\0", 6));
    std::string powod;
    // The missing directory makes creation fail with ENOENT, its message goes to `powod`, and no
    // file besides r.txt is left behind.
    EXPECT_EQ(zapiszRaport(k.plik("brak/r.txt"), "\nA\n", &powod), WynikZapisu::nieMoznaUtworzyc);
    EXPECT_EQ(powod, std::generic_category().message(ENOENT)) << "the reason is told";
    EXPECT_EQ(k.nazwyPlikow(), std::vector<std::string>{"r.txt"});
}

TEST(Strony, FirstPageFromRowThreeFurtherPagesFromRowTwo) {
    // With 10 rows per page: page 0 uses rows 3..10 (8 lines) and pages 1 and 2 use rows 2..10 (9
    // each). That makes 26 lines, so the last 4 land on page 3, rows 2..5.
    const auto p = rozmiescLinie(10, 30);
    ASSERT_EQ(p.size(), 30u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(p[k], (PolozenieLinii{0, 3 + k}));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(p[8 + k], (PolozenieLinii{1, 2 + k}));
        EXPECT_EQ(p[17 + k], (PolozenieLinii{2, 2 + k}));
    }
    EXPECT_EQ(p[26], (PolozenieLinii{3, 2}));
    EXPECT_EQ(p[29], (PolozenieLinii{3, 5}));
    EXPECT_TRUE(rozmiescLinie(10, 0).empty());
}

TEST(Strony, TooSmallAPageStillKeepsEveryLineOnAPage) {
    // When L is below 2, the first page takes nothing and each line gets a page of its own at row
    // 2, counting from page 1.
    for (int L : {1, 0, -3}) {
        const auto p = rozmiescLinie(L, 3);
        ASSERT_EQ(p.size(), 3u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k], (PolozenieLinii{k + 1, 2})) << L;
    }
}

TEST(Strony, LineHeightAndLinesPerPage) {
    // A negative size gives the same height as its positive value, and a zero size is held at 1.
    // The two `liniiNaStrone` results are 6600/116 = 56 and 0/… = 0, each lowered by 4.
    EXPECT_EQ(wysokoscLinii(10, 600), 116); // 83.3 -> 83, x1.4
    EXPECT_EQ(wysokoscLinii(9, 300), 53);   // 37.5 rounds to 38
    EXPECT_EQ(wysokoscLinii(-10, 600), 116);
    EXPECT_EQ(wysokoscLinii(0, 600), 1);
    EXPECT_EQ(liniiNaStrone(6600, 116), 52);
    EXPECT_EQ(liniiNaStrone(6600, 0), -4);
}
