// The WIO editor: its number list and filter, the variant change that empties the WIO's list in
// the working stack, the input control group by firmware, and OK and Cancel on the records.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "ui/wio_form.h"
#include "wspolne/srodowisko.h"

namespace {

void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

// Counts the stack's WIO entries for that number, with the last two arguments zero.
int wpisy(const Stos& s, int numer) {
    return s.liczbaPrzypisan(Stos::kodWio, numer, 0, 0);
}

} // namespace

TEST(WioForm, DeclaredOnlyWithNoWioListsNothingAndNextWrapsFromLastToFirst) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    TWioForm okno(nullptr, d);
    auto* numer = okno.findChild<QComboBox*>("NumerWioComboBox");
    // The editor opens on WIO 1.
    EXPECT_EQ(okno.podajBiezacy(), 1);
    wpisz(numer, "250");
    // Next from 250 gives 1, and Previous from 1 gives 250: the number list wraps at 250.
    okno.findChild<QPushButton*>("NastepnyButton")->click();
    EXPECT_EQ(okno.podajBiezacy(), 1);
    okno.findChild<QPushButton*>("PoprzedniButton")->click();
    EXPECT_EQ(okno.podajBiezacy(), 250);
    wpisz(numer, "251"); // outside the WIO: none current
    EXPECT_EQ(okno.podajBiezacy(), 0);

    // A fresh environment declares no WIO. The filtered list is therefore empty, nothing is
    // current, every group box is disabled, and Next finds nothing.
    okno.findChild<QCheckBox*>("TylkoZadeklarowaneCheckBox")->setChecked(true);
    EXPECT_EQ(numer->count(), 0);
    EXPECT_EQ(okno.podajBiezacy(), 0);
    for (auto* g : okno.findChildren<QGroupBox*>())
        EXPECT_FALSE(g->isEnabled()) << g->title().toStdString();
    // A message field with no WIO behind it shows 32 spaces.
    EXPECT_EQ(okno.findChild<QLineEdit*>("Komunikat1Edit")->text(), QString(32, ' '));
    okno.findChild<QPushButton*>("NastepnyButton")->click();
    EXPECT_EQ(okno.podajBiezacy(), 0);
}

TEST(WioForm, AModeChangeEmptiesTheListInTheCopyAndCancelRestoresIt) {
    Srodowisko s(4);
    Wio& zywy = *s.c().wio[1];
    zywy.ustalWariant(18); // k of n zones
    zywy.ustalStrefyK(2);
    for (int z = 1; z <= 3; ++z)
        s.c().stos->dodajPrzypisanie(Stos::kodWio, 2, 0, Stos::trybStrefy, z, 0, 0);
    DialogiSkryptowane d;
    {
        TWioForm okno(nullptr, d);
        okno.show();
        wpisz(okno.findChild<QComboBox*>("NumerWioComboBox"), "2");
        auto* wariant = okno.findChild<QComboBox*>("WariantComboBox");
        // Moving from variant 18 to 19 keeps the zone list and the K value.
        wpisz(wariant, "19"); // still zones: the list stays
        EXPECT_EQ(wpisy(okno.stosRoboczy(), 2), 3);
        EXPECT_EQ(okno.kopia(2)->podajStrefyK(), 2);
        // Variant 10 takes WIO inputs instead of zones. The copy's list is emptied and K drops to
        // 1, but only in the working copy.
        wpisz(wariant, "10"); // WIO inputs
        EXPECT_EQ(okno.kopia(2)->podajWariant(), 10);
        EXPECT_EQ(wpisy(okno.stosRoboczy(), 2), 0);
        EXPECT_EQ(okno.kopia(2)->podajStrefyK(), 1);
        wpisz(wariant, "x"); // not a number: blank, nothing changed
        EXPECT_EQ(wariant->currentText(), "");
        EXPECT_EQ(okno.kopia(2)->podajWariant(), 10);
        d.odpowiedzi = {true}; // throw the changes away
        okno.findChild<QPushButton*>("AnulujButton")->click();
    }
    // Cancel leaves the live WIO, its three stack entries and the change count as they were.
    EXPECT_EQ(zywy.podajWariant(), 18);
    EXPECT_EQ(zywy.podajStrefyK(), 2);
    EXPECT_EQ(wpisy(*s.c().stos, 2), 3);
    EXPECT_EQ(s.c().podajZmiany(), 0);
}

TEST(WioForm, OkWritesVariantInputsMessagesAndTheStack) {
    Srodowisko s(4);
    s.c().stos->dodajPrzypisanie(Stos::kodWio, 1, 0, Stos::trybStrefy, 9, 0, 0);
    s.c().wio[0]->ustalWariant(2);
    const std::string komunikat3 = s.c().wio[2]->podajKomunikat(3);
    DialogiSkryptowane d;
    {
        TWioForm okno(nullptr, d);
        okno.show();
        // Index 0 sets variant 0, which OK later writes to the record.
        okno.findChild<QComboBox*>("WariantComboBox")->activated(0); // nothing drives it now
        auto* pole = okno.findChild<QLineEdit*>("Komunikat1Edit");
        pole->selectAll();
        QTest::keyClicks(pole, "Kotlownia");
        auto* uzycie = okno.findChild<QComboBox*>("Wejscie2ComboBox");
        uzycie->activated(1); // a fire-alarm input, in zone 1
        // A fire-alarm input gets no message of its own, so its field is disabled.
        EXPECT_FALSE(okno.findChild<QLineEdit*>("Komunikat2Edit")->isEnabled());
        // Zone 1025 is refused and the input keeps zone 1; zone 40 is then accepted.
        wpisz(okno.findChild<QComboBox*>("Strefa2ComboBox"), "1025"); // no such zone
        EXPECT_EQ(okno.kopia(1)->podajWejscieStrefa(2), 1);
        wpisz(okno.findChild<QComboBox*>("Strefa2ComboBox"), "40");
        okno.findChild<QPushButton*>("OkButton")->click();
        EXPECT_TRUE(okno.czyZatwierdzone());
    }
    const Wio& w = *s.c().wio[0];
    EXPECT_EQ(w.podajWariant(), 0);
    EXPECT_EQ(w.podajWejscieStrefa(2), 40);
    // Field 1 is message index 0. Messages are stored 32 characters wide: 9 letters plus 23
    // spaces.
    EXPECT_EQ(w.podajKomunikat(0), "Kotlownia" + std::string(23, ' '));
    // Variant 0 takes no entries, so OK drops WIO 1's zone entry from the live stack.
    EXPECT_EQ(wpisy(*s.c().stos, 1), 0);
    // Editing WIO 1 leaves another WIO's messages unchanged.
    EXPECT_EQ(s.c().wio[2]->podajKomunikat(3), komunikat3);
    EXPECT_EQ(s.c().podajZmiany(), 1);
}

TEST(WioForm, InputControlGroupFromFirmware40) {
    // The input control group is hidden with firmware 3.9 and shown with 4.0.
    for (const auto& [id, widoczna] : {std::pair{"PSC7800V3.9", false}, {"PSC7800V4.0", true}}) {
        Srodowisko s(4);
        ASSERT_NE(s.c().odczytajIdentyfikacje(id), 0) << id;
        DialogiSkryptowane d;
        TWioForm okno(nullptr, d);
        okno.show();
        EXPECT_EQ(okno.findChild<QGroupBox*>("KontrolaWejscGroupBox")->isVisible(), widoczna) << id;
    }
}
