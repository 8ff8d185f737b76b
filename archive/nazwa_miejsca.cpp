/*
 * Checks the site names a user types and derives a default name from a configuration file's path.
 * nazwaMiejsca trims spaces and tabs at both ends, then refuses any name that is too long or is
 * not readable UTF-8.
 */
#include "archive/nazwa_miejsca.h"

#include <filesystem>

namespace archiwum {

namespace {

// Well-formed UTF-8 without control characters (C0, DEL and C1).
bool czyCzytelnyUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Lead bytes 0xC0, 0xC1 and 0xF5 and above are refused here, as are stray continuation
        // bytes. For "é" (C3 A9) the length is 2 and the value is 0x03 << 6 | 0x29 = 0xE9.
        const std::size_t dlugosc = b < 0x80                 ? 1
                                    : b >= 0xC2 && b <= 0xDF ? 2
                                    : b >= 0xE0 && b <= 0xEF ? 3
                                    : b >= 0xF0 && b <= 0xF4 ? 4
                                                             : 0;
        if (dlugosc == 0 || i + dlugosc > s.size()) return false;
        char32_t znak = dlugosc == 1 ? b : b & (0x7F >> dlugosc);
        for (std::size_t k = 1; k < dlugosc; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            znak = znak << 6 | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are no UTF-8.
        if ((dlugosc == 3 && znak < 0x800) || (dlugosc == 4 && znak < 0x10000) || znak > 0x10FFFF ||
            (znak >= 0xD800 && znak <= 0xDFFF))
            return false;
        if (znak < 0x20 || (znak >= 0x7F && znak < 0xA0)) return false;
        i += dlugosc;
    }
    return true;
}

} // namespace

std::optional<std::string> nazwaMiejsca(std::string_view podana) {
    const auto p = podana.find_first_not_of(" \t");
    if (p == std::string_view::npos) return std::nullopt;
    const auto k = podana.find_last_not_of(" \t");
    const std::string_view nazwa = podana.substr(p, k - p + 1);
    // The limit counts the bytes of the trimmed name, not its characters.
    if (nazwa.size() > maksDlugoscNazwyMiejsca || !czyCzytelnyUtf8(nazwa)) return std::nullopt;
    return std::string(nazwa);
}

std::string domyslnaNazwaMiejsca(std::string_view sciezkaKonfiguracji) {
    // Only the stem is kept: "sklep.ini" gives "sklep" and "a.b.ini" gives "a.b". The result is
    // not passed through nazwaMiejsca.
    return std::filesystem::path(sciezkaKonfiguracji).stem().string();
}

} // namespace archiwum
