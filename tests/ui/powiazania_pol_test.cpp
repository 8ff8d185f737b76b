// The field binder: a value the setter takes is stored, a refused one blanks the widget and leaves
// the field as it was; `odswiez` shows the fields again.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/powiazania_pol.h"

namespace {

// A field that takes 1..5 only, as the records' setters take their ranges.
struct Pole {
    int wartosc = 2;
    int ustal(int v) {
        if (v < 1 || v > 5) return 1;
        wartosc = v;
        return 0;
    }
};

QComboBox* listaLiczb(bool edytowalna) {
    auto* k = new QComboBox;
    k->setEditable(edytowalna);
    k->setInsertPolicy(QComboBox::NoInsert);
    k->addItems({"0", "1", "2", "3", "4", "5", "6"});
    return k;
}

} // namespace

TEST(PowiazaniaPol, NumberComboStoresAcceptedValuesAndBlanksRefusedOnes) {
    Pole pole;
    PowiazaniaPol p;
    std::unique_ptr<QComboBox> k(listaLiczb(true));
    p.liczba(
        k.get(), [&] { return std::optional<int>(pole.wartosc); },
        [&](int v) { return pole.ustal(v); });
    QSignalSpy zmiany(&p, &PowiazaniaPol::zmieniono), odmowy(&p, &PowiazaniaPol::odrzucono);
    p.odswiez();
    EXPECT_EQ(k->currentText(), "2");

    k->activated(4); // the entry "4" chosen from the list
    EXPECT_EQ(pole.wartosc, 4);
    EXPECT_EQ(zmiany.count(), 1);

    k->activated(6); // "6" is listed but refused by the field
    EXPECT_EQ(pole.wartosc, 4);
    EXPECT_EQ(k->currentIndex(), -1);
    EXPECT_EQ(k->currentText(), "");
    EXPECT_EQ(odmowy.count(), 1);

    struct Przypadek {
        const char* wpisane;
        int oczekiwana;
        const char* pokazane;
    };
    for (const Przypadek& c : {Przypadek{"3", 3, "3"}, Przypadek{"17", 3, ""},
                               Przypadek{"abc", 3, ""}, Przypadek{" 5 ", 5, " 5 "}}) {
        k->lineEdit()->selectAll();
        QTest::keyClicks(k->lineEdit(), c.wpisane);
        emit k->lineEdit()->editingFinished();
        EXPECT_EQ(pole.wartosc, c.oczekiwana) << c.wpisane;
        EXPECT_EQ(k->currentText(), c.pokazane) << c.wpisane;
    }

    pole.wartosc = 1;
    p.odswiez();
    EXPECT_EQ(k->currentText(), "1");
}

TEST(PowiazaniaPol, PositionComboCheckBoxAndText) {
    int pozycja = 1, znacznik = 0;
    QString tekst = "AB";
    PowiazaniaPol p;
    QComboBox k;
    k.addItems({"a", "b", "c"});
    QCheckBox box;
    QLineEdit edycja;
    p.pozycja(
        &k, [&] { return std::optional<int>(pozycja); },
        [&](int v) { return v == 2 ? 1 : (pozycja = v, 0); });
    p.znacznik(
        &box, [&] { return std::optional<int>(znacznik); }, [&](int v) { return znacznik = v, 0; });
    p.tekst(
        &edycja, [&] { return std::optional<QString>(tekst); },
        [&](const QString& t) { return t.size() > 3 ? 1 : (tekst = t, 0); });
    p.odswiez();
    EXPECT_EQ(k.currentIndex(), 1);
    EXPECT_EQ(edycja.text(), "AB");

    k.activated(0);
    EXPECT_EQ(pozycja, 0);
    k.activated(2); // refused
    EXPECT_EQ(pozycja, 0);
    EXPECT_EQ(k.currentIndex(), -1);

    box.click();
    EXPECT_EQ(znacznik, 1);

    edycja.setCursorPosition(2);
    QTest::keyClicks(&edycja, "C");
    EXPECT_EQ(tekst, "ABC");
    QTest::keyClicks(&edycja, "D"); // too long: refused and blanked
    EXPECT_EQ(tekst, "ABC");
    EXPECT_EQ(edycja.text(), "");

    // No record: blank widgets.
    PowiazaniaPol pusty;
    QComboBox k2;
    k2.addItems({"a"});
    pusty.pozycja(
        &k2, [] { return std::nullopt; }, [](int) { return 0; });
    pusty.odswiez();
    EXPECT_EQ(k2.currentIndex(), -1);
}
