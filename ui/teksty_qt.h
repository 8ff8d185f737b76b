// The boundary between the core's code-page bytes and Qt's Unicode strings. Windows call these
// and nothing else to show or take a text.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "lang/formatowanie.h"

// Core bytes in the active language's code page, as shown.
QString naQString(const std::string& bajty);
// The text of number `numer` of the active language, as shown.
QString tekstQ(int numer, const std::string& domyslny = "0");
// User input in the active language's code page; nothing when a character does not fit it.
std::optional<std::string> zQString(const QString& tekst);
// The text of number `numer` for a control whose caption is `obecny`: a language library that
// lacks the number leaves the caption as it is.
QString tekstKontrolki(int numer, const QString& obecny);
// A caption without its accelerator marks, as a screen reader should say it.
QString bezAkceleratora(QString tekst);

// Template `numer` of the active language filled with the arguments, as shown (callers pass int
// for the numeric conversions and const char* for %s).
template <class... Argumenty>
QString formatujQ(int numer, Argumenty... argumenty) {
    return naQString(formatujTekst(numer, argumenty...));
}
