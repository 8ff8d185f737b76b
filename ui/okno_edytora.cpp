#include "ui/okno_edytora.h"

#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/stos.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

namespace {

// Holds the protocol engine while the configuration is written, so that no reply handler of
// the worker sees a record half copied.
class WstrzymanaTransmisja {
public:
    WstrzymanaTransmisja() {
        if (transmisja != nullptr) transmisja->wstrzymaj();
    }
    ~WstrzymanaTransmisja() {
        if (transmisja != nullptr) transmisja->wznow();
    }
    WstrzymanaTransmisja(const WstrzymanaTransmisja&) = delete;
    WstrzymanaTransmisja& operator=(const WstrzymanaTransmisja&) = delete;
};

} // namespace

OknoEdytora::OknoEdytora(QWidget* rodzic, UslugiDialogow& dialogi)
    : QDialog(rodzic), dialogi(dialogi) {}

OknoEdytora::~OknoEdytora() = default;

Stos* OknoEdytora::zrodlo() const {
    if (stosZrodlowy != nullptr) return stosZrodlowy;
    return biezacaCentrala != nullptr ? biezacaCentrala->stos : nullptr;
}

Stos& OknoEdytora::stosRoboczy() {
    if (!stos) {
        const Stos* z = zrodlo();
        stos = z != nullptr ? std::make_unique<Stos>(*z) : std::make_unique<Stos>();
    }
    return *stos;
}

void OknoEdytora::zatwierdz() {
    if (zagniezdzone) {
        zapiszKopie();
    } else if (biezacaCentrala != nullptr) {
        const WstrzymanaTransmisja wstrzymana;
        zapiszKopie();
        if (Stos* z = zrodlo(); stos && z != nullptr) *z = *stos;
        biezacaCentrala->ustalZmiany(1);
    }
    zatwierdzone = true;
    accept();
}

void OknoEdytora::porzuc() {
    porzucone = true;
    QDialog::done(QDialog::Rejected);
}

void OknoEdytora::done(int wynik) {
    if (porzucone) {
        QDialog::done(wynik);
        return;
    }
    if (!(zatwierdzone && wynik == QDialog::Accepted) && !dialogi.ostrzezenie(this, tekstQ(51001)))
        return; // the user keeps working
    QDialog::done(wynik);
}
