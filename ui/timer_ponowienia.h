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
    // Follows the engine after a step that may have taken it on-line or off-line (a connection
    // attempt): runs while it is on-line, stops otherwise, without changing the engine.
    void uzgodnij();
    bool czyAktywny() const { return timer.isActive(); }
    // One tick, as the timer gives it.
    void tik();

private:
    QTimer timer;
};
