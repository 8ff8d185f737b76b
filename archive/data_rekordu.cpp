/*
 * Finds a record's date line and turns it into sortable text, and checks and steps the
 * "YYYY-MM-DD" days used in searches. Small readers advance an index only on a match, and
 * czytajDate and czytajCzas fill a Chwila from them. dataLinii trims a line, requires the whole
 * line to be a date with an optional time, and checks it against the calendar, while dataRekordu
 * tries each line in turn.
 */
#include "archive/data_rekordu.h"

#include <chrono>
#include <cstdio>

namespace archiwum {

namespace {

// Reads `n` digits at `i`, moving past them.
bool cyfry(std::string_view s, std::size_t& i, std::size_t n, int& wartosc) {
    // A failure leaves i where it was, though wartosc may already hold some of the digits.
    if (i + n > s.size()) return false;
    wartosc = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const char c = s[i + k];
        if (c < '0' || c > '9') return false;
        wartosc = wartosc * 10 + (c - '0');
    }
    i += n;
    return true;
}

bool znak(std::string_view s, std::size_t& i, char z) {
    if (i >= s.size() || s[i] != z) return false;
    ++i;
    return true;
}

struct Chwila {
    int rok = 0, miesiac = 0, dzien = 0;
    // godzina stays -1 when the line has no time, which selects the date-only format at the end.
    int godzina = -1, minuta = 0, sekunda = 0;
};

// The date part, year first or day first; the separator is the same twice.
bool czytajDate(std::string_view s, std::size_t& i, Chwila& c) {
    const std::size_t poczatek = i;
    // Each separator is tried year first and then day first, both from the same start. For
    // "05.03.2024" both dash forms fail and the dotted year-first form fails; the dotted day-first
    // form gives day 5, month 3 and year 2024.
    for (const char sep : {'-', '.', '/'}) {
        i = poczatek;
        if (cyfry(s, i, 4, c.rok) && znak(s, i, sep) && cyfry(s, i, 2, c.miesiac) &&
            znak(s, i, sep) && cyfry(s, i, 2, c.dzien))
            return true;
        // Day first only with dashes and dots: with slashes the order of day and month is not
        // known.
        i = poczatek;
        if (sep != '/' && cyfry(s, i, 2, c.dzien) && znak(s, i, sep) && cyfry(s, i, 2, c.miesiac) &&
            znak(s, i, sep) && cyfry(s, i, 4, c.rok))
            return true;
    }
    return false;
}

bool czytajCzas(std::string_view s, std::size_t& i, Chwila& c) {
    if (!cyfry(s, i, 2, c.godzina) || !znak(s, i, ':') || !cyfry(s, i, 2, c.minuta)) return false;
    // Seconds are optional, so "14:07" leaves sekunda at 0 and is written as "14:07:00".
    if (znak(s, i, ':') && !cyfry(s, i, 2, c.sekunda)) return false;
    return c.godzina < 24 && c.minuta < 60 && c.sekunda < 60;
}

bool czyDzienKalendarza(int rok, int miesiac, int dzien) {
    using namespace std::chrono;
    return year_month_day{year{rok}, month{static_cast<unsigned>(miesiac)},
                          day{static_cast<unsigned>(dzien)}}
        .ok();
}

std::optional<std::string> dataLinii(std::string_view linia) {
    const auto p = linia.find_first_not_of(' ');
    if (p == std::string_view::npos) return std::nullopt;
    linia = linia.substr(p, linia.find_last_not_of(' ') - p + 1);
    Chwila c;
    std::size_t i = 0;
    if (!czytajDate(linia, i, c)) return std::nullopt;
    if (i < linia.size()) {
        // The time must be separated from the date, but any run of spaces and 'T' characters is
        // accepted between them.
        if (linia[i] != ' ' && linia[i] != 'T') return std::nullopt;
        while (i < linia.size() && (linia[i] == ' ' || linia[i] == 'T')) ++i;
        if (!czytajCzas(linia, i, c) || i != linia.size()) return std::nullopt;
    }
    // The ranges are checked here: "2023-02-29" and a month of 13 both fail ok(), and years before
    // 1900 are refused.
    if (c.rok < 1900 || !czyDzienKalendarza(c.rok, c.miesiac, c.dzien)) return std::nullopt;
    char b[32];
    if (c.godzina < 0)
        std::snprintf(b, sizeof b, "%04d-%02d-%02d", c.rok, c.miesiac, c.dzien);
    else
        std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", c.rok, c.miesiac, c.dzien,
                      c.godzina, c.minuta, c.sekunda);
    return std::string(b);
}

} // namespace

std::optional<std::string> dataRekordu(std::string_view tekst) {
    // poczatek may equal the size, so an empty text, or one ending in a line feed, still tests one
    // final empty line, which dataLinii rejects.
    for (std::size_t poczatek = 0; poczatek <= tekst.size();) {
        const std::size_t lf = tekst.find('\n', poczatek);
        const std::size_t koniec = lf == std::string_view::npos ? tekst.size() : lf;
        if (auto d = dataLinii(tekst.substr(poczatek, koniec - poczatek))) return d;
        if (lf == std::string_view::npos) break;
        poczatek = lf + 1;
    }
    return std::nullopt;
}

bool czyPoprawnyDzien(std::string_view dzien) {
    Chwila c;
    std::size_t i = 0;
    return cyfry(dzien, i, 4, c.rok) && znak(dzien, i, '-') && cyfry(dzien, i, 2, c.miesiac) &&
           znak(dzien, i, '-') && cyfry(dzien, i, 2, c.dzien) && i == dzien.size() &&
           czyDzienKalendarza(c.rok, c.miesiac, c.dzien);
}

std::string nastepnyDzien(std::string_view dzien) {
    using namespace std::chrono;
    Chwila c;
    std::size_t i = 0;
    cyfry(dzien, i, 4, c.rok);
    // The separators are skipped without checking, so the argument must already have passed
    // czyPoprawnyDzien.
    ++i;
    cyfry(dzien, i, 2, c.miesiac);
    ++i;
    cyfry(dzien, i, 2, c.dzien);
    // Going through sys_days carries the day over into the next month and year: "2023-12-31" gives
    // "2024-01-01", and "2024-02-28" gives "2024-02-29".
    const year_month_day d{
        sys_days{year_month_day{year{c.rok}, month{static_cast<unsigned>(c.miesiac)},
                                day{static_cast<unsigned>(c.dzien)}}} +
        days{1}};
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return b;
}

} // namespace archiwum
