/*
 * Builds the interruption window on the shared message window, with Resume as the default button
 * and a warning icon.
 */
#include "ui/trans_przerwana_form.h"

TTransPrzerwanaForm::TTransPrzerwanaForm(QWidget* rodzic)
    : OknoKomunikatu("TTransPrzerwanaForm", 18001, {18002},
                     {{"ZakonczButton", 18003, wynikZakoncz}, {"WznowButton", 18004, wynikWznow}},
                     "WznowButton", QStyle::SP_MessageBoxWarning, rodzic) {}
