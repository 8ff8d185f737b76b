/*
 * Turns a report text into the file's bytes and saves them through a replacing writer, so a failed
 * save leaves the old file as it was.
 */
#include "report/zapis_wydruku.h"

std::string tekstPlikuRaportu(std::string_view tekst) {
    std::string bajty;
    // One extra byte per 32 characters is only a first guess at the carriage returns, and one more
    // is for the closing zero byte. More line feeds than that just grow the string.
    bajty.reserve(tekst.size() + tekst.size() / 32 + 1);
    for (char c : tekst) {
        if (c == '\n') bajty += '\r';
        bajty += c;
    }
    bajty += '\0';
    return bajty;
}

WynikZapisu zapiszRaport(const std::string& nazwaPliku, std::string_view tekst,
                         std::string* powod) {
    ZapisZastepujacy zapis(nazwaPliku);
    WynikZapisu wynik = WynikZapisu::nieMoznaUtworzyc;
    if (zapis.czyOtwarty()) {
        zapis.zapisz(tekstPlikuRaportu(tekst));
        // The return of `zapisz` is not checked here because `zatwierdz` already answers
        // `bladZapisu` after a failed write.
        wynik = zapis.zatwierdz();
    }
    // Filled on success too, and then it is empty.
    if (powod != nullptr) *powod = zapis.podajPowod();
    return wynik;
}
