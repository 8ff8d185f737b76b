// A write of only what changed: from the configuration the panel is believed to hold (the
// reference) and the current one, of one model, the objects whose blocks differ, with every block
// of each (all pages of an XGN 300 unit, all pages of a stack source's list), and the objects of
// the reference to read back first to see that the panel holds it.
#pragma once

#include <cstddef>
#include <vector>

#include "comm/bloki_konfiguracji.h"
#include "comm/czas_przeslania.h"

class Centrala;

class PlanZmian {
public:
    // Both roots are walked with the transfer flags as they are set (a whole write's); each is
    // made the current one while it is.
    PlanZmian(Centrala& odniesienie, Centrala& biezaca);

    // The changed objects with the current configuration's blocks, in the order a write sends
    // them. A stack source whose list became empty is here with its empty page.
    const std::vector<ObiektKonfiguracji>& podajZmienione() const { return zmienione; }
    bool czyPusty() const { return zmienione.empty(); }
    int liczbaBlokow() const;
    RuchNaLinii ruchZapisu() const;

    // A whole write of the current configuration, for comparison.
    int liczbaObiektowCalosci() const { return obiektyCalosci; }
    int liczbaBlokowCalosci() const { return static_cast<int>(calosc.ramki); }
    const RuchNaLinii& ruchCalosci() const { return calosc; }

    // What to read back before writing, in table order: the first and the last stack source
    // that holds entries in the reference, whatever `n`, then unchanged objects up to `n` in all,
    // spread over the kinds that have objects in use (more of them when those run short). Each
    // is checked by its first block.
    std::vector<const ObiektKonfiguracji*> probka(int n) const;

private:
    std::vector<ObiektKonfiguracji> odniesienie;
    std::vector<bool> zmieniony; // by object of the reference
    std::vector<ObiektKonfiguracji> zmienione;
    int obiektyCalosci = 0;
    RuchNaLinii calosc;
};
