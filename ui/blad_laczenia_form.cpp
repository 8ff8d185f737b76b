/*
 * A message window with a heading and two buttons: connect accepts and is the default, and working
 * without a panel rejects. ustalKomunikat adds the reason text below the heading.
 */
#include "ui/blad_laczenia_form.h"

#include "ui/teksty_qt.h"

TBladLaczeniaForm::TBladLaczeniaForm(QWidget* rodzic)
    : OknoKomunikatu("TBladLaczeniaForm", 14001, {},
                     {{"PolaczButton", 1028, wynikPolacz},
                      {"PracaBezCentraliButton", 23005, wynikPracaBezCentrali}},
                     "PolaczButton", QStyle::SP_MessageBoxCritical, rodzic) {}

void TBladLaczeniaForm::ustalKomunikat(int numer) {
    komunikat = numer;
    // The texts begin with a blank where the status bar shows them.
    ustalDopisek(tekstQ(numer).trimmed());
}

void TBladLaczeniaForm::showEvent(QShowEvent* zdarzenie) {
    // The reason is reapplied on each show so that it follows the current language; 0 means no
    // reason has been set.
    if (komunikat != 0) ustalKomunikat(komunikat);
    OknoKomunikatu::showEvent(zdarzenie);
}
