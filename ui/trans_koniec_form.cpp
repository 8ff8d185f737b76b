/*
 * Configures the end-of-transmission message window. Its three buttons map to two results, and the
 * transmission type decides which buttons are visible and which one is the default.
 */
#include "ui/trans_koniec_form.h"

#include "comm/stan_transmisji.h"
#include "ui/teksty_qt.h"

#include <QPushButton>

TTransKoniecForm::TTransKoniecForm(QWidget* rodzic)
    : OknoKomunikatu("TTransKoniecForm", 17001, {17002},
                     {{"OKButton", 17003, wynikBezZapisu},
                      {"ZakonczButton", 17004, wynikBezZapisu},
                      {"ZakonczZZapisemButton", 17005, wynikZZapisem}},
                     "OKButton", QStyle::SP_MessageBoxInformation, rodzic) {
    // Starts in the test layout, so a window whose type is never set shows only OK.
    ustalTyp(typTransmisji::Test);
}

void TTransKoniecForm::ustalTyp(int typ) {
    // A read shows both end buttons and defaults to saving. Any other type shows OK alone.
    const bool odczyt = typ == typTransmisji::Odczyt;
    przycisk("OKButton")->setVisible(!odczyt);
    przycisk("ZakonczButton")->setVisible(odczyt);
    przycisk("ZakonczZZapisemButton")->setVisible(odczyt);
    ustalDomyslny(odczyt ? "ZakonczZZapisemButton" : "OKButton");
}

void TTransKoniecForm::ustalNiedokonczona(const QString& opis) {
    // Text 18002 heads the note, and the caller's description follows on its own line.
    ustalDopisek(tekstQ(18002) + QLatin1Char('\n') + opis);
}
