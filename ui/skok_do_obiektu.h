// From an object of the element table to the editor window that shows it: the configuration
// check's jump from a finding to the object it is about.
#pragma once

class Centrala;
class TMainForm;
class UslugiDialogow;

struct CelSkoku {
    enum class Edytor {
        brak, // not an object of the table
        elementy,
        strefy,
        wio,
        pk,
        ls,
        lk,
        pakiety, // the line packages (BLC, or BFY on the 7200)
        wou,
        hrn,
        hva,
        wmi,
        brx, // the extension packages, their relays, control lines and parameters
        xgn,
        xgn30,
        xrm,
        stos, // the assignment stack, which has no window of its own
    };
    Edytor edytor = Edytor::brak;
    int grupa = 1; // the loop line of a line element; 1 for the other kinds
    // The number the editor's navigator shows: the address of a line element, the device of a
    // WOU output or WMI input, the package of a BRX record; 0 for a kind of one object.
    int numer = 0;

    bool operator==(const CelSkoku&) const = default;
};

// Where the object at `indeks` of the table of `c` is edited.
CelSkoku celSkoku(const Centrala& c, int indeks);

// Opens the editor of the object at `indeks` of the current configuration at that object: a modal
// editor is run to its end, a window that stays open beside the main window is shown. The stack
// and indexes outside the table get a message instead.
void otworzObiekt(TMainForm& okno, UslugiDialogow& dialogi, int indeks);
