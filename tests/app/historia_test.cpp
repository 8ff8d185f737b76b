// The event history archive through panelcfg-cli: reads of the simulated panel merged under a
// site, searched and exported; an archive that cannot be used never costs the read.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/proces_symulatora.h"
#include "wspolne/uruchom_cli.h"

namespace fs = std::filesystem;

namespace {

// Runs panelcfg-cli against a simulated panel process, with XDG_DATA_HOME pointed into a fresh
// test folder so that the event archive is a file the test owns and can inspect or break. Each
// test starts a Symulator and takes its port from the simulator's first output line. It then runs
// `events` reads into a named site. After that it either checks `history` listings, searches and
// CSV/XML exports, or damages the archive and requires that the read's listing is still written
// while the archive bytes stay unchanged. p() builds paths inside the test folder, and tekstPliku
// and ile read and count output.
class Historia : public ::testing::Test {
protected:
    Historia() : katalog(nowyKatalogTestu("panelcfg-historia")) {
        // The archive lives in the user's data folder: here, the test's own.
        ::setenv("XDG_DATA_HOME", p("dane").c_str(), 1);
        // The path where the archive is expected under the redirected data folder; the damage test
        // corrupts this exact file, so it must match where panelcfg-cli puts it.
        archiwum = p("dane/panelcfg/event-history.sqlite");
    }
    // Unsets the variable, which the last test repoints at a plain file, then deletes the whole
    // test folder with the archive in it.
    ~Historia() override {
        ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(katalog);
    }
    std::string p(const std::string& nazwa) const { return (katalog / nazwa).string(); }

    // Returns an empty string when the file cannot be read, so a missing listing fails the
    // following find checks instead of throwing.
    static std::string tekstPliku(const std::string& sciezka) {
        const auto d = platform::czytajPlik(sciezka);
        return d ? std::string(d->begin(), d->end()) : std::string();
    }

    // Restarts one character past each hit, so overlapping matches count too; the tests count
    // record separators and headers with it.
    static std::size_t ile(const std::string& w, const std::string& co) {
        std::size_t n = 0;
        for (auto i = w.find(co); i != std::string::npos; i = w.find(co, i + 1)) ++n;
        return n;
    }

    fs::path katalog;
    std::string archiwum;
};

// Two overlapping reads of the newest 50 entries. The first archives entries 100 down to 51. After
// 20 new events the second sees 120 down to 71, of which 71 to 100 are already stored, so the site
// holds 50 + 20 = 70 records.
TEST_F(Historia, NakladajaceSieOdczytyDajaSiedemdziesiatRekordow) {
    Symulator s({"--events", "100", "--alarms", "5", "--new-events", "20", "--every", "600000"});
    const std::string port = s.pierwszaLinia();
    ASSERT_FALSE(port.empty());
    const std::string odczyt = "events --port " + port + " --first 1 --last 50 --archive 'Hala A'";

    const Wynik pierwszy = uruchom(odczyt + " -o " + p("1.txt"));
    ASSERT_EQ(pierwszy.kod, 0) << pierwszy.wyjscie;
    EXPECT_NE(pierwszy.wyjscie.find("archived under \"Hala A\": 50 new of 50 records read"),
              std::string::npos)
        << pierwszy.wyjscie;
    // The panel records 20 new events; the newest 50 are then 20 new ones and 30 already read.
    ::kill(s.pid, SIGUSR1);
    // Waits for all 20 confirmations, entries 101 to 120, before reading again, so the second read
    // cannot run ahead of the simulator and see fewer new events.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(s.pierwszaLinia(), "new event, " + std::to_string(101 + i) + " stored");
    const Wynik drugi = uruchom(odczyt + " -o " + p("2.txt"));
    ASSERT_EQ(drugi.kod, 0) << drugi.wyjscie;
    EXPECT_NE(drugi.wyjscie.find("20 new of 50 records read"), std::string::npos) << drugi.wyjscie;
    // A read that brings nothing new is recorded all the same.
    ASSERT_EQ(uruchom("events --port " + port + " --first 40 --last 45 --archive 'Hala A' -o " +
                      p("3.txt"))
                  .kod,
              0);
    // The alarm memory goes into the same site, giving the separate count of 5.
    ASSERT_EQ(
        uruchom("events --port " + port + " --alarms --archive 'Hala A' -o " + p("a.txt")).kod, 0);

    const Wynik miejsca = uruchom("history --sites");
    ASSERT_EQ(miejsca.kod, 0) << miejsca.wyjscie;
    EXPECT_NE(miejsca.wyjscie.find("Hala A"), std::string::npos) << miejsca.wyjscie;
    // The site's row must show 70 records, 5 alarms and 4, matching the four archived runs above,
    // including the one that added nothing.
    EXPECT_NE(miejsca.wyjscie.find("      70         5       4  "), std::string::npos)
        << miejsca.wyjscie;

    const Wynik historia = uruchom("history 'Hala A'");
    ASSERT_EQ(historia.kod, 0) << historia.wyjscie;
    EXPECT_NE(historia.wyjscie.find("70 records, newest first"), std::string::npos);
    // One 40-dash separator per listed record, so exactly 70 entries are printed.
    EXPECT_EQ(ile(historia.wyjscie, "----------------------------------------\n"), 70u);
    // The newest first: what the second read listed first (entry 120) heads the history too.
    const std::string drugaLista = tekstPliku(p("2.txt"));
    const auto najnowszy = drugaLista.find("---1---\n");
    ASSERT_NE(najnowszy, std::string::npos);
    const auto pierwszaHistorii = historia.wyjscie.find("---1---\n");
    ASSERT_NE(pierwszaHistorii, std::string::npos);
    // Compares 60 characters from each listing's first entry, so the history must start with entry
    // 120 exactly as the second read printed it.
    EXPECT_EQ(historia.wyjscie.substr(pierwszaHistorii, 60), drugaLista.substr(najnowszy, 60));
}

// Searches a site by words, exports one day and checks exit codes: 2 for a bad date, a missing
// site argument or a blank site name, and 1 for an unknown site.
TEST_F(Historia, WyszukiwanieIEksport) {
    Symulator s({"--events", "60"});
    const std::string port = s.pierwszaLinia();
    ASSERT_EQ(uruchom("events --port " + port + " --archive Szkoła -o " + p("1.txt")).kod, 0);

    // Words with Polish letters in any case; numbers whole.
    const Wynik slowa = uruchom("history Szkoła --text 'ZAŁĄCZENIE strefy'");
    ASSERT_EQ(slowa.kod, 0) << slowa.wyjscie;
    // Each matching record prints its text right after its header; the separator count equalling n
    // shows that no other record was listed.
    const std::size_t n = ile(slowa.wyjscie, "---\nZałączenie strefy\n");
    EXPECT_GT(n, 0u) << slowa.wyjscie;
    EXPECT_EQ(ile(slowa.wyjscie, "----------------------------------------"), n);

    // A day range, both ends included, exported as CSV and as the event memory's XML.
    const std::string zakres = "history Szkoła --from 2024-03-05 --to 2024-03-05";
    ASSERT_EQ(uruchom(zakres + " --csv " + p("h.csv")).kod, 0);
    ASSERT_EQ(uruchom(zakres + " --xml " + p("h.xml")).kod, 0);
    const std::string csv = tekstPliku(p("h.csv"));
    const std::string xml = tekstPliku(p("h.xml"));
    ASSERT_EQ(csv.rfind("date,memory,text,first read\r\n", 0), 0u) << csv;
    const std::size_t wiersze = ile(csv, "\r\n2024-03-05 ");
    EXPECT_GT(wiersze, 5u) << csv;
    // Every row ends in CRLF and all but the last are followed by another row of that day, so a
    // total of wiersze + 1 leaves no room for rows of other days.
    EXPECT_EQ(ile(csv, "\r\n"), wiersze + 1) << "only that day's records";
    EXPECT_EQ(
        xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><event_memory><event><nr>1</nr>", 0),
        0u)
        << xml;
    EXPECT_EQ(ile(xml, "<event>"), wiersze);
    EXPECT_EQ(ile(xml, "<date>2024-03-05 "), wiersze);
    // The rows and the events are in the same order, newest first.
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, 19), xml.substr(xml.find("<date>") + 6, 19));

    EXPECT_EQ(uruchom("history Szkoła --from 2024-02-30").kod, 2);
    EXPECT_EQ(uruchom("history").kod, 2);
    const Wynik brak = uruchom("history 'Hala Z'");
    EXPECT_EQ(brak.kod, 1);
    EXPECT_NE(brak.wyjscie.find("no site \"Hala Z\""), std::string::npos) << brak.wyjscie;
    EXPECT_EQ(uruchom("events --port " + port + " --archive ' '").kod, 2);
}

// Breaks the archive in two ways and then blocks its folder; each time the read must still write
// its 30-entry listing, exit with 1 and leave the archive bytes as they were.
TEST_F(Historia, ZleArchiwumNieKosztujeOdczytu) {
    Symulator s({"--events", "30"});
    const std::string port = s.pierwszaLinia();
    const std::string odczyt = "events --port " + port + " --archive 'Hala A' -o " + p("l.txt");
    ASSERT_EQ(uruchom(odczyt).kod, 0);

    struct Przypadek {
        const char* opis;
        const char* komunikat;
        bool (*zepsuj)(const std::string&);
    };
    const Przypadek przypadki[] = {
        {"damaged", "is damaged",
         [](const std::string& a) {
             // Relies on the archive made by the first read being at least 8192 bytes, and
             // overwrites its second 4096-byte run while the start of the file stays intact.
             auto b = *platform::czytajPlik(a);
             std::fill(b.begin() + 4096, b.begin() + 8192, 0x5A);
             return platform::zapiszPlik(a, b);
         }},
        {"not a database", "is not an event archive",
         [](const std::string& a) {
             const std::string t(3000, 'x');
             return platform::zapiszPlik(a, std::vector<std::uint8_t>(t.begin(), t.end()));
         }},
    };
    // The cases run in order on one file: the first corrupts the database the first read made, and
    // the second then replaces it whole.
    for (const Przypadek& z : przypadki) {
        SCOPED_TRACE(z.opis);
        ASSERT_TRUE(z.zepsuj(archiwum));
        // The broken file's bytes are compared after both the read and the history call, proving
        // neither rewrote it.
        const auto przed = platform::czytajPlik(archiwum);
        fs::remove(p("l.txt"));
        const Wynik w = uruchom(odczyt);
        EXPECT_EQ(w.kod, 1);
        EXPECT_NE(w.wyjscie.find(z.komunikat), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find("left as it is"), std::string::npos) << w.wyjscie;
        EXPECT_NE(tekstPliku(p("l.txt")).find("---30---"), std::string::npos) << "the listing";
        EXPECT_EQ(platform::czytajPlik(archiwum), przed);
        EXPECT_EQ(uruchom("history 'Hala A'").kod, 1);
        EXPECT_EQ(platform::czytajPlik(archiwum), przed);
    }

    // A data folder that cannot be made (a file stands in its way, which stops root too).
    ASSERT_TRUE(platform::zapiszPlik(p("plik"), std::vector<std::uint8_t>{'x'}));
    ::setenv("XDG_DATA_HOME", p("plik").c_str(), 1);
    fs::remove(p("l.txt"));
    // The read still lists all 30 entries; only archiving fails, with exit 1.
    const Wynik w = uruchom(odczyt);
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.wyjscie.find("folder cannot be made"), std::string::npos) << w.wyjscie;
    EXPECT_NE(tekstPliku(p("l.txt")).find("---30---"), std::string::npos) << "the listing";
}

} // namespace
