/*
 * Editor for the signal lines, built on the shared output window with the signal line kind and two
 * text numbers.
 */
#include "ui/ls_form.h"

#include "elements/outputs/wyjscie.h"
#include "ui/uslugi_dialogow.h"

TLsForm::TLsForm(QWidget* rodzic, UslugiDialogow& dialogi)
    : OknoWyjscia(rodzic, dialogi, Wyjscie::rodzajLs, {60002, 60005}) {
    setObjectName("TLsForm");
}

int TLsForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TLsForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}
