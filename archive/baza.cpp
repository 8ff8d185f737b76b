/*
 * Wraps each SQLite handle in an owner whose destructor releases it: Baza holds the connection,
 * Zapytanie a prepared statement tied to a Baza by reference, and Transakcja an open write
 * transaction. Every result other than success passes through Baza::sprawdz or Baza::wykonaj and
 * becomes a BladBazy carrying SQLite's message, so callers need no result checks of their own. A
 * statement must be finalised before its connection closes, so a Zapytanie must not outlive its
 * Baza.
 */
#include "archive/baza.h"

#include <sqlite3.h>

namespace archiwum {

Baza::~Baza() {
    zamknij();
}

void Baza::otworz(const std::string& sciezka, int flagi) {
    // Reopening closes any earlier connection first, so the old handle is not leaked.
    zamknij();
    const int kod = sqlite3_open_v2(sciezka.c_str(), &uchwyt, flagi, nullptr);
    // sqlite3_open_v2 can hand back a connection even when it fails. The message is taken from
    // that connection before it is closed, and the code is masked to its primary part, so an
    // extended SQLITE_CANTOPEN code becomes plain SQLITE_CANTOPEN.
    if (kod != SQLITE_OK) {
        const std::string opis = uchwyt != nullptr ? sqlite3_errmsg(uchwyt) : sqlite3_errstr(kod);
        zamknij();
        throw BladBazy(kod & 0xFF, opis);
    }
    // Extended codes would hide the primary one callers test for.
    sqlite3_extended_result_codes(uchwyt, 0);
}

void Baza::zamknij() {
    if (uchwyt == nullptr) return;
    // Every statement is finalised by its owner before this, so the close cannot be refused.
    sqlite3_close(uchwyt);
    uchwyt = nullptr;
}

bool Baza::czyTylkoDoOdczytu() const {
    return uchwyt != nullptr && sqlite3_db_readonly(uchwyt, "main") == 1;
}

void Baza::wykonaj(const char* sql) {
    char* opis = nullptr;
    const int kod = sqlite3_exec(uchwyt, sql, nullptr, nullptr, &opis);
    if (kod != SQLITE_OK) {
        const std::string tekst = opis != nullptr ? opis : sqlite3_errstr(kod);
        sqlite3_free(opis);
        throw BladBazy(kod, tekst);
    }
}

int Baza::podajZmiany() const {
    return sqlite3_changes(uchwyt);
}

void Baza::sprawdz(int kod) const {
    if (kod == SQLITE_OK || kod == SQLITE_ROW || kod == SQLITE_DONE) return;
    throw BladBazy(kod & 0xFF, uchwyt != nullptr ? sqlite3_errmsg(uchwyt) : sqlite3_errstr(kod));
}

Zapytanie::Zapytanie(Baza& baza, std::string_view sql) : baza(baza) {
    baza.sprawdz(sqlite3_prepare_v2(baza.podajUchwyt(), sql.data(), static_cast<int>(sql.size()),
                                    &polecenie, nullptr));
}

Zapytanie::~Zapytanie() {
    sqlite3_finalize(polecenie);
}

Zapytanie& Zapytanie::wiaz(int nr, std::int64_t wartosc) {
    baza.sprawdz(sqlite3_bind_int64(polecenie, nr, wartosc));
    return *this;
}

Zapytanie& Zapytanie::wiaz(int nr, std::string_view tekst) {
    baza.sprawdz(sqlite3_bind_text64(polecenie, nr, tekst.data(), tekst.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8));
    return *this;
}

bool Zapytanie::krok() {
    const int kod = sqlite3_step(polecenie);
    baza.sprawdz(kod);
    return kod == SQLITE_ROW;
}

void Zapytanie::wykonaj() {
    while (krok()) {
    }
}

// Clearing the bindings makes any parameter that is not bound again run as NULL instead of keeping
// its old value.
void Zapytanie::odNowa() {
    sqlite3_reset(polecenie);
    sqlite3_clear_bindings(polecenie);
}

std::int64_t Zapytanie::liczba(int kolumna) const {
    return sqlite3_column_int64(polecenie, kolumna);
}

std::string Zapytanie::tekst(int kolumna) const {
    // The text pointer is fetched before the byte count, as SQLite requires for the count to match
    // it. A NULL column yields an empty string.
    const auto* t = sqlite3_column_text(polecenie, kolumna);
    const int n = sqlite3_column_bytes(polecenie, kolumna);
    return t != nullptr ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n))
                        : std::string();
}

Transakcja::Transakcja(Baza& baza) : baza(baza) {
    baza.wykonaj("BEGIN IMMEDIATE");
}

Transakcja::~Transakcja() {
    if (!otwarta) return;
    // A failed statement may have ended the transaction already; then there is nothing to undo.
    if (sqlite3_get_autocommit(baza.podajUchwyt()) == 0)
        sqlite3_exec(baza.podajUchwyt(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// otwarta is cleared only after COMMIT succeeds. If COMMIT throws, the destructor still rolls
// back.
void Transakcja::zatwierdz() {
    baza.wykonaj("COMMIT");
    otwarta = false;
}

} // namespace archiwum
