/*
 * Edits the XGN 300 units on working copies held in `kopie`, one per unit, built from the panel's
 * units when the window opens. The navigator picks a unit number, and `pokaz` refills every widget
 * from that unit's copy. Ticking a module box rebuilds the unit's module masks from all boxes, and
 * "Ustawienia" opens that module's window on the same copy. `zapiszKopie` gives `kopie` access to
 * the panel's live units so the copies can be written back through `przepisz`, which passes on
 * only what differs from the original.
 */
#include "ui/xgn30_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/xgn30.h"
#include "ui/bkv_form.h"
#include "ui/bqa_form.h"
#include "ui/btz_form.h"
#include "ui/dowiazanie_linii.h"
#include "ui/nawigator_numerow.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/urzadzenia_na_liniach.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Tells `ustawienia` which module window to open; any value other than `rodzajBqa` or `rodzajBtz`
// opens the BKV window.
enum Rodzaj { rodzajBqa, rodzajBtz, rodzajBkv };

// Writes each field of `z` that differs from `wzor` into `cel` through its setter, so fields left
// equal keep whatever `cel` already holds. Message index 0 carries the fault message and index 1
// the alarm message.
void przepiszWyjscie(const WyjscieModulu& z, const WyjscieModulu& wzor, WyjscieModulu& cel) {
    // The variant first: k is kept only under a k-of-n variant.
    if (z.wariant != wzor.wariant) cel.ustalWariant(z.wariant);
    if (z.strefyK != wzor.strefyK) cel.ustalStrefyK(z.strefyK);
    if (z.komunikatUszkodzenia != wzor.komunikatUszkodzenia)
        cel.ustalKomunikat(0, z.komunikatUszkodzenia);
    if (z.komunikatAlarmu != wzor.komunikatAlarmu) cel.ustalKomunikat(1, z.komunikatAlarmu);
}

// Builds an editable zone box listing "1".."liczbaStref"; with 3 zones it holds "1", "2", "3", and
// with 0 zones it is empty. `NoInsert` and no completer keep typed text from adding items. A typed
// number is range-checked by the zone setter bound in the constructor.
QComboBox* listaStref(QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName("StrefaComboBox");
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setCompleter(nullptr);
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k->setMinimumContentsLength(5);
    QStringList numery;
    for (int s = 1; s <= biezacaCentrala->liczbaStref; ++s) numery << QString::number(s);
    k->addItems(numery);
    return k;
}

} // namespace

// Copies the unit-level fields (zone, BQA and BTZ masks, BKV flag) first, then every module by its
// 1-based index. Each BQA has a zone and one output, while each BTZ and the single BKV have two
// outputs (1 and 2), which the `przepiszPk` lambda walks.
void TXgn30Form::przepisz(const Xgn30& z, const Xgn30& wzor, Xgn30& cel) {
    if (z.podajStrefe() != wzor.podajStrefe()) cel.ustalStrefe(z.podajStrefe());
    if (z.podajMaskeBqa() != wzor.podajMaskeBqa()) cel.ustalMaskeBqa(z.podajMaskeBqa());
    if (z.podajMaskeBtz() != wzor.podajMaskeBtz()) cel.ustalMaskeBtz(z.podajMaskeBtz());
    if (z.podajBkv() != wzor.podajBkv()) cel.ustalBkv(z.podajBkv());
    for (int i = 1; i <= ModulBqa::liczba; ++i) {
        const ModulBqa& mz = *z.podajModulBqa(i);
        const ModulBqa& mw = *wzor.podajModulBqa(i);
        ModulBqa& mc = *cel.podajModulBqa(i);
        if (mz.podajStrefe() != mw.podajStrefe()) mc.ustalStrefe(mz.podajStrefe());
        przepiszWyjscie(mz.wyjscie(), mw.wyjscie(), mc.wyjscie());
    }
    auto przepiszPk = [](const ModulPk& mz, const ModulPk& mw, ModulPk& mc) {
        for (int pk = 1; pk <= 2; ++pk)
            przepiszWyjscie(*mz.wyjscie(pk), *mw.wyjscie(pk), *mc.wyjscie(pk));
    };
    for (int i = 1; i <= ModulBtz::liczba; ++i)
        przepiszPk(*z.podajModulBtz(i), *wzor.podajModulBtz(i), *cel.podajModulBtz(i));
    przepiszPk(*z.podajModulBkv(1), *wzor.podajModulBkv(1), *cel.podajModulBkv(1));
}

TXgn30Form::TXgn30Form(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TXgn30Form");
    setWindowTitle(tekstQ(69001));
    const Centrala& c = *biezacaCentrala;
    // The factory turns the 0-based copy index into the 1-based unit number (index 0 makes unit
    // 1). The last lambda reads the live unit at the same index.
    kopie.utworz(
        c.liczbaXgn30, przepisz, [](int i) { return std::make_unique<Xgn30>(i + 1); },
        [&c](int i) -> const Xgn30& { return *c.xgn30[static_cast<std::size_t>(i)]; });

    nawigator = new NawigatorNumerow({0, 69002, 69003, 69004, 69005}, this);
    nawigator->setObjectName("NawigatorXgn30");
    auto* etykietaPolozenia = new QLabel(tekstQ(69006), this);
    polozenie = new QLabel(this);
    polozenie->setObjectName("ElementLiniowyLabel");
    polozenie->setAccessibleName(etykietaPolozenia->text());
    auto* wierszPolozenia = new QHBoxLayout;
    wierszPolozenia->addWidget(etykietaPolozenia);
    wierszPolozenia->addWidget(polozenie);
    wierszPolozenia->addStretch(1);

    grupaModulow = new QGroupBox(tekstQ(69007), this);
    auto* siatka = new QGridLayout(grupaModulow);
    // Puts a module's box in cell (wiersz, kolumna) and its "Ustawienia" button in the next
    // column. Clicking the box rebuilds the masks, and the button carries the module kind and its
    // 1-based index to `ustawienia`.
    auto nowyModul = [this, siatka](const QString& nazwa, const QString& obiekt, int wiersz,
                                    int kolumna, int rodzaj, int indeks) {
        Modul m;
        m.znacznik = new QCheckBox(nazwa, grupaModulow);
        m.znacznik->setObjectName(obiekt + "CheckBox");
        m.ustawienia = new QPushButton(tekstQ(69011), grupaModulow);
        m.ustawienia->setObjectName(obiekt + "UstawieniaButton");
        m.ustawienia->setAccessibleName(tekstQ(69011) + ' ' + nazwa);
        siatka->addWidget(m.znacznik, wiersz, kolumna);
        siatka->addWidget(m.ustawienia, wiersz, kolumna + 1);
        connect(m.znacznik, &QCheckBox::clicked, this, &TXgn30Form::zmienionoZnacznik);
        connect(m.ustawienia, &QPushButton::clicked, this,
                [this, rodzaj, indeks] { ustawienia(rodzaj, indeks); });
        return m;
    };
    // Row by row, so that Tab reads the grid as it is drawn.
    for (int i = 1; i <= ModulBqa::liczba; ++i) {
        const auto ui = static_cast<std::size_t>(i - 1);
        bqa[ui] =
            nowyModul(formatujQ(69008, i), QStringLiteral("Bqa%1").arg(i), i - 1, 0, rodzajBqa, i);
        if (i <= ModulBtz::liczba)
            btz[ui] = nowyModul(formatujQ(69009, i), QStringLiteral("Btz%1").arg(i), i - 1, 3,
                                rodzajBtz, i);
        else if (i == ModulBtz::liczba + 1)
            bkv = nowyModul(tekstQ(69010), QStringLiteral("Bkv"), i - 1, 3, rodzajBkv, 1);
    }
    // Column 2 is an empty 24-pixel gap between the BQA buttons and the BTZ boxes. Column 5
    // absorbs spare width so the grid stays packed to the left.
    siatka->setColumnMinimumWidth(2, 24);
    siatka->setColumnStretch(5, 1);

    strefa = listaStref(this);
    auto* etykietaStrefy = new QLabel(tekstQ(69012), this);
    etykietaStrefy->setBuddy(strefa);
    strefa->setAccessibleName(etykietaStrefy->text());
    auto* wierszStrefy = new QHBoxLayout;
    wierszStrefy->addWidget(etykietaStrefy);
    wierszStrefy->addWidget(strefa);
    wierszStrefy->addStretch(1);

    auto* przyciski = przyciskiOkAnuluj(69013, 69014);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszPolozenia);
    uklad->addWidget(grupaModulow);
    uklad->addLayout(wierszStrefy);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // The getter yields no value when there is no current unit. The setter answers 1 (rejected) in
    // that case or for a zone outside 1..liczbaStref; otherwise it returns the unit setter's
    // result.
    powiazania->liczba(
        strefa,
        [this]() -> std::optional<int> {
            const Xgn30* j = kopia(podajBiezacy());
            return j != nullptr ? std::optional<int>(j->podajStrefe()) : std::nullopt;
        },
        [this](int s) {
            Xgn30* j = kopia(podajBiezacy());
            // The alarm zone is one of the panel's zones.
            if (j == nullptr || s < 1 || s > biezacaCentrala->liczbaStref) return 1;
            return j->ustalStrefe(s);
        });

    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TXgn30Form::pokaz);
    // Numbers run 1..liczbaXgn30, filtered by `filtrZadeklarowanych` for the unit's line code.
    nawigator->ustalZakres(1, c.liczbaXgn30,
                           filtrZadeklarowanych({Xgn30::kodLinii, Xgn30::kodLinii}, c.liczbaXgn30));
}

TXgn30Form::~TXgn30Form() = default;

// Runs the window on the stack through `dialogi.wykonaj` and returns that result.
int TXgn30Form::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TXgn30Form okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TXgn30Form::podajBiezacy() const {
    return nawigator->podajNumer();
}

// Turns the 1-based unit number into the copies' 0-based index. Callers treat a null result as "no
// current unit", which is the case when the number is 0.
Xgn30* TXgn30Form::kopia(int numer) const {
    return kopie.kopia(numer - 1);
}

// Without a current unit the module group and zone box are disabled and every box is cleared. Bit
// i of a mask ticks module i+1 and enables its button; for example, a BQA mask of 5 (binary 101)
// ticks BQA1 and BQA3.
void TXgn30Form::pokaz() {
    const Xgn30* j = kopia(podajBiezacy());
    grupaModulow->setEnabled(j != nullptr);
    strefa->setEnabled(j != nullptr);
    powiazania->odswiez();
    polozenie->setText(j != nullptr ? polozenieNaLinii(Xgn30::kodLinii, j->podajNumer())
                                    : QString());
    auto ustaw = [](Modul& m, bool zadeklarowany) {
        m.znacznik->setChecked(zadeklarowany);
        m.ustawienia->setEnabled(zadeklarowany);
    };
    const int maskaBqa = j != nullptr ? j->podajMaskeBqa() : 0;
    const int maskaBtz = j != nullptr ? j->podajMaskeBtz() : 0;
    for (int i = 0; i < ModulBqa::liczba; ++i)
        ustaw(bqa[static_cast<std::size_t>(i)], (maskaBqa >> i & 1) != 0);
    for (int i = 0; i < ModulBtz::liczba; ++i)
        ustaw(btz[static_cast<std::size_t>(i)], (maskaBtz >> i & 1) != 0);
    ustaw(bkv, j != nullptr && j->podajBkv() != 0);
}

// Rebuilds each mask from all boxes instead of flipping one bit; BQA1 and BQA4 ticked give 1 | 8 =
// 9. `pokaz` then re-reads the copy, so the boxes end up showing what the setters actually kept.
void TXgn30Form::zmienionoZnacznik() {
    Xgn30* j = kopia(podajBiezacy());
    if (j == nullptr) return;
    int maskaBqa = 0, maskaBtz = 0;
    for (int i = 0; i < ModulBqa::liczba; ++i)
        if (bqa[static_cast<std::size_t>(i)].znacznik->isChecked()) maskaBqa |= 1 << i;
    for (int i = 0; i < ModulBtz::liczba; ++i)
        if (btz[static_cast<std::size_t>(i)].znacznik->isChecked()) maskaBtz |= 1 << i;
    j->ustalMaskeBqa(maskaBqa);
    j->ustalMaskeBtz(maskaBtz);
    j->ustalBkv(bkv.znacznik->isChecked() ? 1 : 0);
    pokaz();
}

// Opens the chosen module window modally on the current unit's copy and ignores its result.
// `pokaz` runs afterwards because that window may have changed the copy.
void TXgn30Form::ustawienia(int rodzaj, int indeks) {
    Xgn30* j = kopia(podajBiezacy());
    if (j == nullptr) return;
    if (rodzaj == rodzajBqa) {
        TBqaForm okno(this, dialogi, *j, indeks);
        dialogi.wykonaj(okno);
    } else if (rodzaj == rodzajBtz) {
        TBtzForm okno(this, dialogi, *j, indeks);
        dialogi.wykonaj(okno);
    } else {
        TBkvForm okno(this, dialogi, *j);
        dialogi.wykonaj(okno);
    }
    pokaz();
}

// Gives `kopie` a way to reach the live unit at each 0-based index so it can write the copies
// back.
void TXgn30Form::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    kopie.zapisz([&c](int i) -> Xgn30& { return *c.xgn30[static_cast<std::size_t>(i)]; });
}
