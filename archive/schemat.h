// The archive's tables, the number of their layout, and the steps that bring an archive of an
// older layout up to the current one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace archiwum {

class Baza;

// PRAGMA user_version of an archive whose tables are as this program makes them.
constexpr int wersjaSchematu = 2;
// PRAGMA application_id: tells our archive from an SQLite database of another program ("PCFA").
constexpr std::int32_t identyfikatorAplikacji = 0x50434641;

// A record's date and time as the records table keeps it: "YYYY-MM-DD hh:mm:ss", or empty
// when the text has no date line (which sorts below every date).
std::string kluczCzasu(std::string_view tekst);

// The tables of a new archive, in the open transaction: layout 1 and every step after it, so a
// new archive and one brought up to date are alike.
void utworzSchemat(Baza& baza);

// Brings the tables of layout `wersja` (1 .. wersjaSchematu - 1) to the current layout, step by
// step, in the open transaction.
void migrujSchemat(Baza& baza, int wersja);

} // namespace archiwum
