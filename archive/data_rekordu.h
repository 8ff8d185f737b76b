// The date and time a record carries on its date line, as sortable text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace archiwum {

// The first line (lines separated by line feeds) that is a whole date, "YYYY-MM-DD" or
// "DD-MM-YYYY" (also with dots, or slashes year first), optionally followed by "hh:mm" or
// "hh:mm:ss": as "YYYY-MM-DD hh:mm:ss" (or "YYYY-MM-DD" without a time). None when no line is a
// valid date.
std::optional<std::string> dataRekordu(std::string_view tekst);

// A day given as "YYYY-MM-DD" that exists in the calendar.
bool czyPoprawnyDzien(std::string_view dzien);
// The day after a valid "YYYY-MM-DD".
std::string nastepnyDzien(std::string_view dzien);

} // namespace archiwum
