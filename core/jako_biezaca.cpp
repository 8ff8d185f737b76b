/*
 * Makes another root current for the guard's lifetime and holds the previous root's work
 * meanwhile. The destructor puts the previous root back first, then resumes that work.
 */
#include "core/jako_biezaca.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/praca_na_centrali.h"

JakoBiezaca::JakoBiezaca(Centrala& c) : poprzednia(biezacaCentrala) {
    if (&c == poprzednia) return;
    praca = poprzednia != nullptr ? poprzednia->podajPrace() : nullptr;
    if (praca != nullptr) praca->wstrzymaj();
    biezacaCentrala = &c;
}

JakoBiezaca::~JakoBiezaca() {
    if (biezacaCentrala == poprzednia) return;
    biezacaCentrala = poprzednia;
    if (praca != nullptr) praca->wznow();
}
