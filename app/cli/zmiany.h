// The write of only what changed, on the command line: the current configuration and the
// reference (what the panel is believed to hold) loaded and checked before any panel is looked
// for, the plan command that lists what such a write sends, and the words that say it.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/cli/wspolne.h"

class Centrala;
class ZapisZmian;

// --check N: the objects read back before writing, 1 or more (default 16); wynikUzycie with its
// message when N is not such a number.
int liczbaProbek(const Argumenty& a, int& n);

// Loads FILE as the current root and --since REF beside it, both read whole, of one panel model
// and not the generic root. wynikGotowe, or the exit code with its message printed.
int wczytajZmiany(OtoczenieTerminala& o, const Argumenty& a,
                  std::unique_ptr<Centrala>& odniesienie);

// "4 objects in 32 blocks"
std::string ileZmian(const ZapisZmian& z);
// A time as people read it: "3.1 s", "7 min 45 s".
std::string czasTekstem(std::chrono::milliseconds t);

// plan FILE --since REF [--check N]: lists the objects a write with --since would send, with the
// sum and the expected times; exit 0.
int plan(OtoczenieTerminala& o, const Argumenty& a);
