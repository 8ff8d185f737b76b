// Reading CSV text as spreadsheets write it (RFC 4180): fields quoted where they hold the
// separator, quotes or line breaks, records ended by CRLF, LF or CR, an optional UTF-8 byte order
// mark, and comma or semicolon separators (spreadsheets set to Polish write semicolons), whichever
// the first record uses outside quotes or a first line "sep=;" names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct BladCsv {
    enum class Rodzaj {
        utf16,         // the text is UTF-16 (its byte order mark), not UTF-8
        bezZamkniecia, // a quoted field is not closed before the end of the text
        poZamknieciu,  // characters between a closing quote and the end of its field
    };
    int wiersz = 0;  // record, 1 the first
    int kolumna = 0; // field, 1 the first
    Rodzaj rodzaj = Rodzaj::utf16;
};

struct TabelaCsv {
    // The records in order: wiersze[0] is row 1. Fields are the bytes between the separators,
    // quotes removed; the text is not checked for UTF-8 here.
    std::vector<std::vector<std::string>> wiersze;
    char separator = ',';
    // What made the text unreadable; the records up to it are kept. An unclosed quote ends the
    // reading, characters after a closing quote are dropped and the reading goes on.
    std::vector<BladCsv> bledy;
};

TabelaCsv czytajCsv(std::string_view tekst);
