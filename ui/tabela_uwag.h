// The findings of the configuration check as a table: severity, rule, object and message, sorted
// by any column on a click of its head (the object column in table order), errors in red. A
// double-click or Enter on a row tells the table index of its object. The check window and the
// write window show their findings in it.
#pragma once

#include <QTableWidget>
#include <vector>

#include "report/kontrola.h"

class TabelaUwag : public QTableWidget {
    Q_OBJECT

public:
    enum Kolumna { kolumnaWagi, kolumnaReguly, kolumnaObiektu, kolumnaOpisu, liczbaKolumn };

    explicit TabelaUwag(QWidget* rodzic = nullptr);

    void pokaz(const std::vector<Uwaga>& uwagi);
    // The table index of the object of a row as the table is sorted now; -1 for no row.
    int indeksWiersza(int wiersz) const;
    // Whether a row holds an error.
    bool czyBlad(int wiersz) const;

    void przetlumacz();

signals:
    // Double-click or Enter on a row: the table index of its object.
    void wybrano(int indeks);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    std::vector<Uwaga> uwagi;
};
