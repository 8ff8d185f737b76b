/*
 * Keeps the event archive in one SQLite file: opening checks it and creates or migrates it, dolacz
 * merges one read of a panel's event memory under a site, and szukaj and podajMiejsca read it
 * back. otworz must succeed first; each other public method checks the connection through
 * czyOtwarte. Every failure goes through zglos, which keeps the last code and a message that
 * starts with the path, and SQLite errors caught as BladBazy are mapped to a KodArchiwum by their
 * result code. Creation, migration and each merge run inside a Transakcja.
 */
#include "archive/archiwum.h"

#include <filesystem>
#include <sqlite3.h>

#include "archive/data_rekordu.h"
#include "archive/nazwa_miejsca.h"
#include "archive/schemat.h"
#include "archive/wyszukiwanie.h"
#include "platform/katalogi.h"

namespace archiwum {

namespace {

// Passed to sqlite3_busy_timeout in milliseconds.
constexpr int czasOczekiwaniaMs = 5000; // another process's merge is waited for this long

// The header fields and the number of tables: read before anything is written.
struct Naglowek {
    std::int64_t aplikacja = 0;
    std::int64_t wersja = 0;
    std::int64_t tabele = 0;
};

// The first column of the first row, or 0 when the query gives no row.
std::int64_t jednaLiczba(Baza& baza, const char* sql) {
    Zapytanie z(baza, sql);
    return z.krok() ? z.liczba(0) : 0;
}

Naglowek czytajNaglowek(Baza& baza) {
    Naglowek n;
    n.aplikacja = jednaLiczba(baza, "PRAGMA application_id");
    n.wersja = jednaLiczba(baza, "PRAGMA user_version");
    // All three zero is how a new, empty file looks.
    n.tabele = jednaLiczba(baza, "SELECT count(*) FROM sqlite_schema");
    return n;
}

// SQLite's own check of every page and index; "ok" or the first problems it found.
std::string sprawdzCalosc(Baza& baza) {
    // quick_check(5) gives one row "ok", or up to five rows of problems, which are joined with ";
    // ".
    Zapytanie z(baza, "PRAGMA quick_check(5)");
    std::string wynik;
    while (z.krok()) {
        if (!wynik.empty()) wynik += "; ";
        wynik += z.tekst(0);
    }
    return wynik;
}

// WAL: a merge is one transaction that a crash or a killed process cannot leave half done,
// and searches go on while another process merges.
void ustawDziennik(Baza& baza) {
    baza.wykonaj("PRAGMA journal_mode = WAL");
    // FULL syncs at every commit, so a committed merge survives a power loss as well.
    baza.wykonaj("PRAGMA synchronous = FULL");
}

} // namespace

std::string Archiwum::sciezkaDomyslna() {
    return platform::polacz(platform::katalogDanych(), "event-history.sqlite");
}

KodArchiwum Archiwum::otworz(const std::string& s, Tryb tryb) {
    // Reopening closes any earlier file and clears the earlier code and message.
    zamknij();
    sciezka = s;
    kod = KodArchiwum::ok;
    opis.clear();
    try {
        const KodArchiwum k = otworzPlik(tryb);
        // A refusal closes the connection, so czyOtwarte fails afterwards and nothing reaches a
        // refused file.
        if (k != KodArchiwum::ok) baza.zamknij();
        return k;
    } catch (const BladBazy& b) {
        baza.zamknij();
        return zglos(b);
    }
}

void Archiwum::zamknij() {
    baza.zamknij();
}

KodArchiwum Archiwum::otworzPlik(Tryb tryb) {
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::file_status stan = fs::status(sciezka, e);
    const bool jest = fs::exists(stan);
    if (jest && !fs::is_regular_file(stan)) return zglos(KodArchiwum::brakDostepu, "is not a file");
    int flagi = SQLITE_OPEN_READWRITE;
    if (!jest) {
        // Reading never creates anything; only writing makes the file and its folder.
        if (tryb == Tryb::odczyt) return zglos(KodArchiwum::brakPliku, "there is no archive yet");
        const fs::path katalog = fs::path(sciezka).parent_path();
        if (!katalog.empty()) fs::create_directories(katalog, e);
        if (e) return zglos(KodArchiwum::brakDostepu, "its folder cannot be made: " + e.message());
        flagi |= SQLITE_OPEN_CREATE;
    }
    baza.otworz(sciezka, flagi);
    // Without a busy timeout, a lock held by another process's merge would fail at once.
    sqlite3_busy_timeout(baza.podajUchwyt(), czasOczekiwaniaMs);
    // A search by words reads records all over the file; mapped, they need no read call each.
    baza.wykonaj("PRAGMA mmap_size = 1073741824");
    // SQLite can open a read-write file read-only; writing needs the real access.
    if (tryb == Tryb::zapis && baza.czyTylkoDoOdczytu())
        return zglos(KodArchiwum::brakDostepu, "the file cannot be written");

    const Naglowek n = czytajNaglowek(baza);
    // No tables and a zero header mean a new file: the schema is made here, and reading refuses it
    // as empty.
    if (n.tabele == 0 && n.aplikacja == 0 && n.wersja == 0) {
        if (tryb == Tryb::odczyt) return zglos(KodArchiwum::brakPliku, "the archive is empty");
        ustawDziennik(baza);
        Transakcja t(baza);
        utworzSchemat(baza);
        t.zatwierdz();
        return KodArchiwum::ok;
    }
    // The right application id with user_version 0 still counts as another program's database.
    if (n.aplikacja != identyfikatorAplikacji || n.wersja < 1)
        return zglos(KodArchiwum::obcaBaza, "is a database of another program");
    if (n.wersja > wersjaSchematu)
        return zglos(KodArchiwum::nowszaWersja,
                     "was written by a newer version of panelcfg (layout " +
                         std::to_string(n.wersja) + ", this version knows up to " +
                         std::to_string(wersjaSchematu) + ")");
    // A damaged file is refused whole, for searching too: SQLite would only notice the damage
    // where a write or a search happens to touch it, and nothing must be written to it.
    if (const std::string wynik = sprawdzCalosc(baza); wynik != "ok")
        return zglos(KodArchiwum::uszkodzona, "is damaged (" + wynik + ")");
    // An older layout is migrated even when opened for reading, so reading it needs write access
    // too.
    const bool migracja = n.wersja < wersjaSchematu;
    // Reading a current file does not set the journal mode, since that would write to the file.
    if (tryb == Tryb::odczyt && !migracja) return KodArchiwum::ok;
    if (baza.czyTylkoDoOdczytu())
        return zglos(KodArchiwum::brakDostepu,
                     "is of an older layout and cannot be brought up to date: the file cannot be "
                     "written");
    ustawDziennik(baza);
    // The migration starts at the file's own layout number and runs in one transaction.
    if (migracja) {
        Transakcja t(baza);
        migrujSchemat(baza, static_cast<int>(n.wersja));
        t.zatwierdz();
    }
    return KodArchiwum::ok;
}

std::optional<WynikDolaczenia> Archiwum::dolacz(std::string_view miejsce,
                                                const OdczytDoArchiwum& o) {
    // The name is normalised by nazwaMiejsca; a name it refuses is reported before the connection
    // is checked.
    const auto nazwa = nazwaMiejsca(miejsce);
    if (!nazwa) {
        zglos(KodArchiwum::zlaNazwa, "\"" + std::string(miejsce) + "\" cannot name a site");
        return std::nullopt;
    }
    if (!czyOtwarte()) return std::nullopt;
    WynikDolaczenia w;
    w.odebrane = static_cast<int>(o.rekordy.size());
    try {
        Transakcja t(baza);
        // The site is inserted only when new and its id then looked up, so repeated merges of one
        // site share one row.
        Zapytanie(baza, "INSERT INTO sites(name) VALUES (?1) ON CONFLICT (name) DO NOTHING")
            .wiaz(1, *nazwa)
            .wykonaj();
        Zapytanie m(baza, "SELECT id FROM sites WHERE name = ?1");
        m.wiaz(1, *nazwa).krok();
        const std::int64_t idMiejsca = m.liczba(0);

        Zapytanie r(baza, "INSERT INTO reads(site, read_at, port, model, firmware, memory, "
                          "first_asked, last_asked, panel_count, received, added) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0) RETURNING id");
        r.wiaz(1, idMiejsca).wiaz(2, o.czas).wiaz(3, o.port).wiaz(4, o.model);
        r.wiaz(5, o.oprogramowanie).wiaz(6, o.rodzaj).wiaz(7, o.pierwszy).wiaz(8, o.ostatni);
        r.wiaz(9, o.liczbaWPamieci).wiaz(10, w.odebrane);
        r.krok();
        const std::int64_t idOdczytu = r.liczba(0);
        r.wykonaj();

        // The highest record id before this merge, 0 when there are none; new rows get ids above
        // it.
        const std::int64_t ostatniPrzed =
            jednaLiczba(baza, "SELECT ifnull(max(id), 0) FROM records");
        Zapytanie wstaw(baza, "INSERT INTO records(site, memory, text, first_read, happened_at) "
                              "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING");
        for (std::size_t i = 0; i < o.rekordy.size(); ++i) {
            wstaw.odNowa();
            wstaw.wiaz(1, idMiejsca).wiaz(2, o.rodzaj).wiaz(3, o.rekordy[i]).wiaz(4, idOdczytu);
            wstaw.wiaz(5, kluczCzasu(o.rekordy[i]));
            wstaw.wykonaj();
            w.nowe += baza.podajZmiany();
            // Called after each record, duplicates included, with its index in o.rekordy.
            if (poWstawieniu) poWstawieniu(static_cast<int>(i));
        }
        // The new records have the ids above those there before, and this read as their first.
        Zapytanie(baza, "INSERT INTO records_text(rowid, text) "
                        "SELECT id, text FROM records WHERE id > ?1 AND first_read = ?2")
            .wiaz(1, ostatniPrzed)
            .wiaz(2, idOdczytu)
            .wykonaj();
        // The read keeps how many of its records were new.
        Zapytanie(baza, "UPDATE reads SET added = ?1 WHERE id = ?2")
            .wiaz(1, w.nowe)
            .wiaz(2, idOdczytu)
            .wykonaj();
        t.zatwierdz();
    } catch (const BladBazy& b) {
        zglos(b);
        return std::nullopt;
    }
    return w;
}

std::optional<std::vector<ZnalezionyRekord>> Archiwum::szukaj(const Kryteria& k) {
    if (!czyOtwarte()) return std::nullopt;
    // Both day bounds are checked before any query; empty means no bound.
    for (const std::string* d : {&k.od, &k.doDnia}) {
        if (!d->empty() && !czyPoprawnyDzien(*d)) {
            zglos(KodArchiwum::zleKryteria, "\"" + *d + "\" is not a day (YYYY-MM-DD)");
            return std::nullopt;
        }
    }
    const std::string wyrazenie = wyrazenieSlow(k.slowa);
    try {
        Zapytanie m(baza, "SELECT id FROM sites WHERE name = ?1");
        const auto nazwa = nazwaMiejsca(k.miejsce);
        // A name nazwaMiejsca refuses is reported like an unknown site.
        if (!nazwa || !m.wiaz(1, *nazwa).krok()) {
            zglos(KodArchiwum::brakMiejsca, "no site \"" + k.miejsce + "\" in the archive");
            return std::nullopt;
        }
        // Parameters 1 (site) and 2 (memory) are always bound; 3 to 6 only when that criterion is
        // used.
        Zapytanie z(baza, sqlWyszukiwania(k, !wyrazenie.empty()));
        z.wiaz(1, m.liczba(0)).wiaz(2, k.rodzaj);
        if (!k.od.empty()) z.wiaz(3, k.od);
        // The last day is passed on as the day after it.
        if (!k.doDnia.empty()) z.wiaz(4, nastepnyDzien(k.doDnia));
        if (!wyrazenie.empty()) z.wiaz(5, wyrazenie);
        if (k.limit > 0) z.wiaz(6, k.limit);
        // Ids are collected first, in the order the search gives them.
        std::vector<std::int64_t> znalezione;
        while (z.krok()) znalezione.push_back(z.liczba(0));
        // Then each record whole, in that order. Records are never removed, so a merge by
        // another process in between changes nothing of them.
        Zapytanie r(baza, "SELECT r.memory, r.text, r.happened_at, d.read_at FROM records r "
                          "JOIN reads d ON d.id = r.first_read WHERE r.id = ?1");
        std::vector<ZnalezionyRekord> wynik;
        wynik.reserve(znalezione.size());
        for (const std::int64_t id : znalezione) {
            r.odNowa();
            // An id that no longer finds a row is skipped.
            if (!r.wiaz(1, id).krok()) continue;
            std::string czas = r.tekst(2);
            // An empty happened_at becomes no time.
            wynik.push_back({static_cast<int>(r.liczba(0)), r.tekst(1),
                             czas.empty() ? std::nullopt : std::optional(std::move(czas)),
                             r.tekst(3)});
        }
        return wynik;
    } catch (const BladBazy& b) {
        zglos(b);
        return std::nullopt;
    }
}

std::optional<std::vector<OpisMiejsca>> Archiwum::podajMiejsca() {
    if (!czyOtwarte()) return std::nullopt;
    try {
        // Per site, sorted by name: records of memory 0 and of memory 2, the number of reads and
        // the latest read time.
        Zapytanie z(baza, "SELECT s.name, "
                          "(SELECT count(*) FROM records r WHERE r.site = s.id AND r.memory = 0), "
                          "(SELECT count(*) FROM records r WHERE r.site = s.id AND r.memory = 2), "
                          "(SELECT count(*) FROM reads d WHERE d.site = s.id), "
                          "(SELECT max(read_at) FROM reads d WHERE d.site = s.id) "
                          "FROM sites s ORDER BY s.name");
        std::vector<OpisMiejsca> wynik;
        while (z.krok())
            wynik.push_back({z.tekst(0), z.liczba(1), z.liczba(2), z.liczba(3), z.tekst(4)});
        return wynik;
    } catch (const BladBazy& b) {
        zglos(b);
        return std::nullopt;
    }
}

bool Archiwum::czyOtwarte() {
    if (baza.czyOtwarta()) return true;
    zglos(KodArchiwum::blad, "the archive is not open");
    return false;
}

// The message starts with the path; the four codes that refuse a file say that it was left
// untouched.
KodArchiwum Archiwum::zglos(KodArchiwum k, const std::string& powod) {
    kod = k;
    opis = sciezka + ": " + powod;
    if (k == KodArchiwum::nieBaza || k == KodArchiwum::obcaBaza || k == KodArchiwum::uszkodzona ||
        k == KodArchiwum::nowszaWersja)
        opis += "; the file is left as it is";
    return k;
}

KodArchiwum Archiwum::zglos(const BladBazy& b) {
    // SQLite result codes mapped to archive codes; any other code becomes blad with SQLite's own
    // text.
    switch (b.podajKod()) {
    case SQLITE_NOTADB:
        return zglos(KodArchiwum::nieBaza,
                     "is not an event archive (" + std::string(b.what()) + ")");
    case SQLITE_CORRUPT:
        return zglos(KodArchiwum::uszkodzona, "is damaged (" + std::string(b.what()) + ")");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return zglos(KodArchiwum::zajeta,
                     "is in use by another program (" + std::string(b.what()) + ")");
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return zglos(KodArchiwum::brakDostepu, "cannot be written (" + std::string(b.what()) + ")");
    default:
        return zglos(KodArchiwum::blad, b.what());
    }
}

} // namespace archiwum
