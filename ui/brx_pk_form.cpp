/*
 * Edits one package's relays on private copies of the given relay records. funkcjePrzekaznika
 * decides which functions each relay's combo offers. Each row binds its combo and its control
 * checkbox through PowiazaniaPol to its own copy. zapiszKopie, reached through OK, writes every
 * copy's function and control flag into the given records.
 */
#include "ui/brx_pk_form.h"

#include "elements/outputs/brx_pk.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Relays 1..7 are potential outputs, the others potential-free.
constexpr int ostatniPotencjalowy = 7;
// Function f is listed with text 63010+f.
constexpr int tekstPierwszejFunkcji = 63010;

} // namespace

std::vector<int> TBrxPkForm::funkcjePrzekaznika(int numer) {
    // Relay 1 offers {1,2}, relay 2 offers {0,1,2,16}, and relay 3 offers {0,3,16}. Relay 16
    // offers all of 0 to maksFunkcja, and relays 4 to 15 offer 0 and 4 to 15, which is 13 items.
    switch (numer) {
    case 1:
        return {1, 2};
    case 2:
        return {0, 1, 2, 16};
    case 3:
        return {0, 3, 16};
    case liczbaPrzekaznikow: {
        std::vector<int> wszystkie;
        for (int f = 0; f <= BrxPk::maksFunkcja; ++f) wszystkie.push_back(f);
        return wszystkie;
    }
    default: {
        std::vector<int> lista{0};
        for (int f = 4; f <= 15; ++f) lista.push_back(f);
        return lista;
    }
    }
}

TBrxPkForm::TBrxPkForm(QWidget* rodzic, UslugiDialogow& dialogi, std::vector<BrxPk*> przekazniki)
    : OknoEdytora(rodzic, dialogi), cele(std::move(przekazniki)) {
    setObjectName("TBrxPkForm");
    setWindowTitle(tekstQ(63001));
    ustalZagniezdzone(true);
    // The copies are made in the order of `cele`, so kopie[i] pairs with cele[i].
    for (const BrxPk* z : cele) {
        auto k = std::make_unique<BrxPk>(z->podajPakiet(), z->podajNumer());
        k->ustalFunkcje(z->podajFunkcje());
        k->ustalKontroleZadzialania(z->podajKontroleZadzialania());
        kopie.push_back(std::move(k));
    }

    auto* powiazania = new PowiazaniaPol(this);
    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(tekstQ(63002), this), 0, 0);
    siatka->addWidget(new QLabel(tekstQ(63003), this), 0, 1);
    siatka->addWidget(new QLabel(tekstQ(63004), this), 0, 2);
    siatka->addWidget(new QLabel(tekstQ(63005), this), 0, 3);
    for (int n = 1; n <= liczbaPrzekaznikow && n <= static_cast<int>(kopie.size()); ++n) {
        BrxPk* k = kopie[static_cast<std::size_t>(n - 1)].get();
        const QString nazwa = formatujQ(63027, n);
        auto* etykieta = new QLabel(nazwa, this);
        // Relays 1 to 7 are labelled with text 63006, and relays 8 to 16 with text 63007.
        auto* rodzaj = new QLabel(tekstQ(n <= ostatniPotencjalowy ? 63006 : 63007), this);
        auto* lista = new QComboBox(this);
        lista->setObjectName(QStringLiteral("FunkcjaComboBox%1").arg(n));
        lista->setAccessibleName(nazwa + QStringLiteral(": ") + tekstQ(63004));
        // The item data is the function number, not the list position, since most lists skip
        // numbers.
        for (int f : funkcjePrzekaznika(n)) lista->addItem(tekstQ(tekstPierwszejFunkcji + f), f);
        auto* znacznik = new QCheckBox(tekstQ(63005), this);
        znacznik->setObjectName(QStringLiteral("KontrolaCheckBox%1").arg(n));
        znacznik->setAccessibleName(nazwa + QStringLiteral(": ") + znacznik->text());
        funkcje[static_cast<std::size_t>(n - 1)] = lista;
        kontrole[static_cast<std::size_t>(n - 1)] = znacznik;
        // A function read from a file that this relay does not offer shows blank until chosen.
        powiazania->liczba(
            lista, [k]() -> std::optional<int> { return k->podajFunkcje(); },
            [k](int f) {
                k->ustalFunkcje(f);
                return 0;
            });
        powiazania->znacznik(
            znacznik, [k]() -> std::optional<int> { return k->podajKontroleZadzialania() ? 1 : 0; },
            [k](int z) {
                k->ustalKontroleZadzialania(z != 0);
                return 0;
            });
        siatka->addWidget(etykieta, n, 0);
        siatka->addWidget(rodzaj, n, 1);
        siatka->addWidget(lista, n, 2);
        siatka->addWidget(znacznik, n, 3);
    }
    // One refresh after all rows are built loads every combo and checkbox.
    powiazania->odswiez();

    auto* okButton = new QPushButton(tekstQ(63008), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(63009), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski);
    connect(okButton, &QPushButton::clicked, this, &TBrxPkForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

TBrxPkForm::~TBrxPkForm() = default;

void TBrxPkForm::zapiszKopie() {
    for (std::size_t i = 0; i < cele.size() && i < kopie.size(); ++i) {
        // Both values are written for every relay, whether or not they changed.
        cele[i]->ustalFunkcje(kopie[i]->podajFunkcje());
        cele[i]->ustalKontroleZadzialania(kopie[i]->podajKontroleZadzialania());
    }
}
