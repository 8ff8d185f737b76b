/*
 * A modal dialog that picks a range of zones, first to last, and optionally a panel, then sets
 * those zones' flags in the TListaStrefForm that owns it. Both zone fields are editable combo
 * boxes offering 0 to liczbaStref. A choice or a typed number goes through polacz to
 * zmienionoPierwsza or zmienionoOstatnia, which bound it, keep ostatnia from falling below
 * pierwsza, and show the result again with pokaz. ustaw has to run before the dialog is shown,
 * since it loads the range, the panel and the room left (wolne). zatwierdz checks that room
 * against the zones not yet flagged before it sets any flag.
 */
#include "ui/strefy_dodaj2_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "ui/lista_stref_form.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds an editable list of every zone number from 0 upward, so with liczbaStref 32 it holds 33
// entries, "0" to "32". With NoInsert, typed text never becomes a new entry, and turning the
// completer off stops typed digits from being completed to a listed number.
QComboBox* listaStref(const char* nazwa, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setCompleter(nullptr);
    // Sized for five digits rather than by measuring up to a thousand entries.
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k->setMinimumContentsLength(5);
    QStringList liczby;
    for (int z = 0; z <= biezacaCentrala->liczbaStref; ++z) liczby << QString::number(z);
    k->addItems(liczby);
    return k;
}

// Connects a zone list: an entry chosen or a text typed (taken when editing ends).
template <class Funkcja>
void polacz(QComboBox* k, QObject* kontekst, Funkcja f) {
    // A picked entry passes its index through PowiazaniaPol::liczbaPozycji to the handler. Typed
    // text is handled separately in the next connection.
    QObject::connect(k, &QComboBox::activated, kontekst,
                     [k, f](int i) { f(PowiazaniaPol::liczbaPozycji(*k, i)); });
    QObject::connect(k->lineEdit(), &QLineEdit::editingFinished, kontekst, [k, f] {
        // editingFinished also fires when focus leaves a field nobody typed in. The modified flag
        // limits handling to real typing, and clearing it stops the same text from being handled
        // again on the next focus change. Text that is not a whole number, such as "abc" or an
        // empty field, reaches the handler as nullopt.
        if (!k->lineEdit()->isModified()) return;
        k->lineEdit()->setModified(false);
        bool ok = false;
        const int n = k->currentText().trimmed().toInt(&ok);
        f(ok ? std::optional<int>(n) : std::nullopt);
    });
}

} // namespace

TStrefyDodaj2Form::TStrefyDodaj2Form(TListaStrefForm& lista) : QDialog(&lista), lista(lista) {
    setObjectName("TStrefyDodaj2Form");
    setWindowTitle(tekstQ(47001));

    auto* strefy = new QGroupBox(tekstQ(47002), this);
    pierwszaCombo = listaStref("PierwszaComboBox", strefy);
    ostatniaCombo = listaStref("OstatniaComboBox", strefy);
    auto* formularz = new QFormLayout;
    formularz->addRow(tekstQ(47003), pierwszaCombo);
    formularz->addRow(tekstQ(47004), ostatniaCombo);
    pierwszaCombo->setAccessibleName(tekstQ(47003));
    ostatniaCombo->setAccessibleName(tekstQ(47004));
    auto* uwaga = new QLabel(tekstQ(47005), strefy);
    uwaga->setWordWrap(true);
    auto* ukladStref = new QVBoxLayout(strefy);
    ukladStref->addLayout(formularz);
    ukladStref->addWidget(uwaga);

    centralaLabel = new QLabel(tekstQ(47006), this);
    centralaCombo = new QComboBox(this);
    centralaCombo->setObjectName("CentralaComboBox");
    centralaLabel->setBuddy(centralaCombo);
    centralaCombo->setAccessibleName(centralaLabel->text());
    // Only the panels the flag table of this model holds can be chosen.
    centralaCombo->addItem(tekstQ(47007));
    for (int p = 1; p <= biezacaCentrala->maksNrCentrali; ++p)
        centralaCombo->addItem(formatujQ(47008, p));

    auto* okButton = new QPushButton(tekstQ(47009), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(47010), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strefy);
    uklad->addWidget(centralaLabel);
    uklad->addWidget(centralaCombo);
    uklad->addLayout(przyciski);

    polacz(pierwszaCombo, this, [this](std::optional<int> z) { zmienionoPierwsza(z); });
    polacz(ostatniaCombo, this, [this](std::optional<int> z) { zmienionoOstatnia(z); });
    // The panel is the list index itself: index 0 is the first entry added, and index p is panel
    // p.
    connect(centralaCombo, &QComboBox::activated, this, [this](int i) { centrala = i; });
    connect(okButton, &QPushButton::clicked, this, &TStrefyDodaj2Form::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TStrefyDodaj2Form::ustaw(int nowaPierwsza, int nowaOstatnia, int nowaCentrala,
                              bool pokazCentrale, int noweWolne) {
    pierwsza = nowaPierwsza;
    ostatnia = nowaOstatnia;
    // The panel is clamped to the list. With maksNrCentrali 4 the list has 5 entries, so 7 becomes
    // 4. When the panel list is hidden, the panel is always 0.
    centrala = pokazCentrale ? std::clamp(nowaCentrala, 0, centralaCombo->count() - 1) : 0;
    wolne = noweWolne;
    centralaLabel->setVisible(pokazCentrale);
    centralaCombo->setVisible(pokazCentrale);
    centralaCombo->setCurrentIndex(centrala);
    pokaz();
}

void TStrefyDodaj2Form::pokaz() {
    PowiazaniaPol::pokazLiczbe(*pierwszaCombo, pierwsza);
    PowiazaniaPol::pokazLiczbe(*ostatniaCombo, ostatnia);
}

void TStrefyDodaj2Form::zmienionoPierwsza(std::optional<int> z) {
    // A value that is missing or outside 0..liczbaStref becomes 0. The last zone is raised to meet
    // the first, so first 5 with last 3 gives last 5. First 0 forces last 0, because zone 0
    // already covers the panel.
    const bool wZakresie = z && *z >= 0 && *z <= biezacaCentrala->liczbaStref;
    pierwsza = wZakresie ? *z : 0;
    if (ostatnia < pierwsza) ostatnia = pierwsza;
    if (pierwsza == 0) ostatnia = 0;
    pokaz();
    // This runs after pokaz, so the field of a rejected entry ends up empty even though the value
    // kept is 0.
    if (!wZakresie) pierwszaCombo->clearEditText();
}

void TStrefyDodaj2Form::zmienionoOstatnia(std::optional<int> z) {
    const bool wZakresie = z && *z >= 0 && *z <= biezacaCentrala->liczbaStref;
    ostatnia = wZakresie ? *z : 0;
    // The first zone is never moved here. A last zone below the first stays, and zatwierdz then
    // refuses the range.
    if (pierwsza == 0) ostatnia = 0;
    pokaz();
    if (!wZakresie) ostatniaCombo->clearEditText();
}

void TStrefyDodaj2Form::zatwierdz() {
    // Only zones not flagged yet use up room. For zones 3 to 6, n is 4; if zones 4 and 5 are
    // already flagged, juz is 2 and wolne must be at least 2.
    if (ostatnia < pierwsza) return;
    const int n = ostatnia - pierwsza + 1;
    int juz = 0;
    for (int z = pierwsza; z <= ostatnia; ++z) juz += lista.flaga(centrala, z) ? 1 : 0;
    if (wolne < n - juz) return; // too little room: the window stays open
    for (int z = pierwsza; z <= ostatnia; ++z) {
        // Zone 0 first clears the panel and then sets its whole-panel flag. A single zone is
        // skipped while that flag is set, because the panel is already fully covered.
        if (z == 0) {
            lista.wyczyscCentrale(centrala);
            lista.ustalFlage(centrala, 0, true);
        } else if (!lista.flaga(centrala, 0)) {
            lista.ustalFlage(centrala, z, true);
        }
    }
    // The dialog closes before the list is redrawn with the new flags.
    accept();
    lista.przerysuj();
}
