// The refusals of a CSV import as a table: row, column (its number and its name as the file's
// header has it) and the reason, in the order of the file. A refusal of a whole row leaves the
// column cells empty.
#pragma once

#include <QTableWidget>
#include <vector>

#include "report/import_csv.h"

class TabelaOdmow : public QTableWidget {
    Q_OBJECT

public:
    enum Kolumna { kolumnaWiersza, kolumnaNumeru, kolumnaNazwy, kolumnaPowodu, liczbaKolumn };

    explicit TabelaOdmow(QWidget* rodzic = nullptr);

    void pokaz(const std::vector<OdmowaImportu>& odmowy);
    void przetlumacz();
};
