// panelcfg-cli's panel commands against the panel simulator on a pseudo-terminal: what is
// written comes back byte for byte, faults on the line are retried, and a locked panel, a
// vanished port or another model end with the right error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/centrala.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/proces_symulatora.h"
#include "wspolne/srodowisko.h"
#include "wspolne/uruchom_cli.h"

namespace fs = std::filesystem;

namespace {

// A model name passed to the simulator, paired with the panel type used to build its
// configuration.
struct Model {
    const char* nazwa;
    int typ;
};

class PolecenieCentrali : public ::testing::Test {
protected:
    // Each test gets a fresh folder; the state variable is overwritten and is unset again in the
    // destructor before the folder goes.
    PolecenieCentrali() {
        katalog = nowyKatalogTestu("panelcfg-panel");
        // Whole writes and reads keep what the panel holds in the state folder: the test's own.
        ::setenv("XDG_STATE_HOME", p("stan").c_str(), 1);
    }
    ~PolecenieCentrali() override {
        ::unsetenv("XDG_STATE_HOME");
        fs::remove_all(katalog);
    }
    std::string p(const std::string& nazwa) const { return (katalog / nazwa).string(); }

    // A populated configuration of the type, with one source of several stack blocks, saved,
    // loaded and saved again: its bytes are what a read of it gives back.
    std::string konfiguracja(int typ, const std::string& nazwa) {
        const std::string sciezka = p(nazwa);
        OtoczenieTestowe o;
        {
            Srodowisko s(typ);
            wypelnijKonfiguracje(s.c());
            // 150 assignments from the same source, zones 1 to 150, so that source's stack spans
            // several blocks.
            for (int z = 1; z <= 150; ++z)
                s.c().stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, z, 0, 0);
            // The first Srodowisko closes with this block, before a second one loads the file
            // back.
            EXPECT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
        }
        Srodowisko s(typ);
        EXPECT_EQ(odczytajKonfiguracje(sciezka, o), WynikPliku::ok);
        EXPECT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
        return sciezka;
    }

    static std::string port(Symulator& s) {
        // The simulator prints its port name on its first line; an empty line means no port came
        // up.
        const std::string nazwa = s.pierwszaLinia();
        EXPECT_FALSE(nazwa.empty());
        return nazwa;
    }

    // The percentages a transfer printed, one a line ("writing  40%"), in order.
    static std::vector<int> procenty(const std::string& wyjscie, const std::string& co) {
        std::vector<int> p;
        std::istringstream s(wyjscie);
        for (std::string linia; std::getline(s, linia);)
            if (linia.rfind(co + " ", 0) == 0) p.push_back(std::stoi(linia.substr(co.size() + 1)));
        return p;
    }

    // Progress only grows, never passes 100 % and ends there.
    static void sprawdzPostep(const Wynik& w, const std::string& co) {
        const std::vector<int> p = procenty(w.wyjscie, co);
        // The ASSERT returns before p.back() is reached on an empty list.
        ASSERT_FALSE(p.empty()) << w.wyjscie;
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << w.wyjscie;
        EXPECT_LE(*std::max_element(p.begin(), p.end()), 100) << w.wyjscie;
        EXPECT_EQ(p.back(), 100) << w.wyjscie;
    }

    static bool identyczne(const std::string& a, const std::string& b) {
        const auto x = platform::czytajPlik(a), y = platform::czytajPlik(b);
        // A file that cannot be read on either side counts as different.
        return x && y && *x == *y;
    }

    fs::path katalog;
};

class ZapisIOdczyt : public PolecenieCentrali, public ::testing::WithParamInterface<Model> {};

TEST_P(ZapisIOdczyt, AWrittenConfigurationReadsBackByteForByte) {
    const Model m = GetParam();
    const std::string plik = konfiguracja(m.typ, "zapisana.ctr");
    Symulator s({"--model", m.nazwa});
    const std::string nazwa = port(s);
    const Wynik zapis = uruchom("write --port " + nazwa + " " + plik);
    ASSERT_EQ(zapis.kod, 0) << zapis.wyjscie;
    sprawdzPostep(zapis, "writing");
    // The read names --speed 19200 explicitly while the write uses the default.
    const Wynik odczyt =
        uruchom("read --port " + nazwa + " --speed 19200 -o " + p("odczytana.ctr"));
    ASSERT_EQ(odczyt.kod, 0) << odczyt.wyjscie;
    sprawdzPostep(odczyt, "reading");
    EXPECT_TRUE(identyczne(plik, p("odczytana.ctr")));
}

// The naming lambda gives each case a name such as M7800.
INSTANTIATE_TEST_SUITE_P(Modele, ZapisIOdczyt,
                         ::testing::Values(Model{"7800", 4}, Model{"7400", 5}, Model{"7600", 3},
                                           Model{"7200", 6}),
                         [](const auto& i) { return std::string("M") + i.param.nazwa; });

TEST_F(PolecenieCentrali, FaultsOnTheLineAreRetriedAndTheFilesStillMatch) {
    const std::string plik = konfiguracja(6, "zapisana.ctr");
    // Faults on every 1500th, 2000th and 2500th block request; the command must retry past them
    // and still exit 0.
    Symulator s({"--model", "7200", "--drop", "1500", "--bad-crc", "2000", "--bad-type", "2500"});
    const std::string nazwa = port(s);
    const Wynik zapis = uruchom("write --port " + nazwa + " " + plik);
    ASSERT_EQ(zapis.kod, 0) << zapis.wyjscie;
    const Wynik odczyt = uruchom("read --port " + nazwa + " -o " + p("odczytana.ctr"));
    ASSERT_EQ(odczyt.kod, 0) << odczyt.wyjscie;
    EXPECT_TRUE(identyczne(plik, p("odczytana.ctr")));
}

TEST_F(PolecenieCentrali, AWriteOfChosenKindsSendsOnlyThose) {
    const std::string plik = konfiguracja(4, "zapisana.ctr");
    Symulator s({"--model", "7800"});
    const std::string nazwa = port(s);
    // A misspelled kind is a usage error, exit 2, and the valid write that follows starts from an
    // untouched panel.
    EXPECT_EQ(uruchom("write --port " + nazwa + " " + plik + " --kinds zonez").kod, 2);
    const Wynik zapis = uruchom("write --port " + nazwa + " " + plik + " --kinds zones,lk");
    ASSERT_EQ(zapis.kod, 0) << zapis.wyjscie;
    ASSERT_EQ(uruchom("read --port " + nazwa + " -o " + p("odczytana.ctr")).kod, 0);
    OtoczenieTestowe o;
    Srodowisko sr(4);
    ASSERT_EQ(odczytajKonfiguracje(p("odczytana.ctr"), o), WynikPliku::ok);
    // The zones and lk kinds come back as they were filled in.
    EXPECT_EQ(sr.c().strefy[0]->podajKomunikat().rfind("Hala ", 0), 0u);
    EXPECT_EQ(sr.c().lk[0]->podajWariant(), 1);
    EXPECT_EQ(sr.c().pk[1]->podajTyp(), 0); // relays were not sent
}

TEST_F(PolecenieCentrali, ALockedPanelRefusesTheWriteWithTheAccessError) {
    const std::string plik = konfiguracja(4, "zapisana.ctr");
    Symulator s({"--model", "7800", "--locked"});
    const Wynik w = uruchom("write --port " + port(s) + " " + plik);
    // Exit 3 with the panel's access error text, rather than a file or usage error.
    EXPECT_EQ(w.kod, 3);
    EXPECT_NE(w.wyjscie.find("Brak dostępu do centrali"), std::string::npos) << w.wyjscie;
}

TEST_F(PolecenieCentrali, AVanishedPortEndsTheReadWithThePortError) {
    // The port vanishes after 300 answered block requests, before a whole read can finish.
    Symulator s({"--model", "7800", "--vanish-after", "300"});
    const auto poczatek = std::chrono::steady_clock::now();
    const Wynik w = uruchom("read --port " + port(s) + " -o " + p("odczytana.ctr"));
    EXPECT_EQ(w.kod, 3);
    EXPECT_NE(w.wyjscie.find("portem szeregowym"), std::string::npos) << w.wyjscie;
    // The read must end with the port error within a minute rather than keep waiting on a port
    // that is gone.
    EXPECT_LT(std::chrono::steady_clock::now() - poczatek, std::chrono::seconds(60));
    // A failed read leaves no output file behind.
    EXPECT_FALSE(fs::exists(p("odczytana.ctr")));
}

TEST_F(PolecenieCentrali, AFileOfAnotherModelIsNotWritten) {
    // A file made for type 4 goes to a simulator of type 3: exit 1, and no "writing" progress, so
    // the mismatch is found before any block is sent.
    const std::string plik = konfiguracja(4, "7800.ctr");
    Symulator s({"--model", "7600"});
    const Wynik w = uruchom("write --port " + port(s) + " " + plik);
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.wyjscie.find("Nieprawidłowy typ centrali"), std::string::npos) << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("writing"), std::string::npos) << w.wyjscie;
}

TEST_F(PolecenieCentrali, NoPanelOnANamedPortThatDoesNotExist) {
    // A port name that does not exist gives exit 3 and creates no file.
    const Wynik w = uruchom("read --port ttyNIEMA7 -o " + p("x.ctr"));
    EXPECT_EQ(w.kod, 3);
    EXPECT_FALSE(fs::exists(p("x.ctr")));
}

TEST_F(PolecenieCentrali, AnOutputThatCannotBeSavedIsFoundBeforeThePanelIsRead) {
    // "plik" is a plain file, so any path under it fails with "Not a directory"; "folder" is a
    // directory, so writing to it fails with "Is a directory".
    std::ofstream(p("plik")) << "x";
    fs::create_directory(p("folder"));
    Symulator s({"--model", "7800"});
    const std::string nazwa = port(s);
    const std::string doPliku = p("plik/x.ctr"), doFolderu = p("folder");
    const struct {
        std::string argumenty, cel;
        const char* powod;
    } przypadki[] = {
        {"read --port " + nazwa + " -o " + doPliku, doPliku, "Not a directory"},
        {"events --port " + nazwa + " -o " + doFolderu, doFolderu, "Is a directory"},
        {"events --port " + nazwa + " --xml " + doPliku, doPliku, "Not a directory"},
        {"diff --port " + nazwa + " " + p("plik") + " -o " + doFolderu, doFolderu,
         "Is a directory"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty);
        const Wynik w = uruchom(c.argumenty);
        EXPECT_EQ(w.kod, 1);
        // Only the message: no progress, so the panel was not asked.
        EXPECT_EQ(w.wyjscie, "panelcfg-cli: cannot write " + c.cel + ": " + c.powod + "\n");
    }
}

TEST_F(PolecenieCentrali, AReadWhoseFileFailsIsKeptInTheTemporaryFolder) {
    const std::string plik = konfiguracja(4, "7800.ctr");
    Symulator s({"--model", "7800", "--from", plik});
    const std::string nazwa = port(s);
    const fs::path tymczasowy = katalog / "tmp";
    fs::create_directory(tymczasowy);
    // A full disk found only when the file is written: the check before the read passes.
    ::setenv("TMPDIR", tymczasowy.c_str(), 1);
    const Wynik w = uruchom("read --port " + nazwa + " -o /dev/full");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(w.kod, 1);
    std::vector<fs::path> zachowane;
    for (const auto& e : fs::directory_iterator(tymczasowy)) zachowane.push_back(e.path());
    // Exactly one file is kept in the temporary folder.
    ASSERT_EQ(zachowane.size(), 1u) << w.wyjscie;
    const std::string zapas = zachowane[0].string();
    // The kept file's name starts with the read prefix and carries the .ctr extension.
    EXPECT_EQ(zachowane[0].filename().string().rfind("panelcfg-read-MERAK7800-", 0), 0u) << zapas;
    EXPECT_EQ(zachowane[0].extension(), ".ctr");
    EXPECT_NE(w.wyjscie.find("cannot write /dev/full: No space left on device; the configuration "
                             "read from the panel was saved as " +
                             zapas + "\n"),
              std::string::npos)
        << w.wyjscie;
    // The kept copy is byte for byte the configuration the simulator was preloaded with.
    EXPECT_TRUE(identyczne(plik, zapas));
}

TEST_F(PolecenieCentrali, DiffAgainstThePanelReadsItFirst) {
    const std::string plik = konfiguracja(3, "7600.ctr");
    Symulator s({"--model", "7600", "--from", plik});
    const std::string nazwa = port(s);
    // With the panel preloaded from the same file, diff finds no change and exits 0.
    const Wynik taka = uruchom("diff --port " + nazwa + " " + plik);
    EXPECT_EQ(taka.kod, 0) << taka.wyjscie;
    const std::string inna = p("inna.ctr");
    {
        OtoczenieTestowe o;
        Srodowisko sr(3);
        ASSERT_EQ(odczytajKonfiguracje(plik, o), WynikPliku::ok);
        // One changed output type makes the panel and the file differ, so diff exits 1.
        sr.c().pk[3]->ustalTyp(0);
        ASSERT_EQ(zapiszKonfiguracje(inna, o), WynikPliku::ok);
    }
    const Wynik rozna = uruchom("diff --port " + nazwa + " " + inna);
    EXPECT_EQ(rozna.kod, 1) << rozna.wyjscie;
}

TEST_F(PolecenieCentrali, EventAndAlarmMemoryReadTheChosenRange) {
    Symulator s({"--model", "7800", "--events", "50", "--alarms", "20"});
    const std::string nazwa = port(s);
    // Events are counted from the newest: 3..10 are panel entries 41..48, read oldest first.
    const Wynik z = uruchom("events --port " + nazwa + " --first 3 --last 10 -o " + p("z.txt") +
                            " --xml " + p("z.xml"));
    ASSERT_EQ(z.kod, 0) << z.wyjscie;
    const auto lista = platform::czytajPlik(p("z.txt"));
    ASSERT_TRUE(lista);
    const std::string tekstListy(lista->begin(), lista->end());
    // Each event 3..10 shows up as its ---n--- marker, and the numbers just outside the range do
    // not.
    for (int n = 3; n <= 10; ++n)
        EXPECT_NE(tekstListy.find("---" + std::to_string(n) + "---"), std::string::npos) << n;
    EXPECT_EQ(tekstListy.find("---2---"), std::string::npos);
    EXPECT_EQ(tekstListy.find("---11---"), std::string::npos);
    const auto xml = platform::czytajPlik(p("z.xml"));
    ASSERT_TRUE(xml);
    const std::string tekstXml(xml->begin(), xml->end());
    // The XML opens with event 10, the last of the chosen range.
    EXPECT_EQ(tekstXml.rfind(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><event_memory><event><nr>10</nr>", 0),
              0u)
        << tekstXml.substr(0, 200);

    // Alarms: the whole memory by default, the newest first in the XML.
    const Wynik a = uruchom("events --port " + nazwa + " --alarms --xml " + p("a.xml"));
    ASSERT_EQ(a.kod, 0) << a.wyjscie;
    const auto ax = platform::czytajPlik(p("a.xml"));
    ASSERT_TRUE(ax);
    const std::string tekstA(ax->begin(), ax->end());
    // Counts the "<event>" tags: one for each of the 20 stored alarms.
    std::size_t zdarzen = 0;
    for (std::size_t i = tekstA.find("<event>"); i != std::string::npos;
         i = tekstA.find("<event>", i + 1))
        ++zdarzen;
    EXPECT_EQ(zdarzen, 20u);
    EXPECT_NE(tekstA.find("<alarm_memory>"), std::string::npos);

    // --first 0 is not an event number, and --last 51 is past the 50 events stored; both are usage
    // errors, exit 2.
    EXPECT_EQ(uruchom("events --port " + nazwa + " --first 0").kod, 2);
    EXPECT_EQ(uruchom("events --port " + nazwa + " --first 5 --last 51").kod, 2);
}

} // namespace
