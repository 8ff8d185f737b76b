/*
 * Builds the window for one BTZ module of an XGN 300 unit. Layout and bindings come from
 * OknoModuluPk, which is given the module the unit returns for `indeks`.
 */
#include "ui/btz_form.h"

#include "elements/outputs/xgn30.h"
#include "ui/teksty_qt.h"

TBtzForm::TBtzForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka, int indeks)
    : OknoModuluPk(rodzic, dialogi, jednostka, *jednostka.podajModulBtz(indeks), indeks,
                   tekstQ(69022), formatujQ(69033, jednostka.podajNumer(), indeks)) {
    setObjectName("TBtzForm");
}
