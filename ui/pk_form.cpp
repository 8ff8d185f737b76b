/*
 * The relays editor is an output window of the PK kind with its pair of text numbers, run through
 * the dialog services.
 */
#include "ui/pk_form.h"

#include "elements/outputs/wyjscie.h"
#include "ui/uslugi_dialogow.h"

TPkForm::TPkForm(QWidget* rodzic, UslugiDialogow& dialogi)
    : OknoWyjscia(rodzic, dialogi, Wyjscie::rodzajPk, {60001, 60004}) {
    setObjectName("TPkForm");
}

int TPkForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TPkForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}
