// Any bytes as a settings file: the reader must take them or refuse them without reading past
// them, and settings it took must come back the same from the bytes the program would save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "core/ustawienia.h"
#include "lang/language.h"

namespace {

// The objects the settings go into, made once: the language object alone takes longer to make
// than thousands of inputs take to read.
struct Srodowisko {
    Language j;
    Plik p;
    std::unique_ptr<Centrala> c = utworzCentrale(0);

    Srodowisko() {
        jezyk = &j;
        plik = &p;
        biezacaCentrala = c.get();
    }

    // As start-up leaves them, so that no input depends on the one before; only what an input
    // changed is made anew.
    void wyzeruj() {
        p = Plik();
        if (!j.czyPolski()) j.ustawJezyk("polish");
        if (c->podajTypZapamietany() != 0) {
            c = utworzCentrale(0);
            biezacaCentrala = c.get();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    static Srodowisko s;
    s.wyzeruj();
    if (zastosujUstawienia(std::span<const std::uint8_t>(dane, rozmiar)) !=
        WynikUstawien::odczytano)
        return 0;
    const std::string katalog = s.p.podajOstatniKatalog(), nazwaJezyka = s.j.podajJezyk();
    const auto zapisane = zakodujUstawienia();
    s.wyzeruj();
    if (zastosujUstawienia(zapisane) != WynikUstawien::odczytano ||
        s.p.podajOstatniKatalog() != katalog || s.j.podajJezyk() != nazwaJezyka)
        std::abort();
    return 0;
}
