/*
 * Checks how the panel's replies are judged. The frame checks run in a fixed order: start byte,
 * then the checksum over the length LEN gives, then the panel type. The write, read and test
 * variants each add their own payload rules. zliczBlad counts each verdict into BledyTransmisji by
 * transfer type. The expected frames come from ramki_testowe.h, which writes them out with
 * hand-summed checksums, and the first test ties the run-time frame builder to them. The last test
 * drives StanTransmisji through a block sent twice, to show how pending sends and acknowledgements
 * pair up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/bledy_transmisji.h"
#include "comm/odpowiedz.h"
#include "comm/stan_transmisji.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "ramki_testowe.h"
#include "widok_testowy.h"
#include "wspolne/srodowisko.h"

namespace {

using Ramka = std::vector<std::uint8_t>;

} // namespace

// The event memory's status (0x36, payload 01) under each panel type flags byte.
struct StanPodFlagami {
    // The panel type flags byte, which sits at offset 8 of each frame below, after STX, LEN and
    // the six header bytes.
    std::uint8_t flagi;
    // The expected panel type. It is 0 where the flags name no type, and then sprawdzRamke answers
    // zlyTypCentrali.
    int typ;
    // The whole reply, checksum included, in the form zHex reads.
    const char* ramka;
};
// Only bits 7 to 5 decide in these rows: 0x3F gives the same type as 0x20, and 0xDF the same as
// 0xC0. The bit patterns 000, 111, 010 and 100 all give 0.
const StanPodFlagami stanyPodFlagami[] = {
    {0x20, 4, "02 0D 00 00 30 10 30 10 20 00 36 01 E4 00"},
    {0xA0, 5, "02 0D 00 00 30 10 30 10 A0 00 36 01 64 01"},
    {0x60, 3, "02 0D 00 00 30 10 30 10 60 00 36 01 24 01"},
    {0xC0, 6, "02 0D 00 00 30 10 30 10 C0 00 36 01 84 01"},
    {0x3F, 4, "02 0D 00 00 30 10 30 10 3F 00 36 01 03 01"},
    {0xDF, 6, "02 0D 00 00 30 10 30 10 DF 00 36 01 A3 01"},
    {0x00, 0, "02 0D 00 00 30 10 30 10 00 00 36 01 C4 00"},
    {0xE0, 0, "02 0D 00 00 30 10 30 10 E0 00 36 01 A4 01"},
    {0x40, 0, "02 0D 00 00 30 10 30 10 40 00 36 01 04 01"},
    {0x80, 0, "02 0D 00 00 30 10 30 10 80 00 36 01 44 01"},
    {0x1F, 0, "02 0D 00 00 30 10 30 10 1F 00 36 01 E3 00"},
};

// The frames the engine's tests build at run time agree with the frames summed by hand.
TEST(RamkiTestowe, BuiltFramesMatchTheFramesWrittenOut) {
    // Each written-out row must equal what odpowiedzPanelu builds from its flags, function 0x36
    // and payload 01, so a wrong hand sum shows up here rather than as a false verdict in a later
    // test.
    for (const StanPodFlagami& p : stanyPodFlagami)
        EXPECT_EQ(odpowiedzPanelu(p.flagi, 0x36, {1}), zHex(p.ramka)) << p.ramka;
    const std::string id = "PSC7800V1.5 2019";
    // The 16-character identity is a 16-byte payload, so LEN is 16 + 12 = 28, the 0x1C in
    // identyfikacja2019.
    EXPECT_EQ(odpowiedzPanelu(0x20, 0x9E, Ramka(id.begin(), id.end())), ramki::identyfikacja2019);
    EXPECT_EQ(odpowiedzPanelu(0x20, 0x74, {3}), ramki::zapisStrefyOdmowa);
    // Flags 0 and function byte 0xA0 make a request rather than a reply; ramka_test expects
    // ustalRamkeIdentyfikacji to write these same bytes.
    EXPECT_EQ(ramkaTestowa(0x00, 0xA0, 0xDE, {}),
              zHex("02 0C 00 00 30 10 30 10 00 A0 DE 0A 02")); // the identity request
}

TEST(Odpowiedz, TypCentraliZBitow765) {
    for (const StanPodFlagami& p : stanyPodFlagami) {
        EXPECT_EQ(sprawdzTypCentrali(p.flagi), p.typ) << int(p.flagi);
        // sprawdzRamke reports the type it read even when it rejects the frame for that type, so
        // typCentrali matches the row in both outcomes.
        const Odpowiedz o = sprawdzRamke(zHex(p.ramka));
        EXPECT_EQ(o.wynik,
                  p.typ != 0 ? WynikOdpowiedzi::przyjeta : WynikOdpowiedzi::zlyTypCentrali);
        EXPECT_EQ(o.typCentrali, p.typ);
    }
}

TEST(Odpowiedz, PierwszyNieudanySprawdzianRozstrzyga) {
    // Flags 0x00 name no panel type; function 0xA4, payload 01 02 03.
    Ramka r = zHex("02 0F 00 00 30 10 30 10 00 00 A4 01 02 03 39 01");
    // The start byte and checksum are right, so only the type check can fail here.
    EXPECT_EQ(sprawdzRamke(r).wynik, WynikOdpowiedzi::zlyTypCentrali);
    r[12] ^= 0x01; // payload changed: the checksum fails before the panel type is looked at
    EXPECT_EQ(sprawdzRamke(r).wynik, WynikOdpowiedzi::zlaSuma);
    // A wrong start byte takes precedence over the checksum, which is still bad, because STX is
    // checked first.
    r[0] = 0x03;
    EXPECT_EQ(sprawdzRamke(r).wynik, WynikOdpowiedzi::brakStx);
    // An empty buffer fails at the first check.
    EXPECT_EQ(sprawdzRamke({}).wynik, WynikOdpowiedzi::brakStx);
}

TEST(Odpowiedz, DlugoscPozaOdebranymiBajtami) {
    // Function 0xA4, 20 payload bytes of 0.
    const Ramka pelna = zHex("02 20 00 00 30 10 30 10 20 00 A4 00 00 00 00 00 00 00 00 00 00 "
                             "00 00 00 00 00 00 00 00 00 00 64 01");
    // LEN 0x20 = 32 gives 33 bytes in all: 11 header bytes, 20 payload bytes and 2 checksum bytes.
    ASSERT_TRUE(sprawdzCRC(pelna));
    // A frame cut short: LEN points past what came in, although the bytes that would follow in
    // a zeroed buffer would make the sum right.
    const Ramka ucieta(pelna.begin(), pelna.end() - 1);
    // Without the checksum's high byte, LEN reaches a byte that was never received. The frame is
    // refused as a bad sum, and nothing past the end is read.
    EXPECT_EQ(sprawdzRamke(ucieta).wynik, WynikOdpowiedzi::zlaSuma);
    // Bytes after the frame are not part of it.
    Ramka zZerami = pelna;
    // Padding to 255 bytes leaves LEN as the only measure of where the frame ends.
    zZerami.resize(255, 0);
    const Odpowiedz o = sprawdzRamke(zZerami);
    EXPECT_EQ(o.wynik, WynikOdpowiedzi::przyjeta);
    // The payload length is LEN − 12 = 20, not the buffer size minus the header.
    EXPECT_EQ(o.dane.size(), 20u);
    // A LEN below the header whose few bytes happen to sum right.
    EXPECT_EQ(sprawdzRamke(Ramka{0x02, 0x03, 0x03, 0x00}).wynik, WynikOdpowiedzi::zlaSuma);
    // A lone STX has no LEN byte at all, and it is refused the same way.
    EXPECT_EQ(sprawdzRamke(Ramka{0x02}).wynik, WynikOdpowiedzi::zlaSuma);
    // podajDane gives no partial payload for a frame whose LEN runs past the bytes received.
    EXPECT_TRUE(podajDane(ucieta).empty());
    // The function number's offset lies past this two-byte buffer, so podajNrFunkcji reads 0.
    EXPECT_EQ(podajNrFunkcji(Ramka{0x02, 0x0C}), 0);
}

TEST(Odpowiedz, StatusZapisu) {
    struct Przypadek {
        const char* ramka; // flags 0x60 (type 3), function 0x00, the status payload
        WynikOdpowiedzi wynik;
    };
    // Only a first payload byte of 01 accepts, whatever follows it. 03 is the locked panel's
    // refusal, reported apart as odmowaDostepu. 00, 02 and an empty payload are plain refusals.
    for (const Przypadek& p :
         {Przypadek{"02 0D 00 00 30 10 30 10 60 00 00 01 EE 00", WynikOdpowiedzi::przyjeta},
          {"02 0F 00 00 30 10 30 10 60 00 00 01 09 09 02 01", WynikOdpowiedzi::przyjeta},
          {"02 0D 00 00 30 10 30 10 60 00 00 03 F0 00", WynikOdpowiedzi::odmowaDostepu},
          {"02 0D 00 00 30 10 30 10 60 00 00 00 ED 00", WynikOdpowiedzi::odrzucona},
          {"02 0D 00 00 30 10 30 10 60 00 00 02 EF 00", WynikOdpowiedzi::odrzucona},
          {"02 0C 00 00 30 10 30 10 60 00 00 EC 00", WynikOdpowiedzi::odrzucona}}) {
        EXPECT_EQ(sprawdzOdpowiedzZapisu(zHex(p.ramka)).wynik, p.wynik) << p.ramka;
    }
}

TEST(Odpowiedz, OdczytKrotszyOdBlokuJestBledemDanych) {
    Srodowisko s(4);
    // The shortest block a zone read must return; for the model-4 root it is 69 bytes.
    const std::size_t blok = najkrotszyBlok(*s.c().strefy[0]);
    ASSERT_EQ(blok, 69u);
    // Function 0, a payload of 69 and of 68 bytes of 0.
    const auto odczyt = [](const char* glowa, std::size_t dlugosc, const char* suma) {
        Ramka r = zHex(glowa);
        r.resize(r.size() + dlugosc, 0);
        const Ramka s = zHex(suma);
        r.insert(r.end(), s.begin(), s.end());
        return r;
    };
    const Ramka pelny = odczyt("02 51 00 00 30 10 30 10 20 00 00", 69, "F1 00");
    const Ramka krotszy = odczyt("02 50 00 00 30 10 30 10 20 00 00", 68, "F0 00");
    EXPECT_EQ(sprawdzOdpowiedzOdczytu(pelny, blok).wynik, WynikOdpowiedzi::przyjeta);
    // One byte short of the block is a data error, even though the frame itself checks out.
    EXPECT_EQ(sprawdzOdpowiedzOdczytu(krotszy, blok).wynik, WynikOdpowiedzi::zaKrotkieDane);
    // The stack's blocks vary with their entries: only its head is required.
    EXPECT_EQ(najkrotszyBlok(*s.c().stos), 14u);

    BledyTransmisji b;
    // zaKrotkieDane on a read counts as a data error.
    zliczBlad(WynikOdpowiedzi::zaKrotkieDane, typTransmisji::Odczyt, b);
    EXPECT_EQ(b.podajLicznikBledowDanych(0), 1);
}

TEST(Odpowiedz, TestRozpoznajeIdentyfikacjeIStanPamieci) {
    struct Przypadek {
        std::uint8_t funkcja;
        const char* opis; // the payload as text
        const char* ramka;
        WynikOdpowiedzi wynik;
    };
    // The identity rows differ only in their text. A non-digit in a version place (':' or 'x'), a
    // missing last digit, a changed letter or no text at all fails the pattern, while text after a
    // full version is allowed.
    for (const Przypadek& p : {
             Przypadek{0x9E, "PSC7000V3.7",
                       "02 17 00 00 30 10 30 10 20 00 9E 50 53 43 37 30 30 30 56 33 2E 37 F0 03",
                       WynikOdpowiedzi::przyjeta},
             {0x9E, "PSC7000V4.0 rev",
              "02 1B 00 00 30 10 30 10 20 00 9E 50 53 43 37 30 30 30 56 34 2E 30 20 72 65 76 5B 05",
              WynikOdpowiedzi::przyjeta},
             {0x9E, "PSC7000V:.7",
              "02 17 00 00 30 10 30 10 20 00 9E 50 53 43 37 30 30 30 56 3A 2E 37 F7 03",
              WynikOdpowiedzi::zlaIdentyfikacja},
             {0x9E, "PSC7000V3.x",
              "02 17 00 00 30 10 30 10 20 00 9E 50 53 43 37 30 30 30 56 33 2E 78 31 04",
              WynikOdpowiedzi::zlaIdentyfikacja},
             {0x9E, "PSC7000V3.",
              "02 16 00 00 30 10 30 10 20 00 9E 50 53 43 37 30 30 30 56 33 2E B8 03",
              WynikOdpowiedzi::zlaIdentyfikacja},
             {0x9E, "PSX7000V3.7",
              "02 17 00 00 30 10 30 10 20 00 9E 50 53 58 37 30 30 30 56 33 2E 37 05 04",
              WynikOdpowiedzi::zlaIdentyfikacja},
             {0x9E, "", "02 0C 00 00 30 10 30 10 20 00 9E 4A 01",
              WynikOdpowiedzi::zlaIdentyfikacja},
             {0x36, "\\x01", "02 0D 00 00 30 10 30 10 20 00 36 01 E4 00",
              WynikOdpowiedzi::przyjeta},
             {0x9F, "PSC7000V3.7",
              "02 17 00 00 30 10 30 10 20 00 9F 50 53 43 37 30 30 30 56 33 2E 37 F1 03",
              WynikOdpowiedzi::nieznanaFunkcja},
         }) {
        // sprawdzOdpowiedzTestu reports the function number it read in every row. Any function
        // other than 0x9E and 0x36 is rejected as unknown.
        const Odpowiedz o = sprawdzOdpowiedzTestu(zHex(p.ramka));
        EXPECT_EQ(o.wynik, p.wynik) << p.opis;
        EXPECT_EQ(o.nrFunkcji, p.funkcja);
    }
}

TEST(Odpowiedz, RodzajBleduDanychTylkoWTescie) {
    BledyTransmisji b;
    zliczBlad(WynikOdpowiedzi::zlaSuma, typTransmisji::Test, b);
    // In a test exchange, the kind of data error is recorded.
    EXPECT_EQ(b.podajTypBleduDanych(), typBleduDanych::zlaSuma);
    zliczBlad(WynikOdpowiedzi::brakStx, typTransmisji::Odczyt, b);
    // A read's data error is counted, but the kind recorded by the test stays.
    EXPECT_EQ(b.podajTypBleduDanych(), typBleduDanych::zlaSuma);
    zliczBlad(WynikOdpowiedzi::brakStx, typTransmisji::Test, b);
    EXPECT_EQ(b.podajTypBleduDanych(), typBleduDanych::brakStx);
    // All three data errors are counted, whatever the transfer type.
    EXPECT_EQ(b.podajLicznikBledowDanych(0), 3);

    // A refusal on a write goes to the access counter.
    zliczBlad(WynikOdpowiedzi::odmowaDostepu, typTransmisji::Zapis, b);
    zliczBlad(WynikOdpowiedzi::zlaIdentyfikacja, typTransmisji::Test, b);
    // A bad identity and an unknown function both count as range errors.
    zliczBlad(WynikOdpowiedzi::nieznanaFunkcja, typTransmisji::Test, b);
    // An accepted reply counts nothing, so the totals stay at 1, 2 and 3.
    zliczBlad(WynikOdpowiedzi::przyjeta, typTransmisji::Test, b);
    EXPECT_EQ(b.podajLicznikBledowDostepu(0), 1);
    EXPECT_EQ(b.podajLicznikBledowZakresu(0), 2);
    EXPECT_EQ(b.podajLicznikBledowDanych(0), 3);
}

TEST(Odpowiedz, TrzyBledyTypuCentraliDajaKod5) {
    BledyTransmisji b;
    // Nine data errors and nine missing replies are counted first; the three panel-type errors
    // below still decide the code.
    for (int i = 0; i < 9; ++i) {
        b.zwiekszLicznikBledowDanych();
        b.zwiekszLicznikBrakuOdpowiedzi();
    }
    for (int i = 0; i < 3; ++i)
        zliczBlad(sprawdzRamke(zHex("02 0D 00 00 30 10 30 10 E0 00 36 01 A4 01")).wynik,
                  typTransmisji::Test, b);
    EXPECT_EQ(b.sprawdzLicznikiBledow(), kodBledu::innyTypCentrali);
}

// Each repeat of a block brings its own reply; only the reply that settles the last repeat moves
// the run on.
TEST(Odpowiedz, ZapisWyslanyDwaRazy) {
    WidokTestowy t;
    // ustalBlokDanych(0, 3, 3) below sets a run over elements 0 to 2, whose progress is measured
    // against three blocks.
    StanTransmisji s(0, 1);
    s.ustalTypTransmisji(typTransmisji::Zapis);
    s.ustalBlokDanych(0, 3, 3);
    // An accepted write reply, with payload 01.
    const Ramka ack = zHex("02 0D 00 00 30 10 30 10 20 00 00 01 AE 00");

    EXPECT_TRUE(s.zglosWysylke());
    EXPECT_TRUE(s.zglosWysylke()); // the retry timer repeated it
    ASSERT_TRUE(sprawdzOdpowiedzZapisu(ack).czyPrzyjeta());
    // With two sends outstanding, the first acknowledgement may answer either one. It clears the
    // pending count, but the element stays at 0.
    EXPECT_TRUE(s.przyjmijZapis(t));
    EXPECT_EQ(s.podajElement(), 0);
    EXPECT_EQ(s.podajOczekujaceWysylki(), 0);

    // The block goes out once more. This acknowledgement settles it and moves to element 1: one of
    // three blocks, so 33 %.
    EXPECT_TRUE(s.zglosWysylke());
    EXPECT_TRUE(s.przyjmijZapis(t));
    EXPECT_EQ(s.podajElement(), 1);
    EXPECT_EQ(s.podajPostep(), 33);

    s.zglosWysylke();
    EXPECT_TRUE(s.przyjmijZapis(t));
    s.zglosWysylke();
    // The acknowledgement of the last block returns false because no block follows, and the run
    // has ended.
    EXPECT_FALSE(s.przyjmijZapis(t));
    EXPECT_TRUE(s.czyKoniec());
    EXPECT_EQ(s.podajPostep(), 100);
}
