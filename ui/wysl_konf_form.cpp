/*
 * The confirmation window before sending a configuration has a short and a long form. The short
 * form shows the question, a count of errors and other findings when there are any, and Tak, Nie
 * and Ustawienia. Ustawienia switches to the long form, which adds a grid of transfer-kind
 * checkboxes with an "all" box and the findings table. Each showing returns to the short form with
 * every kind checked. podajWybor maps the boxes back onto WyborRodzajow fields through member
 * pointers. dodajWyborZakresu inserts an extra widget below the summary.
 */
#include "ui/wysl_konf_form.h"

#include "lang/formatowanie.h"
#include "ui/tabela_uwag.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each entry describes one kind. numer 0 means the fixed text is used instead of a translated one,
// and wybor is the WyborRodzajow field the box sets.
struct OpisRodzaju {
    const char* nazwa;
    int numer;
    const char* tekstStaly; // device names, the same in every language
    bool WyborRodzajow::*wybor;
};

// In the order of the transfer flags.
constexpr OpisRodzaju opisyRodzajow[] = {
    {"BlcCheckBox", 19008, nullptr, &WyborRodzajow::blc},
    {"ElementyCheckBox", 19009, nullptr, &WyborRodzajow::elementy},
    {"StrefyCheckBox", 19010, nullptr, &WyborRodzajow::strefy},
    {"PkCheckBox", 19011, nullptr, &WyborRodzajow::pk},
    {"LsCheckBox", 19012, nullptr, &WyborRodzajow::ls},
    {"LkCheckBox", 19013, nullptr, &WyborRodzajow::lk},
    {"WioCheckBox", 19014, nullptr, &WyborRodzajow::wio},
    {"WouCheckBox", 19015, nullptr, &WyborRodzajow::wou},
    {"WmiCheckBox", 19016, nullptr, &WyborRodzajow::wmi},
    {"HrnCheckBox", 19017, nullptr, &WyborRodzajow::hrn},
    {"HvaCheckBox", 19018, nullptr, &WyborRodzajow::hva},
    {"XgnCheckBox", 1046, nullptr, &WyborRodzajow::xgn},
    {"Xgn30CheckBox", 0, "XGN 300", &WyborRodzajow::xgn30},
    {"XrmCheckBox", 0, "XRM", &WyborRodzajow::xrm},
};

// Counts only findings of exactly the given weight.
int liczbaBledow(const std::vector<Uwaga>& uwagi, Uwaga::Waga waga) {
    int n = 0;
    for (const Uwaga& u : uwagi)
        if (u.waga == waga) ++n;
    return n;
}

} // namespace

TWyslKonfForm::TWyslKonfForm(std::vector<Uwaga> u, QWidget* rodzic)
    : QDialog(rodzic), uwagi(std::move(u)), Label1(new QLabel(this)),
      PodsumowanieLabel(new QLabel(this)), TakButton(new QPushButton(this)),
      NieButton(new QPushButton(this)), UstawieniaButton(new QPushButton(this)),
      GroupBox1(new QGroupBox(this)), WszystkieCheckBox(new QCheckBox(GroupBox1)),
      KontrolaLabel(new QLabel(this)), KontrolaTabela(new TabelaUwag(this)) {
    setObjectName(QStringLiteral("TWyslKonfForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    PodsumowanieLabel->setObjectName(QStringLiteral("PodsumowanieLabel"));
    TakButton->setObjectName(QStringLiteral("TakButton"));
    TakButton->setDefault(true);
    NieButton->setObjectName(QStringLiteral("NieButton"));
    NieButton->setAutoDefault(false);
    UstawieniaButton->setObjectName(QStringLiteral("UstawieniaButton"));
    UstawieniaButton->setAutoDefault(false);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    WszystkieCheckBox->setObjectName(QStringLiteral("WszystkieCheckBox"));
    KontrolaLabel->setObjectName(QStringLiteral("KontrolaLabel"));
    KontrolaLabel->setWordWrap(true);
    KontrolaTabela->setObjectName(QStringLiteral("KontrolaTabela"));
    KontrolaTabela->pokaz(uwagi);
    // Eight findings in sight; the window keeps its size.
    KontrolaTabela->setFixedHeight(KontrolaTabela->horizontalHeader()->sizeHint().height() +
                                   KontrolaTabela->verticalHeader()->defaultSectionSize() * 8 +
                                   2 * KontrolaTabela->frameWidth());
    KontrolaTabela->setMinimumWidth(760);
    KontrolaLabel->setBuddy(KontrolaTabela);
    // ustalDlugaForma(false) in this constructor overrides this visibility.
    KontrolaTabela->setVisible(!uwagi.empty());

    auto* siatka = new QGridLayout(GroupBox1);
    // The fourteen kinds give (14 + 1) / 2 = 7 rows, filled column by column: entries 0..6 go in
    // column 0 and 7..13 in column 1. The "all" box then goes in row 7.
    const int wierszy = (static_cast<int>(std::size(opisyRodzajow)) + 1) / 2;
    int i = 0;
    for (const OpisRodzaju& o : opisyRodzajow) {
        auto* pole = new QCheckBox(GroupBox1);
        pole->setObjectName(QString::fromLatin1(o.nazwa));
        if (o.tekstStaly != nullptr) pole->setText(QString::fromLatin1(o.tekstStaly));
        // Any kind's toggle re-checks whether all boxes are ticked.
        connect(pole, &QCheckBox::toggled, this, &TWyslKonfForm::uzgodnijWszystkie);
        siatka->addWidget(pole, i % wierszy, i / wierszy);
        rodzaje.push_back({pole, o.numer, o.wybor});
        ++i;
    }
    siatka->addWidget(WszystkieCheckBox, wierszy, 0);
    // Only clicked, which setChecked does not emit, triggers the "all" box. Otherwise
    // uzgodnijWszystkie unchecking it would clear every kind.
    connect(WszystkieCheckBox, &QCheckBox::clicked, this, &TWyslKonfForm::zaznaczWszystkie);
    connect(TakButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(NieButton, &QPushButton::clicked, this, &QDialog::reject);
    // Each click flips between the short and the long form.
    connect(UstawieniaButton, &QPushButton::clicked, this, [this] { ustalDlugaForma(!dluga); });

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(TakButton);
    przyciski->addWidget(NieButton);
    przyciski->addStretch();
    przyciski->addWidget(UstawieniaButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(PodsumowanieLabel);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    uklad->addWidget(GroupBox1);
    uklad->addWidget(KontrolaLabel);
    uklad->addWidget(KontrolaTabela);
    // With a fixed size, the window resizes itself whenever parts are shown or hidden.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    // Each box's toggle runs uzgodnijWszystkie here, and the "all" box ends checked.
    zaznaczWszystkie(true);
    ustalDlugaForma(false);
    przetlumacz();
}

void TWyslKonfForm::przetlumacz() {
    setWindowTitle(tekstQ(19001));
    Label1->setText(tekstQ(19002));
    TakButton->setText(tekstQ(19003));
    NieButton->setText(tekstQ(19004));
    // The button's text depends on the form, which is why ustalDlugaForma reruns przetlumacz.
    UstawieniaButton->setText(tekstQ(dluga ? 19020 : 19019));
    GroupBox1->setTitle(tekstQ(56001));
    for (const Rodzaj& r : rodzaje)
        if (r.numer != 0) r.pole->setText(tekstQ(r.numer));
    WszystkieCheckBox->setText(tekstQ(19032));
    KontrolaLabel->setText(tekstQ(uwagi.empty() ? 56008 : 56007));
    KontrolaTabela->przetlumacz();
    KontrolaTabela->setAccessibleName(KontrolaLabel->text());
    // Findings are named in the short form too, so nobody writes without knowing of them.
    const int bledy = liczbaBledow(uwagi, Uwaga::Waga::blad);
    PodsumowanieLabel->setText(
        naQString(formatujTekst(53013, bledy, static_cast<int>(uwagi.size()) - bledy)));
    // The summary shows only in the short form when there are findings. The long form shows the
    // table instead.
    PodsumowanieLabel->setVisible(!uwagi.empty() && !dluga);
    for (QPushButton* b : {TakButton, NieButton, UstawieniaButton})
        b->setAccessibleName(bezAkceleratora(b->text()).trimmed());
}

void TWyslKonfForm::showEvent(QShowEvent* zdarzenie) {
    zaznaczWszystkie(true);
    ustalDlugaForma(false);
    QDialog::showEvent(zdarzenie);
    // Focus is set after the base handler, so Tak has it once the window opens.
    TakButton->setFocus();
}

void TWyslKonfForm::ustalDlugaForma(bool d) {
    dluga = d;
    GroupBox1->setVisible(dluga);
    KontrolaLabel->setVisible(dluga);
    KontrolaTabela->setVisible(dluga && !uwagi.empty());
    przetlumacz();
}

void TWyslKonfForm::zaznaczWszystkie(bool zaznacz) {
    for (const Rodzaj& r : rodzaje) r.pole->setChecked(zaznacz);
    WszystkieCheckBox->setChecked(zaznacz);
}

void TWyslKonfForm::uzgodnijWszystkie() {
    bool wszystkie = true;
    for (const Rodzaj& r : rodzaje) wszystkie = wszystkie && r.pole->isChecked();
    WszystkieCheckBox->setChecked(wszystkie);
}

void TWyslKonfForm::dodajWyborZakresu(QWidget* wybor) {
    // Index 2 is the spacing added after the summary, so the widget lands between the summary and
    // that gap. This relies on the constructor's order of items.
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, wybor);
}

WyborRodzajow TWyslKonfForm::podajWybor() const {
    WyborRodzajow w;
    // Each field is set through its member pointer. Fields with no entry in opisyRodzajow keep
    // WyborRodzajow's defaults.
    for (const Rodzaj& r : rodzaje) w.*(r.wybor) = r.pole->isChecked();
    return w;
}
