// "XRM", the editor of the sub-panels: output PU, and through "Ustawienia" the windows of output
// PK, inputs LK1 and LK2 and the BHU module. It works on copies of all sub-panel records and of the
// assignment stack and writes them back on OK; its nested windows edit these copies.
#pragma once

#include <vector>

#include "ui/kopie_robocze.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PowiazaniaPol;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Xrm;

class TXrmForm : public OknoEdytora {
    Q_OBJECT
public:
    TXrmForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TXrmForm() override;

    // The "Centrale XRM" menu entry: opens the editor modally at sub-panel 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current sub-panel number, 0 when none.
    int podajBiezacy() const;
    // The working copy of sub-panel 1..liczbaXrm.
    Xrm* kopia(int numer) const;

    // Copies the fields of `z` that differ from `wzor` into `cel` through its setters.
    static void przepisz(const Xrm& z, const Xrm& wzor, Xrm& cel);

protected:
    void zapiszKopie() override;

private:
    enum Czesc { czescPk, czescLk1, czescLk2, czescBhu };
    void pokaz();
    void ustawienia(Czesc czesc);

    KopieRobocze<Xrm> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* polozenie = nullptr;
    QGroupBox* grupa = nullptr;
    QCheckBox* pu = nullptr;
    QCheckBox* pk = nullptr;
    QCheckBox* lk1 = nullptr;
    QCheckBox* lk2 = nullptr;
    QCheckBox* bhu = nullptr;
    QPushButton* bhuUstawienia = nullptr;
};
