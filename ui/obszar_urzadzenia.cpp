/*
 * Builds and refreshes the settings area for addressable devices that have records of their own,
 * chosen by the current element's type code. The constructor creates every widget once: the
 * logical number list, a WIO part, a WMI part and the sounder panel. It then binds each widget to
 * a getter and setter on the element's type through PowiazaniaPol, and those bindings go blank
 * whenever the element's code is not one this area serves. pokaz() runs on every binding change.
 * It resizes the number list to the panel's count, shows only the part for the current kind and
 * refreshes the bindings, and then the WIO messages, which depend on the bound number.
 */
#include "ui/obszar_urzadzenia.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/outputs/wio.h"
#include "ui/panel_sygnalizatora.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Type codes this area serves; together with the 81..88 range below they make up the whole set
// czyDlaKodu accepts.
constexpr int kodWio = 64, kodWou = 65, kodWmi = 66, kodHrn = 80, kodXgn200 = 96, kodXgn300 = 97,
              kodXrm = 103;
bool czySygnalizatorHva(int kod) {
    return kod >= 81 && kod <= 88;
}

QComboBox* lista(const char* nazwa, const QStringList& pozycje, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->addItems(pozycje);
    return k;
}

// Puts a caption in column 0 and the field in column 1 of row w. The caption becomes the field's
// buddy, and its text is copied into the field's accessible name.
void wiersz(QGridLayout* uklad, int w, int nrTekstu, QWidget* pole, QWidget* rodzic) {
    auto* e = new QLabel(tekstQ(nrTekstu), rodzic);
    e->setBuddy(pole);
    pole->setAccessibleName(e->text());
    uklad->addWidget(e, w, 0);
    uklad->addWidget(pole, w, 1, Qt::AlignLeft);
}

QStringList noNc() {
    return {tekstQ(42040), tekstQ(42041)};
}

} // namespace

bool ObszarUrzadzenia::czyDlaKodu(int kod) {
    return kod == kodWio || kod == kodWou || kod == kodWmi || kod == kodHrn ||
           czySygnalizatorHva(kod) || kod == kodXgn200 || kod == kodXgn300 || kod == kodXrm;
}

// Expects a current panel, because biezacaCentrala is dereferenced without a check. Any code
// outside the set, including 0 for no element, yields 0.
int ObszarUrzadzenia::liczbaNumerow(int kod) {
    const Centrala& c = *biezacaCentrala;
    switch (kod) {
    case kodWio:
        return c.liczbaWio;
    case kodWou:
        return c.liczbaGrupWou;
    case kodWmi:
        return c.liczbaGrupWmi;
    case kodHrn:
        return c.liczbaHrn;
    case kodXgn200:
    case kodXgn300:
        return c.liczbaXgn; // both XGN types are numbered in the XGN count
    case kodXrm:
        return c.liczbaXrm;
    default:
        return czySygnalizatorHva(kod) ? c.liczbaHva : 0;
    }
}

ObszarUrzadzenia::ObszarUrzadzenia(std::function<Element*()> biezacyElement, QWidget* rodzic)
    : QWidget(rodzic), biezacy(std::move(biezacyElement)) {
    // The top grid holds the number in row 0, then the WIO part, the WMI part and the sounder
    // panel in rows 1..3, each spanning two columns.
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    numer = new QComboBox(this);
    numer->setObjectName("NumerLogicznyComboBox");
    numer->setEditable(true);
    numer->setInsertPolicy(QComboBox::NoInsert);
    numer->setCompleter(nullptr);
    // Sized for five digits rather than by measuring up to a thousand entries.
    numer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    numer->setMinimumContentsLength(5);
    numer->setMaxVisibleItems(20);
    wiersz(uklad, 0, 42025, numer, this);

    // WIO: the record's messages, then the mode byte.
    czescWio = new QWidget(this);
    // The four message views fill rows 0..3 and the continuity check box row 4, so the combo rows
    // start at 5.
    auto* ukladWio = new QGridLayout(czescWio);
    ukladWio->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < komunikatyWio.size(); ++i) {
        komunikatyWio[i] = new WidokKomunikatu(1, czescWio);
        komunikatyWio[i]->setObjectName(QStringLiteral("KomunikatWio%1Memo").arg(i + 1));
        wiersz(ukladWio, static_cast<int>(i), 42026 + static_cast<int>(i), komunikatyWio[i],
               czescWio);
    }
    kontrolaCiaglosci = new QCheckBox(tekstQ(42030), czescWio);
    kontrolaCiaglosci->setObjectName("KontrolaCiaglosciCheckBox");
    ukladWio->addWidget(kontrolaCiaglosci, 4, 0, 1, 2);
    kontrolaWej1 = lista("KontrolaWej1ComboBox",
                         {tekstQ(42032), tekstQ(42033), tekstQ(42034), tekstQ(42035)}, czescWio);
    kontrolaWej2 = lista("KontrolaWej2ComboBox", {tekstQ(42032), tekstQ(42037)}, czescWio);
    sposobWej1 = lista("SposobWej1ComboBox", noNc(), czescWio);
    sposobWej2 = lista("SposobWej2ComboBox", noNc(), czescWio);
    opoznienie = lista("OpoznienieComboBox",
                       {tekstQ(42043), tekstQ(42044), tekstQ(42045), tekstQ(42046)}, czescWio);
    wiersz(ukladWio, 5, 42031, kontrolaWej1, czescWio);
    wiersz(ukladWio, 6, 42036, kontrolaWej2, czescWio);
    wiersz(ukladWio, 7, 42038, sposobWej1, czescWio);
    wiersz(ukladWio, 8, 42039, sposobWej2, czescWio);
    wiersz(ukladWio, 9, 42042, opoznienie, czescWio);
    uklad->addWidget(czescWio, 1, 0, 1, 2);

    czescWmi = new QWidget(this);
    auto* ukladWmi = new QGridLayout(czescWmi);
    ukladWmi->setContentsMargins(0, 0, 0, 0);
    // Eight WMI input combos, each with a No/NC style choice and captions numbered consecutively
    // from 42047.
    for (std::size_t i = 0; i < sposobWmi.size(); ++i) {
        sposobWmi[i] = lista("", noNc(), czescWmi);
        sposobWmi[i]->setObjectName(QStringLiteral("SposobWmi%1ComboBox").arg(i + 1));
        wiersz(ukladWmi, static_cast<int>(i), 42047 + static_cast<int>(i), sposobWmi[i], czescWmi);
    }
    uklad->addWidget(czescWmi, 2, 0, 1, 2);

    sygnalizator = new PanelSygnalizatora(biezacy, this);
    sygnalizator->setObjectName("PanelSygnalizatora");
    uklad->addWidget(sygnalizator, 3, 0, 1, 2);
    // Column 2 takes the spare width, so the two used columns stay at their natural size and
    // fields stay left-aligned.
    uklad->setColumnStretch(2, 1);

    powiazania = new PowiazaniaPol(this);
    // Yields the element's type only when there is an element and its code is one this area
    // serves; for any other element every binding sees nullptr.
    auto typ = [this]() -> TypElementu* {
        Element* e = biezacy();
        return e != nullptr && czyDlaKodu(e->podajTyp().podajKod()) ? &e->podajTyp() : nullptr;
    };
    // Wraps a plain getter into one returning std::optional, giving nullopt when typ() has no type
    // so the bound widget shows nothing.
    auto podaj = [typ](auto f) {
        return [typ, f]() -> std::optional<int> {
            const TypElementu* t = typ();
            return t != nullptr ? std::optional<int>(f(*t)) : std::nullopt;
        };
    };
    // Wraps a setter; with no served type it returns 1 without touching anything.
    auto ustal = [typ](auto f) {
        return [typ, f](int v) { return typ() != nullptr ? f(*typ(), v) : 1; };
    };
    // 0 is shown for an unassigned device but cannot be chosen.
    powiazania->liczba(numer, podaj([](const TypElementu& t) { return t.podajNumer(); }),
                       ustal([](TypElementu& t, int n) {
                           // A number outside 1..liczbaNumerow is not passed on and gets the same
                           // 1 as a missing type; with 8 WIO records, 9 or 0 is never set.
                           return n >= 1 && n <= liczbaNumerow(t.podajKod()) ? t.ustalNumer(n) : 1;
                       }));
    powiazania->znacznik(kontrolaCiaglosci,
                         podaj([](const TypElementu& t) { return t.podajKontroleCiaglosci(); }),
                         ustal([](TypElementu& t, int v) { return t.ustalKontroleCiaglosci(v); }));
    powiazania->pozycja(kontrolaWej1,
                        podaj([](const TypElementu& t) { return t.podajKontroleWej1(); }),
                        ustal([](TypElementu& t, int v) { return t.ustalKontroleWej1(v); }));
    powiazania->pozycja(kontrolaWej2,
                        podaj([](const TypElementu& t) { return t.podajKontroleWej2(); }),
                        ustal([](TypElementu& t, int v) { return t.ustalKontroleWej2(v); }));
    powiazania->pozycja(opoznienie,
                        podaj([](const TypElementu& t) { return t.podajOpoznieniePk(); }),
                        ustal([](TypElementu& t, int v) { return t.ustalOpoznieniePk(v); }));
    // Ten input-mode combos: the two WIO ones first, then the eight WMI ones in slots 2..9.
    std::array<QComboBox*, 10> sposoby{sposobWej1, sposobWej2};
    for (std::size_t i = 0; i < sposobWmi.size(); ++i) sposoby[i + 2] = sposobWmi[i];
    for (std::size_t i = 0; i < sposoby.size(); ++i) {
        // Maps slot to input number: slots 0 and 1 give inputs 1 and 2, and slots 2..9 give 1..8
        // (slot 2 gives 1, slot 9 gives 8), so WIO and WMI combos drive the same numbered inputs
        // of their own type.
        const int wejscie = i < 2 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 1;
        powiazania->pozycja(
            sposoby[i],
            podaj([wejscie](const TypElementu& t) { return t.podajSposobWej(wejscie); }),
            ustal([wejscie](TypElementu& t, int v) { return t.ustalSposobWej(wejscie, v); }));
    }
    // Any accepted edit re-runs pokaz, so the input 2 rule and the WIO messages follow the new
    // values.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &ObszarUrzadzenia::pokaz);
    // When an entry in the number field is refused, the messages are redrawn for the number the
    // element still has.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        if (pole == numer) pokazKomunikatyWio();
    });
}

void ObszarUrzadzenia::pokazKomunikatyWio() {
    const Element* e = biezacy();
    const int n = e != nullptr ? e->podajTyp().podajNumer() : 0;
    // Messages are taken from a record only for a WIO whose number lies in 1..liczbaWio and while
    // the number list has a selection; otherwise every view is cleared.
    const bool zRekordem = e != nullptr && e->podajTyp().podajKod() == kodWio && n >= 1 &&
                           n <= biezacaCentrala->liczbaWio && numer->currentIndex() >= 0;
    // Shown in the order of the inputs: input 1 fault and alarm, then input 2.
    static constexpr int kolejnosc[] = {0, 2, 1, 3};
    for (std::size_t i = 0; i < komunikatyWio.size(); ++i) {
        if (zRekordem)
            komunikatyWio[i]->ustalKomunikat(
                biezacaCentrala->wio[static_cast<std::size_t>(n - 1)]->podajKomunikat(
                    kolejnosc[i]));
        else
            komunikatyWio[i]->wyczysc();
    }
}

void ObszarUrzadzenia::pokaz() {
    Element* e = biezacy();
    const int kod = e != nullptr ? e->podajTyp().podajKod() : 0;
    const int liczba = liczbaNumerow(kod);
    // The list is rebuilt only when the count changes; numerowNaLiscie starts at -1, so the first
    // call always builds it.
    if (liczba != numerowNaLiscie) {
        numerowNaLiscie = liczba;
        QStringList numery;
        // Entries run 0..liczba, so an entry's index equals its number; a count of 3 gives
        // "0","1","2","3".
        for (int n = 0; n <= liczba; ++n) numery << QString::number(n);
        // Clearing and refilling happen with numer's signals blocked, so the rebuild emits no
        // selection changes of its own.
        const QSignalBlocker blokada(numer);
        numer->clear();
        numer->addItems(numery);
    }
    czescWio->setVisible(kod == kodWio);
    czescWmi->setVisible(kod == kodWmi);
    sygnalizator->setVisible(kod == kodHrn || czySygnalizatorHva(kod));
    if (kod == kodWio) {
        // Input 2 is monitored with input 1's time: without it input 2 monitoring is off.
        const bool wej1 = e->podajTyp().podajKontroleWej1() != 0;
        // Written into the element before odswiez, so the input 2 combo then shows the forced 0.
        if (!wej1) e->podajTyp().ustalKontroleWej2(0);
        kontrolaWej2->setEnabled(wej1);
    }
    powiazania->odswiez();
    // Runs after odswiez so that numer's current index already reflects the element.
    if (kod == kodWio) pokazKomunikatyWio();
    // isVisibleTo(this) is used so the panel is refreshed by its own visibility flag even while
    // this area itself is hidden.
    if (sygnalizator->isVisibleTo(this)) sygnalizator->pokaz();
}
