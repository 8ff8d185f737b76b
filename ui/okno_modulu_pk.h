// The windows of the XGN 300 modules with two relay outputs, BTZ and BKV: PK1 and PK2, each with
// its own variant, messages and zones.
#pragma once

#include <array>

#include "ui/okno_modulu.h"

class ModulPk;

class OknoModuluPk : public OknoModulu {
    Q_OBJECT
public:
    // Output 1 (PK1) or 2 (PK2).
    PanelWyjsciaModulu* wyjscie(int pk) const { return pk == 2 ? panele[1] : panele[0]; }

protected:
    // `adres`: the module's index in the stack keys, 1..4 for BTZ, 5 for BKV.
    OknoModuluPk(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka, ModulPk& modul,
                 int adres, const QString& tytul, const QString& naglowek);

private:
    std::array<PanelWyjsciaModulu*, 2> panele{};
};
