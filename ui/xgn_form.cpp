/*
 * Edits the XGN 200 units on working copies held in `kopie`, alongside the working assignment
 * stack from `stosRoboczy`. The variant, zone and group boxes are bound to the current unit's copy
 * through `PowiazaniaPol`. The six message fields write straight into the copy, and
 * `PrzypisaneStrefy` edits the unit's zone assignments on the working stack. Any accepted change,
 * assignment change or navigation calls `pokaz`, which refills everything from the copy.
 * `zapiszKopie` writes the unit copies back through `przepisz`.
 */
#include "ui/xgn_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn_wspolne.h"
#include "ui/dowiazanie_linii.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/przypisane_strefy.h"
#include "ui/teksty_qt.h"
#include "ui/urzadzenia_na_liniach.h"
#include "ui/uslugi_dialogow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Writes each field that differs from `wzor` into `cel` through its setter. The variant goes
// before k and the zone before the group; messages are copied by index 0..liczbaKomunikatow-1.
void TXgnForm::przepisz(const Xgn& z, const Xgn& wzor, Xgn& cel) {
    // The variant first: k is kept only under a k-of-n variant.
    if (z.podajWariant() != wzor.podajWariant()) cel.ustalWariant(z.podajWariant());
    if (z.podajStrefyK() != wzor.podajStrefyK()) cel.ustalStrefyK(z.podajStrefyK());
    if (z.podajStrefe() != wzor.podajStrefe()) cel.ustalStrefe(z.podajStrefe());
    if (z.podajGrupeB() != wzor.podajGrupeB()) cel.ustalGrupeB(z.podajGrupeB());
    for (int i = 0; i < Xgn::liczbaKomunikatow; ++i)
        if (z.podajKomunikat(i) != wzor.podajKomunikat(i))
            cel.ustalKomunikat(i, z.podajKomunikat(i));
}

TXgnForm::TXgnForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TXgnForm");
    setWindowTitle(tekstQ(68001));
    const Centrala& c = *biezacaCentrala;
    kopie.utworz(
        c.liczbaXgn, przepisz, [](int i) { return std::make_unique<Xgn>(i + 1); },
        [&c](int i) -> const Xgn& { return *c.xgn[static_cast<std::size_t>(i)]; });
    // Taken once, then shared by the assignment widget and the variant setter below.
    Stos& stos = stosRoboczy();

    nawigator = new NawigatorNumerow({0, 68002, 68003, 68004, 68005}, this);
    nawigator->setObjectName("NawigatorXgn");
    auto* etykietaPolozenia = new QLabel(tekstQ(68006), this);
    polozenie = new QLabel(this);
    polozenie->setObjectName("ElementLiniowyLabel");
    polozenie->setAccessibleName(etykietaPolozenia->text());
    auto* wierszPolozenia = new QHBoxLayout;
    wierszPolozenia->addWidget(etykietaPolozenia);
    wierszPolozenia->addWidget(polozenie);
    wierszPolozenia->addStretch(1);

    grupaWariantu = new QGroupBox(tekstQ(68007), this);
    wariant = new QComboBox(grupaWariantu);
    wariant->setObjectName("WariantComboBox");
    // Each item shows the variant number and carries it as item data, from 0 up to
    // `xgn::maksWariant()`.
    for (int v = 0; v <= xgn::maksWariant(); ++v) wariant->addItem(QString::number(v), v);
    wariant->setAccessibleName(grupaWariantu->title());
    opisWariantu = new QPlainTextEdit(grupaWariantu);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(grupaWariantu->title());
    // Sized to two text lines plus 12 pixels of frame.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 2 + 12);
    przypisane = new PrzypisaneStrefy(dialogi, stos, grupaWariantu);
    auto* ukladWariantu = new QGridLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 0, 1);
    ukladWariantu->addWidget(przypisane, 1, 0, 1, 2);
    ukladWariantu->setColumnStretch(1, 1);

    // Fault messages P1..P3 on the left, technical-alarm messages on the right, row by row.
    grupaKomunikatow = new QGroupBox(tekstQ(68008), this);
    auto* ukladKomunikatow = new QGridLayout(grupaKomunikatow);
    for (int wiersz = 0; wiersz < 3; ++wiersz) {
        for (int kolumna = 0; kolumna < 2; ++kolumna) {
            // Message k goes in column k / 3 and row k % 3, so column 0 holds 0..2 and column 1
            // holds 3..5. Row 1, column 1 gives 4, which yields "Komunikat5Edit" and caption
            // 68013. Created row by row, the Tab order becomes 1, 4, 2, 5, 3, 6.
            const int ktory = kolumna * 3 + wiersz;
            auto* pole = new PoleKomunikatu(grupaKomunikatow);
            pole->setObjectName(QStringLiteral("Komunikat%1Edit").arg(ktory + 1));
            auto* etykieta = new QLabel(tekstQ(68009 + ktory), grupaKomunikatow);
            etykieta->setBuddy(pole);
            pole->setAccessibleName(etykieta->text());
            ukladKomunikatow->addWidget(etykieta, wiersz, kolumna * 2);
            ukladKomunikatow->addWidget(pole, wiersz, kolumna * 2 + 1);
            // Each edited line goes straight into the current copy; the setter's result is not
            // checked and nothing is refreshed.
            connect(pole, &PoleKomunikatu::zmienionoLinie, this,
                    [this, ktory](const std::string& linia) {
                        if (Xgn* x = kopia(podajBiezacy())) x->ustalKomunikat(ktory, linia);
                    });
            komunikaty[static_cast<std::size_t>(ktory)] = pole;
        }
    }

    grupaStrefy = new QGroupBox(tekstQ(68015), this);
    strefa = new QComboBox(grupaStrefy);
    strefa->setObjectName("StrefaComboBox");
    strefa->setEditable(true);
    strefa->setInsertPolicy(QComboBox::NoInsert);
    strefa->setCompleter(nullptr);
    strefa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    strefa->setMinimumContentsLength(5);
    QStringList numery;
    for (int s = 1; s <= c.liczbaStref; ++s) numery << QString::number(s);
    strefa->addItems(numery);
    strefa->setAccessibleName(grupaStrefy->title());
    grupa = new QComboBox(grupaStrefy);
    grupa->setObjectName("GrupaStrefyComboBox");
    // Two positions; the `pozycja` binding below passes the chosen one to `ustalGrupeB`.
    grupa->addItems({tekstQ(68016), tekstQ(68017)});
    grupa->setAccessibleName(tekstQ(68021));
    // Shows the message of the zone chosen above; `pokaz` fills it only for a zone inside the
    // panel's range.
    komunikatStrefy = new WidokKomunikatu(2, grupaStrefy);
    komunikatStrefy->setObjectName("KomunikatStrefyMemo");
    komunikatStrefy->setAccessibleName(tekstQ(68020));
    auto* ukladStrefy = new QGridLayout(grupaStrefy);
    ukladStrefy->addWidget(strefa, 0, 0);
    ukladStrefy->addWidget(grupa, 0, 1);
    ukladStrefy->addWidget(komunikatStrefy, 1, 0, 1, 3);
    ukladStrefy->setColumnStretch(2, 1);

    auto* przyciski = przyciskiOkAnuluj(68018, 68019);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszPolozenia);
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(grupaKomunikatow);
    uklad->addWidget(grupaStrefy);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // Wraps a field getter so that it yields no value when there is no current unit.
    auto pole = [this](auto podaj) {
        return [this, podaj]() -> std::optional<int> {
            const Xgn* x = kopia(podajBiezacy());
            return x != nullptr ? std::optional<int>(podaj(*x)) : std::nullopt;
        };
    };
    // A variant change can switch the unit's assignment mode. When the variant is accepted (0) and
    // `trybPrzypisania` differs from before, the unit's assignments are removed from the working
    // stack. A rejected variant leaves the stack as it was.
    powiazania->liczba(wariant, pole([](const Xgn& x) { return x.podajWariant(); }),
                       [this, &stos](int v) {
                           Xgn* x = kopia(podajBiezacy());
                           if (x == nullptr) return 1;
                           // Zones chosen for one criterion mean nothing for another.
                           const int stary = x->trybPrzypisania();
                           const int wynik = x->ustalWariant(v);
                           if (wynik == 0 && x->trybPrzypisania() != stary)
                               stos.usunPrzypisania(Stos::kodXgn, x->podajNumer(), 0, 0);
                           return wynik;
                       });
    powiazania->liczba(strefa, pole([](const Xgn& x) { return x.podajStrefe(); }), [this](int s) {
        Xgn* x = kopia(podajBiezacy());
        // The unit belongs to one of the panel's zones.
        if (x == nullptr || s < 1 || s > biezacaCentrala->liczbaStref) return 1;
        return x->ustalStrefe(s);
    });
    // Without a current unit the group setter answers 1, the same rejection as the other setters.
    powiazania->pozycja(grupa, pole([](const Xgn& x) { return x.podajGrupeB(); }), [this](int b) {
        Xgn* x = kopia(podajBiezacy());
        return x != nullptr ? x->ustalGrupeB(b) : 1;
    });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TXgnForm::pokaz);
    // On a rejected value, the dependent text is cleared: the variant description for the variant
    // box, or the zone message for the zone box.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* w) {
        if (w == wariant) opisWariantu->clear();
        if (w == strefa) komunikatStrefy->wyczysc();
    });
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &TXgnForm::pokaz);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TXgnForm::pokaz);
    nawigator->ustalZakres(1, c.liczbaXgn,
                           filtrZadeklarowanych({Xgn::kodLinii, Xgn::kodLinii}, c.liczbaXgn));
}

TXgnForm::~TXgnForm() = default;

int TXgnForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TXgnForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TXgnForm::podajBiezacy() const {
    return nawigator->podajNumer();
}

Xgn* TXgnForm::kopia(int numer) const {
    return kopie.kopia(numer - 1);
}

// With no current unit the three groups are disabled and every field is emptied, including the
// assignment widget given no source.
void TXgnForm::pokaz() {
    Xgn* x = kopia(podajBiezacy());
    for (QWidget* w : {static_cast<QWidget*>(grupaWariantu),
                       static_cast<QWidget*>(grupaKomunikatow), static_cast<QWidget*>(grupaStrefy)})
        w->setEnabled(x != nullptr);
    powiazania->odswiez();
    if (x == nullptr) {
        polozenie->clear();
        opisWariantu->clear();
        for (PoleKomunikatu* p : komunikaty) p->ustalLinie(std::string());
        komunikatStrefy->wyczysc();
        przypisane->ustal(std::nullopt, false);
        return;
    }
    polozenie->setText(polozenieNaLinii(Xgn::kodLinii, x->podajNumer()));
    std::string opis;
    x->opisWariantu(opis, 0);
    opisWariantu->setPlainText(naQString(opis));
    for (int i = 0; i < Xgn::liczbaKomunikatow; ++i)
        komunikaty[static_cast<std::size_t>(i)]->ustalLinie(x->podajKomunikat(i));
    // A zone outside 1..liczbaStref clears the message instead of indexing `strefy`.
    const int s = x->podajStrefe();
    if (s >= 1 && s <= biezacaCentrala->liczbaStref)
        komunikatStrefy->ustalKomunikat(
            biezacaCentrala->strefy[static_cast<std::size_t>(s - 1)]->podajKomunikat());
    else
        komunikatStrefy->wyczysc();
    // Points the assignment widget at this unit's entries on the stack and says whether the
    // variant is k-of-n. It also gives the widget access to k on this copy. The lambdas hold the
    // copy's address, which stays valid as long as the copies exist.
    PrzypisaneStrefy::Zrodlo z{{Stos::kodXgn, x->podajNumer(), 0, 0},
                               xgn::czyKzN(x->podajWariant()),
                               [x] { return x->podajStrefyK(); },
                               [x](int k) { x->ustalStrefyK(k); }};
    przypisane->ustal(z, x->trybPrzypisania() != 0);
}

// Gives `kopie` access to the live unit at each 0-based index so the unit copies can be written
// back.
void TXgnForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Xgn& { return *c.xgn[static_cast<std::size_t>(i)]; });
}
