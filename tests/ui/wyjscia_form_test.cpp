// The relays and signal lines editors: the fault relay, navigation, what a type or variant change
// does to the output's entries in the working stack, the continuity bit, the delay, OK and cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "ui/ls_form.h"
#include "ui/nawigator_numerow.h"
#include "ui/pk_form.h"
#include "ui/pole_czasu.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

// Adds zones 1 to ile for one output in mode 128, with the last two arguments zero.
void dodajStrefy(Stos& stos, int kod, int numer, int ile) {
    for (int z = 1; z <= ile; ++z) stos.dodajPrzypisanie(kod, numer, 0, 128, z, 0, 0);
}

} // namespace

// Relay 1 shows the fixed description, text 175, and its type, variant, delay, continuity and
// browse controls are disabled.
TEST(PkForm, FaultRelayIsFixedAndNextWrapsToIt) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    TPkForm okno(nullptr, d);
    okno.show();
    EXPECT_EQ(okno.biezace()->podajNumer(), 1);
    EXPECT_EQ(okno.findChild<QPlainTextEdit*>("OpisTypuMemo")->toPlainText(), tekstQ(175));
    for (const char* nazwa : {"TypComboBox", "WariantComboBox", "OpoznienieEdit",
                              "KontrolaCiaglosciCheckBox", "PrzegladajZmienButton"})
        EXPECT_FALSE(okno.findChild<QWidget*>(nazwa)->isEnabled()) << nazwa;

    // Choosing relay 16 enables the controls. Next from 16 wraps to 1, and Previous from 1 returns
    // to 16.
    okno.podajNawigator()->wybierz(1, 16);
    EXPECT_TRUE(okno.findChild<QComboBox*>("TypComboBox")->isEnabled());
    okno.findChild<QPushButton*>("NastepnyButton")->click();
    EXPECT_EQ(okno.biezace()->podajNumer(), 1);
    okno.findChild<QPushButton*>("PoprzedniButton")->click();
    EXPECT_EQ(okno.biezace()->podajNumer(), 16);

    // The scripted answer accepts the discard prompt, and relay 1 keeps type 0.
    d.odpowiedzi = {true};
    okno.reject();
    EXPECT_EQ(s.c().pk[0]->podajTyp(), 0);
}

// A variant change that changes what the list holds empties it in the copy at once; one that
// keeps the kind keeps the entries. Cancel leaves the live stack as it was, OK takes the copy.
TEST(PkForm, VariantChangeEmptiesTheListOnlyWhenItsKindChanges) {
    // zostaje is the number of PK 2 entries expected after the variant change.
    struct Przypadek {
        int typ, wariantPrzed, wariantPo, zostaje;
    };
    // Type 4 from variant 7 to 8 empties PK 2's three entries, while type 3 from 5 to 6 and type 4
    // from 8 to 9 keep all three. Type 1 from 2 to 1 empties them.
    for (const Przypadek p : {Przypadek{4, 7, 8, 0}, Przypadek{3, 5, 6, 3}, Przypadek{4, 8, 9, 3},
                              Przypadek{1, 2, 1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << p.typ << ": " << p.wariantPrzed << " -> " << p.wariantPo);
        // Each case runs once with Cancel and once with OK, each in a fresh environment.
        for (const bool ok : {false, true}) {
            Srodowisko s(4);
            // pk[1] is PK 2, matching stack number 2 and wybierz(1, 2).
            Pk& zywy = *s.c().pk[1];
            zywy.ustalTyp(p.typ);
            zywy.ustalWariant(p.wariantPrzed);
            dodajStrefy(*s.c().stos, Stos::kodPk, 2, 3);
            // PK 3's two entries act as a control: no step may change them.
            dodajStrefy(*s.c().stos, Stos::kodPk, 3, 2);
            DialogiSkryptowane d;
            TPkForm okno(nullptr, d);
            okno.show();
            okno.podajNawigator()->wybierz(1, 2);
            EXPECT_EQ(okno.findChild<QLabel*>("PrzypisaneStrefyLabel")->text(), "3");
            wpisz(okno.findChild<QComboBox*>("WariantComboBox"), QString::number(p.wariantPo));
            EXPECT_EQ(okno.biezace()->podajWariant(), p.wariantPo);
            EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodPk, 2, 0, 0), p.zostaje);
            EXPECT_EQ(okno.findChild<QLabel*>("PrzypisaneStrefyLabel")->text(),
                      QString::number(p.zostaje));
            EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodPk, 3, 0, 0), 2);
            // Before any button is clicked, the live stack still has all three PK 2 entries.
            EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 2, 0, 0), 3);
            if (ok) {
                okno.findChild<QPushButton*>("OkButton")->click();
                EXPECT_EQ(zywy.podajWariant(), p.wariantPo);
                EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 2, 0, 0), p.zostaje);
                EXPECT_EQ(s.c().podajZmiany(), 1);
            } else {
                d.odpowiedzi = {true};
                okno.findChild<QPushButton*>("AnulujButton")->click();
                EXPECT_EQ(zywy.podajWariant(), p.wariantPrzed);
                EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 2, 0, 0), 3);
            }
            EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 3, 0, 0), 2);
        }
    }
}

TEST(PkForm, TypeChangeStartsAtVariantOneAndKeepsTheContinuityBit) {
    Srodowisko s(4);
    Pk& zywy = *s.c().pk[2];
    zywy.ustalTyp(3);
    // The continuity bit is carried in the variant value alongside the variant number.
    zywy.ustalWariant(5 | Wyjscie::ciaglosc);
    dodajStrefy(*s.c().stos, Stos::kodPk, 3, 2);
    DialogiSkryptowane d;
    TPkForm okno(nullptr, d);
    okno.show();
    okno.podajNawigator()->wybierz(1, 3);
    EXPECT_TRUE(okno.findChild<QCheckBox*>("KontrolaCiaglosciCheckBox")->isChecked());
    auto* wariant = okno.findChild<QComboBox*>("WariantComboBox");
    // Type 3 offers 8 variants and type 4 offers 22.
    EXPECT_EQ(wariant->count(), 8);

    // The type change resets the variant to 1 but keeps the continuity checkbox.
    wpisz(okno.findChild<QComboBox*>("TypComboBox"), "4");
    EXPECT_EQ(wariant->count(), 22);
    EXPECT_EQ(wariant->currentText(), "1");
    EXPECT_TRUE(okno.findChild<QCheckBox*>("KontrolaCiaglosciCheckBox")->isChecked());
    EXPECT_EQ(okno.stosRoboczy().liczbaPrzypisan(Stos::kodPk, 3, 0, 0), 0); // mode 128 -> 0

    // A type the relay does not have, or no number at all, is refused and blanks the combo.
    wpisz(okno.findChild<QComboBox*>("TypComboBox"), "7");
    EXPECT_EQ(okno.findChild<QComboBox*>("TypComboBox")->currentText(), "");
    EXPECT_EQ(okno.biezace()->podajTyp(), 4);
    // Variant 23 is beyond type 4's 22 and is refused; the stored value stays 1 with the
    // continuity bit.
    wpisz(wariant, "23");
    EXPECT_EQ(okno.biezace()->podajWariant(), 1 | Wyjscie::ciaglosc);

    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_EQ(zywy.podajTyp(), 4);
    EXPECT_EQ(zywy.podajWariant(), 1 | Wyjscie::ciaglosc);
    EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 3, 0, 0), 0);
}

TEST(PkForm, DelayOnlyForTypesThreeAndFourThroughTheSetters) {
    Srodowisko s(4);
    // PK 2 gets type 3, which has a delay; PK 3 gets type 1, which has none.
    s.c().pk[1]->ustalTyp(3);
    s.c().pk[2]->ustalTyp(1);
    DialogiSkryptowane d;
    TPkForm okno(nullptr, d);
    okno.show();
    okno.podajNawigator()->wybierz(1, 2);
    auto* czas = okno.findChild<PoleCzasu*>("OpoznienieEdit");
    ASSERT_TRUE(czas->isEnabled());
    czas->selectAll();
    QTest::keyClicks(czas, "1245");
    emit czas->editingFinished();
    // Twelve minutes are stored as 10:00, the seconds given up.
    EXPECT_EQ(czas->text(), "10:00");
    czas->selectAll();
    QTest::keyClicks(czas, "0330");
    emit czas->editingFinished();
    EXPECT_EQ(czas->text(), "03:30");

    // PK 3 shows a disabled 00:00. PK 2's 03:30 stays in the copy and is written on OK.
    okno.podajNawigator()->wybierz(1, 3);
    EXPECT_FALSE(czas->isEnabled());
    EXPECT_EQ(czas->text(), "00:00");
    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_EQ(s.c().pk[1]->podajOpoznienieMin(), 3);
    EXPECT_EQ(s.c().pk[1]->podajOpoznienieSek(), 30);
}

TEST(LsForm, SignalLinesHaveTheirTypesAndNoContinuity) {
    Srodowisko s(4);
    s.c().ls[7]->ustalTyp(1);
    s.c().ls[7]->ustalWariant(2);
    dodajStrefy(*s.c().stos, Stos::kodLs, 8, 4);
    DialogiSkryptowane d;
    TLsForm okno(nullptr, d);
    okno.show();
    // The signal line type list has 6 entries, and the continuity checkbox is hidden.
    EXPECT_EQ(okno.findChild<QComboBox*>("TypComboBox")->count(), 6);
    EXPECT_FALSE(okno.findChild<QCheckBox*>("KontrolaCiaglosciCheckBox")->isVisible());
    EXPECT_TRUE(okno.findChild<QComboBox*>("TypComboBox")->isEnabled()); // line 1 is no fault relay
    okno.findChild<QPushButton*>("PoprzedniButton")->click();
    EXPECT_EQ(okno.biezace()->podajNumer(), 8);
    EXPECT_EQ(okno.findChild<QLabel*>("PrzypisaneStrefyLabel")->text(), "4");
    EXPECT_TRUE(okno.findChild<QPushButton*>("PrzegladajZmienButton")->isEnabled());
    wpisz(okno.findChild<QComboBox*>("TypComboBox"), "5"); // variant 1: no zones
    EXPECT_FALSE(okno.findChild<QPushButton*>("PrzegladajZmienButton")->isEnabled());
    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_EQ(s.c().ls[7]->podajTyp(), 5);
    EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodLs, 8, 0, 0), 0);
}
