#include "ui/tabela_uwag.h"

#include "ui/teksty_qt.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr int tBlad = 53001, tOstrzezenie = 53002, tWaga = 77021, tRegula = 77022, tObiekt = 77023,
              tOpis = 77024, tNazwa = 77028;
// The object's table index, kept in every cell of its row.
constexpr int rolaIndeksu = Qt::UserRole + 1;
// What a column sorts by when its text would sort wrongly ("Strefa nr 10" before "Strefa nr 9").
constexpr int rolaKlucza = Qt::UserRole + 2;

const QColor kolorBledu(176, 0, 0);

class Komorka : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& inna) const override {
        const QVariant k = data(rolaKlucza), l = inna.data(rolaKlucza);
        if (k.isValid() && l.isValid()) return k.toLongLong() < l.toLongLong();
        return QTableWidgetItem::operator<(inna);
    }
};

} // namespace

TabelaUwag::TabelaUwag(QWidget* rodzic) : QTableWidget(0, liczbaKolumn, rodzic) {
    setObjectName(QStringLiteral("TabelaUwag"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    // Sorted only once a column head is clicked: until then the check's own order.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int wiersz, int) {
        if (const int i = indeksWiersza(wiersz); i >= 0) emit wybrano(i);
    });
    przetlumacz();
}

void TabelaUwag::przetlumacz() {
    setHorizontalHeaderLabels({tekstQ(tWaga), tekstQ(tRegula), tekstQ(tObiekt), tekstQ(tOpis)});
    // A column clicked for the first time sorts from the top: errors, the first objects.
    for (int k = 0; k < liczbaKolumn; ++k)
        horizontalHeaderItem(k)->setData(Qt::InitialSortOrderRole, Qt::AscendingOrder);
    setAccessibleName(tekstQ(tNazwa));
    if (!uwagi.empty()) pokaz(std::vector<Uwaga>(uwagi));
}

void TabelaUwag::pokaz(const std::vector<Uwaga>& u) {
    uwagi = u;
    // The order the user chose stays when the findings are shown again.
    const int kolumna = horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder porzadek = horizontalHeader()->sortIndicatorOrder();
    setSortingEnabled(false);
    clearContents();
    setRowCount(static_cast<int>(uwagi.size()));
    for (int w = 0; w < rowCount(); ++w) {
        const Uwaga& uwaga = uwagi[static_cast<std::size_t>(w)];
        const bool blad = uwaga.waga == Uwaga::Waga::blad;
        const QString teksty[liczbaKolumn] = {tekstQ(blad ? tBlad : tOstrzezenie),
                                              QString::fromStdString(uwaga.regula),
                                              naQString(uwaga.obiekt), naQString(uwaga.komunikat)};
        for (int k = 0; k < liczbaKolumn; ++k) {
            auto* komorka = new Komorka(teksty[k]);
            komorka->setData(rolaIndeksu, uwaga.indeks);
            if (blad) komorka->setForeground(kolorBledu);
            // A message wider than its column is read whole on hovering.
            if (k == kolumnaOpisu) komorka->setToolTip(teksty[k]);
            setItem(w, k, komorka);
        }
        // Errors first, then in table order; objects in table order.
        item(w, kolumnaWagi)->setData(rolaKlucza, (blad ? 0LL : 1LL << 32) + uwaga.indeks);
        item(w, kolumnaObiektu)->setData(rolaKlucza, static_cast<qlonglong>(uwaga.indeks));
    }
    resizeColumnsToContents();
    horizontalHeader()->setSortIndicator(kolumna, porzadek);
    setSortingEnabled(true);
}

int TabelaUwag::indeksWiersza(int wiersz) const {
    const QTableWidgetItem* k = item(wiersz, kolumnaWagi);
    return k != nullptr ? k->data(rolaIndeksu).toInt() : -1;
}

bool TabelaUwag::czyBlad(int wiersz) const {
    const QTableWidgetItem* k = item(wiersz, kolumnaWagi);
    return k != nullptr && k->text() == tekstQ(tBlad);
}

void TabelaUwag::keyPressEvent(QKeyEvent* zdarzenie) {
    // Enter is the table's own: in the write window it must never press the write button.
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        if (const int i = indeksWiersza(currentRow()); i >= 0) emit wybrano(i);
        zdarzenie->accept();
        return;
    }
    QTableWidget::keyPressEvent(zdarzenie);
}
