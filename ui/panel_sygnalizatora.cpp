/*
 * Edits a sounder element's settings through PowiazaniaPol, binding each list or box to a pair of
 * TypElementu member functions reached from the current element. The constructor lays every row
 * into one grid. pokaz then shows either the pattern row or the sequence and volume rows,
 * depending on whether the type code is kodHrn, and refreshes the bound fields.
 */
#include "ui/panel_sygnalizatora.h"

#include "elements/lines/element.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kodHrn = 80;

QComboBox* lista(const char* nazwa, const QStringList& pozycje, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->addItems(pozycje);
    return k;
}

// A setting with its label in one row of a grid; the label.
QLabel* wiersz(QGridLayout* uklad, int w, int nrTekstu, QWidget* pole, QWidget* rodzic) {
    auto* e = new QLabel(tekstQ(nrTekstu), rodzic);
    e->setBuddy(pole);
    pole->setAccessibleName(e->text());
    uklad->addWidget(e, w, 0);
    uklad->addWidget(pole, w, 1, Qt::AlignLeft);
    return e;
}

} // namespace

PanelSygnalizatora::PanelSygnalizatora(std::function<Element*()> biezacyElement, QWidget* rodzic)
    : QWidget(rodzic), biezacy(std::move(biezacyElement)) {
    // One grid, so that every setting lines up under the others; rows of the other sounder kind
    // are hidden.
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    wzor = lista("WzorDzwiekuComboBox", {tekstQ(42056), tekstQ(42057), tekstQ(42058)}, this);
    QStringList sekwencje;
    // Sixteen sequences, shown as 1..16 at indexes 0..15.
    for (int s = 1; s <= 16; ++s) sekwencje << QString::number(s);
    sekwencja = lista("SekwencjaComboBox", sekwencje, this);
    glosnosc = lista("GlosnoscComboBox", {"1", "2", "3"}, this);
    zasilanieBateryjne = new QCheckBox(this);
    zasilanieBateryjne->setObjectName("ZasilanieBateryjneCheckBox");
    zasilanieZewnetrzne = new QCheckBox(this);
    zasilanieZewnetrzne->setObjectName("ZasilanieZewnetrzneCheckBox");
    // Each row list holds both label and field, so hiding a row hides both.
    wierszeHrn = {wiersz(uklad, 0, 42055, wzor, this), wzor};
    wierszeHva = {wiersz(uklad, 1, 42061, sekwencja, this), sekwencja,
                  wiersz(uklad, 2, 42062, glosnosc, this), glosnosc};
    wiersz(uklad, 3, 42059, zasilanieBateryjne, this);
    wiersz(uklad, 4, 42060, zasilanieZewnetrzne, this);
    uklad->setColumnStretch(2, 1);

    powiazania = new PowiazaniaPol(this);
    // The element is looked up again on every getter and setter call, so the bindings follow
    // whatever biezacy returns at that moment.
    auto typ = [this]() -> TypElementu* {
        Element* e = biezacy();
        return e != nullptr ? &e->podajTyp() : nullptr;
    };
    // Turns a const TypElementu getter into a field getter that gives nullopt when there is no
    // element.
    auto podaj = [typ](int (TypElementu::*f)() const) {
        return [typ, f]() -> std::optional<int> {
            const TypElementu* t = typ();
            return t != nullptr ? std::optional<int>((t->*f)()) : std::nullopt;
        };
    };
    auto ustal = [typ](int (TypElementu::*f)(int)) {
        // With no element a set reports 1, which means refused.
        return [typ, f](int v) { return typ() != nullptr ? (typ()->*f)(v) : 1; };
    };
    powiazania->pozycja(wzor, podaj(&TypElementu::podajWzorDzwieku),
                        ustal(&TypElementu::ustalWzorDzwieku));
    powiazania->pozycja(sekwencja, podaj(&TypElementu::podajSekwencje),
                        ustal(&TypElementu::ustalSekwencje));
    powiazania->pozycja(glosnosc, podaj(&TypElementu::podajGlosnosc),
                        ustal(&TypElementu::ustalGlosnosc));
    powiazania->znacznik(zasilanieBateryjne, podaj(&TypElementu::podajKontroleZasBat),
                         ustal(&TypElementu::ustalKontroleZasBat));
    powiazania->znacznik(zasilanieZewnetrzne, podaj(&TypElementu::podajKontroleZasZew),
                         ustal(&TypElementu::ustalKontroleZasZew));
}

void PanelSygnalizatora::pokaz() {
    const Element* e = biezacy();
    // With no element hrn is false, so the sequence and volume rows are the ones shown.
    const bool hrn = e != nullptr && e->podajTyp().podajKod() == kodHrn;
    for (QWidget* w : wierszeHrn) w->setVisible(hrn);
    for (QWidget* w : wierszeHva) w->setVisible(!hrn);
    // The bound fields are refreshed after the rows' visibility has been set.
    powiazania->odswiez();
}
