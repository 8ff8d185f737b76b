// How long blocks take between the program and the panel: the one formula behind every expected
// time the tool shows.
#pragma once

#include <chrono>
#include <span>

#include "comm/bloki_konfiguracji.h"

// Frames and bytes, both ways, of a run.
struct RuchNaLinii {
    long long ramki = 0;
    long long bajty = 0;

    RuchNaLinii& operator+=(const RuchNaLinii& r) {
        ramki += r.ramki;
        bajty += r.bajty;
        return *this;
    }
};

// A write of the blocks: each request frame and its one-byte status reply.
RuchNaLinii ruchZapisu(std::span<const ObiektKonfiguracji> obiekty);
// Reads of the blocks: each read request and the reply that carries the block.
RuchNaLinii ruchOdczytu(std::span<const BlokKonfiguracji> bloki);

// Every byte at 11 bits (start, 8 data, parity, stop) at the line speed, and for each frame the
// time the program and the panel take between one exchange and the next, as measured against the
// simulator answering at the line's pace (bench/zapis_zmian_bench).
std::chrono::milliseconds czasNaLinii(const RuchNaLinii& r, int predkosc);
