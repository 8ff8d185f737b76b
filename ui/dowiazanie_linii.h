// The line elements the device records of the editors are tied to by logical number: which
// numbers are in use (the "Tylko zadeklarowane" filter) and where a record's element sits. The
// line elements do not change while such an editor is open, so the editors take them once.
#pragma once

#include <QString>
#include <functional>
#include <vector>

// Line element type codes kodOd..kodDo (a sounder family spans several codes).
struct KodyLinii {
    int od;
    int doK;
};

// Flags 0..liczba: whether a line element of those codes carries the logical number; one walk
// of the line elements.
std::vector<char> numeryZadeklarowane(KodyLinii kody, int liczba);
// The same as the number navigator's filter (grupa, numer): taken once, when it is made.
std::function<bool(int, int)> filtrZadeklarowanych(KodyLinii kody, int liczba);

// Line and address of the first line element carrying the number; none: all 0.
struct PolozenieElementu {
    bool zadeklarowany = false;
    int linia = 0;
    int adres = 0;
};
PolozenieElementu polozenieElementu(KodyLinii kody, int numer);

// Text 108 "Linia %d  Element %d" of the first line element carrying the number, or text 109
// "Nieprzypisany" when none does.
QString opisElementuLinii(KodyLinii kody, int numer);
