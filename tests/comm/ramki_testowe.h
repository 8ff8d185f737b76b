// Reply frames as the panel sends them, for the reply checks. They are written out byte by byte
// and their checksums were summed apart from the frame code under test, so that code is not its
// own oracle: the checksum is the 16-bit sum of the bytes from LEN to the last payload byte, low
// byte first. Each was summed with
//   python3 -c 'b = bytes.fromhex("0D 00 00 30 10 30 10 20 00 36 01"); s = sum(b);
//               print("%02X %02X" % (s % 256, s // 256 % 256))'
// (here for `stanPamieci`, giving "E4 00").
#pragma once

#include <charconv>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

// Bytes written in hex, separated by spaces: "02 0D 00".
inline std::vector<std::uint8_t> zHex(std::string_view tekst) {
    std::vector<std::uint8_t> bajty;
    const char* p = tekst.data();
    const char* koniec = tekst.data() + tekst.size();
    while (p < koniec) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        std::uint8_t b = 0;
        p = std::from_chars(p, koniec, b, 16).ptr;
        bajty.push_back(b);
    }
    return bajty;
}

namespace ramki {

// STX, LEN, the six header bytes, the panel type flags (0x20: type 4, the 7800), function byte 0,
// the function number, the payload, the checksum.

// The event memory's status: 1 (0x36, payload 01).
inline const auto stanPamieci = zHex("02 0D 00 00 30 10 30 10 20 00 36 01 E4 00");
// The event memory's status: 300 entries (0x36, payload 00 00 00 01 2C).
inline const auto stanPamieci300 = zHex("02 11 00 00 30 10 30 10 20 00 36 00 00 00 01 2C 14 01");
// Identity "PSC7800V1.5" (0x9E) under the flags of type 4, of no type (0xE0) and of none (0x00).
inline const auto identyfikacja = zHex("02 17 00 00 30 10 30 10 20 00 9E "
                                       "50 53 43 37 38 30 30 56 31 2E 35 F4 03");
inline const auto identyfikacjaBezTypu = zHex("02 17 00 00 30 10 30 10 E0 00 9E "
                                              "50 53 43 37 38 30 30 56 31 2E 35 B4 04");
inline const auto identyfikacjaTypu0 = zHex("02 17 00 00 30 10 30 10 00 00 9E "
                                            "50 53 43 37 38 30 30 56 31 2E 35 D4 03");
// Identity "PSC7800V1.5 2019".
inline const auto identyfikacja2019 = zHex("02 1C 00 00 30 10 30 10 20 00 9E "
                                           "50 53 43 37 38 30 30 56 31 2E 35 20 32 30 31 39 E5 04");
// Identity "PSC": too short for the pattern.
inline const auto identyfikacjaKrotka = zHex("02 0F 00 00 30 10 30 10 20 00 9E 50 53 43 33 02");
// Identity with no text, under the flags of no type.
inline const auto pustaIdentyfikacjaBezTypu = zHex("02 0C 00 00 30 10 30 10 E0 00 9E 0A 02");
// Write replies to a zone block (0x74): accepted (01) and refused by the locked panel (03).
inline const auto zapisStrefyPrzyjety = zHex("02 0D 00 00 30 10 30 10 20 00 74 01 22 01");
inline const auto zapisStrefyOdmowa = zHex("02 0D 00 00 30 10 30 10 20 00 74 03 24 01");

} // namespace ramki

// A frame around a payload made at run time (a block, an event record), for the exchanges whose
// payload the written-out frames cannot hold. The layout and the sum are taken here, not from the
// frame code; the results are checked against the frames above.
inline std::vector<std::uint8_t> ramkaTestowa(std::uint8_t flagi, std::uint8_t funkcja,
                                              std::uint8_t nrFunkcji,
                                              const std::vector<std::uint8_t>& dane) {
    std::vector<std::uint8_t> r = zHex("02 00 00 00 30 10 30 10 00 00 00");
    r[1] = static_cast<std::uint8_t>(dane.size() + 12);
    r[8] = flagi;
    r[9] = funkcja;
    r[10] = nrFunkcji;
    r.insert(r.end(), dane.begin(), dane.end());
    const unsigned suma = std::accumulate(r.begin() + 1, r.end(), 0u);
    r.push_back(static_cast<std::uint8_t>(suma & 0xFF));
    r.push_back(static_cast<std::uint8_t>((suma >> 8) & 0xFF));
    return r;
}

// A reply of the panel: function byte 0.
inline std::vector<std::uint8_t> odpowiedzPanelu(std::uint8_t flagi, std::uint8_t nrFunkcji,
                                                 const std::vector<std::uint8_t>& dane = {}) {
    return ramkaTestowa(flagi, 0x00, nrFunkcji, dane);
}
