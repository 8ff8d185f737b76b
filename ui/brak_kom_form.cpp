#include "ui/brak_kom_form.h"

// Builds the no-communication message with a critical icon, one text line, and resume and end
// buttons returning Accepted and Rejected.
TBrakKomForm::TBrakKomForm(QWidget* rodzic)
    : OknoKomunikatu("TBrakKomForm", 16001, {16002},
                     {{"WznowButton", 16004, wynikWznow}, {"ZakonczButton", 16003, wynikZakoncz}},
                     "WznowButton", QStyle::SP_MessageBoxCritical, rodzic) {}
