// The printout's selection window: its boxes and pairs set the print flags, the pairs return to
// their first choice each time it is shown, and OK opens the printout window.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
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
#include "elements/outputs/xrm.h"
#include "srodowisko_okien.h"
#include "ui/raport_form.h"

namespace {

// One row per kind the window offers: the name from which the widgets' object names are built, the
// flags object whose printing field OK sets, and whether the kind has a "Tylko"/"Wszystkie" pair
// of radio buttons.
struct Rodzaj {
    const char* nazwa; // the check box is <nazwa>CheckBox
    FlagiKlasy* flagi;
    bool zPara; // "Tylko ..." / "Wszystkie"
};
// Tests pick rows by index: rodzaje[0] is ElementyLiniowe, a kind without a pair, and rodzaje[2]
// is Wio, a kind with one.
const Rodzaj rodzaje[] = {
    {"ElementyLiniowe", &Element::flagi, false},
    {"Strefy", &Strefa::flagi, true},
    {"Wio", &Wio::flagi, true},
    {"Wou", &Wou::flagi, true},
    {"Wmi", &Wmi::flagi, true},
    {"Hrn", &Hrn::flagi, true},
    {"Hva", &Hva::flagi, true},
    {"Xgn", &Xgn::flagi, true},
    {"Xgn30", &Xgn30::flagi, true},
    {"Pk", &Pk::flagi, false},
    {"Ls", &Ls::flagi, false},
    {"Lk", &Lk::flagi, false},
};

class RaportFormTest : public ::testing::Test {
protected:
    // findChild gives nullptr when no widget has that name, so a null result from pierwszy marks a
    // kind with no pair (see the check in the first test).
    QCheckBox* pole(const Rodzaj& r) {
        return okno.findChild<QCheckBox*>(QString(r.nazwa) + "CheckBox");
    }
    QRadioButton* pierwszy(const Rodzaj& r) {
        return okno.findChild<QRadioButton*>(QString(r.nazwa) + "TylkoRadioButton");
    }
    QRadioButton* drugi(const Rodzaj& r) {
        return okno.findChild<QRadioButton*>(QString(r.nazwa) + "WszystkieRadioButton");
    }
    // OK, with the printout window answered by Cancel.
    void ok() {
        // The answer is queued before the click so it is waiting when OK opens the printout
        // window; the check after the click shows it was used.
        d.okna.push_back([](QDialog& w) {
            EXPECT_EQ(w.objectName(), "WydrukForm");
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(okno.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        EXPECT_TRUE(d.okna.empty()) << "OK opens the printout window";
    }

    // Members are built in order and destroyed in reverse: the environment exists before the
    // window is created and outlives it, and d is built before okno, which is constructed from it.
    SrodowiskoOkien s;
    DialogiSkryptowane d;
    TRaportForm okno{d};
};

TEST_F(RaportFormTest, BoxesAndPairsSetThePrintFlags) {
    // Blc and Xrm are given values other than 0, 1 or 2, so the checks after OK show that Blc is
    // cleared and Xrm is left alone.
    Blc::flagi.ustalDrukowanie(5);
    Xrm::flagi.ustalDrukowanie(7);
    okno.show();
    for (const Rodzaj& r : rodzaje) {
        ASSERT_NE(pole(r), nullptr) << r.nazwa;
        EXPECT_FALSE(pole(r)->isChecked()) << r.nazwa;
        EXPECT_EQ(pierwszy(r) != nullptr, r.zPara) << r.nazwa;
        if (!r.zPara) continue;
        EXPECT_TRUE(pierwszy(r)->isChecked()) << r.nazwa;
        // While a kind's box is clear, its pair is disabled.
        EXPECT_FALSE(pierwszy(r)->isEnabled()) << "a choice for a kind not printed";
    }

    // Every kind ticked, every other pair at "Wszystkie".
    int k = 0;
    for (const Rodzaj& r : rodzaje) {
        pole(r)->click();
        // k advances only on rows with a pair, because && stops before k++ on the others. Strefy
        // (k=0) keeps "Tylko", Wio (k=1) gets "Wszystkie", then Wou, Wmi, Hrn, Hva, Xgn and Xgn30
        // alternate the same way. Wmi, Hva and Xgn30 end up at "Wszystkie".
        if (r.zPara && k++ % 2 == 1) drugi(r)->click();
    }
    ok();
    k = 0;
    for (const Rodzaj& r : rodzaje)
        EXPECT_EQ(r.flagi->drukowanie, r.zPara && k++ % 2 == 1 ? 2 : 1) << r.nazwa;
    EXPECT_EQ(Blc::flagi.drukowanie, 0) << "the line packages are never printed";
    EXPECT_EQ(Xrm::flagi.drukowanie, 7) << "kinds the window does not offer keep their flags";
    EXPECT_TRUE(okno.isVisible()) << "the selection stays open behind the printout";

    // Shown again: the ticks are kept, the pairs are back at their first choice.
    okno.hide();
    // The hide/show cycle is what sends the pairs back to "Tylko". The boxes are not touched by
    // it.
    okno.show();
    for (const Rodzaj& r : rodzaje) {
        EXPECT_TRUE(pole(r)->isChecked()) << r.nazwa;
        if (r.zPara) {
            EXPECT_TRUE(pierwszy(r)->isChecked()) << r.nazwa;
        }
    }
    ok();
    // All pairs are back at "Tylko", so every ticked kind now gets 1.
    for (const Rodzaj& r : rodzaje) EXPECT_EQ(r.flagi->drukowanie, 1) << r.nazwa;

    // A kind left out prints nothing, whatever its pair says.
    drugi(rodzaje[2])->click();
    // Wio's pair is moved to "Wszystkie" first, then its box is cleared, so the 0 that follows
    // shows the box overrides the pair.
    pole(rodzaje[2])->click();
    ok();
    EXPECT_EQ(Wio::flagi.drukowanie, 0);
}

TEST_F(RaportFormTest, AllBoxTicksAndClearsEveryKind) {
    okno.show();
    auto* wszystkie = okno.findChild<QCheckBox*>("WszystkieCheckBox");
    ASSERT_NE(wszystkie, nullptr);
    // One kind is already ticked before "Wszystkie" is clicked: the first click still ticks every
    // kind, and the second clears them all.
    pole(rodzaje[0])->click();
    wszystkie->click();
    for (const Rodzaj& r : rodzaje) EXPECT_TRUE(pole(r)->isChecked()) << r.nazwa;
    wszystkie->click();
    for (const Rodzaj& r : rodzaje) EXPECT_FALSE(pole(r)->isChecked()) << r.nazwa;
    ok();
    // OK with every box clear sets each listed kind's flag to 0.
    for (const Rodzaj& r : rodzaje) EXPECT_EQ(r.flagi->drukowanie, 0) << r.nazwa;
}

TEST_F(RaportFormTest, CancelClosesWithoutTouchingTheFlags) {
    // Wio starts at 2. Its box is clicked before Cancel, so the unchanged 2 shows the click was
    // not applied.
    Wio::flagi.ustalDrukowanie(2);
    okno.show();
    pole(rodzaje[2])->click();
    QTest::mouseClick(okno.findChild<QPushButton*>("AnulujButton"), Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Rejected);
    EXPECT_EQ(Wio::flagi.drukowanie, 2);
    // An empty record means Cancel opened no window and asked no question through the scripted
    // dialogs.
    EXPECT_TRUE(d.zapis.isEmpty());
}

} // namespace
