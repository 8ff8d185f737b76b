/*
 * A base dialog that edits which elements, and which of their inputs, feed one output in a working
 * copy of the stack. A `RodzajWejsc` value supplies the counts, texts and stack mode, and a
 * subclass supplies the adding window. The state is one mask per element number, where -1 means
 * not listed. `wczytaj` fills it from the stack, the buttons and `ustalWybor` change it and
 * redraw, and only `zatwierdz` rewrites the output's entries. `ustalZrodlo` must come before
 * `wczytaj`, whose stack query uses the source's key.
 */
#include "ui/lista_wejsc.h"

#include "ui/czesci_listy_przypisan.h"
#include "ui/dodaj_wejscie.h"
#include "ui/teksty_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The grid keeps at least this many rows, blank ones included.
constexpr int minimumWierszy = 25;
// The input columns follow these, one per input.
constexpr int kolumnyStale = 4; // Lp., element, line, address

} // namespace

ListaWejsc::ListaWejsc(QWidget* rodzic, RodzajWejsc r, Stos& stosRoboczy)
    : QDialog(rodzic), rodzaj(std::move(r)), stos(stosRoboczy) {
    setWindowTitle(tekstQ(65015));
    // One slot more than the element count, so the index equals the element number and slot 0
    // stays unused. A negative count is treated as 0, leaving the single unused slot.
    maski.assign(static_cast<std::size_t>(std::max(rodzaj.liczbaElementow(), 0) + 1), -1);

    siatka = new QTableWidget(minimumWierszy, kolumnyStale + rodzaj.liczbaWejsc, this);
    siatka->setObjectName("ElementyGrid");
    siatka->setAccessibleName(tekstQ(65015));
    QStringList naglowki{tekstQ(336), tekstQ(rodzaj.naglowekElementu), tekstQ(338), tekstQ(339)};
    for (int i = 1; i <= rodzaj.liczbaWejsc; ++i) naglowki << rodzaj.nazwaWejscia(i);
    siatka->setHorizontalHeaderLabels(naglowki);
    ustawSiatkeListy(siatka);
    siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    siatka->setMinimumHeight(420);
    // Every column in view: the grid is as wide as its headers.
    siatka->resizeColumnsToContents();
    siatka->setMinimumWidth(siatka->horizontalHeader()->length() +
                            siatka->verticalScrollBar()->sizeHint().width() + 4);

    auto* liczbaEtykieta = new QLabel(tekstQ(65006), this);
    liczbaLabel = new QLabel(this);
    liczbaLabel->setObjectName("LiczbaElementowLabel");
    liczbaLabel->setAccessibleName(liczbaEtykieta->text());
    dodajButton = przyciskListy(65007, "DodajButton", this);
    modyfikujButton = przyciskListy(65008, "ModyfikujButton", this);
    usunButton = przyciskListy(65009, "UsunButton", this);
    auto* wyczyscButton = przyciskListy(65010, "WyczyscButton", this);
    auto* miejsce = new QGridLayout;
    zajeteLabel = wartoscListy(65013, "ZajeteLabel", miejsce, 0, this, false);
    wolneLabel = wartoscListy(65014, "WolneLabel", miejsce, 1, this, false);
    auto* okButton = przyciskListy(65011, "OkButton", this);
    auto* anulujButton = przyciskListy(65012, "AnulujButton", this);

    auto* liczbaWiersz = new QHBoxLayout;
    liczbaWiersz->addWidget(liczbaEtykieta);
    liczbaWiersz->addWidget(liczbaLabel);
    auto* boczny = new QVBoxLayout;
    boczny->addLayout(liczbaWiersz);
    ulozListe(this, siatka, boczny, {dodajButton, modyfikujButton, usunButton, wyczyscButton},
              miejsce, okButton, anulujButton);

    connect(dodajButton, &QPushButton::clicked, this, &ListaWejsc::dodaj);
    connect(modyfikujButton, &QPushButton::clicked, this, &ListaWejsc::modyfikuj);
    connect(usunButton, &QPushButton::clicked, this, &ListaWejsc::usun);
    connect(wyczyscButton, &QPushButton::clicked, this, &ListaWejsc::wyczysc);
    connect(okButton, &QPushButton::clicked, this, &ListaWejsc::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // The window is at least 640 × 520, or larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(640, 520)));
}

ListaWejsc::~ListaWejsc() = default;

void ListaWejsc::ustalZrodlo(const Stos::Klucz& z) {
    zrodlo = z;
    // Pk and Ls keys get their own title templates, and any other kind gets the WIO one.
    const int szablon = z.kod == Stos::kodPk   ? rodzaj.tytulPk
                        : z.kod == Stos::kodLs ? rodzaj.tytulLs
                                               : rodzaj.tytulWio;
    setWindowTitle(formatujQ(szablon, z.numer));
}

void ListaWejsc::wczytaj() {
    // Reset first, so a reload does not keep the previous list.
    std::fill(maski.begin(), maski.end(), -1);
    std::vector<std::pair<int, int>> pary;
    wpisowPrzyWczytaniu =
        stos.podajPrzypisania(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, zrodlo.indeks, pary);
    // All input bits set. Example: 2 inputs give 3, 8 inputs give 255.
    const int pelna = (1 << rodzaj.liczbaWejsc) - 1;
    // An element listed twice keeps the inputs of both entries.
    for (const auto& [numer, m] : pary)
        if (numer >= 1 && numer < static_cast<int>(maski.size()))
            maski[static_cast<std::size_t>(numer)] =
                std::max(maski[static_cast<std::size_t>(numer)], 0) | (m & pelna);
    zatwierdzone = false;
    przerysuj();
}

int ListaWejsc::maska(int numer) const {
    return numer >= 1 && numer < static_cast<int>(maski.size())
               ? maski[static_cast<std::size_t>(numer)]
               : -1;
}

bool ListaWejsc::ustalWybor(int numer, int m) {
    if (numer < 1 || numer >= static_cast<int>(maski.size())) return false;
    // Changing the mask of a listed element needs no room; listing a new one needs a free entry.
    if (maska(numer) < 0 && wolneMiejsce() <= 0) return false;
    // The mask is trimmed to the input bits. A mask of 0 still counts as listed, since only -1
    // means not listed.
    maski[static_cast<std::size_t>(numer)] = m & ((1 << rodzaj.liczbaWejsc) - 1);
    przerysuj();
    return true;
}

std::vector<int> ListaWejsc::wybrane() const {
    std::vector<int> wynik;
    // Walking the indices upward yields ascending element numbers, which is the order `zatwierdz`
    // writes.
    for (std::size_t n = 1; n < maski.size(); ++n)
        if (maski[n] >= 0) wynik.push_back(static_cast<int>(n));
    return wynik;
}

int ListaWejsc::zajeteMiejsce() const {
    // Example: a stack of 100 entries, 4 of them this output's at load, with 6 elements now listed
    // gives 102.
    return stos.podajLiczbeWpisow() - wpisowPrzyWczytaniu + static_cast<int>(wybrane().size());
}

int ListaWejsc::wolneMiejsce() const {
    return Stos::pojemnoscStosu - zajeteMiejsce();
}

void ListaWejsc::przerysuj() {
    const std::vector<int> lista = wybrane();
    const int n = static_cast<int>(lista.size());
    // Old items are deleted before the row count is set to n, or to 25 when there are fewer
    // elements.
    siatka->clearContents();
    siatka->setRowCount(std::max(n, minimumWierszy));
    auto komorka = [this](int w, int k, const QString& t) {
        siatka->setItem(w, k, new QTableWidgetItem(t));
    };
    for (int w = 0; w < n; ++w) {
        const int numer = lista[static_cast<std::size_t>(w)];
        komorka(w, 0, QString::number(w + 1));
        komorka(w, 1, QString::number(numer));
        // Line and address of the element's line element, blank when it has none.
        const PolozenieElementu p = polozenieElementu(rodzaj.kodyLinii, numer);
        komorka(w, 2, p.zadeklarowany ? QString::number(p.linia) : QString());
        komorka(w, 3, p.zadeklarowany ? QString::number(p.adres) : QString());
        const int m = maska(numer);
        for (int i = 0; i < rodzaj.liczbaWejsc; ++i)
            komorka(w, kolumnyStale + i, tekstQ((m >> i) & 1 ? 288 : 289));
    }
    liczbaLabel->setText(QString::number(n));
    zajeteLabel->setText(QString::number(zajeteMiejsce()));
    wolneLabel->setText(QString::number(wolneMiejsce()));
    dodajButton->setEnabled(wolneMiejsce() > 0);
    modyfikujButton->setEnabled(n > 0);
    usunButton->setEnabled(n > 0);
}

int ListaWejsc::numerBiezacegoWiersza() const {
    const int w = siatka->currentRow();
    const std::vector<int> lista = wybrane();
    // 0 works as "none" because element numbers start at 1.
    return w >= 0 && w < static_cast<int>(lista.size()) ? lista[static_cast<std::size_t>(w)] : 0;
}

void ListaWejsc::otworzDodawanie(int numer, int m) {
    // The subclass creates the window on first use; it is then reused.
    if (oknoDodawania == nullptr) oknoDodawania = utworzOknoDodawania();
    oknoDodawania->ustaw(numer, m);
    oknoDodawania->show();
    oknoDodawania->raise();
    oknoDodawania->activateWindow();
}

void ListaWejsc::dodaj() {
    if (wolneMiejsce() <= 0) return;
    const int numer = numerBiezacegoWiersza();
    // The new entry starts at the current row's element, or element 1, with all inputs set.
    otworzDodawanie(numer != 0 ? numer : 1, (1 << rodzaj.liczbaWejsc) - 1);
}

void ListaWejsc::modyfikuj() {
    const int numer = numerBiezacegoWiersza();
    if (numer == 0) return;
    otworzDodawanie(numer, maska(numer));
}

void ListaWejsc::usun() {
    const int numer = numerBiezacegoWiersza();
    if (numer == 0) return;
    // `numer` came from `wybrane`, so it is a valid listed index.
    maski[static_cast<std::size_t>(numer)] = -1;
    przerysuj();
}

void ListaWejsc::wyczysc() {
    std::fill(maski.begin(), maski.end(), -1);
    przerysuj();
}

void ListaWejsc::zatwierdz() {
    stos.usunPrzypisania(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, zrodlo.indeks);
    // Each entry carries the element number and its mask, in ascending element order, after all
    // the output's old entries were removed.
    for (int numer : wybrane())
        stos.dodajPrzypisanie(zrodlo.kod, zrodlo.numer, zrodlo.podnumer, rodzaj.trybWpisu, numer,
                              maska(numer), zrodlo.indeks);
    // Set before `accept`, since `accept` ends in `done`.
    zatwierdzone = true;
    accept();
}

void ListaWejsc::done(int wynik) {
    // The adding window belongs to this list: it never outlives it.
    if (oknoDodawania != nullptr) oknoDodawania->close();
    QDialog::done(wynik);
    // Runs for both Ok and Cancel.
    if (odswiezWywolujacego) odswiezWywolujacego();
}
