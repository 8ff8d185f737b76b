// "Modul BHU": the four outputs LS 1..4 of a sub-panel's BHU module. Like the output PK window it
// edits the XRM window's record copy directly and its zones in a second copy of the XRM window's
// stack copy, written back into that copy on OK.
#pragma once

#include "ui/okno_edytora.h"

class PanelWyjsciaXrm;
class QComboBox;
class QPushButton;
class Xrm;

class TBhuForm : public OknoEdytora {
    Q_OBJECT
public:
    TBhuForm(QWidget* rodzic, UslugiDialogow& dialogi, Xrm& xrm, Stos& stosXrm);

    PanelWyjsciaXrm* panel() const { return wyjscie; }
    // The output shown, 1..4.
    int podajNumerLs() const;

protected:
    void zapiszKopie() override {}
    void showEvent(QShowEvent* zdarzenie) override;

private:
    Xrm& xrm;
    QComboBox* numerLs = nullptr;
    PanelWyjsciaXrm* wyjscie = nullptr;
    QPushButton* anulujButton = nullptr;
};
