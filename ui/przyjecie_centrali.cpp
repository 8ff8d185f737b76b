/*
 * Picks the panel model to adopt once a connection attempt ends. On success the detected model is
 * taken and retrying resumes. Otherwise, and only while no model is set, it tries the remembered
 * model, then the user's choice, then the default in turn. Retrying then stops and the serial port
 * is closed.
 */
#include "ui/przyjecie_centrali.h"

#include "comm/port_rs.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/zmiana_centrali.h"
#include "ui/otoczenie_okien.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wybor_centrali_form.h"

namespace {
constexpr int modelDomyslny = 4; // the 7800
}

void przyjmijCentrale(bool polaczono, QWidget* rodzic, OtoczenieOkien& otoczenie) {
    if (polaczono) {
        zmienTypCentrali(biezacaCentrala->podajTypWykryty(), otoczenie);
        otoczenie.wznowPonawianie();
        return;
    }
    if (biezacaCentrala->podajTypCentrali() == 0) {
        if (const int zapamietany = biezacaCentrala->podajTypZapamietany(); zapamietany != 0) {
            zmienTypCentrali(zapamietany, otoczenie);
        } else {
            TWyborCentraliForm okno(rodzic);
            if (otoczenie.podajDialogi().wykonaj(okno) == QDialog::Accepted)
                zmienTypCentrali(okno.podajWybranyTyp(), otoczenie);
            // This covers both a cancelled window and a choice that still left the model at 0.
            if (biezacaCentrala->podajTypCentrali() == 0)
                zmienTypCentrali(modelDomyslny, otoczenie);
        }
    }
    otoczenie.zatrzymajPonawianie();
    if (portRS != nullptr) portRS->zamknijPort();
}
