/*
 * Builds the printout selection dialog from the table `opisy`, one row per kind. Each row has a
 * check box and, when its description names a pair, two radio buttons in their own button group.
 * Each description holds a pointer to a member of `WyborWydruku`, so `podajWybor` fills a plain
 * flag or a `WyborRodzaju` pair with no per-kind code. `przetlumacz` sets the captions at
 * construction and again on every show. OK passes the selection to `ustalFlagiDrukowania` and runs
 * the printout window, which is created once and reused.
 */
#include "ui/raport_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wydruk_form.h"

namespace {

// One row of the window: a kind's check box and, for the kinds that have one, its pair of
// choices. Exactly one of the two members is set.
struct OpisRodzaju {
    const char* nazwa; // object name of the check box; the radio buttons' names follow from it
    int tekst;
    // The plain flag of a kind that has no pair, else null.
    bool WyborWydruku::*pole;
    // The pair of a kind with two choices, else null.
    WyborRodzaju WyborWydruku::*para;
    int tekstPierwszego; // "Tylko niepuste" or "Tylko przypisane"
};

constexpr int tekstWszystkie = 35016;

// The rows appear in the window, and in `rodzaje`, in this table's order.
const std::array<OpisRodzaju, 12> opisy = {{
    {"ElementyLiniowe", 35005, &WyborWydruku::elementyLiniowe, nullptr, 0},
    {"Strefy", 35006, nullptr, &WyborWydruku::strefy, 35015},
    {"Wio", 35007, nullptr, &WyborWydruku::wio, 35017},
    {"Wou", 35008, nullptr, &WyborWydruku::wou, 35017},
    {"Wmi", 35009, nullptr, &WyborWydruku::wmi, 35017},
    {"Hrn", 35010, nullptr, &WyborWydruku::hrn, 35017},
    {"Hva", 35011, nullptr, &WyborWydruku::hva, 35017},
    {"Xgn", 35012, nullptr, &WyborWydruku::xgn, 35017},
    {"Xgn30", 35013, nullptr, &WyborWydruku::xgn30, 35017},
    {"Pk", 35018, &WyborWydruku::pk, nullptr, 0},
    {"Ls", 35019, &WyborWydruku::ls, nullptr, 0},
    {"Lk", 35020, &WyborWydruku::lk, nullptr, 0},
}};

} // namespace

struct TRaportForm::Rodzaj {
    // It points into the static `opisy`, so it stays valid for the dialog's whole life.
    const OpisRodzaju* opis;
    QCheckBox* pole;
    QRadioButton* pierwszy = nullptr;
    QRadioButton* drugi = nullptr;
};

TRaportForm::~TRaportForm() = default;

TRaportForm::TRaportForm(UslugiDialogow& d, QWidget* rodzic) : QDialog(rodzic), dialogi(d) {
    setObjectName("RaportForm");
    grupa = new QGroupBox(this);
    grupa->setObjectName("GroupBox1");
    auto* siatka = new QGridLayout(grupa);
    for (const OpisRodzaju& o : opisy) {
        const QString nazwa = QString::fromLatin1(o.nazwa);
        // `pierwszy` and `drugi` stay null for a kind without a pair. Later code tests `pierwszy`
        // to tell the kinds apart.
        Rodzaj r{&o, new QCheckBox(grupa)};
        r.pole->setObjectName(nazwa + "CheckBox");
        // Reading the row count before adding places each kind below the rows already added.
        const int wiersz = siatka->rowCount();
        siatka->addWidget(r.pole, wiersz, 0);
        if (o.para != nullptr) {
            r.pierwszy = new QRadioButton(grupa);
            r.pierwszy->setObjectName(nazwa + "TylkoRadioButton");
            r.drugi = new QRadioButton(grupa);
            r.drugi->setObjectName(nazwa + "WszystkieRadioButton");
            // Each pair is a choice of its own, though all share the group box.
            auto* para = new QButtonGroup(this);
            para->addButton(r.pierwszy);
            para->addButton(r.drugi);
            siatka->addWidget(r.pierwszy, wiersz, 1);
            siatka->addWidget(r.drugi, wiersz, 2);
            // A choice matters only for a kind that is printed.
            for (QRadioButton* b : {r.pierwszy, r.drugi}) {
                // The buttons start disabled to match the unticked box. Ticking the box enables
                // them and clearing it disables them again.
                b->setEnabled(false);
                connect(r.pole, &QCheckBox::toggled, b, &QWidget::setEnabled);
            }
        }
        rodzaje.push_back(r);
    }
    wszystkie = new QCheckBox(grupa);
    wszystkie->setObjectName("WszystkieCheckBox");
    siatka->addWidget(wszystkie, siatka->rowCount(), 0, 1, 3);
    // `clicked` fires only on the user's own click, so every kind takes the new state of the "all"
    // box. Each `setChecked` also toggles the kind's pair on or off. Ticking the kinds one by one
    // does not tick this box.
    connect(wszystkie, &QCheckBox::clicked, this, [this](bool z) {
        for (Rodzaj& r : rodzaje) r.pole->setChecked(z);
    });

    przyciskOk = new QPushButton(this);
    przyciskOk->setObjectName("OKButton");
    przyciskOk->setDefault(true);
    anuluj = new QPushButton(this);
    anuluj->setObjectName("AnulujButton");
    connect(przyciskOk, &QPushButton::clicked, this, &TRaportForm::ok);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskOk);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    przetlumacz();
}

void TRaportForm::przetlumacz() {
    setWindowTitle(tekstQ(35001));
    grupa->setTitle(tekstQ(35004));
    for (Rodzaj& r : rodzaje) {
        r.pole->setText(tekstQ(r.opis->tekst));
        // A kind without a pair has no further captions.
        if (r.pierwszy == nullptr) continue;
        r.pierwszy->setText(tekstQ(r.opis->tekstPierwszego));
        r.drugi->setText(tekstQ(tekstWszystkie));
        // The two captions repeat on every row; a screen reader also names the kind.
        r.pierwszy->setAccessibleName(r.pole->text() + ": " + r.pierwszy->text());
        r.drugi->setAccessibleName(r.pole->text() + ": " + r.drugi->text());
    }
    wszystkie->setText(tekstQ(35014));
    przyciskOk->setText(tekstQ(35002));
    anuluj->setText(tekstQ(35003));
}

void TRaportForm::showEvent(QShowEvent* zdarzenie) {
    // Captions are set again on each show, so a language change made while the dialog was hidden
    // takes effect.
    przetlumacz();
    for (Rodzaj& r : rodzaje)
        if (r.pierwszy != nullptr) r.pierwszy->setChecked(true);
    QDialog::showEvent(zdarzenie);
}

WyborWydruku TRaportForm::podajWybor() const {
    WyborWydruku w;
    for (const Rodzaj& r : rodzaje) {
        // A flag kind stores only its tick. A pair kind stores its tick and whether the second
        // button, "all", is chosen.
        if (r.opis->pole != nullptr) {
            w.*(r.opis->pole) = r.pole->isChecked();
        } else {
            WyborRodzaju& p = w.*(r.opis->para);
            p.zaznaczony = r.pole->isChecked();
            p.wszystkie = r.drugi->isChecked();
        }
    }
    return w;
}

void TRaportForm::ok() {
    ustalFlagiDrukowania(podajWybor());
    // The printout window is a child of this dialog, so it is destroyed with it. Later OKs reuse
    // it.
    if (wydruk == nullptr) wydruk = new TWydrukForm(dialogi, this);
    dialogi.wykonaj(*wydruk);
}
