/*
 * Serves the assigned-zone pairs as a three-column grid padded to najmniejWierszy rows; ustal
 * replaces the pairs and the network flag together in one model reset, and data fills only the
 * rows that hold a pair.
 */
#include "ui/model_listy_stref.h"

#include "ui/teksty_qt.h"

ModelListyStref::ModelListyStref(QObject* rodzic)
    : QAbstractTableModel(rodzic), wszystkieStrefy(tekstQ(391)), wszystkieWGrupie(tekstQ(392)),
      bezGrupy(QStringLiteral("          ---       ")) {}

void ModelListyStref::ustal(std::vector<Para> nowe, bool siec) {
    beginResetModel();
    pary = std::move(nowe);
    pracaWSieci = siec;
    endResetModel();
}

int ModelListyStref::rowCount(const QModelIndex& rodzic) const {
    // With 3 pairs the grid still has 25 rows; rows 4 to 25 stay blank because data returns
    // nothing past the vector.
    return rodzic.isValid() ? 0 : std::max(static_cast<int>(pary.size()), najmniejWierszy);
}

int ModelListyStref::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : 3;
}

QVariant ModelListyStref::data(const QModelIndex& indeks, int rola) const {
    if (rola != Qt::DisplayRole || indeks.row() >= static_cast<int>(pary.size())) return {};
    const auto [centrala, strefa] = pary[static_cast<std::size_t>(indeks.row())];
    switch (indeks.column()) {
    case 0:
        // The first column numbers the rows from 1, whatever the pair holds.
        return indeks.row() + 1;
    case 1:
        // A zone of 0 shows the wszystkieStrefy caption instead of a number.
        return strefa == 0 ? wszystkieStrefy : QString::number(strefa);
    default:
        if (centrala != 0) return QString::number(centrala);
        // A panel of 0 shows wszystkieWGrupie while working in a network, otherwise the dashes of
        // bezGrupy.
        return pracaWSieci ? wszystkieWGrupie : bezGrupy;
    }
}

QVariant ModelListyStref::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (rola != Qt::DisplayRole || kierunek != Qt::Horizontal) return {};
    static constexpr int teksty[] = {336, 359, 360};
    return sekcja >= 0 && sekcja < 3 ? tekstQ(teksty[sekcja]) : QVariant();
}
