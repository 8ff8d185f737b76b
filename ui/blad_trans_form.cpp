/*
 * A message window with a heading, one line of explanation, and resume (default, accepts) or end
 * (rejects).
 */
#include "ui/blad_trans_form.h"

TBladTransForm::TBladTransForm(QWidget* rodzic)
    : OknoKomunikatu("TBladTransForm", 14001, {14002},
                     {{"WznowButton", 14003, wynikWznow}, {"ZakonczButton", 14004, wynikZakoncz}},
                     "WznowButton", QStyle::SP_MessageBoxCritical, rodzic) {}
