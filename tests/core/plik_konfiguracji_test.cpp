// The configuration file and the settings file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/plik.h"
#include "core/plik_konfiguracji.h"
#include "core/przejscie_tablicy.h"
#include "core/ustawienia.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "lang/formatowanie.h"
#include "lang/kodowanie.h"
#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"

namespace fs = std::filesystem;

namespace {

// Temporary test directory deleted with all its contents on destruction; operator/ joins a file
// name onto it and returns a string.
class Katalog {
public:
    Katalog() { sciezka = nowyKatalogTestu("panelcfg-plik"); }
    ~Katalog() { fs::remove_all(sciezka); }
    std::string operator/(const std::string& nazwa) const { return (sciezka / nazwa).string(); }

    fs::path sciezka;
};

// Reads a whole file into bytes; callers use it only on files they have just written.
std::vector<std::uint8_t> bajty(const std::string& sciezka) {
    return *platform::czytajPlik(sciezka);
}

// Rewrites the trailer so that only the change under test is wrong.
void poprawSume(std::vector<std::uint8_t>& d) {
    // The checksum covers every byte except the last two, which hold it high byte first. For
    // example, FF FF 02 sums to 0x0200 and is stored as 02 00, as the checksum test below shows.
    const std::uint16_t s = sumaKontrolna(std::span(d).first(d.size() - 2));
    d[d.size() - 2] = static_cast<std::uint8_t>(s >> 8);
    d[d.size() - 1] = static_cast<std::uint8_t>(s & 0xFF);
}

// Changes a few objects of every kind whose record is kept, and the assignment stack.
void wypelnij(Centrala& c) {
    // Every seventh zone from 1 gets a name with Polish letters, converted to code page 1250, so
    // code-page text goes through save and load.
    for (int n = 1; n <= c.liczbaStref; n += 7)
        c.strefy[n - 1]->ustalKomunikat(utf8NaStronaKodowa("Hala ŁÓDŹ " + std::to_string(n), 1250));
    c.pk[2]->ustalTyp(3);
    c.pk[2]->ustalWariant(5);
    c.pk[2]->ustalOpoznienieMin(2);
    c.lk[1]->ustalWariant(1);
    c.blc->ustalZadeklarowany(1, true);
    c.blc->ustalLiniePromieniowa(1, 2, true);
    // Roots with the extended format get 150 relay assignments on the stack. The others change one
    // cell of the same relay's matrix instead.
    if (c.podajFormatRozszerzony() != 0) {
        for (int z = 1; z <= 150; ++z) c.stos->dodajPrzypisanie(Stos::kodPk, 3, 0, 128, z, 0, 0);
    } else {
        c.pk[2]->podajMatryce()->ustaw(17, 0, 1);
    }
}

// The parameter is the panel type; it is instantiated for every type that utworzCentrale accepts.
class PlikModelu : public ::testing::TestWithParam<int> {};

// Loads a file into a fresh root of the model and saves it again; the bytes of the new file.
std::vector<std::uint8_t> wczytajIZapisz(int typ, const std::string& z, const std::string& do_) {
    Srodowisko s(typ);
    OtoczenieTestowe o;
    EXPECT_EQ(odczytajKonfiguracje(z, o), WynikPliku::ok);
    EXPECT_TRUE(o.bledyDanych.empty());
    EXPECT_EQ(o.bledyPliku, 0);
    // A successful load leaves the change flag at 1.
    EXPECT_EQ(s.c().podajZmiany(), 1);
    EXPECT_EQ(zapiszKonfiguracje(do_, o), WynikPliku::ok);
    return bajty(do_);
}

// The first file is saved from a root edited in memory, then loaded and saved twice. The second
// and third files must be equal. The first may differ from the second only where a byte goes from
// 1 to 0. Saving also clears the change flag and gives a file whose checksum is clean.
TEST_P(PlikModelu, SaveLoadSaveGivesTheSameFile) {
    Katalog k;
    std::vector<std::uint8_t> pierwszy;
    {
        Srodowisko s(GetParam());
        wypelnij(s.c());
        OtoczenieTestowe o;
        s.c().ustalZmiany(1);
        ASSERT_EQ(zapiszKonfiguracje(k / "a.ctr", o), WynikPliku::ok);
        EXPECT_EQ(s.c().podajZmiany(), 0);
        pierwszy = bajty(k / "a.ctr");
        EXPECT_EQ(sprawdzSumeKontrolna(k / "a.ctr"), 0);
        // 13 bytes are the nine-character signature followed by the four-character stamp "v3.1".
        EXPECT_EQ(std::string(pierwszy.begin(), pierwszy.begin() + 13),
                  s.c().podajSygnature() + "v3.1");
    }
    const auto drugi = wczytajIZapisz(GetParam(), k / "a.ctr", k / "b.ctr");
    EXPECT_EQ(wczytajIZapisz(GetParam(), k / "b.ctr", k / "c.ctr"), drugi);
    // A new empty address holds mode 1, one read from a record mode 0: the only bytes that may
    // differ after the first load (and the trailer that sums them).
    ASSERT_EQ(drugi.size(), pierwszy.size());
    // The last two bytes are skipped because the checksum changes whenever any other byte does.
    for (std::size_t i = 0; i + 2 < drugi.size(); ++i) {
        if (drugi[i] != pierwszy[i]) {
            EXPECT_EQ(pierwszy[i], 1) << i;
            EXPECT_EQ(drugi[i], 0) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modele, PlikModelu, ::testing::Values(0, 3, 4, 5, 6));

// A file saved by the generic root is refused by a type-4 root as a format error. The error is
// counted once and the change flag stays 0. The generic root reads the same file back without
// complaint.
TEST(PlikKonfiguracji, OnlyTheModelOfTheSignatureReadsTheFile) {
    Katalog k;
    {
        Srodowisko s(0);
        OtoczenieTestowe o;
        ASSERT_EQ(zapiszKonfiguracje(k / "ogolna.ctr", o), WynikPliku::ok);
    }
    {
        Srodowisko s(4);
        OtoczenieTestowe o;
        EXPECT_EQ(odczytajKonfiguracje(k / "ogolna.ctr", o), WynikPliku::bladFormatu);
        EXPECT_EQ(o.bledyPliku, 1);
        EXPECT_EQ(s.c().podajZmiany(), 0);
    }
    Srodowisko s(0);
    OtoczenieTestowe o;
    EXPECT_EQ(odczytajKonfiguracje(k / "ogolna.ctr", o), WynikPliku::ok);
}

// Every broken variant must be refused without touching the root. The zone text, the stack size
// and the XRM transfer flag keep the values set after the good save. The stamp cases get a
// corrected checksum so that only the stamp is wrong; the flipped byte, the one-byte file and the
// empty file fail on the checksum.
TEST(PlikKonfiguracji, RejectedFileLeavesEverythingAsItWas) {
    Katalog k;
    Srodowisko s(4);
    wypelnij(s.c());
    OtoczenieTestowe o;
    ASSERT_EQ(zapiszKonfiguracje(k / "a.ctr", o), WynikPliku::ok);
    auto d = bajty(k / "a.ctr");

    s.c().strefy[0]->ustalKomunikat("Zmieniony");
    s.c().stos->dodajPrzypisanie(Stos::kodPk, 5, 0, 128, 1, 0, 0);
    // XRM transfer is switched off so that a load which reset the per-class flags would be
    // noticed. It is set back to 1 at the end because the flag is static and later tests see it.
    Xrm::flagi.ustalPrzesylanie(0);
    const int wpisy = s.c().stos->podajLiczbeWpisow();

    struct Przypadek {
        const char* opis;
        std::vector<std::uint8_t> plik;
        WynikPliku wynik;
    };
    auto zmienionyBajt = d;
    zmienionyBajt[200] ^= 0x01; // trailer not fixed
    auto zlyStempel = d;
    // Byte 10 is the major digit of the stamp after the nine-byte signature, so the stamp becomes
    // "v6.1", which the version reader refuses.
    zlyStempel[10] = '6';
    poprawSume(zlyStempel);
    auto bezLitery = d;
    // Byte 9 is the 'v' that opens the stamp.
    bezLitery[9] = 'x';
    poprawSume(bezLitery);
    const Przypadek przypadki[] = {
        {"changed byte", zmienionyBajt, WynikPliku::bladSumy},
        {"stamp v6", zlyStempel, WynikPliku::bladFormatu},
        {"stamp without v", bezLitery, WynikPliku::bladFormatu},
        {"one byte", {0x4D}, WynikPliku::bladSumy},
        {"empty", {}, WynikPliku::bladSumy},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(platform::zapiszPlik(k / "zly.ctr", p.plik));
        EXPECT_EQ(odczytajKonfiguracje(k / "zly.ctr", o), p.wynik) << p.opis;
        EXPECT_EQ(s.c().strefy[0]->podajOpis(0), naSzerokosc("Zmieniony", 64)) << p.opis;
        EXPECT_EQ(s.c().stos->podajLiczbeWpisow(), wpisy) << p.opis;
        EXPECT_EQ(Xrm::flagi.przesylanie, 0) << p.opis;
    }
    // Five refused files give five file errors on the shared environment.
    EXPECT_EQ(o.bledyPliku, 5);
    EXPECT_EQ(odczytajKonfiguracje(k / "brak.ctr", o), WynikPliku::brakPliku);
    // In the message, the program's text is followed directly by the path, with no separator.
    EXPECT_EQ(naUtf8(o.bledy.back(), 1250), "Nie znaleziono pliku" + (k / "brak.ctr"));
    Xrm::flagi.ustalPrzesylanie(1);
}

// Two files have a valid checksum but the wrong length. One is the first half of a saved file plus
// room for a checksum. The other has three extra bytes before the checksum. Each is a format error
// counted once, because the records no longer end exactly at the checksum.
TEST(PlikKonfiguracji, RecordsMustFillTheFileExactly) {
    Katalog k;
    Srodowisko s(5);
    OtoczenieTestowe o;
    ASSERT_EQ(zapiszKonfiguracje(k / "a.ctr", o), WynikPliku::ok);
    const auto d = bajty(k / "a.ctr");

    auto krotki =
        std::vector<std::uint8_t>(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(d.size() / 2));
    krotki.resize(krotki.size() + 2);
    poprawSume(krotki);
    auto dluzszy = std::vector<std::uint8_t>(d.begin(), d.end() - 2);
    dluzszy.insert(dluzszy.end(), {1, 2, 3, 0, 0});
    poprawSume(dluzszy);
    for (const auto& plik : {krotki, dluzszy}) {
        ASSERT_TRUE(platform::zapiszPlik(k / "zly.ctr", plik));
        // The counter is reset so that each case must add exactly one error.
        o.bledyPliku = 0;
        EXPECT_EQ(odczytajKonfiguracje(k / "zly.ctr", o), WynikPliku::bladFormatu);
        EXPECT_EQ(o.bledyPliku, 1);
    }
}

// The first relay record is patched to the nonexistent type 9, and the checksum is then corrected.
// With "stop", the load returns przerwano with one data error, at index poczPk with code 3, and
// the control line set to variant 2 keeps it. With "skip", the load completes, logs a second error
// and overwrites the control line with the file's 0.
TEST(PlikKonfiguracji, RefusedRecordAsksToSkipOrStop) {
    Katalog k;
    Srodowisko s(4);
    OtoczenieTestowe o;
    ASSERT_EQ(zapiszKonfiguracje(k / "a.ctr", o), WynikPliku::ok);
    auto d = bajty(k / "a.ctr");
    // The first relay record: the length byte 74 and the relay kind 1 at the start of the PK range.
    const std::vector<std::uint8_t> poczatek = {74, 1, 1};
    const auto it = std::search(d.begin(), d.end(), poczatek.begin(), poczatek.end());
    ASSERT_NE(it, d.end());
    *(it + 3) = 9; // relay type 9 does not exist
    poprawSume(d);
    ASSERT_TRUE(platform::zapiszPlik(k / "zly.ctr", d));

    s.c().lk[0]->ustalWariant(2);
    o.wyborBleduDanych = WyborBleduDanych::zakoncz;
    EXPECT_EQ(odczytajKonfiguracje(k / "zly.ctr", o), WynikPliku::przerwano);
    ASSERT_EQ(o.bledyDanych.size(), 1u);
    EXPECT_EQ(o.bledyDanych[0].indeks, s.c().poczPk);
    EXPECT_EQ(o.bledyDanych[0].kod, 3);
    EXPECT_EQ(s.c().lk[0]->podajWariant(), 2); // reading stopped before the control lines
    EXPECT_EQ(s.c().podajZmiany(), 1);

    o.wyborBleduDanych = WyborBleduDanych::pomin;
    EXPECT_EQ(odczytajKonfiguracje(k / "zly.ctr", o), WynikPliku::ok);
    EXPECT_EQ(o.bledyDanych.size(), 2u);
    EXPECT_EQ(s.c().lk[0]->podajWariant(), 0);
}

// The seven-byte parameter pattern occurs in a saved file of model 3 only; model 4 does not write
// it.
TEST(PlikKonfiguracji, ExtensionPackagesOnlyInFilesOfThe7600) {
    Katalog k;
    const std::vector<std::uint8_t> blokParametrow = {18, 3, 0, 0, 5, 0, 5};
    for (int typ : {3, 4}) {
        Srodowisko s(typ);
        OtoczenieTestowe o;
        ASSERT_EQ(zapiszKonfiguracje(k / "a.ctr", o), WynikPliku::ok);
        const auto d = bajty(k / "a.ctr");
        const bool jest = std::search(d.begin(), d.end(), blokParametrow.begin(),
                                      blokParametrow.end()) != d.end();
        EXPECT_EQ(jest, typ == 3);
    }
}

// Each listed stamp enables the kinds that files of that version hold. XGN appears from 1.3, Xgn30
// from 2.3 and HVA from 2.8, while XRM appears only at 3.1.
TEST(PlikKonfiguracji, VersionStampDecidesWhichKindsTheFileHolds) {
    struct Przypadek {
        const char* stempel;
        bool xgn, xgn30, hva, xrm;
    };
    for (const auto& p : {Przypadek{"v1.2", false, false, false, false},
                          {"v1.3", true, false, false, false},
                          {"v2.3", true, true, false, false},
                          {"v2.8", true, true, true, false},
                          {"v3.0", true, true, true, false},
                          {"v3.1", true, true, true, true}}) {
        const auto w = rodzajeWersji(p.stempel);
        EXPECT_EQ(w.xgn, p.xgn) << p.stempel;
        EXPECT_EQ(w.xgn30, p.xgn30) << p.stempel;
        EXPECT_EQ(w.hva, p.hva) << p.stempel;
        EXPECT_EQ(w.xrm, p.xrm) << p.stempel;
    }
}

// A file of an older version: the kinds its stamp leaves out have no records in it.
std::vector<std::uint8_t> plikWersji(Centrala& c, const std::string& stempel) {
    // The file starts with the signature followed by the stamp, as a saved file does.
    std::vector<std::uint8_t> d(c.podajSygnature().begin(), c.podajSygnature().end());
    d.insert(d.end(), stempel.begin(), stempel.end());
    const RodzajeWersji w = rodzajeWersji(stempel);
    // Switching off transfer for the kinds the stamp lacks makes the walk skip their records.
    // Every flag is set back to 1 afterwards because the flags are static and shared.
    Xgn::flagi.ustalPrzesylanie(w.xgn);
    Xgn30::flagi.ustalPrzesylanie(w.xgn30);
    Hva::flagi.ustalPrzesylanie(w.hva);
    Xrm::flagi.ustalPrzesylanie(w.xrm);
    // The stack cursor is reset so that the stack's blocks start from its first source.
    c.stos->zerujKursor();
    Bajty blok;
    for (PrzejscieTablicy p(c); !p.koniec(); p.dalej()) {
        p.biezacy().zapiszBlok(blok);
        // Each record is a one-byte length followed by the block itself.
        d.push_back(static_cast<std::uint8_t>(blok.size()));
        d.insert(d.end(), blok.begin(), blok.end());
    }
    for (FlagiKlasy* f : {&Xgn::flagi, &Xgn30::flagi, &Hva::flagi, &Xrm::flagi})
        f->ustalPrzesylanie(1);
    // Two zero bytes reserve the trailer that poprawSume then fills with the checksum.
    d.resize(d.size() + 2);
    poprawSume(d);
    return d;
}

// The values written to the v2.3 file are overwritten before loading. XGN is in a 2.3 file, so it
// returns to variant 2. HVA and XRM are not, so they keep 3, and the load leaves their transfer
// flags at 0 until the test restores them.
TEST(PlikKonfiguracji, OlderFileLeavesTheKindsItDoesNotHoldAsTheyWere) {
    Katalog k;
    Srodowisko s(4);
    s.c().hva[0]->ustalTyp(1);
    s.c().xrm[0]->ustalTypPk(1);
    s.c().xgn[0]->ustalWariant(2);
    ASSERT_TRUE(platform::zapiszPlik(k / "v23.ctr", plikWersji(s.c(), "v2.3")));
    s.c().hva[0]->ustalTyp(3);
    s.c().xrm[0]->ustalTypPk(3);
    s.c().xgn[0]->ustalWariant(3);
    OtoczenieTestowe o;
    ASSERT_EQ(odczytajKonfiguracje(k / "v23.ctr", o), WynikPliku::ok);
    EXPECT_TRUE(o.bledyDanych.empty());
    EXPECT_EQ(s.c().xgn[0]->podajWariant(), 2); // in the file since 1.3
    EXPECT_EQ(s.c().hva[0]->podajTyp(), 3);     // not in a 2.3 file: as it was
    EXPECT_EQ(s.c().xrm[0]->podajPk().podajTyp(), 3);
    EXPECT_EQ(Hva::flagi.przesylanie, 0);
    EXPECT_EQ(Xrm::flagi.przesylanie, 0);
    for (FlagiKlasy* f : {&Xgn::flagi, &Xgn30::flagi, &Hva::flagi, &Xrm::flagi})
        f->ustalPrzesylanie(1);
}

// Two saves fail with bladZapisu: one with a directory in place of the target, one with a missing
// parent folder. The directory survives, the change flag stays 1 and two errors are recorded.
// Nothing but that directory is left in the test folder.
TEST(PlikKonfiguracji, FailedSaveKeepsThePreviousFileAndTheChangesFlag) {
    Katalog k;
    Srodowisko s(4);
    OtoczenieTestowe o;
    s.c().ustalZmiany(1);
    fs::create_directories(k.sciezka / "katalog.ctr");
    EXPECT_EQ(zapiszKonfiguracje(k / "katalog.ctr", o), WynikPliku::bladZapisu);
    EXPECT_TRUE(fs::is_directory(k.sciezka / "katalog.ctr"));
    std::string powod;
    EXPECT_EQ(zapiszKonfiguracje(k / "brak/a.ctr", o, &powod), WynikPliku::bladZapisu);
    EXPECT_EQ(powod, "No such file or directory");
    EXPECT_EQ(s.c().podajZmiany(), 1);
    ASSERT_EQ(o.bledy.size(), 2u);
    // The program's own text, then the system's reason on a line of its own.
    EXPECT_EQ(naUtf8(o.bledy.back(), 1250),
              "Nie znaleziono pliku" + (k / "brak/a.ctr") + "\nNo such file or directory");
    EXPECT_EQ(std::distance(fs::directory_iterator(k.sciezka), fs::directory_iterator()),
              1); // no leftovers
}

// Appending to FF FF 02 gives the trailer 02 00, the plain byte sum 0xFF + 0xFF + 0x02 = 0x200
// stored high byte first, and the file then checks clean. For a missing file the check returns 2
// and the append returns 1.
TEST(PlikKonfiguracji, ChecksumOfAFile) {
    Katalog k;
    ASSERT_TRUE(platform::zapiszPlik(k / "a.ctr", std::vector<std::uint8_t>{0xFF, 0xFF, 0x02}));
    EXPECT_EQ(dopiszSumeKontrolna(k / "a.ctr"), 0);
    EXPECT_EQ(bajty(k / "a.ctr"), (std::vector<std::uint8_t>{0xFF, 0xFF, 0x02, 0x02, 0x00}));
    EXPECT_EQ(sprawdzSumeKontrolna(k / "a.ctr"), 0);
    EXPECT_EQ(sprawdzSumeKontrolna(k / "brak.ctr"), 2);
    EXPECT_EQ(dopiszSumeKontrolna(k / "brak.ctr"), 1);
}

// Installs a local Plik as the global plik for each settings test and clears it afterwards.
class Ustawienia : public ::testing::Test {
protected:
    Ustawienia() { plik = &p; }
    ~Ustawienia() override { plik = nullptr; }
    Plik p;
};

// The folder "/" plus 199 characters is stored after the four-byte port field, with a one-byte
// length of 200, and the panel type 5 is the last byte. Reading into a generic root restores the
// folder and the remembered type 5, and the language stays "polish".
TEST_F(Ustawienia, RoundTripOfALongDirectoryAndThePanelType) {
    Katalog k;
    {
        Srodowisko s(5);
        p.ustalOstatniKatalog("/" + std::string(199, 'k'));
        ASSERT_TRUE(zapiszUstawienia(k / "panelcfg.ini"));
    }
    const auto d = bajty(k / "panelcfg.ini");
    // The escaped literal is the four characters backslash, backslash, dot, backslash.
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "\\\\.\\");
    EXPECT_EQ(d[4], 200);
    EXPECT_EQ(d.back(), 5);
    p.ustalOstatniKatalog("");
    Srodowisko s(0);
    EXPECT_EQ(odczytajUstawienia(k / "panelcfg.ini"), WynikUstawien::odczytano);
    EXPECT_EQ(p.podajOstatniKatalog(), "/" + std::string(199, 'k'));
    EXPECT_EQ(s.c().podajTypZapamietany(), 5);
    EXPECT_EQ(jezyk->podajJezyk(), "polish");
}

// The generic root writes type 0 and reads back no remembered model. A missing file gives brak.
// Any prefix shorter than the file minus its type byte is damaged, and so is a directory length of
// 250 that runs past the end.
TEST_F(Ustawienia, GenericRootRemembersNoModelAndDamagedFilesAreSafe) {
    Katalog k;
    Srodowisko s(0);
    ASSERT_TRUE(zapiszUstawienia(k / "panelcfg.ini"));
    auto d = bajty(k / "panelcfg.ini");
    EXPECT_EQ(d.back(), 0);
    EXPECT_EQ(odczytajUstawienia(k / "panelcfg.ini"), WynikUstawien::odczytano);
    EXPECT_EQ(s.c().podajTypZapamietany(), 0);
    EXPECT_EQ(odczytajUstawienia(k / "brak.ini"), WynikUstawien::brak);
    // The loop stops two bytes short because dropping only the trailing type byte leaves a valid
    // file, as the "no panel type" case below shows.
    for (std::size_t dlugosc = 0; dlugosc + 1 < d.size(); ++dlugosc) {
        EXPECT_EQ(zastosujUstawienia(std::span(d).first(dlugosc)), WynikUstawien::uszkodzony)
            << dlugosc;
    }
    d[4] = 250; // a directory longer than the file
    EXPECT_EQ(zastosujUstawienia(d), WynikUstawien::uszkodzony);
}

// The bytes of a settings file: port field, directory, marker, language and, when given, type.
std::vector<std::uint8_t> plikUstawien(const std::string& katalog, const std::string& nazwaJezyka,
                                       int typ = -1) {
    // Layout: port field, then a length byte and the directory. Next come the marker 1, a length
    // byte and the language name, and finally an optional type byte.
    std::vector<std::uint8_t> d = {'\\', '\\', '.', '\\',
                                   static_cast<std::uint8_t>(katalog.size())};
    d.insert(d.end(), katalog.begin(), katalog.end());
    d.push_back(1);
    d.push_back(static_cast<std::uint8_t>(nazwaJezyka.size()));
    d.insert(d.end(), nazwaJezyka.begin(), nazwaJezyka.end());
    if (typ >= 0) d.push_back(static_cast<std::uint8_t>(typ));
    return d;
}

// Everything one settings load yields, compared as a whole through the defaulted ==.
struct StanUstawien {
    WynikUstawien wynik;
    std::string katalog, jezyk;
    int typ;
    bool operator==(const StanUstawien&) const = default;
};

// Lets gtest print the state in readable form when a comparison fails.
void PrintTo(const StanUstawien& s, std::ostream* o) {
    *o << static_cast<int>(s.wynik) << " '" << s.katalog << "' " << s.jezyk << " " << s.typ;
}

// Reads the settings into fresh objects, from the file itself or from its bytes.
StanUstawien wczytajUstawienia(const std::string& sciezka, bool zBajtow) {
    Language j;
    Plik p;
    const auto c = utworzCentrale(0);
    jezyk = &j;
    plik = &p;
    biezacaCentrala = c.get();
    const WynikUstawien w =
        zBajtow ? zastosujUstawienia(bajty(sciezka)) : odczytajUstawienia(sciezka);
    const StanUstawien s{w, p.podajOstatniKatalog(), j.podajJezyk(), c->podajTypZapamietany()};
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
    return s;
}

// Each file is read both from its path and from its bytes, and the two results must agree. An
// unknown language falls back to "polish" but keeps the folder and the type. A file ending inside
// the language name is damaged yet keeps the folder already read. 4096 bytes with trailing zeros
// still read, while 4097 bytes are damaged before anything is applied.
TEST(UstawieniaZBajtow, GiveWhatTheFileGives) {
    Katalog k;
    const auto wzor = plikUstawien("/dom", "polish", 4);
    auto najdluzszy = wzor;
    najdluzszy.resize(4096, 0);
    auto zaDlugi = wzor;
    zaDlugi.resize(4097, 0);
    // Dropping the type byte and the last two letters of "polish" ends the file inside the
    // language name.
    const auto wJezyku = std::vector<std::uint8_t>(wzor.begin(), wzor.end() - 3);
    using enum WynikUstawien;
    struct Przypadek {
        const char* opis;
        std::vector<std::uint8_t> plik;
        StanUstawien stan;
    };
    const Przypadek przypadki[] = {
        {"whole",
         plikUstawien("/dom/projekty", "polish", 5),
         {odczytano, "/dom/projekty", "polish", 5}},
        {"no panel type", plikUstawien("/dom", "polish"), {odczytano, "/dom", "polish", 0}},
        {"no such language", plikUstawien("/dom", "klingon", 3), {odczytano, "/dom", "polish", 3}},
        {"ends inside the language", wJezyku, {uszkodzony, "/dom", "polish", 0}},
        {"empty", {}, {uszkodzony, "", "polish", 0}},
        {"4096 bytes", najdluzszy, {odczytano, "/dom", "polish", 4}},
        {"4097 bytes", zaDlugi, {uszkodzony, "", "polish", 0}},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(platform::zapiszPlik(k / "panelcfg.ini", p.plik));
        const StanUstawien zPliku = wczytajUstawienia(k / "panelcfg.ini", false);
        EXPECT_EQ(zPliku, p.stan) << p.opis;
        EXPECT_EQ(wczytajUstawienia(k / "panelcfg.ini", true), zPliku) << p.opis;
    }
}

} // namespace
