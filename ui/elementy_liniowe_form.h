// "Elementy liniowe", the line elements editor: what sits at each address of each loop line, with
// its type, factory number and settings. It works on copies of all line elements and writes them
// back on OK. Leaving an element whose logical number another element of its kind already has
// asks whether to take the number away from the other element (`TPowtNrLogicznyForm`).
#pragma once

#include <memory>
#include <vector>

#include "ui/okno_edytora.h"

class Element;
class NawigatorNumerow;
class ObszarOstrzegacza;
class ObszarUrzadzenia;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TPowtNrLogicznyForm;

class TElementyLinioweForm : public OknoEdytora {
    Q_OBJECT
public:
    TElementyLinioweForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TElementyLinioweForm() override;

    // The "Elementy liniowe" menu entry: opens the editor modally on the current configuration.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The type codes the type list offers on a panel type, in list order.
    static std::vector<int> kodyTypow(int typCentrali);

    // The current working element, none when no line or no element is chosen.
    Element* biezacy() const;
    // The working copy of an address.
    Element* kopia(int linia, int adres) const;
    // The duplicate check of the current element's logical number: true to go on, false to stay.
    bool sprawdzDuplikat();

protected:
    void zapiszKopie() override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void odswiez();
    void wybranoTyp(int pozycja);
    void zmienionyNrFabryczny();
    void ok();

    std::vector<std::unique_ptr<Element>> kopie; // in element-table order
    NawigatorNumerow* nawigator = nullptr;
    QComboBox* typ = nullptr;
    QLineEdit* nrFabryczny = nullptr;
    QCheckBox* edycjaNrFabrycznego = nullptr;
    ObszarOstrzegacza* ostrzegacz = nullptr;
    ObszarUrzadzenia* urzadzenie = nullptr;
    QPushButton* anulujButton = nullptr;
    TPowtNrLogicznyForm* oknoDuplikatu = nullptr;
};
