// The CSV import: exported tables read back change nothing; schedules written by spreadsheets
// (semicolons, byte order mark, English column names) change what they say; every refusal names
// its row and column and leaves the configuration byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/plik_konfiguracji.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "katalog_testowy.h"
#include "lang/kodowanie.h"
#include "report/csv.h"
#include "report/czytnik_csv.h"
#include "report/import_csv.h"
#include "report/zrodla_przypisan.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace {

// These are panel type numbers for Srodowisko, also compared against podajTypCentrali.
constexpr int merak7600 = 3, merak7800 = 4;

// Expected texts are written as UTF-8 and converted to code page 1250, the encoding in which zone
// messages and refusal reasons are compared.
std::string cp1250(const std::string& utf8) {
    return utf8NaStronaKodowa(utf8, 1250);
}

Element& element(Centrala& c, int linia, int adres) {
    return *c.elementyLinii[static_cast<std::size_t>((linia - 1) * c.liczbaAdresow + adres - 1)];
}

// What the populated configuration lacks for a fair round trip: every family of modes, group B,
// odd factory numbers, and zone messages that need quoting or that a record brought in with
// bytes no editor would write.
void urozmaic(Centrala& c) {
    struct Urzadzenie {
        int adres, kod, tryb, grupa;
    };
    const Urzadzenie urzadzenia[] = {
        {9, 20, 0xDB, 1},  {10, 12, 0x7F, 0}, {11, 17, 0x63, 1}, {12, 24, 0x47, 0},
        {13, 16, 10, 1},   {14, 3, 9, 0},     {15, 5, 6, 1},     {16, 48, 0, 1},
        {17, 80, 0xC3, 0}, {18, 82, 0x9F, 0}, {19, 66, 0xA5, 0}, {20, 11, 1, 1},
    };
    for (const auto& u : urzadzenia) {
        Element& e = element(c, 2, u.adres);
        // Setters return 0 on success. A non-zero result ends urozmaic, with the code in the
        // failure message.
        ASSERT_EQ(e.ustalTypZKodu(u.kod), 0) << u.kod;
        ASSERT_EQ(e.podajTyp().ustalTryb(u.tryb), 0) << u.kod;
        e.podajTyp().ustalGrupe(u.grupa);
        e.podajTyp().ustalNumer(u.kod < 64 ? 40 + u.adres : 100 + u.adres);
    }
    // Byte 2 above 179 is shown as "##", which reads back as another number.
    ASSERT_EQ(element(c, 1, 30).ustalNrSeryjny({2, 0xAB, 200, 0x01, 0xFE, 0x7F}), 0);
    ASSERT_EQ(element(c, 1, 31).ustalNrSeryjny({1, 0x10, 34, 0xBE, 0x00, 0xFF}), 0);
    element(c, 1, 40).ustalTypZKodu(0);
    // The message has leading spaces, quotes, a comma, a semicolon and Polish letters. The
    // exported CSV must quote it, and reading it back must keep it exactly.
    c.strefy[2]->ustalKomunikat(
        cp1250("  Hala \"Żuraw\", Łódź; piętro   Wejście główne, ąęśćźżółń"));
    // 17 is the top of the 1..17 variant range that the refusals below give for the 7800.
    c.strefy[3]->ustalWariant(17);
    // A record's message with a line break, a zero byte and a byte no code page letter is.
    Bajty rekord(Strefa::dlugoscRekordu, ' ');
    rekord[0] = 0;
    rekord[1] = 5;
    rekord[2] = 7;
    rekord[3] = 9;
    rekord[10] = '\n';
    rekord[20] = 0;
    rekord[40] = 0x81;
    ASSERT_EQ(c.strefy[4]->odczytajBlok(rekord), 0);
}

// The same table with semicolons, a byte order mark and the cells quoted where a semicolon
// table needs it.
std::string naSredniki(const std::string& csv) {
    // Output starts with the UTF-8 byte order mark, as spreadsheets write it.
    std::string wynik = "\xEF\xBB\xBF";
    // Each row is read from the comma table and written back with ';'. Only cells holding ';', a
    // quote or a line break are quoted, and quotes inside them are doubled.
    for (const auto& wiersz : czytajCsv(csv).wiersze) {
        for (std::size_t i = 0; i < wiersz.size(); ++i) {
            if (i > 0) wynik += ';';
            const std::string& p = wiersz[i];
            if (p.find_first_of(";\"\r\n") == std::string::npos) {
                wynik += p;
                continue;
            }
            wynik += '"';
            for (char z : p) wynik += z == '"' ? std::string("\"\"") : std::string(1, z);
            wynik += '"';
        }
        // Rows end with LF alone.
        wynik += "\n";
    }
    return wynik;
}

class ImportCsvTest : public ::testing::Test {
protected:
    void przygotuj(int typ) {
        s.reset(); // the old one's end would clear the new one's root
        s = std::make_unique<Srodowisko>(typ);
        // The populated configuration is filled first; urozmaic then adds the rarer cases on top
        // of it.
        wypelnijKonfiguracje(s->c());
        urozmaic(s->c());
    }
    Centrala& c() { return s->c(); }

    std::unique_ptr<Srodowisko> s;
};

TEST_F(ImportCsvTest, AnExportedTableReadBackChangesNothing) {
    // For every panel type, each exported table is read back both as it is and in semicolon form,
    // and neither reading may find a change.
    for (int typ : {0, merak7600, merak7800, 5, 6}) {
        SCOPED_TRACE(typ);
        przygotuj(typ);
        // obrazKonfiguracji captures the whole configuration, so any change made by the import or
        // the apply shows up in the comparison.
        const auto obraz = obrazKonfiguracji();
        for (const auto& [tabela, csv] : {std::pair{TabelaImportu::elementy, csvElementow(c())},
                                          std::pair{TabelaImportu::strefy, csvStref(c())}}) {
            for (const std::string& wersja : {csv, naSredniki(csv)}) {
                const ImportCsv import = importujCsv(c(), wersja, tabela);
                // The streamed count and first reason are evaluated only when the assertion fails.
                ASSERT_TRUE(import.czyPrzyjety())
                    << import.odmowy.size() << " " << opisOdmowy(import.odmowy[0]);
                EXPECT_EQ(import.liczbaZmian(), 0);
                // Any element or zone the import still lists as changed is reported by its
                // position.
                for (const Element& e : import.elementy)
                    ADD_FAILURE() << "line " << e.podajLinie() << " address " << e.podajAdres();
                for (const ZmianaStrefy& z : import.strefy) ADD_FAILURE() << "zone " << z.numer;
                // Applying an import with nothing to change returns 0, and podajZmiany must stay
                // 0.
                EXPECT_EQ(zastosujImport(c(), import), 0);
            }
        }
        EXPECT_EQ(obrazKonfiguracji(), obraz);
        EXPECT_EQ(c().podajZmiany(), 0);
    }
}

TEST_F(ImportCsvTest, ASpreadsheetScheduleChangesWhatItSaysAndNothingElse) {
    przygotuj(merak7800);
    KatalogTestowy katalog;
    // The English library is placed in the program folder while the language stays Polish, and the
    // English header below must still be recognised.
    std::filesystem::copy_file(ENGLISH_LANG_DLL, katalog.sciezka / "English_Lang.dll");
    s->j.ustalKatalogProgramu(katalog.sciezka.string());

    // Semicolons, a byte order mark, English names in another order and letter case, a column
    // left out, quoted cells, LF line ends and an empty row at the end.
    const std::string urzadzenia =
        "\xEF\xBB\xBF"
        "Address; LINE ;Type code;Type;Zone or logical number;Group;Mode;Mode description\n"
        "100;2;2;kfb-210;17;B;2;ignored\n"
        "101;2;20;KFD-310;18;A;\"\";\n"
        "9;1;;WIO-201;9;0;;\n"
        "3;4;0;;;;;\n"
        ";;;;;;;\n";
    const auto obraz = obrazKonfiguracji();
    const Element przed = element(c(), 1, 10);
    // importujCsv only builds working copies and refusals; the configuration changes only in
    // zastosujImport.
    const ImportCsv e = importujCsv(c(), urzadzenia, TabelaImportu::elementy);
    ASSERT_TRUE(e.czyPrzyjety()) << opisOdmowy(e.odmowy[0]);
    EXPECT_EQ(obrazKonfiguracji(), obraz); // nothing until it is applied
    ASSERT_EQ(e.elementy.size(), 4u);
    // The apply returns the four elements it changed, and podajZmiany afterwards reads 1.
    EXPECT_EQ(zastosujImport(c(), e), 4);
    EXPECT_EQ(c().podajZmiany(), 1);

    // Each changed element is the working copy the import gave, byte for byte.
    for (const Element& kopia : e.elementy) {
        Bajty a, b;
        Element(kopia).zapiszBlok(a);
        element(c(), kopia.podajLinie(), kopia.podajAdres()).zapiszBlok(b);
        EXPECT_EQ(a, b) << kopia.podajLinie() << "/" << kopia.podajAdres();
    }
    const TypElementu& kfb = element(c(), 2, 100).podajTyp();
    EXPECT_EQ(kfb.podajKod(), 2);
    EXPECT_EQ(kfb.podajNumer(), 17);
    EXPECT_EQ(kfb.podajGrupe(), 1);
    EXPECT_EQ(kfb.podajTryb(), 2);
    // The factory number of a type changed with none given: the code and zeros, as the editor.
    EXPECT_EQ(element(c(), 2, 100).nrFabrycznyTekst(), "02000Y000000");
    const TypElementu& kfd = element(c(), 2, 101).podajTyp();
    EXPECT_EQ(kfd.podajKod(), 20);
    EXPECT_EQ(kfd.podajTryb(), kfd.podajTrybDomyslny()); // an empty mode: the type's default
    EXPECT_EQ(kfd.podajNumer(), 18);
    // A type given only by name takes its code, 64 for WIO-201, the same pairing the refusal cases
    // use.
    EXPECT_EQ(element(c(), 1, 9).podajTyp().podajKod(), 64);
    EXPECT_EQ(element(c(), 1, 9).podajTyp().podajNumer(), 9);
    EXPECT_EQ(element(c(), 4, 3).podajTyp().podajKod(), 0);
    // Addresses without a row are as they were.
    Bajty a, b;
    Element(przed).zapiszBlok(a);
    element(c(), 1, 10).zapiszBlok(b);
    EXPECT_EQ(a, b);

    // The rows end with CRLF. Zone 7 has a quoted first line with a semicolon and doubled quotes.
    // Zone 8 has both lines empty. Zone 9 has no message columns at all and gives the variant it
    // already had.
    const std::string strefy = "\xEF\xBB\xBFZone;Variant;Message, line 1;Message, line 2\r\n"
                               "7;5;\"HALL; \"\"A\"\"\";  Łódź, piętro 2\r\n"
                               "8;;\"\";\r\n"
                               "9;2\r\n";
    const ImportCsv z = importujCsv(c(), strefy, TabelaImportu::strefy);
    ASSERT_TRUE(z.czyPrzyjety()) << opisOdmowy(z.odmowy[0]);
    ASSERT_EQ(z.strefy.size(), 2u); // zone 9 already had variant 2
    EXPECT_EQ(zastosujImport(c(), z), 2);
    EXPECT_EQ(c().strefy[6]->podajWariant(), 5);
    EXPECT_EQ(c().strefy[6]->podajKomunikat(), cp1250("HALL; \"A\"                       "
                                                      "  Łódź, piętro 2                "));
    // Zone 8's two empty lines give 64 spaces.
    EXPECT_EQ(c().strefy[7]->podajKomunikat(), std::string(64, ' '));

    // The same tables once more change nothing.
    EXPECT_EQ(importujCsv(c(), urzadzenia, TabelaImportu::elementy).liczbaZmian(), 0);
    EXPECT_EQ(importujCsv(c(), strefy, TabelaImportu::strefy).liczbaZmian(), 0);
}

TEST_F(ImportCsvTest, PolishColumnsReadUnderAnotherLanguage) {
    przygotuj(merak7800);
    KatalogTestowy katalog;
    katalog.ustawJezyk(s->j, "english");
    // Under English, the Polish header names are still recognised. The message column is quoted
    // because its name holds a comma.
    const ImportCsv z = importujCsv(c(), "Strefa,Wariant,\"Komunikat, wiersz 1\"\r\n12,3,ZONE\r\n",
                                    TabelaImportu::strefy);
    ASSERT_TRUE(z.czyPrzyjety()) << opisOdmowy(z.odmowy[0]);
    ASSERT_EQ(z.strefy.size(), 1u);
    EXPECT_EQ(z.strefy[0].wariant, 3);
}

// One refusal case: the panel type, the table, the CSV text, and the row and column the first
// refusal must name. Rows and columns count from 1, and column 0 means the refusal names no
// column.
struct Odmowa {
    const char* nazwa;
    int typ;
    TabelaImportu tabela;
    std::string csv;
    int wiersz, kolumna;
    const char* powod; // Polish, UTF-8: a part of the reason
};

// Polish headers of the two tables, ending in CRLF. Cases append data rows after them, so the
// first data row is row 2.
const std::string urzadzenia =
    "Linia,Adres,Typ,Kod typu,Numer fabryczny,Strefa lub numer logiczny,Grupa,Tryb\r\n";
const std::string strefy = "Strefa,Wariant,\"Komunikat, wiersz 1\",\"Komunikat, wiersz 2\"\r\n";
constexpr auto E = TabelaImportu::elementy;
constexpr auto S = TabelaImportu::strefy;

// Each reason is matched as a substring after conversion to code page 1250. A repeated address or
// zone names the row it first appeared in.
const Odmowa odmowy[] = {
    // Devices: the address, the type, the factory number, the setters.
    {"line", merak7800, E, urzadzenia + "9,1,WIO-201,64,,1,0,128\r\n", 2, 1,
     "linia 9 poza zakresem 1..8"},
    {"address", merak7800, E, urzadzenia + "1,128,KFA-210,1,,5,0,1\r\n", 2, 2,
     "adres 128 poza zakresem 1..127"},
    {"not a number", merak7800, E, urzadzenia + "1,x2,KFA-210,1,,5,0,1\r\n", 2, 2,
     "„x2” nie jest liczbą"},
    {"repeated address", merak7800, E,
     urzadzenia + "1,20,KFA-210,1,,5,0,1\r\n1,21,KFA-210,1,,5,0,1\r\n1,20,KFA-210,1,,6,0,1\r\n", 4,
     2, "linia 1, adres 20 jest już w wierszu 2"},
    {"unknown type", merak7800, E, urzadzenia + "1,20,KFX-999,,,5,0,1\r\n", 2, 3,
     "nieznany typ „KFX-999”"},
    {"unknown code", merak7800, E, urzadzenia + "1,20,,77,,5,0,1\r\n", 2, 4,
     "nieznany kod typu 77"},
    {"type and code differ", merak7800, E, urzadzenia + "1,20,KFA-210,2,,5,0,1\r\n", 2, 4,
     "kod typu 2 to nie „KFA-210”"},
    {"no type", merak7800, E, urzadzenia + "1,20,,,,5,0,1\r\n", 2, 3, "brak typu"},
    {"type refused by the model", merak7800, E, urzadzenia + "1,20,,33,,5,0,1\r\n", 2, 4,
     "typu KFA-213 nie można zadeklarować"},
    {"type only from files", merak7800, E, urzadzenia + "1,20,KFP-301,,,5,0,1\r\n", 2, 3,
     "typu KFP-301 nie można"},
    {"factory number of another type", merak7800, E,
     urzadzenia + "1,20,KFA-210,1,020000000000,5,0,1\r\n", 2, 5,
     "typu o kodzie 2, a nie KFA-210 (kod 1)"},
    {"factory number letter", merak7800, E, urzadzenia + "1,20,KFA-210,1,01G000000000,5,0,1\r\n", 2,
     5, "znak 3 numeru fabrycznego"},
    {"factory number length", merak7800, E, urzadzenia + "1,20,KFA-210,1,0100,5,0,1\r\n", 2, 5,
     "numer fabryczny to 12 cyfr i liter"},
    {"mode", merak7800, E, urzadzenia + "1,20,KFC-210,3,,5,0,4\r\n", 2, 8,
     "KFC-210 nie ma trybu 4"},
    {"mode beyond a byte", merak7800, E, urzadzenia + "1,1,WIO-201,64,,1,0,256\r\n", 2, 8,
     "WIO-201 nie ma trybu 256"},
    {"no sensor on", merak7800, E, urzadzenia + "1,20,KFD-310,20,,5,0,240\r\n", 2, 8,
     "tryb 240 nie włącza żadnego sensora"},
    {"group", merak7800, E, urzadzenia + "1,20,KFA-210,1,,5,C,1\r\n", 2, 7,
     "grupa to A (0) albo B (1)"},
    {"zone", merak7800, E, urzadzenia + "1,20,KFA-210,1,,1025,0,1\r\n", 2, 6,
     "strefa 1025 poza zakresem 1..1024"},
    {"zone 0 of a detector", merak7800, E, urzadzenia + "1,20,KFA-210,1,,0,0,1\r\n", 2, 6,
     "strefa 0 poza zakresem 1..1024"},
    {"logical number", merak7800, E, urzadzenia + "1,1,WIO-201,64,,251,0,128\r\n", 2, 6,
     "numer logiczny 251 poza zakresem 0..250"},
    {"new detector without a zone", merak7800, E, urzadzenia + "1,21,KFA-210,1,,,0,1\r\n", 2, 6,
     "podaj strefę czujki KFA-210"},
    {"logical number held", merak7800, E, urzadzenia + "1,20,WIO-201,64,,2,0,128\r\n", 2, 6,
     "numer logiczny 2 ma już WIO-201: linia 2, element 1"},
    {"sounders share numbers", merak7800, E, urzadzenia + "1,20,HLT-301,83,,3,0,176\r\n", 2, 6,
     "numer logiczny 3 ma już HVA-301: linia 3, element 5"},
    // The text of the table.
    {"not UTF-8", merak7800, E, urzadzenia + "1,20,KF\xC3\x28,1,,5,0,1\r\n", 2, 3,
     "poprawnym UTF-8"},
    {"unclosed quote", merak7800, E, urzadzenia + "1,20,\"KFA-210,1,,5,0,1\r\n", 2, 3,
     "nie jest zamknięty"},
    {"after a closing quote", merak7800, E, urzadzenia + "1,20,\"KFA\"-210,1,,5,0,1\r\n", 2, 3,
     "po cudzysłowie"},
    {"more fields", merak7800, E, urzadzenia + "1,20,KFA-210,1,,5,0,1,9\r\n", 2, 9, "więcej pól"},
    {"UTF-16", merak7800, E, "\xFF\xFEL\0i\0", 1, 1, "UTF-16"},
    {"empty", merak7800, E, "", 1, 0, "nie ma wiersza nagłówka"},
    {"unknown column", merak7800, E, "Linia,Adres,Typ,Pokój\r\n1,20,KFA-210,A12\r\n", 1, 4,
     "nieznana nazwa kolumny „Pokój”"},
    {"missing column", merak7800, E, "Linia,Typ\r\n1,KFA-210\r\n", 1, 0, "brak kolumny „Adres”"},
    {"zones table as devices", merak7800, E, strefy + "1,2,A,B\r\n", 1, 1,
     "należy do tabeli stref"},
    {"repeated column", merak7800, E, "Linia,Adres,Typ,linia\r\n", 1, 4, "jest już kolumną 1"},
    {"data without a column", merak7800, E, "Linia,Adres,,Typ\r\n1,20,x,KFA-210\r\n", 2, 3,
     "dane w kolumnie bez nazwy"},
    // Zones.
    {"zone number", merak7800, S, strefy + "1025,2,A,B\r\n", 2, 1,
     "strefa 1025 poza zakresem 1..1024"},
    {"repeated zone", merak7800, S, strefy + "5,2,A,B\r\n5,3,A,B\r\n", 3, 1,
     "strefa 5 jest już w wierszu 2"},
    {"variant", merak7800, S, strefy + "5,18,A,B\r\n", 2, 2,
     "wariant 18 poza zakresem 1..17 dla strefy 5"},
    {"first zones of the 7600", merak7600, S, strefy + "2,5,A,B\r\n", 2, 2,
     "wariant 5 poza zakresem 13..16 dla strefy 2"},
    {"long message line", merak7800, S, strefy + "5,2,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456,B\r\n", 2,
     3, "ma 33 znaków, najwyżej 32"},
    {"letter outside the code page", merak7800, S, strefy + "5,2,A,Жук\r\n", 2, 4,
     "znaku 1. (U+0416) nie ma w stronie kodowej 1250"},
    {"control character", merak7800, S, strefy + "5,2,\"A\tB\",C\r\n", 2, 3, "znak sterujący"},
    {"devices table as zones", merak7800, S, urzadzenia, 1, 1, "należy do tabeli elementów"},
};

// For every case, the first refusal must name the expected row and column and contain the reason.
// Neither the import nor applying it may change the configuration.
TEST_F(ImportCsvTest, EachRefusalNamesItsRowAndColumnAndChangesNothing) {
    for (const Odmowa& o : odmowy) {
        SCOPED_TRACE(o.nazwa);
        // Each case leaves the configuration as it was, so the next one may read it too.
        if (!s || c().podajTypCentrali() != o.typ) przygotuj(o.typ);
        const auto obraz = obrazKonfiguracji();
        const ImportCsv import = importujCsv(c(), o.csv, o.tabela);
        ASSERT_FALSE(import.czyPrzyjety());
        EXPECT_EQ(import.liczbaZmian(), 0);
        const OdmowaImportu& pierwsza = import.odmowy[0];
        EXPECT_EQ(pierwsza.wiersz, o.wiersz);
        EXPECT_EQ(pierwsza.kolumna, o.kolumna);
        // On a mismatch the actual reason is shown converted back to UTF-8.
        EXPECT_NE(pierwsza.powod.find(cp1250(o.powod)), std::string::npos)
            << naUtf8(pierwsza.powod, 1250);
        EXPECT_EQ(zastosujImport(c(), import), 0);
        EXPECT_EQ(obrazKonfiguracji(), obraz);
    }
}

// Row 2 is good and row 3 has a mode KFB-210 lacks. Row 4 is empty and skipped but still counted,
// and row 5 has two faults, reported in column order. Any refusal leaves elementy empty, even for
// the good row.
TEST_F(ImportCsvTest, EveryRefusalIsListedInOrderWithTheColumnsName) {
    przygotuj(merak7800);
    // Good rows between bad ones change nothing either.
    const ImportCsv import = importujCsv(c(),
                                         urzadzenia + "1,20,KFA-210,1,,5,0,1\r\n"
                                                      "1,21,KFB-210,2,,5,0,9\r\n"
                                                      "\r\n"
                                                      "1,22,KFA-210,1,,2000,C,1\r\n",
                                         TabelaImportu::elementy);
    ASSERT_EQ(import.odmowy.size(), 3u);
    // opisOdmowy puts the row, the column and that column's header name before the reason.
    EXPECT_EQ(naUtf8(opisOdmowy(import.odmowy[0]), 1250),
              "Wiersz 3, kolumna 8 (Tryb): KFB-210 nie ma trybu 9");
    EXPECT_EQ(naUtf8(opisOdmowy(import.odmowy[1]), 1250),
              "Wiersz 5, kolumna 6 (Strefa lub numer logiczny): strefa 2000 poza zakresem 1..1024");
    EXPECT_EQ(import.odmowy[2].wiersz, 5);
    EXPECT_EQ(import.odmowy[2].kolumna, 7);
    EXPECT_TRUE(import.elementy.empty());
    // A header-only table without Adres gives one refusal, whose description has no column part.
    const ImportCsv brak = importujCsv(c(), "Linia,Typ\r\n", TabelaImportu::elementy);
    ASSERT_EQ(brak.odmowy.size(), 1u);
    EXPECT_EQ(naUtf8(opisOdmowy(brak.odmowy[0]), 1250), "Wiersz 1: brak kolumny „Adres”");
}

// The header row decides the table. A sep= line is skipped, and known names count even beside an
// unknown one. Columns of both tables, no known column, or an empty text give no table.
TEST_F(ImportCsvTest, TheHeaderRowTellsWhichTableItIs) {
    przygotuj(merak7800);
    KatalogTestowy katalog;
    std::filesystem::copy_file(ENGLISH_LANG_DLL, katalog.sciezka / "English_Lang.dll");
    s->j.ustalKatalogProgramu(katalog.sciezka.string());
    const std::optional<TabelaImportu> brak;
    const struct {
        std::string csv;
        std::optional<TabelaImportu> tabela;
    } przypadki[] = {
        {csvElementow(c()), E},         {csvStref(c()), S},
        {naSredniki(csvStref(c())), S}, {"\xEF\xBB\xBFsep=;\nAddress; LINE ;Nonsense\n1;2;3\n", E},
        {"zone;variant\n", S},          {"Linia,Strefa\r\n", brak}, // columns of both
        {"A,B,C\r\n1,2,3\r\n", brak},   {"", brak},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.csv.substr(0, 40));
        EXPECT_EQ(rozpoznajTabele(p.csv), p.tabela);
    }
}

TEST(CzytnikCsv, FieldsRecordsAndSeparators) {
    // ';' is detected as the separator. Quoted fields keep separators, doubled quotes and CRLF.
    // Records end at CRLF, LF or a lone CR, an empty line is one empty field, and a trailing ';'
    // adds an empty field.
    const TabelaCsv t = czytajCsv("a;\"b;\"\"c\"\"\r\nd\";e\r\n\r\nf;\n\"g\"\rh");
    EXPECT_EQ(t.separator, ';');
    EXPECT_TRUE(t.bledy.empty());
    const std::vector<std::vector<std::string>> wiersze = {
        {"a", "b;\"c\"\r\nd", "e"}, {""}, {"f", ""}, {"g"}, {"h"}};
    EXPECT_EQ(t.wiersze, wiersze);
    // Commas in a quoted name do not make a comma table a semicolon one, nor the reverse.
    EXPECT_EQ(czytajCsv("\"x;y\",z\r\n").separator, ',');
    EXPECT_EQ(czytajCsv("Komunikat, wiersz 1;Strefa\r\n").separator, ';');
    // The byte order mark is dropped, so the first field is plain "a".
    EXPECT_EQ(czytajCsv("\xEF\xBB\xBF"
                        "a,b")
                  .wiersze,
              (std::vector<std::vector<std::string>>{{"a", "b"}}));
    // A trailing comma adds a final empty field.
    EXPECT_EQ(czytajCsv("a,b,").wiersze, (std::vector<std::vector<std::string>>{{"a", "b", ""}}));
    // A first line of sep=; sets the separator and is not a row, so the comma in "x,y" is data.
    const TabelaCsv nazwany = czytajCsv("sep=;\r\nx,y;z\r\n");
    EXPECT_EQ(nazwany.separator, ';');
    EXPECT_EQ(nazwany.wiersze, (std::vector<std::vector<std::string>>{{"x,y", "z"}}));
}

} // namespace
