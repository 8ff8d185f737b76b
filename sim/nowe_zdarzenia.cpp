/*
 * Counts the new events that are due against a moving deadline, and tells the read loop how long
 * it may wait before the next one.
 */
#include "sim/nowe_zdarzenia.h"

#include <algorithm>

namespace sim {

int NoweZdarzenia::doZapisania(Zegar::time_point teraz, bool wszystkie) {
    int n = 0;
    if (wszystkie) {
        n = pozostale;
    } else {
        // Catches up on missed periods. With a period of 1 s, the next due at 1 s and now at 3.5
        // s, this gives n = 3 and next at 4 s.
        while (n < pozostale && teraz >= nastepne) {
            ++n;
            nastepne += okres;
        }
    }
    pozostale -= n;
    return n;
}

std::chrono::milliseconds
NoweZdarzenia::czasDoNastepnego(Zegar::time_point teraz,
                                std::chrono::milliseconds najdluzej) const {
    if (pozostale == 0) return najdluzej;
    // Rounded up so the wait never ends early. The clamp gives 0 when an event is overdue.
    const auto zostalo = std::chrono::ceil<std::chrono::milliseconds>(nastepne - teraz);
    return std::clamp(zostalo, std::chrono::milliseconds{0}, najdluzej);
}

} // namespace sim
