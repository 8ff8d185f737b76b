// The control lines editor: the supervised output, the two messages through the message window,
// OK and cancel.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/outputs/lk.h"
#include "ui/lk_form.h"
#include "ui/nawigator_numerow.h"
#include "wspolne/srodowisko.h"

namespace {

// The message window's answer: `tekst` typed into its first line, then OK.
std::function<int(QDialog&)> wpiszKomunikat(const char* tekst, QString* tytul) {
    // The lambda keeps only the two pointers, so `tekst` and the QString behind `tytul` must still
    // be alive when the scripted window opens; here they are a literal and locals of the test.
    return [tekst, tytul](QDialog& o) {
        *tytul = o.windowTitle();
        auto* pole = o.findChild<QLineEdit*>("KomPart1Edit");
        // Cleared first so the typed text replaces, rather than extends, what the window shows for
        // the current line.
        pole->clear();
        QTest::keyClicks(pole, tekst);
        o.findChild<QPushButton*>("OkButton")->click();
        return o.result();
    };
}

} // namespace

TEST(LkForm, MessagesGoThroughTheMessageWindowAndReachTheLineOnlyOnOk) {
    // The same edit runs twice: the false pass leaves by cancel and expects the live line
    // untouched, the true pass leaves by OK and expects both messages written back.
    for (const bool ok : {false, true}) {
        // A fresh environment on each pass, so edits made in the first pass cannot reach the
        // second.
        Srodowisko s(4);
        // Read before any editing, for the cancel pass to compare against.
        const std::string alarmPrzed = s.c().lk[2]->podajKomunikatAlarmu();
        DialogiSkryptowane d;
        TLkForm okno(nullptr, d);
        okno.show();
        // The later checks read `lk[2]`, the zero-based index of entry 3 chosen here.
        okno.podajNawigator()->wybierz(1, 3);
        QString tytulUszkodzenia, tytulAlarmu;
        // Scripted answers are used in order: the first window to open gets "Pompa", the second
        // "Zbiornik", so the two clicks below must stay in this order.
        d.okna = {wpiszKomunikat("Pompa", &tytulUszkodzenia),
                  wpiszKomunikat("Zbiornik", &tytulAlarmu)};
        okno.findChild<QPushButton*>("ModyfikujUszkodzenieButton")->click();
        okno.findChild<QPushButton*>("ModyfikujAlarmButton")->click();
        EXPECT_NE(tytulUszkodzenia, tytulAlarmu); // modes 2 and 3 name their message
        // The memo shows the message padded with spaces, so the check is a prefix followed by
        // spaces rather than equality.
        EXPECT_TRUE(okno.findChild<QPlainTextEdit*>("KomunikatUszkodzeniaMemo")
                        ->toPlainText()
                        .startsWith("Pompa   "));
        EXPECT_TRUE(okno.findChild<QPlainTextEdit*>("KomunikatAlarmuMemo")
                        ->toPlainText()
                        .startsWith("Zbiornik   "));
        // The working copy already holds the new alarm message before OK, while the live line is
        // only written on OK.
        EXPECT_EQ(okno.biezaca()->podajKomunikatAlarmu().substr(0, 9), "Zbiornik ");
        if (ok) {
            okno.findChild<QPushButton*>("OkButton")->click();
            EXPECT_EQ(s.c().lk[2]->podajKomunikatUszkodzenia().substr(0, 6), "Pompa ");
            // The stored message is padded to 64 characters: "Zbiornik" (8) plus 56 spaces.
            EXPECT_EQ(s.c().lk[2]->podajKomunikatAlarmu().size(), 64u);
            EXPECT_EQ(s.c().lk[2]->podajKomunikatAlarmu().substr(0, 9), "Zbiornik ");
        } else {
            // Cancel asks first; answering true lets the window close and drop the working copy.
            d.odpowiedzi = {true};
            okno.findChild<QPushButton*>("AnulujButton")->click();
            EXPECT_EQ(s.c().lk[2]->podajKomunikatAlarmu(), alarmPrzed);
        }
    }
}

TEST(LkForm, SupervisedOutputOnlyForVariantOneAndAlwaysOneThatExists) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    TLkForm okno(nullptr, d);
    okno.show();
    // Used only to print the group box's title if the assertion below fails.
    auto* grupa = okno.findChild<QGroupBox*>();
    auto* wariant = okno.findChild<QComboBox*>("WariantComboBox");
    auto* numer = okno.findChild<QComboBox*>("NumerWyjsciaComboBox");
    wariant->setCurrentIndex(0);
    // `setCurrentIndex` does not emit `activated`, so the test emits it as a user's choice would.
    emit wariant->activated(0);
    EXPECT_FALSE(numer->isEnabled());
    wariant->setCurrentIndex(1);
    emit wariant->activated(1);
    ASSERT_TRUE(numer->isEnabled()) << grupa->title().toStdString();

    // Relay 12 exists; switching to signal lines, which end at 8, takes line 1.
    numer->setCurrentIndex(11);
    // Index 11 is the twelfth item, relay 12.
    emit numer->activated(11);
    EXPECT_EQ(okno.biezaca()->podajNumerWyjscia(), 12);
    okno.findChild<QRadioButton*>("LiniaSygnalowaRadioButton")->click();
    EXPECT_EQ(okno.biezaca()->podajGrupe(), 2);
    EXPECT_EQ(okno.biezaca()->podajNumerWyjscia(), 1);
    EXPECT_EQ(numer->currentText(), "1");
    // Signal line 9 does not exist: refused, the combo blank, the line unchanged.
    numer->setCurrentIndex(8);
    // Index 8 is the ninth item, past the eight signal lines.
    emit numer->activated(8);
    // -1 is the combo box's "no current item".
    EXPECT_EQ(numer->currentIndex(), -1);
    EXPECT_EQ(okno.biezaca()->podajNumerWyjscia(), 1);

    // The window starts on `lk[0]`, so OK writes the variant, group and number there.
    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_EQ(s.c().lk[0]->podajWariant(), 1);
    EXPECT_EQ(s.c().lk[0]->podajGrupe(), 2);
    EXPECT_EQ(s.c().lk[0]->podajNumerWyjscia(), 1);
}
