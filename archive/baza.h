// A thin layer over the SQLite C API: the connection and prepared statements as owning objects,
// and every failed call turned into one exception that carries SQLite's own message, so the
// archive's operations read as straight lines and a failure rolls back through RAII.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace archiwum {

// A failed SQLite call: its result code (the primary one, e.g. SQLITE_CORRUPT) and message.
class BladBazy : public std::runtime_error {
public:
    BladBazy(int kod, const std::string& opis) : std::runtime_error(opis), kod(kod) {}
    int podajKod() const { return kod; }

private:
    int kod;
};

class Baza {
public:
    Baza() = default;
    ~Baza();
    Baza(const Baza&) = delete;
    Baza& operator=(const Baza&) = delete;

    // Opens the file with the sqlite3_open_v2 flags; BladBazy when it cannot.
    void otworz(const std::string& sciezka, int flagi);
    void zamknij();
    bool czyOtwarta() const { return uchwyt != nullptr; }
    // The connection could only be opened for reading (a read-only file).
    bool czyTylkoDoOdczytu() const;

    // Runs SQL text of one or more statements without results.
    void wykonaj(const char* sql);
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int podajZmiany() const;
    // Throws BladBazy for result code `kod` unless it is SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
    void sprawdz(int kod) const;

    sqlite3* podajUchwyt() const { return uchwyt; }

private:
    sqlite3* uchwyt = nullptr;
};

class Zapytanie {
public:
    Zapytanie(Baza& baza, std::string_view sql);
    ~Zapytanie();
    Zapytanie(const Zapytanie&) = delete;
    Zapytanie& operator=(const Zapytanie&) = delete;

    // Parameters count from 1, as in SQL.
    Zapytanie& wiaz(int nr, std::int64_t wartosc);
    Zapytanie& wiaz(int nr, std::string_view tekst);
    // True while a row is there to read; false when the statement has run to its end.
    bool krok();
    // Runs a statement that returns no row.
    void wykonaj();
    // Ready to run again with new parameters.
    void odNowa();

    // Columns count from 0.
    std::int64_t liczba(int kolumna) const;
    std::string tekst(int kolumna) const;

private:
    Baza& baza;
    sqlite3_stmt* polecenie = nullptr;
};

// A transaction that rolls back unless it was committed: an error or an exception anywhere in
// between leaves the database as it was.
class Transakcja {
public:
    // BEGIN IMMEDIATE: the write lock is taken at once, so two writers wait for each other
    // (within the busy time-out) instead of failing half-way.
    explicit Transakcja(Baza& baza);
    ~Transakcja();
    Transakcja(const Transakcja&) = delete;
    Transakcja& operator=(const Transakcja&) = delete;
    void zatwierdz();

private:
    Baza& baza;
    bool otwarta = true;
};

} // namespace archiwum
