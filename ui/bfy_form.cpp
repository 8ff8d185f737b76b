/*
 * Edits the wiring of two loop lines. The constructor reads each line from package 1 of the
 * current configuration's Blc record into a two-state chooser and lays the choosers out with their
 * names. OK is wired to the base class's zatwierdz, and zapiszKopie writes the choices back into
 * the record. Cancel rejects.
 */
#include "ui/bfy_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/blc.h"
#include "ui/teksty_qt.h"
#include "ui/wybor_dwustanowy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lines 1 and 2 are the first two lines of the first package.
constexpr int pakietLinii = 1;

} // namespace

TBfyForm::TBfyForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TBfyForm");
    setWindowTitle(tekstQ(61011));
    const Blc& blc = *biezacaCentrala->blc;
    auto* siatka = new QGridLayout;
    for (int n = 1; n <= liczbaLinii; ++n) {
        // The line's name is also given to its chooser as a name.
        const QString nazwa = formatujQ(61006, n);
        auto* etykieta = new QLabel(nazwa, this);
        auto* wybor = new WyborDwustanowy(tekstQ(61007), tekstQ(61008), nazwa, this);
        wybor->setObjectName(QStringLiteral("Linia%1").arg(n));
        // Line n of the window is index n - 1 of the package.
        wybor->ustalWartosc(blc.podajLiniePromieniowa(pakietLinii, n - 1));
        linie[static_cast<std::size_t>(n - 1)] = wybor;
        siatka->addWidget(etykieta, n - 1, 0);
        siatka->addWidget(wybor, n - 1, 1);
    }
    auto* okButton = new QPushButton(tekstQ(61009), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(61010), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    connect(okButton, &QPushButton::clicked, this, &TBfyForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

WyborDwustanowy* TBfyForm::linia(int numer) const {
    // numer must be 1 or 2.
    return linie[static_cast<std::size_t>(numer - 1)];
}

void TBfyForm::zapiszKopie() {
    Blc& blc = *biezacaCentrala->blc;
    // Both packages are marked declared; a package that is already declared is left untouched.
    for (int p = 1; p <= 2; ++p)
        if (!blc.podajZadeklarowany(p)) blc.ustalZadeklarowany(p, true);
    for (int n = 1; n <= liczbaLinii; ++n)
        if (blc.podajLiniePromieniowa(pakietLinii, n - 1) != linia(n)->wartosc())
            blc.ustalLiniePromieniowa(pakietLinii, n - 1, linia(n)->wartosc());
}
