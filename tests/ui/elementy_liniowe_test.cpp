// The line elements editor: the working copy, navigation with the duplicate check, the type list
// per panel type, the factory number, the sensor rules and OK, each ending on the element table.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "fokus.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

Element& element(Centrala& c, int linia, int adres) {
    return *c.elementyLinii[static_cast<std::size_t>((linia - 1) * c.liczbaAdresow + adres - 1)];
}

// Declares an element straight in the panel's table before any window opens: the type from its
// code, the mode only when tryb is 0 or more, then the logical number. An ASSERT here ends only
// this helper, so a refused code or number leaves the test running with a half-set element.
void deklaruj(Centrala& c, int linia, int adres, int kod, int numer, int tryb = -1) {
    Element& e = element(c, linia, adres);
    ASSERT_EQ(e.ustalTypZKodu(kod), 0);
    if (tryb >= 0) e.podajTyp().ustalTryb(tryb);
    ASSERT_EQ(e.podajTyp().ustalNumer(numer), 0);
}

// Selecting the whole text first makes the typed digits replace the old value. editingFinished is
// emitted directly, so the window acts on the value without focus having to leave the field.
void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

template <class T>
T* pole(QWidget& okno, const char* nazwa) {
    auto* w = okno.findChild<T*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// The duplicate warning, answered: records what it said.
struct Ostrzezenia {
    QStringList teksty;
    // Builds a scripted answer for DialogiSkryptowane::okna. It records the warning's first and
    // third line joined by " | ", then accepts the window when ok is true and rejects it
    // otherwise. The lambda captures this, so the Ostrzezenia must outlive the queued answer, as
    // the fixture member does.
    std::function<int(QDialog&)> odpowiedz(bool ok) {
        return [this, ok](QDialog& o) {
            teksty << o.findChild<QLabel*>("Wiersz1Label")->text() + " | " +
                          o.findChild<QLabel*>("Wiersz3Label")->text();
            return ok ? QDialog::Accepted : QDialog::Rejected;
        };
    }
};

class ElementyLiniowe : public ::testing::Test {
protected:
    // Each call builds a new window and replaces any earlier one. The tests declare elements
    // before calling it, so the window starts from them.
    void otworz() { okno = std::make_unique<TElementyLinioweForm>(nullptr, dialogi); }
    // Moves as a user would: types the line, then the address, each acted on as a finished edit.
    // Leaving the current element this way goes through the duplicate check.
    void idz(int linia, int adres) {
        wpisz(pole<QComboBox>(*okno, "LiniaComboBox"), QString::number(linia));
        wpisz(pole<QComboBox>(*okno, "ElementComboBox"), QString::number(adres));
    }
    // (0, 0) stands for no current element, as after typing an address outside the line.
    std::pair<int, int> gdzie() const {
        const Element* e = okno->biezacy();
        return e != nullptr ? std::pair{e->podajLinie(), e->podajAdres()} : std::pair{0, 0};
    }
    void nastepny() { pole<QPushButton>(*okno, "NastepnyButton")->click(); }
    // Alt+letter presses the captioned button (which clicks after its short press animation).
    void skrot(Qt::Key litera, const char* przycisk) {
        // The spy is set up before the key press, so the delayed click is not missed; wait runs
        // the event loop for up to two seconds.
        QSignalSpy klik(pole<QPushButton>(*okno, przycisk), &QPushButton::clicked);
        QTest::keyClick(okno.get(), litera, Qt::AltModifier);
        EXPECT_TRUE(klik.wait(2000)) << przycisk;
    }

    Srodowisko s{4};
    DialogiSkryptowane dialogi;
    Ostrzezenia ostrzezenia;
    std::unique_ptr<TElementyLinioweForm> okno;
};

} // namespace

// Two elements declared with code 64 and logical number 3 clash when the editor leaves 2/5.
TEST_F(ElementyLiniowe, DuplicateWioNumberWarnsCancelStaysOkClearsTheOther) {
    deklaruj(s.c(), 1, 9, 64, 3);
    deklaruj(s.c(), 2, 5, 64, 3);
    otworz();
    idz(2, 5);
    dialogi.okna.push_back(ostrzezenia.odpowiedz(false));
    // Rejecting the warning keeps the editor on 2/5 and leaves 1/9's number in the working copy.
    // The warning names the number, then the other element's type, line and address.
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(2, 5));
    EXPECT_EQ(ostrzezenia.teksty,
              QStringList({formatujQ(46002, 3) + " | " + formatujQ(46004, "WIO-201", 1, 9)}));
    EXPECT_EQ(okno->kopia(1, 9)->podajTyp().podajNumer(), 3);

    // Accepting moves on to 2/6 and clears the number of the other element, 1/9, not of the one
    // being left.
    dialogi.okna.push_back(ostrzezenia.odpowiedz(true));
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(2, 6));
    EXPECT_EQ(okno->kopia(1, 9)->podajTyp().podajNumer(), 0);
    EXPECT_EQ(element(s.c(), 1, 9).podajTyp().podajNumer(), 3); // the table waits for OK

    // OK writes the copy into the table: 1/9 loses its number, 2/5 keeps 3, and one change is
    // counted.
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_EQ(element(s.c(), 1, 9).podajTyp().podajNumer(), 0);
    EXPECT_EQ(element(s.c(), 2, 5).podajTyp().podajNumer(), 3);
    EXPECT_EQ(s.c().podajZmiany(), 1);
}

// The duplicate check also runs on OK; a rejected warning keeps the editor open with nothing
// written.
TEST_F(ElementyLiniowe, OkRunsTheDuplicateCheckAndCancelKeepsTheWindowOpen) {
    deklaruj(s.c(), 1, 5, 96, 2);
    deklaruj(s.c(), 1, 6, 96, 2);
    otworz();
    okno->show();
    idz(1, 6);
    dialogi.okna.push_back(ostrzezenia.odpowiedz(false));
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(s.c().podajZmiany(), 0);
    dialogi.odpowiedzi = {true}; // "Uwaga! Zmiany będą anulowane!": OK
    // The confirmed Anuluj closes the editor and writes nothing, so both elements keep number 2.
    pole<QPushButton>(*okno, "AnulujButton")->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(element(s.c(), 1, 5).podajTyp().podajNumer(), 2);
    EXPECT_EQ(element(s.c(), 1, 6).podajTyp().podajNumer(), 2);
}

TEST_F(ElementyLiniowe, ConflictsAreWithinAKindAndTheHvaHltFamily) {
    // Each case holds the other element's code, the code of the element being left, and whether
    // the pair should warn.
    struct Przypadek {
        int kodInny, kod;
        bool konflikt;
    };
    for (const Przypadek& p :
         {Przypadek{81, 88, true}, Przypadek{83, 84, true}, Przypadek{64, 66, false},
          Przypadek{80, 81, false}, Przypadek{96, 97, false}, Przypadek{103, 103, true},
          Przypadek{1, 64, false}}) {
        // Both elements get logical number 4 on every pass, and the editor is rebuilt, so each
        // case starts from its own declarations and only the codes vary.
        deklaruj(s.c(), 1, 5, p.kodInny, 4);
        deklaruj(s.c(), 1, 6, p.kod, 4);
        otworz();
        idz(1, 6);
        // A rejected answer is queued only where a warning is expected. An unexpected warning
        // fails inside DialogiSkryptowane for lack of an answer, and a missing one leaves okna
        // non-empty below.
        if (p.konflikt) dialogi.okna.push_back(ostrzezenia.odpowiedz(false));
        nastepny();
        EXPECT_EQ(gdzie(), p.konflikt ? std::make_pair(1, 6) : std::make_pair(1, 7))
            << p.kodInny << " " << p.kod;
        EXPECT_TRUE(dialogi.okna.empty());
    }
    // Three warnings, one for each case marked as a conflict.
    EXPECT_EQ(ostrzezenia.teksty.size(), 3);
}

TEST_F(ElementyLiniowe, KfdSensorRulesAndSensitivityPositions) {
    deklaruj(s.c(), 1, 1, 20, 1, 0x01); // KFD with only UV active
    otworz();
    QWidget& panel = *pole<QWidget>(*okno, "PanelWieloczujnikowy");
    auto* ir = pole<QCheckBox>(panel, "SensorIRCheckBox");
    auto* uv = pole<QCheckBox>(panel, "SensorUVCheckBox");
    auto* cieplo = pole<QCheckBox>(*okno, "SensorCieplaCheckBox");
    auto* interakcja = pole<QComboBox>(*okno, "InterakcjaComboBox");
    auto* czulosc = pole<QComboBox>(*okno, "CzuloscComboBox");
    // With UV as the only sensor, its box is ticked but locked, and the interaction list shows a
    // dash and is disabled.
    EXPECT_TRUE(uv->isChecked());
    EXPECT_FALSE(uv->isEnabled());
    EXPECT_TRUE(ir->isEnabled());
    EXPECT_EQ(interakcja->currentText(), "  - ");
    EXPECT_FALSE(interakcja->isEnabled());

    // Turning IR on gives two sensors, which unlocks every sensor box and the interaction list.
    ir->click();
    EXPECT_TRUE(uv->isEnabled() && ir->isEnabled() && cieplo->isEnabled());
    EXPECT_TRUE(interakcja->isEnabled());
    // activated is emitted directly, as a user's pick from the list would be. Of the two
    // sensitivity picks that follow, only the last, index 3, stays in the mode.
    interakcja->activated(2);
    czulosc->activated(1); // " +20% "
    czulosc->activated(3); // " -40% "
    EXPECT_EQ(okno->kopia(1, 1)->podajTyp().podajTryb(), 0x80 | 0x30 | 0x03);
    czulosc->activated(0); // "Normal"
    EXPECT_EQ(okno->kopia(1, 1)->podajTyp().podajCzulosc(), 0);

    // 0x80 | 0x30 | 0x03 is 0xB3. Going back to sensitivity 0 removed the 0x30, so 0x83 reaches
    // the table.
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_EQ(element(s.c(), 1, 1).podajTyp().podajTryb(), 0x83);
}

// Mode 0x06 is IR plus heat class 1. With IR cleared, the heat class is all that is left, and the
// editor refuses to turn it off.
TEST_F(ElementyLiniowe, MultiCriteriaHeatClassCannotGoOffWithoutSmoke) {
    deklaruj(s.c(), 1, 1, 12, 1, 0x02 | (1 << 2)); // KFE-310: IR and heat class A1R
    otworz();
    QWidget& panel = *pole<QWidget>(*okno, "PanelWielokryterialny");
    auto* ir = pole<QCheckBox>(panel, "SensorIRCheckBox");
    auto* klasa = pole<QComboBox>(*okno, "KlasaCieplaComboBox");
    auto* czuloscDymu = pole<QComboBox>(*okno, "CzuloscDymuComboBox");
    EXPECT_TRUE(ir->isEnabled()); // two sensors: the heat class counts as one
    EXPECT_EQ(czuloscDymu->count(), 2);
    // Clearing IR leaves mode 1 << 2, the heat class alone. The smoke sensitivity list then shows
    // a dash and is disabled.
    ir->click();
    EXPECT_EQ(okno->kopia(1, 1)->podajTyp().podajTryb(), 1 << 2);
    EXPECT_EQ(czuloscDymu->currentText(), "  -  ");
    EXPECT_FALSE(czuloscDymu->isEnabled());
    klasa->activated(0); // " Off" with no smoke sensor: refused
    // The refusal puts A1R back on the list and leaves the mode at 4, which OK writes unchanged.
    EXPECT_EQ(klasa->currentText(), " A1R");
    EXPECT_EQ(okno->kopia(1, 1)->podajTyp().podajTryb(), 1 << 2);
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_EQ(element(s.c(), 1, 1).podajTyp().podajTryb(), 1 << 2);
}

TEST(ElementyLinioweTypy, The7600ListHasNo213Or313Or1xxModels) {
    // Each panel type gets its own environment and editor, and the type list is read item by item.
    auto nazwy = [](int typCentrali) {
        Srodowisko s(typCentrali);
        DialogiSkryptowane d;
        TElementyLinioweForm okno(nullptr, d);
        QStringList wynik;
        auto* typ = okno.findChild<QComboBox*>("TypComboBox");
        for (int i = 0; i < typ->count(); ++i) wynik << typ->itemText(i);
        return wynik;
    };
    // Panel types 3 and 4 share the shorter list, and 5 and 6 the longer one. The short list
    // starts with the same entry that an empty address shows.
    const QStringList na7600 = nazwy(3), na7200 = nazwy(6);
    EXPECT_EQ(na7600.size(), 31);
    EXPECT_EQ(na7200.size(), 42);
    EXPECT_EQ(na7600.first(), tekstQ(239));
    // No short-list name may end in -213 or -313, contain -10, or be KFP-301 or KFG-330, while
    // four such models must be on the long list.
    for (const QString& n : na7600) {
        EXPECT_FALSE(n.endsWith("-213") || n.endsWith("-313")) << n.toStdString();
        EXPECT_FALSE(n.contains("-10")) << n.toStdString();
        EXPECT_FALSE(n == "KFP-301" || n == "KFG-330");
    }
    for (const char* n : {"KFA-213", "KFE-313", "HLT-106", "XRM-300"})
        EXPECT_TRUE(na7200.contains(n)) << n;
    EXPECT_EQ(nazwy(4), na7600);
    EXPECT_EQ(nazwy(5), na7200);
}

// Address 3/10 is empty: the type list shows the empty entry, and ObszarOstrzegacza is visible but
// disabled.
TEST_F(ElementyLiniowe, TypeChoiceGivesTheTypesDefaultsAndItsArea) {
    otworz();
    idz(3, 10);
    auto* typ = pole<QComboBox>(*okno, "TypComboBox");
    EXPECT_EQ(typ->currentText(), tekstQ(239));
    EXPECT_TRUE(pole<QWidget>(*okno, "ObszarOstrzegacza")->isVisibleTo(okno.get()));
    EXPECT_FALSE(pole<QWidget>(*okno, "ObszarOstrzegacza")->isEnabled());
    // Choosing WIO-201 swaps ObszarOstrzegacza for ObszarUrzadzenia and gives the type's defaults:
    // mode 128, and a factory number whose first two places, 40, are code 64 in hexadecimal.
    typ->activated(typ->findText("WIO-201"));
    EXPECT_TRUE(pole<QWidget>(*okno, "ObszarUrzadzenia")->isVisibleTo(okno.get()));
    EXPECT_FALSE(pole<QWidget>(*okno, "ObszarOstrzegacza")->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->kopia(3, 10)->podajTyp().podajTryb(), 128);
    EXPECT_EQ(okno->kopia(3, 10)->nrFabrycznyTekst(), "40000Y000000");
    auto* numer = pole<QComboBox>(*okno, "NumerLogicznyComboBox");
    // The new element shows logical number 0, but typing 0 clears the field; 7 is taken into the
    // copy.
    EXPECT_EQ(numer->currentText(), "0");
    wpisz(numer, "0"); // 0 cannot be chosen
    EXPECT_EQ(numer->currentText(), "");
    wpisz(numer, "7");
    EXPECT_EQ(okno->kopia(3, 10)->podajTyp().podajNumer(), 7);
    // Input 2 monitoring follows input 1's.
    auto* wej1 = pole<QComboBox>(*okno, "KontrolaWej1ComboBox");
    auto* wej2 = pole<QComboBox>(*okno, "KontrolaWej2ComboBox");
    // KontrolaWej2ComboBox stays disabled while input 1's choice is 0. Index 2 and then index 1
    // add 4 | 2 to 128, making 134. Setting input 1 back to 0 takes both bits off and disables
    // input 2 again.
    EXPECT_FALSE(wej2->isEnabled());
    wej1->activated(2);
    EXPECT_TRUE(wej2->isEnabled());
    wej2->activated(1);
    EXPECT_EQ(okno->kopia(3, 10)->podajTyp().podajTryb(), 128 | 4 | 2);
    wej1->activated(0);
    EXPECT_FALSE(wej2->isEnabled());
    EXPECT_EQ(okno->kopia(3, 10)->podajTyp().podajTryb(), 128);

    typ->activated(typ->findText("KFB-210"));
    EXPECT_EQ(okno->kopia(3, 10)->podajTyp().podajNumer(),
              3); // a new detector is in its line's zone
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_EQ(element(s.c(), 3, 10).podajTyp().podajKod(), 2);
    EXPECT_EQ(element(s.c(), 3, 10).podajTyp().podajNumer(), 3);
}

TEST_F(ElementyLiniowe, RefusedFactoryNumberLeavesTheOldOneShown) {
    deklaruj(s.c(), 1, 4, 1, 1);
    otworz();
    idz(1, 4);
    auto* nr = pole<QLineEdit>(*okno, "NrFabrycznyEdit");
    // Code 1 shows as 01000Y000000; the first two places hold the code.
    EXPECT_EQ(nr->text(), "01000Y000000");
    EXPECT_FALSE(nr->isEnabled()); // locked until its box is ticked
    pole<QCheckBox>(*okno, "EdycjaNrFabrycznegoCheckBox")->click();
    ASSERT_TRUE(nr->isEnabled());
    nr->setCursorPosition(0);
    QTest::keyClicks(nr, "0A"); // code 0x0A is no type
    EXPECT_EQ(nr->text(), "01000Y000000");
    // The first 0 was taken and moved the cursor to 1. The A that would make code 0x0A was
    // refused, leaving the cursor there.
    EXPECT_EQ(nr->cursorPosition(), 1);
    EXPECT_EQ(okno->kopia(1, 4)->nrFabrycznyTekst(), "01000Y000000");
    nr->setCursorPosition(6);
    QTest::keyClicks(nr, "G"); // a hexadecimal place
    EXPECT_EQ(nr->text(), "01000Y000000");
    nr->setCursorPosition(2);
    // The field overwrites in place: 4A replaces 00 at places 2 and 3, giving a second byte of
    // 0x4A.
    QTest::keyClicks(nr, "4A");
    EXPECT_EQ(nr->text(), "014A0Y000000");
    nr->setCursorPosition(0);
    QTest::keyClicks(nr, "2"); // 0x21 = KFA-213, refused on the 7800
    EXPECT_EQ(nr->text(), "014A0Y000000");
    pole<QPushButton>(*okno, "OkButton")->click();
    // The committed number is the shown text read two places per byte: 01, 4A, then zeros.
    EXPECT_EQ(element(s.c(), 1, 4).podajNrSeryjny(), (Element::NrSeryjny{1, 0x4A, 0, 0, 0, 0}));
}

// With only declared elements listed, navigation skips every line without elements and every empty
// address. It wraps both ways between 3/7 and 3/90.
TEST_F(ElementyLiniowe, DeclaredOnlyWrapsOnTheOnlyLineWithElements) {
    deklaruj(s.c(), 3, 7, 1, 1);
    deklaruj(s.c(), 3, 90, 2, 1);
    otworz();
    pole<QCheckBox>(*okno, "TylkoZadeklarowaneCheckBox")->click();
    EXPECT_EQ(gdzie(), std::make_pair(0, 0)); // line 1 lists nothing
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(3, 7));
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(3, 90));
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(3, 7));
    pole<QPushButton>(*okno, "PoprzedniButton")->click();
    EXPECT_EQ(gdzie(), std::make_pair(3, 90));
    // The address list holds only the two declared addresses.
    EXPECT_EQ(pole<QComboBox>(*okno, "ElementComboBox")->count(), 2);
    dialogi.odpowiedzi = {true};
    // reject goes through the same confirmation as Anuluj; nothing was edited, so no change is
    // counted.
    okno->reject();
    EXPECT_EQ(s.c().podajZmiany(), 0);
}

// Elements 2 and 3 share code 65 and number 1, so leaving either one for the other warns.
TEST_F(ElementyLiniowe, KeyboardMovesThroughElementsWithTheCheck) {
    deklaruj(s.c(), 1, 2, 65, 1);
    deklaruj(s.c(), 1, 3, 65, 1);
    otworz();
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    auto* typ = pole<QComboBox>(*okno, "TypComboBox");
    typ->setFocus();
    // PageDown from the type list moves on from 1/1, which has no clash, so no warning is shown.
    QTest::keyClick(typ, Qt::Key_PageDown);
    EXPECT_EQ(gdzie(), std::make_pair(1, 2));

    // Alt+N leaves WOU 1 for element 3, which has WOU 1 too: warned, and Anuluj stays.
    dialogi.okna.push_back(ostrzezenia.odpowiedz(false));
    skrot(Qt::Key_N, "NastepnyButton");
    EXPECT_EQ(gdzie(), std::make_pair(1, 2));
    EXPECT_EQ(ostrzezenia.teksty.size(), 1);

    // Only the activation keys press "Następny"; each press runs the check.
    auto* nastepnyButton = pole<QPushButton>(*okno, "NastepnyButton");
    nastepnyButton->setFocus();
    for (Qt::Key k : {Qt::Key_X, Qt::Key_Delete, Qt::Key_F5, Qt::Key_Right})
        QTest::keyClick(nastepnyButton, k);
    // A Right press can move focus to a neighbouring button, so focus is set back before the
    // checks and the next key.
    nastepnyButton->setFocus();
    EXPECT_EQ(gdzie(), std::make_pair(1, 2));
    EXPECT_EQ(ostrzezenia.teksty.size(), 1);
    dialogi.okna.push_back(ostrzezenia.odpowiedz(true));
    // Space with an accepted warning moves to 1/3 and clears 1/3's number, as in the first test.
    QTest::keyClick(nastepnyButton, Qt::Key_Space);
    EXPECT_EQ(gdzie(), std::make_pair(1, 3));
    QTest::keyClick(nastepnyButton, Qt::Key_Return); // element 3 lost its number: no warning
    EXPECT_EQ(gdzie(), std::make_pair(1, 4));
    EXPECT_EQ(ostrzezenia.teksty.size(), 2);

    // PageUp works from the window itself, not only from the type list.
    QTest::keyClick(okno.get(), Qt::Key_PageUp);
    EXPECT_EQ(gdzie(), std::make_pair(1, 3));
    skrot(Qt::Key_P, "PoprzedniButton");
    EXPECT_EQ(gdzie(), std::make_pair(1, 2));
    // Both queued answers were used.
    EXPECT_TRUE(dialogi.okna.empty());

    pole<QPushButton>(*okno, "OkButton")->click();
    // OK keeps the cleared number: 1/3 ends with 0 in the table.
    EXPECT_EQ(element(s.c(), 1, 3).podajTyp().podajNumer(), 0);
}

// The Tab chain is checked on an empty address, a code 64 and a code 20. The factory number box is
// ticked only on address 2, so its edit field joins the chain there.
TEST_F(ElementyLiniowe, FocusFollowsTheWindowTopToBottom) {
    deklaruj(s.c(), 1, 2, 64, 1);
    deklaruj(s.c(), 1, 3, 20, 1);
    otworz();
    okno->show();
    for (int adres : {1, 2, 3}) {
        idz(1, adres);
        pole<QCheckBox>(*okno, "EdycjaNrFabrycznegoCheckBox")->setChecked(adres == 2);
        const auto lista = kolejnoscFokusu(okno.get());
        ASSERT_GT(lista.size(), 8u);
        EXPECT_EQ(lista.front()->objectName(), "LiniaComboBox");
        EXPECT_EQ(lista.back()->objectName(), "AnulujButton");
        QWidget* zly = pozaKolejnoscia(okno.get());
        // The element's name is streamed only when the check fails, that is, when zly is not null.
        EXPECT_EQ(zly, nullptr) << adres << ": " << zly->objectName().toStdString();
        // Each stop needs a spoken name: an accessible name or a text property.
        for (QWidget* w : lista)
            EXPECT_FALSE(w->accessibleName().isEmpty() && w->property("text").toString().isEmpty())
                << w->objectName().toStdString();
    }
}

// The settings of the other devices go to their bits of the mode byte.
TEST_F(ElementyLiniowe, DeviceAndSounderSettingsReachTheModeByte) {
    deklaruj(s.c(), 4, 1, 66, 2);  // WMI
    deklaruj(s.c(), 4, 2, 80, 1);  // HRN; the empty address's mode 1 is carried over
    deklaruj(s.c(), 4, 3, 87, 1);  // HLT-101 likewise
    deklaruj(s.c(), 4, 4, 103, 0); // XRM: the logical number only
    otworz();
    // Each type shows its own settings: moving from the WMI to the HRN hides the WMI lists, and
    // moving from HRN to HLT hides the sound pattern.
    idz(4, 1);
    pole<QComboBox>(*okno, "SposobWmi5ComboBox")->activated(1);
    pole<QComboBox>(*okno, "SposobWmi1ComboBox")->activated(1);
    nastepny();
    EXPECT_FALSE(pole<QWidget>(*okno, "SposobWmi1ComboBox")->isVisibleTo(okno.get()));
    EXPECT_TRUE(pole<QWidget>(*okno, "WzorDzwiekuComboBox")->isVisibleTo(okno.get()));
    pole<QComboBox>(*okno, "WzorDzwiekuComboBox")->activated(2);
    pole<QCheckBox>(*okno, "ZasilanieBateryjneCheckBox")->click();
    nastepny();
    EXPECT_FALSE(pole<QWidget>(*okno, "WzorDzwiekuComboBox")->isVisibleTo(okno.get()));
    pole<QComboBox>(*okno, "SekwencjaComboBox")->activated(15);
    pole<QComboBox>(*okno, "GlosnoscComboBox")->activated(0);
    pole<QCheckBox>(*okno, "ZasilanieZewnetrzneCheckBox")->click();
    nastepny();
    EXPECT_FALSE(pole<QWidget>(*okno, "PanelSygnalizatora")->isVisibleTo(okno.get()));
    // One past liczbaXrm is refused and leaves the field empty; liczbaXrm itself is accepted.
    wpisz(pole<QComboBox>(*okno, "NumerLogicznyComboBox"), QString::number(s.c().liczbaXrm + 1));
    EXPECT_EQ(pole<QComboBox>(*okno, "NumerLogicznyComboBox")->currentText(), "");
    wpisz(pole<QComboBox>(*okno, "NumerLogicznyComboBox"), QString::number(s.c().liczbaXrm));
    pole<QPushButton>(*okno, "OkButton")->click();
    // 0x11 comes from the two WMI choices at index 1. HRN ends with 0x43, and HLT with 0x9F, that
    // is, 0x80 | 0x10 | 15.
    EXPECT_EQ(element(s.c(), 4, 1).podajTyp().podajTryb(), 0x11);
    EXPECT_EQ(element(s.c(), 4, 2).podajTyp().podajTryb(), 0x40 | 3);
    EXPECT_EQ(element(s.c(), 4, 3).podajTyp().podajTryb(), 0x80 | 0x10 | 15);
    EXPECT_EQ(element(s.c(), 4, 4).podajTyp().podajNumer(), s.c().liczbaXrm);
}

// With no element chosen (a number typed outside the line) there is nothing to check: OK and
// the buttons still work, and what was left behind was checked on the way out.
TEST_F(ElementyLiniowe, NoCurrentElementBlocksNeitherOkNorNavigation) {
    deklaruj(s.c(), 1, 7, 65, 2);
    deklaruj(s.c(), 1, 8, 65, 2);
    otworz();
    idz(1, 8);
    dialogi.okna.push_back(ostrzezenia.odpowiedz(false));
    wpisz(pole<QComboBox>(*okno, "ElementComboBox"), "500"); // checked first: stays on 8
    EXPECT_EQ(gdzie(), std::make_pair(1, 8));
    dialogi.okna.push_back(ostrzezenia.odpowiedz(true));
    // With the warning accepted, the address outside the line is taken: no element is current, the
    // type list is disabled and the factory number shows zeros.
    wpisz(pole<QComboBox>(*okno, "ElementComboBox"), "500");
    EXPECT_EQ(gdzie(), std::make_pair(0, 0));
    EXPECT_FALSE(pole<QComboBox>(*okno, "TypComboBox")->isEnabled());
    EXPECT_EQ(pole<QLineEdit>(*okno, "NrFabrycznyEdit")->text(), "000000000000");
    // Następny with no element current goes to address 1 of the line.
    nastepny();
    EXPECT_EQ(gdzie(), std::make_pair(1, 1));
    wpisz(pole<QComboBox>(*okno, "LiniaComboBox"), "9");
    EXPECT_EQ(gdzie(), std::make_pair(0, 0));
    // OK with no current element still accepts. The accepted warning had cleared 1/7, and 1/8
    // keeps 2.
    pole<QPushButton>(*okno, "OkButton")->click();
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_EQ(element(s.c(), 1, 7).podajTyp().podajNumer(), 0);
    EXPECT_EQ(element(s.c(), 1, 8).podajTyp().podajNumer(), 2);
    EXPECT_EQ(ostrzezenia.teksty.size(), 2);
}
