/*
 * Validates panel replies. sprawdzRamke checks the start byte, then LEN and the checksum, then the
 * panel type, and only after that takes the payload. The write, read and test checks each call it
 * first and apply their own test only to an accepted frame. zliczBlad maps each result to one
 * counter of BledyTransmisji. Byte offsets and frame sizes come from the ramka namespace.
 */
#include "comm/odpowiedz.h"

#include "comm/bledy_transmisji.h"
#include "comm/ramka.h"
#include "core/element_systemu.h"

using namespace ramka;

namespace {

// Positions in the identity text.
constexpr std::size_t idLitery = 0;
constexpr std::size_t idV = 7;
constexpr std::size_t idDziesiatki = 8;
constexpr std::size_t idKropka = 9;
constexpr std::size_t idJednostki = 10;
constexpr std::size_t dlugoscIdentyfikacji = 11;

// The transmission type number of a test, the only type whose data errors are counted by kind.
constexpr int typTest = 3;

bool cyfra(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool sprawdzSTX(std::span<const std::uint8_t> r) {
    return !r.empty() && r[offStx] == stx;
}

bool sprawdzCRC(std::span<const std::uint8_t> r) {
    // LEN must be inside the reply before it can be read.
    if (r.size() <= offLen) return false;
    const std::size_t len = r[offLen];
    // A LEN below narzutLen cannot hold the frame's skeleton, and LEN + 1 beyond the received
    // bytes would put the checksum past them; both cases fail.
    if (len < static_cast<std::size_t>(narzutLen) || len + 1 > r.size()) return false;
    // The checksum is stored low byte first at LEN - 1 and LEN. The sum covers the LEN - 2 bytes
    // starting at offLen.
    const std::uint16_t zapisana = static_cast<std::uint16_t>(r[len - 1] | (r[len] << 8));
    return podajCRC(r.subspan(offLen, len - 2)) == zapisana;
}

int sprawdzTypCentrali(std::uint8_t flagi) {
    // Only the top three bits decide and the low five are ignored, so 0x20 and 0x3F both give 4.
    switch (flagi >> 5) {
    case 0b001:
        return 4;
    case 0b101:
        return 5;
    case 0b011:
        return 3;
    case 0b110:
        return 6;
    default:
        return 0;
    }
}

std::uint8_t podajNrFunkcji(std::span<const std::uint8_t> r) {
    return r.size() > offNrFunkcji ? r[offNrFunkcji] : 0;
}

std::span<const std::uint8_t> podajDane(std::span<const std::uint8_t> r) {
    if (!sprawdzCRC(r)) return {};
    // The payload starts at offDane and is LEN - narzutLen bytes long. sprawdzCRC has already
    // ensured that LEN is at least narzutLen.
    return r.subspan(offDane, r[offLen] - static_cast<std::size_t>(narzutLen));
}

StatusZapisu sprawdzACK(std::span<const std::uint8_t> dane) {
    if (dane.empty()) return StatusZapisu::odrzucony;
    if (dane[0] == 1) return StatusZapisu::przyjety;
    if (dane[0] == 3) return StatusZapisu::odmowaDostepu;
    return StatusZapisu::odrzucony;
}

bool sprawdzIdentyfikacje(std::span<const std::uint8_t> d) {
    // The size test comes first, so shorter text is never indexed.
    return d.size() >= dlugoscIdentyfikacji && d[idLitery] == 'P' && d[idLitery + 1] == 'S' &&
           d[idLitery + 2] == 'C' && d[idV] == 'V' && d[idKropka] == '.' &&
           cyfra(d[idDziesiatki]) && cyfra(d[idJednostki]);
}

Odpowiedz sprawdzRamke(std::span<const std::uint8_t> r) {
    Odpowiedz o;
    if (!sprawdzSTX(r)) {
        o.wynik = WynikOdpowiedzi::brakStx;
        return o;
    }
    if (!sprawdzCRC(r)) {
        o.wynik = WynikOdpowiedzi::zlaSuma;
        return o;
    }
    // From here the frame holds at least its 13-byte skeleton.
    o.nrFunkcji = r[offNrFunkcji];
    // The panel type is checked after the checksum, so a corrupted frame is reported as a bad sum
    // rather than a bad type.
    o.typCentrali = sprawdzTypCentrali(r[offTypCentrali]);
    if (o.typCentrali == 0) {
        o.wynik = WynikOdpowiedzi::zlyTypCentrali;
        return o;
    }
    // dane views the caller's bytes and is valid only while that buffer is.
    o.dane = podajDane(r);
    return o;
}

Odpowiedz sprawdzOdpowiedzZapisu(std::span<const std::uint8_t> r) {
    Odpowiedz o = sprawdzRamke(r);
    // The status byte is examined only on an accepted frame, so frame-level failures keep their
    // own result.
    if (!o.czyPrzyjeta()) return o;
    switch (sprawdzACK(o.dane)) {
    case StatusZapisu::przyjety:
        break;
    case StatusZapisu::odmowaDostepu:
        o.wynik = WynikOdpowiedzi::odmowaDostepu;
        break;
    case StatusZapisu::odrzucony:
        o.wynik = WynikOdpowiedzi::odrzucona;
        break;
    }
    return o;
}

Odpowiedz sprawdzOdpowiedzOdczytu(std::span<const std::uint8_t> r, std::size_t najkrotszy) {
    Odpowiedz o = sprawdzRamke(r);
    // A short payload replaces only an accepted result; an earlier failure is kept.
    if (o.czyPrzyjeta() && o.dane.size() < najkrotszy) o.wynik = WynikOdpowiedzi::zaKrotkieDane;
    return o;
}

Odpowiedz sprawdzOdpowiedzTestu(std::span<const std::uint8_t> r) {
    Odpowiedz o = sprawdzRamke(r);
    if (!o.czyPrzyjeta()) return o;
    // Identity replies must fit the pattern, a memory status reply passes unchecked, and any other
    // function number is refused.
    if (o.nrFunkcji == nrOdpowiedziIdentyfikacji) {
        if (!sprawdzIdentyfikacje(o.dane)) o.wynik = WynikOdpowiedzi::zlaIdentyfikacja;
    } else if (o.nrFunkcji != nrOdpowiedziStanuPamieci) {
        o.wynik = WynikOdpowiedzi::nieznanaFunkcja;
    }
    return o;
}

std::size_t najkrotszyBlok(const ElementSystemu& e) {
    const int n = e.podajNajkrotszyBlok();
    // Zero or a negative answer from the element means no lower bound.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void zliczBlad(WynikOdpowiedzi wynik, int typTransmisji, BledyTransmisji& b) {
    // Only a test records which data error occurred; the other types count brakStx and zlaSuma as
    // plain data errors.
    const bool test = typTransmisji == typTest;
    switch (wynik) {
    case WynikOdpowiedzi::przyjeta:
        break;
    case WynikOdpowiedzi::brakStx:
        if (test)
            b.zwiekszLicznikBledowDanych(typBleduDanych::brakStx);
        else
            b.zwiekszLicznikBledowDanych();
        break;
    case WynikOdpowiedzi::zlaSuma:
        if (test)
            b.zwiekszLicznikBledowDanych(typBleduDanych::zlaSuma);
        else
            b.zwiekszLicznikBledowDanych();
        break;
    case WynikOdpowiedzi::zlyTypCentrali:
        b.zwiekszLicznikBledowTypuCentrali();
        break;
    // Short payloads and rejected writes count as data errors for every transmission type.
    case WynikOdpowiedzi::zaKrotkieDane:
    case WynikOdpowiedzi::odrzucona:
        b.zwiekszLicznikBledowDanych();
        break;
    case WynikOdpowiedzi::odmowaDostepu:
        b.zwiekszLicznikBledowDostepu();
        break;
    // These results arise only in test replies and go to the range counter.
    case WynikOdpowiedzi::nieznanaFunkcja:
    case WynikOdpowiedzi::zlaIdentyfikacja:
        b.zwiekszLicznikBledowZakresu();
        break;
    }
}
