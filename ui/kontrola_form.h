// "Kontrola konfiguracji": the findings of the configuration check in a sortable table, errors in
// red. A double-click or Enter on a finding, or "Otwórz edytor", opens the editor of its object
// at that object. The window stays open beside the main window; the configuration is checked
// again after each jump, whenever an editor's OK changed it and on "Sprawdź ponownie".
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "report/kontrola.h"

class QLabel;
class QPushButton;
class TabelaUwag;

class TKontrolaForm : public QDialog {
    Q_OBJECT

public:
    // Opens the editor of the object at a table index.
    using OtworzObiekt = std::function<void(int indeks)>;

    explicit TKontrolaForm(OtworzObiekt otworz, QWidget* rodzic = nullptr);

    // Checks the current configuration and shows the findings.
    void sprawdz();
    const std::vector<Uwaga>& podajUwagi() const { return uwagi; }
    TabelaUwag* tabela() const { return tabelaUwag; }

    void przetlumacz();

private:
    void otworz(int indeks);
    void pokazPodsumowanie();

    OtworzObiekt otworzObiekt;
    std::vector<Uwaga> uwagi;
    QLabel* podsumowanie;
    TabelaUwag* tabelaUwag;
    QLabel* wskazowka;
    QPushButton* otworzButton;
    QPushButton* sprawdzButton;
    QPushButton* zamknijButton;
};
