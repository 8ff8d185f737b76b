// The input-criterion lists with their adding windows, and the editors of WOU outputs and
// sounders, which keep an output's zones through a change of its criterion.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/outputs/hrn.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wou.h"
#include "ui/hrn_form.h"
#include "ui/hva_form.h"
#include "ui/lista_wio_form.h"
#include "ui/lista_wmi_form.h"
#include "ui/wio_dodaj_form.h"
#include "ui/wio_form.h"
#include "ui/wmi_dodaj_form.h"
#include "ui/wou_form.h"
#include "wspolne/srodowisko.h"

namespace {

// Selects all of the combo's text first so the typed text replaces it rather than appending. It
// then emits editingFinished directly, because keyClicks sends no Return or focus change, and the
// editors react to a finished edit.
void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

// In the adding window: element `numer`, input boxes as given, OK.
void dodajElement(QDialog& lista, int numer, std::vector<bool> wejscia) {
    // The adding window is looked up as a child of the list. An ASSERT failure here leaves only
    // this helper; the calling test goes on.
    lista.findChild<QPushButton*>("DodajButton")->click();
    auto* okno = lista.findChild<DodajWejscie*>();
    ASSERT_NE(okno, nullptr);
    ASSERT_TRUE(okno->isVisible());
    // A non-modal window can be driven directly here, with no exec loop blocking the test.
    EXPECT_FALSE(okno->isModal());
    wpisz(okno->findChild<QComboBox*>("NumerComboBox"), QString::number(numer));
    // The checkbox names are 1-based: wejscia[0] sets Wejscie1CheckBox and wejscia[1] sets
    // Wejscie2CheckBox. Boxes beyond the vector keep whatever state the window gave them.
    for (std::size_t i = 0; i < wejscia.size(); ++i)
        okno->findChild<QCheckBox*>(QStringLiteral("Wejscie%1CheckBox").arg(i + 1))
            ->setChecked(wejscia[i]);
    okno->findChild<QPushButton*>("OkButton")->click();
    EXPECT_FALSE(okno->isVisible());
}

} // namespace

// The WIO list is reached through the WIO editor's browse button. The check is that the working
// stack comes back sorted by element number, each entry carrying the mask built from its input
// boxes.
TEST(ListaWejsc, AWioInputListIsWrittenInAscendingWioOrderWithItsMasks) {
    Srodowisko s(4);
    s.c().wio[0]->ustalWariant(10); // WIO inputs drive WIO 1
    // A WIO 1 entry that already exists: element 9 with mask 0x01. It must survive the list's
    // additions.
    s.c().stos->dodajPrzypisanie(Stos::kodWio, 1, 0, Stos::trybWio, 9, 0x01, 0);
    // An entry of another source, PK 2. The WIO list must leave it alone.
    s.c().stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 4, 0, 0);
    // Each function pushed to d.okna handles one window the editor opens and returns that window's
    // result.
    DialogiSkryptowane d;
    {
        TWioForm okno(nullptr, d);
        okno.show();
        d.okna.push_back([](QDialog& lista) {
            EXPECT_EQ(lista.objectName(), "TListaWioForm");
            // With input 1 off and input 2 on, element 7 gets mask 0b10 = 2. Element 3, with both
            // inputs on, gets 0b11 = 3. Input 1 is bit 0 and input 2 is bit 1.
            dodajElement(lista, 7, {false, true});
            dodajElement(lista, 3, {true, true});
            dodajElement(lista, 12, {false, false}); // listed with both inputs "NIE"
            lista.findChild<QPushButton*>("OkButton")->click();
            return lista.result();
        });
        // The click opens the list, which the scripted function above drives.
        okno.findChild<QPushButton*>("PrzegladajZmienButton")->click();
        // Four is the existing element 9 plus the three added.
        EXPECT_EQ(okno.findChild<QLabel*>("PrzypisaneStrefyLabel")->text(), "4");
        okno.findChild<QPushButton*>("OkButton")->click();
    }
    std::vector<std::pair<int, int>> pary;
    s.c().stos->podajPrzypisania(Stos::kodWio, 1, 0, 0, pary);
    // The elements were added as 7, 3, 12, with 9 already present, yet they read back as 3, 7, 9,
    // 12. The masks are 3, 2, 1 and 0 as traced above.
    EXPECT_EQ(pary, (std::vector<std::pair<int, int>>{{3, 3}, {7, 2}, {9, 1}, {12, 0}}));
    EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 2, 0, 0), 1);
    // Five entries: the four WIO 1 entries plus the untouched PK 2 entry.
    EXPECT_EQ(s.c().stos->podajLiczbeWpisow(), 5);
}

TEST(ListaWejsc, ModifyRemoveAndClearOnAWmiList) {
    Srodowisko s(4);
    // This test uses a local stack, not the central one, so the list only touches this object.
    Stos stos;
    // Mask 0x81 sets bits 0 and 7, which are inputs 1 and 8.
    stos.dodajPrzypisanie(Stos::kodPk, 5, 0, Stos::trybWmi, 4, 0x81, 0);
    stos.dodajPrzypisanie(Stos::kodPk, 5, 0, Stos::trybWmi, 2, 0x10, 0);
    TListaWmiForm lista(nullptr, stos);
    // Only entries of the source PK 5 are shown and edited.
    lista.ustalZrodlo({Stos::kodPk, 5, 0, 0});
    lista.wczytaj();
    lista.show();
    // The entries were added as 4 then 2; the list holds them ascending, so row 0 is WMI 2 and row
    // 1 is WMI 4.
    EXPECT_EQ(lista.wybrane(), (std::vector<int>{2, 4}));
    EXPECT_EQ(lista.findChild<QLabel*>("ZajeteLabel")->text(), "2");
    lista.findChild<QTableWidget*>("ElementyGrid")->setCurrentCell(1, 0); // WMI 4
    lista.findChild<QPushButton*>("ModyfikujButton")->click();
    auto* okno = lista.findChild<TWmiDodajForm*>();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->podajNumer(), 4);
    EXPECT_EQ(okno->podajMaske(), 0x81);
    // Clearing input 8 drops bit 7: 0x81 becomes 0x01.
    okno->findChild<QCheckBox*>("Wejscie8CheckBox")->setChecked(false);
    okno->findChild<QPushButton*>("OkButton")->click();
    // The change is held in the list itself; the stack is written only when OK is clicked.
    EXPECT_EQ(lista.maska(4), 0x01);
    lista.findChild<QTableWidget*>("ElementyGrid")->setCurrentCell(0, 0); // WMI 2
    lista.findChild<QPushButton*>("UsunButton")->click();
    EXPECT_EQ(lista.wybrane(), (std::vector<int>{4}));
    lista.findChild<QPushButton*>("OkButton")->click();
    std::vector<std::pair<int, int>> pary;
    stos.podajPrzypisania(Stos::kodPk, 5, 0, 0, pary);
    // After OK the stack holds exactly what the list held: WMI 4 with mask 0x01.
    EXPECT_EQ(pary, (std::vector<std::pair<int, int>>{{4, 0x01}}));
}

TEST(ListaWejsc, NothingIsAddedWithoutFreeRoom) {
    Srodowisko s(4);
    Stos stos;
    // The stack is filled to capacity with PK 2 entries. The zone numbers stay within 1..1000
    // through i % 1000.
    for (int i = 0; i < Stos::pojemnoscStosu; ++i)
        stos.dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 1 + i % 1000, 0, 0);
    TListaWioForm lista(nullptr, stos);
    lista.ustalZrodlo({Stos::kodLs, 1, 0, 0});
    lista.wczytaj();
    lista.show();
    // With no free room, Add opens no window, and a direct ustalWybor call is refused as well.
    EXPECT_EQ(lista.wolneMiejsce(), 0);
    lista.findChild<QPushButton*>("DodajButton")->click();
    EXPECT_EQ(lista.findChild<TWioDodajForm*>(), nullptr);
    EXPECT_FALSE(lista.ustalWybor(3, 0x03));
    lista.findChild<QPushButton*>("OkButton")->click();
    // OK on the full stack adds nothing for LS 1.
    EXPECT_EQ(stos.podajLiczbeWpisow(), Stos::pojemnoscStosu);
    EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodLs, 1, 0, 0), 0);
}

TEST(ListaWejsc, TheAddingWindowClosesWithItsList) {
    Srodowisko s(4);
    Stos stos;
    TListaWioForm lista(nullptr, stos);
    lista.ustalZrodlo({Stos::kodWio, 1, 0, 0});
    lista.wczytaj();
    lista.show();
    lista.findChild<QPushButton*>("DodajButton")->click();
    auto* okno = lista.findChild<TWioDodajForm*>();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    // A freshly opened adding window starts with both inputs checked, which is mask 0x03.
    EXPECT_EQ(okno->podajMaske(), 0x03);
    // Rejecting the list also hides the adding window it opened.
    lista.reject();
    EXPECT_FALSE(okno->isVisible());
}

// WOU outputs and sounders take only zones: a criterion that takes none leaves the entries in
// the working stack, and OK keeps them (the records drop them when saved).
TEST(EdytoryWyjsc, WouHrnAndHvaKeepTheirZonesThroughAModeChange) {
    Srodowisko s(4);
    Centrala& c = s.c();
    c.wou[0]->ustalWariant(2);
    c.hrn[0]->ustalTyp(1);
    c.hrn[0]->ustalWariant(2);
    c.hva[0]->ustalTyp(3);
    c.hva[0]->ustalWariant(6);
    Stos& zywy = *c.stos;
    // The third argument selects the output within WOU 1. It matches kopia(1, 1) and
    // Wariant1ComboBox.
    zywy.dodajPrzypisanie(Stos::kodWou, 1, 1, Stos::trybStrefy, 5, 0, 0);
    zywy.dodajPrzypisanie(Stos::kodHrn, 1, 0, Stos::trybStrefy, 6, 0, 0);
    zywy.dodajPrzypisanie(Stos::kodHva, 1, 0, Stos::trybStrefy, 7, 0, 0);
    DialogiSkryptowane d;
    {
        TWouForm okno(nullptr, d);
        okno.show();
        wpisz(okno.findChild<QComboBox*>("Wariant1ComboBox"), "1");
        // The new variant takes no zones (mode 0), yet the working stack still holds the entry.
        EXPECT_EQ(okno.kopia(1, 1)->trybPrzypisania(), 0);
        EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodWou, 1, 1, 0), 1);
        okno.findChild<QPushButton*>("OkButton")->click();
    }
    EXPECT_EQ(c.wou[0]->podajWariant(), 1);
    for (const auto& [kod, typ] : {std::pair{Stos::kodHrn, 3}, {Stos::kodHva, 1}}) {
        // Both editors are held through their common base, so one loop body drives the HRN and the
        // HVA.
        std::unique_ptr<EdytorSygnalizatora> okno;
        if (kod == Stos::kodHrn)
            okno = std::make_unique<THrnForm>(nullptr, d);
        else
            okno = std::make_unique<THvaForm>(nullptr, d);
        okno->show();
        auto* t = okno->findChild<QComboBox*>("TypComboBox");
        // activated is emitted with the index whose item data equals the type, as a user's choice
        // would be.
        t->activated(t->findData(typ));
        const Sygnalizator* k = okno->kopia(1);
        EXPECT_EQ(k->podajTyp(), typ) << kod;
        EXPECT_EQ(k->podajWariant(), 1) << kod; // a new type starts at variant 1
        EXPECT_EQ(k->trybPrzypisania(), 0) << kod;
        // The type change leaves the zone entry in the working stack.
        EXPECT_EQ(okno->stosRoboczy().liczbaPrzypisan(kod, 1, 0, 0), 1) << kod;
        okno->findChild<QPushButton*>("OkButton")->click();
    }
    EXPECT_EQ(c.hrn[0]->podajTyp(), 3);
    EXPECT_EQ(c.hva[0]->podajTyp(), 1);
    EXPECT_EQ(c.hva[0]->podajWariant(), 1);
    // All three zone entries reach the live stack after each OK.
    EXPECT_EQ(zywy.podajLiczbeWpisow(), 3);
    // Three accepted editors leave the change count at 1, not 3.
    EXPECT_EQ(c.podajZmiany(), 1);
}
