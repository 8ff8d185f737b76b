/*
 * Shared helpers of the command-line commands: usage and write errors printed with their exit
 * codes, model names turned into panel types, the core started in a language and model, and
 * configuration files loaded. A file's panel type comes from its first nine bytes; wczytaj
 * prepares the root of that type before reading the file into it, while wczytajDruga builds a
 * separate root and makes it biezacaCentrala only while the file is read, then puts the first root
 * back. Results go to the -o file as raw bytes or to standard output converted to UTF-8.
 */
#include "app/cli/wspolne.h"

#include <algorithm>
#include <cstdio>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/zmiana_centrali.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "platform/pliki.h"
#include "platform/zapis_atomowy.h"
#include "startup/uruchomienie.h"

int uzycie(const std::string& co) {
    OtoczenieTerminala::wypisz(co + " (see panelcfg-cli --help)");
    return wynikUzycie;
}

int bladZapisu(const std::string& sciezka, const std::string& powod) {
    OtoczenieTerminala::wypisz("cannot write " + sciezka + ": " + powod);
    return wynikBledneDane;
}

// Stops at the first given option whose file cannot be created; options not present are skipped,
// so no such options, or an empty list, answers true.
bool czyMoznaZapisacWyniki(const Argumenty& a, const std::vector<std::string>& opcje) {
    for (const std::string& opcja : opcje) {
        const auto it = a.opcje.find(opcja);
        std::string powod;
        if (it != a.opcje.end() && !platform::czyMoznaZapisac(it->second, &powod)) {
            bladZapisu(it->second, powod);
            return false;
        }
    }
    return true;
}

int typModelu(const std::string& model) {
    // Names outside this table answer -1; "generic" gives type 0, the generic root.
    static const std::map<std::string, int> modele = {
        {"generic", 0}, {"7600", 3}, {"7800", 4}, {"7400", 5}, {"7200", 6}};
    const auto it = modele.find(model);
    return it != modele.end() ? it->second : -1;
}

std::string nazwaModelu(const Centrala& c) {
    const std::string nazwa = c.podajNazweCentrali();
    // An empty panel name stands for the generic root; any other name is in the language's code
    // page and is converted to UTF-8.
    return nazwa.empty() ? "generic root" : naUtf8(nazwa, jezyk->podajStroneKodowa());
}

bool przygotuj(OtoczenieTerminala& o, const Argumenty& a, int typ) {
    uruchom(o);
    const auto it = a.opcje.find("--lang");
    // Without --lang the language is polish; when podajJezyk afterwards differs from the asked
    // name, start-up fails before the model is changed.
    const std::string nazwa = it != a.opcje.end() ? it->second : "polish";
    jezyk->ustawJezyk(nazwa);
    if (jezyk->podajJezyk() != nazwa) return false;
    zmienTypCentrali(typ, o); // from the generic root nothing is asked
    return true;
}

int typPliku(const std::string& sciezka) {
    std::string powod;
    const auto dane = platform::czytajPlik(sciezka, platform::maksRozmiarPliku, &powod);
    if (!dane) {
        OtoczenieTerminala::wypisz("cannot read " + sciezka + ": " + powod);
        // -2 for an unreadable file; an unknown signature gives typZSygnatury's own negative
        // value, and callers test only for below zero.
        return -2;
    }
    // At most the first nine bytes; a shorter file gives a shorter signature.
    const std::string sygnatura(dane->begin(),
                                dane->begin() + std::min<std::size_t>(9, dane->size()));
    const int typ = typZSygnatury(sygnatura);
    if (typ < 0)
        OtoczenieTerminala::wypisz(sciezka + " is not a configuration file of any panel model");
    return typ;
}

bool wczytaj(OtoczenieTerminala& o, const Argumenty& a, WynikPliku& wynik) {
    // Needs at least one path in a.pliki.
    const int typ = typPliku(a.pliki[0]);
    if (typ < 0 || !przygotuj(o, a, typ)) return false;
    // wynik may report a partial read; true says only that the file was typed, the core prepared
    // and the read attempted.
    wynik = odczytajKonfiguracje(a.pliki[0], o);
    return true;
}

bool wczytajCaly(OtoczenieTerminala& o, const Argumenty& a) {
    WynikPliku wynik;
    if (!wczytaj(o, a, wynik)) return false;
    if (wynik == WynikPliku::ok) return true;
    OtoczenieTerminala::wypisz(a.pliki[0] + " could not be read whole (see check)");
    return false;
}

std::vector<std::string> nazwyZListy(const std::string& lista) {
    std::vector<std::string> nazwy;
    // Running up to p == size keeps a trailing empty name: "a,,b" gives "a", "", "b"; "a," gives
    // "a", ""; and "" gives one empty name.
    for (std::size_t p = 0; p <= lista.size();) {
        const std::size_t k = std::min(lista.find(',', p), lista.size());
        nazwy.push_back(lista.substr(p, k - p));
        p = k + 1;
    }
    return nazwy;
}

std::unique_ptr<Centrala> wczytajDruga(OtoczenieTerminala& o, const std::string& sciezka) {
    const int typ = typPliku(sciezka);
    if (typ < 0) return nullptr;
    auto druga = utworzCentrale(typ);
    // odczytajKonfiguracje reads into biezacaCentrala, so the new root is current just for the
    // read and the first is restored before the result is examined.
    Centrala* pierwsza = biezacaCentrala;
    biezacaCentrala = druga.get();
    // Sizes and the element table are built before the read fills them.
    druga->ustawRozmiary();
    druga->budujTabliceElementow();
    const WynikPliku wynik = odczytajKonfiguracje(sciezka, o);
    biezacaCentrala = pierwsza;
    if (wynik != WynikPliku::ok) {
        OtoczenieTerminala::wypisz(sciezka + " could not be read whole (see check)");
        return nullptr;
    }
    return druga;
}

bool zapiszBiezaca(const std::string& sciezka, std::string& powod) {
    // Saved through an environment without windows, so the reason comes back in powod for the
    // caller to print.
    OtoczenieBezOkien bezOkien;
    return zapiszKonfiguracje(sciezka, bezOkien, &powod) == WynikPliku::ok;
}

int wypiszWynik(const Argumenty& a, const std::string& tekst, bool juzUtf8) {
    if (a.opcje.count("-o")) {
        // The -o file gets the text's bytes unchanged, in the code page unless juzUtf8; only
        // standard output is converted.
        const std::vector<std::uint8_t> bajty(tekst.begin(), tekst.end());
        std::string powod;
        if (!platform::zapiszPlik(a.opcje.at("-o"), bajty, &powod))
            return bladZapisu(a.opcje.at("-o"), powod);
        return wynikGotowe;
    }
    const std::string wyjscie = juzUtf8 ? tekst : naUtf8(tekst, jezyk->podajStroneKodowa());
    std::fwrite(wyjscie.data(), 1, wyjscie.size(), stdout);
    return wynikGotowe;
}
