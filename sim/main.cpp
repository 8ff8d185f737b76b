// merak-panel-sim: a stand-in panel on a pseudo-terminal for end-to-end tests, benchmarks and
// demonstrations.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comm/ramka.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/plik_konfiguracji.h"
#include "lang/language.h"
#include "platform/lista_portow.h"
#include "platform/pliki.h"
#include "sim/magazyn_blokow.h"
#include "sim/nowe_zdarzenia.h"
#include "sim/obsluga_zadan.h"
#include "sim/opcje.h"
#include "sim/przejscie_zapisu.h"
#include "sim/pseudoterminal.h"
#include "sim/skladanie_ramek.h"

namespace {

// Exit status for bad options, an unusable configuration file or a log that cannot be opened. A
// pseudo-terminal failure returns 1 instead.
constexpr int wynikBledu = 2;

// Written only by the signal handlers and polled by the main loop. A volatile `sig_atomic_t` is
// what a handler may write.
volatile std::sig_atomic_t koniecPracy = 0;
volatile std::sig_atomic_t noweTeraz = 0;

extern "C" void naSygnal(int) {
    // The handler only raises the flag, and the loop stops at its next check.
    koniecPracy = 1;
}

extern "C" void naSygnalNowych(int) {
    noweTeraz = 1;
}

// SIGINT, SIGTERM and SIGHUP stop the simulator. SIGUSR1 makes the next check record every
// remaining new event at once.
void ustawSygnaly() {
    struct sigaction s {};
    s.sa_handler = naSygnal;
    sigemptyset(&s.sa_mask);
    s.sa_flags = 0; // no restart: a signal cuts the wait for bytes short
    sigaction(SIGINT, &s, nullptr);
    sigaction(SIGTERM, &s, nullptr);
    sigaction(SIGHUP, &s, nullptr);
    s.sa_handler = naSygnalNowych;
    sigaction(SIGUSR1, &s, nullptr);
}

// Builds the root of the panel type and fills it from the file when one is given; an error
// message when the file cannot be used.
std::string przygotujCentrale(sim::OpcjeSymulatora& o) {
    std::vector<std::uint8_t> dane;
    if (!o.plik.empty()) {
        auto d = platform::czytajPlik(o.plik);
        if (!d) return o.plik + ": cannot be read";
        dane = std::move(*d);
        // The signature is the first nine bytes, or the whole file when it is shorter.
        const std::string sygnatura(
            dane.begin(),
            dane.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(9, dane.size())));
        const int typ = typZSygnatury(sygnatura);
        // Only types 3 through 6 are taken. The file's type replaces the default model but must
        // match a model given with --model.
        if (typ < 3 || typ > 6) return o.plik + ": not a configuration file of a panel model";
        if (o.modelPodany && typ != o.panel.typ)
            return o.plik + ": the file is of another model than --model";
        o.panel.typ = typ;
    }
    // Put into the process-wide root because the readers go through it. Ownership passes to that
    // pointer and ends in `usunCentraleSymulatora`.
    biezacaCentrala = utworzCentrale(o.panel.typ).release();
    Centrala& c = *biezacaCentrala;
    // Sizes and the element table are built before the identification and the file are read.
    c.ustawRozmiary();
    c.budujTabliceElementow();
    // The stack's function numbers follow the firmware.
    const std::string id = "PSC0000V" + std::to_string(o.panel.wersjaGlowna) + "." +
                           std::to_string(o.panel.wersjaPoboczna);
    // With versions 5 and 2 the identification is "PSC0000V5.2".
    c.odczytajIdentyfikacje(id);
    if (!o.plik.empty()) {
        OtoczenieBezOkien otoczenie;
        // Anything but `ok` refuses the file, so a partly read configuration is never served.
        if (odczytajKonfiguracje(dane, otoczenie) != WynikPliku::ok)
            return o.plik + ": damaged or not readable whole";
    }
    // An empty string means the root is ready.
    return {};
}

void usunCentraleSymulatora() {
    delete biezacaCentrala;
    // Cleared so that the global pointer never points at a freed root.
    biezacaCentrala = nullptr;
}

// Sleeps until the moment, waking now and then to see whether the simulator is being stopped.
bool czekajDo(std::chrono::steady_clock::time_point chwila) {
    // The step bounds how late a stop signal is noticed while a reply is held back.
    const auto krok = std::chrono::milliseconds(50);
    for (;;) {
        if (koniecPracy) return false;
        const auto teraz = std::chrono::steady_clock::now();
        if (teraz >= chwila) return true;
        // Sleeps to whichever comes first, the moment or the next check.
        std::this_thread::sleep_until(std::min(chwila, teraz + krok));
    }
}

// Records the new events that are due, each announced on its own line.
void zapiszNoweZdarzenia(sim::NoweZdarzenia& nowe, sim::ObslugaZadan& obsluga) {
    // Taken and cleared, so one SIGUSR1 records the rest once.
    const bool wszystkie = noweTeraz != 0;
    noweTeraz = 0;
    const int n = nowe.doZapisania(std::chrono::steady_clock::now(), wszystkie);
    // Each line shows the count `dodajZdarzenie` returns.
    for (int i = 0; i < n; ++i) std::printf("new event, %d stored\n", obsluga.dodajZdarzenie());
    // Flushed so that a reader on a pipe sees the lines at once.
    if (n > 0) std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    sim::OpcjeSymulatora o;
    // The program name is left out of the options. An error is followed by the usage text.
    if (const auto blad = sim::czytajOpcje(std::vector<std::string>(argv + 1, argv + argc), o)) {
        std::fprintf(stderr, "merak-panel-sim: %s\n%s", blad->c_str(), sim::opisUzycia);
        return wynikBledu;
    }
    if (o.pomoc) {
        std::fputs(sim::opisUzycia, stdout);
        return 0;
    }

    Language j;
    // The language is set only while the root is built and the store is filled, and `j` lives in
    // `main`.
    jezyk = &j;
    sim::MagazynBlokow magazyn;
    if (const std::string blad = przygotujCentrale(o); !blad.empty()) {
        std::fprintf(stderr, "merak-panel-sim: %s\n", blad.c_str());
        // A root built part way is freed too.
        usunCentraleSymulatora();
        jezyk = nullptr;
        return wynikBledu;
    }
    // From here requests are answered from the store alone, so the root can go.
    sim::wypelnijMagazyn(magazyn, *biezacaCentrala);
    usunCentraleSymulatora();
    jezyk = nullptr;

    // Opened before the port is announced: whoever reads the log finds it there from the start.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> dziennik(nullptr, std::fclose);
    if (!o.dziennikZapisow.empty()) {
        // Mode "w" truncates an existing log.
        dziennik.reset(std::fopen(o.dziennikZapisow.c_str(), "w"));
        if (!dziennik) {
            std::fprintf(stderr, "merak-panel-sim: cannot write %s\n", o.dziennikZapisow.c_str());
            return wynikBledu;
        }
    }
    ustawSygnaly();
    sim::Pseudoterminal pt;
    // An empty name means no pseudo-terminal could be opened.
    if (pt.nazwa().empty()) {
        std::fprintf(stderr, "merak-panel-sim: no pseudo-terminal: %s\n", pt.blad().c_str());
        return 1;
    }
    // Announced before the name is printed: whoever reads the name finds the port listed.
    const std::string ogloszenie = platform::ogloszPort(pt.nazwa());
    // A failed announcement is only a warning. The name is still printed, and withdrawal at the
    // end happens only for an announced port.
    if (ogloszenie.empty())
        std::fprintf(stderr, "merak-panel-sim: the port could not be announced\n");
    // The first line on standard output, before any new-event lines.
    std::printf("%s\n", pt.nazwa().c_str());
    std::fflush(stdout);

    sim::ObslugaZadan obsluga(o.panel, magazyn);
    sim::SkladanieRamek skladanie;
    // The first new event is due one period after this start.
    sim::NoweZdarzenia nowe(o.noweZdarzenia, o.okresNowych, std::chrono::steady_clock::now());
    std::vector<std::uint8_t> bufor(4096);
    int wynik = 0;
    bool dalej = true;
    while (dalej && !koniecPracy) {
        // The wait lasts at most 200 ms and is shorter when the next new event is due sooner, so
        // events are recorded on time even on an idle line.
        const int n = pt.czytaj(bufor, nowe.czasDoNastepnego(std::chrono::steady_clock::now(),
                                                             std::chrono::milliseconds(200)));
        // Runs before the read result is checked, so events are recorded after a timeout too.
        zapiszNoweZdarzenia(nowe, obsluga);
        if (n < 0) {
            std::fprintf(stderr, "merak-panel-sim: the pseudo-terminal failed\n");
            wynik = 1;
            break;
        }
        // Nothing was read, so the loop only checks the stop flag and the events again.
        if (n == 0) continue;
        // Taken once per read, so every request in this chunk measures its reply delay from the
        // same moment.
        const auto przybycie = std::chrono::steady_clock::now();
        // Bytes are collected across reads, and `nastepna` yields only whole frames.
        skladanie.dodaj(std::span<const std::uint8_t>(bufor).first(static_cast<std::size_t>(n)));
        while (dalej) {
            const auto zadanie = skladanie.nastepna();
            if (!zadanie) break;
            const sim::Odpowiedz odp = obsluga.obsluz(*zadanie);
            if (o.gadatliwy)
                std::fprintf(stderr, "request 0x%02X, %zu bytes: %s\n",
                             (*zadanie)[ramka::offNrFunkcji], zadanie->size(),
                             odp.ramka.empty()
                                 ? "no reply"
                                 : (std::to_string(odp.ramka.size()) + " bytes replied").c_str());
            // Only requests that stored a block get a log line.
            if (dziennik && odp.zapisany) {
                std::fprintf(
                    dziennik.get(), "%s\n",
                    sim::wierszZapisu((*zadanie)[ramka::offNrFunkcji], *odp.zapisany).c_str());
                std::fflush(dziennik.get());
            }
            // With no reply frame, the next frame is handled at once.
            if (odp.ramka.empty()) continue;
            auto chwila = przybycie + odp.opoznienie;
            if (o.tempoLinii)
                chwila += sim::czasNaLinii(zadanie->size(), odp.ramka.size(), o.predkosc);
            // A stop during the wait drops the reply, and the outer loop then sees `koniecPracy`.
            if (!czekajDo(chwila)) break;
            pt.pisz(odp.ramka);
            // The panel goes away after this reply: the loop waits up to 2 s for the reply to be
            // taken, then leaves both loops.
            if (odp.znikniecie) {
                pt.czekajNaOdbior(std::chrono::seconds(2));
                dalej = false;
            }
        }
    }
    // Withdraws only a port that was announced.
    if (!ogloszenie.empty()) platform::wycofajPort(ogloszenie);
    pt.zamknij();
    return wynik;
}
