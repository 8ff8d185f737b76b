// panelcfg-cli run as a user runs it: exit codes, files it writes, what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sys/wait.h>

#include "core/plik_konfiguracji.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/lines/typ_elementu.h"
#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"
#include "wspolne/uruchom_cli.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh folder that is removed afterwards.
class Cli : public ::testing::Test {
protected:
    Cli() { katalog = nowyKatalogTestu("panelcfg-cli"); }
    ~Cli() override { fs::remove_all(katalog); }
    std::string p(const std::string& nazwa) const { return (katalog / nazwa).string(); }

    fs::path katalog;
};

TEST_F(Cli, NewInfoCheckOnEveryModel) {
    // a.ctr is written over on each pass, so after the loop it holds the generic model's file,
    // which the signature check after the loop reads.
    for (const char* model : {"7800", "7400", "7600", "7200", "generic"}) {
        const auto nowy = uruchom("new --model " + std::string(model) + " -o " + p("a.ctr"));
        ASSERT_EQ(nowy.kod, 0) << model << nowy.wyjscie;
        // Zero from sprawdzSumeKontrolna is what the test takes for a correct checksum.
        EXPECT_EQ(sprawdzSumeKontrolna(p("a.ctr")), 0);
        const auto info = uruchom("info " + p("a.ctr"));
        EXPECT_EQ(info.kod, 0) << info.wyjscie;
        EXPECT_NE(info.wyjscie.find("checksum: correct"), std::string::npos) << info.wyjscie;
        EXPECT_NE(info.wyjscie.find("version stamp: v3.1"), std::string::npos);
        const auto check = uruchom("check " + p("a.ctr"));
        EXPECT_EQ(check.kod, 0) << model << check.wyjscie;
    }
    EXPECT_NE(uruchom("info " + p("a.ctr")).wyjscie.find("signature MERAK7000"), std::string::npos);
}

TEST_F(Cli, CheckReportsDamagedFiles) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr")).kod, 0);
    auto d = *platform::czytajPlik(p("a.ctr"));

    auto zmieniony = d;
    // One flipped bit with the trailer left as it is: only the checksum can catch it.
    zmieniony[100] ^= 1;
    ASSERT_TRUE(platform::zapiszPlik(p("suma.ctr"), zmieniony));
    const auto suma = uruchom("check " + p("suma.ctr"));
    EXPECT_EQ(suma.kod, 1);
    EXPECT_NE(suma.wyjscie.find("Nieprawidłowy format lub uszkodzony plik !"), std::string::npos)
        << suma.wyjscie;

    // The first relay record made invalid, with the trailer fixed: one refused record.
    const std::vector<std::uint8_t> poczatek = {74, 1, 1};
    auto it = std::search(d.begin(), d.end(), poczatek.begin(), poczatek.end());
    ASSERT_NE(it, d.end());
    *(it + 3) = 9;
    // The checksum covers every byte but the last two and is stored high byte first.
    const std::uint16_t s = sumaKontrolna(std::span(d).first(d.size() - 2));
    d[d.size() - 2] = static_cast<std::uint8_t>(s >> 8);
    d[d.size() - 1] = static_cast<std::uint8_t>(s);
    ASSERT_TRUE(platform::zapiszPlik(p("rekord.ctr"), d));
    const auto rekord = uruchom("check " + p("rekord.ctr"));
    EXPECT_EQ(rekord.kod, 1);
    EXPECT_NE(rekord.wyjscie.find("\tPK nr 1\tfield 3"), std::string::npos) << rekord.wyjscie;

    // Five bytes of plain text are not a configuration, and a file that does not exist also gives
    // 1.
    ASSERT_TRUE(
        platform::zapiszPlik(p("tekst.ctr"), std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(uruchom("check " + p("tekst.ctr")).kod, 1);
    EXPECT_EQ(uruchom("check " + p("brak.ctr")).kod, 1);
}

TEST_F(Cli, InfoSaysAFileIsDamagedBeforeAnySummary) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr")).kod, 0);
    const auto d = *platform::czytajPlik(p("a.ctr"));
    // Recomputes the trailer, so the checksum passes and only the damage put in on purpose
    // remains.
    const auto zSuma = [](std::vector<std::uint8_t> b) {
        const std::uint16_t s = sumaKontrolna(std::span(b).first(b.size() - 2));
        b[b.size() - 2] = static_cast<std::uint8_t>(s >> 8);
        b[b.size() - 1] = static_cast<std::uint8_t>(s);
        return b;
    };
    auto suma = d, stempel = d, krotki = d;
    suma[100] ^= 1;
    stempel[10] = 0x01; // "v\x01.1": the stamp of no version
    // Removes the byte just before the two checksum bytes, so the records no longer fill their
    // table.
    krotki.erase(krotki.end() - 3);
    const struct {
        const char* nazwa;
        std::vector<std::uint8_t> bajty;
        const char* powod;
    } przypadki[] = {
        {"suma.ctr", suma, "is damaged: its checksum does not match its contents"},
        {"stempel.ctr", zSuma(stempel), "is damaged: its version stamp is not one this program"},
        {"krotki.ctr", zSuma(krotki), "is damaged: its records do not fit the table of"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        ASSERT_TRUE(platform::zapiszPlik(p(c.nazwa), c.bajty));
        const auto info = uruchom("info " + p(c.nazwa));
        EXPECT_EQ(info.kod, 1);
        EXPECT_NE(info.wyjscie.find(p(c.nazwa) + " " + c.powod), std::string::npos) << info.wyjscie;
        // A damaged file stops info before any summary line is printed.
        EXPECT_EQ(info.wyjscie.find("version stamp:"), std::string::npos) << info.wyjscie;
        EXPECT_EQ(info.wyjscie.find("objects in use"), std::string::npos) << info.wyjscie;
    }
    const auto brak = uruchom("info " + p("brak.ctr"));
    EXPECT_EQ(brak.kod, 1);
    // A missing file gives the system's reason rather than a damage message.
    EXPECT_NE(brak.wyjscie.find("cannot read " + p("brak.ctr") + ": No such file or directory"),
              std::string::npos)
        << brak.wyjscie;
}

// Every file the tool writes, with the command that writes it to FILE.
const char* const zapisujace[] = {"new --model 7800 -o FILE", "xml a.ctr -o FILE",
                                  "print a.ctr -o FILE",      "csv a.ctr --what zones -o FILE",
                                  "diff a.ctr a.ctr -o FILE", "lint a.ctr -o FILE"};

// Puts the folder's a.ctr and the target into a command template from zapisujace.
std::string zFolderem(const std::string& polecenie, const fs::path& katalog,
                      const std::string& plik) {
    std::string s = polecenie;
    const std::string pelna = (katalog / "a.ctr").string();
    // The search resumes past the inserted path, which itself ends in "a.ctr"; resuming at i would
    // match it again and never end.
    for (std::size_t i = s.find("a.ctr"); i != std::string::npos; i = s.find("a.ctr", i)) {
        s.replace(i, 5, pelna);
        i += pelna.size();
    }
    // Replaces only the first FILE; every template has exactly one.
    return s.replace(s.find("FILE"), 4, plik);
}

TEST_F(Cli, AFailedSaveSaysWhyAndLeavesNothingBehind) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr")).kod, 0);
    std::ofstream(p("plik")) << "x";
    fs::create_directory(p("folder"));
    const struct {
        std::string cel;
        const char* powod;
    } cele[] = {
        {p("plik/x"), "Not a directory"},
        {p("brak/x"), "No such file or directory"},
        {p("folder"), "Is a directory"},
        {"/dev/full", "No space left on device"},
    };
    // Each of the six commands meets each of the four failing targets.
    for (const char* polecenie : zapisujace) {
        for (const auto& c : cele) {
            const auto w = uruchom(zFolderem(polecenie, katalog, c.cel));
            SCOPED_TRACE(zFolderem(polecenie, katalog, c.cel));
            EXPECT_EQ(w.kod, 1);
            // The whole output must be this one line, with no progress or other text.
            EXPECT_EQ(w.wyjscie, "panelcfg-cli: cannot write " + c.cel + ": " + c.powod + "\n");
        }
    }
    // After all 24 failures the folder holds only what was there before: no temporary or partial
    // file.
    std::vector<std::string> nazwy;
    for (const auto& w : fs::directory_iterator(katalog)) nazwy.push_back(w.path().filename());
    std::sort(nazwy.begin(), nazwy.end());
    EXPECT_EQ(nazwy, (std::vector<std::string>{"a.ctr", "folder", "plik"}));
    EXPECT_TRUE(fs::is_empty(p("folder")));
    // /dev/full is still the character device, not replaced by a file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(Cli, SavingOverAFileKeepsItsModeAndALinkStaysALink) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr")).kod, 0);
    for (const char* polecenie : zapisujace) {
        SCOPED_TRACE(polecenie);
        // The five-byte "stary" and mode 0600 are set again on each pass, so every command writes
        // over the same kind of target.
        std::ofstream(p("cel")) << "stary";
        fs::permissions(p("cel"), fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(p("dowiazanie"));
        // A relative link, so it resolves to "cel" inside the folder.
        fs::create_symlink("cel", p("dowiazanie"));
        const auto w = uruchom(zFolderem(polecenie, katalog, p("dowiazanie")));
        EXPECT_LE(w.kod, 1) << w.wyjscie; // lint and diff answer 1 for what they find
        EXPECT_TRUE(fs::is_symlink(p("dowiazanie")));
        // The content was replaced, since it no longer has the old five bytes.
        EXPECT_NE(platform::czytajPlik(p("cel"))->size(), 5u);
        // The target keeps its mode 0600 after the save.
        EXPECT_EQ(fs::status(p("cel")).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(Cli, ArgumentsAreCheckedBeforeAnythingIsDone) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr")).kod, 0);
    // The port does not exist: any of these that got as far as looking for it would exit 3.
    const std::string port = " --port ttyNIEMA7";
    const struct {
        std::string argumenty;
        const char* komunikat;
    } przypadki[] = {
        {"events" + port + " --first 0", "--first and --last take event numbers, 1 or more"},
        {"events" + port + " --last -5", "--first and --last take event numbers, 1 or more"},
        {"events" + port + " --first x", "--first and --last take event numbers, 1 or more"},
        {"events" + port + " --first 5 --last 3", "--first must not be after --last"},
        {"events --alarms", "events needs --port NAME"},
        {"read -o " + p("x.ctr"), "read needs --port NAME"},
        {"read" + port + " --speed 4800 -o " + p("x.ctr"), "--speed is 9600 or 19200"},
        {"write" + port + " --speed fast " + p("a.ctr"), "--speed is 9600 or 19200"},
        {"diff" + port + " --speed 1 " + p("a.ctr"), "--speed is 9600 or 19200"},
        {"read" + port + " -o " + p("x.ctr") + " -o " + p("y.ctr"), "-o is given twice"},
        {"events" + port + " --first 1 --first 2", "--first is given twice"},
        {"print " + p("a.ctr") + " -o " + p("x.txt") + " --all --all", "--all is given twice"},
        {"read" + port + " -o " + p("x.ctr") + " --kinds zones", "read takes no --kinds"},
        {"info " + p("a.ctr") + " --strict", "info takes no --strict"},
        {"diff " + p("a.ctr") + " " + p("a.ctr") + " --speed 9600",
         "diff takes --speed with --port"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty);
        const auto w = uruchom(c.argumenty);
        // Every case is a usage error, exit 2, with its own message.
        EXPECT_EQ(w.kod, 2);
        EXPECT_NE(w.wyjscie.find(c.komunikat), std::string::npos) << w.wyjscie;
    }
    // None of the cases created an output file.
    EXPECT_FALSE(fs::exists(p("x.ctr")));
    EXPECT_FALSE(fs::exists(p("x.txt")));
}

TEST_F(Cli, XmlAndPrintout) {
    ASSERT_EQ(uruchom("new --model 7600 -o " + p("a.ctr")).kod, 0);
    ASSERT_EQ(uruchom("xml " + p("a.ctr") + " -o " + p("a.xml")).kod, 0);
    std::ifstream xml(p("a.xml"));
    const std::string dokument((std::istreambuf_iterator<char>(xml)),
                               std::istreambuf_iterator<char>());
    EXPECT_EQ(dokument.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><setup><system><zones>", 0),
              0u);
    // Model 7600 is panel type 3, the number the XML carries.
    EXPECT_NE(dokument.find("<control_panel>3</control_panel>"), std::string::npos);

    ASSERT_EQ(uruchom("print " + p("a.ctr") + " -o " + p("a.txt") + " --kinds zones,pk --all").kod,
              0);
    const auto raport = *platform::czytajPlik(p("a.txt"));
    ASSERT_FALSE(raport.empty());
    EXPECT_EQ(raport.back(), 0); // the text's terminating zero
    // Drops the terminating zero before searching the text.
    const std::string tekst(raport.begin(), raport.end() - 1);
    EXPECT_NE(tekst.find("STREFY DOZOROWE"), std::string::npos);
    EXPECT_NE(tekst.find("WYJ\x8C"
                         "CIA PRZEKA"),
              std::string::npos)
        << "relay table heading in Windows-1250";
    EXPECT_EQ(tekst.find("\n\n"), std::string::npos); // every line feed is CR LF
    // An unknown kind is a usage error.
    EXPECT_EQ(uruchom("print " + p("a.ctr") + " -o " + p("b.txt") + " --kinds nothing").kod, 2);
}

TEST_F(Cli, LanguageAndUsage) {
    ASSERT_EQ(uruchom("new --model 7800 -o " + p("a.ctr") + " --lang english").kod, 0);
    const auto info = uruchom("info " + p("a.ctr") + " --lang english");
    EXPECT_EQ(info.kod, 0);
    EXPECT_NE(info.wyjscie.find("MERAK 7800"), std::string::npos) << info.wyjscie;
    // An unknown language gives exit 1, unlike the usage errors below, which give 2.
    EXPECT_EQ(uruchom("info " + p("a.ctr") + " --lang klingon").kod, 1);
    EXPECT_EQ(uruchom("").kod, 2);
    EXPECT_EQ(uruchom("frobnicate").kod, 2);
    EXPECT_EQ(uruchom("new --model 9999 -o " + p("x.ctr")).kod, 2);
    EXPECT_EQ(uruchom("info").kod, 2);
    const auto pomoc = uruchom("--help");
    EXPECT_EQ(pomoc.kod, 0);
    // The help lists each command indented by two spaces and followed by a space.
    for (const char* polecenie : {"new", "info", "check", "xml", "print", "import"})
        EXPECT_NE(pomoc.wyjscie.find(std::string("  ") + polecenie + " "), std::string::npos)
            << polecenie;
}

// A configuration saved by the core, changed by `zmiana` first.
template <class Zmiana>
void zapiszKonfiguracjeTestu(int typ, const std::string& sciezka, Zmiana zmiana) {
    // Builds an environment of the type, applies the change to its root and saves it, so each file
    // differs only by what the lambda changed.
    Srodowisko s(typ);
    zmiana(s.c());
    OtoczenieTestowe o;
    ASSERT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
}

TEST_F(Cli, DiffLintAndCsv) {
    zapiszKonfiguracjeTestu(4, p("a.ctr"), [](Centrala&) {});
    zapiszKonfiguracjeTestu(4, p("b.ctr"),
                            [](Centrala& c) { c.strefy[2]->ustalKomunikat("HALA"); });
    zapiszKonfiguracjeTestu(6, p("c.ctr"), [](Centrala&) {});
    // Two line elements given the same type code and the same number 5, which lint reports as a
    // duplicate logical number.
    zapiszKonfiguracjeTestu(4, p("d.ctr"), [](Centrala& c) {
        for (int i : {0, 1}) {
            c.elementyLinii[i]->ustalTypZKodu(64);
            c.elementyLinii[i]->podajTyp().ustalNumer(5);
        }
    });

    const auto takieSame = uruchom("diff " + p("a.ctr") + " " + p("a.ctr"));
    EXPECT_EQ(takieSame.kod, 0) << takieSame.wyjscie;
    const auto rozne = uruchom("diff " + p("a.ctr") + " " + p("b.ctr"));
    EXPECT_EQ(rozne.kod, 1) << rozne.wyjscie;
    EXPECT_NE(rozne.wyjscie.find("Strefa nr 3"), std::string::npos) << rozne.wyjscie;
    EXPECT_EQ(rozne.wyjscie.find("Strefa nr 4"), std::string::npos);
    // Files of two different panel types cannot be compared: exit 2.
    EXPECT_EQ(uruchom("diff " + p("a.ctr") + " " + p("c.ctr")).kod, 2);

    EXPECT_EQ(uruchom("lint " + p("a.ctr")).kod, 0);
    const auto lint = uruchom("lint " + p("d.ctr") + " --format tsv");
    EXPECT_EQ(lint.kod, 1) << lint.wyjscie;
    EXPECT_NE(lint.wyjscie.find("error\tduplicate-logical-number\t"), std::string::npos)
        << lint.wyjscie;

    ASSERT_EQ(uruchom("csv " + p("d.ctr") + " --what devices -o " + p("d.csv")).kod, 0);
    const auto tabela = *platform::czytajPlik(p("d.csv"));
    const std::string tekst(tabela.begin(), tabela.end());
    // Three line feeds: a header and one row for each of the two devices.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 3) << tekst; // header and two devices
    EXPECT_EQ(uruchom("csv " + p("d.ctr") + " --what nothing -o " + p("x.csv")).kod, 2);
}

TEST_F(Cli, ImportReadsTablesBackAllOrNothing) {
    zapiszKonfiguracjeTestu(4, p("a.ctr"), [](Centrala& c) { wypelnijKonfiguracje(c); });
    const auto pierwotny = *platform::czytajPlik(p("a.ctr"));
    // Each table exported and imported again changes nothing, so the file stays byte for byte the
    // same.
    for (const char* co : {"devices", "zones"}) {
        SCOPED_TRACE(co);
        const std::string csv = p(std::string(co) + ".csv");
        ASSERT_EQ(uruchom("csv " + p("a.ctr") + " --what " + co + " -o " + csv).kod, 0);
        const auto w = uruchom("import " + p("a.ctr") + " --" + co + " " + csv);
        EXPECT_EQ(w.kod, 0) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(": zmienionych 0"), std::string::npos) << w.wyjscie;
        // Saved to another file, the configuration is the very same bytes.
        ASSERT_EQ(
            uruchom("import " + p("a.ctr") + " --" + co + " " + csv + " -o " + p("b.ctr")).kod, 0);
        EXPECT_EQ(*platform::czytajPlik(p("b.ctr")), pierwotny);
    }
    EXPECT_EQ(*platform::czytajPlik(p("a.ctr")), pierwotny);

    // A spreadsheet's semicolon table with English names: saved over the file it changes.
    std::ofstream(p("s.csv"), std::ios::binary)
        << "\xEF\xBB\xBFZone;Variant;Message, line 1\r\n3;5;\"HALL; A\"\r\n";
    const auto zmiana = uruchom("import " + p("a.ctr") + " --zones " + p("s.csv"));
    EXPECT_EQ(zmiana.kod, 0) << zmiana.wyjscie;
    EXPECT_NE(zmiana.wyjscie.find("Strefy: zmienionych 1"), std::string::npos) << zmiana.wyjscie;
    // b.ctr still holds the original, so diff against the changed a.ctr shows the new text.
    const auto diff = uruchom("diff " + p("b.ctr") + " " + p("a.ctr"));
    EXPECT_EQ(diff.kod, 1);
    EXPECT_NE(diff.wyjscie.find("HALL; A"), std::string::npos) << diff.wyjscie;
    EXPECT_NE(diff.wyjscie.find("Strefy: zmienionych 1"), std::string::npos) << diff.wyjscie;

    // A refused table: every refusal on its line, nothing written anywhere.
    const auto przed = *platform::czytajPlik(p("a.ctr"));
    // Row 2 is valid but rows 3 and 4 are not; both refusals are reported, and not even row 2 is
    // applied.
    std::ofstream(p("z.csv"), std::ios::binary)
        << "Linia,Adres,Typ,Strefa lub numer logiczny\r\n1,20,KFA-210,5\r\n1,900,KFA-210,5\r\n"
           "1,21,KFB-210,2000\r\n";
    const auto odmowa =
        uruchom("import " + p("a.ctr") + " --devices " + p("z.csv") + " -o " + p("c.ctr"));
    EXPECT_EQ(odmowa.kod, 1);
    EXPECT_NE(odmowa.wyjscie.find(
                  p("z.csv") + ": Wiersz 3, kolumna 2 (Adres): adres 900 poza zakresem 1..127\n" +
                  p("z.csv") +
                  ": Wiersz 4, kolumna 4 (Strefa lub numer logiczny): strefa 2000 "
                  "poza zakresem 1..1024\n"),
              std::string::npos)
        << odmowa.wyjscie;
    // The refused import writes neither the -o file nor the input file.
    EXPECT_FALSE(fs::exists(p("c.ctr")));
    EXPECT_EQ(*platform::czytajPlik(p("a.ctr")), przed);
    EXPECT_EQ(uruchom("import " + p("a.ctr") + " --zones " + p("brak.csv")).kod, 1);
    const auto pelny = uruchom("import " + p("a.ctr") + " --zones " + p("s.csv") + " -o /dev/full");
    EXPECT_EQ(pelny.kod, 1);
    // The write failure is the only output line.
    EXPECT_EQ(pelny.wyjscie, "panelcfg-cli: cannot write /dev/full: No space left on device\n");

    // Wrong combinations: no table named, both tables named, no input configuration, and a table
    // option given to csv.
    for (const std::string& zle :
         {"import " + p("a.ctr"), "import " + p("a.ctr") + " --zones x --devices y",
          "import --zones " + p("s.csv"), "csv " + p("a.ctr") + " --what zones --zones x"}) {
        SCOPED_TRACE(zle);
        EXPECT_EQ(uruchom(zle).kod, 2);
    }
    // a.ctr is unchanged by every refused command.
    EXPECT_EQ(*platform::czytajPlik(p("a.ctr")), przed);
}

} // namespace
