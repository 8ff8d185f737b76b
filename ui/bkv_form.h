// "Modul BKV": the BKV module of an XGN 300 unit copy.
#pragma once

#include "ui/okno_modulu_pk.h"

class TBkvForm : public OknoModuluPk {
    Q_OBJECT
public:
    // `jednostka` is the XGN 300 window's copy.
    TBkvForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka);
};
