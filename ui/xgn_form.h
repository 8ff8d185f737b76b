// "XGN", the editor of the XGN 200 units: the activation variant of output P1 with its zones, the
// six messages of the outputs P1..P3, and the unit's own zone with its group. It works on copies of
// all units and of the assignment stack and writes them back on OK.
#pragma once

#include <array>
#include <vector>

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
class WidokKomunikatu;
class Xgn;

class TXgnForm : public OknoEdytora {
    Q_OBJECT
public:
    TXgnForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TXgnForm() override;

    // The "XGN 200" menu entry: opens the editor modally at unit 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current unit number, 0 when none.
    int podajBiezacy() const;
    // The working copy of unit 1..liczbaXgn.
    Xgn* kopia(int numer) const;

    // Copies the fields of `z` that differ from `wzor` into `cel` through its setters.
    static void przepisz(const Xgn& z, const Xgn& wzor, Xgn& cel);

protected:
    void zapiszKopie() override;

private:
    void pokaz();

    KopieRobocze<Xgn> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* polozenie = nullptr;
    QGroupBox* grupaWariantu = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
    QGroupBox* grupaKomunikatow = nullptr;
    std::array<PoleKomunikatu*, 6> komunikaty{};
    QGroupBox* grupaStrefy = nullptr;
    QComboBox* strefa = nullptr;
    WidokKomunikatu* komunikatStrefy = nullptr;
    QComboBox* grupa = nullptr;
};
