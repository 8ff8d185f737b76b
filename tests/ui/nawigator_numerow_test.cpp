// The number navigator: wrap-around, groups, the filter, typed numbers and the guard.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "ui/nawigator_numerow.h"
#include "wspolne/srodowisko.h"

namespace {

// With `grupy` false the first entry is 0, and the single-list test then expects the group list
// hidden.
NawigatorNumerow::Teksty teksty(bool grupy) {
    return {grupy ? 42002 : 0, 42003, 42004, 42005, 42006};
}

std::pair<int, int> pozycja(const NawigatorNumerow& n) {
    return {n.podajGrupe(), n.podajNumer()};
}

// Select all so typed text replaces the current entry; `editingFinished` is emitted by hand
// because `keyClicks` does not end the editing.
void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

} // namespace

TEST(NawigatorNumerow, NextAndPreviousWrapAroundOneList) {
    Srodowisko s;
    NawigatorNumerow n(teksty(false));
    // One line of four entries, so previous from 1 wraps to 4 and next from 4 wraps to 1.
    n.ustalZakres(1, 4, {});
    EXPECT_EQ(n.podajNumer(), 1);
    n.poprzedni();
    EXPECT_EQ(n.podajNumer(), 4);
    n.nastepny();
    EXPECT_EQ(n.podajNumer(), 1);
    QTest::mouseClick(n.przyciskNastepny(), Qt::LeftButton);
    EXPECT_EQ(n.podajNumer(), 2);
    EXPECT_TRUE(n.listaGrup()->isHidden());
}

TEST(NawigatorNumerow, FilteredGroupsWrapOntoTheOnlyListedGroup) {
    Srodowisko s;
    NawigatorNumerow n(teksty(true));
    const std::set<std::pair<int, int>> zadeklarowane{{3, 2}, {3, 5}};
    n.ustalZakres(4, 6, [&](int g, int a) { return zadeklarowane.count({g, a}) != 0; });
    n.ustalPierwszyPoFiltrze(false);
    n.filtr()->setChecked(true); // line 1 lists nothing
    EXPECT_EQ(pozycja(n), std::make_pair(1, 0));
    n.nastepny();
    EXPECT_EQ(pozycja(n), std::make_pair(3, 2));
    n.nastepny();
    EXPECT_EQ(pozycja(n), std::make_pair(3, 5));
    n.nastepny(); // past the last element of the last listed line: back to its first
    EXPECT_EQ(pozycja(n), std::make_pair(3, 2));
    n.poprzedni();
    EXPECT_EQ(pozycja(n), std::make_pair(3, 5));
    EXPECT_EQ(n.listaNumerow()->count(), 2);

    n.filtr()->setChecked(false); // the current number stays while listed
    EXPECT_EQ(pozycja(n), std::make_pair(3, 5));
    EXPECT_EQ(n.listaNumerow()->count(), 6);
    n.nastepny();
    n.nastepny(); // 6, then line 4
    EXPECT_EQ(pozycja(n), std::make_pair(4, 1));
    n.poprzedni();
    EXPECT_EQ(pozycja(n), std::make_pair(3, 6));
}

TEST(NawigatorNumerow, TypedNumbersOutsideTheRangeLeaveNoneCurrent) {
    Srodowisko s;
    NawigatorNumerow n(teksty(true));
    // Two lines of five entries, with no filter.
    n.ustalZakres(2, 5, {});
    wpisz(n.listaNumerow(), "4");
    EXPECT_EQ(pozycja(n), std::make_pair(1, 4));
    wpisz(n.listaNumerow(), "9");
    EXPECT_EQ(pozycja(n), std::make_pair(1, 0));
    EXPECT_EQ(n.listaNumerow()->currentText(), "");
    n.nastepny(); // from none: the first entry
    EXPECT_EQ(pozycja(n), std::make_pair(1, 1));
    wpisz(n.listaGrup(), "2");
    EXPECT_EQ(pozycja(n), std::make_pair(2, 1));
    // A non-number typed as the line sets both line and number to 0 and empties the number list.
    wpisz(n.listaGrup(), "x");
    EXPECT_EQ(pozycja(n), std::make_pair(0, 0));
    EXPECT_EQ(n.listaNumerow()->count(), 0);
    n.poprzedni(); // from no line: the last line's last entry
    // The last line is 2 and its last entry is 5.
    EXPECT_EQ(pozycja(n), std::make_pair(2, 5));
}

TEST(NawigatorNumerow, GuardKeepsTheCurrentNumberOnEveryWayOut) {
    Srodowisko s;
    NawigatorNumerow n(teksty(true));
    n.ustalZakres(2, 5, {});
    n.wybierz(1, 3);
    int pytania = 0;
    // The guard is asked before each move, and false refuses the move; the comma expression counts
    // the question, then answers false.
    n.ustalStraznika([&] { return ++pytania, false; });

    n.nastepny();
    n.poprzedni();
    wpisz(n.listaNumerow(), "5");
    wpisz(n.listaNumerow(), "77");
    n.listaNumerow()->activated(0);
    wpisz(n.listaGrup(), "2");
    n.listaGrup()->activated(1);
    // One question for each of the seven attempts: next, previous, two typed numbers, an activated
    // number, a typed line and an activated line.
    EXPECT_EQ(pytania, 7);
    EXPECT_EQ(pozycja(n), std::make_pair(1, 3));
    // A refused move also puts the combo texts back, not just the position.
    EXPECT_EQ(n.listaNumerow()->currentText(), "3");
    EXPECT_EQ(n.listaGrup()->currentText(), "1");

    n.ustalStraznika([&] { return ++pytania, true; });
    n.listaGrup()->activated(1);
    EXPECT_EQ(pozycja(n), std::make_pair(2, 1));
}

TEST(NawigatorNumerow, FilterSelectsTheFirstListedNumberAndMayListNone) {
    Srodowisko s;
    NawigatorNumerow n(teksty(false));
    bool niepuste = true;
    // Entries 1 to 8 pass when divisible by 3, so only 3 and 6; `niepuste` lets the test empty the
    // filter later.
    n.ustalZakres(1, 8, [&](int, int z) { return niepuste && z % 3 == 0; });
    n.wybierz(1, 7);
    n.filtr()->setChecked(true);
    // 7 is not listed, so filtering moves to the first listed entry, 3.
    EXPECT_EQ(n.podajNumer(), 3);
    n.filtr()->setChecked(false);
    // Turning the filter off moves to the first entry, 1, not back to 7.
    EXPECT_EQ(n.podajNumer(), 1);
    niepuste = false;
    n.filtr()->setChecked(true);
    EXPECT_EQ(n.podajNumer(), 0);
    EXPECT_EQ(n.listaNumerow()->count(), 0);
    n.nastepny();
    // With nothing listed there is nowhere to move, so the number stays 0.
    EXPECT_EQ(n.podajNumer(), 0);
}
