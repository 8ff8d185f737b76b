/*
 * Edits which (panel, zone) pairs are assigned to one source in a working copy of the stack, held
 * as a flat table of flags sized from the current panel. The constructor builds the grid, the k
 * list, the network checkbox and the buttons. `otworz` sets the source, k and the callbacks and
 * then calls `wczytaj`, which fills the flags from the stack and draws. Removing, clearing and the
 * adding window (through `flaga` and `ustalFlage`) change only the flags and then call
 * `przerysuj`, which rebuilds the model's pairs and the counts. Only `zatwierdz` writes back, by
 * removing the source's entries and adding one per set flag; `done` closes the child windows and
 * runs the callbacks.
 */
#include "ui/lista_stref_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "ui/czesci_listy_przypisan.h"
#include "ui/model_listy_stref.h"
#include "ui/strefy_dodaj2_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

// Compared with the panel type in the constructor: a panel of this type hides the network
// checkbox, so `czyPracaWSieci` returns false for it.
constexpr int panelBezSieci = 5; // `Merak7500` works on its own only

// Picks the title template by the source's kind code and fills in its number and, for some kinds,
// the subnumber or index. Kinds or subranges that match nothing fall through to the generic list
// title that the constructor also uses. Example: an Xrm key with podnumer 4 formats 34028 with its
// number and 4 - 2 = 2, while podnumer 1 or 7 gets the generic title.
QString tytul(const Stos::Klucz& z) {
    switch (z.kod) {
    case Stos::kodWio:
        return formatujQ(34001, z.numer);
    case Stos::kodWou:
        return formatujQ(34015, z.numer);
    case Stos::kodHrn:
        return formatujQ(34016, z.numer);
    case Stos::kodXgn:
        return formatujQ(34018, z.numer);
    case Stos::kodPk:
        return formatujQ(34002, z.numer);
    case Stos::kodLs:
        return formatujQ(34003, z.numer);
    case Stos::kodXrm:
        if (z.podnumer == 2) return formatujQ(34027, z.numer);
        if (z.podnumer >= 3 && z.podnumer <= 6) return formatujQ(34028, z.numer, z.podnumer - 2);
        break;
    case Stos::kodBqa:
        return formatujQ(34019, z.numer, z.indeks);
    case Stos::kodBtz:
        // Index 1 to 4 passes both index and subnumber, index 5 only the subnumber; any other
        // index gets the generic title.
        if (z.indeks >= 1 && z.indeks <= 4) return formatujQ(34020, z.numer, z.indeks, z.podnumer);
        if (z.indeks == 5) return formatujQ(34021, z.numer, z.podnumer);
        break;
    default:
        if (z.kod >= 81 && z.kod <= 88) return formatujQ(34017, z.numer); // HVA and HLT
        break;
    }
    return tekstQ(44001);
}

} // namespace

TListaStrefForm::TListaStrefForm(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy)
    : QDialog(rodzic), dialogi(dialogi), stos(stosRoboczy) {
    setObjectName("TListaStrefForm");
    setWindowTitle(tekstQ(44001));
    // The current panel is dereferenced without a null check, so a panel must be loaded before
    // this dialog is built.
    const Centrala& c = *biezacaCentrala;
    // Both counts add one so that 0 is a usable panel and zone. Example: maksNrCentrali 3 and
    // liczbaStref 64 give 4 × 65 = 260 flags.
    liczbaCentral = c.maksNrCentrali + 1;
    liczbaStrefZ0 = c.liczbaStref + 1;
    flagi.assign(static_cast<std::size_t>(liczbaCentral) * static_cast<std::size_t>(liczbaStrefZ0),
                 0);

    model = new ModelListyStref(this);
    siatka = new QTableView(this);
    siatka->setObjectName("StrefyGrid");
    siatka->setAccessibleName(tekstQ(44001));
    siatka->setModel(model);
    ustawSiatkeListy(siatka);
    siatka->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Column widths from the widest texts, not from measuring thousands of rows.
    const QFontMetrics miary(siatka->font());
    // Six digits plus 12 pixels of padding, so a zone number fits without measuring the rows.
    siatka->setColumnWidth(0, miary.horizontalAdvance(QStringLiteral("000000")) + 12);
    siatka->setColumnWidth(1, miary.horizontalAdvance(tekstQ(391) + "00") + 12);
    siatka->horizontalHeader()->setStretchLastSection(true);
    siatka->setMinimumSize(320, 420);

    liczbaLabel = new QLabel(this);
    liczbaLabel->setObjectName("LiczbaStrefLabel");
    kLabel = new QLabel(tekstQ(44003), this);
    kCombo = new QComboBox(this);
    kCombo->setObjectName("KComboBox");
    kCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kCombo->setMinimumContentsLength(5);
    kCombo->setMaxVisibleItems(20);
    kLabel->setBuddy(kCombo);
    kCombo->setAccessibleName(kLabel->text());
    pracaWSieci = new QCheckBox(tekstQ(44004), this);
    pracaWSieci->setObjectName("PracaWSieciCheckBox");
    dodajButton = przyciskListy(44005, "DodajButton", this);
    usunButton = przyciskListy(44006, "UsunButton", this);
    auto* wyczyscButton = przyciskListy(44007, "WyczyscButton", this);
    pokazButton = przyciskListy(44008, "PokazButton", this);

    auto* miejsce = new QGridLayout;
    zajeteLabel = wartoscListy(44011, "ZajeteLabel", miejsce, 0, this, true);
    wolneLabel = wartoscListy(44012, "WolneLabel", miejsce, 1, this, true);

    auto* okButton = przyciskListy(44009, "OkButton", this);
    auto* anulujButton = przyciskListy(44010, "AnulujButton", this);

    auto* kWiersz = new QHBoxLayout;
    kWiersz->addWidget(kLabel);
    kWiersz->addWidget(kCombo);
    auto* boczny = new QVBoxLayout;
    boczny->addWidget(liczbaLabel);
    boczny->addLayout(kWiersz);
    boczny->addWidget(pracaWSieci);
    ulozListe(this, siatka, boczny, {dodajButton, usunButton, wyczyscButton, pokazButton}, miejsce,
              okButton, anulujButton);

    if (c.podajTypCentrali() == panelBezSieci) pracaWSieci->hide();

    // The combo lists 1..n at indices 0..n-1, so the chosen index maps back to k by adding one.
    // `activated` fires only on a user's choice, so refilling the combo in `przerysuj` does not
    // change k.
    connect(kCombo, &QComboBox::activated, this, [this](int i) { k = i + 1; });
    // The model is given the network flag on each redraw, so toggling the box must redraw.
    connect(pracaWSieci, &QCheckBox::toggled, this, &TListaStrefForm::przerysuj);
    connect(dodajButton, &QPushButton::clicked, this, &TListaStrefForm::dodaj);
    connect(usunButton, &QPushButton::clicked, this, &TListaStrefForm::usun);
    connect(wyczyscButton, &QPushButton::clicked, this, &TListaStrefForm::wyczysc);
    connect(pokazButton, &QPushButton::clicked, this, &TListaStrefForm::pokaz);
    connect(okButton, &QPushButton::clicked, this, &TListaStrefForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

TListaStrefForm::~TListaStrefForm() = default;

int TListaStrefForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy,
                            const Stos::Klucz& zrodlo, bool pokazK, int k,
                            std::function<void(int)> zapiszK, std::function<void()> odswiez) {
    // The dialog lives on the stack for the length of the modal run only.
    TListaStrefForm okno(rodzic, dialogi, stosRoboczy);
    // pokazK, k and the source must be set before `wczytaj`: its redraw reads pokazK and k, and
    // its stack query uses the source's key.
    okno.ustalPokazK(pokazK);
    okno.ustalK(k);
    okno.ustalZrodlo(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, zrodlo.indeks);
    okno.ustalZapisK(std::move(zapiszK));
    okno.ustalOdswiezenie(std::move(odswiez));
    okno.wczytaj();
    return dialogi.wykonaj(okno);
}

void TListaStrefForm::ustalPokazK(bool pokaz) {
    pokazK = pokaz;
}

void TListaStrefForm::ustalK(int nowe) {
    k = nowe;
}

void TListaStrefForm::ustalZrodlo(int kodZrodla, int numer, int podnumer, int indeks) {
    zrodlo = {kodZrodla, numer, podnumer, indeks};
    // The title follows the source, replacing the generic one set in the constructor.
    setWindowTitle(tytul(zrodlo));
}

// Row-major index: panel × (zones + 1) + zone. With 65 slots per panel, panel 2 zone 5 gives 135.
// There is no bounds check here; the callers check.
std::size_t TListaStrefForm::pozycja(int centrala, int strefa) const {
    return static_cast<std::size_t>(centrala) * static_cast<std::size_t>(liczbaStrefZ0) +
           static_cast<std::size_t>(strefa);
}

// Returns false outside the table, so the adding window may ask about any pair.
bool TListaStrefForm::flaga(int centrala, int strefa) const {
    if (centrala < 0 || centrala >= liczbaCentral || strefa < 0 || strefa >= liczbaStrefZ0)
        return false;
    return flagi[pozycja(centrala, strefa)] != 0;
}

void TListaStrefForm::ustalFlage(int centrala, int strefa, bool w) {
    if (centrala < 0 || centrala >= liczbaCentral || strefa < 0 || strefa >= liczbaStrefZ0)
        return; // a pair outside this panel model's range names nothing that can be shown
    flagi[pozycja(centrala, strefa)] = w ? 1 : 0;
}

void TListaStrefForm::wyczyscCentrale(int centrala) {
    // Clears zone 0 too. It does not redraw, so the caller must call `przerysuj` afterwards.
    for (int z = 0; z < liczbaStrefZ0; ++z) ustalFlage(centrala, z, false);
}

void TListaStrefForm::wczytaj() {
    // Cleared first, so a second load does not keep pairs from the previous one.
    std::fill(flagi.begin(), flagi.end(), 0);
    std::vector<std::pair<int, int>> pary;
    // The returned count is kept as this source's entries at load time; the room figures subtract
    // it from the stack total.
    wpisowPrzyWczytaniu =
        stos.podajPrzypisania(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, zrodlo.indeks, pary);
    bool innaCentrala = false;
    // The stack yields (zone, panel) pairs while `ustalFlage` takes the panel first. Pairs outside
    // the table are dropped silently.
    for (const auto& [strefa, centrala] : pary) {
        ustalFlage(centrala, strefa, true);
        innaCentrala = innaCentrala || centrala != 0;
    }
    // A list that names other panels belongs to a panel working in a network.
    {
        // Blocked so that setting the box does not trigger a redraw through `toggled`; the redraw
        // at the end covers it. A hidden box stays unchecked.
        const QSignalBlocker blokada(pracaWSieci);
        pracaWSieci->setChecked(innaCentrala && !pracaWSieci->isHidden());
    }
    // Reset so that a reload does not let `done` store k.
    zatwierdzone = false;
    przerysuj();
}

bool TListaStrefForm::czyPracaWSieci() const {
    // A hidden box counts as not networked even if it is checked.
    return !pracaWSieci->isHidden() && pracaWSieci->isChecked();
}

int TListaStrefForm::zajeteMiejsce() const {
    // Example: a stack of 100 entries, 3 of them this source's at load, with 5 pairs now listed
    // gives 100 - 3 + 5 = 102.
    return stos.podajLiczbeWpisow() - wpisowPrzyWczytaniu +
           static_cast<int>(model->podajPary().size());
}

int TListaStrefForm::wolneMiejsce() const {
    return Stos::pojemnoscStosu - zajeteMiejsce();
}

// Panel in the outer loop and zone in the inner one give pairs in ascending panel, then zone
// order, the same order `zatwierdz` writes.
void TListaStrefForm::przerysuj() {
    std::vector<ModelListyStref::Para> pary;
    for (int p = 0; p < liczbaCentral; ++p)
        for (int z = 0; z < liczbaStrefZ0; ++z)
            if (flagi[pozycja(p, z)] != 0) pary.emplace_back(p, z);
    const int n = static_cast<int>(pary.size());
    model->ustal(std::move(pary), czyPracaWSieci());

    liczbaLabel->setText(formatujQ(44002, n));
    // A k above the number of zones could never be met: it follows the list down.
    if (n > 0) k = std::clamp(k, 1, n);
    {
        // Blocked so that clearing and refilling emit no index signals.
        const QSignalBlocker blokada(kCombo);
        kCombo->clear();
        QStringList liczby;
        for (int i = 1; i <= n; ++i) liczby << QString::number(i);
        kCombo->addItems(liczby);
        // Index -1 leaves the combo blank when nothing is listed.
        kCombo->setCurrentIndex(n > 0 ? k - 1 : -1);
    }
    kLabel->setVisible(pokazK);
    kCombo->setVisible(pokazK);
    usunButton->setEnabled(n > 0);
    pokazButton->setEnabled(n > 0);
    // Adding needs at least one free stack entry.
    dodajButton->setEnabled(wolneMiejsce() > 0);
    zajeteLabel->setText(QString::number(zajeteMiejsce()));
    wolneLabel->setText(QString::number(wolneMiejsce()));
}

// The model's pairs are (panel, zone), so `.second` is the zone. It returns -1 when there is no
// current row or the row is past the listed pairs.
int TListaStrefForm::strefaBiezacegoWiersza() const {
    const int wiersz = siatka->currentIndex().row();
    const auto& pary = model->podajPary();
    return wiersz >= 0 && wiersz < static_cast<int>(pary.size())
               ? pary[static_cast<std::size_t>(wiersz)].second
               : -1;
}

void TListaStrefForm::dodaj() {
    if (wolneMiejsce() <= 0) return;
    const int strefa = strefaBiezacegoWiersza();
    // The adding window starts at the current row's zone, or at zone 1 when there is no row or the
    // row holds zone 0.
    const int z = strefa >= 1 && strefa < liczbaStrefZ0 ? strefa : 1;
    // The adding window is created once and reused on later clicks.
    if (oknoDodawania == nullptr) oknoDodawania = new TStrefyDodaj2Form(*this);
    oknoDodawania->ustaw(z, z, 0, czyPracaWSieci(), wolneMiejsce());
    oknoDodawania->show();
    oknoDodawania->raise();
    oknoDodawania->activateWindow();
}

void TListaStrefForm::usun() {
    // This reference stays valid through the loop because `ustalFlage` changes only flags; the
    // model is rebuilt only by the `przerysuj` at the end.
    const auto& pary = model->podajPary();
    std::set<int> wiersze;
    // Selected rows and the current row together; the set drops a row named twice.
    for (const QModelIndex& i : siatka->selectionModel()->selectedRows()) wiersze.insert(i.row());
    if (siatka->currentIndex().isValid()) wiersze.insert(siatka->currentIndex().row());
    for (int w : wiersze)
        if (w >= 0 && w < static_cast<int>(pary.size()))
            ustalFlage(pary[static_cast<std::size_t>(w)].first,
                       pary[static_cast<std::size_t>(w)].second, false);
    przerysuj();
}

void TListaStrefForm::wyczysc() {
    // Clearing also resets k, since no zones are left to count.
    k = 1;
    std::fill(flagi.begin(), flagi.end(), 0);
    przerysuj();
}

void TListaStrefForm::pokaz() {
    const int strefa = strefaBiezacegoWiersza();
    // Zone 0 or an empty row has no zone details to show.
    if (strefa < 1 || strefa >= liczbaStrefZ0) return;
    if (oknoInformacji == nullptr) oknoInformacji = new TStrefyDodajForm(this);
    oknoInformacji->ustalStrefe(strefa);
    oknoInformacji->show();
    oknoInformacji->raise();
}

void TListaStrefForm::zatwierdz() {
    // All of the source's entries are removed first, then one is added per set flag, passing the
    // zone before the panel, the order in which `podajPrzypisania` returns them.
    stos.usunPrzypisania(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, zrodlo.indeks);
    for (int p = 0; p < liczbaCentral; ++p)
        for (int z = 0; z < liczbaStrefZ0; ++z)
            if (flagi[pozycja(p, z)] != 0)
                stos.dodajPrzypisanie(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, Stos::trybStrefy,
                                      z, p, zrodlo.indeks);
    // Set before `accept`, because `accept` ends in `done`, which reads this flag.
    zatwierdzone = true;
    accept();
}

// Runs for both Ok and Cancel. Child windows close first; k is stored only after Ok, and the
// caller is refreshed in either case.
void TListaStrefForm::done(int wynik) {
    if (oknoDodawania != nullptr) oknoDodawania->close();
    if (oknoInformacji != nullptr) oknoInformacji->close();
    QDialog::done(wynik);
    if (zatwierdzone && zapiszK) zapiszK(k);
    if (odswiezWywolujacego) odswiezWywolujacego();
}
