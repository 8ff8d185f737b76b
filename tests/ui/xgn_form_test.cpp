// The XGN 200 and XGN 300 editors: variants with the mode-change rule, zones lists, messages, and
// the XGN 300 module windows that confirm their zones into the live stack themselves.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "skrypty_edytorow.h"
#include "ui/bqa_form.h"
#include "ui/okno_modulu_pk.h"
#include "ui/panel_wyjscia_modulu.h"
#include "ui/pole_komunikatu.h"
#include "ui/przypisane_strefy.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "wspolne/srodowisko.h"

namespace {

using Pary = std::vector<std::pair<int, int>>;

Pary przypisania(const Stos& s, int kod, int numer, int podnumer, int indeks) {
    Pary wynik;
    s.podajPrzypisania(kod, numer, podnumer, indeks, wynik);
    return wynik;
}

} // namespace

TEST(XgnForm, VariantModeChangeEmptiesTheZonesOfTheCopyAndOkWritesEverything) {
    Srodowisko s(4);
    Centrala& c = s.c();
    c.xgn[1]->ustalWariant(2);
    c.stos->dodajPrzypisanie(Stos::kodXgn, 2, 0, Stos::trybStrefy, 5, 0, 0);
    for (bool ok : {false, true}) {
        DialogiSkryptowane d;
        TXgnForm okno(nullptr, d);
        okno.show();
        kliknij(okno, "NastepnyButton");
        ASSERT_EQ(okno.podajBiezacy(), 2);
        auto* liczba = okno.findChild<QLabel*>("PrzypisaneStrefyLabel");
        EXPECT_EQ(liczba->text(), "1");
        wybierz(okno.findChild<QComboBox*>("WariantComboBox"), 3); // zones still: kept
        EXPECT_EQ(liczba->text(), "1");
        wybierz(okno.findChild<QComboBox*>("WariantComboBox"), 4); // no zones: gone at once
        EXPECT_EQ(liczba->text(), "0");
        EXPECT_FALSE(okno.findChild<PrzypisaneStrefy*>()->przycisk()->isEnabled());
        wybierz(okno.findChild<QComboBox*>("WariantComboBox"), 7); // k of n
        d.okna.push_back(wybierzStrefy({3, 4}, 2));
        okno.findChild<PrzypisaneStrefy*>()->przycisk()->click();
        EXPECT_EQ(liczba->text(), "2");
        wpiszTekst(okno.findChild<PoleKomunikatu*>("Komunikat2Edit"), "Pompa");
        wpiszLiczbe(okno.findChild<QComboBox*>("StrefaComboBox"), 12);
        wpiszLiczbe(okno.findChild<QComboBox*>("StrefaComboBox"), 5000); // not a zone: refused
        okno.findChild<QComboBox*>("GrupaStrefyComboBox")->activated(1);
        EXPECT_EQ(okno.kopia(2)->podajStrefe(), 12);
        if (ok) {
            kliknij(okno, "OkButton");
        } else {
            d.odpowiedzi = {true};
            kliknij(okno, "AnulujButton");
        }
        EXPECT_FALSE(okno.isVisible());
        const Xgn& x = *c.xgn[1];
        EXPECT_EQ(x.podajWariant(), ok ? 7 : 2);
        EXPECT_EQ(x.podajStrefyK(), ok ? 2 : 1);
        EXPECT_EQ(x.podajStrefe(), ok ? 12 : 2);
        EXPECT_EQ(x.podajGrupeB(), ok ? 1 : 0);
        EXPECT_EQ(x.podajKomunikat(1).substr(0, 6), ok ? "Pompa " : "USZK. ");
        EXPECT_EQ(przypisania(*c.stos, Stos::kodXgn, 2, 0, 0),
                  ok ? Pary({{3, 0}, {4, 0}}) : Pary({{5, 0}}));
        EXPECT_EQ(c.podajZmiany(), ok ? 1 : 0);
    }
}

// Module zones are confirmed into the live stack by the module window; the module's variant is a
// field of the unit copy and follows the XGN 300 window.
TEST(Xgn30Form, BqaZonesSurviveACancelledUnitWindowWhileTheVariantReverts) {
    Srodowisko s(4);
    Centrala& c = s.c();
    DialogiSkryptowane d;
    {
        TXgn30Form okno(nullptr, d);
        okno.show();
        auto* ustawienia = okno.findChild<QPushButton*>("Bqa3UstawieniaButton");
        EXPECT_FALSE(ustawienia->isEnabled());
        kliknij(okno, "Bqa3CheckBox");
        EXPECT_EQ(okno.kopia(1)->podajMaskeBqa(), 0x04);
        ASSERT_TRUE(ustawienia->isEnabled());
        d.okna.push_back([&d](QDialog& o) {
            auto& bqa = dynamic_cast<TBqaForm&>(o);
            wpiszLiczbe(bqa.findChild<QComboBox*>("StrefaComboBox"), 0);
            wybierz(bqa.wyjscie()->wariant(), 2);
            d.okna.push_back(wybierzStrefy({9, 10}));
            bqa.wyjscie()->strefy()->przycisk()->click();
            kliknij(bqa, "OkButton");
            return bqa.result();
        });
        ustawienia->click();
        EXPECT_EQ(okno.kopia(1)->podajModulBqa(3)->wyjscie().wariant, 2);
        EXPECT_EQ(okno.kopia(1)->podajModulBqa(3)->podajStrefe(), 0);
        EXPECT_EQ(przypisania(*c.stos, Stos::kodBqa, 1, 0, 3), Pary({{9, 0}, {10, 0}}));
        d.odpowiedzi = {true};
        kliknij(okno, "AnulujButton");
    }
    EXPECT_TRUE(d.okna.empty());
    EXPECT_EQ(c.xgn30[0]->podajMaskeBqa(), 0);
    EXPECT_EQ(c.xgn30[0]->podajModulBqa(3)->wyjscie().wariant, 0);
    EXPECT_EQ(c.xgn30[0]->podajModulBqa(3)->podajStrefe(), 1);
    EXPECT_EQ(przypisania(*c.stos, Stos::kodBqa, 1, 0, 3), Pary({{9, 0}, {10, 0}}));
    EXPECT_EQ(c.podajZmiany(), 1);
}

// PK1 and PK2 of BTZ and BKV modules are separate sources; a module window's cancel throws its
// stack copy away.
TEST(Xgn30Form, BtzAndBkvOutputsEachKeepTheirOwnZones) {
    Srodowisko s(4);
    Centrala& c = s.c();
    c.xgn30[1]->ustalBkv(1);
    c.xgn30[1]->podajModulBkv(1)->wyjscie(1)->ustalWariant(2);
    c.stos->dodajPrzypisanie(Stos::kodBtz, 2, 1, Stos::trybStrefy, 8, 0, 5);
    DialogiSkryptowane d;
    TXgn30Form okno(nullptr, d);
    okno.show();
    wpiszLiczbe(okno.findChild<QComboBox*>("NumerComboBox"), 2);
    ASSERT_EQ(okno.podajBiezacy(), 2);
    kliknij(okno, "Btz2CheckBox");
    auto modul = [&d](std::function<void(OknoModuluPk&)> kroki) {
        d.okna.push_back([kroki](QDialog& o) {
            auto& m = dynamic_cast<OknoModuluPk&>(o);
            kroki(m);
            return m.result();
        });
    };
    modul([&d](OknoModuluPk& m) {
        wybierz(m.wyjscie(1)->wariant(), 2);
        d.okna.push_back(wybierzStrefy({3}));
        m.wyjscie(1)->strefy()->przycisk()->click();
        wybierz(m.wyjscie(2)->wariant(), 8);
        d.okna.push_back(wybierzStrefy({4, 5}, 2));
        m.wyjscie(2)->strefy()->przycisk()->click();
        kliknij(m, "OkButton");
    });
    kliknij(okno, "Btz2UstawieniaButton");
    // BKV: PK1 loses its zones with a variant that takes none, and the window is cancelled.
    modul([&d](OknoModuluPk& m) {
        wybierz(m.wyjscie(1)->wariant(), 1);
        EXPECT_EQ(m.wyjscie(1)->strefy()->licznik()->text(), "0");
        d.odpowiedzi = {true};
        kliknij(m, "AnulujButton");
    });
    kliknij(okno, "BkvUstawieniaButton");
    EXPECT_EQ(przypisania(*c.stos, Stos::kodBtz, 2, 1, 5), Pary({{8, 0}}));
    // Again, confirmed this time, with zones for PK2. PK1's variant 1 stayed in the unit copy, so
    // choosing it again is no change of mode and this window's stack copy keeps PK1's old entry.
    modul([&d](OknoModuluPk& m) {
        EXPECT_EQ(m.wyjscie(1)->wariant()->currentText(), "1");
        EXPECT_EQ(m.wyjscie(1)->strefy()->licznik()->text(), "1");
        wybierz(m.wyjscie(2)->wariant(), 3);
        d.okna.push_back(wybierzStrefy({6}));
        m.wyjscie(2)->strefy()->przycisk()->click();
        kliknij(m, "OkButton");
    });
    kliknij(okno, "BkvUstawieniaButton");
    kliknij(okno, "OkButton");
    EXPECT_TRUE(d.okna.empty());

    const Stos& st = *c.stos;
    EXPECT_EQ(przypisania(st, Stos::kodBtz, 2, 1, 2), Pary({{3, 0}}));
    EXPECT_EQ(przypisania(st, Stos::kodBtz, 2, 2, 2), Pary({{4, 0}, {5, 0}}));
    EXPECT_EQ(przypisania(st, Stos::kodBtz, 2, 1, 5), Pary({{8, 0}}));
    EXPECT_EQ(przypisania(st, Stos::kodBtz, 2, 2, 5), Pary({{6, 0}}));
    const Xgn30& j = *c.xgn30[1];
    EXPECT_EQ(j.podajMaskeBtz(), 0x02);
    EXPECT_EQ(j.podajModulBtz(2)->wyjscie(2)->wariant, 8);
    EXPECT_EQ(j.podajModulBtz(2)->wyjscie(2)->strefyK, 2);
    EXPECT_EQ(j.podajModulBkv(1)->wyjscie(1)->wariant, 1);
    EXPECT_EQ(j.podajModulBkv(1)->wyjscie(2)->wariant, 3);
}

// "Tylko zadeklarowane" lists the numbers a line element of the kind's own type code carries,
// and no number a line element of another kind carries.
template <class Okno>
void sprawdzFiltrZadeklarowanych(int kodLinii, int innyKod) {
    Srodowisko s(4);
    Centrala& c = s.c();
    auto deklaruj = [&c](int indeks, int kod, int numer) {
        Element& e = *c.elementyLinii[static_cast<std::size_t>(indeks)];
        ASSERT_EQ(e.ustalNrSeryjny({kod, 0, 0, 0, 0, 0}), 0) << kod;
        e.podajTyp().ustalNumer(numer);
    };
    deklaruj(0, kodLinii, 3);
    deklaruj(1, innyKod, 2);
    DialogiSkryptowane d;
    Okno okno(nullptr, d);
    okno.template findChild<QCheckBox*>("FiltrCheckBox")->setChecked(true);
    auto* numer = okno.template findChild<QComboBox*>("NumerComboBox");
    ASSERT_EQ(numer->count(), 1) << kodLinii;
    EXPECT_EQ(numer->itemText(0), "3");
}

TEST(XgnForm, DeclaredOnlyListsTheNumbersOfTheKindsOwnLineElements) {
    sprawdzFiltrZadeklarowanych<TXgnForm>(96, 97);
    sprawdzFiltrZadeklarowanych<TXgn30Form>(97, 96);
    sprawdzFiltrZadeklarowanych<TXrmForm>(103, 96);
}
