// The program's sounds: both are in the resources, and playing them where there may be no sound
// device (the offscreen test machine) neither fails nor blocks.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "ui/dzwieki.h"

TEST(Dzwieki, ResourcesAreWaveFilesAndPlayingNeverFails) {
    Dzwieki dzwieki;
    for (const char* zasob : {":/dzwieki/blad.wav", ":/dzwieki/koniec.wav"}) {
        QFile f(zasob);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zasob;
        const QByteArray naglowek = f.read(12);
        EXPECT_TRUE(naglowek.startsWith("RIFF") && naglowek.endsWith("WAVE")) << zasob;
    }
    dzwieki.bladTransmisji();
    dzwieki.koniecTransmisji();
    dzwieki.koniecTransmisji(); // again while it may still be playing
    QCoreApplication::processEvents();
}
