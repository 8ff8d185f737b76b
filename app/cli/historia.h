// The event history archive in the command-line tool: the history command, and what the events
// command does with --archive SITE.
#pragma once

#include <string>

#include "app/cli/wspolne.h"

class PamiecZdarzen;

// history SITE [--alarms] [--from DAY] [--to DAY] [--text WORDS] [--csv OUT] [--xml OUT];
// history --sites.
int historia(OtoczenieTerminala& o, const Argumenty& a);

// Before the panel is read: a usage message and false when --archive names no usable site.
bool sprawdzMiejsceArchiwum(const Argumenty& a);

// After the read: merges it into the archive under --archive SITE (nothing without the option)
// and says how many records were new. `czas` is the read's "YYYY-MM-DD hh:mm:ss", `pierwszy`
// and `ostatni` the range asked for. wynikGotowe, or wynikBledneDane with the reason printed.
int archiwizujOdczyt(const Argumenty& a, const PamiecZdarzen& p, const std::string& czas,
                     int pierwszy, int ostatni);
