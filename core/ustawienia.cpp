/*
 * Encodes and decodes the settings as a flat byte record: four port characters, a length-prefixed
 * folder, a one-byte marker, a length-prefixed language name and an optional type byte. Encoding
 * takes its values from the process-wide objects and falls back to empty text, "polish" and 0 when
 * one is absent. Decoding applies each field as soon as it is read, so data damaged later in the
 * record still leaves the earlier fields applied.
 */
#include "core/ustawienia.h"

#include <filesystem>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "lang/language.h"
#include "platform/pliki.h"

namespace {

// The first four characters of a serial device path where the file format comes from; read and
// never used.
constexpr char polePortu[4] = {'\\', '\\', '.', '\\'};
constexpr std::uint8_t znacznik = 1;
// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t maksRozmiar = 4096;

} // namespace

std::vector<std::uint8_t> zakodujUstawienia() {
    std::vector<std::uint8_t> d(std::begin(polePortu), std::end(polePortu));
    auto dopiszTekst = [&d](const std::string& t) {
        // Texts longer than 255 bytes are cut to fit the one-byte length.
        const std::size_t n = std::min<std::size_t>(t.size(), 255);
        d.push_back(static_cast<std::uint8_t>(n));
        d.insert(d.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
    };
    dopiszTekst(plik != nullptr ? plik->podajOstatniKatalog() : std::string());
    d.push_back(znacznik);
    dopiszTekst(jezyk != nullptr ? jezyk->podajJezyk() : std::string("polish"));
    d.push_back(static_cast<std::uint8_t>(
        biezacaCentrala != nullptr ? biezacaCentrala->podajTypCentrali() : 0));
    return d;
}

WynikUstawien zastosujUstawienia(std::span<const std::uint8_t> d) {
    if (d.size() > maksRozmiar) return WynikUstawien::uszkodzony;
    // Decoding skips the port characters without checking them.
    std::size_t i = sizeof polePortu;
    auto czytajTekst = [&d, &i](std::string& t) {
        // A text is accepted only when its length byte and all of its bytes lie inside the data.
        if (i >= d.size() || i + 1 + d[i] > d.size()) return false;
        t.assign(d.begin() + static_cast<std::ptrdiff_t>(i + 1),
                 d.begin() + static_cast<std::ptrdiff_t>(i + 1 + d[i]));
        i += 1 + d[i];
        return true;
    };
    std::string katalog, nazwaJezyka;
    if (d.size() < i || !czytajTekst(katalog)) return WynikUstawien::uszkodzony;
    if (plik != nullptr) plik->ustalOstatniKatalog(katalog);
    // The marker is skipped unread; if the data ends here, the next text read fails.
    ++i; // the marker
    if (!czytajTekst(nazwaJezyka)) return WynikUstawien::uszkodzony;
    // An empty language name leaves the language as it was.
    if (jezyk != nullptr && !nazwaJezyka.empty()) jezyk->ustawJezyk(nazwaJezyka);
    // The panel type byte is optional.
    if (i < d.size() && biezacaCentrala != nullptr) biezacaCentrala->ustalTypZapamietany(d[i]);
    return WynikUstawien::odczytano;
}

bool zapiszUstawienia(const std::string& sciezka, std::string* powod) {
    std::error_code blad;
    const auto katalog = std::filesystem::path(sciezka).parent_path();
    // create_directories returns false without an error for a folder that already exists, so only
    // a set error counts as failure.
    if (!katalog.empty() && !std::filesystem::create_directories(katalog, blad) && blad) {
        if (powod != nullptr) *powod = "cannot create " + katalog.string() + ": " + blad.message();
        return false;
    }
    const auto dane = zakodujUstawienia();
    return platform::zapiszPlik(sciezka, dane, powod);
}

WynikUstawien odczytajUstawienia(const std::string& sciezka) {
    const auto dane = platform::czytajPlik(sciezka, maksRozmiar);
    if (!dane)
        return std::filesystem::exists(sciezka) ? WynikUstawien::uszkodzony : WynikUstawien::brak;
    return zastosujUstawienia(*dane);
}
