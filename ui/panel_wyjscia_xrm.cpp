/*
 * Builds the panel for one switched output of an XRM record: output PK, or one of the BHU's LS
 * outputs, as chosen by ustal. Two PowiazaniaPol bindings tie the type and variant lists to the
 * record's getters and setters. The output number routes each call to the PK or LS variant. Both
 * bindings read through one lambda that yields null while no record is set. odswiez refills the
 * variant list when the type changed, then refreshes the bindings, the two description texts and
 * the zone source keyed by the XRM code, the record number and the output's subnumber.
 */
#include "ui/panel_wyjscia_xrm.h"

#include "elements/outputs/stos.h"
#include "elements/outputs/xrm.h"
#include "ui/powiazania_pol.h"
#include "ui/przypisane_strefy.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// A read-only memo two lines high plus 12 pixels, named for accessibility by the given text
// number.
QPlainTextEdit* opis(int nrNazwy, QWidget* rodzic) {
    auto* o = new QPlainTextEdit(rodzic);
    o->setReadOnly(true);
    o->setAccessibleName(tekstQ(nrNazwy));
    o->setFixedHeight(o->fontMetrics().lineSpacing() * 2 + 12);
    return o;
}

} // namespace

PanelWyjsciaXrm::PanelWyjsciaXrm(UslugiDialogow& dialogi, Stos& stosRoboczy, QWidget* rodzic)
    : QWidget(rodzic) {
    typCombo = new QComboBox(this);
    typCombo->setObjectName("TypComboBox");
    // Only types 0, 1 and 3 are offered.
    for (int t : {0, 1, 3}) typCombo->addItem(QString::number(t), t);
    auto* etykietaTypu = new QLabel(tekstQ(70021), this);
    etykietaTypu->setBuddy(typCombo);
    typCombo->setAccessibleName(etykietaTypu->text());
    opisTypu = opis(70026, this);
    opisTypu->setObjectName("OpisTypuMemo");

    wariantCombo = new QComboBox(this);
    wariantCombo->setObjectName("WariantComboBox");
    auto* etykietaWariantu = new QLabel(tekstQ(70022), this);
    etykietaWariantu->setBuddy(wariantCombo);
    wariantCombo->setAccessibleName(etykietaWariantu->text());
    opisWariantu = opis(70027, this);
    opisWariantu->setObjectName("OpisWariantuMemo");

    przypisane = new PrzypisaneStrefy(dialogi, stosRoboczy, this);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(etykietaTypu, 0, 0, 1, 2);
    uklad->addWidget(typCombo, 1, 0, Qt::AlignTop);
    uklad->addWidget(opisTypu, 1, 1);
    uklad->addWidget(etykietaWariantu, 2, 0, 1, 2);
    uklad->addWidget(wariantCombo, 3, 0, Qt::AlignTop);
    uklad->addWidget(opisWariantu, 3, 1);
    uklad->addWidget(przypisane, 4, 0, 1, 2);
    // Column 1 holds the descriptions and takes all extra width, with at least 320 pixels.
    uklad->setColumnStretch(1, 1);
    uklad->setColumnMinimumWidth(1, 320);

    // Output 0 reads PK and any other number reads the BHU output of that number. The lambda
    // returns null while no record is set, so both getters then give no value.
    auto biezace = [this]() -> const XrmWyjscie* {
        if (xrm == nullptr) return nullptr;
        return wyjscie == 0 ? &xrm->podajPk() : &xrm->podajBhu().wyjscie(wyjscie);
    };
    powiazania = new PowiazaniaPol(this);
    powiazania->liczba(
        typCombo,
        [biezace]() -> std::optional<int> {
            const XrmWyjscie* w = biezace();
            return w != nullptr ? std::optional<int>(w->podajTyp()) : std::nullopt;
        },
        [this](int t) {
            // Without a record the setter returns 1, a non-zero result, so the value is not
            // accepted.
            if (xrm == nullptr) return 1;
            const int wynik = wyjscie == 0 ? xrm->ustalTypPk(t) : xrm->ustalTypLs(wyjscie, t);
            // A new type starts at its first variant.
            if (wynik == 0) wyjscie == 0 ? xrm->ustalWariantPk(1) : xrm->ustalWariantLs(wyjscie, 1);
            return wynik;
        });
    powiazania->liczba(
        wariantCombo,
        [biezace]() -> std::optional<int> {
            const XrmWyjscie* w = biezace();
            return w != nullptr ? std::optional<int>(w->podajWariant()) : std::nullopt;
        },
        [this](int v) {
            if (xrm == nullptr) return 1;
            return wyjscie == 0 ? xrm->ustalWariantPk(v) : xrm->ustalWariantLs(wyjscie, v);
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &PanelWyjsciaXrm::odswiez);
    connect(powiazania, &PowiazaniaPol::odrzucono, this,
            [this](QWidget* w) { (w == typCombo ? opisTypu : opisWariantu)->clear(); });
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &PanelWyjsciaXrm::odswiez);
}

void PanelWyjsciaXrm::ustal(Xrm* nowy, int nr) {
    xrm = nowy;
    // An output number outside 1..liczbaWyjsc falls back to 0, the PK output; e.g. with
    // liczbaWyjsc 4, nr 7 gives 0.
    wyjscie = nr >= 1 && nr <= XrmBhu::liczbaWyjsc ? nr : 0;
    odswiez();
}

void PanelWyjsciaXrm::wypelnijWarianty() {
    // The type is -1 without a record, which matches typListy's start value, so nothing is
    // refilled until a record is set.
    const int t = xrm == nullptr ? -1
                  : wyjscie == 0 ? xrm->podajPk().podajTyp()
                                 : xrm->podajBhu().wyjscie(wyjscie).podajTyp();
    // The list is rebuilt only when the type changed, so a change of variant alone keeps the list
    // as it is.
    if (t == typListy) return;
    typListy = t;
    // Signals are blocked while the list is cleared and refilled, so its index changes during the
    // refill reach no connected slot.
    const QSignalBlocker blokada(wariantCombo);
    wariantCombo->clear();
    // Variants run from 1 to the type's maximum.
    for (int v = 1; v <= XrmWyjscie::maksWariant(t); ++v)
        wariantCombo->addItem(QString::number(v), v);
}

void PanelWyjsciaXrm::odswiez() {
    // The list is refilled before the bindings refresh, so the variant binding selects its value
    // in a list made for the current type.
    wypelnijWarianty();
    powiazania->odswiez();
    setEnabled(xrm != nullptr);
    if (xrm == nullptr) {
        opisTypu->clear();
        opisWariantu->clear();
        przypisane->ustal(std::nullopt, false);
        return;
    }
    std::string tekst;
    wyjscie == 0 ? xrm->opisTypuPk(tekst, 0) : xrm->opisTypuLs(wyjscie, tekst, 0);
    opisTypu->setPlainText(naQString(tekst));
    wyjscie == 0 ? xrm->opisWariantuPk(tekst, 0) : xrm->opisWariantuLs(wyjscie, tekst, 0);
    opisWariantu->setPlainText(naQString(tekst));
    // PK has its own subnumber, and LS n has podnumerPierwszegoLs + n - 1; e.g. LS 3 is two past
    // the first LS subnumber.
    const int podnumer = wyjscie == 0 ? Xrm::podnumerPk : Xrm::podnumerPierwszegoLs + wyjscie - 1;
    const int tryb = wyjscie == 0 ? xrm->trybPrzypisaniaPk() : xrm->trybPrzypisaniaLs(wyjscie);
    // The zone key's last field is 0, and the list is told whether the output's assignment mode is
    // non-zero.
    przypisane->ustal(
        PrzypisaneStrefy::Zrodlo{.klucz = {Stos::kodXrm, xrm->podajNumer(), podnumer, 0}},
        tryb != 0);
}
