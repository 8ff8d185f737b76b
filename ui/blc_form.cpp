/*
 * Edits the line packages. Each package gets a group with a declared or not-declared chooser and
 * four line-wiring choosers, numbered 1 to 4 and 5 to 8. wczytaj fills the controls from the
 * current configuration's Blc record. A change to a declaration enables or disables that package's
 * lines. On OK, through zatwierdz, zapiszKopie writes back only the changed values of visible
 * packages. The second group is hidden for three panel types.
 */
#include "ui/blc_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/blc.h"
#include "ui/teksty_qt.h"
#include "ui/wybor_dwustanowy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Panel type codes that have no second package.
constexpr int typMerak7600 = 3, typMerak7500 = 5, typMerak7200 = 6;

} // namespace

bool TBlcForm::czyDrugiPakiet(int typCentrali) {
    // Every other type code, including unknown ones, gets the second package.
    return typCentrali != typMerak7600 && typCentrali != typMerak7500 &&
           typCentrali != typMerak7200;
}

TBlcForm::TBlcForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TBlcForm");
    setWindowTitle(tekstQ(61001));
    auto* uklad = new QVBoxLayout(this);
    for (int p = 1; p <= 2; ++p) {
        Pakiet& pakiet = pakiety[static_cast<std::size_t>(p - 1)];
        pakiet.grupa = new QGroupBox(tekstQ(p == 1 ? 61002 : 61003), this);
        pakiet.grupa->setObjectName(p == 1 ? "Blc1GroupBox" : "Blc2GroupBox");
        const QString nazwa = pakiet.grupa->title();
        // The first option means declared, so a value of false is declared; the group title names
        // the chooser.
        pakiet.deklaracja = new WyborDwustanowy(tekstQ(61004), tekstQ(61005), nazwa, pakiet.grupa);
        pakiet.deklaracja->setObjectName(QStringLiteral("Deklaracja%1").arg(p));
        auto* siatka = new QGridLayout(pakiet.grupa);
        siatka->addWidget(pakiet.deklaracja, 0, 0, 1, 2);
        for (int l = 0; l < 4; ++l) {
            const QString nazwaLinii = formatujQ(61006, (p - 1) * 4 + l + 1);
            auto* etykieta = new QLabel(nazwaLinii, pakiet.grupa);
            auto* wybor =
                new WyborDwustanowy(tekstQ(61007), tekstQ(61008),
                                    nazwa + QStringLiteral(", ") + nazwaLinii, pakiet.grupa);
            wybor->setObjectName(QStringLiteral("Linia%1").arg((p - 1) * 4 + l + 1));
            pakiet.linie[static_cast<std::size_t>(l)] = wybor;
            siatka->addWidget(etykieta, l + 1, 0);
            siatka->addWidget(wybor, l + 1, 1);
        }
        // Each declaration change re-runs the enabling of both packages' lines.
        connect(pakiet.deklaracja, &WyborDwustanowy::zmieniono, this, &TBlcForm::pokazDostepnosc);
        uklad->addWidget(pakiet.grupa);
    }
    // Visibility is decided once, from the panel type at the time the window is built.
    pakiety[1].grupa->setVisible(czyDrugiPakiet(biezacaCentrala->podajTypCentrali()));

    auto* okButton = new QPushButton(tekstQ(61009), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(61010), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    connect(okButton, &QPushButton::clicked, this, &TBlcForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // wczytaj runs last, because pokazDostepnosc touches every line control.
    wczytaj();
}

WyborDwustanowy* TBlcForm::deklaracja(int pakiet) const {
    return pakiety[static_cast<std::size_t>(pakiet - 1)].deklaracja;
}

WyborDwustanowy* TBlcForm::linia(int pakiet, int l) const {
    return pakiety[static_cast<std::size_t>(pakiet - 1)].linie[static_cast<std::size_t>(l)];
}

bool TBlcForm::czyZadeklarowany(int pakiet) const {
    return !deklaracja(pakiet)->wartosc(); // "Zadeklarowany" is the first of the pair
}

QGroupBox* TBlcForm::grupa(int pakiet) const {
    return pakiety[static_cast<std::size_t>(pakiet - 1)].grupa;
}

void TBlcForm::wczytaj() {
    const Blc& blc = *biezacaCentrala->blc;
    for (int p = 1; p <= 2; ++p) {
        // The inverse of czyZadeklarowany: a declared package is stored as false.
        deklaracja(p)->ustalWartosc(!blc.podajZadeklarowany(p));
        for (int l = 0; l < 4; ++l) linia(p, l)->ustalWartosc(blc.podajLiniePromieniowa(p, l));
    }
    pokazDostepnosc();
}

void TBlcForm::pokazDostepnosc() {
    for (int p = 1; p <= 2; ++p)
        for (int l = 0; l < 4; ++l) linia(p, l)->setEnabled(czyZadeklarowany(p));
}

void TBlcForm::zapiszKopie() {
    // The record of the configuration as it is now: a window left open over a model change or a
    // file read was closed by the main window before it could get here.
    Blc& blc = *biezacaCentrala->blc;
    for (int p = 1; p <= 2; ++p) {
        // A hidden package is not offered: what the record holds for it stays.
        if (!grupa(p)->isVisibleTo(this)) continue;
        // Only values that differ from the record are written.
        if (blc.podajZadeklarowany(p) != czyZadeklarowany(p))
            blc.ustalZadeklarowany(p, czyZadeklarowany(p));
        for (int l = 0; l < 4; ++l)
            if (blc.podajLiniePromieniowa(p, l) != linia(p, l)->wartosc())
                blc.ustalLiniePromieniowa(p, l, linia(p, l)->wartosc());
    }
}
