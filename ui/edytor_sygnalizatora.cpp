/*
 * Edits the sounder records of one family on copies, one per number, and writes back only what the
 * user changed. For each number the constructor keeps a working copy and a snapshot of its
 * starting values, both built by przepisz onto a fresh default record. The navigator picks the
 * current copy, PowiazaniaPol ties the type and variant lists to it, and pokaz refreshes the rest
 * from it. zapiszKopie then copies each field that differs from the snapshot to the live record.
 */
#include "ui/edytor_sygnalizatora.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/sygnalizator.h"
#include "ui/lista_liczb.h"
#include "ui/nawigator_numerow.h"
#include "ui/powiazania_pol.h"
#include "ui/przypisane_strefy.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Variants of each type: type 1 has two, type 3 eight, type 0 none.
int liczbaWariantow(int typ) {
    return typ == 1 ? 2 : typ == 3 ? 8 : 0;
}

// Copies the fields of `z` that differ from `wzor` into `cel` through the setters: the type
// before the variant, which it decides.
void przepisz(const Sygnalizator& z, const Sygnalizator& wzor, Sygnalizator& cel) {
    // Fields are compared with `wzor` rather than with `cel`, so only fields in which `z` departs
    // from the default are written and `cel` keeps the rest.
    if (z.podajTyp() != wzor.podajTyp()) cel.ustalTyp(z.podajTyp());
    // The variant is also written when the type changed, so `cel` ends with the source's variant
    // after its type was set.
    if (z.podajWariant() != wzor.podajWariant() || z.podajTyp() != wzor.podajTyp())
        cel.ustalWariant(z.podajWariant());
    if (z.podajBajt7() != wzor.podajBajt7()) cel.ustalBajt7(z.podajBajt7());
}

QPlainTextEdit* opis(QGroupBox* grupa, const char* nazwa) {
    auto* o = new QPlainTextEdit(grupa);
    o->setObjectName(nazwa);
    o->setReadOnly(true);
    o->setAccessibleName(grupa->title());
    // The height is three lines of text plus a fixed 12 pixels.
    o->setFixedHeight(o->fontMetrics().lineSpacing() * 3 + 12);
    return o;
}

} // namespace

EdytorSygnalizatora::EdytorSygnalizatora(QWidget* rodzic, UslugiDialogow& dialogi, Rodzina r)
    : OknoEdytora(rodzic, dialogi), rodzina(std::move(r)) {
    setWindowTitle(tekstQ(rodzina.tytul));
    // Each copy is a default record with the live record's differing fields applied, and the
    // snapshot is built the same way from the copy. At the start, copy and snapshot agree, so
    // nothing counts as changed.
    for (int n = 1; n <= rodzina.liczba; ++n) {
        const auto domyslny = rodzina.nowy(n);
        auto k = rodzina.nowy(n);
        przepisz(rodzina.zywy(n), *domyslny, *k);
        auto p = rodzina.nowy(n);
        przepisz(*k, *domyslny, *p);
        kopie.push_back(std::move(k));
        poczatkowe.push_back(std::move(p));
    }

    nawigator = new NawigatorNumerow({0, rodzina.etykietaNumeru, 67003, 67004, 67005}, this);
    nawigator->listaNumerow()->setObjectName("NumerComboBox");
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");

    auto* etykietaElementu = new QLabel(tekstQ(67006), this);
    elementLinii = new QLabel(this);
    elementLinii->setObjectName("ElementLiniowyLabel");
    elementLinii->setAccessibleName(etykietaElementu->text());
    auto* wierszElementu = new QHBoxLayout;
    wierszElementu->addWidget(etykietaElementu);
    wierszElementu->addWidget(elementLinii, 1);

    grupaTypu = new QGroupBox(tekstQ(67007), this);
    typ = new QComboBox(grupaTypu);
    typ->setObjectName("TypComboBox");
    typ->setAccessibleName(grupaTypu->title());
    // Only types 0, 1 and 3 are offered, and each item's data holds its type number.
    for (int t : {0, 1, 3}) typ->addItem(QString::number(t), t);
    opisTypu = opis(grupaTypu, "OpisTypuMemo");
    auto* ukladTypu = new QHBoxLayout(grupaTypu);
    ukladTypu->addWidget(typ, 0, Qt::AlignTop);
    ukladTypu->addWidget(opisTypu, 1);

    grupaWariantu = new QGroupBox(tekstQ(67008), this);
    // pokaz refills this list whenever the current record's type differs from the one it was
    // filled for.
    wariant = utworzListeLiczb(grupaWariantu, "WariantComboBox", 1, 0);
    wariant->setAccessibleName(grupaWariantu->title());
    opisWariantu = opis(grupaWariantu, "OpisWariantuMemo");
    auto* ukladWariantu = new QHBoxLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 1);

    // The zone list works on the editor's working stack rather than the live one.
    przypisane = new PrzypisaneStrefy(dialogi, stosRoboczy(), this, 67009, 67010);

    auto* okButton = new QPushButton(tekstQ(67011), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(67012), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(wierszElementu);
    uklad->addWidget(grupaTypu);
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(przypisane);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // The getter's empty optional means there is no current record. Each setter answers 0 when the
    // value was taken: ustalTyp below returns 1 when it is not.
    powiazania->liczba(
        typ,
        [this]() -> std::optional<int> {
            const Sygnalizator* k = kopia(podajBiezacy());
            return k != nullptr ? std::optional<int>(k->podajTyp()) : std::nullopt;
        },
        [this](int t) { return ustalTyp(t); });
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> {
            const Sygnalizator* k = kopia(podajBiezacy());
            if (k == nullptr || k->podajTyp() == 0) return std::nullopt;
            return k->podajWariant();
        },
        [this](int v) {
            Sygnalizator* k = kopia(podajBiezacy());
            // Under type 0 the record takes any variant and keeps none: nothing to choose.
            return k != nullptr && k->podajTyp() != 0 ? k->ustalWariant(v) : 1;
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &EdytorSygnalizatora::pokaz);
    // A refused value clears that field's description, so no stale text stays beside it.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* pole) {
        if (pole == wariant) opisWariantu->clear();
        if (pole == typ) opisTypu->clear();
    });
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &EdytorSygnalizatora::pokaz);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &EdytorSygnalizatora::pokaz);
    connect(okButton, &QPushButton::clicked, this, &EdytorSygnalizatora::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);

    // The range is set after pokaz is connected, so the first number chosen is shown. The filter
    // is computed once, here.
    nawigator->ustalZakres(1, rodzina.liczba,
                           filtrZadeklarowanych(rodzina.kodyLinii, rodzina.liczba));
    // The window is 560 pixels wide, with the height its layout asks for.
    resize(560, sizeHint().height());
}

EdytorSygnalizatora::~EdytorSygnalizatora() = default;

int EdytorSygnalizatora::podajBiezacy() const {
    return nawigator->podajNumer();
}

// Numbers count from 1, so number n is kopie[n-1]. Number 0 or one past the family gives null.
Sygnalizator* EdytorSygnalizatora::kopia(int numer) const {
    return numer >= 1 && numer <= static_cast<int>(kopie.size())
               ? kopie[static_cast<std::size_t>(numer - 1)].get()
               : nullptr;
}

int EdytorSygnalizatora::ustalTyp(int t) {
    Sygnalizator* k = kopia(podajBiezacy());
    // With no current record, or a type the record refuses, this returns 1 and leaves the variant
    // untouched.
    if (k == nullptr || k->ustalTyp(t) != 0) return 1;
    // A new type starts at its first variant; the zones stay, whatever the new mode.
    k->ustalWariant(1);
    return 0;
}

void EdytorSygnalizatora::pokaz() {
    Sygnalizator* k = kopia(podajBiezacy());
    const int t = k != nullptr ? k->podajTyp() : 0;
    // The variant list is refilled only on a change of type. Moving between two type 3 records
    // keeps its 8 entries.
    if (t != typWariantow) {
        wypelnijListeLiczb(*wariant, 1, liczbaWariantow(t));
        typWariantow = t;
    }
    grupaTypu->setEnabled(k != nullptr);
    // The variant group is disabled under type 0, where the record keeps no variant.
    grupaWariantu->setEnabled(k != nullptr && t != 0);
    elementLinii->setText(k != nullptr ? opisElementuLinii(rodzina.kodyLinii, k->podajNumer())
                                       : QString());
    // The bound lists are refreshed after the variant list is refilled, so the current variant
    // already has an entry to select.
    powiazania->odswiez();
    // With no current record, the descriptions are emptied and the zone list is given no source.
    if (k == nullptr) {
        opisTypu->clear();
        opisWariantu->clear();
        przypisane->ustal(std::nullopt, false);
        return;
    }
    std::string tekst;
    k->opisTypu(tekst, 0);
    opisTypu->setPlainText(naQString(tekst));
    tekst.clear();
    k->opisWariantu(tekst, 0);
    opisWariantu->setPlainText(naQString(tekst));
    PrzypisaneStrefy::Zrodlo z;
    // Zones are keyed by the record's source code and number, with the last two key parts left at
    // 0.
    z.klucz = {k->podajKodZrodla(), k->podajNumer(), 0, 0};
    przypisane->ustal(z, k->trybPrzypisania() != 0);
}

void EdytorSygnalizatora::zapiszKopie() {
    // Copy i goes to live record i+1. przepisz writes only the fields that differ from that
    // number's snapshot, so fields the user never touched keep what the live record holds now.
    for (std::size_t i = 0; i < kopie.size(); ++i)
        przepisz(*kopie[i], *poczatkowe[i], rodzina.zywy(static_cast<int>(i) + 1));
}

void EdytorSygnalizatora::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Focus starts on Anuluj rather than on the first field.
    anulujButton->setFocus();
}
