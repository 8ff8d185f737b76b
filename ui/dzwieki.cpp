#include "ui/dzwieki.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// The resources of a static library are registered by name, from outside any namespace.
static void zarejestrujZasobyDzwiekow() {
    Q_INIT_RESOURCE(dzwieki);
}

namespace {

QSoundEffect* dzwiek(const char* zasob, QObject* rodzic) {
    auto* d = new QSoundEffect(rodzic);
    d->setSource(QUrl(QString::fromLatin1(zasob)));
    return d;
}

} // namespace

Dzwieki::Dzwieki(QObject* rodzic) : QObject(rodzic) {
    zarejestrujZasobyDzwiekow();
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    blad = dzwiek("qrc:/dzwieki/blad.wav", this);
    koniec = dzwiek("qrc:/dzwieki/koniec.wav", this);
}

// Played on the thread that owns the sound, whichever thread asks.
void Dzwieki::bladTransmisji() {
    if (blad != nullptr) QMetaObject::invokeMethod(blad, &QSoundEffect::play);
}

void Dzwieki::koniecTransmisji() {
    if (koniec != nullptr) QMetaObject::invokeMethod(koniec, &QSoundEffect::play);
}
