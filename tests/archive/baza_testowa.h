// What the archive tests need besides the archive: a read made up of texts, the archive's whole
// content as one string (to tell "unchanged" exactly), a file's bytes and raw SQL.
#pragma once

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/odczyt_do_archiwum.h"

inline archiwum::OdczytDoArchiwum odczytTestowy(std::vector<std::string> teksty,
                                                int rodzaj = archiwum::rodzajZdarzenia) {
    archiwum::OdczytDoArchiwum o;
    o.czas = "2025-05-06 07:08:09";
    o.port = "pts/7";
    o.model = "MERAK 7800";
    o.oprogramowanie = "4.0";
    o.rodzaj = rodzaj;
    o.pierwszy = 1;
    o.ostatni = static_cast<int>(teksty.size());
    o.liczbaWPamieci = o.ostatni;
    o.rekordy = std::move(teksty);
    return o;
}

// Event n's text, with its own date line.
inline std::string tekstZdarzenia(int n, const std::string& nazwa = "Uszkodzenie linii") {
    char data[32];
    std::snprintf(data, sizeof data, "2024-%02d-%02d %02d:%02d:00", 1 + n / 600 % 12,
                  1 + n / 24 % 28, n % 24, n % 60);
    return nazwa + "\nStrefa " + std::to_string(n % 50 + 1) + "\n" + data;
}

inline std::vector<std::string> zdarzenia(int od, int doN) {
    std::vector<std::string> t;
    for (int n = od; n <= doN; ++n) t.push_back(tekstZdarzenia(n));
    return t;
}

// Runs SQL on the file with its own connection; the rows as text, a row a line.
inline std::string sql(const std::string& sciezka, const std::string& polecenie) {
    sqlite3* b = nullptr;
    std::string wynik;
    if (sqlite3_open_v2(sciezka.c_str(), &b, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            b, polecenie.c_str(),
            [](void* w, int n, char** wartosci, char**) {
                auto& s = *static_cast<std::string*>(w);
                for (int i = 0; i < n; ++i) s += std::string(wartosci[i] ? wartosci[i] : "-") + "|";
                s += "\n";
                return 0;
            },
            &wynik, nullptr);
    }
    sqlite3_close(b);
    return wynik;
}

// Every row of the archive's tables.
inline std::string zawartosc(const std::string& sciezka) {
    return sql(sciezka, "SELECT * FROM sites ORDER BY id; SELECT * FROM reads ORDER BY id; "
                        "SELECT * FROM records ORDER BY id;");
}

inline std::vector<char> bajty(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void zapiszBajty(const std::string& sciezka, const std::vector<char>& b) {
    std::ofstream f(sciezka, std::ios::binary | std::ios::trunc);
    f.write(b.data(), static_cast<std::streamsize>(b.size()));
}
