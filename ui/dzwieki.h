// The program's two sounds: a transfer error and the end of a transfer. They play without
// waiting, whichever thread asks; where there is no sound device the program stays silent and
// carries on.
#pragma once

#include <QObject>

class QSoundEffect;

class Dzwieki : public QObject {
    Q_OBJECT

public:
    explicit Dzwieki(QObject* rodzic = nullptr);

    void bladTransmisji();
    void koniecTransmisji();

    // Whether a sound device was found when the sounds were made.
    bool czyDzwiek() const { return blad != nullptr; }

private:
    QSoundEffect* blad = nullptr;
    QSoundEffect* koniec = nullptr;
};
