/*
 * Drives the engine's retry tick from a one-second QTimer on the user-interface thread, starting
 * or stopping it to match the engine's on-line state. Every method stops the timer when the global
 * engine is null.
 */
#include "ui/timer_ponowienia.h"

#include "comm/transmisja.h"
#include "core/globalne.h"

TimerPonowienia::TimerPonowienia() {
    timer.setObjectName(QStringLiteral("TimerPonowienia"));
    timer.setInterval(okres);
    // The connection's context is the member timer itself, so it is torn down with this object and
    // never calls into a destroyed TimerPonowienia.
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { tik(); });
}

void TimerPonowienia::wznow() {
    if (transmisja != nullptr && transmisja->timerPonowieniaOn())
        timer.start();
    else
        timer.stop();
}

void TimerPonowienia::zatrzymaj() {
    if (transmisja != nullptr) transmisja->timerPonowieniaOff();
    timer.stop();
}

void TimerPonowienia::uzgodnij() {
    if (transmisja != nullptr && !transmisja->czyTrybOffLine()) {
        if (!timer.isActive()) timer.start();
    } else {
        timer.stop();
    }
}

void TimerPonowienia::tik() {
    if (transmisja == nullptr || transmisja->czyTrybOffLine()) {
        timer.stop();
        return;
    }
    transmisja->zgloszenieTimerPonowienia();
    // A port failure takes the engine off-line from inside the tick.
    if (transmisja->czyTrybOffLine()) timer.stop();
}
