// What a whole write and a whole read of a configuration put on the line, for the transfer
// benchmarks: their times are compared with the wire time of these bytes.
#pragma once

#include <cstdint>
#include <span>

#include "comm/ramka.h"
#include "core/centrala.h"
#include "core/element_systemu.h"
#include "sim/przejscie_zapisu.h"

// Bits a byte takes on the line: start, 8 data, parity, stop.
constexpr double bitowNaBajt = 11.0;

// Bytes on the wire of a write and of a read of the whole configuration, both directions.
struct BajtyNaLinii {
    double zapis = 0, odczyt = 0;
};

inline BajtyNaLinii policzBajty(Centrala& c) {
    BajtyNaLinii b;
    sim::przejdzJakZapis(c, [&b](ElementSystemu& e, std::span<const std::uint8_t> blok) {
        Bajty zapytanie;
        e.ustalZapytanie(zapytanie, 0);
        const double narzut = ramka::narzutRamki;
        b.zapis += (narzut + static_cast<double>(blok.size())) + (narzut + 1);
        b.odczyt += (narzut + static_cast<double>(zapytanie.size())) +
                    (narzut + static_cast<double>(blok.size()));
    });
    return b;
}
