// What tells the two input-criterion lists apart: WIO elements with two inputs (mode 64) and WMI
// devices with eight (mode 66). The list window and its adding window are written once for both.
#pragma once

#include <QString>
#include <functional>

#include "ui/dowiazanie_linii.h"

struct RodzajWejsc {
    KodyLinii kodyLinii; // line elements carrying the elements' logical numbers
    int trybWpisu;       // assignment mode of the entries: 64 or 66
    int liczbaWejsc;     // inputs per element: bits of the mask
    int tytulWio;        // title templates by the output's kind, with its number
    int tytulPk;
    int tytulLs;
    int naglowekElementu; // grid column of the element number
    int tytulDodawania;   // caption of the adding window
    int etykietaNumeru;   // its number list
    std::function<int()> liczbaElementow;
    std::function<QString(int wejscie)> nazwaWejscia; // column and check box of input 1..n
    std::function<QString(int numer)> szczegoly; // "Pokaż szczegóły": the element's settings
};
