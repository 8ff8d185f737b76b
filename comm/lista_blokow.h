// A run of the engine over a list of blocks rather than over the element table: the write of the
// objects that changed, and the reads that check what the panel holds. Each block goes out once,
// in list order, and counts once in the progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/element_systemu.h"

struct BlokListy {
    std::uint8_t nrFunkcji = 0; // of the write, or of the read request
    Bajty dane;                 // the block written, or the read request's payload
    std::size_t najkrotszy = 0; // a read: the shortest payload its reply may carry
    std::string nazwa;          // shown while it travels, in the language's code page
    // A read: the payload the panel answered with, once it has.
    std::optional<Bajty> odczytane;
};
