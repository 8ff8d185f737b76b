/*
 * Builds the LK input dialog over an Xrm record. A combo picks input 1 or 2, and each field reads
 * and writes that input of the record directly, through PowiazaniaPol bindings or PoleKomunikatu
 * line signals. A change of input or of a bound value reruns pokaz, which refreshes the bindings,
 * reloads the messages and enables only the field the chosen variant uses. done warns before any
 * close other than a confirmed OK, and the edits already made stay in the record either way.
 */
#include "ui/wejscie_lk_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/xrm.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A message as the panel shows it: a zero byte ends the text.
std::string doZera(const std::string& pole) {
    // With no zero byte, find gives npos and substr keeps the whole field. "AB\0CD" gives "AB".
    return pole.substr(0, pole.find('\0'));
}

} // namespace

TWejscieLkForm::TWejscieLkForm(QWidget* rodzic, UslugiDialogow& d, Xrm& x, int wejscie)
    : QDialog(rodzic), dialogi(d), xrm(x) {
    setObjectName("TWejscieLkForm");
    setWindowTitle(tekstQ(70030));
    auto* naglowek = new QLabel(formatujQ(70025, xrm.podajNumer()), this);
    naglowek->setObjectName("NaglowekLabel");
    auto* formularz = new QFormLayout;
    // The label becomes the field's buddy, so its accelerator focuses the field, and its text
    // becomes the field's accessible name.
    auto dodaj = [this, formularz](int nrEtykiety, QWidget* pole) {
        auto* etykieta = new QLabel(tekstQ(nrEtykiety), this);
        etykieta->setBuddy(pole);
        pole->setAccessibleName(etykieta->text());
        formularz->addRow(etykieta, pole);
    };

    numer = new QComboBox(this);
    numer->setObjectName("NumerWejsciaComboBox");
    numer->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Any value other than 2 opens input 1.
    numer->setCurrentIndex(wejscie == 2 ? 1 : 0);
    dodaj(70031, numer);

    wariant = new QComboBox(this);
    wariant->setObjectName("WariantComboBox");
    // Each item's data holds its variant number, from 0 to maksWariant, the same as its text.
    for (int v = 0; v <= XrmWejscie::maksWariant; ++v) wariant->addItem(QString::number(v), v);
    dodaj(70032, wariant);
    opisWariantu = new QPlainTextEdit(this);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(tekstQ(70038));
    // Leaves room for two text lines plus a small margin.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 2 + 12);
    formularz->addRow(opisWariantu);

    alarm = new PoleKomunikatu(this);
    alarm->setObjectName("KomunikatAlarmuEdit");
    dodaj(70034, alarm);
    strefa = new QComboBox(this);
    strefa->setObjectName("StrefaComboBox");
    // Typed zone numbers are neither added to the list nor completed. The list offers 1 to
    // liczbaStref and is empty when that count is below 1.
    strefa->setEditable(true);
    strefa->setInsertPolicy(QComboBox::NoInsert);
    strefa->setCompleter(nullptr);
    strefa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    strefa->setMinimumContentsLength(5);
    QStringList strefy;
    for (int s = 1; s <= biezacaCentrala->liczbaStref; ++s) strefy << QString::number(s);
    strefa->addItems(strefy);
    dodaj(70035, strefa);
    uszkodzenie = new PoleKomunikatu(this);
    uszkodzenie->setObjectName("KomunikatUszkodzeniaEdit");
    dodaj(70033, uszkodzenie);

    auto* okButton = new QPushButton(tekstQ(70036), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(70037), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addLayout(formularz);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    powiazania = new PowiazaniaPol(this);
    // The getters and setters call podajWejscie each time they run, so the same bindings follow
    // whichever input the combo shows.
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> { return xrm.wejscie(podajWejscie()).podajWariant(); },
        [this](int v) { return xrm.ustalWariantLk(podajWejscie(), v); });
    powiazania->liczba(
        strefa, [this]() -> std::optional<int> { return xrm.podajStrefeLk(podajWejscie()); },
        [this](int s) { return xrm.ustalStrefeLk(podajWejscie(), s); });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TWejscieLkForm::pokaz);
    // When the binding rejects the variant field, the variant description is cleared.
    connect(powiazania, &PowiazaniaPol::odrzucono, this, [this](QWidget* w) {
        if (w == wariant) opisWariantu->clear();
    });
    // Each message line goes straight into the record of the input shown at the moment it changes.
    connect(uszkodzenie, &PoleKomunikatu::zmienionoLinie, this,
            [this](const std::string& l) { xrm.ustalKomunikatUszkodzenia(podajWejscie(), l); });
    connect(alarm, &PoleKomunikatu::zmienionoLinie, this,
            [this](const std::string& l) { xrm.ustalKomunikatAlarmu(podajWejscie(), l); });
    // Switching the input reloads every field from the other input of the record.
    connect(numer, &QComboBox::currentIndexChanged, this, &TWejscieLkForm::pokaz);
    // The flag lets done close without the warning.
    connect(okButton, &QPushButton::clicked, this, [this] {
        zatwierdzone = true;
        accept();
    });
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the fields for the input chosen at opening.
    pokaz();
}

int TWejscieLkForm::podajWejscie() const {
    // Index 1 is input 2. Index 0, or no selection at all, is input 1.
    return numer->currentIndex() == 1 ? 2 : 1;
}

void TWejscieLkForm::pokaz() {
    const XrmWejscie& w = xrm.wejscie(podajWejscie());
    // The bound combos reread the record before the messages and the enabled states are set from
    // the same input.
    powiazania->odswiez();
    std::string opis;
    w.opisWariantu(opis, 0);
    opisWariantu->setPlainText(naQString(opis));
    // The LK2 fault message has room for fewer characters than a display line in its record.
    uszkodzenie->setMaxLength(w.szerokoscUszkodzenia());
    // The field shows only the text before the first zero byte, as the panel would.
    uszkodzenie->ustalLinie(doZera(w.podajKomunikatUszkodzenia()));
    alarm->ustalLinie(doZera(w.podajKomunikatAlarmu()));
    // Only what the variant uses can be edited.
    alarm->setEnabled(w.podajWariant() == XrmWejscie::wariantAlarmuTechnicznego);
    // The zone is editable only in the fire variant, and the fault message only in the supervision
    // variant.
    strefa->setEnabled(w.podajWariant() == XrmWejscie::wariantPozarowy);
    uszkodzenie->setEnabled(w.podajWariant() == XrmWejscie::wariantKontroli);
}

// Cancel, Escape and the title bar arrive here as Rejected. Unless this is a confirmed Accepted,
// the answer to text 51001 decides, and Cancel there returns without closing.
void TWejscieLkForm::done(int wynik) {
    // The edits stay in the copy either way; closing unconfirmed only warns.
    if (!(zatwierdzone && wynik == QDialog::Accepted) && !dialogi.ostrzezenie(this, tekstQ(51001)))
        return;
    // Reset so that a later close of the same dialog warns again.
    zatwierdzone = false;
    QDialog::done(wynik);
}

void TWejscieLkForm::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    // Focus goes to Cancel only after the base class has shown the window.
    anulujButton->setFocus();
}
