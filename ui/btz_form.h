// "Modul BTZ": one BTZ module of an XGN 300 unit copy.
#pragma once

#include "ui/okno_modulu_pk.h"

class TBtzForm : public OknoModuluPk {
    Q_OBJECT
public:
    // `jednostka` is the XGN 300 window's copy; module `indeks` 1..4.
    TBtzForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka, int indeks);
};
