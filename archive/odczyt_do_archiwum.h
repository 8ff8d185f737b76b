// One read of the panel's event or alarm memory as the archive keeps it: where and how it was
// read, and its records' texts.
#pragma once

#include <string>
#include <vector>

namespace archiwum {

// The memory kinds, with the panel's codes.
constexpr int rodzajZdarzenia = 0;
constexpr int rodzajAlarmy = 2;

struct OdczytDoArchiwum {
    std::string czas; // local time of the read, "YYYY-MM-DD hh:mm:ss"
    std::string port;
    std::string model;          // as the tool shows it, "MERAK 7800"
    std::string oprogramowanie; // firmware version, "4.0"
    int rodzaj = rodzajZdarzenia;
    // The range asked for, as the user numbers entries, and what the panel said it holds.
    int pierwszy = 0;
    int ostatni = 0;
    int liczbaWPamieci = 0;
    // In UTF-8, lines separated by line feeds (see tekstRekordu), oldest first.
    std::vector<std::string> rekordy;
};

// A record's text as the archive compares and keeps it: the lines of the panel's text (which
// separates them by carriage returns, the last one usually ended by one too) joined by line
// feeds, without empty lines at the end.
std::string tekstRekordu(std::string_view utf8);

} // namespace archiwum
