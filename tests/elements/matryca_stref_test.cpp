// Zone matrices: the free set, the 64-zone window with its mask, and the two transfer forms.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "elements/matrices/matryca_stref48_64.h"
#include "elements/matrices/matryca_stref_formy.h"
#include "wspolne/srodowisko.h"

namespace {

// Collects, in ascending order, every zone from 1 to doStrefy whose state reads non-zero. Callers
// pass 1024 even on a 512-zone panel, so the result also shows that zones above the panel read as
// zero.
std::vector<int> zbior(const MatrycaStref& m, int doStrefy) {
    std::vector<int> wynik;
    for (int z = 1; z <= doStrefy; ++z)
        if (m.podaj(z) != 0) wynik.push_back(z);
    return wynik;
}

// The available zones as one range first..last, or {0, 0} when none; -1 when they are not
// one range.
std::pair<int, int> dostepne(const MatrycaStref& m, int doStrefy) {
    std::pair<int, int> zakres{0, 0};
    for (int z = 1; z <= doStrefy; ++z) {
        // A zone counts only where czyDostepna reports non-zero.
        if (m.czyDostepna(z) == 0) continue;
        // The first available zone opens the range. A later one must follow the current end
        // directly, or the result is {-1, -1}. For available zones 3, 4 and 6, zone 6 meets an end
        // of 4, not 5, so the result is {-1, -1}.
        if (zakres.first == 0)
            zakres.first = z;
        else if (zakres.second != z - 1)
            return {-1, -1};
        zakres.second = z;
    }
    return zakres;
}

TEST(MatrycaStref48, SetsAndRefusesZones) {
    Srodowisko s(0); // 512 zones
    MatrycaStref48 m;
    // ustaw returns 0 when it accepts a zone and 1 when it refuses one. Zone 3 is toggled back out
    // of the set on a later line, which leaves {40, 512}.
    EXPECT_EQ(m.ustaw(3, 99, 1), 0);
    EXPECT_EQ(m.ustaw(512, 0, 7), 0); // any non-zero state is "in the set"
    EXPECT_EQ(m.przelacz(40), 0);
    EXPECT_EQ(m.przelacz(3), 0);
    // Zone 0, zone 513 (one past this 512-zone panel) and -1 are refused by both setters, and they
    // read back as 0.
    for (int z : {0, 513, -1}) {
        EXPECT_EQ(m.ustaw(z, 0, 1), 1) << z;
        EXPECT_EQ(m.przelacz(z), 1) << z;
        EXPECT_EQ(m.podaj(z), 0) << z;
    }
    EXPECT_EQ(zbior(m, 1024), (std::vector<int>{40, 512}));
    // The state 7 given for zone 512 reads back as 1.
    EXPECT_EQ(m.podaj(512), 1);
    EXPECT_EQ(m.liczbaPrzypisanych(), 2);
    EXPECT_EQ(m.policz(), 2);
    // dane holds one entry per panel zone, 512 here.
    EXPECT_EQ(m.dane().size(), 512u);
    // This kind keeps no window.
    EXPECT_EQ(m.pierwszaStrefa(), 0);
    EXPECT_EQ(m.czyDostepna(40), 0);
    EXPECT_EQ(m.bajtOkna(0), 0);
    std::array<std::uint8_t, 64> jedynki;
    jedynki.fill(1);
    // wczytajOkno reports success, yet the unchanged count shows that this kind takes nothing from
    // a window.
    EXPECT_EQ(m.wczytajOkno(jedynki, 0, 1), 0);
    EXPECT_EQ(m.liczbaPrzypisanych(), 2);
    m.zeruj();
    EXPECT_EQ(m.liczbaPrzypisanych(), 0);
}

TEST(MatrycaStref48, LoadTakesOneBytePerZoneAndClearsWhatTheSourceMisses) {
    Srodowisko s(4); // 1024 zones
    MatrycaStref48 m;
    m.ustaw(1000, 0, 1);
    std::vector<std::uint8_t> zrodlo(512, 0);
    // Only the bytes for zones 1 and 512 are non-zero. Zone 1000, set earlier and beyond the
    // 512-byte source, is cleared by the load. The 0xFF byte is stored as 1.
    zrodlo[0] = 1;
    zrodlo[511] = 0xFF;
    EXPECT_EQ(m.wczytaj(zrodlo), 0);
    EXPECT_EQ(zbior(m, 1024), (std::vector<int>{1, 512}));
    EXPECT_EQ(m.dane()[511], 1);
    // A longer source gives only the panel's zones.
    std::vector<std::uint8_t> dlugie(2000, 1);
    // 2000 bytes of 1 still give only 1024 set zones, one per panel zone.
    EXPECT_EQ(m.wczytaj(dlugie), 0);
    EXPECT_EQ(m.liczbaPrzypisanych(), 1024);
}

TEST(MatrycaStref48_64, WindowAndMaskFollowEveryChange) {
    Srodowisko s(0);
    MatrycaStref48_64 m;
    // With nothing set, every zone of the 512-zone panel is available.
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(1, 512)); // empty: every zone of the panel

    // A zone is available while one 64-zone window could still hold it together with every set
    // zone. That runs from the highest set zone minus 63 to the lowest plus 63, clipped to 1..512.
    // With only zone 10 set: 10-63 clips to 1 and 10+63 = 73.
    ASSERT_EQ(m.ustaw(10, 0, 1), 0);
    EXPECT_EQ(m.pierwszaStrefa(), 10);
    EXPECT_EQ(m.bajtOkna(0), 1);
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(1, 73));

    ASSERT_EQ(m.ustaw(70, 0, 1), 0);
    // Zones 10 and 70 give 70-63 = 7 up to 10+63 = 73. bajtOkna(i) is the zone at pierwszaStrefa +
    // i, so offset 60 is zone 70. Offsets 64 and -1 fall outside the window and read 0.
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(7, 73));
    EXPECT_EQ(m.bajtOkna(60), 1);
    EXPECT_EQ(m.bajtOkna(64), 0);
    EXPECT_EQ(m.bajtOkna(-1), 0);

    // A refused zone changes nothing.
    EXPECT_EQ(m.ustaw(600, 0, 1), 1);
    EXPECT_EQ(m.przelacz(0), 1);
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(7, 73));

    m.wyczysc();
    m.ustaw(100, 0, 1);
    m.przelacz(130);
    // 100 and 130 give 130-63 = 67 up to 100+63 = 163. Once 100 is toggled off, the window starts
    // at 130 and the mask runs to 130+63 = 193.
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(67, 163));
    m.przelacz(100);
    EXPECT_EQ(m.pierwszaStrefa(), 130);
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(67, 193));

    // Near the last zone the window and the mask stop at the panel's end.
    m.zeruj();
    m.ustaw(500, 0, 1);
    // 500+63 = 563 is clipped to 512. Offset 13 would be zone 513, so it reads 0.
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(437, 512));
    EXPECT_EQ(m.bajtOkna(0), 1);
    EXPECT_EQ(m.bajtOkna(13), 0);
}

TEST(MatrycaStref48_64, LoadedSetWiderThanAWindow) {
    Srodowisko s(0);
    MatrycaStref48_64 m;
    std::vector<std::uint8_t> zrodlo(512, 0);
    // Zones 5, 69 and 100 span more than one window. The window starts at the lowest, so offset 63
    // is zone 68 and zone 69 lies at offset 64, outside the window. The mask is 100-63 = 37 up to
    // 5+63 = 68.
    zrodlo[4] = zrodlo[68] = zrodlo[99] = 1; // zones 5, 69 and 100
    EXPECT_EQ(m.wczytaj(zrodlo), 0);
    EXPECT_EQ(m.pierwszaStrefa(), 5);
    EXPECT_EQ(m.bajtOkna(63), 0);
    EXPECT_EQ(m.bajtOkna(64), 0);
    // The mask still follows the lowest and the highest zone.
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(37, 68));
}

TEST(MatrycaStref48_64, LoadingAWindow) {
    Srodowisko s(0);
    MatrycaStref48_64 m;
    std::array<std::uint8_t, 64> okno{};
    okno[0] = okno[63] = 1;
    // The first zone comes as a high and a low byte: 1*256 + 0x2C = 300. Window bytes 0 and 63 set
    // zones 300 and 300+63 = 363.
    ASSERT_EQ(m.wczytajOkno(okno, 1, 0x2C), 0); // from zone 300
    EXPECT_EQ(zbior(m, 1024), (std::vector<int>{300, 363}));
    EXPECT_EQ(dostepne(m, 1024), std::make_pair(300, 363));

    // A first zone above the panel's zones is refused and changes nothing.
    EXPECT_EQ(m.wczytajOkno(okno, 2, 1), 1);
    EXPECT_EQ(m.wczytajOkno(okno, -1, 0), 1);
    EXPECT_EQ(m.wczytajOkno(okno, 0, 0x101), 1);
    EXPECT_EQ(m.wczytajOkno(okno, 1 << 24, 0), 1);
    EXPECT_EQ(zbior(m, 1024), (std::vector<int>{300, 363}));

    // The last zone: only that zone can become set.
    okno.fill(1);
    // 2*256 = 512 is the last zone. Of the 64 bytes of 1, only offset 0 names a panel zone.
    ASSERT_EQ(m.wczytajOkno(okno, 2, 0), 0);
    EXPECT_EQ(zbior(m, 1024), (std::vector<int>{512}));
    EXPECT_EQ(m.bajtOkna(0), 1);
    EXPECT_EQ(m.bajtOkna(1), 0);

    // First zone 0 empties the set.
    ASSERT_EQ(m.wczytajOkno(okno, 0, 0), 0);
    EXPECT_EQ(m.liczbaPrzypisanych(), 0);
    EXPECT_EQ(m.pierwszaStrefa(), 0);
}

TEST(FormyMatrycy, WindowForm) {
    Srodowisko s(0);
    MatrycaStref48_64 m;
    m.ustaw(5, 0, 1);
    m.ustaw(12, 0, 1);
    std::array<std::uint8_t, 10> forma;
    // Every byte starts at 0xEE, so the comparison shows that the writer fills all 10 bytes.
    forma.fill(0xEE);
    zapiszFormeOkna(m, forma);
    EXPECT_EQ(forma, (std::array<std::uint8_t, 10>{0x00, 0x05, 0x81, 0, 0, 0, 0, 0, 0, 0}));

    MatrycaStref48_64 odczytana;
    EXPECT_EQ(odczytajFormeOkna(odczytana, forma), 0);
    EXPECT_EQ(zbior(odczytana, 1024), (std::vector<int>{5, 12}));

    // The leading bytes 0x01, 0xF0 give first zone 496. The last bit names 496+63 = 559, which
    // lies above the 512-zone panel, so only 496 is read.
    const std::array<std::uint8_t, 10> wysoko{0x01, 0xF0, 0x01, 0x00, 0x00,
                                              0x00, 0x00, 0x00, 0x00, 0x80}; // 496 and 559
    EXPECT_EQ(odczytajFormeOkna(odczytana, wysoko), 0);
    EXPECT_EQ(zbior(odczytana, 1024), (std::vector<int>{496}));
    // 0x02, 0x01 gives first zone 513. The form is refused, and the set read before stays.
    const std::array<std::uint8_t, 10> pozaCentrala{0x02, 0x01, 0xFF};
    EXPECT_EQ(odczytajFormeOkna(odczytana, pozaCentrala), 1);
    EXPECT_EQ(zbior(odczytana, 1024), (std::vector<int>{496}));

    // An empty matrix writes all ten bytes as zero.
    MatrycaStref48_64 pusta;
    zapiszFormeOkna(pusta, forma);
    EXPECT_EQ(forma, (std::array<std::uint8_t, 10>{}));
}

TEST(FormyMatrycy, FullForm) {
    Srodowisko s(0);
    MatrycaStref48 m;
    for (int z : {1, 9, 16, 512}) m.ustaw(z, 0, 1);
    // The full form keeps one bit per zone, low bit first: zone 1 is bit 0 of byte 0, zones 9 and
    // 16 are bits 0 and 7 of byte 1 (0x81), and zone 512 is bit 7 of byte 63.
    std::array<std::uint8_t, 64> forma{};
    zapiszFormePelna(m, forma);
    std::array<std::uint8_t, 64> oczekiwana{};
    oczekiwana[0] = 0x01;
    oczekiwana[1] = 0x81;
    oczekiwana[63] = 0x80;
    EXPECT_EQ(forma, oczekiwana);

    MatrycaStref48_64 odczytana;
    // Zone 300 is set before the read. Its absence afterwards shows that the read replaces the set
    // instead of merging into it. The window then starts at the lowest read zone.
    odczytana.ustaw(300, 0, 1);
    EXPECT_EQ(odczytajFormePelna(odczytana, forma), 0);
    EXPECT_EQ(zbior(odczytana, 1024), (std::vector<int>{1, 9, 16, 512}));
    EXPECT_EQ(odczytana.pierwszaStrefa(), 1);
}

} // namespace
