/*
 * Builds the number navigator and keeps its state: liczbaGrup and liczba give the range, grupa and
 * numer the selection (0 for none), and lista the listed numbers of the current group in ascending
 * order. Each user move (a list choice, typed text, the buttons) first asks the guard through
 * mozna(); then pokazBiezacy redraws both lists with their signals blocked and zmieniono is
 * emitted. wypelnijNumery has to run whenever the group or the filter changes, because the binary
 * searches in pokazBiezacy, przesun and przelaczonoFiltr rely on lista matching the current group.
 */
#include "ui/nawigator_numerow.h"

#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QComboBox* listaLiczb(const QString& nazwa, QWidget* rodzic) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->setEditable(true);
    // NoInsert keeps typed text out of the entries, so the entries stay exactly the range the
    // navigator filled.
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setCompleter(nullptr); // a typed number is taken as typed, never completed to another
    // Sized for five digits rather than by measuring up to a thousand entries.
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k->setMinimumContentsLength(5);
    k->setMaxVisibleItems(20);
    return k;
}

// A typed text as a number; nothing when it is not one.
std::optional<int> liczbaZTekstu(const QComboBox& k) {
    // trimmed() lets " 12 " count as 12; anything toInt rejects gives nullopt, which the callers
    // turn into no selection.
    bool ok = false;
    const int n = k.currentText().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

NawigatorNumerow::NawigatorNumerow(const Teksty& teksty, QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);

    auto* etykietaGrupy = new QLabel(this);
    grupy = listaLiczb("GrupaComboBox", this);
    auto* etykieta = new QLabel(tekstQ(teksty.etykieta), this);
    numery = listaLiczb("NumerComboBox", this);
    poprzedniButton = new QPushButton(tekstQ(teksty.poprzedni), this);
    poprzedniButton->setObjectName("PoprzedniButton");
    nastepnyButton = new QPushButton(tekstQ(teksty.nastepny), this);
    nastepnyButton->setObjectName("NastepnyButton");
    // A list whose numbers all exist (the panel's own outputs) has no filter.
    if (teksty.filtr != 0) {
        filtrBox = new QCheckBox(tekstQ(teksty.filtr), this);
        filtrBox->setObjectName("FiltrCheckBox");
    }
    etykieta->setBuddy(numery);
    numery->setAccessibleName(etykieta->text());

    // Without a group caption the group list is hidden but still exists and is still filled, so
    // grupa stays 1 after ustalZakres.
    if (teksty.etykietaGrupy != 0) {
        etykietaGrupy->setText(tekstQ(teksty.etykietaGrupy));
        etykietaGrupy->setBuddy(grupy);
        grupy->setAccessibleName(etykietaGrupy->text());
        uklad->addWidget(etykietaGrupy, 0, 0);
        uklad->addWidget(grupy, 1, 0);
    } else {
        etykietaGrupy->hide();
        grupy->hide();
    }
    uklad->addWidget(etykieta, 0, 1);
    uklad->addWidget(numery, 1, 1);
    uklad->addWidget(poprzedniButton, 1, 2);
    uklad->addWidget(nastepnyButton, 1, 3);
    if (filtrBox != nullptr) uklad->addWidget(filtrBox, 1, 4);
    // Column 5 takes the spare width, keeping the fields packed at the left.
    uklad->setColumnStretch(5, 1);

    // activated fires only on a user's choice, not on setCurrentIndex, so the redraws in
    // pokazBiezacy do not re-enter these handlers.
    connect(grupy, &QComboBox::activated, this,
            [this](int i) { wybranoGrupe(PowiazaniaPol::liczbaPozycji(*grupy, i)); });
    // editingFinished also fires when focus leaves untouched text; the isModified check skips
    // that, and clearing the flag keeps the same text from being taken twice.
    connect(grupy->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!grupy->lineEdit()->isModified()) return;
        grupy->lineEdit()->setModified(false);
        wybranoGrupe(liczbaZTekstu(*grupy));
    });
    connect(numery, &QComboBox::activated, this,
            [this](int i) { wybranoNumer(PowiazaniaPol::liczbaPozycji(*numery, i)); });
    connect(numery->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!numery->lineEdit()->isModified()) return;
        numery->lineEdit()->setModified(false);
        wybranoNumer(liczbaZTekstu(*numery));
    });
    connect(poprzedniButton, &QPushButton::clicked, this, &NawigatorNumerow::poprzedni);
    connect(nastepnyButton, &QPushButton::clicked, this, &NawigatorNumerow::nastepny);
    if (filtrBox != nullptr)
        connect(filtrBox, &QCheckBox::toggled, this, &NawigatorNumerow::przelaczonoFiltr);
}

void NawigatorNumerow::ustalZakres(int liczbaGrupNowa, int liczbaNowa, WFiltrze filtr) {
    // A group count below 1 becomes 1 and a negative number count 0, so the group list always has
    // at least one entry.
    liczbaGrup = std::max(liczbaGrupNowa, 1);
    liczba = std::max(liczbaNowa, 0);
    wFiltrze = std::move(filtr);
    {
        const QSignalBlocker blokada(grupy);
        grupy->clear();
        QStringList teksty;
        for (int g = 1; g <= liczbaGrup; ++g) teksty << QString::number(g);
        grupy->addItems(teksty);
    }
    grupa = 1;
    wypelnijNumery();
    // Selects the first listed number, or 0 when group 1 lists none; the guard is not asked here.
    numer = lista.empty() ? 0 : lista.front();
    pokazBiezacy();
    emit zmieniono();
}

std::vector<int> NawigatorNumerow::numeryGrupy(int g) const {
    std::vector<int> wynik;
    if (g < 1 || g > liczbaGrup) return wynik;
    // The filter applies only when the box exists, is ticked and a predicate was given. The result
    // is ascending because n counts up, which lista relies on.
    const bool filtrowac = filtrBox != nullptr && filtrBox->isChecked() && wFiltrze;
    wynik.reserve(static_cast<std::size_t>(liczba));
    for (int n = 1; n <= liczba; ++n)
        if (!filtrowac || wFiltrze(g, n)) wynik.push_back(n);
    return wynik;
}

void NawigatorNumerow::wypelnijNumery() {
    lista = numeryGrupy(grupa);
    QStringList teksty;
    teksty.reserve(static_cast<qsizetype>(lista.size()));
    for (int n : lista) teksty << QString::number(n);
    const QSignalBlocker blokada(numery);
    numery->clear();
    numery->addItems(teksty);
}

void NawigatorNumerow::pokazBiezacy() {
    {
        const QSignalBlocker blokada(grupy);
        // A grupa of 0 shows no entry (index -1) and an empty edit text.
        grupy->setCurrentIndex(grupa >= 1 && grupa <= liczbaGrup ? grupa - 1 : -1);
        grupy->setEditText(grupa != 0 ? QString::number(grupa) : QString());
    }
    // The list holds the listed numbers in order, so the entry is found by a binary search.
    const auto it = std::lower_bound(lista.begin(), lista.end(), numer);
    const QSignalBlocker blokada(numery);
    numery->setCurrentIndex(it != lista.end() && *it == numer ? static_cast<int>(it - lista.begin())
                                                              : -1);
    // The edit text is set after the index, so a number that is not listed, such as one the filter
    // hides, still shows as text.
    numery->setEditText(numer != 0 ? QString::number(numer) : QString());
}

void NawigatorNumerow::wybierz(int g, int n) {
    // A group outside 1..liczbaGrup becomes 0, and wypelnijNumery then leaves lista empty because
    // numeryGrupy lists nothing for it.
    if (g != grupa) {
        grupa = g >= 1 && g <= liczbaGrup ? g : 0;
        wypelnijNumery();
    }
    // The number is checked against the range only, not against the filter, so this can select a
    // number the list does not show.
    numer = grupa != 0 && n >= 1 && n <= liczba ? n : 0;
    pokazBiezacy();
    emit zmieniono();
}

void NawigatorNumerow::wybranoGrupe(std::optional<int> g) {
    // Re-choosing the current group only redraws, which restores the lists over typed-over text
    // without asking the guard.
    if (g && *g == grupa) return pokazBiezacy();
    if (!mozna()) return pokazBiezacy();
    // Text that is not a number or lies outside 1..liczbaGrup clears both group and number rather
    // than keeping the old ones.
    if (!g || *g < 1 || *g > liczbaGrup) {
        grupa = 0;
        lista.clear();
        {
            const QSignalBlocker blokada(numery);
            numery->clear();
        }
        numer = 0;
    } else {
        grupa = *g;
        wypelnijNumery();
        numer = lista.empty() ? 0 : lista.front();
    }
    pokazBiezacy();
    emit zmieniono();
}

void NawigatorNumerow::wybranoNumer(std::optional<int> n) {
    // An unchanged nonzero number only redraws; when nothing is selected, any entry still goes
    // through the guard.
    if (n && *n == numer && numer != 0) return pokazBiezacy();
    if (!mozna()) return pokazBiezacy();
    // Non-numeric or out-of-range text, or no selected group, leaves no number selected (0).
    numer = n && grupa != 0 && *n >= 1 && *n <= liczba ? *n : 0;
    pokazBiezacy();
    emit zmieniono();
}

bool NawigatorNumerow::nastepny() {
    return przesun(+1);
}

bool NawigatorNumerow::poprzedni() {
    return przesun(-1);
}

bool NawigatorNumerow::przesun(int kierunek) {
    // The lists may hold typed text: they show the current number again whatever happens.
    if (!mozna()) {
        pokazBiezacy();
        return false;
    }
    int nowaGrupa = grupa, nowyNumer = numer;
    bool znaleziony = false;
    // Within the group, upper_bound finds the first listed number above numer and lower_bound
    // minus one the last below it; this works even when numer is unlisted or 0. With lista {2,5,9}
    // and numer 5, next gives 9 and previous 2; from 9 next finds none and falls through to the
    // group loop.
    if (grupa != 0) {
        if (kierunek > 0) {
            const auto it = std::upper_bound(lista.begin(), lista.end(), numer);
            if (it != lista.end()) {
                nowyNumer = *it;
                znaleziony = true;
            }
        } else {
            const auto it = std::lower_bound(lista.begin(), lista.end(), numer);
            if (it != lista.begin()) {
                nowyNumer = *(it - 1);
                znaleziony = true;
            }
        }
    }
    // Past the end of the group: the next group (wrapping) that lists any number; the group
    // itself is tried last, so a single listed group wraps onto itself.
    for (int i = 1; !znaleziony && i <= liczbaGrup; ++i) {
        // With no group selected, start is 0 going forward, so i=1 reaches group 1, and 1 going
        // back, so i=1 reaches liczbaGrup.
        const int start = grupa != 0 ? grupa : (kierunek > 0 ? 0 : 1);
        // With liczbaGrup 4, going forward from group 4 at i=1 gives ((4-1+1)%4+4)%4+1 = 1, and
        // going back from group 1 gives ((1-1-1)%4+4)%4+1 = 4; the added liczbaGrup turns C++'s
        // negative remainder into range.
        const int g = ((start - 1 + kierunek * i) % liczbaGrup + liczbaGrup) % liczbaGrup + 1;
        const std::vector<int> numeryG = numeryGrupy(g);
        if (numeryG.empty()) continue;
        nowaGrupa = g;
        nowyNumer = kierunek > 0 ? numeryG.front() : numeryG.back();
        znaleziony = true;
    }
    // When no group lists any number nothing moves, yet true is returned because the guard allowed
    // the move.
    if (!znaleziony) {
        pokazBiezacy();
        return true;
    }
    if (nowaGrupa != grupa) {
        grupa = nowaGrupa;
        wypelnijNumery();
    }
    numer = nowyNumer;
    pokazBiezacy();
    emit zmieniono();
    return true;
}

void NawigatorNumerow::przelaczonoFiltr() {
    wypelnijNumery();
    // Relies on lista having just been refilled in ascending order.
    const bool wLiscie = std::binary_search(lista.begin(), lista.end(), numer);
    const int cel = !pierwszyPoFiltrze && wLiscie ? numer : (lista.empty() ? 0 : lista.front());
    // The number changes only when a group is selected, the target differs and the guard allows
    // it; zmieniono is emitted in every case.
    if (grupa != 0 && cel != numer && mozna()) numer = cel;
    pokazBiezacy();
    emit zmieniono();
}
