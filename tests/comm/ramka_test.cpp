/*
 * Checks the request frames built into a BuforRamki. The identity and zone-read requests are
 * compared with written-out bytes, and the write and memory requests with ramkaTestowa. The length
 * limits and the 16-bit checksum are checked as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "comm/odpowiedz.h"
#include "comm/ramka.h"
#include "elements/lines/strefa.h"
#include "ramki_testowe.h"
#include "wspolne/srodowisko.h"

namespace {

using Ramka = std::vector<std::uint8_t>;

Ramka wynik(const ramka::BuforRamki& b, int n) {
    // A zero or negative count gives an empty frame, so a failed build never equals an expected
    // frame.
    return Ramka(b.begin(), b.begin() + (n > 0 ? n : 0));
}

} // namespace

TEST(Ramka, ZapytanieOIdentyfikacjeMaTrzynascieBajtow) {
    ramka::BuforRamki b{};
    // With no payload, LEN is 12 and the frame is 13 bytes long.
    const int n = ustalRamkeIdentyfikacji(b);
    EXPECT_EQ(wynik(b, n), (Ramka{0x02, 0x0C, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00, 0xA0, 0xDE,
                                  0x0A, 0x02}));
}

TEST(Ramka, ZapytanieOStrefeJeden) {
    Srodowisko s(4);
    ramka::BuforRamki b{};
    const int n = ustalRamkeOdczytu(*s.c().strefy[0], b);
    EXPECT_EQ(wynik(b, n), (Ramka{0x02, 0x0F, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00, 0xA0, 0xA4,
                                  0x00, 0x00, 0x01, 0xD4, 0x01}));
}

TEST(Ramka, ZapisNiesieBlokElementuIJegoFunkcje) {
    Srodowisko s(4);
    Strefa& z = *s.c().strefy[2];
    Bajty blok;
    z.zapiszBlok(blok);
    ramka::BuforRamki b{};
    const int n = ustalRamkeZapisu(z, b);
    // The payload is one zone record; the frame adds 11 header bytes and 2 checksum bytes.
    ASSERT_EQ(n, Strefa::dlugoscRekordu + 13);
    EXPECT_EQ(b[1], Strefa::dlugoscRekordu + 12);
    EXPECT_EQ(b[9], 0xA0);
    EXPECT_EQ(b[10], 0x74);
    EXPECT_EQ(Ramka(b.begin() + 11, b.begin() + 11 + Strefa::dlugoscRekordu), blok);
    EXPECT_EQ(wynik(b, n), ramkaTestowa(0x00, 0xA0, 0x74, blok));
}

TEST(Ramka, ZapytaniePamieciNiesiePiecBajtow) {
    const Ramka zapytanie{0x01, 0x02, 0x03, 0x04, 0x05};
    ramka::BuforRamki b{};
    const int n = ustalRamkePamieci(zapytanie, b);
    // Five payload bytes: LEN is 5 + 12 = 17, and the frame is 18 bytes with STX.
    ASSERT_EQ(n, 18);
    EXPECT_EQ(b[1], 17);
    EXPECT_EQ(b[10], 0x55);
    EXPECT_EQ(Ramka(b.begin() + 11, b.begin() + 16), zapytanie);
    EXPECT_EQ(wynik(b, n), zHex("02 11 00 00 30 10 30 10 00 A0 55 01 02 03 04 05 95 01"));
}

TEST(Ramka, GraniceDlugosci) {
    ramka::BuforRamki b{};
    const Ramka najdluzsze(242, 0xFF);
    // 242 payload bytes give LEN 254 and 255 bytes in all, the longest frame allowed. The sum is
    // 242 × 0xFF = 61710, plus 657 for LEN and the header bytes, which gives 0xF39F.
    EXPECT_EQ(ustalBlokRS(0xA0, 0x73, najdluzsze, b), 255);
    EXPECT_EQ(b[1], 254);
    EXPECT_EQ(wynik(b, 255), ramkaTestowa(0x00, 0xA0, 0x73, najdluzsze));
    EXPECT_EQ(b[253], 0x9F); // the sum, 0xF39F
    EXPECT_EQ(b[254], 0xF3);

    // Too long a payload, or too small an output, writes nothing.
    b.fill(0x55);
    // 243 payload bytes would need 256 bytes.
    EXPECT_EQ(ustalBlokRS(0xA0, 0x73, Ramka(243, 0), b), 0);
    std::array<std::uint8_t, 15> maly{};
    EXPECT_EQ(ustalBlokRS(0xA0, 0x73, Ramka(3, 0), maly), 0);
    // Neither failed call touched its buffer.
    EXPECT_EQ(b[0], 0x55);
    EXPECT_EQ(maly[0], 0);
}

TEST(Ramka, SumaBezPrzeniesieniaPonad16Bitow) {
    // 300 × 0xFF = 76500 does not fit in 16 bits, so the sum keeps 76500 − 65536 = 10964.
    EXPECT_EQ(podajCRC(Ramka(300, 0xFF)), static_cast<std::uint16_t>(300 * 0xFF));
    EXPECT_EQ(podajCRC({}), 0);
}
