// "Import z pliku CSV": what a table of devices or zones would change, before anything changes.
// The table is told by its header row where it can be, and the user may choose the other; the
// window then shows either the comparison tree of the configuration before and after the import,
// with the count of objects changed and the button that applies it, or the table's refusals, with
// nothing to apply. A table that changes nothing says so. The window changes nothing itself: the
// caller applies the import shown when the window is accepted.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "ui/podglad_importu.h"

class DrzewoPorownania;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TabelaOdmow;

class TImportCsvForm : public QDialog {
    Q_OBJECT

public:
    // `csv` the file's bytes, `nazwaPliku` its full name, `opisBiezacej` how the current
    // configuration is named (side A of the comparison). Reads the table against the current
    // root at once.
    TImportCsvForm(std::string csv, const QString& nazwaPliku, const QString& opisBiezacej,
                   QWidget* rodzic = nullptr);

    TabelaImportu podajTabele() const { return tabela; }
    // The import shown now; applied by the caller when the window is accepted.
    const PodgladImportu& podajPodglad() const { return podglad; }
    // Reads the file as the other table.
    void wybierzTabele(TabelaImportu t);

    void przetlumacz();

private:
    void przygotuj();
    void pokazStan();

    const std::string csv;
    const QString nazwaPliku, opisBiezacej;
    const std::optional<TabelaImportu> rozpoznana;
    TabelaImportu tabela;
    PodgladImportu podglad;

    QLabel* plikLabel;
    QGroupBox* tabelaGroupBox;
    QRadioButton* urzadzeniaRadio;
    QRadioButton* strefyRadio;
    QButtonGroup* wyborTabeli;
    QLabel* rozpoznanieLabel;
    QLabel* zrodloA;
    QLabel* zrodloB;
    QStackedWidget* widok;
    DrzewoPorownania* drzewoZmian;
    TabelaOdmow* tabelaOdmow;
    QLabel* podsumowanie;
    QPushButton* zastosujButton;
    QPushButton* anulujButton;
};
