// Comparing two configurations of one panel model: the objects whose records differ, shown with
// their printout rows from both sides, the assignment lists that differ, and a count per kind.
// The result is a structure (kinds, their changed objects, each object's rows, fields or
// assignment entries) from which the text report and the windows' tree are both made, so the
// two always say the same.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Centrala;

// Characters [first, second) of a line.
using ZakresZnakow = std::pair<int, int>;

// One field of a record that has no printout rows, with its value on each side.
struct PoleRozne {
    std::string nazwa, a, b;
};

// One row of a printout, with the cells whose text differs from the same row of the other side
// (the whole row when the other side has no such row or its columns lie elsewhere).
struct WierszPorownania {
    std::string tekst;
    std::vector<ZakresZnakow> zmiany;
};

struct ZmianaObiektu {
    enum class Rodzaj {
        wiersze,     // the printout rows of both sides
        pola,        // an object without printout rows: the fields that differ
        przypisania, // an assignment source: the entries removed and added
    };
    Rodzaj rodzaj = Rodzaj::wiersze;
    int indeks = 0;    // in the element table; for an assignment source the owning object
    std::string nazwa; // the object's display name, or the assignment source's label
    // `wiersze`: each side's rows; an empty side prints nothing for this object.
    std::vector<WierszPorownania> wierszeA, wierszeB;
    std::vector<PoleRozne> pola;
    std::vector<std::string> usuniete, dodane; // entries as the report words them
};

struct ZmianyRodzaju {
    int rodzaj = 0;    // the kind in table order; the last one is the assignments
    std::string nazwa; // the kind's name
    std::vector<ZmianaObiektu> obiekty;
};

struct Porownanie {
    enum class Wynik { identyczne, rozne, inneModele };
    Wynik wynik = Wynik::identyczne;
    // The kinds with changes, in table order, the assignments last.
    std::vector<ZmianyRodzaju> rodzaje;
    // The report, in the current language's code page like the printout; for `inneModele` the
    // one line of the error.
    std::string raport;
};

// Each root is made the current one while its side is read; the previous current root is
// restored afterwards.
Porownanie porownajKonfiguracje(Centrala& a, Centrala& b);

// The pieces of the report, each line without its line feed, in the current language: an
// object's lines after its name; a kind's count line; the closing verdict.
std::vector<std::string> linieZmiany(const ZmianaObiektu& z);
std::string liniaRodzaju(const ZmianyRodzaju& r);
std::string werdyktPorownania(Porownanie::Wynik w);
// The whole report made of those pieces: every object's name, its lines and a blank line; then
// the summary of the kinds and the verdict.
std::string raportPorownania(const Porownanie& p);

// The cells of a printout row `wiersz` that differ from `drugi`: cells are what lies between the
// column bars; rows whose bars stand at other places, or a missing other row, differ whole. Each
// range leaves out the cell's leading and trailing blanks unless the cell is all blanks.
std::vector<ZakresZnakow> rozniceWiersza(const std::string& wiersz, const std::string* drugi);
