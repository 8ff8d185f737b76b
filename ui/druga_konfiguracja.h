// A configuration beside the user's own: the file or the panel that the user's configuration is
// compared with. It has a root of its own, made the current one only while it is built, read or
// compared, because the records consult the current root (its counts, its assignment stack) as
// they take their fields. Nothing of the user's configuration changes on the way: the protocol
// engine is held whenever the current root is switched, no window is shown while the other root
// is current, and the per-kind flags a reading sets are put back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/element_systemu.h"
#include "core/plik_konfiguracji.h"

class Centrala;

// The protocol engine held for as long as this lives; an engine held already stays held.
class WstrzymanieTransmisji {
public:
    WstrzymanieTransmisji();
    ~WstrzymanieTransmisji();
    WstrzymanieTransmisji(const WstrzymanieTransmisji&) = delete;
    WstrzymanieTransmisji& operator=(const WstrzymanieTransmisji&) = delete;

private:
    bool wznowic = false;
};

// `c` is the current root for as long as this lives; each switch is made with the engine held.
class ZamianaCentrali {
public:
    explicit ZamianaCentrali(Centrala& c);
    ~ZamianaCentrali();
    ZamianaCentrali(const ZamianaCentrali&) = delete;
    ZamianaCentrali& operator=(const ZamianaCentrali&) = delete;

private:
    Centrala* poprzednia;
};

// The transfer and print flags of every kind as they are now, put back when this ends.
class ZachowaneFlagi {
public:
    ZachowaneFlagi();
    ~ZachowaneFlagi();
    ZachowaneFlagi(const ZachowaneFlagi&) = delete;
    ZachowaneFlagi& operator=(const ZachowaneFlagi&) = delete;

private:
    static constexpr std::size_t liczbaRodzajow = 18;
    std::array<FlagiKlasy*, liczbaRodzajow> flagi{};
    std::array<FlagiKlasy, liczbaRodzajow> wartosci{};
};

class DrugaKonfiguracja {
public:
    // What reading a file gave: refused files and records are told afterwards, by the caller.
    struct Odczyt {
        WynikPliku wynik = WynikPliku::ok;
        bool bladPliku = false; // damaged, or of another model: the file error window
        std::string odrzucony;  // the name of the first refused record; empty when none was
        int pole = 0;           // its first refused field
    };

    // An empty configuration of the model of `wzor`, which also lends it the panel's identity
    // and firmware (the kinds a read from the panel asks for depend on them).
    explicit DrugaKonfiguracja(const Centrala& wzor);
    ~DrugaKonfiguracja();
    DrugaKonfiguracja(const DrugaKonfiguracja&) = delete;
    DrugaKonfiguracja& operator=(const DrugaKonfiguracja&) = delete;

    Centrala& centrala() { return *c; }

    // Reads a configuration file's bytes without asking anything; a refused record stops the
    // reading, as a comparison with a partly read file would mislead.
    Odczyt wczytaj(std::span<const std::uint8_t> dane);

private:
    std::unique_ptr<Centrala> c;
};
