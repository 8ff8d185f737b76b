// What the panel holds after a whole write or a whole read, kept as a configuration file in the
// user's state folder ($XDG_STATE_HOME/panelcfg/panel/), one for each configuration file and
// panel model: the reference from which the next write sends only what changed.
#pragma once

#include <memory>
#include <string>

class Centrala;

// The snapshot's path: named after the configuration file's whole path (so two files of one name
// in different folders never share one) and the model's signature.
std::string sciezkaMigawki(const std::string& plikKonfiguracji, const std::string& sygnatura);

// Keeps the current configuration as what the panel holds for that file; saved whole or not at
// all. False with the system's words for it when it cannot be kept.
bool zapiszMigawke(const std::string& plikKonfiguracji, std::string* powod = nullptr);

// Forgets what the panel was known to hold for that file and the current model: a write left it
// holding something else (part of the kinds, or a write that stopped or failed).
void usunMigawke(const std::string& plikKonfiguracji);

// The snapshot of that file for the current root's model, loaded into a root of its own; none
// when there is none, or it cannot be read whole (it is then of no use and is removed).
std::unique_ptr<Centrala> wczytajMigawke(const std::string& plikKonfiguracji);
