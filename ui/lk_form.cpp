/*
 * An editor for the panel's Lk elements that works on copies. The constructor copies each Lk into
 * `kopie`, the navigator picks which copy is shown, and the field bindings, the group radios and
 * the message buttons change only that copy. `pokaz` redraws from the current copy after each
 * change and on show. `zapiszKopie` copies the edited values back into the panel's elements with
 * the same field order.
 */
#include "ui/lk_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/lk.h"
#include "ui/komunikat_form.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Only this variant enables the output group box.
constexpr int wariantKontroliZadzialania = 1;
// The radio button ids equal the group values passed to `ustalGrupe`.
constexpr int grupaPk = 1, grupaLs = 2;
constexpr int maksNumerWyjscia = 16;

// Variant before the output it may require, messages last. Fields already equal are left alone.
void kopiujLk(const Lk& z, Lk& cel) {
    if (cel.podajWariant() != z.podajWariant()) cel.ustalWariant(z.podajWariant());
    if (cel.podajGrupe() != z.podajGrupe()) cel.ustalGrupe(z.podajGrupe());
    // The output number is copied after the group, because which numbers are valid depends on the
    // group (see `wybranoGrupe`).
    if (cel.podajNumerWyjscia() != z.podajNumerWyjscia())
        cel.ustalNumerWyjscia(z.podajNumerWyjscia());
    if (cel.podajKomunikatUszkodzenia() != z.podajKomunikatUszkodzenia())
        cel.ustalKomunikatUszkodzenia(z.podajKomunikatUszkodzenia());
    if (cel.podajKomunikatAlarmu() != z.podajKomunikatAlarmu())
        cel.ustalKomunikatAlarmu(z.podajKomunikatAlarmu());
}

} // namespace

TLkForm::TLkForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TLkForm");
    setWindowTitle(tekstQ(60003));
    const Centrala& c = *biezacaCentrala;
    // Copy n is stored at index n - 1, matching the panel's array.
    for (int n = 1; n <= c.liczbaLk; ++n) {
        auto k = std::make_unique<Lk>(n);
        kopiujLk(*c.lk[static_cast<std::size_t>(n - 1)], *k);
        kopie.push_back(std::move(k));
    }

    nawigator = new NawigatorNumerow({0, 60005, 60006, 60007, 0}, this);
    nawigator->listaNumerow()->setObjectName("NumerComboBox");

    auto* grupaWariantu = new QGroupBox(tekstQ(60016), this);
    wariant = new QComboBox(grupaWariantu);
    wariant->setObjectName("WariantComboBox");
    wariant->setAccessibleName(grupaWariantu->title());
    // Variants 0 to 3, each item carrying its variant as data.
    for (int v = 0; v <= 3; ++v) wariant->addItem(QString::number(v), v);
    opisWariantu = new QPlainTextEdit(grupaWariantu);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(grupaWariantu->title());
    // Room for two lines of description.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 2 + 12);
    auto* ukladWariantu = new QHBoxLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 1);

    grupaWyjscia = new QGroupBox(tekstQ(60017), this);
    auto* pk = new QRadioButton(tekstQ(60018), grupaWyjscia);
    pk->setObjectName("PrzekaznikRadioButton");
    auto* ls = new QRadioButton(tekstQ(60019), grupaWyjscia);
    ls->setObjectName("LiniaSygnalowaRadioButton");
    grupa = new QButtonGroup(this);
    grupa->addButton(pk, grupaPk);
    grupa->addButton(ls, grupaLs);
    auto* etykietaNumeru = new QLabel(tekstQ(60020), grupaWyjscia);
    numerWyjscia = new QComboBox(grupaWyjscia);
    numerWyjscia->setObjectName("NumerWyjsciaComboBox");
    for (int n = 1; n <= maksNumerWyjscia; ++n) numerWyjscia->addItem(QString::number(n), n);
    etykietaNumeru->setBuddy(numerWyjscia);
    numerWyjscia->setAccessibleName(etykietaNumeru->text());
    auto* ukladWyjscia = new QHBoxLayout(grupaWyjscia);
    ukladWyjscia->addWidget(pk);
    ukladWyjscia->addWidget(ls);
    ukladWyjscia->addSpacing(24);
    ukladWyjscia->addWidget(etykietaNumeru);
    ukladWyjscia->addWidget(numerWyjscia);
    ukladWyjscia->addStretch(1);

    // One builder serves both message groups; the captured kind is forwarded to `modyfikuj`, so
    // each button edits its own message.
    auto grupaKomunikatu = [this](int tytul, WidokKomunikatu*& widok, const char* nazwa,
                                  const char* nazwaPrzycisku, int rodzaj) {
        auto* g = new QGroupBox(tekstQ(tytul), this);
        widok = new WidokKomunikatu(2, g);
        widok->setObjectName(nazwa);
        widok->setAccessibleName(g->title());
        auto* przycisk = new QPushButton(tekstQ(60023), g);
        przycisk->setObjectName(nazwaPrzycisku);
        przycisk->setAccessibleName(g->title() + QStringLiteral(": ") +
                                    bezAkceleratora(przycisk->text()));
        auto* u = new QHBoxLayout(g);
        u->addWidget(widok);
        u->addWidget(przycisk, 0, Qt::AlignTop);
        u->addStretch(1);
        connect(przycisk, &QPushButton::clicked, this, [this, rodzaj] { modyfikuj(rodzaj); });
        return g;
    };
    grupaUszkodzenia = grupaKomunikatu(60021, uszkodzenie, "KomunikatUszkodzeniaMemo",
                                       "ModyfikujUszkodzenieButton", TKomunikatForm::uszkodzenieLk);
    grupaAlarmu = grupaKomunikatu(60022, alarm, "KomunikatAlarmuMemo", "ModyfikujAlarmButton",
                                  TKomunikatForm::alarmLk);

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
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(grupaWyjscia);
    uklad->addWidget(grupaUszkodzenia);
    uklad->addWidget(grupaAlarmu);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // The getters return nullopt when there is no current copy. The setters return 0 when the
    // value was taken and non-zero otherwise, and with no copy they return 1.
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> {
            const Lk* l = biezaca();
            return l != nullptr ? std::optional<int>(l->podajWariant()) : std::nullopt;
        },
        [this](int v) {
            Lk* l = biezaca();
            return l != nullptr ? l->ustalWariant(v) : 1;
        });
    powiazania->liczba(
        numerWyjscia,
        [this]() -> std::optional<int> {
            const Lk* l = biezaca();
            return l != nullptr ? std::optional<int>(l->podajNumerWyjscia()) : std::nullopt;
        },
        [this](int n) {
            Lk* l = biezaca();
            if (l == nullptr || l->ustalNumerWyjscia(n) != 0) return 1;
            // Variant 0 takes any number without storing it: what was not stored was refused.
            return l->podajNumerWyjscia() == n ? 0 : 1;
        });
    // A bound field change can toggle the output group's enabled state, so the form redraws.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TLkForm::pokaz);
    connect(grupa, &QButtonGroup::idClicked, this, &TLkForm::wybranoGrupe);
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TLkForm::pokaz);
    connect(okButton, &QPushButton::clicked, this, &TLkForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);

    // The navigator offers 1..liczbaLk; a number outside the copies makes `biezaca` return null,
    // and `pokaz` then disables the fields.
    nawigator->ustalZakres(1, c.liczbaLk, {});
    resize(520, 520);
}

TLkForm::~TLkForm() = default;

int TLkForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TLkForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

// Numbers are 1-based; anything outside 1..count gives null.
Lk* TLkForm::kopia(int numer) const {
    return numer >= 1 && numer <= static_cast<int>(kopie.size())
               ? kopie[static_cast<std::size_t>(numer - 1)].get()
               : nullptr;
}

Lk* TLkForm::biezaca() const {
    return kopia(nawigator->podajNumer());
}

void TLkForm::wybranoGrupe(int g) {
    Lk* l = biezaca();
    // When the group is refused, `pokaz` puts the radios back to the copy's group.
    if (l == nullptr || l->ustalGrupe(g) != 0) {
        pokaz();
        return;
    }
    // Signal lines go up to 8, relays start at 2 (relay 1 is the fault relay): a number the new
    // group has no output for would leave the line supervising nothing, so it takes the group's
    // first output.
    const int numer = l->podajNumerWyjscia();
    // Example: switching to a signal line with output 12 resets it to 1; switching to a relay with
    // output 1 resets it to 2.
    const bool poprawny = g == grupaPk ? numer >= 2 && numer <= 16 : numer >= 1 && numer <= 8;
    if (!poprawny) l->ustalNumerWyjscia(g == grupaPk ? 2 : 1);
    pokaz();
}

void TLkForm::modyfikuj(int rodzaj) {
    if (Lk* l = biezaca(); l != nullptr)
        TKomunikatForm::otworzDlaLk(this, dialogi, *l, rodzaj, [this] { pokaz(); });
}

void TLkForm::pokaz() {
    const Lk* l = biezaca();
    // Bindings refresh first, so the widgets show the copy now current.
    powiazania->odswiez();
    for (QWidget* w : {static_cast<QWidget*>(wariant), static_cast<QWidget*>(grupaUszkodzenia),
                       static_cast<QWidget*>(grupaAlarmu)})
        w->setEnabled(l != nullptr);
    grupaWyjscia->setEnabled(l != nullptr && l->podajWariant() == wariantKontroliZadzialania);
    if (l == nullptr) {
        opisWariantu->clear();
        uszkodzenie->wyczysc();
        alarm->wyczysc();
        // An exclusive group will not uncheck its checked button, so exclusivity is turned off
        // while all radios are cleared.
        grupa->setExclusive(false);
        for (QAbstractButton* b : grupa->buttons()) b->setChecked(false);
        grupa->setExclusive(true);
        return;
    }
    std::string opis;
    l->opisWariantu(opis, 255);
    opisWariantu->setPlainText(naQString(opis));
    // A group value with no matching button leaves the radios as they are.
    if (QAbstractButton* b = grupa->button(l->podajGrupe())) b->setChecked(true);
    uszkodzenie->ustalKomunikat(l->podajKomunikatUszkodzenia());
    alarm->ustalKomunikat(l->podajKomunikatAlarmu());
}

void TLkForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    // Bounded by both counts, so a panel whose Lk count changed since the copies were made is not
    // overrun.
    for (int n = 1; n <= c.liczbaLk && n <= static_cast<int>(kopie.size()); ++n)
        kopiujLk(*kopia(n), *c.lk[static_cast<std::size_t>(n - 1)]);
}

void TLkForm::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // The form is drawn on each show, and focus goes to Cancel.
    pokaz();
    anulujButton->setFocus();
}
