// The zones editor: the zone list and its filter, the variant lists of the 7600, the message
// window on the working copy, the detection points, OK and the cancel warning.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "ui/strefy_form.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

// Returns the entry texts in list order, so a comparison checks both the entries and their order.
QStringList pozycje(const QComboBox* k) {
    QStringList wynik;
    for (int i = 0; i < k->count(); ++i) wynik << k->itemText(i);
    return wynik;
}

// Both ends are included: liczby(13, 16) gives "13", "14", "15", "16". It gives an empty list when
// od is greater than doL.
QStringList liczby(int od, int doL) {
    QStringList wynik;
    for (int i = od; i <= doL; ++i) wynik << QString::number(i);
    return wynik;
}

// Replaces the editable text the way typing does, then emits editingFinished directly, so the form
// reacts without a focus change or an Enter key.
void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

} // namespace

// On root type 4 all 1024 zones are listed and zone 1 is current. No element is declared, so the
// "only non-empty" filter leaves the list empty and the current zone at 0.
TEST(StrefyForm, NonEmptyFilterWithNoDetectionPointsListsNothingAndDisablesAll) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    TStrefyForm okno(nullptr, d);
    EXPECT_EQ(okno.podajBiezacaStrefe(), 1);
    EXPECT_EQ(okno.findChild<QComboBox*>("NumerStrefyComboBox")->count(), 1024);
    okno.findChild<QCheckBox*>("TylkoNiepusteCheckBox")->setChecked(true);
    EXPECT_EQ(okno.podajBiezacaStrefe(), 0);
    EXPECT_EQ(okno.findChild<QComboBox*>("NumerStrefyComboBox")->count(), 0);
    for (auto* g : okno.findChildren<QGroupBox*>())
        EXPECT_FALSE(g->isEnabled()) << g->title().toStdString();
    // With no zone current, the message memo shows two blank lines of 32 spaces each.
    EXPECT_EQ(okno.findChild<QPlainTextEdit*>("KomunikatMemo")->toPlainText(),
              QString(32, ' ') + "\n" + QString(32, ' '));
    EXPECT_EQ(okno.findChild<QLabel*>("LiczbaElementowLabel")->text(), "");

    // Next, with an empty list, leaves the current zone at 0.
    okno.findChild<QPushButton*>("NastepnyButton")->click(); // nothing to go to
    EXPECT_EQ(okno.podajBiezacaStrefe(), 0);
}

TEST(StrefyForm, DetectionPointsAndTheNonEmptyFilter) {
    Srodowisko s(4);
    auto deklaruj = [&](int linia, int adres, int kod, int numer) {
        Element& e = *s.c().elementyLinii[(linia - 1) * s.c().liczbaAdresow + adres - 1];
        e.ustalTypZKodu(kod);
        e.podajTyp().ustalNumer(numer);
    };
    // Two points fall in zone 40, on different lines, and one in zone 700. The filtered list holds
    // each zone once, in ascending order.
    deklaruj(2, 5, 1, 40);
    deklaruj(1, 9, 2, 40);
    deklaruj(3, 1, 2, 700);
    DialogiSkryptowane d;
    TStrefyForm okno(nullptr, d);
    okno.findChild<QCheckBox*>("TylkoNiepusteCheckBox")->setChecked(true);
    EXPECT_EQ(pozycje(okno.findChild<QComboBox*>("NumerStrefyComboBox")),
              QStringList({"40", "700"}));
    EXPECT_EQ(okno.podajBiezacaStrefe(), 40);
    auto* lista = okno.findChild<QListWidget*>("ElementyListBox");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), formatujQ(387, 1, 9, "KFB-210"));
    EXPECT_EQ(lista->item(1)->text(), formatujQ(387, 2, 5, "KFA-210"));
    EXPECT_EQ(okno.findChild<QLabel*>("LiczbaElementowLabel")->text(), "2");
    okno.findChild<QPushButton*>("NastepnyButton")->click();
    // From 40, Next goes to 700, then back to 40. From 40, Previous wraps round to 700.
    okno.findChild<QPushButton*>("NastepnyButton")->click(); // wraps
    EXPECT_EQ(okno.podajBiezacaStrefe(), 40);
    okno.findChild<QPushButton*>("PoprzedniButton")->click();
    EXPECT_EQ(okno.podajBiezacaStrefe(), 700);
}

// Root type 3. Zone 2 lies within the first four zones and offers only 13 to 16, starting at 15.
TEST(StrefyForm, The7600OffersVariants13To16InItsFirstFourZones) {
    Srodowisko s(3);
    DialogiSkryptowane d;
    TStrefyForm okno(nullptr, d);
    auto* numer = okno.findChild<QComboBox*>("NumerStrefyComboBox");
    auto* wariant = okno.findChild<QComboBox*>("WariantComboBox");
    wpisz(numer, "2");
    EXPECT_EQ(pozycje(wariant), liczby(13, 16));
    EXPECT_EQ(wariant->currentText(), "15");
    // Typing 5 here, a value outside the offered list, clears the box's text, and the working copy
    // keeps 15.
    wpisz(wariant, "5"); // a variant the panel takes elsewhere, not in this zone
    EXPECT_EQ(wariant->currentText(), "");
    EXPECT_EQ(okno.kopia(2)->podajWariant(), 15);
    // Entry 0 of this list is variant 13.
    wariant->activated(0);
    EXPECT_EQ(okno.kopia(2)->podajWariant(), 13);

    wpisz(numer, "5");
    // Zone 5 lies outside the first four and offers the full 1 to 17.
    EXPECT_EQ(pozycje(wariant), liczby(1, 17));
    wpisz(wariant, "5");
    EXPECT_EQ(okno.kopia(5)->podajWariant(), 5);
    std::string opis;
    okno.kopia(5)->opisWariantu(opis);
    EXPECT_EQ(okno.findChild<QPlainTextEdit*>("OpisWariantuMemo")->toPlainText(), naQString(opis));
    // Text that is not a number clears the description but leaves the copy's variant at 5.
    wpisz(wariant, "x");
    EXPECT_EQ(okno.kopia(5)->podajWariant(), 5);
    EXPECT_EQ(okno.findChild<QPlainTextEdit*>("OpisWariantuMemo")->toPlainText(), "");

    // 1025 lies past the last of the 1024 zones, so no zone is current and Modify is disabled.
    wpisz(numer, "1025"); // outside the zones: none current
    EXPECT_EQ(okno.podajBiezacaStrefe(), 0);
    EXPECT_FALSE(okno.findChild<QPushButton*>("ModyfikujButton")->isEnabled());
}

TEST(StrefyForm, MessageAndVariantReachTheZonesOnlyOnOk) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    // Edits zone 12 (index 11) through the form: entry 8 is variant 9, and the message window's
    // first part is replaced with "Magazyn". The memo then starts with that text padded with
    // spaces.
    auto zmien = [&](TStrefyForm& okno) {
        wpisz(okno.findChild<QComboBox*>("NumerStrefyComboBox"), "12");
        okno.findChild<QComboBox*>("WariantComboBox")->activated(8); // variant 9
        d.okna.push_back([](QDialog& o) {
            auto* pole = o.findChild<QLineEdit*>("KomPart1Edit");
            pole->clear();
            QTest::keyClicks(pole, "Magazyn");
            o.findChild<QPushButton*>("OkButton")->click();
            return o.result();
        });
        okno.findChild<QPushButton*>("ModyfikujButton")->click();
        EXPECT_TRUE(okno.findChild<QPlainTextEdit*>("KomunikatMemo")
                        ->toPlainText()
                        .startsWith("Magazyn  "));
    };
    // The message is taken before any form exists, to check the cancelled edit against it.
    const std::string przedtem = s.c().strefy[11]->podajKomunikat();
    {
        TStrefyForm okno(nullptr, d);
        okno.show();
        zmien(okno);
        // d.odpowiedzi answers the yes/no warning that Cancel raises when there are unsaved edits.
        d.odpowiedzi = {true}; // the cancel warning: OK, throw the changes away
        okno.findChild<QPushButton*>("AnulujButton")->click();
        EXPECT_FALSE(okno.isVisible());
    }
    // After the cancelled edit, zone 12 keeps variant 2, its message and a change count of 0.
    EXPECT_EQ(s.c().strefy[11]->podajWariant(), 2);
    EXPECT_EQ(s.c().strefy[11]->podajKomunikat(), przedtem);
    EXPECT_EQ(s.c().podajZmiany(), 0);
    {
        TStrefyForm okno(nullptr, d);
        okno.show();
        zmien(okno);
        okno.findChild<QPushButton*>("OkButton")->click();
    }
    EXPECT_EQ(s.c().strefy[11]->podajWariant(), 9);
    // The first 32 characters of the message are its first part: "Magazyn" (7) plus 25 spaces
    // makes 32, and the rest of the old message from position 32 is kept.
    EXPECT_EQ(s.c().strefy[11]->podajKomunikat(),
              "Magazyn" + std::string(25, ' ') + przedtem.substr(32));
    EXPECT_EQ(s.c().podajZmiany(), 1);
    // Zone 11 (index 10) is untouched, so OK wrote back only the zone that was edited.
    EXPECT_EQ(s.c().strefy[10]->podajWariant(), 2);
}
