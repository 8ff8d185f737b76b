#include "report/czytnik_csv.h"

namespace {

constexpr std::string_view bomUtf8 = "\xEF\xBB\xBF";

bool czyKoniecLinii(char z) {
    return z == '\r' || z == '\n';
}

// The separator of the first record: a semicolon outside quotes makes it semicolons (column
// names hold commas, which a semicolon table leaves unquoted).
char separatorNaglowka(std::string_view tekst) {
    bool wCudzyslowie = false;
    for (char z : tekst) {
        if (z == '"')
            wCudzyslowie = !wCudzyslowie;
        else if (!wCudzyslowie && z == ';')
            return ';';
        else if (!wCudzyslowie && czyKoniecLinii(z))
            break;
    }
    return ',';
}

} // namespace

TabelaCsv czytajCsv(std::string_view tekst) {
    TabelaCsv t;
    if (tekst.starts_with("\xFF\xFE") || tekst.starts_with("\xFE\xFF")) {
        t.bledy.push_back({1, 1, BladCsv::Rodzaj::utf16});
        return t;
    }
    if (tekst.starts_with(bomUtf8)) tekst.remove_prefix(bomUtf8.size());
    t.separator = separatorNaglowka(tekst);
    // A spreadsheet may name its separator on a first line of its own, which it does not show
    // as a row.
    for (const char separator : {',', ';'}) {
        const std::string linia = std::string("sep=") + separator;
        if (!tekst.starts_with(linia) ||
            (tekst.size() > linia.size() && !czyKoniecLinii(tekst[linia.size()])))
            continue;
        t.separator = separator;
        tekst.remove_prefix(linia.size());
        if (tekst.starts_with("\r")) tekst.remove_prefix(1);
        if (tekst.starts_with("\n")) tekst.remove_prefix(1);
    }

    std::vector<std::string> rekord;
    std::size_t i = 0;
    const std::size_t n = tekst.size();
    while (i < n) {
        // One field, from its first character.
        const int wiersz = static_cast<int>(t.wiersze.size()) + 1;
        const int kolumna = static_cast<int>(rekord.size()) + 1;
        std::string pole;
        if (tekst[i] == '"') {
            ++i;
            bool zamkniete = false;
            while (i < n) {
                if (tekst[i] != '"') {
                    pole += tekst[i++];
                } else if (i + 1 < n && tekst[i + 1] == '"') {
                    pole += '"';
                    i += 2;
                } else {
                    ++i;
                    zamkniete = true;
                    break;
                }
            }
            if (!zamkniete) {
                t.bledy.push_back({wiersz, kolumna, BladCsv::Rodzaj::bezZamkniecia});
                rekord.push_back(std::move(pole));
                t.wiersze.push_back(std::move(rekord));
                return t;
            }
            if (i < n && tekst[i] != t.separator && !czyKoniecLinii(tekst[i])) {
                t.bledy.push_back({wiersz, kolumna, BladCsv::Rodzaj::poZamknieciu});
                while (i < n && tekst[i] != t.separator && !czyKoniecLinii(tekst[i])) ++i;
            }
        } else {
            // A quote inside an unquoted field is taken as it stands.
            const std::size_t poczatek = i;
            while (i < n && tekst[i] != t.separator && !czyKoniecLinii(tekst[i])) ++i;
            pole.assign(tekst.substr(poczatek, i - poczatek));
        }
        rekord.push_back(std::move(pole));
        if (i < n && tekst[i] == t.separator) {
            ++i;
            // A separator at the very end still opens one last, empty field.
            if (i == n) rekord.emplace_back();
            continue;
        }
        // The end of the record: CR LF, LF or CR.
        if (i < n && tekst[i] == '\r') {
            ++i;
            if (i < n && tekst[i] == '\n') ++i;
        } else if (i < n) {
            ++i;
        }
        t.wiersze.push_back(std::move(rekord));
        rekord.clear();
    }
    if (!rekord.empty()) t.wiersze.push_back(std::move(rekord));
    return t;
}
