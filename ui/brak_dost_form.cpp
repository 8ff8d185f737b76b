/*
 * Builds the access-error message with a critical icon, two text lines, and retry and end buttons
 * returning Accepted and Rejected.
 */
#include "ui/brak_dost_form.h"

TBrakDostForm::TBrakDostForm(QWidget* rodzic)
    : OknoKomunikatu("TBrakDostForm", 15001, {15002, 15003},
                     {{"PonowButton", 15004, wynikPonow}, {"ZakonczButton", 15005, wynikZakoncz}},
                     "PonowButton", QStyle::SP_MessageBoxCritical, rodzic) {}
