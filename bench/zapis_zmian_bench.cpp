// Writing only what changed to a populated 7800 on the panel simulator pacing its replies as a
// line at 19200 bit/s: one zone message changed, then one relay's list of zones grown to 1000
// entries. Each is timed from the connected panel to the checked read-back (the plan, the sample
// read back first, the write, the read-back), beside the expected time the tool shows; the write
// alone is compared with the wire time of its blocks.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "comm/czas_przeslania.h"
#include "comm/port_rs.h"
#include "comm/sesja_centrali.h"
#include "comm/transmisja.h"
#include "comm/zapis_zmian.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/jako_biezaca.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/plik_konfiguracji.h"
#include "core/zmiana_centrali.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "startup/uruchomienie.h"
#include "tests/wspolne/katalog_testu.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "tests/wspolne/proces_symulatora.h"

namespace {

constexpr int predkosc = 19200;
constexpr double bitowNaBajt = 11.0;

using Zegar = std::chrono::steady_clock;

double sekundyOd(Zegar::time_point t) {
    return std::chrono::duration<double>(Zegar::now() - t).count();
}

// One run of the engine; false (with the code) when it stopped on an error.
bool przebieg(SesjaCentrali& s) {
    const int e = s.przeslij();
    s.wrocDoTestu();
    if (e != 0) std::fprintf(stderr, "transfer stopped with error code %d\n", e);
    return e == 0;
}

void zmierz(const char* co, SesjaCentrali& s, Centrala& r,
            const std::function<void(Centrala&)>& zmiana) {
    Centrala& c = *biezacaCentrala;
    zmiana(c);
    const auto start = Zegar::now();
    ZapisZmian z(r, c);
    const double plan = sekundyOd(start);
    z.przygotujSprawdzenie(*transmisja);
    const auto startSprawdzenia = Zegar::now();
    if (!przebieg(s)) return;
    const double sprawdzenie = sekundyOd(startSprawdzenia);
    if (const auto inny = z.porownajProbke(transmisja->podajListeBlokow())) {
        std::fprintf(stderr, "the panel does not hold the reference: %s\n", inny->c_str());
        return;
    }
    z.przygotujZapis(*transmisja);
    const auto startZapisu = Zegar::now();
    if (!przebieg(s)) return;
    const double zapis = sekundyOd(startZapisu);
    z.przygotujOdczytZwrotny(*transmisja);
    const auto startOdczytu = Zegar::now();
    if (!przebieg(s)) return;
    const double odczyt = sekundyOd(startOdczytu);
    if (const auto inny = z.porownajOdczytZwrotny(transmisja->podajListeBlokow()))
        std::fprintf(stderr, "read back otherwise: %s\n", inny->c_str());
    const double razem = sekundyOd(start);
    const RuchNaLinii ruch = z.podajPlan().ruchZapisu();
    const double wZapisie = static_cast<double>(ruch.bajty) * bitowNaBajt / predkosc;
    std::printf("%s: %zu objects, %d blocks, sample of %zu\n", co,
                z.podajPlan().podajZmienione().size(), z.podajPlan().liczbaBlokow(),
                z.podajProbke().size());
    std::printf("  total %.2f s (expected %.2f s): plan %.3f s, check %.2f s, write %.3f s, "
                "read-back %.2f s\n",
                razem, static_cast<double>(z.podajCzas(predkosc).count()) / 1000.0, plan,
                sprawdzenie, zapis, odczyt);
    std::printf("  write %.3f s, wire %.3f s (%lld bytes), ratio %.3f\n", zapis, wZapisie,
                ruch.bajty, zapis / wZapisie);
    // The reference now is what the panel holds.
    const JakoBiezaca jako(r);
    zmiana(r);
}

} // namespace

int main() {
    OtoczenieBezOkien o;
    uruchom(o);
    zmienTypCentrali(4, o);
    const auto katalog = nowyKatalogTestu("bench-zmiany");
    const std::string plik = (katalog / "panel.ctr").string();
    // The panel holds a populated configuration as a read of it gives it back.
    wypelnijKonfiguracje(*biezacaCentrala);
    if (zapiszKonfiguracje(plik, o) != WynikPliku::ok ||
        odczytajKonfiguracje(plik, o) != WynikPliku::ok) {
        std::fprintf(stderr, "cannot save %s\n", plik.c_str());
        return 1;
    }
    auto r = utworzCentrale(4);
    {
        const JakoBiezaca jako(*r);
        r->ustawRozmiary();
        r->budujTabliceElementow();
        if (odczytajKonfiguracje(plik, o) != WynikPliku::ok) return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("7800, every kind in use, %d assignments, %d bit/s; goals: a zone message under "
                "3 s, a relay's 1000 zones under 6 s, the write at most 1.1 x its wire time\n",
                biezacaCentrala->stos->podajLiczbeWpisow(), predkosc);

    Symulator sym(
        {"--from", plik, "--model", "7800", "--pace", "--speed", std::to_string(predkosc)});
    const std::string port = sym.pierwszaLinia();
    if (port.empty()) {
        std::fprintf(stderr, "%s did not start\n", SCIEZKA_SYMULATORA);
        return 1;
    }
    {
        // The session disconnects when it goes, so it goes before the engine and the port.
        SesjaCentrali s(*transmisja, *portRS);
        if (const int e = s.polacz({port}, predkosc); e != 0) {
            std::fprintf(stderr, "no panel on %s (code %d)\n", port.c_str(), e);
            return 1;
        }
        zmierz("one zone message", s, *r,
               [](Centrala& c) { c.strefy[4]->ustalKomunikat("Hala B, brama 2"); });
        zmierz("one relay's zones, 1000 entries", s, *r, [](Centrala& c) {
            c.stos->usunPrzypisania(Stos::kodPk, 3, 0, 0);
            for (int z = 1; z <= 1000; ++z)
                c.stos->dodajPrzypisanie(Stos::kodPk, 3, 0, Stos::trybStrefy, z, 0, 0);
        });
    }
    r.reset();
    zakoncz();
    std::filesystem::remove_all(katalog);
    return 0;
}
