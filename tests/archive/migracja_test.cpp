// An archive of the first layout (no record dates, no word index) brought up to date.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archiwum.h"
#include "archive/schemat.h"
#include "baza_testowa.h"
#include "wspolne/katalog_testu.h"

namespace fs = std::filesystem;
using archiwum::Archiwum;
using archiwum::KodArchiwum;

namespace {

// Layout 1 as the first archives were written, with two reads of one site.
constexpr const char* archiwumWersji1 = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE sites (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE reads (
    id INTEGER PRIMARY KEY, site INTEGER NOT NULL REFERENCES sites(id), read_at TEXT NOT NULL,
    port TEXT NOT NULL, model TEXT NOT NULL, firmware TEXT NOT NULL,
    memory INTEGER NOT NULL CHECK (memory IN (0, 2)), first_asked INTEGER NOT NULL,
    last_asked INTEGER NOT NULL, panel_count INTEGER NOT NULL, received INTEGER NOT NULL,
    added INTEGER NOT NULL);
CREATE INDEX reads_by_site ON reads(site, read_at);
CREATE TABLE records (
    id INTEGER PRIMARY KEY, site INTEGER NOT NULL REFERENCES sites(id),
    memory INTEGER NOT NULL CHECK (memory IN (0, 2)), text TEXT NOT NULL,
    first_read INTEGER NOT NULL REFERENCES reads(id), UNIQUE (site, memory, text));
INSERT INTO sites VALUES (1, 'Szkoła');
INSERT INTO reads VALUES (1, 1, '2024-01-10 09:00:00', 'ttyUSB0', 'MERAK 7400', '2.8', 0, 1, 2,
                          40, 2, 2);
INSERT INTO reads VALUES (2, 1, '2024-06-10 09:00:00', 'ttyUSB0', 'MERAK 7400', '2.8', 0, 1, 1,
                          41, 1, 1);
INSERT INTO records VALUES (1, 1, 0, 'Zanik zasilania sieciowego' || char(10) ||
                                     '2024-01-05 10:00:00', 1);
INSERT INTO records VALUES (2, 1, 0, 'Powrót zasilania' || char(10) || 'bez daty', 1);
INSERT INTO records VALUES (3, 1, 0, 'Zanik zasilania akumulatora' || char(10) ||
                                     '2024-06-01 12:30:00', 2);
PRAGMA application_id = 1346586177;
PRAGMA user_version = 1;
)sql";

TEST(Migracja, ArchiwumWersji1Uzupelnione) {
    const fs::path katalog = nowyKatalogTestu("archiwum");
    const std::string plik = (katalog / "a.sqlite").string();
    zapiszBajty(plik, {});
    ASSERT_EQ(sql(plik, archiwumWersji1), "wal|\n");
    ASSERT_EQ(sql(plik, "PRAGMA application_id"),
              std::to_string(archiwum::identyfikatorAplikacji) + "|\n");

    // Reading brings it up to date as well: the search needs the new tables.
    Archiwum a;
    ASSERT_EQ(a.otworz(plik, Archiwum::Tryb::odczyt), KodArchiwum::ok) << a.podajBlad();
    EXPECT_EQ(sql(plik, "PRAGMA user_version"), "2|\n");
    // The dates come from the records already there; the words of their texts are indexed.
    archiwum::Kryteria k;
    k.miejsce = "Szkoła";
    k.slowa = "zanik";
    const auto w = a.szukaj(k);
    ASSERT_TRUE(w) << a.podajBlad();
    ASSERT_EQ(w->size(), 2u);
    EXPECT_EQ((*w)[0].czas, "2024-06-01 12:30:00");
    EXPECT_EQ((*w)[1].czas, "2024-01-05 10:00:00");
    EXPECT_EQ((*w)[1].odczytano, "2024-01-10 09:00:00");
    archiwum::Kryteria styczen;
    styczen.miejsce = "Szkoła";
    styczen.od = "2024-01-01";
    styczen.doDnia = "2024-01-31";
    const auto dni = a.szukaj(styczen);
    ASSERT_TRUE(dni);
    EXPECT_EQ(dni->size(), 1u);

    // New reads merge with the old records and are indexed as they come.
    ASSERT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
    const auto d =
        a.dolacz("Szkoła", odczytTestowy({"Zanik zasilania akumulatora\n2024-06-01 12:30:00",
                                          "Zanik zasilania sieciowego\n2024-07-01 08:00:00"}));
    ASSERT_TRUE(d) << a.podajBlad();
    EXPECT_EQ(d->nowe, 1);
    k.slowa = "zanik sieciowego";
    EXPECT_EQ(a.szukaj(k)->size(), 2u);
    a.zamknij();
    fs::remove_all(katalog);
}

} // namespace
