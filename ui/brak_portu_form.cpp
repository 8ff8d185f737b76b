#include "ui/brak_portu_form.h"

// Builds the missing-port message with a critical icon and one button returning Rejected, so
// closing the window gives the same result.
TBrakPortuForm::TBrakPortuForm(QWidget* rodzic)
    : OknoKomunikatu("TBrakPortuForm", 16001, {56002, 56003},
                     {{"PracaBezCentraliButton", 23005, wynikPracaBezCentrali}},
                     "PracaBezCentraliButton", QStyle::SP_MessageBoxCritical, rodzic) {}
