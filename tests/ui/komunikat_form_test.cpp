// The user message window in its four modes: halves in the fields, the fixed-width preview, OK
// storing exactly 64 characters, Cancel storing nothing, the caller refreshed either way.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/lk.h"
#include "ui/komunikat_form.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

// Pads with spaces up to n characters, and resize cuts longer text down to n. For example, "Hala
// A" (6 characters) with n = 64 becomes those 6 characters followed by 58 spaces.
std::string wypelnij(std::string s, std::size_t n = 64) {
    s.resize(n, ' ');
    return s;
}

// A scripted run of the window: `krok` edits it, then the named button closes it.
std::function<int(QDialog&)> uruchom(std::function<void(QDialog&)> krok, const char* przycisk) {
    // Captures both arguments by value, so the handler stays valid after uruchom returns. The
    // scripted dialog service runs it in place of a modal loop, and the clicked button decides the
    // result it returns: Accepted for OK, Rejected for Cancel.
    return [krok, przycisk](QDialog& o) {
        krok(o);
        o.findChild<QPushButton*>(przycisk)->click();
        return o.result();
    };
}

} // namespace

TEST(KomunikatForm, BlankSecondHalfOpensEmptyAndOkStoresItUnchanged) {
    Srodowisko s(4);
    // Zone index 6 is shown as zone 7 in the caption (22001, 7), so captions count from one.
    Strefa& z = *s.c().strefy[6];
    // Only 32 characters are stored, which is the first half alone. The window must show an empty
    // second field, not leftover text.
    z.ustalKomunikat(wypelnij("Hala A", 32));
    DialogiSkryptowane d;
    int odswiezenia = 0;
    d.okna.push_back(uruchom(
        [](QDialog& o) {
            EXPECT_EQ(o.windowTitle(), formatujQ(22001, 7));
            EXPECT_EQ(o.findChild<QLineEdit*>("KomPart1Edit")->text(), "Hala A");
            EXPECT_EQ(o.findChild<QLineEdit*>("KomPart2Edit")->text(), "");
            // The preview is two 32-character lines. "Hala A" is 6 characters plus 26 spaces, then
            // a newline and a fully blank second line.
            EXPECT_EQ(o.findChild<QPlainTextEdit*>("KomunikatMemo")->toPlainText(),
                      "Hala A" + QString(26, ' ') + "\n" + QString(32, ' '));
        },
        "OkButton"));
    EXPECT_EQ(TKomunikatForm::otworzDlaStrefy(nullptr, d, z, [&] { ++odswiezenia; }),
              QDialog::Accepted);
    // OK stores the full 64-character form even though the second half was never touched.
    EXPECT_EQ(z.podajKomunikat(), wypelnij("Hala A"));
    // The refresh callback runs exactly once after OK.
    EXPECT_EQ(odswiezenia, 1);
}

TEST(KomunikatForm, TypedLinesArePaddedInThePreviewAndStored) {
    Srodowisko s(4);
    Strefa& z = *s.c().strefy[0];
    z.ustalKomunikat("");
    DialogiSkryptowane d;
    d.okna.push_back(uruchom(
        [](QDialog& o) {
            // Typing "ABC" refreshes the preview at once: 3 characters plus 29 spaces fill the
            // first line.
            QTest::keyClicks(o.findChild<QLineEdit*>("KomPart1Edit"), "ABC");
            EXPECT_EQ(o.findChild<QPlainTextEdit*>("KomunikatMemo")->toPlainText(),
                      "ABC" + QString(29, ' ') + "\n" + QString(32, ' '));
        },
        "OkButton"));
    // An empty refresh callback is passed here, so the window has to cope with having nothing to
    // call.
    TKomunikatForm::otworzDlaStrefy(nullptr, d, z, {});
    EXPECT_EQ(z.podajKomunikat(), wypelnij("ABC"));
}

TEST(KomunikatForm, CancelStoresNothingButTheCallerStillRefreshes) {
    Srodowisko s(4);
    Lk& lk = *s.c().lk[1];
    // Both messages are copied before the window opens, so later checks can show which one
    // changed.
    const std::string uszkodzenie = lk.podajKomunikatUszkodzenia();
    const std::string alarm = lk.podajKomunikatAlarmu();
    DialogiSkryptowane d;
    int odswiezenia = 0;
    d.okna.push_back(uruchom(
        [](QDialog& o) {
            // lk[1] appears as number 2 in the mode-2 (fault message) caption.
            EXPECT_EQ(o.windowTitle(), formatujQ(22002, 2));
            QTest::keyClicks(o.findChild<QLineEdit*>("KomPart2Edit"), "zmiana");
        },
        "AnulujButton"));
    // Cancel returns Rejected and the fault message stays as it was. The refresh callback still
    // ran, so the counter reaches 1.
    EXPECT_EQ(TKomunikatForm::otworzDlaLk(nullptr, d, lk, TKomunikatForm::uszkodzenieLk,
                                          [&] { ++odswiezenia; }),
              QDialog::Rejected);
    EXPECT_EQ(lk.podajKomunikatUszkodzenia(), uszkodzenie);
    EXPECT_EQ(odswiezenia, 1);

    // Mode 3 edits the alarm message only.
    d.okna.push_back(uruchom(
        [](QDialog& o) {
            EXPECT_EQ(o.windowTitle(), formatujQ(22003, 2));
            auto* pole = o.findChild<QLineEdit*>("KomPart2Edit");
            // Selecting all first makes the typed "X" replace the whole second half instead of
            // being inserted into it.
            pole->selectAll();
            QTest::keyClicks(pole, "X");
        },
        "OkButton"));
    TKomunikatForm::otworzDlaLk(nullptr, d, lk, TKomunikatForm::alarmLk, {});
    // The first 32 characters of the old alarm survive, and the second half becomes "X" followed
    // by 31 spaces. The fault message edited in mode 2 is left untouched.
    EXPECT_EQ(lk.podajKomunikatAlarmu(), alarm.substr(0, 32) + wypelnij("X", 32));
    EXPECT_EQ(lk.podajKomunikatUszkodzenia(), uszkodzenie);
}

TEST(KomunikatForm, ExtensionPackageLineHasNoNumberInItsCaption) {
    Srodowisko s(3);
    BrxLk& linia = *s.c().brxLk[2];
    DialogiSkryptowane d;
    d.okna.push_back(uruchom(
        [](QDialog& o) {
            // The caption comes from text 22004 alone, with no number formatted into it.
            EXPECT_EQ(o.windowTitle(), tekstQ(22004));
            auto* pole = o.findChild<QLineEdit*>("KomPart1Edit");
            // Clearing first makes "GASZENIE" the whole first half.
            pole->clear();
            QTest::keyClicks(pole, "GASZENIE");
        },
        "OkButton"));
    TKomunikatForm::otworzDlaBrxLk(nullptr, d, linia, {});
    EXPECT_EQ(linia.podajKomunikat().substr(0, 32), wypelnij("GASZENIE", 32));
    // After the edit the stored message is still exactly 64 characters.
    EXPECT_EQ(linia.podajKomunikat().size(), 64u);
}
