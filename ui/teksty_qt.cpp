/*
 * Converts between byte strings in the language's code page and QString. The code page comes from
 * jezyk, with a fixed page used when jezyk is not set. zQString refuses the whole text if any
 * character falls outside the page rather than convert it with losses. bezAkceleratora strips
 * shortcut marks from a caption.
 */
#include "ui/teksty_qt.h"

#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"

namespace {
int stronaKodowa() {
    // When no language is loaded, a fixed code page is used instead.
    return jezyk != nullptr ? jezyk->podajStroneKodowa() : 1250;
}
} // namespace

QString naQString(const std::string& bajty) {
    return QString::fromStdString(naUtf8(bajty, stronaKodowa()));
}

QString tekstQ(int numer, const std::string& domyslny) {
    return naQString(tekst(numer, domyslny));
}

std::optional<std::string> zQString(const QString& tekst) {
    const int strona = stronaKodowa();
    // Every character is checked before any conversion, so a single character outside the page
    // makes the whole result nullopt.
    for (char32_t znak : tekst.toStdU32String())
        if (!czyZnakWStronieKodowej(znak, strona)) return std::nullopt;
    return utf8NaStronaKodowa(tekst.toStdString(), strona);
}

QString tekstKontrolki(int numer, const QString& obecny) {
    // A caption the code page cannot hold cannot be a default: the built-in text stands in.
    return naQString(tekst(numer, zQString(obecny).value_or("0")));
}

QString bezAkceleratora(QString tekst) {
    // "&&" is first parked as \x01, single "&" marks are removed, and the pairs come back as one
    // "&". So "A&&B &C" becomes "A&B C".
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return tekst;
}
