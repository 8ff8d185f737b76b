/*
 * Edits the XRM units on working copies held in `kopie`. The PU and BHU boxes are bound to the
 * current copy, while the PK, LK1 and LK2 boxes are disabled mirrors showing whether each part is
 * in use. Each part's "Ustawienia" button opens that part's window on the copy, and the PK and BHU
 * windows also receive the working stack. `pokaz` refills the window after any change, and
 * `zapiszKopie` writes the copies back through `przepisz`.
 */
#include "ui/xrm_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/xrm.h"
#include "ui/bhu_form.h"
#include "ui/dowiazanie_linii.h"
#include "ui/nawigator_numerow.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/urzadzenia_na_liniach.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wejscie_lk_form.h"
#include "ui/wyjscie_pk_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Any variant 1..8 is taken under type 3, so a variant is copied under that type and the type
// set afterwards.
template <class UstalTyp, class UstalWariant>
void przepiszWyjscie(const XrmWyjscie& z, const XrmWyjscie& wzor, UstalTyp ustalTyp,
                     UstalWariant ustalWariant) {
    // For example, if `z` has type 1 with variant 5 and `wzor` has variant 2, the target first
    // gets type 3, then variant 5, then type 1.
    if (z.podajWariant() != wzor.podajWariant()) {
        ustalTyp(3);
        ustalWariant(z.podajWariant());
    }
    // The type is rewritten after any variant change because the step above may have left the
    // target at type 3.
    if (z.podajTyp() != wzor.podajTyp() || z.podajWariant() != wzor.podajWariant())
        ustalTyp(z.podajTyp());
}

} // namespace

// Writes PU and BHU presence first, then the PK output, then each BHU output n through the LS
// setters. Last come each input n's variant, zone and two messages, each only where `z` differs
// from `wzor`.
void TXrmForm::przepisz(const Xrm& z, const Xrm& wzor, Xrm& cel) {
    if (z.podajPu() != wzor.podajPu()) cel.ustalPu(z.podajPu());
    if (z.podajBhu().podajObecny() != wzor.podajBhu().podajObecny())
        cel.ustalBhu(z.podajBhu().podajObecny());
    przepiszWyjscie(
        z.podajPk(), wzor.podajPk(), [&cel](int t) { cel.ustalTypPk(t); },
        [&cel](int w) { cel.ustalWariantPk(w); });
    for (int n = 1; n <= XrmBhu::liczbaWyjsc; ++n)
        przepiszWyjscie(
            z.podajBhu().wyjscie(n), wzor.podajBhu().wyjscie(n),
            [&cel, n](int t) { cel.ustalTypLs(n, t); },
            [&cel, n](int w) { cel.ustalWariantLs(n, w); });
    for (int n = 1; n <= Xrm::liczbaWejsc; ++n) {
        const XrmWejscie& wz = z.wejscie(n);
        const XrmWejscie& ww = wzor.wejscie(n);
        if (wz.podajWariant() != ww.podajWariant()) cel.ustalWariantLk(n, wz.podajWariant());
        if (wz.podajStrefe() != ww.podajStrefe()) cel.ustalStrefeLk(n, wz.podajStrefe());
        if (wz.podajKomunikatUszkodzenia() != ww.podajKomunikatUszkodzenia())
            cel.ustalKomunikatUszkodzenia(n, wz.podajKomunikatUszkodzenia());
        if (wz.podajKomunikatAlarmu() != ww.podajKomunikatAlarmu())
            cel.ustalKomunikatAlarmu(n, wz.podajKomunikatAlarmu());
    }
}

TXrmForm::TXrmForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TXrmForm");
    setWindowTitle(tekstQ(70001));
    const Centrala& c = *biezacaCentrala;
    kopie.utworz(
        c.liczbaXrm, przepisz, [](int i) { return std::make_unique<Xrm>(i + 1); },
        [&c](int i) -> const Xrm& { return *c.xrm[static_cast<std::size_t>(i)]; });
    // Requested here, up front; the PK and BHU windows later receive the stack through the same
    // call.
    stosRoboczy();

    nawigator = new NawigatorNumerow({0, 70002, 70003, 70004, 70005}, this);
    nawigator->setObjectName("NawigatorXrm");
    auto* etykietaPolozenia = new QLabel(tekstQ(70006), this);
    polozenie = new QLabel(this);
    polozenie->setObjectName("ElementLiniowyLabel");
    polozenie->setAccessibleName(etykietaPolozenia->text());
    auto* wierszPolozenia = new QHBoxLayout;
    wierszPolozenia->addWidget(etykietaPolozenia);
    wierszPolozenia->addWidget(polozenie);
    wierszPolozenia->addStretch(1);

    grupa = new QGroupBox(this);
    auto* siatka = new QGridLayout(grupa);
    pu = new QCheckBox(tekstQ(70007), grupa);
    pu->setObjectName("PuCheckBox");
    siatka->addWidget(pu, 0, 0);
    // Puts a part's box in column 0 and its button in column 1 of the given row; the button calls
    // `ustawienia` for that part. The box itself gets no handler here.
    auto czesc = [this, siatka](int nrTekstu, const char* nazwa, int wiersz, Czesc rodzaj) {
        auto* znacznik = new QCheckBox(tekstQ(nrTekstu), grupa);
        znacznik->setObjectName(QString::fromLatin1(nazwa) + "CheckBox");
        auto* przycisk = new QPushButton(tekstQ(70012), grupa);
        przycisk->setObjectName(QString::fromLatin1(nazwa) + "UstawieniaButton");
        przycisk->setAccessibleName(tekstQ(70012) + ' ' + znacznik->text());
        siatka->addWidget(znacznik, wiersz, 0);
        siatka->addWidget(przycisk, wiersz, 1);
        connect(przycisk, &QPushButton::clicked, this, [this, rodzaj] { ustawienia(rodzaj); });
        return std::pair{znacznik, przycisk};
    };
    pk = czesc(70008, "Pk", 1, czescPk).first;
    lk1 = czesc(70009, "Lk1", 2, czescLk1).first;
    lk2 = czesc(70010, "Lk2", 3, czescLk2).first;
    // BHU keeps both widgets: its box is bound to presence, and `pokaz` enables its button only
    // while the BHU is present.
    std::tie(bhu, bhuUstawienia) = czesc(70011, "Bhu", 4, czescBhu);
    // These only show whether the part is in use; its window decides that.
    for (QCheckBox* lustro : {pk, lk1, lk2}) lustro->setEnabled(false);
    siatka->setColumnStretch(2, 1);

    auto* przyciski = przyciskiOkAnuluj(70013, 70014);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszPolozenia);
    uklad->addWidget(grupa);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // Without a current unit the getter yields no value and the setter answers 1 (rejected).
    powiazania->znacznik(
        pu,
        [this]() -> std::optional<int> {
            const Xrm* x = kopia(podajBiezacy());
            return x != nullptr ? std::optional<int>(x->podajPu()) : std::nullopt;
        },
        [this](int v) {
            Xrm* x = kopia(podajBiezacy());
            return x != nullptr ? x->ustalPu(v) : 1;
        });
    powiazania->znacznik(
        bhu,
        [this]() -> std::optional<int> {
            const Xrm* x = kopia(podajBiezacy());
            return x != nullptr ? std::optional<int>(x->podajBhu().podajObecny()) : std::nullopt;
        },
        [this](int v) {
            Xrm* x = kopia(podajBiezacy());
            return x != nullptr ? x->ustalBhu(v) : 1;
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TXrmForm::pokaz);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TXrmForm::pokaz);
    nawigator->ustalZakres(
        1, c.liczbaXrm, filtrZadeklarowanych({Xrm::kodTypuLinii, Xrm::kodTypuLinii}, c.liczbaXrm));
}

TXrmForm::~TXrmForm() = default;

int TXrmForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TXrmForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TXrmForm::podajBiezacy() const {
    return nawigator->podajNumer();
}

Xrm* TXrmForm::kopia(int numer) const {
    return kopie.kopia(numer - 1);
}

// PK counts as in use when its type is nonzero, and LK n when input n's variant is nonzero. Only
// the BHU button depends on its part; the other buttons follow the group's enabled state.
void TXrmForm::pokaz() {
    const Xrm* x = kopia(podajBiezacy());
    grupa->setEnabled(x != nullptr);
    powiazania->odswiez();
    polozenie->setText(x != nullptr ? polozenieNaLinii(Xrm::kodTypuLinii, x->podajNumer())
                                    : QString());
    pk->setChecked(x != nullptr && x->podajPk().podajTyp() != 0);
    lk1->setChecked(x != nullptr && x->wejscie(1).podajWariant() != 0);
    lk2->setChecked(x != nullptr && x->wejscie(2).podajWariant() != 0);
    bhuUstawienia->setEnabled(x != nullptr && x->podajBhu().czyObecny());
}

// LK2 opens input 2 and LK1 opens input 1. Each window runs modally on the current copy and its
// result is ignored; `pokaz` runs afterwards because the window may have changed the copy.
void TXrmForm::ustawienia(Czesc czesc) {
    Xrm* x = kopia(podajBiezacy());
    if (x == nullptr) return;
    switch (czesc) {
    case czescPk: {
        TWyjsciePkForm okno(this, dialogi, *x, stosRoboczy());
        dialogi.wykonaj(okno);
        break;
    }
    case czescLk1:
    case czescLk2: {
        TWejscieLkForm okno(this, dialogi, *x, czesc == czescLk2 ? 2 : 1);
        dialogi.wykonaj(okno);
        break;
    }
    case czescBhu: {
        TBhuForm okno(this, dialogi, *x, stosRoboczy());
        dialogi.wykonaj(okno);
        break;
    }
    }
    pokaz();
}

// Gives `kopie` access to the live unit at each 0-based index so the copies can be written back.
void TXrmForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Xrm& { return *c.xrm[static_cast<std::size_t>(i)]; });
}
