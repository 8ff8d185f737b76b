// The protocol engine's retry timer: once a second, while the engine is on-line, one retry tick
// on the user-interface thread. The engine itself owns no clock.
#pragma once

#include <QTimer>

class TimerPonowienia {
public:
    static constexpr int okres = 1000; // ms

    TimerPonowienia();
    // The engine goes on-line and the timer runs, only while the port is open.
    void wznow();
    // The engine goes off-line and the timer stops.
    void zatrzymaj();
    bool czyAktywny() const { return timer.isActive(); }
    // One tick, as the timer gives it.
    void tik();

private:
    QTimer timer;
};
