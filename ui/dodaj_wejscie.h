// Choosing one element and its inputs for an input-criterion list: the number navigator with
// "Tylko zadeklarowane", the element's line element, its settings behind "Pokaż szczegóły >>",
// and one check box per input. Shown beside its list without blocking it; its OK hands the
// choice to the list. `TWioDodajForm` and `TWmiDodajForm` are this window for WIO and WMI.
#pragma once

#include <QDialog>
#include <vector>

class ListaWejsc;
class NawigatorNumerow;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class DodajWejscie : public QDialog {
    Q_OBJECT
public:
    explicit DodajWejscie(ListaWejsc& lista);

    // Shows element `numer` (1 when outside the range) with the mask's boxes ticked.
    void ustaw(int numer, int maska);
    int podajNumer() const;
    int podajMaske() const;

private:
    void pokazElement();
    void przelaczSzczegoly();
    void zatwierdz();

    ListaWejsc& lista;
    NawigatorNumerow* nawigator = nullptr;
    QLabel* elementLinii = nullptr;
    QPushButton* szczegolyButton = nullptr;
    QPlainTextEdit* szczegoly = nullptr;
    std::vector<QCheckBox*> wejscia;
};
