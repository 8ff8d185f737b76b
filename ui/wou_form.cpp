/*
 * Builds and runs the WOU editor. The copies are one flat array of outputs, with
 * Wou::wyjscNaUrzadzenie per device. Each row binds its variant combo through PowiazaniaPol to the
 * copy of that output on the navigator's current device. Each row also has its own assigned-zones
 * panel over the shared working assignment stack. pokaz repaints every row after any change, and
 * zapiszKopie writes the copies back through przepisz.
 */
#include "ui/wou_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "ui/dowiazanie_linii.h"
#include "ui/lista_liczb.h"
#include "ui/nawigator_numerow.h"
#include "ui/powiazania_pol.h"
#include "ui/przypisane_strefy.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The variant combo offers 0 to 9.
constexpr int najwyzszyWariant = 9;
// The description label has a fixed width in pixels and wraps, so long descriptions grow downward.
constexpr int szerokoscOpisu = 380;

// Copies the fields of `z` that differ from `wzor` into `cel` through the setters.
void przepisz(const Wou& z, const Wou& wzor, Wou& cel) {
    // The variant goes first. k is written again whenever the variant differs, so that it is set
    // after the variant setter has run on the target.
    if (z.podajWariant() != wzor.podajWariant()) cel.ustalWariant(z.podajWariant());
    if (z.podajStrefyK() != wzor.podajStrefyK() || z.podajWariant() != wzor.podajWariant())
        cel.ustalStrefyK(z.podajStrefyK());
    // Byte 7 is copied only when it differs.
    if (z.podajBajt7() != wzor.podajBajt7()) cel.ustalBajt7(z.podajBajt7());
}

} // namespace

TWouForm::TWouForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TWouForm");
    setWindowTitle(tekstQ(66001));
    const Centrala& c = *biezacaCentrala;
    // Copy i belongs to device i / wyjscNaUrzadzenie + 1, output i % wyjscNaUrzadzenie + 1, in the
    // same order as the panel's c.wou.
    kopie.utworz(
        c.liczbaGrupWou * Wou::wyjscNaUrzadzenie, przepisz,
        [](int i) {
            return std::make_unique<Wou>(i / Wou::wyjscNaUrzadzenie + 1,
                                         i % Wou::wyjscNaUrzadzenie + 1);
        },
        [&c](int i) -> const Wou& { return *c.wou[static_cast<std::size_t>(i)]; });

    nawigator = new NawigatorNumerow({0, 66002, 66003, 66004, 66005}, this);
    nawigator->listaNumerow()->setObjectName("NumerWouComboBox");
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");

    auto* etykietaElementu = new QLabel(tekstQ(66006), this);
    elementLinii = new QLabel(this);
    elementLinii->setObjectName("ElementLiniowyLabel");
    elementLinii->setAccessibleName(etykietaElementu->text());
    auto* wierszElementu = new QHBoxLayout;
    wierszElementu->addWidget(etykietaElementu);
    wierszElementu->addWidget(elementLinii, 1);

    grupaWyjsc = new QGroupBox(tekstQ(66008), this);
    auto* siatka = new QGridLayout(grupaWyjsc);
    powiazania = new PowiazaniaPol(this);
    for (int w = 1; w <= Wou::wyjscNaUrzadzenie; ++w) {
        Wiersz& r = wiersze[static_cast<std::size_t>(w - 1)];
        auto* etykieta = new QLabel(formatujQ(66007, w), grupaWyjsc);
        r.wariant = utworzListeLiczb(grupaWyjsc, "", 0, najwyzszyWariant);
        r.wariant->setObjectName(QStringLiteral("Wariant%1ComboBox").arg(w));
        etykieta->setBuddy(r.wariant);
        r.wariant->setAccessibleName(etykieta->text() + " - " + grupaWyjsc->title());
        r.opis = new QLabel(grupaWyjsc);
        r.opis->setObjectName(QStringLiteral("Opis%1Label").arg(w));
        r.opis->setWordWrap(true);
        r.opis->setFixedWidth(szerokoscOpisu);
        // Each row has its own zones panel, and all of them edit the one working copy of the
        // assignment stack.
        r.strefy = new PrzypisaneStrefy(dialogi, stosRoboczy(), grupaWyjsc, 66009, 66010);
        r.strefy->setObjectName(QStringLiteral("Strefy%1").arg(w));
        // The button's accessible name is prefixed with the row caption, so the eight otherwise
        // equal buttons can be told apart.
        r.strefy->przycisk()->setAccessibleName(etykieta->text() + " - " +
                                                r.strefy->przycisk()->text());
        siatka->addWidget(etykieta, w - 1, 0);
        siatka->addWidget(r.wariant, w - 1, 1);
        siatka->addWidget(r.opis, w - 1, 2);
        siatka->addWidget(r.strefy, w - 1, 3);
        powiazania->liczba(
            r.wariant,
            [this, w]() -> std::optional<int> {
                const Wou* k = kopia(podajBiezacy(), w);
                return k != nullptr ? std::optional<int>(k->podajWariant()) : std::nullopt;
            },
            [this, w](int v) {
                // The zones stay: the output's record drops them if it is saved without a
                // criterion that reads them.
                Wou* k = kopia(podajBiezacy(), w);
                // Returns 1 with no copy; otherwise the output's setter decides acceptance.
                return k != nullptr ? k->ustalWariant(v) : 1;
            });
        // A change in any row's zones repaints every row.
        connect(r.strefy, &PrzypisaneStrefy::zmieniono, this, &TWouForm::pokaz);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszElementu);
    uklad->addWidget(grupaWyjsc);
    uklad->addLayout(przyciskiOkAnuluj(66011, 66012));

    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TWouForm::pokaz);
    // Only the row whose variant was refused loses its description.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        for (Wiersz& r : wiersze)
            if (r.wariant == pole) r.opis->clear();
    });
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TWouForm::pokaz);

    // The navigator counts devices, 1 to liczbaGrupWou.
    nawigator->ustalZakres(1, c.liczbaGrupWou,
                           filtrZadeklarowanych({Wou::kodTypu, Wou::kodTypu}, c.liczbaGrupWou));
}

TWouForm::~TWouForm() = default;

int TWouForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TWouForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TWouForm::podajBiezacy() const {
    return nawigator->podajNumer();
}

// Returns null for device 0 or an output outside 1 to wyjscNaUrzadzenie; otherwise the index is
// (device - 1) * wyjscNaUrzadzenie + output - 1.
Wou* TWouForm::kopia(int numer, int wyjscie) const {
    return numer >= 1 && wyjscie >= 1 && wyjscie <= Wou::wyjscNaUrzadzenie
               ? kopie.kopia((numer - 1) * Wou::wyjscNaUrzadzenie + wyjscie - 1)
               : nullptr;
}

void TWouForm::pokaz() {
    const int numer = podajBiezacy();
    // Device 0 disables the whole output grid.
    grupaWyjsc->setEnabled(numer != 0);
    elementLinii->setText(numer != 0 ? opisElementuLinii({Wou::kodTypu, Wou::kodTypu}, numer)
                                     : QString());
    powiazania->odswiez();
    for (int w = 1; w <= Wou::wyjscNaUrzadzenie; ++w) {
        Wiersz& r = wiersze[static_cast<std::size_t>(w - 1)];
        Wou* k = kopia(numer, w);
        // With no copy, the row's description is cleared and its zones panel is detached.
        if (k == nullptr) {
            r.opis->clear();
            r.strefy->ustal(std::nullopt, false);
            continue;
        }
        std::string opis;
        k->opisWariantu(opis, 0);
        r.opis->setText(naQString(opis));
        PrzypisaneStrefy::Zrodlo z;
        // The key carries the output number too, so each output of a device has its own entries in
        // the stack.
        z.klucz = {Stos::kodWou, numer, w, 0};
        z.pokazK = k->czyKzN();
        // These lambdas capture the copy's pointer, which stays valid as long as kopie holds the
        // copy.
        z.podajK = [k] { return k->podajStrefyK(); };
        z.ustalK = [k](int wartosc) { k->ustalStrefyK(wartosc); };
        // The second argument is true only when the output's assignment mode is nonzero.
        r.strefy->ustal(z, k->trybPrzypisania() != 0);
    }
}

// Writes back into c.wou in the same flat order the copies were built in.
void TWouForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Wou& { return *c.wou[static_cast<std::size_t>(i)]; });
}
