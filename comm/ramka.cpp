/*
 * Builds the frames sent to the panel. ustalBlokRS lays out STX, a length byte, the fixed header,
 * a zero panel type, the function code and number, the data and a 16-bit byte sum. The write,
 * read, identification and memory builders differ only in where the data and function number come
 * from. Each returns the frame length, or 0 when no frame was built.
 */
#include "comm/ramka.h"

#include <algorithm>

#include "core/element_systemu.h"
#include "core/slowa16.h"

using namespace ramka;

std::uint16_t podajCRC(std::span<const std::uint8_t> bajty) {
    return sumaBajtow16(bajty);
}

int ustalBlokRS(std::uint8_t funkcja, std::uint8_t nrFunkcji, std::span<const std::uint8_t> dane,
                std::span<std::uint8_t> wyjscie) {
    const std::size_t n = dane.size();
    // Data longer than maksDanych, or an output too small for the data plus narzutRamki, yields 0
    // with nothing written.
    if (n > static_cast<std::size_t>(maksDanych) || wyjscie.size() < n + narzutRamki) return 0;
    wyjscie[offStx] = stx;
    // The length byte holds the data size plus narzutLen, not the whole frame size.
    wyjscie[offLen] = static_cast<std::uint8_t>(n + narzutLen);
    std::copy(naglowek.begin(), naglowek.end(), wyjscie.begin() + offNaglowek);
    wyjscie[offTypCentrali] = 0x00;
    wyjscie[offFunkcja] = funkcja;
    wyjscie[offNrFunkcji] = nrFunkcji;
    std::copy(dane.begin(), dane.end(), wyjscie.begin() + offDane);
    // The sum covers the bytes from the length byte up to the last data byte.
    const std::uint16_t crc = podajCRC(wyjscie.subspan(offLen, offDane - offLen + n));
    // The sum is stored low byte first, then high byte, right after the data.
    wyjscie[offDane + n] = static_cast<std::uint8_t>(crc);
    wyjscie[offDane + n + 1] = static_cast<std::uint8_t>(crc >> 8);
    return static_cast<int>(n + narzutRamki);
}

int ustalRamkeZapisu(ElementSystemu& e, std::span<std::uint8_t> wyjscie) {
    Bajty blok;
    e.zapiszBlok(blok);
    // A kind whose stated length disagrees with its record sends no frame rather than stray
    // bytes.
    const int n = e.podajDlugoscBloku();
    // A negative length or one beyond the bytes the record wrote yields 0, and the engine then
    // sends nothing.
    if (n < 0 || static_cast<std::size_t>(n) > blok.size()) return 0;
    return ustalBlokRS(funkcjaZadania, e.podajNrFunkcjiZapisu(),
                       std::span<const std::uint8_t>(blok).first(static_cast<std::size_t>(n)),
                       wyjscie);
}

int ustalRamkeOdczytu(ElementSystemu& e, std::span<std::uint8_t> wyjscie) {
    Bajty zapytanie;
    // The request's returned length is checked the same way against the bytes it filled.
    const int n = e.ustalZapytanie(zapytanie, 0);
    if (n < 0 || static_cast<std::size_t>(n) > zapytanie.size()) return 0;
    return ustalBlokRS(funkcjaZadania, e.podajNrFunkcjiOdczytu(),
                       std::span<const std::uint8_t>(zapytanie).first(static_cast<std::size_t>(n)),
                       wyjscie);
}

int ustalRamkeIdentyfikacji(std::span<std::uint8_t> wyjscie) {
    // Identification carries no data, so its frame is only the overhead.
    return ustalBlokRS(funkcjaZadania, nrZapytaniaIdentyfikacji, {}, wyjscie);
}

int ustalRamkePamieci(std::span<const std::uint8_t> zapytanie, std::span<std::uint8_t> wyjscie,
                      std::uint8_t kod) {
    return ustalBlokRS(funkcjaZadania, kod, zapytanie, wyjscie);
}
