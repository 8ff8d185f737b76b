// A write of only what changed, in three runs of the engine: the sample of the reference read
// back from the panel and compared with it (nothing is written unless the panel holds the
// reference), the changed blocks written, and every written block read back and compared with
// the current configuration.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "comm/lista_blokow.h"
#include "comm/plan_zmian.h"

class Centrala;
class Transmisja;

class ZapisZmian {
public:
    static constexpr int domyslnaProbka = 16;

    // Sets every kind's transfer flag as a whole write does for the panel the current root
    // knows of (its firmware), gives the reference that firmware, and plans. `biezaca` is the
    // current root.
    ZapisZmian(Centrala& odniesienie, Centrala& biezaca, int liczbaProbek = domyslnaProbka);
    // The sample points into the plan.
    ZapisZmian(const ZapisZmian&) = delete;
    ZapisZmian& operator=(const ZapisZmian&) = delete;

    const PlanZmian& podajPlan() const { return plan; }
    const std::vector<const ObiektKonfiguracji*>& podajProbke() const { return probka; }
    // The three runs at the line speed.
    std::chrono::milliseconds podajCzas(int predkosc) const;

    // Each sets the engine up for its run: the sample read, the write of the changed blocks,
    // their read-back. False (nothing set up) for a write the panel must not get: a stack larger
    // than its firmware takes, or a panel of another model.
    void przygotujSprawdzenie(Transmisja& t) const;
    bool przygotujZapis(Transmisja& t) const;
    void przygotujOdczytZwrotny(Transmisja& t) const;

    // After the sample's run, with the blocks the engine read: the name of the first object the
    // panel holds otherwise than the reference (in the language's code page); none when it holds
    // the reference. A block that differs byte for byte still matches when, read into the
    // reference's object as a read of the panel would read it, it gives that object's block back.
    std::optional<std::string> porownajProbke(const std::vector<BlokListy>& odczytane);
    // After the read-back: the name of the first written object whose block came back otherwise.
    std::optional<std::string> porownajOdczytZwrotny(const std::vector<BlokListy>& odczytane) const;

private:
    bool czytaSieJakOdniesienie(const ObiektKonfiguracji& o, const Bajty& odczytane);

    Centrala& odniesienie;
    Centrala& biezaca;
    PlanZmian plan;
    std::vector<const ObiektKonfiguracji*> probka;
};
