#include "archive/schemat.h"

#include <string>

#include "archive/baza.h"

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

void ustalWersje(Baza& baza, int wersja) {
    baza.wykonaj(("PRAGMA user_version = " + std::to_string(wersja)).c_str());
}

} // namespace

void utworzSchemat(Baza& baza) {
    baza.wykonaj(tabele);
    baza.wykonaj(("PRAGMA application_id = " + std::to_string(identyfikatorAplikacji)).c_str());
    ustalWersje(baza, wersjaSchematu);
}

void migrujSchemat(Baza& baza, int wersja) {
    (void)wersja;
    ustalWersje(baza, wersjaSchematu);
}

} // namespace archiwum
