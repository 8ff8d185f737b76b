// The XRM editor and its nested windows: output PK and BHU outputs confirm their zones into the
// XRM window's stack copy, the input window edits the record copy directly, and only the XRM
// window's OK reaches the configuration.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xrm.h"
#include "skrypty_edytorow.h"
#include "ui/bhu_form.h"
#include "ui/panel_wyjscia_xrm.h"
#include "ui/pole_komunikatu.h"
#include "ui/przypisane_strefy.h"
#include "ui/wyjscie_pk_form.h"
#include "ui/xrm_form.h"
#include "wspolne/srodowisko.h"

// Each pass builds a fresh environment, so both the cancel pass and the OK pass start from an
// empty stack and a PK of type 0.
TEST(XrmForm, PkZonesGoToTheXrmCopyAndReachTheStackOnlyOnItsOk) {
    for (bool ok : {false, true}) {
        Srodowisko s(4);
        Centrala& c = s.c();
        DialogiSkryptowane d;
        TXrmForm okno(nullptr, d);
        okno.show();
        EXPECT_FALSE(okno.findChild<QCheckBox*>("PkCheckBox")->isChecked());
        // The queued script answers the next modal window opened, here the PK output window
        // reached through its settings button.
        d.okna.push_back([&d](QDialog& o) {
            auto& pk = dynamic_cast<TWyjsciePkForm&>(o);
            wybierz(pk.panel()->typ(), 3);
            // Choosing a new type resets the variant list to that type's first variant.
            EXPECT_EQ(pk.panel()->wariant()->currentText(), "1"); // a new type's first variant
            wybierz(pk.panel()->wariant(), 5);
            // The zones picker is queued before the button click so that it answers the window the
            // click opens.
            d.okna.push_back(wybierzStrefy({7, 8}));
            pk.panel()->strefy()->przycisk()->click();
            // A variant without zones keeps them: the sub-panel drops them only on reading back.
            wybierz(pk.panel()->wariant(), 2);
            EXPECT_EQ(pk.panel()->strefy()->licznik()->text(), "2");
            // Variant 6 is the value the record must carry after the XRM OK, checked at the end of
            // the pass.
            wybierz(pk.panel()->wariant(), 6);
            kliknij(pk, "OkButton");
            return pk.result();
        });
        kliknij(okno, "PkUstawieniaButton");
        EXPECT_TRUE(okno.findChild<QCheckBox*>("PkCheckBox")->isChecked());
        // After the PK window's OK, its two zones sit only in the XRM window's working stack under
        // kodXrm, 1, 2, 0; the live stack and the record's PK type stay untouched until the XRM
        // window itself is confirmed.
        EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodXrm, 1, 2, 0), 2);
        EXPECT_EQ(c.stos->liczbaPrzypisan(Stos::kodXrm, 1, 2, 0), 0);
        EXPECT_EQ(c.xrm[0]->podajPk().podajTyp(), 0);
        if (ok) {
            kliknij(okno, "OkButton");
        } else {
            // Cancel asks for confirmation first; the queued true answers it so the window closes
            // and drops its copies.
            d.odpowiedzi = {true};
            kliknij(okno, "AnulujButton");
        }
        // Only the OK pass moves the two zones, type 3 and variant 6 into the live configuration.
        EXPECT_EQ(c.stos->liczbaPrzypisan(Stos::kodXrm, 1, 2, 0), ok ? 2 : 0);
        EXPECT_EQ(c.xrm[0]->podajPk().podajTyp(), ok ? 3 : 0);
        EXPECT_EQ(c.xrm[0]->podajPk().podajWariant(), ok ? 6 : 0);
    }
}

// The first BHU window picks zone 5 and is cancelled, the second picks zone 4 and is confirmed;
// only zone 4 may reach the stack.
TEST(XrmForm, BhuOutputZonesCancelledInTheBhuWindowAreDropped) {
    Srodowisko s(4);
    Centrala& c = s.c();
    DialogiSkryptowane d;
    TXrmForm okno(nullptr, d);
    auto* ustawienia = okno.findChild<QPushButton*>("BhuUstawieniaButton");
    // The settings button is disabled until the BHU checkbox is ticked.
    EXPECT_FALSE(ustawienia->isEnabled());
    kliknij(okno, "BhuCheckBox");
    ASSERT_TRUE(ustawienia->isEnabled());
    auto bhu = [&d](bool zatwierdz) {
        d.okna.push_back([&d, zatwierdz](QDialog& o) {
            auto& b = dynamic_cast<TBhuForm&>(o);
            // Index 2 of the LS list is LS 3, which is why the final checks read output 3.
            b.findChild<QComboBox*>("NumerLsComboBox")->setCurrentIndex(2); // LS 3
            wybierz(b.panel()->typ(), 1);
            wybierz(b.panel()->wariant(), 2);
            d.okna.push_back(wybierzStrefy({zatwierdz ? 4 : 5}));
            b.panel()->strefy()->przycisk()->click();
            if (!zatwierdz) d.odpowiedzi = {true};
            kliknij(b, zatwierdz ? "OkButton" : "AnulujButton");
            return b.result();
        });
    };
    bhu(false);
    ustawienia->click();
    // Nothing is under kodXrm, 1, 5, 0 after the cancelled window: its picked zone never reached
    // the XRM window's working stack.
    EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodXrm, 1, 5, 0), 0);
    bhu(true);
    ustawienia->click();
    kliknij(okno, "OkButton");
    std::vector<std::pair<int, int>> pary;
    c.stos->podajPrzypisania(Stos::kodXrm, 1, 5, 0, pary);
    EXPECT_EQ(pary, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(c.xrm[0]->podajBhu().podajObecny(), 1);
    EXPECT_EQ(c.xrm[0]->podajBhu().wyjscie(3).podajTyp(), 1);
    EXPECT_EQ(c.xrm[0]->podajBhu().wyjscie(3).podajWariant(), 2);
}

// The LK2 fault message has room for 25 characters in the record; LK1's for 32.
TEST(XrmForm, InputWindowEditsTheCopyAndCutsTheLk2FaultMessage) {
    Srodowisko s(4);
    Centrala& c = s.c();
    DialogiSkryptowane d;
    TXrmForm okno(nullptr, d);
    // Thirty-six characters, more than both the 25 allowed for LK2 and the 32 allowed for LK1.
    const QString dlugi = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    d.okna.push_back([&](QDialog& o) {
        EXPECT_EQ(o.objectName(), "TWejscieLkForm");
        auto* numer = o.findChild<QComboBox*>("NumerWejsciaComboBox");
        // The window opened from the LK2 button starts on input 2.
        EXPECT_EQ(numer->currentText(), "2");
        auto* uszkodzenie = o.findChild<PoleKomunikatu*>("KomunikatUszkodzeniaEdit");
        EXPECT_FALSE(uszkodzenie->isEnabled()); // variant 0 uses no message
        wybierz(o.findChild<QComboBox*>("WariantComboBox"), 3);
        EXPECT_TRUE(uszkodzenie->isEnabled());
        EXPECT_EQ(uszkodzenie->text(), "XRM 300 WEJŚCIE LK2");
        wpiszTekst(uszkodzenie, dlugi);
        // The edit cuts the text at 25 characters while typing, leaving "A" through "Y".
        EXPECT_EQ(uszkodzenie->text(), dlugi.left(25));
        // Switching to LK1 inside the same window must keep the LK2 edits already made.
        numer->setCurrentIndex(0); // LK1: a fire-alarm input with its zone
        wybierz(o.findChild<QComboBox*>("WariantComboBox"), 2);
        wpiszLiczbe(o.findChild<QComboBox*>("StrefaComboBox"), 12);
        // Cancel warns and keeps the edits in the XRM window's copy.
        d.odpowiedzi = {true};
        kliknij(o, "AnulujButton");
        return o.result();
    });
    kliknij(okno, "Lk2UstawieniaButton");
    // An empty answer queue shows the cancel warning was asked and answered.
    EXPECT_TRUE(d.odpowiedzi.empty());
    const Xrm& k = *okno.kopia(1);
    EXPECT_EQ(k.wejscie(2).podajWariant(), 3);
    EXPECT_EQ(k.wejscie(1).podajWariant(), 2);
    EXPECT_EQ(k.wejscie(1).podajStrefe(), 12);
    EXPECT_TRUE(okno.findChild<QCheckBox*>("Lk1CheckBox")->isChecked());
    // The live record still has variant 0 for LK2 until the XRM window's OK.
    EXPECT_EQ(c.xrm[0]->wejscie(2).podajWariant(), 0);
    kliknij(okno, "OkButton");
    const XrmWejscie& lk2 = c.xrm[0]->wejscie(2);
    EXPECT_EQ(lk2.podajWariant(), 3);
    // Twenty-six characters are compared: the 25 kept letters and the space that follows them in
    // the record.
    EXPECT_EQ(lk2.podajKomunikatUszkodzenia().substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXY ");
    EXPECT_EQ(c.xrm[0]->wejscie(1).podajStrefe(), 12);
    // The whole XRM OK counts as a single change.
    EXPECT_EQ(c.podajZmiany(), 1);
}

#include "okna_testowe.h"

// The menu items of the extinguishing units and sub-panels open their editors.
TEST_F(OknaTest, XgnAndXrmMenuItemsOpenTheirEditors) {
    uruchomZCentrala(4);
    // Each menu action opens a modal editor; the script checks it opens on unit number 1 and
    // closes it, and the queued true answers a confirmation the close may raise.
    for (const char* nazwa : {"XGN2001", "XGN3001", "CentraleXRM1"}) {
        dialogi.okna.push_back([](QDialog& o) {
            EXPECT_EQ(o.findChild<QComboBox*>("NumerComboBox")->currentText(), "1");
            return zamknij(o);
        });
        dialogi.odpowiedzi = {true};
        akcja(nazwa)->trigger();
    }
    // Each opened window is logged as "okno: " and its class, in the order the actions were
    // triggered.
    EXPECT_EQ(dialogi.zapis.filter("okno: ").join(','),
              "okno: TXgnForm,okno: TXgn30Form,okno: TXrmForm");
}
