/*
 * Edits the low byte of the current element's mode through PowiazaniaPol. Each checkbox or list is
 * bound to a getter that extracts its bits from tryb and a setter that rewrites only those bits
 * through ustalBity. The constructor picks one of two layouts by wielokryterialny and binds its
 * fields. After any accepted or refused change, pokaz applies the sensor rules for the type code.
 * The element is fetched from biezacy on every call, so the panel keeps no element of its own.
 */
#include "ui/panel_sensorow.h"

#include "elements/lines/element.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr int bitUV = 0x01, bitIR = 0x02, bitCiepla = 0x04, bitCO = 0x08;
// bityKlasy spans bits 2..4 and so overlaps bitCiepla and bitCO; which set is read depends on
// wielokryterialny.
constexpr int bityKlasy = 0x1C, bityCzulosci = 0x30, bitCzulosciDymu = 0x20, bityInterakcji = 0xC0;

constexpr int kodKFD = 20, kodKFJ310N = 24;
bool czyKFE3(int kod) {
    return kod == 12 || kod == 44;
}
bool czyKFG(int kod) {
    return kod == 17 || kod == 18 || kod == 23 || kod == 39;
}
bool maCieplo(int kod) {
    return kod == kodKFD || kod == kodKFJ310N;
}

// The list index is the value of bits 6..7: the multi-criteria byte allows 0..3, the other layout
// 0..2.
const QStringList interakcjaWieloczujnikowa{"  - ", "  1 ", "  2 "};
const QStringList interakcjaWielokryterialna{"  - ", "  1 ", "  2 ", "  3 "};
const QStringList czulosci{"Normal", " +20% ", " -20% ", " -40% "};
const QStringList czulosciDymu{"Normal", " -20% "};
const QString bezCzulosciDymu{"  -  "};
// Six classes for values 0..5 of bits 2..4, where index 0 means off.
const QStringList klasyCiepla{" Off", " A1R", " A2R", " BR ", " A2S", " BS "};

QComboBox* lista(const char* nazwa, const QStringList& pozycje, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->addItems(pozycje);
    return k;
}

} // namespace

PanelSensorow::PanelSensorow(bool wielokryterialny, std::function<Element*()> biezacy,
                             QWidget* rodzic)
    : QWidget(rodzic), wielokryterialny(wielokryterialny), biezacy(std::move(biezacy)) {
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    ir = new QCheckBox(tekstQ(42017), this);
    ir->setObjectName("SensorIRCheckBox");
    uv = new QCheckBox(tekstQ(42018), this);
    uv->setObjectName("SensorUVCheckBox");
    uklad->addWidget(ir, 0, 0);
    uklad->addWidget(uv, 1, 0);
    // Rows 0 and 1 hold IR and UV; the remaining rows are added from row 2 downward.
    int wiersz = 2;
    // A list with its label in the right-hand column.
    auto dodajListe = [&](int nrTekstu, QComboBox* k) {
        auto* etykieta = new QLabel(tekstQ(nrTekstu), this);
        etykieta->setBuddy(k);
        k->setAccessibleName(etykieta->text());
        uklad->addWidget(etykieta, wiersz, 0);
        uklad->addWidget(k, wiersz++, 1);
    };
    if (wielokryterialny) {
        klasaCiepla = lista("KlasaCieplaComboBox", klasyCiepla, this);
        dodajListe(42023, klasaCiepla);
        interakcja = lista("InterakcjaComboBox", interakcjaWielokryterialna, this);
        dodajListe(42021, interakcja);
        czulosc = lista("CzuloscDymuComboBox", czulosciDymu, this);
        dodajListe(42024, czulosc);
    } else {
        cieplo = new QCheckBox(tekstQ(42019), this);
        cieplo->setObjectName("SensorCieplaCheckBox");
        co = new QCheckBox(tekstQ(42020), this);
        co->setObjectName("SensorCOCheckBox");
        uklad->addWidget(cieplo, wiersz++, 0);
        uklad->addWidget(co, wiersz++, 0);
        interakcja = lista("InterakcjaComboBox", interakcjaWieloczujnikowa, this);
        dodajListe(42021, interakcja);
        czulosc = lista("CzuloscComboBox", czulosci, this);
        dodajListe(42022, czulosc);
    }
    uklad->setColumnStretch(2, 1);

    powiazania = new PowiazaniaPol(this);
    // bit and ustalBit make the getter and setter for one flag: the getter gives 1 or 0, and the
    // setter writes either the mask or 0 under that mask.
    auto bit = [this](int maska) {
        return [this, maska]() -> std::optional<int> { return (tryb() & maska) != 0 ? 1 : 0; };
    };
    auto ustalBit = [this](int maska) {
        return [this, maska](int wl) { return ustalBity(maska, wl != 0 ? maska : 0); };
    };
    powiazania->znacznik(ir, bit(bitIR), ustalBit(bitIR));
    powiazania->znacznik(uv, bit(bitUV), ustalBit(bitUV));
    // Position p is stored shifted into bits 6..7; for example, p = 2 writes 0x80.
    powiazania->pozycja(
        interakcja, [this]() -> std::optional<int> { return (tryb() & bityInterakcji) >> 6; },
        [this](int p) { return ustalBity(bityInterakcji, p << 6); });
    if (wielokryterialny) {
        powiazania->pozycja(
            klasaCiepla, [this]() -> std::optional<int> { return (tryb() & bityKlasy) >> 2; },
            [this](int p) {
                // The heat sensor cannot go off while no smoke sensor is on.
                if (p == 0 && (tryb() & (bitIR | bitUV)) == 0) return 1;
                // Class position 3 writes 0x0C into bits 2..4.
                return ustalBity(bityKlasy, p << 2);
            });
        powiazania->pozycja(
            czulosc, [this]() -> std::optional<int> { return (tryb() & bitCzulosciDymu) >> 5; },
            [this](int p) { return ustalBity(bitCzulosciDymu, p << 5); });
    } else {
        powiazania->znacznik(cieplo, bit(bitCiepla), ustalBit(bitCiepla));
        powiazania->znacznik(co, bit(bitCO), ustalBit(bitCO));
        powiazania->pozycja(
            czulosc, [this]() -> std::optional<int> { return (tryb() & bityCzulosci) >> 4; },
            [this](int p) { return ustalBity(bityCzulosci, p << 4); });
    }
    // Every change can move the rules, and a refused heat class shows the stored one again.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &PanelSensorow::pokaz);
    connect(powiazania, &PowiazaniaPol::odrzucono, this, &PanelSensorow::pokaz);
}

bool PanelSensorow::czyDlaKodu(int kod) const {
    return wielokryterialny ? czyKFE3(kod) : (kod == kodKFD || kod == kodKFJ310N || czyKFG(kod));
}

int PanelSensorow::tryb() const {
    const Element* e = biezacy();
    // Only the low byte counts; with no element the mode reads as 0.
    return e != nullptr ? e->podajTyp().podajTryb() & 0xFF : 0;
}

int PanelSensorow::ustalBity(int maska, int wartosc) {
    Element* e = biezacy();
    if (e == nullptr) return 1;
    // Clears the mask bits of the current byte and sets the masked value. For example, byte 0x43
    // with mask 0xC0 and value 0x80 gives 0x83. Returns 1 when there is no element, otherwise
    // ustalTryb's result.
    return e->podajTyp().ustalTryb((tryb() & ~maska) | (wartosc & maska));
}

int PanelSensorow::aktywneSensory(int kod, int t) {
    // IR and UV count for every code; for the czyKFE3 codes any nonzero heat class adds one, so IR
    // with class 2 gives 2.
    int n = ((t & bitIR) != 0) + ((t & bitUV) != 0);
    if (czyKFE3(kod)) return n + ((t & bityKlasy) != 0);
    // Heat counts only for codes maCieplo accepts and CO only for kodKFD, so a bit left set under
    // another code is not counted.
    if (maCieplo(kod)) n += (t & bitCiepla) != 0;
    if (kod == kodKFD) n += (t & bitCO) != 0;
    return n;
}

void PanelSensorow::pokaz() {
    const Element* e = biezacy();
    const int kod = e != nullptr ? e->podajTyp().podajKod() : 0;
    const int t = tryb();
    powiazania->odswiez();

    // The sensors this type has; the others stay unticked and disabled.
    std::vector<QCheckBox*> sensory{ir, uv};
    if (!wielokryterialny) {
        const bool zCieplem = maCieplo(kod), zCO = kod == kodKFD;
        if (zCieplem) sensory.push_back(cieplo);
        if (zCO) sensory.push_back(co);
        // Boxes for sensors the type lacks are unticked with signals blocked, so unticking them
        // writes nothing back to the mode byte.
        for (auto [box, jest] : {std::pair{cieplo, zCieplem}, std::pair{co, zCO}}) {
            if (jest) continue;
            const QSignalBlocker blokada(box);
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    const int aktywne = aktywneSensory(kod, t);
    // With a single active sensor its ticked box is disabled so it cannot be switched off. For
    // example, with only IR on, IR is disabled and UV stays enabled.
    for (QCheckBox* box : sensory) box->setEnabled(!(aktywne == 1 && box->isChecked()));
    interakcja->setEnabled(aktywne > 1);
    // With at most one active sensor the list shows position 0 without storing it, because its
    // signals are blocked.
    if (aktywne <= 1) {
        const QSignalBlocker blokada(interakcja);
        interakcja->setCurrentIndex(0);
    }
    if (wielokryterialny) {
        const bool dym = (t & (bitIR | bitUV)) != 0;
        const QSignalBlocker blokada(czulosc);
        czulosc->clear();
        // Rebuilt on each redraw: with no smoke sensor it shows only the dash placeholder at index
        // 0 and is disabled.
        czulosc->addItems(dym ? czulosciDymu : QStringList{bezCzulosciDymu});
        czulosc->setCurrentIndex(dym ? (t & bitCzulosciDymu) >> 5 : 0);
        czulosc->setEnabled(dym);
    }
}
