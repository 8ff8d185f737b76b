// What a CSV table would do to the configuration, worked out before anything changes: the import
// read against the user's configuration (its refusals, or the objects it changes), and the
// comparison of the configuration as its file holds it with the same after the import, made on two
// configurations of their own beside the user's. The user's configuration is not touched.
#pragma once

#include <string>
#include <string_view>

#include "report/import_csv.h"
#include "report/porownanie.h"

class Centrala;

struct PodgladImportu {
    ImportCsv import;
    // Set when the import is accepted and changes something: file image before and after it.
    Porownanie porownanie;
    // The configuration's file image could not be read back for the comparison: the first
    // refused record and field (no comparison then, and nothing to apply).
    std::string odrzucony;
    int pole = 0;

    bool czyDoZastosowania() const {
        return import.czyPrzyjety() && import.liczbaZmian() > 0 && odrzucony.empty();
    }
};

// `c` must be the current root; the protocol engine is held while it is read.
PodgladImportu przygotujPodglad(Centrala& c, std::string_view csv, TabelaImportu tabela);
