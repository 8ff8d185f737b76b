/*
 * Estimates line traffic and time. ruchZapisu and ruchOdczytu count frames and bytes in both
 * directions, and czasNaLinii turns those counts into milliseconds at a given speed.
 */
#include "comm/czas_przeslania.h"

#include "comm/ramka.h"

namespace {

constexpr long long bitowNaBajt = 11;
// Measured per request and reply beyond their wire time.
constexpr std::chrono::microseconds narzutWymiany{1000};
// A write's reply carries one status byte.
constexpr long long odpowiedzZapisu = ramka::narzutRamki + 1;

} // namespace

RuchNaLinii ruchZapisu(std::span<const ObiektKonfiguracji> obiekty) {
    RuchNaLinii r;
    for (const ObiektKonfiguracji& o : obiekty)
        for (const BlokKonfiguracji& b : o.bloki) {
            ++r.ramki;
            // Each block adds the request frame with its data, plus the status reply with its own
            // frame overhead.
            r.bajty += ramka::narzutRamki + static_cast<long long>(b.dane.size()) + odpowiedzZapisu;
        }
    return r;
}

RuchNaLinii ruchOdczytu(std::span<const BlokKonfiguracji> bloki) {
    RuchNaLinii r;
    for (const BlokKonfiguracji& b : bloki) {
        ++r.ramki;
        // A read adds two frame overheads (request and reply), the request payload, and the block
        // as the reply's payload.
        r.bajty += 2LL * ramka::narzutRamki + static_cast<long long>(b.zapytanie.size()) +
                   static_cast<long long>(b.dane.size());
    }
    return r;
}

std::chrono::milliseconds czasNaLinii(const RuchNaLinii& r, int predkosc) {
    if (predkosc <= 0) return std::chrono::milliseconds{0};
    // The result is rounded up. For example, 10 bytes at 9600 baud is 110000 / 9600 = 11.46, which
    // becomes 12 ms before the per-frame time is added. A speed of zero or less gives 0.
    const long long naLinii = (r.bajty * bitowNaBajt * 1000 + predkosc - 1) / predkosc;
    return std::chrono::milliseconds{naLinii} +
           std::chrono::duration_cast<std::chrono::milliseconds>(narzutWymiany * r.ramki);
}
