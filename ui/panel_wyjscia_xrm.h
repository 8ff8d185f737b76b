// One switched output of a sub-panel (output PK, or output LS 1..4 of its BHU module): type with
// its text, variant with its text, and its zones in the calling window's stack copy. The output is
// the XRM window's record copy, edited directly. An accepted type sets the variant to 1 at once;
// the output's zones stay through a change of mode (they are dropped when a configuration is read
// back).
#pragma once

#include <QWidget>

class PowiazaniaPol;
class PrzypisaneStrefy;
class QComboBox;
class QPlainTextEdit;
class Stos;
class UslugiDialogow;
class Xrm;

class PanelWyjsciaXrm : public QWidget {
    Q_OBJECT
public:
    PanelWyjsciaXrm(UslugiDialogow& dialogi, Stos& stosRoboczy, QWidget* rodzic);

    // Output 0 is PK, 1..4 the BHU outputs.
    void ustal(Xrm* xrm, int wyjscie);
    void odswiez();

    QComboBox* typ() const { return typCombo; }
    QComboBox* wariant() const { return wariantCombo; }
    PrzypisaneStrefy* strefy() const { return przypisane; }

private:
    void wypelnijWarianty();

    Xrm* xrm = nullptr;
    int wyjscie = 0;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* typCombo = nullptr;
    QPlainTextEdit* opisTypu = nullptr;
    QComboBox* wariantCombo = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
    int typListy = -1; // the type the variant list is filled for
};
