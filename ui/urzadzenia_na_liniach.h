// Where the records of a kind with line devices (XGN 200, XGN 300, XRM) sit on the loop lines:
// the text naming the line and address of one record.
#pragma once

#include <QString>

// Text 108 "Linia %d  Element %d" of the record's line element, or text 109 "Nieprzypisany".
QString polozenieNaLinii(int kodLinii, int numer);
