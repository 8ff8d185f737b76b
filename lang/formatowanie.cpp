/*
 * Checks numbered templates before they are filled printf-style, and fills them into fixed-size
 * lines. konwersjeSzablonu reduces a template to its conversion letters in order.
 * wyznaczBezpiecznySzablon compares those letters with the program's own text of the same number
 * and falls back to the own text when they differ. bezpiecznySzablon goes through the language
 * object's cache once that object exists.
 */
#include "lang/formatowanie.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lang/kodowanie.h"
#include "lang/teksty_polskie.h"

#include <algorithm>

// Example: "%-5d of %s%%" gives "ds", because flags and widths are skipped and "%%" is dropped;
// "%5.2f" and "%ld" give "!", because 'f' and 'l' are not in the accepted set.
std::string konwersjeSzablonu(std::string_view szablon) {
    std::string wynik;
    for (std::size_t i = 0; i < szablon.size(); ++i) {
        if (szablon[i] != '%') continue;
        ++i;
        if (i < szablon.size() && szablon[i] == '%') continue;
        while (i < szablon.size() && std::strchr("-+ #0123456789.", szablon[i]) != nullptr) ++i;
        if (i >= szablon.size() || std::strchr("diuxXcs", szablon[i]) == nullptr) return "!";
        wynik += szablon[i] == 'i' ? 'd' : szablon[i];
    }
    return wynik;
}

std::string wyznaczBezpiecznySzablon(const std::string& szablon, int numer) {
    const auto teksty = tekstyWbudowane();
    const auto it = std::lower_bound(teksty.begin(), teksty.end(), numer,
                                     [](const TekstWbudowany& t, int n) { return t.numer < n; });
    if (it == teksty.end() || it->numer != numer)
        return konwersjeSzablonu(szablon).empty() ? szablon : "";
    const std::string wlasny = utf8NaStronaKodowa(it->tekst, 1250);
    // A library text is kept only when its conversions match the own text's letter for letter and
    // in order; otherwise the own text, in Windows-1250, replaces it.
    return konwersjeSzablonu(szablon) == konwersjeSzablonu(wlasny) ? szablon : wlasny;
}

std::string bezpiecznySzablon(int numer) {
    if (jezyk != nullptr) return jezyk->podajSzablon(numer);
    return wyznaczBezpiecznySzablon(tekst(numer), numer);
}

std::string sformatuj(const char* wzor, ...) {
    char wiersz[512];
    va_list a;
    va_start(a, wzor);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Output longer than 511 bytes is cut by vsnprintf, which still ends it with a zero inside the
    // buffer.
    std::vsnprintf(wiersz, sizeof wiersz, wzor, a);
#pragma GCC diagnostic pop
    va_end(a);
    return wiersz;
}

std::string naSzerokosc(std::string tekst, std::size_t szerokosc) {
    // Pads with spaces or cuts, so the result is exactly szerokosc bytes.
    tekst.resize(szerokosc, ' ');
    return tekst;
}
