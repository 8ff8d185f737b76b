/*
 * Opens the shared PK module window on the unit's BKV module 1, at that module's address, with the
 * unit's number in the title.
 */
#include "ui/bkv_form.h"

#include "elements/outputs/xgn30.h"
#include "ui/teksty_qt.h"

TBkvForm::TBkvForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka)
    : OknoModuluPk(rodzic, dialogi, jednostka, *jednostka.podajModulBkv(1), ModulBkv::adres,
                   tekstQ(69021), formatujQ(69034, jednostka.podajNumer())) {
    setObjectName("TBkvForm");
}
