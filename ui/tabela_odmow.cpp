/*
 * A read-only table listing the refusals of a CSV import, one row each and in the order received.
 * pokaz rebuilds every row from the vector it is given. przetlumacz sets the column headers and
 * the accessible name from the text table, so it can be called again when the language changes.
 * Only one whole row can be selected at a time.
 */
#include "ui/tabela_odmow.h"

#include "ui/teksty_qt.h"

#include <QHeaderView>

namespace {

constexpr int tWiersz = 79016, tKolumna = 79017, tNazwaKolumny = 79018, tPowod = 79019,
              tNazwa = 79020;

} // namespace

TabelaOdmow::TabelaOdmow(QWidget* rodzic) : QTableWidget(0, liczbaKolumn, rodzic) {
    setObjectName(QStringLiteral("TabelaOdmow"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of one text line plus 6 pixels, so every row looks the same
    // regardless of its content.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    przetlumacz();
}

void TabelaOdmow::przetlumacz() {
    setHorizontalHeaderLabels(
        {tekstQ(tWiersz), tekstQ(tKolumna), tekstQ(tNazwaKolumny), tekstQ(tPowod)});
    setAccessibleName(tekstQ(tNazwa));
}

void TabelaOdmow::pokaz(const std::vector<OdmowaImportu>& odmowy) {
    clearContents();
    setRowCount(static_cast<int>(odmowy.size()));
    for (int w = 0; w < rowCount(); ++w) {
        const OdmowaImportu& o = odmowy[static_cast<std::size_t>(w)];
        // A column number of 0 or less marks a refusal of the whole row, so the column number and
        // name cells stay empty.
        const bool kolumna = o.kolumna > 0;
        const QString teksty[liczbaKolumn] = {
            QString::number(o.wiersz), kolumna ? QString::number(o.kolumna) : QString(),
            kolumna ? naQString(o.nazwaKolumny) : QString(), naQString(o.powod)};
        for (int k = 0; k < liczbaKolumn; ++k) {
            auto* komorka = new QTableWidgetItem(teksty[k]);
            if (k == kolumnaWiersza || k == kolumnaNumeru)
                komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The whole refusal, as the command-line tool prints it, on hovering.
            komorka->setToolTip(naQString(opisOdmowy(o)));
            setItem(w, k, komorka);
        }
    }
    // Fitting the columns to their contents sets fixed widths. The last column is stretched again
    // afterwards so the reason still fills the remaining width.
    resizeColumnsToContents();
    horizontalHeader()->setStretchLastSection(true);
    // The first refusal is selected, so keyboard use can start from it.
    if (rowCount() > 0) setCurrentCell(0, 0);
}
