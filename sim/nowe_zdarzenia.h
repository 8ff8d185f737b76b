// When the simulated panel records the new events asked for on its command line: one every
// period from the start, or all those still to come at once when asked.
#pragma once

#include <chrono>

namespace sim {

class NoweZdarzenia {
public:
    using Zegar = std::chrono::steady_clock;

    NoweZdarzenia(int liczba, std::chrono::milliseconds okres, Zegar::time_point start)
        : pozostale(liczba), okres(okres), nastepne(start + okres) {}

    // How many are due at `teraz` (all that remain with `wszystkie`); they count as recorded.
    int doZapisania(Zegar::time_point teraz, bool wszystkie);
    // How long the simulator may wait for requests before the next one is due.
    std::chrono::milliseconds czasDoNastepnego(Zegar::time_point teraz,
                                               std::chrono::milliseconds najdluzej) const;
    int podajPozostale() const { return pozostale; }

private:
    int pozostale;
    std::chrono::milliseconds okres;
    Zegar::time_point nastepne;
};

} // namespace sim
