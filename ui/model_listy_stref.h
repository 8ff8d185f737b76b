// The rows of the assigned zones grid: "Lp.", "Sterfa", "Centrala", one row per (panel, zone)
// pair, and at least 25 rows so that the grid never looks cut short. Rows are made as they are
// drawn, so thousands of pairs cost nothing until they are scrolled into view.
#pragma once

#include <QAbstractTableModel>
#include <utility>
#include <vector>

class ModelListyStref : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int najmniejWierszy = 25;
    using Para = std::pair<int, int>; // panel, zone

    explicit ModelListyStref(QObject* rodzic = nullptr);

    void ustal(std::vector<Para> pary, bool pracaWSieci);
    const std::vector<Para>& podajPary() const { return pary; }

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    std::vector<Para> pary;
    bool pracaWSieci = false;
    QString wszystkieStrefy, wszystkieWGrupie, bezGrupy;
};
