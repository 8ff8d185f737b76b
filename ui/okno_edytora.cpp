#include "ui/okno_edytora.h"

#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/stos.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCoreApplication>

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

QEvent::Type ZdarzenieZatwierdzenia::typ() {
    static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
    return t;
}

OknoEdytora::OknoEdytora(QWidget* rodzic, UslugiDialogow& dialogi)
    : QDialog(rodzic), dialogi(dialogi) {}

OknoEdytora::~OknoEdytora() = default;

Stos& OknoEdytora::stosRoboczy() {
    if (!stos) {
        const Stos* zywy = biezacaCentrala != nullptr ? biezacaCentrala->stos : nullptr;
        stos = zywy != nullptr ? std::make_unique<Stos>(*zywy) : std::make_unique<Stos>();
    }
    return *stos;
}

void OknoEdytora::zatwierdz() {
    if (biezacaCentrala != nullptr) {
        const WstrzymanaTransmisja wstrzymana;
        zapiszKopie();
        if (stos && biezacaCentrala->stos != nullptr) *biezacaCentrala->stos = *stos;
        biezacaCentrala->ustalZmiany(1);
    }
    zatwierdzone = true;
    accept();
    // Each window below, up to the one that takes it (the main window).
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        ZdarzenieZatwierdzenia z;
        z.ignore();
        QCoreApplication::sendEvent(w, &z);
        if (z.isAccepted()) break;
    }
}

void OknoEdytora::done(int wynik) {
    if (!(zatwierdzone && wynik == QDialog::Accepted) && !dialogi.ostrzezenie(this, tekstQ(51001)))
        return; // the user keeps working
    QDialog::done(wynik);
}
