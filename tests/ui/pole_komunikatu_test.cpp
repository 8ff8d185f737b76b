// Message lines: shown without trailing blanks, given back at exactly 32 characters, characters
// the code page cannot hold refused; the read-only view keeps its blanks.
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "lang/kodowanie.h"
#include "ui/pole_komunikatu.h"
#include "wspolne/srodowisko.h"

namespace {
// Test text is written in UTF-8 and converted to the code page 1250 bytes in which lines are held.
std::string cp1250(const std::string& utf8) {
    return utf8NaStronaKodowa(utf8, 1250);
}
} // namespace

TEST(PoleKomunikatu, TrimsForEditingAndPadsToTheLineWidth) {
    Srodowisko s;
    PoleKomunikatu p;
    QSignalSpy zmiany(&p, &PoleKomunikatu::zmienionoLinie);
    // A full line of 32: the 9 characters of "Hala Łódź" plus 23 blanks.
    p.ustalLinie(cp1250("Hala Łódź") + std::string(23, ' '));
    EXPECT_EQ(p.text(), QString::fromUtf8("Hala Łódź"));
    EXPECT_EQ(p.podajLinie(), cp1250("Hala Łódź") + std::string(23, ' '));

    p.end(false);
    QTest::keyClicks(&p, " 2");
    // One signal for each typed character, so two in all.
    ASSERT_EQ(zmiany.count(), 2);
    // After the edit the line is padded again: "Hala Łódź 2" is 11 characters, plus 21 blanks,
    // giving 32.
    EXPECT_EQ(zmiany.last().at(0).value<std::string>(),
              cp1250("Hala Łódź 2") + std::string(21, ' '));

    QKeyEvent cyrylica(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("Ж"));
    QApplication::sendEvent(&p, &cyrylica); // not in Windows-1250
    EXPECT_EQ(p.text(), QString::fromUtf8("Hala Łódź 2"));
    // The refused key sends no signal either.
    EXPECT_EQ(zmiany.count(), 2);

    QTest::keyClicks(&p, QString(40, 'x')); // never more than one line
    // 11 characters plus the 40 typed are capped at the 32 of a line.
    EXPECT_EQ(p.text().size(), 32);
    EXPECT_EQ(p.podajLinie().size(), 32u);
}

TEST(WidokKomunikatu, ShowsTwoLinesOfThirtyTwoCharacters) {
    Srodowisko s;
    WidokKomunikatu w;
    EXPECT_EQ(w.toPlainText(), QString(32, ' ') + "\n" + QString(32, ' '));
    w.ustalKomunikat(std::string("ABC") + std::string(29, ' ') + "DEF");
    EXPECT_EQ(w.linia(0), "ABC" + QString(29, ' '));
    EXPECT_EQ(w.linia(1), "DEF" + QString(29, ' '));
    // A shorter line is padded too: "X" plus 31 blanks.
    w.ustalLinie(1, "X");
    EXPECT_EQ(w.toPlainText(), "ABC" + QString(29, ' ') + "\nX" + QString(31, ' '));
    EXPECT_TRUE(w.isReadOnly());
}
