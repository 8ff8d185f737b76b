// "WIO", the editor of the WIO elements: each element's output criterion (variant) with the zones
// or inputs that drive it, the use of its two inputs and its four user messages. It works on
// copies of all WIO records and of the assignment stack and writes them back on OK.
#pragma once

#include <array>

#include "ui/kopie_robocze.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PoleKomunikatu;
class PowiazaniaPol;
class PrzypisaneStrefy;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class Wio;

class TWioForm : public OknoEdytora {
    Q_OBJECT
public:
    TWioForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TWioForm() override;

    // The "Elementy WIO" menu entry: opens the editor modally at WIO 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current WIO number, 0 when none.
    int podajBiezacy() const;
    // The working copy of WIO 1..liczbaWio.
    Wio* kopia(int numer) const;

protected:
    void zapiszKopie() override;

private:
    void pokaz();
    // The variant combo's setter: a change of the assignment mode empties the WIO's list.
    int ustalWariant(int wariant);

    KopieRobocze<Wio> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* elementLinii = nullptr;
    QGroupBox* grupaWariantu = nullptr;
    QGroupBox* grupaKomunikatow = nullptr;
    QGroupBox* grupaKontroli = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
    std::array<PoleKomunikatu*, 4> komunikaty{};
    std::array<QComboBox*, 2> uzycie{};
    std::array<QComboBox*, 2> strefa{};
    std::array<QLabel*, 2> etykietaStrefy{};
};
