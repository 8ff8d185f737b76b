#include "archive/schemat.h"

#include <string>

#include <sqlite3.h>

#include "archive/baza.h"
#include "archive/data_rekordu.h"

namespace archiwum {

namespace {

// Layout 1. A record is kept once per site and memory kind whatever reads brought it again;
// `first_read` is the read that brought it first.
constexpr const char* tabele = R"sql(
CREATE TABLE sites (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE
);
CREATE TABLE reads (
    id INTEGER PRIMARY KEY,
    site INTEGER NOT NULL REFERENCES sites(id),
    read_at TEXT NOT NULL,
    port TEXT NOT NULL,
    model TEXT NOT NULL,
    firmware TEXT NOT NULL,
    memory INTEGER NOT NULL CHECK (memory IN (0, 2)),
    first_asked INTEGER NOT NULL,
    last_asked INTEGER NOT NULL,
    panel_count INTEGER NOT NULL,
    received INTEGER NOT NULL,
    added INTEGER NOT NULL
);
CREATE INDEX reads_by_site ON reads(site, read_at);
CREATE TABLE records (
    id INTEGER PRIMARY KEY,
    site INTEGER NOT NULL REFERENCES sites(id),
    memory INTEGER NOT NULL CHECK (memory IN (0, 2)),
    text TEXT NOT NULL,
    first_read INTEGER NOT NULL REFERENCES reads(id),
    UNIQUE (site, memory, text)
);
)sql";

// Layout 2: the record's date and time from its date line ('' without one), searched by range,
// and the words of its text in a full-text index (FTS5 over the records table itself, so the
// text is kept once more only in the key). The merge indexes a read's new records in one
// statement: a trigger would index them one by one, and FTS5 writes its pending words out at
// every statement's savepoint, ten times the work. A search joins what the index finds with the
// records, so a record removed by other means is not found again. The key puts a site's records in
// time order: a read's new records, the newest, go in at its end, instead of all over an index
// ordered by text. Letters keep their accents: "łąka" and "laka" are different words, "ŁĄKA" and
// "łąka" not.
constexpr const char* krok2 = R"sql(
CREATE TABLE records_2 (
    id INTEGER PRIMARY KEY,
    site INTEGER NOT NULL REFERENCES sites(id),
    memory INTEGER NOT NULL CHECK (memory IN (0, 2)),
    happened_at TEXT NOT NULL,
    text TEXT NOT NULL,
    first_read INTEGER NOT NULL REFERENCES reads(id),
    UNIQUE (site, memory, happened_at, text)
);
INSERT INTO records_2(id, site, memory, happened_at, text, first_read)
    SELECT id, site, memory, record_time(text), text, first_read FROM records ORDER BY id;
DROP TABLE records;
ALTER TABLE records_2 RENAME TO records;
CREATE VIRTUAL TABLE records_text USING fts5(
    text, content = 'records', content_rowid = 'id', tokenize = 'unicode61 remove_diacritics 0'
);
INSERT INTO records_text(records_text) VALUES ('rebuild');
)sql";

// record_time(text) for the step above: the date line as the merge reads it.
void czasRekordu(sqlite3_context* k, int, sqlite3_value** argumenty) {
    const auto* t = sqlite3_value_text(argumenty[0]);
    const std::string d = t != nullptr ? kluczCzasu(reinterpret_cast<const char*>(t)) : "";
    sqlite3_result_text(k, d.c_str(), static_cast<int>(d.size()), SQLITE_TRANSIENT);
}

void ustalWersje(Baza& baza, int wersja) {
    baza.wykonaj(("PRAGMA user_version = " + std::to_string(wersja)).c_str());
}

} // namespace

std::string kluczCzasu(std::string_view tekst) {
    return dataRekordu(tekst).value_or("");
}

void utworzSchemat(Baza& baza) {
    baza.wykonaj(tabele);
    baza.wykonaj(("PRAGMA application_id = " + std::to_string(identyfikatorAplikacji)).c_str());
    migrujSchemat(baza, 1);
}

void migrujSchemat(Baza& baza, int wersja) {
    if (wersja < 2) {
        baza.sprawdz(sqlite3_create_function_v2(baza.podajUchwyt(), "record_time", 1,
                                                SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                czasRekordu, nullptr, nullptr, nullptr));
        baza.wykonaj(krok2);
    }
    ustalWersje(baza, wersjaSchematu);
}

} // namespace archiwum
