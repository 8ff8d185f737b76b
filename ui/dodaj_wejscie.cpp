/*
 * A window that is not modal, for choosing one element by number and a set of its inputs for the
 * list that owns it. The constructor builds the navigator, the line-element label, one check box
 * per input of the list's kind and a hidden details pane, then wires them. Each change of number
 * calls pokazElement, which refreshes the label and the details. ustaw and podajMaske translate
 * between the boxes and a bit mask. OK hands the number and mask to the list, and the list's
 * answer decides whether the window closes.
 */
#include "ui/dodaj_wejscie.h"

#include "ui/lista_wejsc.h"
#include "ui/nawigator_numerow.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The list is the parent, so this window belongs to the list's window and goes with it. `lista` is
// kept for two things: to read its kind, and to hand the choice back.
DodajWejscie::DodajWejscie(ListaWejsc& l) : QDialog(&l), lista(l) {
    const RodzajWejsc& r = lista.podajRodzaj();
    setWindowTitle(tekstQ(r.tytulDodawania));
    setModal(false);
    const int liczba = r.liczbaElementow();

    nawigator = new NawigatorNumerow({0, r.etykietaNumeru, 65105, 65106, 65107}, this);
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");

    auto* etykietaElementu = new QLabel(tekstQ(65108), this);
    elementLinii = new QLabel(this);
    elementLinii->setObjectName("ElementLiniowyLabel");
    elementLinii->setAccessibleName(etykietaElementu->text());
    auto* wierszElementu = new QHBoxLayout;
    wierszElementu->addWidget(etykietaElementu);
    wierszElementu->addWidget(elementLinii, 1);

    auto* grupaWejsc = new QGroupBox(tekstQ(65111), this);
    auto* ukladWejsc = new QHBoxLayout(grupaWejsc);
    // Names count inputs from 1, but the box at index i in `wejscia` is bit i of the mask. With
    // two inputs, Wejscie1 is bit 0 (value 1) and Wejscie2 is bit 1 (value 2).
    for (int i = 1; i <= r.liczbaWejsc; ++i) {
        auto* box = new QCheckBox(r.nazwaWejscia(i), grupaWejsc);
        box->setObjectName(QStringLiteral("Wejscie%1CheckBox").arg(i));
        ukladWejsc->addWidget(box);
        wejscia.push_back(box);
    }
    ukladWejsc->addStretch(1);

    szczegolyButton = new QPushButton(tekstQ(65109), this);
    szczegolyButton->setObjectName("SzczegolyButton");
    szczegoly = new QPlainTextEdit(this);
    szczegoly->setObjectName("SzczegolyMemo");
    szczegoly->setReadOnly(true);
    szczegoly->setAccessibleName(tekstQ(65117));
    szczegoly->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The details pane is nine lines of the current font tall, so it shows several lines even
    // though the layout fixes the window's size.
    szczegoly->setMinimumHeight(szczegoly->fontMetrics().lineSpacing() * 9);
    szczegoly->hide();

    auto* okButton = new QPushButton(tekstQ(65112), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(65113), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(szczegolyButton);
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszElementu);
    uklad->addWidget(grupaWejsc);
    uklad->addLayout(przyciski);
    uklad->addWidget(szczegoly, 1);
    // With SetFixedSize the window follows its layout's size hint. Showing or hiding the details
    // therefore grows or shrinks the window instead of squeezing the other rows.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(nawigator, &NawigatorNumerow::zmieniono, this, &DodajWejscie::pokazElement);
    connect(szczegolyButton, &QPushButton::clicked, this, &DodajWejscie::przelaczSzczegoly);
    connect(okButton, &QPushButton::clicked, this, &DodajWejscie::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // The range is set after pokazElement is connected, so any number it selects already fills the
    // label and details. The declared-number filter is computed here, once, from the current line
    // elements.
    nawigator->ustalZakres(1, liczba, filtrZadeklarowanych(r.kodyLinii, liczba));
}

// A number outside 1..liczba falls back to 1: with 8 elements, both 0 and 9 show element 1. Bits
// beyond the boxes are ignored, and a mask of 5 ticks the first and third boxes.
void DodajWejscie::ustaw(int numer, int maska) {
    const int liczba = lista.podajRodzaj().liczbaElementow();
    nawigator->wybierz(1, numer >= 1 && numer <= liczba ? numer : 1);
    for (std::size_t i = 0; i < wejscia.size(); ++i)
        wejscia[i]->setChecked(((maska >> i) & 1) != 0);
}

int DodajWejscie::podajNumer() const {
    return nawigator->podajNumer();
}

// This is the inverse of ustaw: with the first and third boxes ticked, the mask is 1 | 4 = 5.
int DodajWejscie::podajMaske() const {
    int maska = 0;
    for (std::size_t i = 0; i < wejscia.size(); ++i)
        if (wejscia[i]->isChecked()) maska |= 1 << i;
    return maska;
}

// Number 0 means nothing is chosen. In that case the label and the details are emptied instead of
// asking the kind about element 0.
void DodajWejscie::pokazElement() {
    const int numer = podajNumer();
    const RodzajWejsc& r = lista.podajRodzaj();
    elementLinii->setText(numer != 0 ? opisElementuLinii(r.kodyLinii, numer) : QString());
    szczegoly->setPlainText(numer != 0 ? r.szczegoly(numer) : QString());
}

// Toggles the details pane, then sets the button's caption from the pane's new visibility.
void DodajWejscie::przelaczSzczegoly() {
    szczegoly->setVisible(!szczegoly->isVisible());
    szczegolyButton->setText(tekstQ(szczegoly->isVisible() ? 65110 : 65109));
}

void DodajWejscie::zatwierdz() {
    // A new element is listed only while the stack has room; the window then stays open.
    const int numer = podajNumer();
    // Because `||` stops at numer == 0, the mask is read and the list asked only when a number is
    // chosen.
    if (numer == 0 || !lista.ustalWybor(numer, podajMaske())) return;
    accept();
}
