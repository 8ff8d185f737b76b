// Every block of a configuration in the order a whole write sends it, each with what names it on
// the panel, grouped by the object it belongs to: a table entry, or for the assignment stack one
// source's list of entries (its pages).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/lista_blokow.h"
#include "core/element_systemu.h"

class Centrala;

struct IdObiektu {
    int indeks = 0;          // the table entry
    std::uint64_t klucz = 0; // the stack: its source's key; 0 for every other entry
    auto operator<=>(const IdObiektu&) const = default;
};

struct BlokKonfiguracji {
    std::uint8_t nrZapisu = 0, nrOdczytu = 0;
    Bajty dane;                 // the block as a write sends it
    Bajty zapytanie;            // the read request that asks the panel for it
    std::size_t najkrotszy = 0; // the shortest payload a read reply for it may carry

    BlokListy doZapisu(const std::string& nazwa) const;
    BlokListy doOdczytu(const std::string& nazwa) const;
};

struct ObiektKonfiguracji {
    IdObiektu id;
    int rodzaj = 0;       // the kind: the position of its range in table order
    bool wUzyciu = false; // in the XML export; for a stack source, that it has entries
    std::string nazwa;    // in the language's code page
    std::vector<BlokKonfiguracji> bloki;
};

// The root's objects with their blocks, walked as a whole write walks them with the transfer
// flags as they are set; the root is made the current one meanwhile. The stack's cursor and the
// XGN 300 units' cursors are back at their start afterwards.
std::vector<ObiektKonfiguracji> obiektyKonfiguracji(Centrala& c);
