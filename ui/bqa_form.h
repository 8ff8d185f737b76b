// "Modul BQA": one BQA module of an XGN 300 unit copy, its own zone and its output.
#pragma once

#include "ui/okno_modulu.h"

class ModulBqa;
class PowiazaniaPol;
class QComboBox;

class TBqaForm : public OknoModulu {
    Q_OBJECT
public:
    // `jednostka` is the XGN 300 window's copy; module `indeks` 1..8.
    TBqaForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka, int indeks);

    PanelWyjsciaModulu* wyjscie() const { return panel; }

private:
    ModulBqa& modul;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* strefa = nullptr;
    PanelWyjsciaModulu* panel = nullptr;
};
