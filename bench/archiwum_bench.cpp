// The event archive at the size of years of service visits: 1,000,000 event records of one
// site. Prints how long it takes to merge a read of 10000 events into it (all new, and half
// known), with and without opening the archive first, and how long searches take. Goals: a
// merge under 0.5 s, a word search under 0.1 s.
//
// bench_archiwum [FILE]: with FILE the archive is kept there and reused by the next run.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archiwum.h"
#include "sim/teksty_pamieci.h"

namespace {

using archiwum::Archiwum;
using archiwum::KodArchiwum;

constexpr int rekordowWArchiwum = 1000000;
constexpr int rekordowOdczytu = 10000;

// Wall time and, since the machines the benchmark runs on are often shared, the process's own
// processor time beside it.
struct Czas {
    double sciana = 0, procesor = 0;
};

template <class F>
Czas ms(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startProcesora = std::clock();
    f();
    return {
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        1000.0 * static_cast<double>(std::clock() - startProcesora) / CLOCKS_PER_SEC};
}

std::string tekst(const Czas& c) {
    char b[64];
    std::snprintf(b, sizeof b, "%8.1f ms (cpu %6.1f ms)", c.sciana, c.procesor);
    return b;
}

// Panel entries od..doN as the simulator words them, oldest first.
archiwum::OdczytDoArchiwum odczyt(int od, int doN) {
    archiwum::OdczytDoArchiwum o;
    o.czas = "2025-01-01 10:00:00";
    o.port = "ttyUSB0";
    o.model = "MERAK 7800";
    o.oprogramowanie = "4.0";
    o.pierwszy = 1;
    o.ostatni = doN - od + 1;
    o.liczbaWPamieci = o.ostatni;
    for (int n = od; n <= doN; ++n)
        o.rekordy.push_back(archiwum::tekstRekordu(sim::tekstZdarzenia(n)));
    return o;
}

bool otworz(Archiwum& a, const std::string& plik) {
    if (a.otworz(plik, Archiwum::Tryb::zapis) == KodArchiwum::ok) return true;
    std::fprintf(stderr, "%s\n", a.podajBlad().c_str());
    return false;
}

// Fills the archive up to the size, a read of 10000 at a time.
bool wypelnij(const std::string& plik) {
    Archiwum a;
    if (!otworz(a, plik)) return false;
    archiwum::Kryteria k;
    k.miejsce = "Hala A";
    const auto jest = a.szukaj(k);
    int od = jest ? static_cast<int>(jest->size()) + 1 : 1;
    if (od > rekordowWArchiwum) return true;
    std::printf("filling the archive from record %d ...\n", od);
    std::fflush(stdout);
    const Czas t = ms([&] {
        for (; od <= rekordowWArchiwum; od += rekordowOdczytu)
            if (!a.dolacz("Hala A", odczyt(od, od + rekordowOdczytu - 1))) break;
    });
    std::printf("filled in %.1f s\n", t.sciana / 1000);
    return od > rekordowWArchiwum;
}

void szukaj(Archiwum& a, const char* opis, archiwum::Kryteria k) {
    k.miejsce = "Hala A";
    std::size_t n = 0;
    const Czas t = ms([&] {
        const auto w = a.szukaj(k);
        n = w ? w->size() : 0;
    });
    std::printf("search %-50s %6zu found %s\n", opis, n, tekst(t).c_str());
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool zachowaj = argc > 1;
    const fs::path katalog = fs::temp_directory_path() / "panelcfg-bench-archiwum";
    const std::string plik = zachowaj ? argv[1] : (katalog / "archiwum.sqlite").string();
    if (!zachowaj) fs::remove_all(katalog);
    if (!wypelnij(plik)) return 1;
    // The merges go into a copy, so the base archive stays at its size for the next run.
    const std::string kopia = plik + ".merge";
    fs::copy_file(plik, kopia, fs::copy_options::overwrite_existing);
    std::printf("archive: %d records, %.0f MB\n", rekordowWArchiwum,
                static_cast<double>(fs::file_size(kopia)) / 1e6);

    Archiwum a;
    const Czas tOtwarcie = ms([&] { otworz(a, kopia); });
    std::printf("open for writing (with the whole-file check)      %s\n", tekst(tOtwarcie).c_str());
    const auto nowe = odczyt(rekordowWArchiwum + 1, rekordowWArchiwum + rekordowOdczytu);
    const auto polowa = odczyt(rekordowWArchiwum + rekordowOdczytu / 2 + 1,
                               rekordowWArchiwum + rekordowOdczytu * 3 / 2);
    std::optional<archiwum::WynikDolaczenia> w1, w2;
    const Czas tNowe = ms([&] { w1 = a.dolacz("Hala A", nowe); });
    const Czas tPolowa = ms([&] { w2 = a.dolacz("Hala A", polowa); });
    if (!w1 || !w2) {
        std::fprintf(stderr, "%s\n", a.podajBlad().c_str());
        return 1;
    }
    std::printf("merge of %d, all new (%5d new)                 %s\n", rekordowOdczytu, w1->nowe,
                tekst(tNowe).c_str());
    std::printf("merge of %d, half known (%5d new)              %s\n", rekordowOdczytu, w2->nowe,
                tekst(tPolowa).c_str());
    a.zamknij();
    const auto jeszcze = odczyt(rekordowWArchiwum + rekordowOdczytu * 3 / 2 + 1,
                                rekordowWArchiwum + rekordowOdczytu * 5 / 2);
    const Czas tZOtwarciem = ms([&] {
        if (otworz(a, kopia)) a.dolacz("Hala A", jeszcze);
    });
    std::printf("open + merge of %d, as events --archive does      %s\n", rekordowOdczytu,
                tekst(tZOtwarciem).c_str());
    a.zamknij();

    Archiwum c;
    if (c.otworz(kopia, Archiwum::Tryb::odczyt) != KodArchiwum::ok) return 1;
    archiwum::Kryteria k;
    k.slowa = "akumulatora";
    szukaj(c, "\"akumulatora\" (a twelfth of the records)", k);
    k.limit = 100;
    szukaj(c, "\"akumulatora\", the newest 100", k);
    k.limit = 0;
    k.slowa = "czujki strefa 17";
    szukaj(c, "\"czujki strefa 17\"", k);
    k.slowa = "uszkodzenie czujki strefa 17 linia 3";
    szukaj(c, "\"uszkodzenie czujki strefa 17 linia 3\"", k);
    k.slowa = "zasil";
    k.limit = 100;
    szukaj(c, "\"zasil\" as a word beginning, the newest 100", k);
    k = {};
    k.od = "2030-01-01";
    k.doDnia = "2030-01-31";
    szukaj(c, "one month", k);
    k.slowa = "alarm";
    szukaj(c, "one month, \"alarm\"", k);
    k = {};
    k.limit = 100;
    szukaj(c, "everything, the newest 100", k);
    std::optional<std::vector<archiwum::OpisMiejsca>> m;
    std::printf("list of sites %56s %s\n", "", tekst(ms([&] { m = c.podajMiejsca(); })).c_str());
    c.zamknij();
    fs::remove(kopia);
    if (!zachowaj) fs::remove_all(katalog);
    return 0;
}
