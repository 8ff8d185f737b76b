// The assigned zones list of one source and its adding window, on a working stack copy.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "ui/lista_stref_form.h"
#include "ui/przypisane_strefy.h"
#include "ui/strefy_dodaj2_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

using Pary = std::vector<std::pair<int, int>>; // zone, panel

// Collects, as zone and panel pairs, what the stack holds for one source; by default that is relay
// 2, the source the fixture's window edits, so a test checks what its OK wrote.
Pary przypisania(const Stos& s, int kod = Stos::kodPk, int numer = 2) {
    Pary p;
    s.podajPrzypisania(kod, numer, 0, 0, p);
    return p;
}

// Reads the shown text of one grid cell through the table's model; a cell with no data, or a row
// past the end, reads as an empty string.
QString komorka(const TListaStrefForm& o, int wiersz, int kolumna) {
    const auto* siatka = o.findChild<QTableView*>("StrefyGrid");
    return siatka->model()->index(wiersz, kolumna).data().toString();
}

// A missing button fails the test, and the fatal assertion returns from this helper only, so the
// calling test goes on without the click.
void klik(QWidget& okno, const char* nazwa) {
    auto* b = okno.findChild<QPushButton*>(nazwa);
    ASSERT_NE(b, nullptr) << nazwa;
    b->click();
}

// Fixture: a 7800 with relay 2 driven by zone 7 of panel 3, and its list window loaded.
class ListaStref : public ::testing::Test {
protected:
    // The stack is filled before `wczytaj`, so the list opens showing zone 7 of panel 3. The entry
    // for source Ls 1 lets a test prove that other sources stay untouched.
    ListaStref() {
        stos.dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 7, 3, 0);
        stos.dodajPrzypisanie(Stos::kodLs, 1, 0, Stos::trybStrefy, 1, 0, 0); // another source
        okno.ustalZrodlo(Stos::kodPk, 2, 0, 0);
        okno.wczytaj();
    }
    // "Dodaj" on the current row, then the adding window filled in and confirmed.
    void dodaj(int pierwsza, int ostatnia, int centrala) {
        // The adding window is looked up as a child of the list window, so it has to be open, from
        // the click above, before its boxes are filled.
        klik(okno, "DodajButton");
        auto* d = okno.findChild<TStrefyDodaj2Form*>();
        ASSERT_NE(d, nullptr);
        // Selecting all first makes the typed number replace the box's text. Typed keys alone
        // don't end the editing, so `editingFinished` is emitted by hand for the window to take
        // the value.
        auto wpisz = [](QComboBox* k, int z) {
            k->lineEdit()->selectAll();
            QTest::keyClicks(k->lineEdit(), QString::number(z));
            emit k->lineEdit()->editingFinished();
        };
        wpisz(d->findChild<QComboBox*>("PierwszaComboBox"), pierwsza);
        wpisz(d->findChild<QComboBox*>("OstatniaComboBox"), ostatnia);
        // The argument is an index into the panel list, not a panel number: 0 is "all in group",
        // and 3 is panel 3.
        d->findChild<QComboBox*>("CentralaComboBox")->activated(centrala);
        klik(*d, "OkButton");
    }

    // Members are built in declaration order. The environment comes first, and the dialogs and
    // stack come before the window, which keeps references to both.
    Srodowisko s{4};
    DialogiSkryptowane dialogi;
    Stos stos;
    TListaStrefForm okno{nullptr, dialogi, stos};
};

} // namespace

TEST_F(ListaStref, AddingARangeSkipsZonesAlreadySetAndNeedsRoomForTheRest) {
    EXPECT_TRUE(okno.findChild<QCheckBox*>("PracaWSieciCheckBox")->isChecked()); // panel 3 listed
    // Room for 3 entries only: 5..9 of panel 3 needs 4 (zone 7 is there already).
    for (int i = okno.zajeteMiejsce(); i < Stos::pojemnoscStosu - 3; ++i)
        stos.dodajPrzypisanie(Stos::kodLs, 3, 0, Stos::trybStrefy, 1, 0, 0);
    // The stack was changed behind the window's back, so the window is redrawn before its free
    // room is read.
    okno.przerysuj();
    EXPECT_EQ(okno.wolneMiejsce(), 3);
    dodaj(5, 9, 3);
    EXPECT_EQ(okno.findChild<QLabel*>("LiczbaStrefLabel")->text(), formatujQ(44002, 1));
    EXPECT_TRUE(okno.findChild<TStrefyDodaj2Form*>()->isVisible()); // refused: stays open

    // Removing every Ls 3 entry drops the earlier filler. The loop below then refills up to 4 free
    // places: the same range fits and leaves 0, and "Dodaj" is disabled.
    stos.dodajPrzypisanie(Stos::kodLs, 3, 0, Stos::trybStrefy, 1, 0, 0);
    stos.usunPrzypisania(Stos::kodLs, 3, 0, 0);
    for (int i = okno.zajeteMiejsce(); i < Stos::pojemnoscStosu - 4; ++i)
        stos.dodajPrzypisanie(Stos::kodLs, 3, 0, Stos::trybStrefy, 1, 0, 0);
    okno.przerysuj();
    dodaj(5, 9, 3);
    EXPECT_FALSE(okno.findChild<TStrefyDodaj2Form*>()->isVisible());
    EXPECT_EQ(okno.wolneMiejsce(), 0);
    EXPECT_FALSE(okno.findChild<QPushButton*>("DodajButton")->isEnabled());
    klik(okno, "OkButton");
    // After OK the relay holds each zone once, in zone order, including the zone 7 it had before.
    EXPECT_EQ(przypisania(stos), Pary({{5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}));
}

TEST_F(ListaStref, ZoneZeroReplacesThePanelsZonesAndBlocksSingleOnes) {
    dodaj(1, 3, 2);
    // Zone 0 replaces panel 2's zones 1 to 3 with a single row. Zone 4 added afterwards adds no
    // row, because row 2 stays empty.
    dodaj(0, 0, 2);
    EXPECT_EQ(komorka(okno, 0, 1), tekstQ(391)); // "WSZYSTKIE" for panel 2
    EXPECT_EQ(komorka(okno, 0, 2), "2");
    EXPECT_EQ(komorka(okno, 1, 1), "7"); // panel 3 untouched
    EXPECT_EQ(komorka(okno, 2, 1), "");
    dodaj(4, 4, 2);
    EXPECT_EQ(komorka(okno, 2, 1), "");
    klik(okno, "OkButton");
    EXPECT_EQ(przypisania(stos), Pary({{0, 2}, {7, 3}}));
    std::vector<std::pair<int, int>> inne;
    // The source Ls 1 still has its one entry, so OK rewrote only relay 2.
    EXPECT_EQ(stos.podajPrzypisania(Stos::kodLs, 1, 0, 0, inne), 1);
}

TEST_F(ListaStref, ClearThenOkEmptiesTheSourceAndResetsK) {
    okno.ustalPokazK(true);
    okno.ustalK(1);
    dodaj(10, 12, 0);
    // The K box index is 0-based, so index 2 gives K 3.
    okno.findChild<QComboBox*>("KComboBox")->activated(2);
    EXPECT_EQ(okno.podajK(), 3);
    int zapisaneK = 0, odswiezenia = 0;
    // The callbacks are set before OK, because OK is what calls them: K goes back to 1 once the
    // list is empty, and the refresh runs once.
    okno.ustalZapisK([&](int k) { zapisaneK = k; });
    okno.ustalOdswiezenie([&] { ++odswiezenia; });
    klik(okno, "WyczyscButton");
    EXPECT_FALSE(okno.findChild<QPushButton*>("UsunButton")->isEnabled());
    klik(okno, "OkButton");
    EXPECT_TRUE(przypisania(stos).empty());
    EXPECT_EQ(zapisaneK, 1);
    EXPECT_EQ(odswiezenia, 1);
}

TEST_F(ListaStref, RemovingRowsKeepsKWithinTheListAndAnulujChangesNothing) {
    okno.ustalPokazK(true);
    dodaj(1, 3, 3);
    // Index 3 means K 4, with 4 rows: zone 7 plus zones 1 to 3. Removing a row leaves 3 rows, so K
    // is lowered to 3.
    okno.findChild<QComboBox*>("KComboBox")->activated(3); // 4 of 4
    auto* siatka = okno.findChild<QTableView*>("StrefyGrid");
    siatka->selectRow(0);
    klik(okno, "UsunButton");
    EXPECT_EQ(okno.podajK(), 3);
    EXPECT_EQ(okno.findChild<QComboBox*>("KComboBox")->currentText(), "3");
    // The edits live only in the window until OK, so "Anuluj" leaves the stack as the fixture
    // filled it.
    klik(okno, "AnulujButton");
    EXPECT_FALSE(okno.czyZatwierdzone());
    EXPECT_EQ(przypisania(stos), Pary({{7, 3}}));
}

TEST_F(ListaStref, PanelZeroReadsAllInGroupOnlyInNetworkMode) {
    dodaj(4, 4, 0);
    auto* siec = okno.findChild<QCheckBox*>("PracaWSieciCheckBox");
    EXPECT_EQ(komorka(okno, 0, 2), tekstQ(392));
    siec->setChecked(false);
    EXPECT_EQ(komorka(okno, 0, 2), "          ---       ");
    EXPECT_EQ(komorka(okno, 0, 0), "1");
    // With a single entry the grid still has 25 rows, and row 24 is empty.
    EXPECT_EQ(komorka(okno, 24, 0), ""); // at least 25 rows
    EXPECT_EQ(okno.findChild<QTableView*>("StrefyGrid")->model()->rowCount(), 25);
    // Without network mode the adding window offers no panel choice.
    klik(okno, "DodajButton");
    EXPECT_TRUE(okno.findChild<QComboBox*>("CentralaComboBox")->isHidden());
}

TEST(ListaStrefModele, PanelChoiceAndNetworkModeFollowThePanelModel) {
    struct Przypadek {
        int typ;
        int panele; // entries of the panel list: all in group, then panel 1..maksNrCentrali
        bool siec;  // "Praca w sieci" shown
    };
    for (const Przypadek& p :
         {Przypadek{6, 5, true}, Przypadek{4, 32, true}, Przypadek{5, 32, false}}) {
        Srodowisko s(p.typ);
        DialogiSkryptowane d;
        Stos stos;
        TListaStrefForm okno(nullptr, d, stos);
        okno.ustalZrodlo(Stos::kodWio, 1, 0, 0);
        okno.wczytaj();
        EXPECT_EQ(okno.findChild<QCheckBox*>("PracaWSieciCheckBox")->isHidden(), !p.siec) << p.typ;
        okno.findChild<QPushButton*>("DodajButton")->click();
        auto* panele = okno.findChild<QComboBox*>("CentralaComboBox");
        EXPECT_EQ(panele->count(), p.panele) << p.typ;
        EXPECT_EQ(panele->itemText(panele->count() - 1), formatujQ(47008, p.panele - 1));
    }
}

TEST(ListaStrefModele, TitleNamesTheSource) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    Stos stos;
    // One window is reused for every case: `ustalZrodlo` alone sets the title, with no `wczytaj`.
    TListaStrefForm okno(nullptr, d, stos);
    struct Przypadek {
        Stos::Klucz klucz;
        QString tytul;
    };
    for (const Przypadek& p : {
             Przypadek{{64, 3, 0, 0}, formatujQ(34001, 3)},
             Przypadek{{65, 4, 2, 0}, formatujQ(34015, 4)},
             Przypadek{{84, 5, 0, 0}, formatujQ(34017, 5)},
             Przypadek{{129, 6, 0, 0}, formatujQ(34002, 6)},
             Przypadek{{103, 2, 2, 0}, formatujQ(34027, 2)},
             Przypadek{{103, 2, 5, 0}, formatujQ(34028, 2, 3)},
             Przypadek{{113, 1, 0, 4}, formatujQ(34019, 1, 4)},
             Przypadek{{114, 1, 2, 3}, formatujQ(34020, 1, 3, 2)},
             Przypadek{{114, 1, 1, 5}, formatujQ(34021, 1, 1)},
         }) {
        okno.ustalZrodlo(p.klucz.kod, p.klucz.numer, p.klucz.podnumer, p.klucz.indeks);
        EXPECT_EQ(okno.windowTitle(), p.tytul) << p.klucz.kod;
    }
    EXPECT_EQ(formatujQ(34028, 2, 3),
              QString::fromUtf8("XRM: 2, Strefy przypisane do wyjścia LS 3."));
}

TEST(PrzypisaneStrefy, CountOpensTheListAndRefreshesAfterIt) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    Stos stos;
    stos.dodajPrzypisanie(Stos::kodHrn, 2, 0, Stos::trybStrefy, 5, 0, 0);
    stos.dodajPrzypisanie(Stos::kodHrn, 2, 0, Stos::trybStrefy, 6, 0, 0);
    PrzypisaneStrefy p(d, stos);
    // Before `ustal` the button is disabled and the count is blank.
    EXPECT_FALSE(p.przycisk()->isEnabled());
    EXPECT_EQ(p.licznik()->text(), "");
    int k = 2, zmiany = 0;
    QObject::connect(&p, &PrzypisaneStrefy::zmieniono, [&] { ++zmiany; });
    p.ustal(PrzypisaneStrefy::Zrodlo{
                {Stos::kodHrn, 2, 0, 0}, true, [&] { return k; }, [&](int nowe) { k = nowe; }},
            true);
    EXPECT_EQ(p.licznik()->text(), "2");
    // The scripted list window checks that it got K 2 from the getter, then clears the list and
    // confirms it.
    d.okna.push_back([](QDialog& o) {
        EXPECT_EQ(o.findChild<QComboBox*>("KComboBox")->currentText(), "2");
        o.findChild<QPushButton*>("WyczyscButton")->click();
        o.findChild<QPushButton*>("OkButton")->click();
        return o.result();
    });
    p.przycisk()->click();
    EXPECT_EQ(d.zapis, QStringList({"okno: TListaStrefForm"}));
    EXPECT_EQ(p.licznik()->text(), "0");
    // Confirming an empty list writes K 1 back through the setter, and the count shows 0.
    EXPECT_EQ(k, 1);
    EXPECT_EQ(zmiany, 1);
    p.ustal(PrzypisaneStrefy::Zrodlo{.klucz = {Stos::kodHrn, 2, 0, 0}},
            false); // a mode without zones
    EXPECT_FALSE(p.przycisk()->isEnabled());
}

TEST(StrefyDodajForm, ShowsOneZoneReadOnly) {
    Srodowisko s(4);
    Element& e = *s.c().elementyLinii[s.c().liczbaAdresow + 4]; // line 2, element 5
    e.ustalTypZKodu(2);
    e.podajTyp().ustalNumer(9);
    s.c().strefy[8]->ustalWariant(11);
    TStrefyDodajForm okno;
    okno.ustalStrefe(9);
    EXPECT_EQ(okno.windowTitle(), formatujQ(7001, 9));
    EXPECT_EQ(okno.findChild<QLabel*>("WariantLabel")->text(), "11");
    EXPECT_EQ(okno.findChild<QLabel*>("LiczbaElementowLabel")->text(), "1");
}
