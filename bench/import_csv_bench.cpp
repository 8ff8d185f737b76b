// Importing the CSV tables of a fully populated 7800: its 1016 devices and 1024 zones read back
// as exported (nothing changes), and tables in which every row changes something, read and
// applied. Prints each time in milliseconds, the best of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "elements/lines/element.h"
#include "lang/language.h"
#include "platform/katalogi.h"
#include "report/csv.h"
#include "report/import_csv.h"
#include "tests/wspolne/konfiguracja_pelna.h"

namespace {

// Each measurement repeats this many times, and the shortest run is kept.
constexpr int przebiegi = 5;

// `przywroc` runs before each run, untimed.
template <class F, class P>
double najlepszy(F&& f, P&& przywroc) {
    // Starts far above any real time, so the first run always replaces it.
    double najkrotszy = 1e9;
    for (int i = 0; i < przebiegi; ++i) {
        // The restore comes first in each run, so every timed run starts from the exported state
        // and does the same work.
        przywroc();
        const auto start = std::chrono::steady_clock::now();
        f();
        najkrotszy = std::min(najkrotszy, std::chrono::duration<double, std::milli>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    }
    return najkrotszy;
}

// Every address declared anew: detectors move to another zone and group, devices to another
// logical number, factory numbers given.
std::string noweElementy(const Centrala& c) {
    // The type column is left empty (";;") and only the type code is given.
    std::string csv = "Linia;Adres;Typ;Kod typu;Numer fabryczny;Strefa lub numer logiczny;Grupa;"
                      "Tryb\r\n";
    for (int i = 0; i < c.liczbaElementowLinii; ++i) {
        const Element& e = *c.elementyLinii[static_cast<std::size_t>(i)];
        const int adres = e.podajAdres(), linia = e.podajLinie();
        // Addresses 1..8 count as devices: they keep their type code, get logical number line + 8
        // and no mode. Other addresses alternate code 2 (even) and 1 (odd), take zone 1 + (i * 7)
        // % zones and mode "2". Group is B for even i and A for odd i.
        const bool urzadzenie = adres <= 8;
        const int kod = urzadzenie ? e.podajTyp().podajKod() : (adres % 2 == 0 ? 2 : 1);
        char nr[32];
        std::snprintf(nr, sizeof nr, "%02X%02X0A%02X%02X%02X", kod, linia, adres, i & 255,
                      (i >> 8) & 255);
        const int numer = urzadzenie ? linia + 8 : 1 + (i * 7) % c.liczbaStref;
        csv += std::to_string(linia) + ";" + std::to_string(adres) + ";;" + std::to_string(kod) +
               ";" + nr + ";" + std::to_string(numer) + ";" + (i % 2 == 0 ? "B" : "A") + ";" +
               (urzadzenie ? "" : "2") + "\r\n";
    }
    return csv;
}

std::string noweStrefy(const Centrala& c) {
    // This table opens with a UTF-8 byte order mark and English column names. Its fields need CSV
    // quoting: n = 5 gives 5;6;"Budynek ""B"", 5";"Piętro 5; Łódź".
    std::string csv = "\xEF\xBB\xBFZone;Variant;Message, line 1;Message, line 2\r\n";
    for (int n = 1; n <= c.liczbaStref; ++n)
        csv += std::to_string(n) + ";" + std::to_string(1 + n % 17) + ";\"Budynek \"\"B\"\", " +
               std::to_string(n) + "\";\"Piętro " + std::to_string(n % 9) + "; Łódź\"\r\n";
    return csv;
}

} // namespace

int main() {
    Language j;
    jezyk = &j;
    // The English column names come from the language library beside the program.
    j.ustalKatalogProgramu(platform::katalogProgramu());
    auto c = utworzCentrale(4);
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);

    // Both tables are exported once, before anything changes, and then serve as the state every
    // run is restored to.
    const std::string elementy = csvElementow(*c), strefy = csvStref(*c);
    const std::string noweE = noweElementy(*c), noweS = noweStrefy(*c);
    // The exported tables put everything back as it was.
    auto przywroc = [&] {
        zastosujImport(*c, importujCsv(*c, elementy, TabelaImportu::elementy));
        zastosujImport(*c, importujCsv(*c, strefy, TabelaImportu::strefy));
    };
    // These runs only read the exported tables and count what they would change. Any nonzero total
    // over all runs means the export does not read back unchanged.
    int zmiany = 0;
    const double tE = najlepszy(
        [&] { zmiany += importujCsv(*c, elementy, TabelaImportu::elementy).liczbaZmian(); },
        przywroc);
    const double tS = najlepszy(
        [&] { zmiany += importujCsv(*c, strefy, TabelaImportu::strefy).liczbaZmian(); }, przywroc);
    if (zmiany != 0) {
        std::fprintf(stderr, "an exported table changed %d objects\n", zmiany);
        return 1;
    }
    int zmienioneE = 0, zmienioneS = 0;
    // Even a refused table is applied, after its first refusal is printed. The changed count is
    // that of the last run.
    auto importuj = [&](const std::string& csv, TabelaImportu tabela, int& zmienione) {
        const ImportCsv i = importujCsv(*c, csv, tabela);
        if (!i.czyPrzyjety()) std::fprintf(stderr, "%s\n", opisOdmowy(i.odmowy[0]).c_str());
        zmienione = zastosujImport(*c, i);
    };
    // These timings cover both reading and applying a table.
    const double tNoweE =
        najlepszy([&] { importuj(noweE, TabelaImportu::elementy, zmienioneE); }, przywroc);
    const double tNoweS =
        najlepszy([&] { importuj(noweS, TabelaImportu::strefy, zmienioneS); }, przywroc);

    // The row counts in the labels are fixed text and are not counted.
    std::printf("exported devices read back (%zu bytes, 1016 rows):  %8.1f ms\n", elementy.size(),
                tE);
    std::printf("exported zones read back (%zu bytes, 1024 rows):    %8.1f ms\n", strefy.size(),
                tS);
    std::printf("  both tables:                                       %8.1f ms\n", tE + tS);
    std::printf("devices changed in every row, applied (%d changed):  %8.1f ms\n", zmienioneE,
                tNoweE);
    std::printf("zones changed in every row, applied (%d changed):    %8.1f ms\n", zmienioneS,
                tNoweS);
    std::printf("  both tables:                                       %8.1f ms\n", tNoweE + tNoweS);
    // The global pointers are cleared before the panel and the language object go out of scope.
    biezacaCentrala = nullptr;
    jezyk = nullptr;
    return 0;
}
