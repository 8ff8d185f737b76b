/*
 * Defines the two process-wide pointers; both start null.
 */
#include "core/globalne.h"

Centrala* biezacaCentrala = nullptr;
Plik* plik = nullptr;
