// Printing lines of text page by page, as the configuration printout and the event listing do:
// the line height follows the font and the printer's resolution with 40% spacing, the first
// page carries its lines from row 3 and every further page from row 2.
#pragma once

#include <QStringList>

class QFont;
class QPrinter;

// False when the printer (or the PDF file) could not be started or finished.
bool drukujLinie(QPrinter& drukarka, const QFont& czcionka, const QStringList& linie);
