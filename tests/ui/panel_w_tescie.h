// A simulated panel inside the test process: the simulator's own request handling on a
// pseudo-terminal, whose faults a test switches while a transfer runs (so a fault can reach its
// error window and then go away for the resume), or whose replies a test replaces.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "sim/magazyn_blokow.h"
#include "sim/obsluga_zadan.h"
#include "sim/pseudoterminal.h"
#include "sim/skladanie_ramek.h"

class PanelWTescie {
public:
    // A reply of the test's own for a request, or nothing to leave it to the panel.
    using Podmiana = std::function<std::optional<Bajty>(std::span<const std::uint8_t> zadanie)>;

    explicit PanelWTescie(const sim::UstawieniaPanelu& u = {})
        : obsluga(std::make_unique<sim::ObslugaZadan>(u, magazyn)) {
        watek = std::thread([this] { petla(); });
    }
    ~PanelWTescie() {
        koniec = true;
        watek.join();
    }
    PanelWTescie(const PanelWTescie&) = delete;
    PanelWTescie& operator=(const PanelWTescie&) = delete;

    const std::string& port() const { return pt.nazwa(); }

    // New settings from the next request on; the blocks written stay. A reply still held back
    // by the old settings is never sent.
    void ustal(const sim::UstawieniaPanelu& u) {
        std::lock_guard l(blokada);
        obsluga = std::make_unique<sim::ObslugaZadan>(u, magazyn);
        ++wersja;
    }
    void ustalPodmiane(Podmiana p) {
        std::lock_guard l(blokada);
        podmiana = std::move(p);
        ++wersja;
    }
    std::size_t liczbaBlokow() {
        std::lock_guard l(blokada);
        return magazyn.liczbaBlokow();
    }

private:
    void petla() {
        sim::SkladanieRamek skladanie;
        std::vector<std::uint8_t> bufor(4096);
        while (!koniec) {
            const int n = pt.czytaj(bufor, std::chrono::milliseconds(20));
            if (n < 0) return;
            if (n == 0) continue;
            const auto przybycie = std::chrono::steady_clock::now();
            skladanie.dodaj(
                std::span<const std::uint8_t>(bufor).first(static_cast<std::size_t>(n)));
            while (const auto zadanie = skladanie.nastepna()) {
                sim::Odpowiedz odp;
                int w = 0;
                {
                    std::lock_guard l(blokada);
                    w = wersja;
                    std::optional<Bajty> wlasna;
                    if (podmiana) wlasna = podmiana(*zadanie);
                    if (wlasna)
                        odp.ramka = std::move(*wlasna);
                    else
                        odp = obsluga->obsluz(*zadanie);
                }
                if (odp.ramka.empty()) continue;
                const auto chwila = przybycie + odp.opoznienie;
                while (std::chrono::steady_clock::now() < chwila && !koniec && wersja == w)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (koniec) return;
                if (odp.opoznienie.count() > 0 && wersja != w) continue;
                pt.pisz(odp.ramka);
            }
        }
    }

    sim::Pseudoterminal pt;
    sim::MagazynBlokow magazyn;
    std::mutex blokada;
    std::unique_ptr<sim::ObslugaZadan> obsluga;
    Podmiana podmiana;
    std::atomic<int> wersja{0};
    std::atomic<bool> koniec{false};
    std::thread watek;
};
