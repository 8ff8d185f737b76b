// "Wyjście PK": output PK of a sub-panel. It edits the XRM window's record copy directly and its
// zones in a second copy of the XRM window's stack copy, written back into that copy on OK.
#pragma once

#include "ui/okno_edytora.h"

class PanelWyjsciaXrm;
class QPushButton;
class Xrm;

class TWyjsciePkForm : public OknoEdytora {
    Q_OBJECT
public:
    TWyjsciePkForm(QWidget* rodzic, UslugiDialogow& dialogi, Xrm& xrm, Stos& stosXrm);

    PanelWyjsciaXrm* panel() const { return wyjscie; }

protected:
    // The record is the XRM window's copy, edited directly; the base writes the stack back.
    void zapiszKopie() override {}
    void showEvent(QShowEvent* zdarzenie) override;

private:
    PanelWyjsciaXrm* wyjscie = nullptr;
    QPushButton* anulujButton = nullptr;
};
