/*
 * Builds and runs the WMI editor. The copies are one flat array of inputs, with eight per device.
 * Each row's widgets are bound through PowiazaniaPol to the copy of that row's input on the
 * navigator's current device, looked up afresh on each call. pokaz repaints every row after any
 * change. A row shows either its message field or its zone and group combos, depending on the
 * variant, and the message field edits the fault message under the supervision variant and the
 * alarm message otherwise. zapiszKopie writes the copies back through przepisz.
 */
#include "ui/wmi_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "ui/dowiazanie_linii.h"
#include "ui/lista_liczb.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The variant combo offers 0 to 3.
constexpr int najwyzszyWariant = 3;
constexpr int wariantKontroli = 3; // supervision: the fault message is the input's message
// The description label has a fixed width in pixels, so rows stay aligned whatever the text.
constexpr int szerokoscOpisu = 200;

// Copies the fields of `z` that differ from `wzor` into `cel` through the setters.
void przepisz(const Wmi& z, const Wmi& wzor, Wmi& cel) {
    // Each changed field goes through its setter. In ustalKomunikat, true selects the alarm
    // message and false the fault message.
    if (z.podajWariant() != wzor.podajWariant()) cel.ustalWariant(z.podajWariant());
    if (z.podajStrefe() != wzor.podajStrefe()) cel.ustalStrefe(z.podajStrefe());
    if (z.podajGrupeB() != wzor.podajGrupeB()) cel.ustalGrupeB(z.podajGrupeB());
    if (z.podajKomunikatAlarmu() != wzor.podajKomunikatAlarmu())
        cel.ustalKomunikat(true, z.podajKomunikatAlarmu());
    if (z.podajKomunikatUszkodzenia() != wzor.podajKomunikatUszkodzenia())
        cel.ustalKomunikat(false, z.podajKomunikatUszkodzenia());
}

} // namespace

TWmiForm::TWmiForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TWmiForm");
    setWindowTitle(tekstQ(66101));
    const Centrala& c = *biezacaCentrala;
    // Copy i belongs to device i / 8 + 1, input i % 8 + 1. For example, i = 13 is device 2, input
    // 6; the panel's c.wmi uses the same order.
    kopie.utworz(
        c.liczbaGrupWmi * wejscNaUrzadzenie, przepisz,
        [](int i) {
            return std::make_unique<Wmi>(i / wejscNaUrzadzenie + 1, i % wejscNaUrzadzenie + 1);
        },
        [&c](int i) -> const Wmi& { return *c.wmi[static_cast<std::size_t>(i)]; });

    nawigator = new NawigatorNumerow({0, 66102, 66103, 66104, 66105}, this);
    nawigator->listaNumerow()->setObjectName("NumerWmiComboBox");
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");

    auto* etykietaElementu = new QLabel(tekstQ(66106), this);
    elementLinii = new QLabel(this);
    elementLinii->setObjectName("ElementLiniowyLabel");
    elementLinii->setAccessibleName(etykietaElementu->text());
    auto* wierszElementu = new QHBoxLayout;
    wierszElementu->addWidget(etykietaElementu);
    wierszElementu->addWidget(elementLinii, 1);

    grupaWejsc = new QGroupBox(tekstQ(66108), this);
    auto* siatka = new QGridLayout(grupaWejsc);
    powiazania = new PowiazaniaPol(this);
    for (int w = 1; w <= wejscNaUrzadzenie; ++w) {
        Wiersz& r = wiersze[static_cast<std::size_t>(w - 1)];
        // The row caption is formatted with the input number.
        const QString nazwa = formatujQ(66107, w);
        auto* etykieta = new QLabel(nazwa, grupaWejsc);
        r.wariant = utworzListeLiczb(grupaWejsc, "", 0, najwyzszyWariant);
        r.wariant->setObjectName(QStringLiteral("Wariant%1ComboBox").arg(w));
        etykieta->setBuddy(r.wariant);
        r.wariant->setAccessibleName(nazwa + " - " + grupaWejsc->title());
        r.opis = new QLabel(grupaWejsc);
        r.opis->setObjectName(QStringLiteral("Opis%1Label").arg(w));
        r.opis->setFixedWidth(szerokoscOpisu);
        r.komunikat = new PoleKomunikatu(grupaWejsc);
        r.komunikat->setObjectName(QStringLiteral("Komunikat%1Edit").arg(w));
        r.komunikat->setAccessibleName(nazwa + " - " + tekstQ(66109));
        // The zone combo offers 1 through the panel's zone count.
        r.strefa = utworzListeLiczb(grupaWejsc, "", 1, c.liczbaStref);
        r.strefa->setObjectName(QStringLiteral("Strefa%1ComboBox").arg(w));
        r.strefa->setAccessibleName(nazwa + " - " + tekstQ(66110));
        r.grupa = new QComboBox(grupaWejsc);
        r.grupa->setObjectName(QStringLiteral("Grupa%1ComboBox").arg(w));
        // The group combo's position goes to ustalGrupeB as 0 or 1.
        r.grupa->addItems({tekstQ(66111), tekstQ(66112)});
        r.grupa->setAccessibleName(nazwa + " - " + tekstQ(66111) + "/" + tekstQ(66112));
        auto* strefaGrupa = new QHBoxLayout;
        strefaGrupa->addWidget(r.strefa);
        strefaGrupa->addWidget(r.grupa);
        strefaGrupa->addStretch(1);
        siatka->addWidget(etykieta, w - 1, 0);
        siatka->addWidget(r.wariant, w - 1, 1);
        siatka->addWidget(r.opis, w - 1, 2);
        siatka->addWidget(r.komunikat, w - 1, 3);
        // The message field and the zone and group box share column 3; pokaz makes only one of
        // them visible at a time.
        siatka->addLayout(strefaGrupa, w - 1, 3);

        // The lambda resolves the copy at call time, so every binding follows the navigator's
        // current device.
        auto biezace = [this, w] { return kopia(podajBiezacy(), w); };
        powiazania->liczba(
            r.wariant,
            [biezace]() -> std::optional<int> {
                const Wmi* k = biezace();
                return k != nullptr ? std::optional<int>(k->podajWariant()) : std::nullopt;
            },
            [biezace](int v) {
                Wmi* k = biezace();
                // Returns 1 with no copy; otherwise the WMI setter's result decides acceptance.
                return k != nullptr ? k->ustalWariant(v) : 1;
            });
        powiazania->liczba(
            r.strefa,
            [biezace]() -> std::optional<int> {
                const Wmi* k = biezace();
                return k != nullptr ? std::optional<int>(k->podajStrefe()) : std::nullopt;
            },
            [biezace](int s) {
                Wmi* k = biezace();
                return k != nullptr ? k->ustalStrefe(s) : 1;
            });
        powiazania->pozycja(
            r.grupa,
            [biezace]() -> std::optional<int> {
                const Wmi* k = biezace();
                return k != nullptr ? std::optional<int>(k->podajGrupeB()) : std::nullopt;
            },
            [biezace](int g) {
                Wmi* k = biezace();
                return k != nullptr ? k->ustalGrupeB(g) : 1;
            });
        connect(r.komunikat, &PoleKomunikatu::zmienionoLinie, this,
                [biezace](const std::string& linia) {
                    if (Wmi* k = biezace())
                        k->ustalKomunikat(k->podajWariant() != wariantKontroli, linia);
                });
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszElementu);
    uklad->addWidget(grupaWejsc);
    uklad->addLayout(przyciskiOkAnuluj(66113, 66114));

    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TWmiForm::pokaz);
    // Only the row whose variant was refused loses its description.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        for (Wiersz& r : wiersze)
            if (r.wariant == pole) r.opis->clear();
    });
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TWmiForm::pokaz);

    // The navigator counts devices, 1 to liczbaGrupWmi, not single inputs.
    nawigator->ustalZakres(1, c.liczbaGrupWmi,
                           filtrZadeklarowanych({Wmi::kodTypu, Wmi::kodTypu}, c.liczbaGrupWmi));
}

TWmiForm::~TWmiForm() = default;

int TWmiForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TWmiForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TWmiForm::podajBiezacy() const {
    return nawigator->podajNumer();
}

// Returns null for device 0 or an input outside 1 to 8. For example, device 3, input 2 is index 2
// * 8 + 1 = 17.
Wmi* TWmiForm::kopia(int numer, int wejscie) const {
    return numer >= 1 && wejscie >= 1 && wejscie <= wejscNaUrzadzenie
               ? kopie.kopia((numer - 1) * wejscNaUrzadzenie + wejscie - 1)
               : nullptr;
}

void TWmiForm::pokaz() {
    const int numer = podajBiezacy();
    // Device 0 disables the whole input grid.
    grupaWejsc->setEnabled(numer != 0);
    elementLinii->setText(numer != 0 ? opisElementuLinii({Wmi::kodTypu, Wmi::kodTypu}, numer)
                                     : QString());
    powiazania->odswiez();
    for (int w = 1; w <= wejscNaUrzadzenie; ++w) {
        Wiersz& r = wiersze[static_cast<std::size_t>(w - 1)];
        const Wmi* k = kopia(numer, w);
        // Only the fire-alarm variant swaps the message field for the zone and group combos. A
        // missing copy counts as not fire-alarm, so the blank message field stays visible.
        const bool pozarowe = k != nullptr && k->podajWariant() == Wmi::wariantPozarowy;
        r.komunikat->setVisible(!pozarowe);
        r.strefa->setVisible(pozarowe);
        r.grupa->setVisible(pozarowe);
        if (k == nullptr) {
            r.opis->clear();
            // A missing copy shows a full line of spaces rather than the previous device's text.
            r.komunikat->setText(QString(PoleKomunikatu::dlugoscLinii, ' '));
            continue;
        }
        std::string opis;
        k->opisWariantu(opis, 0);
        r.opis->setText(naQString(opis));
        // Under supervision the field shows the fault message; under any other variant it shows
        // the alarm message.
        r.komunikat->ustalLinie(k->podajWariant() == wariantKontroli
                                    ? k->podajKomunikatUszkodzenia()
                                    : k->podajKomunikatAlarmu());
    }
}

// Writes back into c.wmi in the same flat order the copies were built in.
void TWmiForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Wmi& { return *c.wmi[static_cast<std::size_t>(i)]; });
}
