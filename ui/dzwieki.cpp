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

void Dzwieki::bladTransmisji() {
    if (blad != nullptr) blad->play();
}

void Dzwieki::koniecTransmisji() {
    if (koniec != nullptr) koniec->play();
}
