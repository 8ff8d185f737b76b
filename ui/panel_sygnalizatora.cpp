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

// A list with its label in one row of a grid.
void wiersz(QGridLayout* uklad, int w, int nrTekstu, QComboBox* k, QWidget* rodzic) {
    auto* e = new QLabel(tekstQ(nrTekstu), rodzic);
    e->setBuddy(k);
    k->setAccessibleName(e->text());
    uklad->addWidget(e, w, 0);
    uklad->addWidget(k, w, 1, Qt::AlignLeft);
}

} // namespace

PanelSygnalizatora::PanelSygnalizatora(std::function<Element*()> biezacyElement, QWidget* rodzic)
    : QWidget(rodzic), biezacy(std::move(biezacyElement)) {
    czescHrn = new QWidget(this);
    auto* ukladHrn = new QGridLayout(czescHrn);
    ukladHrn->setContentsMargins(0, 0, 0, 0);
    wzor = lista("WzorDzwiekuComboBox", {tekstQ(42056), tekstQ(42057), tekstQ(42058)}, czescHrn);
    wiersz(ukladHrn, 0, 42055, wzor, czescHrn);

    czescHva = new QWidget(this);
    auto* ukladHva = new QGridLayout(czescHva);
    ukladHva->setContentsMargins(0, 0, 0, 0);
    QStringList sekwencje;
    for (int s = 1; s <= 16; ++s) sekwencje << QString::number(s);
    sekwencja = lista("SekwencjaComboBox", sekwencje, czescHva);
    glosnosc = lista("GlosnoscComboBox", {"1", "2", "3"}, czescHva);
    wiersz(ukladHva, 0, 42061, sekwencja, czescHva);
    wiersz(ukladHva, 1, 42062, glosnosc, czescHva);

    zasilanieBateryjne = new QCheckBox(tekstQ(42059), this);
    zasilanieBateryjne->setObjectName("ZasilanieBateryjneCheckBox");
    zasilanieZewnetrzne = new QCheckBox(tekstQ(42060), this);
    zasilanieZewnetrzne->setObjectName("ZasilanieZewnetrzneCheckBox");
    zasilanieBateryjne->setLayoutDirection(Qt::RightToLeft); // the box after its caption
    zasilanieZewnetrzne->setLayoutDirection(Qt::RightToLeft);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(czescHrn, 0, 0, Qt::AlignLeft);
    uklad->addWidget(czescHva, 1, 0, Qt::AlignLeft);
    uklad->addWidget(zasilanieBateryjne, 2, 0, Qt::AlignLeft);
    uklad->addWidget(zasilanieZewnetrzne, 3, 0, Qt::AlignLeft);

    powiazania = new PowiazaniaPol(this);
    auto typ = [this]() -> TypElementu* {
        Element* e = biezacy();
        return e != nullptr ? &e->podajTyp() : nullptr;
    };
    auto podaj = [typ](int (TypElementu::*f)() const) {
        return [typ, f]() -> std::optional<int> {
            const TypElementu* t = typ();
            return t != nullptr ? std::optional<int>((t->*f)()) : std::nullopt;
        };
    };
    auto ustal = [typ](int (TypElementu::*f)(int)) {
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
    const bool hrn = e != nullptr && e->podajTyp().podajKod() == kodHrn;
    czescHrn->setVisible(hrn);
    czescHva->setVisible(!hrn);
    powiazania->odswiez();
}
