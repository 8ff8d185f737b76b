// The CSV import window on a populated 7800 with a table that changes every row: every detector
// and call point moved to another zone (952 devices), and every zone message (1024 zones). The
// preview made (the import read, the configuration's file image read twice, the import applied to
// one and the two compared), and the window with its tree made, shown and painted, in
// milliseconds. Runs on the offscreen platform unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "lang/language.h"
#include "report/zrodla_przypisan.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/import_csv_form.h"
#include "ui/podglad_importu.h"

namespace {

double ms(const QElapsedTimer& z) {
    return static_cast<double>(z.nsecsElapsed()) / 1e6;
}

void wypisz(const char* co, std::vector<double> czasy) {
    std::sort(czasy.begin(), czasy.end());
    std::printf("%s: median %.0f ms, best %.0f ms, worst %.0f ms\n", co, czasy[czasy.size() / 2],
                czasy.front(), czasy.back());
}

std::string urzadzenia(const Centrala& c) {
    std::string csv = "Linia;Adres;Kod typu;Strefa lub numer logiczny\n";
    for (int i = 0; i < c.liczbaElementowLinii; ++i) {
        const int adres = i % c.liczbaAdresow + 1, linia = i / c.liczbaAdresow + 1;
        if (adres <= 8) continue; // the devices with records of their own stay
        csv += std::to_string(linia) + ';' + std::to_string(adres) + ';' +
               (adres % 2 == 1 ? "2" : "1") + ';' +
               std::to_string(1 + (i * 7 + 3) % c.liczbaStref) + '\n';
    }
    return csv;
}

std::string strefy(const Centrala& c) {
    std::string csv = "Strefa;Komunikat, wiersz 1;Komunikat, wiersz 2\n";
    for (int n = 1; n <= c.liczbaStref; ++n)
        csv += std::to_string(n) + ";ZMIENIONA " + std::to_string(n) + ";PIETRO 2\n";
    return csv;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Language j;
    jezyk = &j;
    Plik p;
    plik = &p;
    auto c = utworzCentrale(4);
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);

    int wynik = 0;
    for (const auto& [nazwa, csv, oczekiwane] :
         {std::tuple{"devices", urzadzenia(*c), 952}, std::tuple{"zones", strefy(*c), 1024}}) {
        std::vector<double> podglad, okno;
        int zmiany = 0;
        for (int proba = 0; proba < 5; ++proba) {
            QElapsedTimer zegar;
            zegar.start();
            const PodgladImportu pi = przygotujPodglad(*c, csv, rozpoznajTabele(csv).value());
            podglad.push_back(ms(zegar));
            zmiany = pi.czyDoZastosowania() ? pi.import.liczbaZmian() : -1;
        }
        for (int proba = 0; proba < 5; ++proba) {
            QElapsedTimer zegar;
            zegar.start();
            TImportCsvForm form(csv, QStringLiteral("tabela.csv"), QStringLiteral("hala.ctr"));
            form.show();
            form.repaint();
            QApplication::processEvents();
            okno.push_back(ms(zegar));
        }
        std::printf("import of a table of %s changing %d objects\n", nazwa, zmiany);
        wypisz("  preview", podglad);
        wypisz("  import window with its tree shown", okno);
        if (zmiany != oczekiwane) wynik = 1;
    }
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
    return wynik;
}
