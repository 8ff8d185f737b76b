/*
 * Edits working copies of the panel's outputs of one kind and writes them back to the live outputs
 * only through zapiszKopie. The constructor copies each live output into kopie and builds the
 * widgets. It binds the type, variant and continuity fields through PowiazaniaPol to getter and
 * setter lambdas on the output the navigator points at. Every accepted change, delay edit, zone
 * edit or number change ends in pokaz, which redraws all fields from that copy. Type and variant
 * changes pass through zmienZTrybem, so a changed assignment mode clears that output's entries in
 * the working stack, and relay number przekaznikUszkodzenia is shown read-only.
 */
#include "ui/okno_wyjscia.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "lang/language.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_czasu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fault relay is fixed in the panel: the editor shows what it does and offers no setting.
constexpr int przekaznikUszkodzenia = 1;
// Text number shown in the type description box of the fixed relay, in place of its type's own
// description.
constexpr int tekstPrzekaznikaUszkodzenia = 175;
// Highest type number in the type list: relays list 0..6 (seven entries) and signal lines list
// 0..5 (six entries).
constexpr int maksTypPk = 6, maksTypLs = 5;

// Copies one output's settings through the setters: type before the variant it is checked
// against, minutes before the seconds they may zero. Fields already equal are left alone.
void kopiujWyjscie(const Wyjscie& z, Wyjscie& cel) {
    // Setter results are not checked, so a value the target refuses is simply not copied.
    if (cel.podajTyp() != z.podajTyp()) cel.ustalTyp(z.podajTyp());
    if (cel.podajWariant() != z.podajWariant()) cel.ustalWariant(z.podajWariant());
    if (cel.podajOpoznienieMin() != z.podajOpoznienieMin())
        cel.ustalOpoznienieMin(z.podajOpoznienieMin());
    if (cel.podajOpoznienieSek() != z.podajOpoznienieSek())
        cel.ustalOpoznienieSek(z.podajOpoznienieSek());
    if (cel.podajNrCentrali() != z.podajNrCentrali()) cel.ustalNrCentrali(z.podajNrCentrali());
}

// How many variants a type has on this panel.
int liczbaWariantow(int t) {
    // Indexed by type number; a negative type or one past the table counts as having 0 variants,
    // which pokaz lists as the single variant 1.
    const auto& maks = biezacaCentrala->maksParametrWyjscia;
    return t >= 0 && t < static_cast<int>(std::size(maks)) ? maks[static_cast<std::size_t>(t)] : 0;
}

QPlainTextEdit* poleOpisu(QWidget* rodzic, const QString& nazwa) {
    auto* opis = new QPlainTextEdit(rodzic);
    opis->setReadOnly(true);
    opis->setAccessibleName(nazwa);
    // Three text lines tall plus 12 pixels; for example, a line spacing of 16 gives 60 pixels.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * 3 + 12);
    return opis;
}

QComboBox* listaLiczb(QWidget* rodzic, const QString& nazwa) {
    auto* lista = new QComboBox(rodzic);
    // Editable so a number can be typed, but NoInsert keeps typed values out of the item list and
    // no completer fills in text.
    lista->setEditable(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setCompleter(nullptr);
    lista->setMinimumContentsLength(4);
    lista->setAccessibleName(nazwa);
    return lista;
}

} // namespace

OknoWyjscia::OknoWyjscia(QWidget* rodzic, UslugiDialogow& dialogi, int rodzajWyjscia,
                         const Teksty& teksty)
    : OknoEdytora(rodzic, dialogi), rodzaj(rodzajWyjscia) {
    setWindowTitle(tekstQ(teksty.tytul));
    // Copies are made in zywe's order with the live output's number, so kopie[i] mirrors
    // zywe()[i], the pairing zapiszKopie writes back by.
    for (const Wyjscie* zywe : zywe()) {
        // The concrete class follows rodzaj, so the copy's setters apply the same kind's rules as
        // the live output.
        std::unique_ptr<Wyjscie> k;
        if (rodzaj == Wyjscie::rodzajPk)
            k = std::make_unique<Pk>(zywe->podajNumer());
        else
            k = std::make_unique<Ls>(zywe->podajNumer());
        kopiujWyjscie(*zywe, *k);
        kopie.push_back(std::move(k));
    }
    // The editor's working copy of the assignment stack; zone lists and the clearing in
    // zmienZTrybem act on it, not on the live stack.
    Stos& stos = stosRoboczy();

    nawigator = new NawigatorNumerow({0, teksty.etykietaNumeru, 60006, 60007, 0}, this);
    nawigator->listaNumerow()->setObjectName("NumerComboBox");

    grupaTypu = new QGroupBox(tekstQ(60008), this);
    typ = listaLiczb(grupaTypu, grupaTypu->title());
    typ->setObjectName("TypComboBox");
    for (int t = 0; t <= (rodzaj == Wyjscie::rodzajPk ? maksTypPk : maksTypLs); ++t)
        typ->addItem(QString::number(t), t);
    opisTypu = poleOpisu(grupaTypu, grupaTypu->title());
    opisTypu->setObjectName("OpisTypuMemo");
    auto* ukladTypu = new QHBoxLayout(grupaTypu);
    ukladTypu->addWidget(typ, 0, Qt::AlignTop);
    ukladTypu->addWidget(opisTypu, 1);

    grupaWariantu = new QGroupBox(tekstQ(60009), this);
    wariant = listaLiczb(grupaWariantu, grupaWariantu->title());
    wariant->setObjectName("WariantComboBox");
    opisWariantu = poleOpisu(grupaWariantu, grupaWariantu->title());
    opisWariantu->setObjectName("OpisWariantuMemo");
    auto* ukladWariantu = new QHBoxLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 1);

    auto* etykietaOpoznienia = new QLabel(tekstQ(60010), this);
    opoznienie = new PoleCzasu(this);
    opoznienie->setObjectName("OpoznienieEdit");
    etykietaOpoznienia->setBuddy(opoznienie);
    opoznienie->setAccessibleName(etykietaOpoznienia->text());
    ciaglosc = new QCheckBox(tekstQ(60013), this);
    ciaglosc->setObjectName("KontrolaCiaglosciCheckBox");
    // Continuity control is offered only for relays; for signal lines the box stays hidden, though
    // its binding is still made below.
    ciaglosc->setVisible(rodzaj == Wyjscie::rodzajPk);
    auto* wierszOpoznienia = new QHBoxLayout;
    wierszOpoznienia->addWidget(etykietaOpoznienia);
    wierszOpoznienia->addWidget(opoznienie);
    wierszOpoznienia->addSpacing(24);
    wierszOpoznienia->addWidget(ciaglosc);
    wierszOpoznienia->addStretch(1);

    przypisane = new PrzypisaneStrefy(dialogi, stos, this, 60011, 60012);
    przypisane->setObjectName("PrzypisaneStrefy");

    auto* okButton = new QPushButton(tekstQ(60014), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(60015), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addWidget(grupaTypu);
    uklad->addWidget(grupaWariantu);
    uklad->addLayout(wierszOpoznienia);
    uklad->addWidget(przypisane);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    powiazania->liczba(
        typ,
        [this]() -> std::optional<int> {
            const Wyjscie* w = biezace();
            return w != nullptr ? std::optional<int>(w->podajTyp()) : std::nullopt;
        },
        [this](int t) {
            return zmienZTrybem([t](Wyjscie& w) {
                // A refused type returns 1 before anything else changes, so zmienZTrybem reports a
                // refusal and leaves the assignment list alone.
                if (w.ustalTyp(t) != 0) return 1;
                // A new type starts at its first variant; a relay keeps its continuity bit.
                w.ustalWariant(1 | (w.podajWariant() & Wyjscie::ciaglosc));
                return 0;
            });
        });
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> {
            const Wyjscie* w = biezace();
            // The continuity bit is masked out so the list shows the plain variant number; a
            // stored variant 3 with ciaglosc set shows as 3.
            return w != nullptr ? std::optional<int>(w->podajWariant() & ~Wyjscie::ciaglosc)
                                : std::nullopt;
        },
        [this](int v) {
            return zmienZTrybem([v](Wyjscie& w) {
                // The setter takes anything for a type without variants: only listed ones count.
                const int stary = w.podajWariant();
                // Out-of-range numbers are refused before the setter is called; an accepted value
                // keeps the stored continuity bit.
                if (v < 1 || v > 127 || w.ustalWariant(v | (stary & Wyjscie::ciaglosc)) != 0)
                    return 1;
                // Reading back shows whether the setter really kept v; if it did not, the old
                // value is restored, continuity bit included, and the change is refused.
                if ((w.podajWariant() & ~Wyjscie::ciaglosc) != v) {
                    w.ustalWariant(stary);
                    return 1;
                }
                return 0;
            });
        });
    powiazania->znacznik(
        ciaglosc,
        [this]() -> std::optional<int> {
            const Wyjscie* w = biezace();
            return w != nullptr ? std::optional<int>(w->czyKontrolaCiaglosci()) : std::nullopt;
        },
        [this](int z) {
            // Continuity is written directly, outside zmienZTrybem, so ticking it never clears the
            // assignment list; only the ciaglosc bit of the variant changes.
            Wyjscie* w = biezace();
            if (w == nullptr) return 1;
            return w->ustalWariant((w->podajWariant() & ~Wyjscie::ciaglosc) |
                                   (z != 0 ? Wyjscie::ciaglosc : 0));
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &OknoWyjscia::pokaz);
    connect(powiazania, &PowiazaniaPol::odrzucono, this,
            [this](QWidget* pole) { (pole == typ ? opisTypu : opisWariantu)->clear(); });
    connect(opoznienie, &PoleCzasu::zmienionoCzas, this, &OknoWyjscia::zmienionoOpoznienie);
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &OknoWyjscia::pokaz);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &OknoWyjscia::pokaz);
    connect(okButton, &QPushButton::clicked, this, &OknoWyjscia::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);

    // Numbers run from 1 to the number of copies, the same range kopia accepts.
    nawigator->ustalZakres(1, static_cast<int>(kopie.size()), {});
    resize(560, 480);
}

OknoWyjscia::~OknoWyjscia() = default;

std::vector<Wyjscie*> OknoWyjscia::zywe() const {
    std::vector<Wyjscie*> wynik;
    const Centrala& c = *biezacaCentrala;
    if (rodzaj == Wyjscie::rodzajPk)
        for (int i = 0; i < c.liczbaPk; ++i) wynik.push_back(c.pk[static_cast<std::size_t>(i)]);
    else
        for (int i = 0; i < c.liczbaLs; ++i) wynik.push_back(c.ls[static_cast<std::size_t>(i)]);
    return wynik;
}

// numer is 1-based; 0, a negative number or one past the copies gives null, which every caller
// here treats as no output shown.
Wyjscie* OknoWyjscia::kopia(int numer) const {
    return numer >= 1 && numer <= static_cast<int>(kopie.size())
               ? kopie[static_cast<std::size_t>(numer - 1)].get()
               : nullptr;
}

Wyjscie* OknoWyjscia::biezace() const {
    return kopia(nawigator->podajNumer());
}

// Compares the assignment mode before and after zmien. When it moved, every entry keyed by this
// output's hardware code and number is removed from the working stack. No current output or a
// refusal from zmien returns 1 and leaves the stack untouched.
int OknoWyjscia::zmienZTrybem(const std::function<int(Wyjscie&)>& zmien) {
    Wyjscie* w = biezace();
    if (w == nullptr) return 1;
    const int trybPrzed = w->trybPrzypisania();
    if (zmien(*w) != 0) return 1;
    if (w->trybPrzypisania() != trybPrzed)
        stosRoboczy().usunPrzypisania(w->podajKodSprzetu(), w->podajNumer(), 0, 0);
    return 0;
}

void OknoWyjscia::zmienionoOpoznienie(int minuty, int sekundy) {
    // The delay is stored only for an output that has one, and the seconds only after the minutes
    // are accepted. The following pokaz replaces an ignored or refused value with the stored one.
    if (Wyjscie* w = biezace(); w != nullptr && w->czyZOpoznieniem()) {
        if (w->ustalOpoznienieMin(minuty) == 0) w->ustalOpoznienieSek(sekundy);
    }
    pokaz();
}

void OknoWyjscia::pokaz() {
    Wyjscie* w = biezace();
    // Relay number przekaznikUszkodzenia is fixed: all its fields are disabled and its zone list
    // is read-only.
    const bool staly =
        w != nullptr && rodzaj == Wyjscie::rodzajPk && w->podajNumer() == przekaznikUszkodzenia;
    const bool edycja = w != nullptr && !staly;
    typ->setEnabled(edycja);
    wariant->setEnabled(edycja);
    ciaglosc->setEnabled(edycja);
    // w is dereferenced only when edycja is true, and edycja already requires a non-null w.
    opoznienie->setEnabled(edycja && w->czyZOpoznieniem());

    if (w != nullptr) {
        // Variants 1..n of the current type; a type without variants lists its fixed 1.
        const int n = std::max(liczbaWariantow(w->podajTyp()), 1);
        // The list is rebuilt only when its length differs, with signals blocked so that clearing
        // it writes nothing back into the output. For example, moving from a type with 4 variants
        // to one with none leaves the single item 1.
        if (wariant->count() != n) {
            const QSignalBlocker blokada(wariant);
            wariant->clear();
            for (int v = 1; v <= n; ++v) wariant->addItem(QString::number(v), v);
        }
    }
    // Refreshing after the rebuild lets the stored variant be selected among the new items.
    powiazania->odswiez();
    if (w == nullptr) {
        opisTypu->clear();
        opisWariantu->clear();
        opoznienie->ustalCzas(0, 0);
        przypisane->ustal(std::nullopt, false);
        return;
    }
    std::string opis;
    if (staly) {
        opisTypu->setPlainText(tekstQ(tekstPrzekaznikaUszkodzenia));
        opisWariantu->clear();
    } else {
        w->opisTypu(opis, w->podajTyp());
        opisTypu->setPlainText(naQString(opis));
        opis.clear();
        w->opisWariantu(opis, 0);
        opisWariantu->setPlainText(naQString(opis));
    }
    // An output without a delay shows 0 minutes and 0 seconds, not its stored values.
    if (w->czyZOpoznieniem())
        opoznienie->ustalCzas(w->podajOpoznienieMin(), w->podajOpoznienieSek());
    else
        opoznienie->ustalCzas(0, 0);
    PrzypisaneStrefy::Zrodlo zrodlo;
    zrodlo.klucz = {w->podajKodSprzetu(), w->podajNumer(), 0, 0};
    zrodlo.tryb = w->trybPrzypisania();
    // The zone list can be edited only for a non-fixed output whose assignment mode is not 0.
    przypisane->ustal(zrodlo, !staly && zrodlo.tryb != 0);
}

void OknoWyjscia::zapiszKopie() {
    // Pairs are matched by position up to the shorter list, so only the common part is written
    // when the live count differs from the copies.
    const std::vector<Wyjscie*> cele = zywe();
    for (std::size_t i = 0; i < cele.size() && i < kopie.size(); ++i)
        kopiujWyjscie(*kopie[i], *cele[i]);
}

void OknoWyjscia::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Every show redraws from the copies before focus goes to the Cancel button.
    pokaz();
    anulujButton->setFocus();
}
