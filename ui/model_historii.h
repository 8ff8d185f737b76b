// The records a history search found, as a table: date, memory, text (its lines joined) and
// when it was first read. The rows are only the search's vector, so a hundred thousand results
// cost one vector and whatever rows the view paints.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "archive/archiwum.h"

class ModelHistorii : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Kolumna { kolumnaData, kolumnaPamiec, kolumnaTekst, kolumnaOdczytano, liczbaKolumn };

    explicit ModelHistorii(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}

    void ustalWyniki(std::vector<archiwum::ZnalezionyRekord> w);
    const std::vector<archiwum::ZnalezionyRekord>& podajWyniki() const { return wyniki; }
    // Headings follow the language.
    void przetlumacz();

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

private:
    std::vector<archiwum::ZnalezionyRekord> wyniki;
};
