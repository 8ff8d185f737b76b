// The kinds of the element table in table order: where each starts, and which one an index
// falls in.
#pragma once

#include <array>

class Centrala;

// Line elements, zones, WIO, PK, LS, LK, BLC, WOU, HRN, HVA, WMI, BRX, BRX PK, BRX LK, BRX
// parameters, XGN 200, XGN 300, XRM, the stack.
inline constexpr int liczbaRodzajowTablicy = 19;

// The first index of every kind, in table order; the last is the stack.
std::array<int, liczbaRodzajowTablicy> poczatkiRodzajow(const Centrala& c);

// The kind of a table entry: 0 for the line elements, then one more for each range of the table
// in order (zones, WIO, ... the stack).
int rodzajWpisu(const Centrala& c, int indeks);
