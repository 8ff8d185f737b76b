/*
 * Presents the found history records as a four-column table over a single vector: ustalWyniki
 * swaps the vector, data formats a cell only when the view asks for it, and przetlumacz makes
 * views fetch the headings anew after a language change.
 */
#include "ui/model_historii.h"

#include "ui/teksty_qt.h"

// The reset pair around the move tells attached views to drop every row and selection they hold,
// so no index into the old vector outlives it.
void ModelHistorii::ustalWyniki(std::vector<archiwum::ZnalezionyRekord> w) {
    beginResetModel();
    wyniki = std::move(w);
    endResetModel();
}

void ModelHistorii::przetlumacz() {
    emit headerDataChanged(Qt::Horizontal, 0, liczbaKolumn - 1);
}

int ModelHistorii::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wyniki.size());
}

int ModelHistorii::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : liczbaKolumn;
}

QVariant ModelHistorii::data(const QModelIndex& indeks, int rola) const {
    // A stale index whose row lies past the end of the vector gets an empty value instead of
    // reading out of range.
    if (!indeks.isValid() || static_cast<std::size_t>(indeks.row()) >= wyniki.size()) return {};
    const archiwum::ZnalezionyRekord& r = wyniki[static_cast<std::size_t>(indeks.row())];
    // The tooltip keeps the record's line breaks, which the display text of the same column
    // flattens.
    if (rola == Qt::ToolTipRole && indeks.column() == kolumnaTekst)
        return QString::fromStdString(r.tekst);
    if (rola != Qt::DisplayRole) return {};
    switch (indeks.column()) {
    case kolumnaData:
        // A record without a time shows an empty cell.
        return r.czas ? QString::fromStdString(*r.czas) : QString();
    case kolumnaPamiec:
        return tekstQ(r.rodzaj == archiwum::rodzajAlarmy ? 75013 : 75012);
    case kolumnaTekst:
        // One row a record: its lines side by side.
        return QString::fromStdString(r.tekst).replace(QLatin1Char('\n'), QStringLiteral("  "));
    case kolumnaOdczytano:
        return QString::fromStdString(r.odczytano);
    default:
        return {};
    }
}

QVariant ModelHistorii::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole) return {};
    switch (sekcja) {
    case kolumnaData:
        return tekstQ(75014);
    case kolumnaPamiec:
        return tekstQ(75028);
    case kolumnaTekst:
        return tekstQ(75016);
    case kolumnaOdczytano:
        return tekstQ(75015);
    default:
        return {};
    }
}
