// The event history archive: every read of a panel's event or alarm memory merged into one
// SQLite database per user, by site and memory kind, so that the records a panel has since
// dropped from its ring stay searchable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/baza.h"
#include "archive/odczyt_do_archiwum.h"

namespace archiwum {

// Why an operation failed.
enum class KodArchiwum {
    ok,
    brakPliku,    // reading: there is no archive yet
    brakDostepu,  // the folder or the file cannot be created, opened or written
    nieBaza,      // the file is not an SQLite database
    obcaBaza,     // an SQLite database of another program
    uszkodzona,   // the database is damaged
    nowszaWersja, // written by a newer version of the program
    zajeta,       // another program holds it locked
    zlaNazwa,     // a site name that cannot be used
    brakMiejsca,  // searching a site the archive does not know
    zleKryteria,  // a search day that is not a date
    blad,         // anything else SQLite reported
};

// What to look for. Days are "YYYY-MM-DD", both ends included; empty leaves that end open.
// Records without a date line have no date and are left out once a day is given.
struct Kryteria {
    std::string miejsce;
    int rodzaj = rodzajZdarzenia;
    std::string od;
    std::string doDnia;
    // Words that must all appear in the text: a word with a letter also as the beginning of a
    // longer word, numbers whole, words in double quotes as that sequence; letters of either
    // case, accents count.
    std::string slowa;
    int limit = 0; // the newest this many; 0: all
};

struct ZnalezionyRekord {
    int rodzaj = rodzajZdarzenia;
    std::string tekst;               // lines separated by line feeds
    std::optional<std::string> czas; // from its date line
    std::string odczytano;           // when the read that first brought it was made
};

struct OpisMiejsca {
    std::string nazwa;
    std::int64_t zdarzenia = 0;
    std::int64_t alarmy = 0;
    std::int64_t odczyty = 0;
    std::string ostatniOdczyt; // when the latest read was made
};

struct WynikDolaczenia {
    int odebrane = 0; // records in the read
    int nowe = 0;     // of those, not archived before
};

class Archiwum {
public:
    enum class Tryb {
        zapis,  // the file and its folder are made when missing
        odczyt, // an archive that is not there is not made
    };

    // The archive's file in the user's data folder.
    static std::string sciezkaDomyslna();

    Archiwum() = default;
    Archiwum(const Archiwum&) = delete;
    Archiwum& operator=(const Archiwum&) = delete;

    // Opens the archive, checking the whole file first (SQLite's quick_check). A file that is
    // not our archive, is damaged or comes from a newer version is refused and left exactly as
    // it is; an archive of an older layout is brought up to date.
    KodArchiwum otworz(const std::string& sciezka, Tryb tryb);
    void zamknij();

    // Merges a read into the site's history (the site is made when new). A record already
    // archived for the site and memory kind is not stored again; the read itself is always
    // recorded. All or nothing: a failure or a killed process leaves the archive as before.
    std::optional<WynikDolaczenia> dolacz(std::string_view miejsce, const OdczytDoArchiwum& odczyt);

    // The records that meet the criteria, newest first (by their date, those without one
    // last, then the latest archived first).
    std::optional<std::vector<ZnalezionyRekord>> szukaj(const Kryteria& k);

    // Every site by name, with its records of each kind and its reads.
    std::optional<std::vector<OpisMiejsca>> podajMiejsca();

    // What went wrong last, and its words (the file's path and SQLite's reason).
    KodArchiwum podajKod() const { return kod; }
    const std::string& podajBlad() const { return opis; }

    // For tests: called after each record's insert with its index in the read, inside the
    // merge's transaction; a fault injected here must leave the archive as it was.
    void ustalPoWstawieniu(std::function<void(int)> f) { poWstawieniu = std::move(f); }

private:
    KodArchiwum otworzPlik(Tryb tryb);
    KodArchiwum zglos(KodArchiwum k, const std::string& powod);
    KodArchiwum zglos(const BladBazy& b);
    bool czyOtwarte();

    Baza baza;
    std::string sciezka;
    KodArchiwum kod = KodArchiwum::ok;
    std::string opis;
    std::function<void(int)> poWstawieniu;
};

} // namespace archiwum
