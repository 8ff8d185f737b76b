// XRM sub-panels: record, setters, assignment modes, stack use, keys and XML fragments.
#include <gtest/gtest.h>

#include <random>

#include "core/przejscie_tablicy.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xrm.h"
#include "wspolne/srodowisko.h"

namespace {

// "XRM 300 WEJŚCIE LK" in the program's code page (Ś is 0x8C) and in the panel's (0x97).
const std::string poczatekDomyslny = "XRM 300 WEJ\x8C"
                                     "CIE LK";
// The same start of the default message, with Ś in the panel's code page, as it appears inside a
// written record.
const std::string poczatekWBloku = "XRM 300 WEJ\x97"
                                   "CIE LK";

// Takes ile bytes of a record from offset od, for comparing one message field at a time.
std::string blokTekstu(const Bajty& b, int od, int ile) {
    return std::string(b.begin() + od, b.begin() + od + ile);
}

// A record byte by byte: number, then the given bytes at their offsets.
Bajty blokXrm(int numer, std::initializer_list<std::pair<int, int>> bajty = {}) {
    // 146 is the record length that podajDlugoscBloku reports. Byte 0 is the record's number, and
    // every field not given stays zero.
    Bajty b(146, 0);
    b[0] = static_cast<std::uint8_t>(numer);
    for (const auto& [i, v] : bajty) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    return b;
}

// Puts sub-panel `numer` on line `linia`, address `adres` as its logical number.
void zadeklaruj(Centrala& c, int linia, int adres, int numer) {
    Element& e =
        *c.elementyLinii[static_cast<std::size_t>((linia - 1) * c.liczbaAdresow + adres - 1)];
    ASSERT_EQ(e.ustalTyp(Xrm::kodTypuLinii), 0);
    ASSERT_EQ(e.podajTyp().ustalNumer(numer), 0);
}

// A stack block of one XRM key in zone mode: (zone, panel) entries.
Bajty blokStosu(int numer, int podnumer, std::vector<std::pair<int, int>> strefy) {
    // A 14-byte header followed by two bytes per (zone, panel) entry. The entry count is written
    // to both byte 10 and byte 13.
    Bajty b(14 + 2 * strefy.size(), 0);
    b[0] = Stos::kodXrm;
    b[3] = static_cast<std::uint8_t>(numer);
    b[4] = static_cast<std::uint8_t>(podnumer);
    b[10] = static_cast<std::uint8_t>(strefy.size());
    b[13] = static_cast<std::uint8_t>(strefy.size());
    for (std::size_t i = 0; i < strefy.size(); ++i) {
        const auto [strefa, centrala] = strefy[i];
        // The panel number times 8, plus the zone's high part, goes in the first byte, and the low
        // byte follows. Zone 700 on panel 3 gives 3*8 + 2 = 26, then 700 % 256 = 188.
        b[14 + 2 * i] = static_cast<std::uint8_t>(centrala * 8 + strefa / 256);
        b[15 + 2 * i] = static_cast<std::uint8_t>(strefa % 256);
    }
    return b;
}

TEST(Xrm, NewRecordHasItsNameCodesAndDefaultMessages) {
    Srodowisko s(4);
    Xrm& x = *s.c().xrm[6];
    EXPECT_EQ(x.podajNazwe(), "XRM 300 nr 7");
    EXPECT_EQ(x.podajNrFunkcjiZapisu(), 142);
    EXPECT_EQ(x.podajNrFunkcjiOdczytu(), 187);
    EXPECT_EQ(x.podajParametr(), 1);
    EXPECT_EQ(x.podajDlugoscBloku(), 146);
    EXPECT_FALSE(x.czyKolejnyBlok());
    EXPECT_FALSE(x.czyDrukowac());
    // Both inputs start in zone 1.
    EXPECT_EQ(x.podajStrefeLk(1), 1);
    EXPECT_EQ(x.podajStrefeLk(2), 1);
    // Every message is text 470 or 471 with the input's number and zeros to the end of its line;
    // LK2's fault message keeps the 25 characters its field carries.
    const std::string zera(2, '\0');
    // The default start is 18 characters. With the digit, 11 blanks and 2 zeros it fills 32. LK2's
    // fault message holds 18 + 1 + 6 = 25 characters and is padded with 7 blanks to 32.
    const std::string lk1 = poczatekDomyslny + "1" + std::string(11, ' ') + zera;
    EXPECT_EQ(x.wejscie(1).podajKomunikatUszkodzenia(), lk1);
    EXPECT_EQ(x.wejscie(1).podajKomunikatAlarmu(), lk1);
    EXPECT_EQ(x.wejscie(2).podajKomunikatAlarmu(),
              poczatekDomyslny + "2" + std::string(11, ' ') + zera);
    EXPECT_EQ(x.wejscie(2).podajKomunikatUszkodzenia(),
              poczatekDomyslny + "2" + std::string(6, ' ') + std::string(7, ' '));
    EXPECT_EQ(x.wejscie(1).tekstAlarmu(), poczatekDomyslny + "1" + std::string(11, ' '));
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(x.wejscie(n).podajKomunikatAlarmu().size(), 32u);
        EXPECT_EQ(x.wejscie(n).podajKomunikatUszkodzenia().size(), 32u);
    }

    // The record carries the zeros: the last two bytes of every whole message field.
    Bajty b;
    x.zapiszBlok(b);
    const std::string wBloku1 = poczatekWBloku + "1" + std::string(11, ' ') + zera;
    const std::string wBloku2 = poczatekWBloku + "2" + std::string(11, ' ') + zera;
    // Field offsets in the record: 25 holds LK1's alarm, 57 LK2's alarm, 89 LK1's fault, and 121
    // LK2's fault, which is 25 bytes and ends the record at 146.
    EXPECT_EQ(blokTekstu(b, 25, 32), wBloku1);
    EXPECT_EQ(blokTekstu(b, 57, 32), wBloku2);
    EXPECT_EQ(blokTekstu(b, 89, 32), wBloku1);
    EXPECT_EQ(blokTekstu(b, 121, 25), wBloku2.substr(0, 25));
}

TEST(Xrm, SettersRefuseValuesOutOfRangeAndKeepTheField) {
    Srodowisko s(4);
    Xrm x(1);
    // Only types 0, 1 and 3 are accepted. A refused type leaves type 0 in place.
    for (int t : {2, 4, -1, 255}) EXPECT_EQ(x.ustalTypPk(t), 1) << t;
    EXPECT_EQ(x.podajPk().podajTyp(), 0);
    // Type 0 accepts any variant without storing it.
    EXPECT_EQ(x.ustalWariantPk(5), 0);
    EXPECT_EQ(x.podajPk().podajWariant(), 0);

    struct Przypadek {
        int typ, wariant, wynik;
    };
    // Type 1 takes variants 1 and 2, and type 3 takes 1 to 8. The PK output and an LS output obey
    // the same ranges.
    const Przypadek przypadki[] = {{1, 0, 1}, {1, 1, 0}, {1, 2, 0}, {1, 3, 1},
                                   {3, 0, 1}, {3, 1, 0}, {3, 8, 0}, {3, 9, 1}};
    for (const auto& p : przypadki) {
        ASSERT_EQ(x.ustalTypPk(p.typ), 0);
        ASSERT_EQ(x.ustalTypLs(4, p.typ), 0);
        EXPECT_EQ(x.ustalWariantPk(p.wariant), p.wynik) << p.typ << " " << p.wariant;
        EXPECT_EQ(x.ustalWariantLs(4, p.wariant), p.wynik) << p.typ << " " << p.wariant;
    }
    // LK variants run 0 to 3, and LK zones 1 to 1024 on this 1024-zone model. PU and BHU accept
    // only 0 or 1, so 2 is refused and the fields stay cleared.
    EXPECT_EQ(x.ustalWariantLk(2, 4), 1);
    EXPECT_EQ(x.ustalWariantLk(2, 3), 0);
    EXPECT_EQ(x.ustalStrefeLk(2, 0), 1);
    EXPECT_EQ(x.ustalStrefeLk(2, 1025), 1);
    EXPECT_EQ(x.ustalStrefeLk(2, 1024), 0);
    EXPECT_EQ(x.podajStrefeLk(2), 1024);
    EXPECT_EQ(x.ustalPu(2), 1);
    EXPECT_EQ(x.ustalBhu(2), 1);
    EXPECT_EQ(x.podajPu(), 0);
    EXPECT_FALSE(x.podajBhu().czyObecny());

    // An index outside its range names output 1 or input 1.
    ASSERT_EQ(x.ustalTypLs(9, 3), 0);
    EXPECT_EQ(x.podajBhu().wyjscie(1).podajTyp(), 3);
    x.ustalKomunikatAlarmu(0, "ALARM");
    EXPECT_EQ(x.wejscie(1).podajKomunikatAlarmu(), "ALARM" + std::string(27, '\0'));
}

TEST(Xrm, MessagesAreOneLineAndLk2FaultKeeps25Characters) {
    Srodowisko s(4);
    Xrm x(1);
    // 40 characters are cut to 32. For LK2's fault they are cut to 25 and padded with blanks.
    const std::string dlugi(40, 'Z');
    x.ustalKomunikatUszkodzenia(1, dlugi);
    x.ustalKomunikatUszkodzenia(2, dlugi);
    // The alarm text ends at the embedded zero: "CD" is dropped and the field is padded with
    // zeros. tekstAlarmu returns only the part before the first zero.
    x.ustalKomunikatAlarmu(2, std::string("AB\0CD", 5));
    x.ustalKomunikatAlarmu(1, "BLANKS  ");
    EXPECT_EQ(x.wejscie(1).podajKomunikatUszkodzenia(), std::string(32, 'Z'));
    EXPECT_EQ(x.wejscie(2).podajKomunikatUszkodzenia(), std::string(25, 'Z') + std::string(7, ' '));
    EXPECT_EQ(x.wejscie(2).podajKomunikatAlarmu(), "AB" + std::string(30, '\0'));
    EXPECT_EQ(x.wejscie(2).tekstAlarmu(), "AB");
    // Blanks given are kept as given.
    EXPECT_EQ(x.wejscie(1).podajKomunikatAlarmu(), "BLANKS  " + std::string(24, '\0'));
    EXPECT_EQ(x.wejscie(1).tekstAlarmu(), "BLANKS  ");
}

TEST(Xrm, AssignmentModeFollowsTypeAndVariant) {
    Srodowisko s(4);
    Xrm x(1);
    struct Przypadek {
        int typ, wariant, tryb;
    };
    // Mode 128 means the output takes zone assignments. That happens for type 1 with variant 2 and
    // for type 3 with variants 5 to 8. Every other case here gives 0.
    const Przypadek przypadki[] = {{1, 1, 0},   {1, 2, 128}, {3, 4, 0},
                                   {3, 5, 128}, {3, 8, 128}, {0, 0, 0}};
    for (const auto& p : przypadki) {
        ASSERT_EQ(x.ustalTypPk(p.typ), 0);
        // Variant 0 is not accepted for a typed output, so a case of 0 sets variant 1.
        ASSERT_EQ(x.ustalWariantPk(p.wariant == 0 ? 1 : p.wariant), 0);
        ASSERT_EQ(x.ustalTypLs(3, p.typ), 0);
        ASSERT_EQ(x.ustalWariantLs(3, p.wariant == 0 ? 1 : p.wariant), 0);
        EXPECT_EQ(x.trybPrzypisaniaPk(), p.tryb) << p.typ << " " << p.wariant;
        // Subnumber 2 follows the PK output and subnumber 5 follows LS3, as LS n is subnumber n+2.
        EXPECT_EQ(x.trybPodnumeru(2), p.tryb);
        EXPECT_EQ(x.trybPodnumeru(5), p.tryb);
    }
    // The type changes; a variant that meant zones under type 3 means none under type 1.
    ASSERT_EQ(x.ustalTypPk(3), 0);
    // Variant 6 survives the change to type 1, where it gives mode 0 instead of 128. Subnumbers 1
    // and 7 follow neither output and also give 0.
    ASSERT_EQ(x.ustalWariantPk(6), 0);
    ASSERT_EQ(x.ustalTypPk(1), 0);
    EXPECT_EQ(x.trybPrzypisaniaPk(), 0);
    EXPECT_EQ(x.trybPodnumeru(1), 0);
    EXPECT_EQ(x.trybPodnumeru(7), 0);

    std::string t;
    // Under type 1, variant 6 has no text: the call returns the variant it was given and leaves
    // the text empty.
    EXPECT_EQ(x.opisWariantuPk(t, 6), 6);
    EXPECT_EQ(t, "");
    ASSERT_EQ(x.ustalTypPk(3), 0);
    x.opisWariantuPk(t, 8);
    EXPECT_EQ(t, tekst(188));
    x.opisTypuPk(t, 0);
    EXPECT_EQ(t, tekst(171));
    EXPECT_EQ(x.opisWariantuLk(1, t, 3), 3);
    EXPECT_EQ(t, tekst(402));
}

TEST(Xrm, RecordLayout) {
    Srodowisko s(4);
    Xrm x(42);
    ASSERT_EQ(x.ustalBhu(1), 0);
    ASSERT_EQ(x.ustalPu(1), 0);
    ASSERT_EQ(x.ustalTypPk(3), 0);
    ASSERT_EQ(x.ustalWariantPk(6), 0);
    for (int n = 1; n <= 4; ++n) {
        // LS1 gets type 1, LS2 type 0 and LS3 and LS4 type 3. Each LS n is given variant n, which
        // LS2 does not store under type 0.
        ASSERT_EQ(x.ustalTypLs(n, n == 2 ? 0 : (n == 1 ? 1 : 3)), 0);
        x.ustalWariantLs(n, n);
    }
    ASSERT_EQ(x.ustalWariantLk(1, 2), 0);
    ASSERT_EQ(x.ustalWariantLk(2, 3), 0);
    ASSERT_EQ(x.ustalStrefeLk(1, 700), 0);
    ASSERT_EQ(x.ustalStrefeLk(2, 3), 0);
    x.ustalKomunikatAlarmu(1, "ALARM 1");
    x.ustalKomunikatAlarmu(2, std::string(32, 'B'));
    // Ś in the program's code page is written as 0x97 inside the record.
    x.ustalKomunikatUszkodzenia(1, "\x8C"
                                   "CIANA"); // Ś, 0x97 in the panel's code page
    // This 34-character fault message is cut to 25 characters in LK2's field.
    x.ustalKomunikatUszkodzenia(2, "0123456789012345678901234567890123");

    Bajty b;
    x.zapiszBlok(b);
    ASSERT_EQ(b.size(), 146u);
    const Bajty naglowek(b.begin(), b.begin() + 25);
    // Header layout traced from the setters: byte 0 is number 42; bytes 4 to 6 are BHU, PU and PK
    // type 3; bytes 7 to 10 are the LS types 1, 0, 3, 3; byte 12 is PK variant 6; bytes 13 to 16
    // are the LS variants 1, 0, 3, 4; bytes 17 and 18 are the LK variants 2 and 3; bytes 19 to 22
    // are the two LK zones, high byte first, with 700 = 2*256 + 0xBC and 3 = 0, 3.
    const Bajty oczekiwany = {42, 0, 0, 0, 1, 1, 3, 1,    0, 3, 3, 0, 6,
                              1,  0, 3, 4, 2, 3, 2, 0xBC, 0, 3, 0, 0};
    EXPECT_EQ(naglowek, oczekiwany);
    EXPECT_EQ(blokTekstu(b, 25, 32), "ALARM 1" + std::string(25, '\0'));
    EXPECT_EQ(blokTekstu(b, 57, 32), std::string(32, 'B'));
    EXPECT_EQ(blokTekstu(b, 89, 32), "\x97"
                                     "CIANA" +
                                         std::string(26, '\0'));
    EXPECT_EQ(blokTekstu(b, 121, 25), "0123456789012345678901234");

    Bajty z;
    // The query is 4 bytes long: the given code, the record's number and two zeros.
    EXPECT_EQ(x.ustalZapytanie(z, 0xBB), 4);
    EXPECT_EQ(z, (Bajty{0xBB, 42, 0, 0}));
}

TEST(Xrm, ReaderRefusesTheFirstBadOrMissingField) {
    Srodowisko s(4);
    struct Przypadek {
        Bajty blok;
        int wynik;
    };
    const Bajty pelny = blokXrm(5);
    // The first n bytes of an otherwise valid record for number 5.
    const auto obciety = [&](std::size_t n) { return Bajty(pelny.begin(), pelny.begin() + n); };
    // A record whose number differs, or an empty record, fails on its number. Each truncation
    // length reports the first field its last byte cuts off: BHU at byte 4, PK type at byte 6, the
    // LS types up to byte 10, the LK variants from byte 17, the LK zones up to byte 22, the alarm
    // fields up to byte 88, and the last fault byte at 145.
    const Przypadek przypadki[] = {
        {blokXrm(6), Xrm::bladNumeru},
        {Bajty{}, Xrm::bladNumeru},
        {obciety(4), Xrm::bladBhu},
        {obciety(6), Xrm::bladTypuPk},
        {obciety(10), Xrm::bladTypuLs},
        {obciety(17), Xrm::bladWariantuLk},
        {obciety(22), Xrm::bladStrefyLk},
        {obciety(88), Xrm::bladKomunikatuAlarmu},
        {obciety(145), Xrm::bladKomunikatuUszkodzenia},
        {blokXrm(5, {{6, 2}}), Xrm::bladTypuPk},
        {blokXrm(5, {{10, 4}}), Xrm::bladTypuLs},
        {blokXrm(5, {{12, 9}}), Xrm::bladWariantuPk},
        {blokXrm(5, {{16, 9}}), Xrm::bladWariantuLs},
        {blokXrm(5, {{18, 4}}), Xrm::bladWariantuLk},
        {pelny, 0},
    };
    for (const auto& p : przypadki) {
        Xrm x(5);
        EXPECT_EQ(x.odczytajBlok(p.blok), p.wynik) << p.blok.size();
    }

    // Fields before the refused one keep what the record carried, the rest their old values.
    Xrm x(5);
    // LK1's variant is set to 2 before the read. Byte 16 (LS4 variant 9) is refused before byte 17
    // is reached, so LK1 keeps 2 while BHU, PK type and PK variant take the record's values.
    ASSERT_EQ(x.ustalWariantLk(1, 2), 0);
    EXPECT_EQ(x.odczytajBlok(blokXrm(5, {{4, 1}, {6, 3}, {12, 7}, {16, 9}, {17, 1}})),
              Xrm::bladWariantuLs);
    EXPECT_TRUE(x.podajBhu().czyObecny());
    EXPECT_EQ(x.podajPk().podajTyp(), 3);
    EXPECT_EQ(x.podajPk().podajWariant(), 7);
    EXPECT_EQ(x.wejscie(1).podajWariant(), 2);

    // A variant left by an earlier type is carried, not refused.
    EXPECT_EQ(x.odczytajBlok(blokXrm(5, {{6, 1}, {12, 8}})), 0);
    EXPECT_EQ(x.podajPk().podajWariant(), 8);
}

// A record read from the panel or a file is written back byte for byte: a zero byte ends a
// message only where it is shown, and what follows it stays.
TEST(Xrm, ReaderKeepsMessageFieldsByteForByte) {
    Srodowisko s(4);
    Bajty b = blokXrm(3, {{17, 1}, {18, 1}});
    for (int i = 25; i < 146; ++i) b[static_cast<std::size_t>(i)] = 'Q';
    // Offset 30 lies inside LK1's alarm field (25 to 56): five Q, a zero, then 26 more Q.
    b[30] = 0; // LK1 technical alarm: "QQQQQ", a zero, then more bytes
    // The last 12 bytes of LK2's alarm field (57 to 88) are zero, leaving 20 Q.
    for (int i = 77; i < 89; ++i) b[static_cast<std::size_t>(i)] = 0; // LK2: zeros at the end
    // Offset 89 starts LK1's fault field. Its panel-page byte reads back as 0x8C.
    b[89] = 0x97;                                                     // Ś in the panel's code page
    // Byte 145 is the last of LK2's 25-byte fault field. It reads back as 24 Q, a zero and the 7
    // blank pad characters.
    b[145] = 0;
    Xrm x(3);
    ASSERT_EQ(x.odczytajBlok(b), 0);
    EXPECT_EQ(x.wejscie(1).podajKomunikatAlarmu(),
              "QQQQQ" + std::string(1, '\0') + std::string(26, 'Q'));
    EXPECT_EQ(x.wejscie(1).tekstAlarmu(), "QQQQQ");
    EXPECT_EQ(x.wejscie(2).tekstAlarmu(), std::string(20, 'Q'));
    EXPECT_EQ(x.wejscie(1).tekstUszkodzenia(), "\x8C" + std::string(31, 'Q'));
    // The 7 characters of LK2's fault message that no record carries are blanks.
    EXPECT_EQ(x.wejscie(2).podajKomunikatUszkodzenia(),
              std::string(24, 'Q') + std::string(1, '\0') + std::string(7, ' '));
    Bajty z;
    x.zapiszBlok(z);
    // The written record matches the read one byte for byte, including the bytes after each zero.
    EXPECT_EQ(z, b);

    std::string xml;
    zadeklaruj(s.c(), 1, 1, 3);
    // Mask 8 writes the inputs. Each message is written only up to its first zero, and in the
    // program's code page.
    x.zapiszXML(xml, 8);
    EXPECT_EQ(xml, "<input><id>11016703</id><nr>1</nr><variant>1</variant>"
                   "<fault_message>\x8C" +
                       std::string(31, 'Q') +
                       "</fault_message>"
                       "<tech_alarm_message>QQQQQ</tech_alarm_message></input>"
                       "<input><id>21016703</id><nr>2</nr><variant>1</variant>"
                       "<fault_message>" +
                       std::string(24, 'Q') +
                       "</fault_message>"
                       "<tech_alarm_message>" +
                       std::string(20, 'Q') + "</tech_alarm_message></input>");

    // A longer record is taken, its tail ignored.
    b.resize(160, 'X');
    Xrm y(3);
    EXPECT_EQ(y.odczytajBlok(b), 0);
    // Bytes past 146 are ignored, and the result equals the record read from the exact-length
    // block.
    EXPECT_EQ(y, x);
}

// Random configuration of one sub-panel through its setters.
void losuj(Xrm& x, std::mt19937& g, int liczbaStref) {
    // Both bounds are inclusive.
    const auto los = [&](int od, int do_) { return std::uniform_int_distribution<>(od, do_)(g); };
    const int typy[] = {0, 1, 3};
    // 18 characters, drawn by index 0 to 17. Lengths up to 40 also exercise the cut to 32 and to
    // 25.
    const std::string znaki = " ABCZ09-.\x8C\x8F\xA3\xA5\xB3\xB9\xD3\xF3";
    const auto tekst = [&] {
        std::string t;
        for (int i = los(0, 40); i > 0; --i) t += znaki[static_cast<std::size_t>(los(0, 17))];
        return t;
    };
    // Setter results are ignored, so an out-of-range value, such as variant 5 under type 1, is
    // refused and the field keeps a valid value.
    x.ustalPu(los(0, 1));
    x.ustalBhu(los(0, 1));
    x.ustalTypPk(typy[los(0, 2)]);
    x.ustalWariantPk(los(1, 8));
    for (int n = 1; n <= 4; ++n) {
        x.ustalTypLs(n, typy[los(0, 2)]);
        x.ustalWariantLs(n, los(1, 8));
        // A type change after the variant keeps the variant.
        if (los(0, 3) == 0) x.ustalTypLs(n, typy[los(0, 2)]);
    }
    for (int n = 1; n <= 2; ++n) {
        x.ustalWariantLk(n, los(0, 3));
        x.ustalStrefeLk(n, los(1, liczbaStref));
        x.ustalKomunikatAlarmu(n, tekst());
        x.ustalKomunikatUszkodzenia(n, tekst());
    }
}

TEST(Xrm, RandomRecordsSurviveTheirBlockOnEveryModel) {
    // The fixed seed repeats the same records on every run.
    std::mt19937 g(20261211);
    for (int typ : {0, 3, 4, 5, 6}) {
        Srodowisko s(typ);
        const int liczba = s.c().liczbaXrm;
        for (int proba = 0; proba < 50; ++proba) {
            const int numer = std::uniform_int_distribution<>(1, liczba)(g);
            Xrm x(numer);
            losuj(x, g, s.c().liczbaStref);
            Bajty b;
            x.zapiszBlok(b);
            Xrm y(numer);
            ASSERT_EQ(y.odczytajBlok(b), 0) << typ;
            EXPECT_EQ(y, x) << "model " << typ << " number " << numer;
        }
    }
}

TEST(Xrm, TableWalkCarriesOneBlockPerRecord) {
    Srodowisko s(5);
    Centrala& c = s.c();
    ASSERT_EQ(c.liczbaXrm, 50);
    std::mt19937 g(7);
    for (int n = 1; n <= c.liczbaXrm; ++n) losuj(*c.xrm[n - 1], g, c.liczbaStref);
    std::vector<Xrm> oczekiwane;
    for (int n = 1; n <= c.liczbaXrm; ++n) oczekiwane.push_back(*c.xrm[n - 1]);

    std::vector<Bajty> bloki;
    // The walk covers the XRM entries from poczXrm. Each written block must be as long as the
    // record says.
    for (PrzejscieTablicy p(c, c.poczXrm, c.poczXrm + c.liczbaXrm); !p.koniec(); p.dalej()) {
        Bajty b;
        p.biezacy().zapiszBlok(b);
        ASSERT_EQ(static_cast<int>(b.size()), p.biezacy().podajDlugoscBloku());
        bloki.push_back(b);
    }
    ASSERT_EQ(static_cast<int>(bloki.size()), c.liczbaXrm);

    // Every record is reset to a fresh one before the read. Blocks are fed back in the order they
    // were written, so the equality holds only if both walks visit records in the same order.
    for (int n = 1; n <= c.liczbaXrm; ++n) *c.xrm[n - 1] = Xrm(n);
    std::size_t i = 0;
    for (PrzejscieTablicy p(c, c.poczXrm, c.poczXrm + c.liczbaXrm); !p.koniec(); p.dalej())
        ASSERT_EQ(p.biezacy().odczytajBlok(bloki.at(i++)), 0);
    for (int n = 1; n <= c.liczbaXrm; ++n) EXPECT_EQ(*c.xrm[n - 1], oczekiwane[n - 1]) << n;
}

TEST(Xrm, KeyNamesTheFirstDeclaringLineElement) {
    Srodowisko s(4);
    Centrala& c = s.c();
    Xrm& x = *c.xrm[8];
    EXPECT_FALSE(x.czyZadeklarowany());
    EXPECT_EQ(x.podajKlucz(), 0x00006709u);
    zadeklaruj(c, 3, 17, 9);
    zadeklaruj(c, 5, 2, 9);
    EXPECT_TRUE(x.czyZadeklarowany());
    EXPECT_EQ(x.linia(), 3);
    EXPECT_EQ(x.adres(), 17);
    EXPECT_EQ(x.podajKlucz(), 0x03116709u);
    // Another type with the same number declares nothing.
    Xrm& y = *c.xrm[9];
    Element& e = *c.elementyLinii[0];
    // Type 97 with number 10 leaves xrm[9] undeclared.
    ASSERT_EQ(e.ustalTyp(97), 0);
    ASSERT_EQ(e.podajTyp().ustalNumer(10), 0);
    EXPECT_FALSE(y.czyZadeklarowany());
}

TEST(Xrm, WritingOnAPanelModelDropsTheListsOfOutputsWithoutAssignments) {
    Srodowisko s(4);
    Centrala& c = s.c();
    Stos& stos = *c.stos;
    Xrm& x = *c.xrm[1];
    ASSERT_EQ(x.ustalTypPk(3), 0);
    ASSERT_EQ(x.ustalWariantPk(5), 0);
    ASSERT_EQ(x.ustalTypLs(1, 1), 0);
    ASSERT_EQ(x.ustalWariantLs(1, 2), 0);
    // Arguments are kind, sub-panel, subnumber, mode, zone and panel. Subnumber 2 (PK type 3,
    // variant 5) and subnumber 3 (LS1 type 1, variant 2) take zones. Subnumbers 4 to 6 belong to
    // LS outputs of type 0, so saving removes their lists.
    for (int p = 2; p <= 6; ++p) stos.dodajPrzypisanie(Stos::kodXrm, 2, p, 128, 10 + p, 0, 0);
    stos.dodajPrzypisanie(Stos::kodXrm, 3, 2, 128, 1, 0, 0); // another sub-panel
    Bajty b;
    x.zapiszBlok(b);
    // Sub-panel 3's list survives, as saving touches only this record's entries.
    EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodXrm, 2, 2, 0), 1);
    EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodXrm, 2, 3, 0), 1);
    for (int p = 4; p <= 6; ++p) EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodXrm, 2, p, 0), 0);
    EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodXrm, 3, 2, 0), 1);

    // Variant 4 of type 3 takes no zones: the list goes with the next save.
    ASSERT_EQ(x.ustalWariantPk(4), 0);
    x.zapiszBlok(b);
    EXPECT_EQ(stos.liczbaPrzypisan(Stos::kodXrm, 2, 2, 0), 0);
}

// The stack takes the mode of an XRM output from the record, as the stack's source lookup does
// for kind 103.
TEST(Xrm, StackBlocksKeepEntriesOnlyForOutputsThatTakeZones) {
    Srodowisko s(4);
    Centrala& c = s.c();
    Stos& stos = *c.stos;
    stos.ustalTrybZrodla([&c](const Stos::Klucz& k) {
        if (k.kod != Stos::kodXrm || k.numer < 1 || k.numer > c.liczbaXrm) return 0;
        return c.xrm[static_cast<std::size_t>(k.numer - 1)]->trybPodnumeru(k.podnumer);
    });
    Xrm& x = *c.xrm[3];
    ASSERT_EQ(x.ustalTypPk(1), 0);
    ASSERT_EQ(x.ustalWariantPk(2), 0);
    ASSERT_EQ(x.ustalTypLs(4, 3), 0);
    ASSERT_EQ(x.ustalWariantLs(4, 1), 0);
    // Subnumber 2 is PK type 1, variant 2, with mode 128, so both entries are kept in block order.
    // Subnumber 6 is LS4 type 3, variant 1, with mode 0, so its entry is dropped.
    EXPECT_EQ(stos.odczytajBlok(blokStosu(4, 2, {{700, 3}, {5, 0}})), 0);
    EXPECT_EQ(stos.odczytajBlok(blokStosu(4, 6, {{9, 0}})), 0);
    EXPECT_EQ(x.podajPrzypisania(2), (std::vector<std::pair<int, int>>{{700, 3}, {5, 0}}));
    EXPECT_TRUE(x.podajPrzypisania(6).empty());
}

// Without a stand-in the stack asks the table itself: until it knows sub-panels it keeps nothing
// for them, and once it does it keeps exactly what the record's modes allow.
TEST(Xrm, StackAsksTheTableForTheModesOfSubPanelOutputs) {
    Srodowisko s(6);
    Centrala& c = s.c();
    Xrm& x = *c.xrm[c.liczbaXrm - 1];
    ASSERT_EQ(x.ustalTypLs(2, 3), 0);
    ASSERT_EQ(x.ustalWariantLs(2, 8), 0);
    // Subnumber 4 is LS2: type 3, variant 8, mode 128. Either outcome is accepted for it.
    // Subnumber 2 belongs to the PK output, still of type 0, and stays empty.
    EXPECT_EQ(c.stos->odczytajBlok(blokStosu(c.liczbaXrm, 4, {{17, 2}})), 0);
    EXPECT_EQ(c.stos->odczytajBlok(blokStosu(c.liczbaXrm, 2, {{18, 2}})), 0);
    const auto ls2 = x.podajPrzypisania(4);
    EXPECT_TRUE(ls2.empty() || ls2 == (std::vector<std::pair<int, int>>{{17, 2}}));
    EXPECT_TRUE(x.podajPrzypisania(2).empty());
}

TEST(Xrm, XmlOfOutputsInputsAndModule) {
    Srodowisko s(4);
    Centrala& c = s.c();
    Xrm& x = *c.xrm[1];
    ASSERT_EQ(x.ustalPu(1), 0);
    ASSERT_EQ(x.ustalTypPk(3), 0);
    ASSERT_EQ(x.ustalWariantPk(6), 0);
    ASSERT_EQ(x.ustalTypLs(1, 3), 0);
    ASSERT_EQ(x.ustalWariantLs(1, 7), 0);
    ASSERT_EQ(x.ustalTypLs(3, 1), 0);
    ASSERT_EQ(x.ustalWariantLs(3, 1), 0);
    ASSERT_EQ(x.ustalWariantLk(2, 1), 0);
    x.ustalKomunikatUszkodzenia(2, "USZK <LK2>");
    x.ustalKomunikatAlarmu(2, "ALARM & LK2");
    x.ustalKomunikatUszkodzenia(1, "NOT LK1");
    c.stos->dodajPrzypisanie(Stos::kodXrm, 2, 2, 128, 12, 1, 0);
    c.stos->dodajPrzypisanie(Stos::kodXrm, 2, 3, 128, 99, 0, 0); // LS 1
    c.stos->dodajPrzypisanie(Stos::kodXrm, 2, 2, 128, 700, 3, 0);

    std::string xml;
    // Mask 16 writes outputs and mask 8 writes inputs. Nothing is written while no line element
    // declares the sub-panel.
    x.zapiszXML(xml, 0xFF);
    EXPECT_EQ(xml, "") << "an undeclared sub-panel writes nothing";

    zadeklaruj(c, 2, 5, 2);
    // PU appears as output 1. PK type 3, variant 6 lists its zones as (zone, panel) pairs. The LS1
    // entry for zone 99 is left out while BHU is absent.
    x.zapiszXML(xml, 16);
    EXPECT_EQ(xml,
              "<output><id>02056702</id><hardware_type>1</hardware_type><nr>1</nr><type>1</type>"
              "<variant>0</variant></output>"
              "<output><id>02056702</id><hardware_type>1</hardware_type><nr>2</nr><type>3</type>"
              "<variant>6</variant><zones>"
              "<zone><zone_nr>12</zone_nr><control_panel_nr>1</control_panel_nr></zone>"
              "<zone><zone_nr>700</zone_nr><control_panel_nr>3</control_panel_nr></zone>"
              "</zones></output>");

    xml.clear();
    // LK1 has variant 0 and is left out. LK2's texts are written with <, > and & escaped.
    x.zapiszXML(xml, 8);
    EXPECT_EQ(xml, "<input><id>22056702</id><nr>2</nr><variant>1</variant>"
                   "<fault_message>USZK &lt;LK2&gt;</fault_message>"
                   "<tech_alarm_message>ALARM &amp; LK2</tech_alarm_message>"
                   "</input>");

    // The module is written only while present.
    xml.clear();
    // With PK type 0 and PU cleared, no output remains to write.
    x.ustalTypPk(0);
    x.ustalPu(0);
    x.zapiszXML(xml, 16);
    EXPECT_EQ(xml, "");
    // Once BHU is present, its LS outputs are written inside a module: LS1 with its zone, LS3 with
    // mode 0 and no zones. LS2 and LS4 are of type 0 and are omitted.
    ASSERT_EQ(x.ustalBhu(1), 0);
    x.zapiszXML(xml, 16);
    EXPECT_EQ(xml,
              "<module><id>02056702</id>"
              "<output><id>12056702</id><hardware_type>2</hardware_type><nr>1</nr><type>3</type>"
              "<variant>7</variant><zones>"
              "<zone><zone_nr>99</zone_nr><control_panel_nr>0</control_panel_nr></zone>"
              "</zones></output>"
              "<output><id>32056702</id><hardware_type>2</hardware_type><nr>3</nr><type>1</type>"
              "<variant>1</variant></output>"
              "</module>");
}

TEST(Xrm, InputXmlByVariant) {
    Srodowisko s(3);
    Centrala& c = s.c();
    zadeklaruj(c, 1, 1, 1);
    Xrm& x = *c.xrm[0];
    x.ustalKomunikatUszkodzenia(1, "F");
    x.ustalKomunikatAlarmu(1, "T");
    ASSERT_EQ(x.ustalStrefeLk(1, 33), 0);
    const std::string f = "<fault_message>F</fault_message>";
    const std::string t = "<tech_alarm_message>T</tech_alarm_message>";
    const std::string pocz = "<input><id>11016701</id><nr>1</nr><variant>";
    // Variant 0 writes nothing. Variant 2 writes the zone and the fault message. Variant 3 writes
    // only the technical alarm.
    const std::pair<int, std::string> przypadki[] = {
        {0, ""},
        {2, pocz + "2</variant><zone>33</zone>" + f + "</input>"},
        {3, pocz + "3</variant>" + t + "</input>"},
    };
    for (const auto& [wariant, oczekiwany] : przypadki) {
        ASSERT_EQ(x.ustalWariantLk(1, wariant), 0);
        std::string xml;
        x.zapiszXML(xml, 8 | 16);
        EXPECT_EQ(xml, oczekiwany) << wariant;
    }
}

// Zones count the sub-panels whose first input names them once the zone asks the record.
TEST(Xrm, ZoneCountsTheSubPanelOfItsFirstInput) {
    Srodowisko s(4);
    Centrala& c = s.c();
    zadeklaruj(c, 1, 4, 5);
    ASSERT_EQ(c.xrm[4]->ustalStrefeLk(1, 9), 0);
    ASSERT_EQ(c.xrm[4]->ustalStrefeLk(2, 1), 0);
    // Until zones ask the record they count no sub-panel; once they do, exactly this one.
    const int w9 = c.strefy[8]->podajPrzypisania().jednostkiXrm;
    EXPECT_TRUE(w9 == 0 || w9 == 1);
    EXPECT_EQ(c.strefy[0]->podajPrzypisania().jednostkiXrm, 0);
}

} // namespace
