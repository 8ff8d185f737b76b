/*
 * Edits the BRX extension packages on copies. The constructor copies each package's declared flag,
 * 16 relays, 11 control lines and parameters from the current panel, and keeps a second parameter
 * copy as it was taken. The package combo box chooses which copy the widgets show. pokaz loads
 * that copy with signals blocked, and widget signals write back into the copy of the shown
 * package. The relay and line buttons open nested windows on these copies, and zapiszKopie,
 * reached through OK, writes only the differences back into the panel's live records.
 */
#include "ui/brx_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "ui/brx_lk_form.h"
#include "ui/brx_pk_form.h"
#include "ui/pole_czasu.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wybor_dwustanowy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These counts index the panel's flat relay and line vectors: relay n of package p sits at
// (p-1)*16+n-1.
constexpr int przekaznikowPakietu = 16, liniiPakietu = 11;

// Minutes before the seconds they may zero.
void kopiujParametry(const BrxPar& z, BrxPar& cel) {
    for (int p = 1; p <= BrxPar::liczbaPar; ++p) {
        cel.ustalMinuty(p, z.podajMinuty(p));
        cel.ustalSekundy(p, z.podajSekundy(p));
    }
    // Both flags are copied after all time pairs have been set.
    cel.ustalWstrzymanieGaszenia(z.podajWstrzymanieGaszenia());
    cel.ustalSygnalizacjeWyladowania(z.podajSygnalizacjeWyladowania());
}

} // namespace

TBrxForm::TBrxForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TBrxForm");
    setWindowTitle(tekstQ(62001));
    const Centrala& c = *biezacaCentrala;
    // Relies on liczbaBrx being at most 4, the size of zadeklarowane.
    for (int p = 1; p <= c.liczbaBrx; ++p) {
        zadeklarowane[static_cast<std::size_t>(p - 1)] = c.brx->podajZadeklarowany(p);
        for (int n = 1; n <= przekaznikowPakietu; ++n) {
            // Example: package 2, relay 3 gives index 1*16+2 = 18.
            const BrxPk& z =
                *c.brxPk[static_cast<std::size_t>((p - 1) * przekaznikowPakietu + n - 1)];
            // A fresh record with the same package and number, filled through the setters.
            auto k = std::make_unique<BrxPk>(p, n);
            k->ustalFunkcje(z.podajFunkcje());
            k->ustalKontroleZadzialania(z.podajKontroleZadzialania());
            przekazniki.push_back(std::move(k));
        }
        for (int n = 1; n <= liniiPakietu; ++n) {
            const BrxLk& z = *c.brxLk[static_cast<std::size_t>((p - 1) * liniiPakietu + n - 1)];
            auto k = std::make_unique<BrxLk>(p, n);
            k->ustalFunkcje(z.podajFunkcje());
            k->ustalKomunikat(z.podajKomunikat());
            linie.push_back(std::move(k));
        }
        const BrxPar& z = *c.brxPar[static_cast<std::size_t>(p - 1)];
        auto k = std::make_unique<BrxPar>(p);
        kopiujParametry(z, *k);
        // The starting copy is taken from the working copy, not from the live record, so it holds
        // exactly what the setters accepted. A file value that a setter changed then shows no
        // difference in zapiszKopie and is not overwritten.
        auto poczatek = std::make_unique<BrxPar>(p);
        kopiujParametry(*k, *poczatek);
        parametry.push_back(std::move(k));
        parametryPoczatkowe.push_back(std::move(poczatek));
    }

    auto* etykietaPakietu = new QLabel(tekstQ(62002), this);
    pakiet = new QComboBox(this);
    pakiet->setObjectName("PakietComboBox");
    // Each item's data holds the package number, which podajPakiet reads back.
    for (int p = 1; p <= c.liczbaBrx; ++p) pakiet->addItem(formatujQ(62024, p), p);
    etykietaPakietu->setBuddy(pakiet);
    pakiet->setAccessibleName(etykietaPakietu->text());
    // The second option means "not declared"; see the handler and pokaz below.
    deklaracjaPakietu = new WyborDwustanowy(tekstQ(62003), tekstQ(62004), tekstQ(62002), this);
    deklaracjaPakietu->setObjectName("DeklaracjaPakietu");
    auto* gora = new QHBoxLayout;
    gora->addWidget(etykietaPakietu);
    gora->addWidget(pakiet);
    gora->addSpacing(24);
    gora->addWidget(deklaracjaPakietu);
    gora->addStretch(1);

    auto* grupaCzasow = new QGroupBox(tekstQ(62005), this);
    auto* siatkaCzasow = new QGridLayout(grupaCzasow);
    // The label texts are 62006 to 62012 for pairs 1 to 7. The lambda captures the pair number so
    // each field updates its own pair.
    for (int para = 1; para <= liczbaCzasow; ++para) {
        auto* etykieta = new QLabel(tekstQ(62005 + para), grupaCzasow);
        auto* pole = new PoleCzasu(grupaCzasow);
        pole->setObjectName(QStringLiteral("CzasEdit%1").arg(para));
        etykieta->setBuddy(pole);
        pole->setAccessibleName(etykieta->text());
        czasy[static_cast<std::size_t>(para - 1)] = pole;
        siatkaCzasow->addWidget(etykieta, para - 1, 0);
        siatkaCzasow->addWidget(pole, para - 1, 1);
        connect(pole, &PoleCzasu::zmienionoCzas, this,
                [this, para](int m, int s) { zmienionoCzas(para, m, s); });
    }
    siatkaCzasow->setColumnStretch(2, 1);

    // Makes a titled group holding a two-option choice with texts `pierwszy` and `pierwszy`+1, and
    // stores the choice through the reference parameter.
    auto grupaWyboru = [this](int tytul, int pierwszy, WyborDwustanowy*& wybor, const char* nazwa) {
        auto* g = new QGroupBox(tekstQ(tytul), this);
        wybor = new WyborDwustanowy(tekstQ(pierwszy), tekstQ(pierwszy + 1), g->title(), g);
        wybor->setObjectName(nazwa);
        auto* u = new QVBoxLayout(g);
        u->addWidget(wybor);
        return g;
    };
    // sygnalizacja and wstrzymanie are set here and must exist before the connects below use them.
    auto* grupaSygnalizacji = grupaWyboru(62013, 62014, sygnalizacja, "SygnalizacjaWyladowania");
    auto* grupaWstrzymania = grupaWyboru(62016, 62017, wstrzymanie, "WstrzymanieGaszenia");

    auto* konfigurujPk = new QPushButton(tekstQ(62021), this);
    konfigurujPk->setObjectName("KonfigurujPkButton");
    auto* konfigurujLk = new QPushButton(tekstQ(62021), this);
    konfigurujLk->setObjectName("KonfigurujLkButton");
    auto* etykietaPk = new QLabel(tekstQ(62019), this);
    auto* etykietaLk = new QLabel(tekstQ(62020), this);
    // Both buttons share text 62021, so the accessible name adds the label of its row to tell them
    // apart.
    konfigurujPk->setAccessibleName(etykietaPk->text() + QStringLiteral(": ") +
                                    konfigurujPk->text());
    konfigurujLk->setAccessibleName(etykietaLk->text() + QStringLiteral(": ") +
                                    konfigurujLk->text());
    auto* wierszKonfiguracji = new QHBoxLayout;
    wierszKonfiguracji->addWidget(etykietaPk);
    wierszKonfiguracji->addWidget(konfigurujPk);
    wierszKonfiguracji->addSpacing(24);
    wierszKonfiguracji->addWidget(etykietaLk);
    wierszKonfiguracji->addWidget(konfigurujLk);
    wierszKonfiguracji->addStretch(1);

    auto* okButton = new QPushButton(tekstQ(62022), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(62023), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(grupaCzasow);
    uklad->addWidget(grupaSygnalizacji);
    uklad->addWidget(grupaWstrzymania);
    uklad->addLayout(wierszKonfiguracji);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    connect(pakiet, &QComboBox::currentIndexChanged, this, &TBrxForm::pokaz);
    // `nie` is true for the second option, which stores the package as not declared. Nothing is
    // stored when no package is shown.
    connect(deklaracjaPakietu, &WyborDwustanowy::zmieniono, this, [this](bool nie) {
        if (const int p = podajPakiet(); p > 0)
            zadeklarowane[static_cast<std::size_t>(p - 1)] = !nie;
    });
    connect(sygnalizacja, &WyborDwustanowy::zmieniono, this, [this](bool drugi) {
        // kopiaParametrow returns null for package 0, so nothing is written when there is no
        // package.
        if (BrxPar* par = kopiaParametrow(podajPakiet())) par->ustalSygnalizacjeWyladowania(drugi);
    });
    connect(wstrzymanie, &WyborDwustanowy::zmieniono, this, [this](bool drugi) {
        if (BrxPar* par = kopiaParametrow(podajPakiet())) par->ustalWstrzymanieGaszenia(drugi);
    });
    connect(konfigurujPk, &QPushButton::clicked, this, &TBrxForm::konfigurujPrzekazniki);
    connect(konfigurujLk, &QPushButton::clicked, this, &TBrxForm::konfigurujLinie);
    connect(okButton, &QPushButton::clicked, this, &TBrxForm::zatwierdz);
    // Cancel rejects without zapiszKopie, so every copy is dropped.
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // The first call fills the widgets for the first package, or disables them when the panel has
    // none.
    pokaz();
}

TBrxForm::~TBrxForm() = default;

int TBrxForm::podajPakiet() const {
    // An empty combo has index -1, which gives package 0.
    return pakiet->currentIndex() >= 0 ? pakiet->currentData().toInt() : 0;
}

void TBrxForm::wybierzPakiet(int p) {
    // An unknown package makes findData return -1. That clears the selection, and pokaz then shows
    // no package.
    pakiet->setCurrentIndex(pakiet->findData(p));
}

bool TBrxForm::czyZadeklarowany(int p) const {
    // Checked against the number of copied packages, so 0 or any out-of-range number gives false.
    return p >= 1 && p <= static_cast<int>(parametry.size()) &&
           zadeklarowane[static_cast<std::size_t>(p - 1)];
}

BrxPar* TBrxForm::kopiaParametrow(int p) const {
    return p >= 1 && p <= static_cast<int>(parametry.size())
               ? parametry[static_cast<std::size_t>(p - 1)].get()
               : nullptr;
}

std::vector<BrxPk*> TBrxForm::kopiePrzekaznikow(int p) const {
    std::vector<BrxPk*> wynik;
    // Filters the flat copy list in construction order, so one package's relays come out as 1 to
    // 16.
    for (const auto& k : przekazniki)
        if (k->podajPakiet() == p) wynik.push_back(k.get());
    return wynik;
}

std::vector<BrxLk*> TBrxForm::kopieLinii(int p) const {
    std::vector<BrxLk*> wynik;
    for (const auto& k : linie)
        if (k->podajPakiet() == p) wynik.push_back(k.get());
    return wynik;
}

void TBrxForm::zmienionoCzas(int para, int minuty, int sekundy) {
    // Seconds are set only when the minutes setter returns 0. pokaz then shows the values the copy
    // actually holds, whichever way it went.
    if (BrxPar* par = kopiaParametrow(podajPakiet()))
        if (par->ustalMinuty(para, minuty) == 0) par->ustalSekundy(para, sekundy);
    pokaz();
}

void TBrxForm::pokaz() {
    const int p = podajPakiet();
    const BrxPar* par = kopiaParametrow(p);
    // With a package shown, every direct child is enabled. With none, only the package combo and
    // Cancel stay usable.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != pakiet && w->objectName() != QLatin1String("AnulujButton"))
            w->setEnabled(par != nullptr);
    if (par == nullptr) return;
    // The blockers stop ustalWartosc from firing zmieniono, which would write the shown values
    // back into the copies.
    const QSignalBlocker b1(deklaracjaPakietu), b2(sygnalizacja), b3(wstrzymanie);
    // The value is negated because the second option means "not declared".
    deklaracjaPakietu->ustalWartosc(!czyZadeklarowany(p));
    for (int para = 1; para <= liczbaCzasow; ++para)
        czas(para)->ustalCzas(par->podajMinuty(para), par->podajSekundy(para));
    sygnalizacja->ustalWartosc(par->podajSygnalizacjeWyladowania() != 0);
    wstrzymanie->ustalWartosc(par->podajWstrzymanieGaszenia() != 0);
}

void TBrxForm::konfigurujPrzekazniki() {
    if (podajPakiet() == 0) return;
    // The nested window gets pointers into this window's copies, so its OK changes only these
    // copies. Only this window's OK reaches the panel.
    TBrxPkForm okno(this, dialogi, kopiePrzekaznikow(podajPakiet()));
    dialogi.wykonaj(okno);
}

void TBrxForm::konfigurujLinie() {
    if (podajPakiet() == 0) return;
    TBrxLkForm okno(this, dialogi, kopieLinii(podajPakiet()));
    dialogi.wykonaj(okno);
}

void TBrxForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    // Bounded by both the panel's package count and the copies taken.
    for (int p = 1; p <= c.liczbaBrx && p <= static_cast<int>(parametry.size()); ++p) {
        const bool z = zadeklarowane[static_cast<std::size_t>(p - 1)];
        // The live flag is set only when it differs.
        if (c.brx->podajZadeklarowany(p) != z) c.brx->ustalZadeklarowany(p, z);
        BrxPar& zywe = *c.brxPar[static_cast<std::size_t>(p - 1)];
        const BrxPar& k = *parametry[static_cast<std::size_t>(p - 1)];
        const BrxPar& pocz = *parametryPoczatkowe[static_cast<std::size_t>(p - 1)];
        // Only what the user changed: values read from a file are kept even where the setters
        // would refuse them.
        for (int para = 1; para <= BrxPar::liczbaPar; ++para) {
            if (k.podajMinuty(para) != pocz.podajMinuty(para) ||
                k.podajSekundy(para) != pocz.podajSekundy(para)) {
                zywe.ustalMinuty(para, k.podajMinuty(para));
                zywe.ustalSekundy(para, k.podajSekundy(para));
            }
        }
        if (k.podajWstrzymanieGaszenia() != pocz.podajWstrzymanieGaszenia())
            zywe.ustalWstrzymanieGaszenia(k.podajWstrzymanieGaszenia());
        if (k.podajSygnalizacjeWyladowania() != pocz.podajSygnalizacjeWyladowania())
            zywe.ustalSygnalizacjeWyladowania(k.podajSygnalizacjeWyladowania());
    }
    // Copy i matches live record i because the constructor pushed the copies in the same flat
    // order.
    for (std::size_t i = 0; i < przekazniki.size(); ++i) {
        BrxPk& zywy = *c.brxPk[i];
        const BrxPk& k = *przekazniki[i];
        // Only differing values are written.
        if (zywy.podajFunkcje() != k.podajFunkcje()) zywy.ustalFunkcje(k.podajFunkcje());
        if (zywy.podajKontroleZadzialania() != k.podajKontroleZadzialania())
            zywy.ustalKontroleZadzialania(k.podajKontroleZadzialania());
    }
    for (std::size_t i = 0; i < linie.size(); ++i) {
        BrxLk& zywa = *c.brxLk[i];
        const BrxLk& k = *linie[i];
        // The function first: setting it gives the line its standard message.
        if (zywa.podajFunkcje() != k.podajFunkcje()) zywa.ustalFunkcje(k.podajFunkcje());
        if (zywa.podajKomunikat() != k.podajKomunikat()) zywa.ustalKomunikat(k.podajKomunikat());
    }
}
