// Where the records of a kind with line devices (XGN 200, XGN 300, XRM) sit on the loop lines:
// the numbers a line element declares, for the "Tylko zadeklarowane" filter, and the text naming
// the line and address of one record.
#pragma once

#include <QString>
#include <vector>

// Flags by number 0..liczba: whether a line element of type `kodLinii` carries that logical number.
std::vector<bool> numeryNaLiniach(int kodLinii, int liczba);
// Text 108 "Linia %d  Element %d" of the record's line element, or text 109 "Nieprzypisany".
QString polozenieNaLinii(int kodLinii, int numer);
