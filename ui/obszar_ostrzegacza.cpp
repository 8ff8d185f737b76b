/*
 * Lays out the zone, group, message and mode fields for whatever element biezacy returns, and
 * binds them to that element's type through PowiazaniaPol. The fields are live only while the type
 * is in a zone (czyWStrefie); otherwise the area is disabled and cleared. For a type code that one
 * of the two sensor panels claims, that panel replaces the mode list and description. pokaz is the
 * entry point that redraws everything; a changed zone refreshes only the zone message, and a
 * changed mode redraws the whole area.
 */
#include "ui/obszar_ostrzegacza.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "ui/panel_sensorow.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QComboBox* listaLiczb(const char* nazwa, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, a typed number is taken as typed.
    k->setCompleter(nullptr);
    // Sized for five digits rather than by measuring up to a thousand entries.
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k->setMinimumContentsLength(5);
    return k;
}

QLabel* etykieta(int nrTekstu, QWidget* pole, QWidget* rodzic) {
    // The label becomes its field's buddy, so its mnemonic moves focus to the field, and its text
    // also names the field for accessibility.
    auto* e = new QLabel(tekstQ(nrTekstu), rodzic);
    e->setBuddy(pole);
    pole->setAccessibleName(e->text());
    return e;
}

// One list entry per mode character; "A" stands for mode 10.
QStringList trybyZListy(const std::string& lista) {
    QStringList wynik;
    // Each character is one entry, so a mode string "12A" gives the entries 1, 2 and 10.
    for (char z : lista) wynik << (z == 'A' ? QStringLiteral("10") : QString(QLatin1Char(z)));
    return wynik;
}

} // namespace

ObszarOstrzegacza::ObszarOstrzegacza(std::function<Element*()> biezacyElement, QWidget* rodzic)
    : QWidget(rodzic), biezacy(std::move(biezacyElement)) {
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);

    strefa = listaLiczb("StrefaComboBox", this);
    QStringList strefy;
    // The zone entries are 1..liczbaStref of the panel current when the area is built.
    for (int z = 1; z <= biezacaCentrala->liczbaStref; ++z) strefy << QString::number(z);
    strefa->addItems(strefy);
    strefa->setMaxVisibleItems(20);
    grupa = new QComboBox(this);
    grupa->setObjectName("GrupaComboBox");
    // Two entries; the group field is bound below by position, 0 or 1.
    grupa->addItems({tekstQ(42012), tekstQ(42013)});
    komunikat = new WidokKomunikatu(2, this);
    komunikat->setObjectName("KomunikatStrefyMemo");
    uklad->addWidget(etykieta(42010, strefa, this), 0, 0);
    uklad->addWidget(strefa, 0, 1);
    uklad->addWidget(etykieta(42011, grupa, this), 0, 2);
    uklad->addWidget(grupa, 0, 3);
    uklad->addWidget(etykieta(42014, komunikat, this), 1, 0, Qt::AlignTop);
    uklad->addWidget(komunikat, 1, 1, 1, 4, Qt::AlignLeft);

    czescTrybu = new QWidget(this);
    tryb = listaLiczb("TrybComboBox", czescTrybu);
    opisTrybu = new QPlainTextEdit(czescTrybu);
    opisTrybu->setObjectName("OpisTrybuMemo");
    opisTrybu->setReadOnly(true);
    // Four text lines plus a fixed margin, so a long description scrolls instead of growing the
    // area.
    opisTrybu->setFixedHeight(opisTrybu->fontMetrics().lineSpacing() * 4 + 12);
    auto* ukladTrybu = new QGridLayout(czescTrybu);
    ukladTrybu->setContentsMargins(0, 0, 0, 0);
    ukladTrybu->addWidget(etykieta(42015, tryb, czescTrybu), 0, 0);
    ukladTrybu->addWidget(tryb, 0, 1, Qt::AlignLeft);
    ukladTrybu->addWidget(etykieta(42016, opisTrybu, czescTrybu), 1, 0, Qt::AlignTop);
    ukladTrybu->addWidget(opisTrybu, 1, 1);
    uklad->addWidget(czescTrybu, 2, 0, 1, 5);

    wieloczujnikowy = new PanelSensorow(false, biezacy, this);
    wieloczujnikowy->setObjectName("PanelWieloczujnikowy");
    wielokryterialny = new PanelSensorow(true, biezacy, this);
    wielokryterialny->setObjectName("PanelWielokryterialny");
    uklad->addWidget(wieloczujnikowy, 3, 0, 1, 5);
    uklad->addWidget(wielokryterialny, 4, 0, 1, 5);
    uklad->setColumnStretch(4, 1);

    powiazania = new PowiazaniaPol(this);
    // typ gives null when there is no element or it is not in a zone; every getter below then
    // returns nullopt and every setter returns 1 without calling the type.
    auto typ = [this]() -> TypElementu* {
        Element* e = biezacy();
        return e != nullptr && e->podajTyp().czyWStrefie() ? &e->podajTyp() : nullptr;
    };
    powiazania->liczba(
        strefa,
        [typ]() -> std::optional<int> {
            const TypElementu* t = typ();
            return t != nullptr ? std::optional<int>(t->podajNumer()) : std::nullopt;
        },
        [typ](int z) {
            TypElementu* t = typ();
            // A zone outside 1..liczbaStref is not passed to the type; the setter returns 1 as it
            // does with no type.
            return t != nullptr && z >= 1 && z <= biezacaCentrala->liczbaStref ? t->ustalNumer(z)
                                                                               : 1;
        });
    powiazania->pozycja(
        grupa,
        [typ]() -> std::optional<int> {
            const TypElementu* t = typ();
            // Any nonzero group maps to position 1, the second entry.
            return t != nullptr ? std::optional<int>(t->podajGrupe() != 0) : std::nullopt;
        },
        [typ](int g) { return typ() != nullptr ? typ()->ustalGrupe(g) : 1; });
    powiazania->liczba(
        tryb,
        [typ]() -> std::optional<int> {
            const TypElementu* t = typ();
            return t != nullptr ? std::optional<int>(t->podajTryb()) : std::nullopt;
        },
        [typ](int m) { return typ() != nullptr ? typ()->ustalTryb(m) : 1; });
    // A changed mode redraws the whole area through pokaz, so the mode list and its description
    // follow the new mode.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, [this](QWidget* pole) {
        if (pole == strefa) pokazKomunikatStrefy();
        if (pole == tryb) pokaz();
    });
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        // When a zone is refused the message is cleared rather than left showing the previous
        // zone.
        if (pole == strefa) komunikat->wyczysc();
    });
}

void ObszarOstrzegacza::pokazKomunikatStrefy() {
    const Element* e = biezacy();
    const int z = e != nullptr ? e->podajTyp().podajNumer() : 0;
    // A zone outside 1..liczbaStref would index past strefy, so the message is cleared instead.
    if (e == nullptr || !e->podajTyp().czyWStrefie() || z < 1 || z > biezacaCentrala->liczbaStref) {
        komunikat->wyczysc();
        return;
    }
    komunikat->ustalKomunikat(
        biezacaCentrala->strefy[static_cast<std::size_t>(z - 1)]->podajKomunikat());
}

void ObszarOstrzegacza::pokazTryby(const Element& e) {
    const TypElementu& t = e.podajTyp();
    const int kod = t.podajKod();
    const bool wieloczujnikowa = wieloczujnikowy->czyDlaKodu(kod);
    const bool wielokryterialna = wielokryterialny->czyDlaKodu(kod);
    // When either panel claims the code, the mode part is hidden and the list below is left
    // untouched.
    czescTrybu->setVisible(!wieloczujnikowa && !wielokryterialna);
    wieloczujnikowy->setVisible(wieloczujnikowa);
    wielokryterialny->setVisible(wielokryterialna);
    if (wieloczujnikowa) wieloczujnikowy->pokaz();
    if (wielokryterialna) wielokryterialny->pokaz();
    if (wieloczujnikowa || wielokryterialna) return;

    std::string lista;
    t.listaTrybow(lista);
    // The mode list is rebuilt only when its string differs from the one last shown, with signals
    // blocked; pokaz clears listaTrybow for a non-zone element so the next one always rebuilds.
    if (lista != listaTrybow) {
        listaTrybow = lista;
        const QSignalBlocker blokada(tryb);
        tryb->clear();
        tryb->addItems(trybyZListy(lista));
    }
    std::string opis;
    t.opisTrybu(opis, 0);
    opisTrybu->setPlainText(naQString(opis));
}

void ObszarOstrzegacza::pokaz() {
    Element* e = biezacy();
    const bool ostrzegacz = e != nullptr && e->podajTyp().czyWStrefie();
    setEnabled(ostrzegacz);
    // For a non-zone element the mode part is shown but emptied, both panels are hidden and the
    // bindings refreshed, so every field shows no value.
    if (!ostrzegacz) {
        czescTrybu->show();
        wieloczujnikowy->hide();
        wielokryterialny->hide();
        listaTrybow.clear();
        {
            const QSignalBlocker blokada(tryb);
            tryb->clear();
        }
        powiazania->odswiez();
        komunikat->wyczysc();
        opisTrybu->clear();
        return;
    }
    // The bindings come first so the fields show this element's values; pokazTryby comes last
    // because it may hide the mode part.
    powiazania->odswiez();
    pokazKomunikatStrefy();
    pokazTryby(*e);
}
