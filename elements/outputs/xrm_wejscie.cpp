/*
 * Implements a sub-panel input's setters, message fields and variant texts. The checked setters
 * return 1 and change nothing on a value out of range, while the ZBloku setters take a record's
 * values as they come. Both kinds of message setter store a field of exactly the width from
 * `pole`. The text getters cut that field at its first zero byte.
 */
#include "elements/outputs/xrm_wejscie.h"

#include <algorithm>

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/xrm_uklad.h"
#include "lang/formatowanie.h"
#include "lang/language.h"

namespace {

constexpr int tekstDomyslnyUszkodzenia = 470;
constexpr int tekstDomyslnyAlarmu = 471;
// Indexed by variant 0..3.
constexpr int tekstyWariantow[XrmWejscie::maksWariant + 1] = {158, 159, 160, 402};
// The zone limit used only when no panel is current.
constexpr int maksStrefaBezCentrali = 0xFFFF;

// The `znakow` characters a record carries (zeros where the bytes run short), then blanks up to
// one display line.
std::string pole(std::string_view bajty, int znakow) {
    std::string p(bajty.substr(0, static_cast<std::size_t>(znakow)));
    p.resize(static_cast<std::size_t>(znakow), '\0');
    return naSzerokosc(std::move(p), xrm_uklad::szerokoscKomunikatu);
}

// A text into a field: up to its first zero byte, zeros after it.
std::string poleTekstu(std::string_view t, int znakow) {
    // Cutting at the first zero means bytes after a zero in the text never reach the field, unlike
    // the ZBloku setters, which keep them.
    return pole(t.substr(0, t.find('\0')), znakow);
}

std::string doZera(const std::string& p) {
    return p.substr(0, p.find('\0'));
}

} // namespace

// Any number other than 2 becomes input 1.
XrmWejscie::XrmWejscie(int numer) : numer(numer == 2 ? 2 : 1) {
    ustalKomunikatUszkodzenia(formatujTekst(tekstDomyslnyUszkodzenia, this->numer));
    ustalKomunikatAlarmu(formatujTekst(tekstDomyslnyAlarmu, this->numer));
}

int XrmWejscie::szerokoscUszkodzenia() const {
    return numer == 2 ? xrm_uklad::szerokoscUszkodzeniaLk2 : xrm_uklad::szerokoscKomunikatu;
}

int XrmWejscie::ustalWariant(int w) {
    if (w < 0 || w > maksWariant) return 1;
    wariant = w;
    return 0;
}

int XrmWejscie::ustalStrefe(int s) {
    const int maks =
        biezacaCentrala != nullptr ? biezacaCentrala->liczbaStref : maksStrefaBezCentrali;
    if (s < 1 || s > maks) return 1;
    strefa = s;
    return 0;
}

void XrmWejscie::ustalKomunikatUszkodzenia(std::string_view t) {
    komunikatUszkodzenia = poleTekstu(t, szerokoscUszkodzenia());
}

void XrmWejscie::ustalKomunikatAlarmu(std::string_view t) {
    komunikatAlarmu = poleTekstu(t, xrm_uklad::szerokoscKomunikatu);
}

void XrmWejscie::ustalKomunikatUszkodzeniaZBloku(std::string_view p) {
    komunikatUszkodzenia = pole(p, szerokoscUszkodzenia());
}

void XrmWejscie::ustalKomunikatAlarmuZBloku(std::string_view p) {
    komunikatAlarmu = pole(p, xrm_uklad::szerokoscKomunikatu);
}

std::string XrmWejscie::tekstUszkodzenia() const {
    return doZera(komunikatUszkodzenia);
}

std::string XrmWejscie::tekstAlarmu() const {
    return doZera(komunikatAlarmu);
}

int XrmWejscie::opisWariantu(std::string& bufor, int w) const {
    // A variant of 0 asks about the current one. The variant actually described is returned even
    // when it is out of range and the text is empty.
    const int uzyty = w == 0 ? wariant : w;
    bufor = uzyty >= 0 && uzyty <= maksWariant ? tekst(tekstyWariantow[uzyty]) : std::string();
    return uzyty;
}
