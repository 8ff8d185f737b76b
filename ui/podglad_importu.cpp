#include "ui/podglad_importu.h"

#include "core/plik_konfiguracji.h"
#include "ui/druga_konfiguracja.h"

#include <cstdint>
#include <vector>

PodgladImportu przygotujPodglad(Centrala& c, std::string_view csv, TabelaImportu tabela) {
    PodgladImportu p;
    std::vector<std::uint8_t> obraz;
    {
        const WstrzymanieTransmisji wstrzymanie;
        p.import = importujCsv(c, csv, tabela);
        if (!p.import.czyPrzyjety() || p.import.liczbaZmian() == 0) return p;
        obraz = obrazKonfiguracji();
    }
    // Both sides from the file image, so that the comparison shows the import's changes alone:
    // a record kept since it was built differs from the same record read back (an empty
    // address's mode), which is no change of the import's.
    DrugaKonfiguracja przed(c), po(c);
    for (DrugaKonfiguracja* d : {&przed, &po}) {
        const DrugaKonfiguracja::Odczyt odczyt = d->wczytaj(obraz);
        if (odczyt.wynik != WynikPliku::ok) {
            p.odrzucony = odczyt.odrzucony.empty() ? std::string("?") : odczyt.odrzucony;
            p.pole = odczyt.pole;
            return p;
        }
    }
    {
        const ZachowaneFlagi flagi;
        const WstrzymanieTransmisji wstrzymanie;
        const ZamianaCentrali zamiana(po.centrala());
        zastosujImport(po.centrala(), p.import);
    }
    const WstrzymanieTransmisji wstrzymanie;
    p.porownanie = porownajKonfiguracje(przed.centrala(), po.centrala());
    return p;
}
