/*
 * Builds and runs the WIO editor. The constructor gives kopie one working record per WIO. It then
 * binds each widget to the copy of the navigator's current number, either as a getter and setter
 * pair in PowiazaniaPol or through a message field's signal. Every accepted change, every change
 * in the assigned-zones panel and every move of the navigator calls pokaz, which repaints the
 * whole window from that copy. zapiszKopie lets kopie write the copies back into the panel's WIO
 * records, with przepisz carrying the fields over.
 */
#include "ui/wio_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/wio.h"
#include "ui/dowiazanie_linii.h"
#include "ui/lista_liczb.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_komunikatu.h"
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
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Firmware from which the panel knows fire-alarm inputs of a WIO.
constexpr int wersjaKontroliWejsc = 40;
// Message indices run fault 0 and 1, then alarm 2 and 3. For example, the alarm message of input 2
// is 2 + 2 - 1 = 3.
constexpr int komunikatUszkodzenia = 0; // + input - 1
constexpr int komunikatAlarmu = 2;      // + input - 1

// Copies the fields of `z` that differ from `wzor` into `cel` through the setters: the variant
// before k, which it may reset.
void przepisz(const Wio& z, const Wio& wzor, Wio& cel) {
    // The variant goes first because setting it on the target may reset k.
    if (z.podajWariant() != wzor.podajWariant()) cel.ustalWariant(z.podajWariant());
    // k is written again whenever the variant differs, so that a reset caused by the line above is
    // overwritten with the copy's value.
    if (z.podajStrefyK() != wzor.podajStrefyK() || z.podajWariant() != wzor.podajWariant())
        cel.ustalStrefyK(z.podajStrefyK());
    // Inputs 1 and 2: a zone of 0 means the input is not a fire-alarm input.
    for (int w = 1; w <= 2; ++w)
        if (z.podajWejscieStrefa(w) != wzor.podajWejscieStrefa(w))
            cel.ustalWejscieStrefa(w, z.podajWejscieStrefa(w));
    // Each message index from 0 up to Wio::liczbaKomunikatow - 1 is compared on its own.
    for (int i = 0; i < Wio::liczbaKomunikatow; ++i)
        if (z.podajKomunikat(i) != wzor.podajKomunikat(i))
            cel.ustalKomunikat(i, z.podajKomunikat(i));
}

} // namespace

TWioForm::TWioForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TWioForm");
    setWindowTitle(tekstQ(64001));
    // The current panel's counts size the copies and the zone and variant ranges used below.
    const Centrala& c = *biezacaCentrala;

    // There is one copy per WIO. Index i is zero-based, so copy i is built as WIO number i + 1 and
    // is filled from the panel's record c.wio[i].
    kopie.utworz(
        c.liczbaWio, przepisz, [](int i) { return std::make_unique<Wio>(i + 1); },
        [&c](int i) -> const Wio& { return *c.wio[static_cast<std::size_t>(i)]; });

    nawigator = new NawigatorNumerow({0, 64002, 64003, 64004, 64005}, this);
    nawigator->listaNumerow()->setObjectName("NumerWioComboBox");
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");

    auto* etykietaElementu = new QLabel(tekstQ(64006), this);
    elementLinii = new QLabel(this);
    elementLinii->setObjectName("ElementLiniowyLabel");
    // The value label takes the caption's text as its accessible name, so a screen reader
    // announces what the value is.
    elementLinii->setAccessibleName(etykietaElementu->text());
    auto* wierszElementu = new QHBoxLayout;
    wierszElementu->addWidget(etykietaElementu);
    wierszElementu->addWidget(elementLinii, 1);

    grupaWariantu = new QGroupBox(tekstQ(64007), this);
    // The variant combo offers 0 through the panel's maksWariant.
    wariant = utworzListeLiczb(grupaWariantu, "WariantComboBox", 0, c.maksWariant);
    wariant->setAccessibleName(grupaWariantu->title());
    opisWariantu = new QPlainTextEdit(grupaWariantu);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(grupaWariantu->title());
    // The description box is fixed at three text lines plus 12 pixels of frame and margin.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 3 + 12);
    // The assigned-zones panel edits the working copy of the assignment stack, not the panel's own
    // stack.
    przypisane = new PrzypisaneStrefy(dialogi, stosRoboczy(), grupaWariantu, 64008, 64009);
    auto* ukladWariantu = new QGridLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 0, 1);
    ukladWariantu->addWidget(przypisane, 1, 0, 1, 2);
    ukladWariantu->setColumnStretch(1, 1);

    grupaKomunikatow = new QGroupBox(tekstQ(64010), this);
    auto* ukladKomunikatow = new QGridLayout(grupaKomunikatow);
    ukladKomunikatow->addWidget(new QLabel(tekstQ(64013), grupaKomunikatow), 0, 1);
    ukladKomunikatow->addWidget(new QLabel(tekstQ(64014), grupaKomunikatow), 0, 2);
    // Row w is input w; column 1 holds its fault message and column 2 its alarm message. For
    // example, w = 2 in column 2 gives message index 3, named Komunikat4Edit.
    for (int w = 1; w <= 2; ++w) {
        const QString wejscie = tekstQ(64010 + w);
        ukladKomunikatow->addWidget(new QLabel(wejscie, grupaKomunikatow), w, 0);
        for (int kolumna = 0; kolumna < 2; ++kolumna) {
            const int ktory = (kolumna == 0 ? komunikatUszkodzenia : komunikatAlarmu) + w - 1;
            auto* pole = new PoleKomunikatu(grupaKomunikatow);
            pole->setObjectName(QStringLiteral("Komunikat%1Edit").arg(ktory + 1));
            pole->setAccessibleName(wejscie + " - " + tekstQ(64013 + kolumna));
            ukladKomunikatow->addWidget(pole, w, kolumna + 1);
            komunikaty[static_cast<std::size_t>(ktory)] = pole;
            // A finished line goes straight into the current copy. With no current WIO the edit is
            // dropped.
            connect(pole, &PoleKomunikatu::zmienionoLinie, this,
                    [this, ktory](const std::string& linia) {
                        if (Wio* k = kopia(podajBiezacy())) k->ustalKomunikat(ktory, linia);
                    });
        }
    }

    grupaKontroli = new QGroupBox(tekstQ(64015), this);
    grupaKontroli->setObjectName("KontrolaWejscGroupBox");
    auto* ukladKontroli = new QGridLayout(grupaKontroli);
    powiazania = new PowiazaniaPol(this);
    for (int w = 1; w <= 2; ++w) {
        const auto i = static_cast<std::size_t>(w - 1);
        auto* etykieta = new QLabel(tekstQ(64010 + w), grupaKontroli);
        uzycie[i] = new QComboBox(grupaKontroli);
        uzycie[i]->setObjectName(QStringLiteral("Wejscie%1ComboBox").arg(w));
        uzycie[i]->addItems({tekstQ(536), tekstQ(537)});
        etykieta->setBuddy(uzycie[i]);
        uzycie[i]->setAccessibleName(etykieta->text());
        etykietaStrefy[i] = new QLabel(tekstQ(64016), grupaKontroli);
        strefa[i] = utworzListeLiczb(grupaKontroli, "", 1, c.liczbaStref);
        strefa[i]->setObjectName(QStringLiteral("Strefa%1ComboBox").arg(w));
        etykietaStrefy[i]->setBuddy(strefa[i]);
        strefa[i]->setAccessibleName(etykieta->text() + " - " + etykietaStrefy[i]->text());
        ukladKontroli->addWidget(etykieta, w - 1, 0);
        ukladKontroli->addWidget(uzycie[i], w - 1, 1);
        ukladKontroli->addWidget(etykietaStrefy[i], w - 1, 2);
        ukladKontroli->addWidget(strefa[i], w - 1, 3);

        // The use combo has two positions: 0 means a plain input and 1 means a fire-alarm input,
        // that is, a nonzero zone.
        powiazania->pozycja(
            uzycie[i],
            [this, w]() -> std::optional<int> {
                const Wio* k = kopia(podajBiezacy());
                if (k == nullptr) return std::nullopt;
                return k->podajWejscieStrefa(w) != 0 ? 1 : 0;
            },
            [this, w](int pozycja) {
                Wio* k = kopia(podajBiezacy());
                // Returns 1 when there is no copy or the position is neither 0 nor 1; otherwise
                // the result comes from the WIO's setter.
                if (k == nullptr || pozycja < 0 || pozycja > 1) return 1;
                if (pozycja == 0) return k->ustalWejscieStrefa(w, 0);
                // A fire-alarm input starts in zone 1; one already in a zone keeps it.
                return k->podajWejscieStrefa(w) != 0 ? 0 : k->ustalWejscieStrefa(w, 1);
            });
        // The zone combo edits the zone number directly. Values below 1 are refused, because zone
        // 0 means "not a fire-alarm input", and that change belongs to the use combo.
        powiazania->liczba(
            strefa[i],
            [this, w]() -> std::optional<int> {
                const Wio* k = kopia(podajBiezacy());
                return k != nullptr ? std::optional<int>(k->podajWejscieStrefa(w)) : std::nullopt;
            },
            [this, w](int s) {
                Wio* k = kopia(podajBiezacy());
                if (k == nullptr || s < 1) return 1;
                return k->ustalWejscieStrefa(w, s);
            });
    }
    // The stretch in the spare fifth column keeps the four columns packed to the left.
    ukladKontroli->setColumnStretch(4, 1);

    // The variant goes through ustalWariant and not the WIO setter, so that a change of assignment
    // mode also empties the list.
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> {
            const Wio* k = kopia(podajBiezacy());
            return k != nullptr ? std::optional<int>(k->podajWariant()) : std::nullopt;
        },
        [this](int v) { return ustalWariant(v); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszElementu);
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(grupaKomunikatow);
    uklad->addWidget(grupaKontroli);
    uklad->addLayout(przyciskiOkAnuluj(64017, 64018));
    // Without the input control group the window is shorter.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    // The group is shown only from firmware 40 on. pokaz still enables and fills it when it is
    // hidden.
    grupaKontroli->setVisible(c.podajWersjeOprogramowania() >= wersjaKontroliWejsc);

    // Any accepted value repaints everything, because the use of an input decides which zone and
    // message widgets are shown or enabled.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TWioForm::pokaz);
    // When a variant is refused, the description no longer matches the combo and is cleared.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        if (pole == wariant) opisWariantu->clear();
    });
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &TWioForm::pokaz);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TWioForm::pokaz);

    // Numbers run from 1 to liczbaWio, and the filter is built from the declared WIO elements.
    nawigator->ustalZakres(1, c.liczbaWio,
                           filtrZadeklarowanych({Wio::kodTypu, Wio::kodTypu}, c.liczbaWio));
}

TWioForm::~TWioForm() = default;

// The dialog lives on the stack for the length of the modal run. The result of dialogi.wykonaj is
// returned as it stands.
int TWioForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TWioForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TWioForm::podajBiezacy() const {
    return nawigator->podajNumer();
}

// WIO numbers are one-based and copy indices zero-based; number 0, meaning no WIO, maps to index
// -1.
Wio* TWioForm::kopia(int numer) const {
    return kopie.kopia(numer - 1);
}

// Returns 1 when there is no copy or the WIO refuses the variant, and 0 otherwise. The assignment
// mode is read before and after the change so that a switch of mode can be detected.
int TWioForm::ustalWariant(int v) {
    Wio* k = kopia(podajBiezacy());
    if (k == nullptr) return 1;
    const int trybPrzed = k->trybPrzypisania();
    if (k->ustalWariant(v) != 0) return 1;
    if (k->trybPrzypisania() != trybPrzed) {
        // The list held zones or inputs the new criterion does not read.
        k->ustalStrefyK(1);
        // The key (kodWio, number, 0, 0) is the same one pokaz gives the assigned-zones panel, so
        // the entries that panel showed are removed from the working stack.
        stosRoboczy().usunPrzypisania(Stos::kodWio, k->podajNumer(), 0, 0);
    }
    return 0;
}

// Runs after every change. It enables the three groups only when there is a current copy, then
// reloads the bound combos before filling the rest.
void TWioForm::pokaz() {
    Wio* k = kopia(podajBiezacy());
    grupaWariantu->setEnabled(k != nullptr);
    grupaKomunikatow->setEnabled(k != nullptr);
    grupaKontroli->setEnabled(k != nullptr);
    elementLinii->setText(k != nullptr
                              ? opisElementuLinii({Wio::kodTypu, Wio::kodTypu}, k->podajNumer())
                              : QString());
    powiazania->odswiez();
    if (k == nullptr) {
        opisWariantu->clear();
        // With no WIO, each message field shows a full line of spaces of length
        // PoleKomunikatu::dlugoscLinii rather than stale text.
        for (PoleKomunikatu* p : komunikaty) p->setText(QString(PoleKomunikatu::dlugoscLinii, ' '));
        for (std::size_t i = 0; i < 2; ++i) {
            etykietaStrefy[i]->hide();
            strefa[i]->hide();
        }
        // The assigned-zones panel is detached and its second argument is false.
        przypisane->ustal(std::nullopt, false);
        return;
    }
    std::string opis;
    k->opisWariantu(opis, 0);
    opisWariantu->setPlainText(naQString(opis));
    for (int i = 0; i < Wio::liczbaKomunikatow; ++i)
        komunikaty[static_cast<std::size_t>(i)]->ustalLinie(k->podajKomunikat(i));
    for (int w = 1; w <= 2; ++w) {
        // A fire-alarm input reports its zone's alarm: its own messages are not used.
        const bool pozarowe = k->podajWejscieStrefa(w) != 0;
        const auto i = static_cast<std::size_t>(w - 1);
        etykietaStrefy[i]->setVisible(pozarowe);
        strefa[i]->setVisible(pozarowe);
        // The input's fault message and alarm message are disabled together; a plain input enables
        // them again.
        komunikaty[static_cast<std::size_t>(komunikatUszkodzenia + w - 1)]->setEnabled(!pozarowe);
        komunikaty[static_cast<std::size_t>(komunikatAlarmu + w - 1)]->setEnabled(!pozarowe);
    }
    // The getter and setter for k capture the copy's pointer, which stays valid as long as kopie
    // holds the copy. The list is passed with a second argument that is true only for a nonzero
    // assignment mode.
    PrzypisaneStrefy::Zrodlo z;
    z.klucz = {Stos::kodWio, k->podajNumer(), 0, 0};
    z.pokazK = k->czyKzN();
    z.podajK = [k] { return k->podajStrefyK(); };
    z.ustalK = [k](int wartosc) { k->ustalStrefyK(wartosc); };
    z.tryb = k->trybPrzypisania();
    przypisane->ustal(z, z.tryb != 0);
}

// Writes back into the panel's WIO records, using the same zero-based index as the constructor.
void TWioForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Wio& { return *c.wio[static_cast<std::size_t>(i)]; });
}
