// The simulator executable on a real pseudo-terminal.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "comm/odpowiedz.h"
#include "comm/ramka.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "platform/lista_portow.h"
#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/proces_symulatora.h"
#include "wspolne/srodowisko.h"

namespace {

using namespace std::chrono_literals;

// The client's side of the port, in raw mode.
class Klient {
public:
    explicit Klient(const std::string& nazwa) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal. If
        // open fails, `fd` stays negative; if only `tcgetattr` fails, the port stays open but is
        // not raw.
        fd = ::open(("/dev/" + nazwa).c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        if (fd < 0 || ::tcgetattr(fd, &t) != 0) return;
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    ~Klient() {
        // Only a descriptor that was opened is closed.
        if (fd >= 0) ::close(fd);
    }

    // Sends the request and collects one whole reply frame (or what came within the limit).
    Bajty zapytaj(std::uint8_t nr, const Bajty& dane = {}) {
        Bajty z(dane.size() + ramka::narzutRamki);
        z.resize(static_cast<std::size_t>(ustalBlokRS(ramka::funkcjaZadania, nr, dane, z)));
        // A short or failed write returns an empty reply.
        if (::write(fd, z.data(), z.size()) != static_cast<ssize_t>(z.size())) return {};
        Bajty r;
        const auto koniec = std::chrono::steady_clock::now() + 10s;
        // Reading stops once the second byte's value plus one bytes are in, which is the whole
        // frame (a second byte of 0x17 means 24 bytes). Polling in 100 ms steps keeps the 10 s
        // limit checked, and end of file or a read error ends the wait at once.
        while (std::chrono::steady_clock::now() < koniec &&
               (r.size() < 2 || r.size() < static_cast<std::size_t>(r[1]) + 1)) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            std::uint8_t b[256];
            const ssize_t n = ::read(fd, b, sizeof b);
            if (n <= 0) break;
            r.insert(r.end(), b, b + n);
        }
        return r;
    }

    // Stays -1 when opening failed; tests check it before use.
    int fd = -1;
};

// Whether the simulator of process `pid` still has an announcement: its name alone would not do,
// since a simulator started meanwhile by another test may be given the same pseudo-terminal.
bool ogloszony(pid_t pid) {
    // The error_code overload turns a missing or unreadable directory into an empty scan, so the
    // answer is false rather than an exception.
    std::error_code e;
    const std::string przedrostek = std::to_string(pid) + "-";
    for (const auto& w : std::filesystem::directory_iterator(platform::katalogOgloszenPortow(), e))
        if (w.path().filename().string().rfind(przedrostek, 0) == 0) return true;
    return false;
}

bool naLiscie(const std::string& nazwa) {
    const auto l = platform::listaPortow();
    // The name must match exactly, in the form `pierwszaLinia` returns it, such as "pts/N".
    return std::find(l.begin(), l.end(), nazwa) != l.end();
}

TEST(Symulator, OdpowiadaNaPseudoterminaluIZnikaPoSigterm) {
    // Empty options give model type 4 and "PSC7800V4.0". The announcement must exist while the
    // simulator runs and be gone after a clean SIGTERM exit with status 0.
    Symulator s({});
    ASSERT_GT(s.pid, 0);
    const std::string nazwa = s.pierwszaLinia();
    ASSERT_EQ(nazwa.rfind("pts/", 0), 0u) << nazwa;
    EXPECT_TRUE(naLiscie(nazwa));
    {
        Klient k(nazwa);
        ASSERT_GE(k.fd, 0);
        const Bajty r = k.zapytaj(ramka::nrZapytaniaIdentyfikacji);
        const Odpowiedz o = sprawdzOdpowiedzTestu(r);
        ASSERT_TRUE(o.czyPrzyjeta()) << ::testing::PrintToString(r);
        EXPECT_EQ(o.typCentrali, 4);
        EXPECT_EQ(std::string(o.dane.begin(), o.dane.end()), "PSC7800V4.0");
    }
    // The port stays usable after a client closed it.
    {
        Klient k(nazwa);
        EXPECT_TRUE(sprawdzRamke(k.zapytaj(0xA4, {0, 0, 1})).czyPrzyjeta());
    }
    EXPECT_TRUE(ogloszony(s.pid));
    ::kill(s.pid, SIGTERM);
    EXPECT_EQ(s.czekajNaKoniec(), 0);
    EXPECT_FALSE(ogloszony(s.pid));
}

TEST(Symulator, ZnikaPoNOdpowiedziach) {
    // Model 7600 reports type 3. Only the two block reads count toward vanishing, so the simulator
    // exits with 0 after the second one and its port leaves the list.
    Symulator s({"--model", "7600", "--vanish-after", "2", "--pace", "--speed", "9600"});
    const std::string nazwa = s.pierwszaLinia();
    ASSERT_FALSE(nazwa.empty());
    Klient k(nazwa);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(sprawdzRamke(k.zapytaj(0xA4, {0, 0, 1})).czyPrzyjeta());
    // The paced reply needs at least the wire time of both frames at 9600 bit/s.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 15ms);
    EXPECT_EQ(sprawdzRamke(k.zapytaj(ramka::nrZapytaniaIdentyfikacji)).typCentrali, 3);
    EXPECT_TRUE(sprawdzRamke(k.zapytaj(0xA4, {0, 0, 2})).czyPrzyjeta());
    EXPECT_EQ(s.czekajNaKoniec(), 0);
    EXPECT_FALSE(naLiscie(nazwa));
}

TEST(Symulator, WczytujeKonfiguracjeZPliku) {
    const auto katalog = nowyKatalogTestu("sim");
    const std::string plik = (katalog / "7200.ctr").string();
    Bajty strefa;
    {
        // The environment goes out of scope before the simulator starts, and the first zone's
        // block bytes are kept for comparison.
        Srodowisko sr(6);
        wypelnijKonfiguracje(sr.c());
        OtoczenieTestowe o;
        ASSERT_EQ(zapiszKonfiguracje(plik, o), WynikPliku::ok);
        sr.c().strefy[0]->zapiszBlok(strefa);
    }
    {
        // Loading the file sets type 6, and record 1 is read back as exactly the saved zone block.
        // SIGINT ends the process cleanly, just as SIGTERM does.
        Symulator s({"--from", plik});
        const std::string nazwa = s.pierwszaLinia();
        ASSERT_FALSE(nazwa.empty());
        Klient k(nazwa);
        EXPECT_EQ(sprawdzRamke(k.zapytaj(ramka::nrZapytaniaIdentyfikacji)).typCentrali, 6);
        const Bajty r = k.zapytaj(0xA4, {0, 0, 1});
        const auto d = podajDane(r);
        EXPECT_EQ(Bajty(d.begin(), d.end()), strefa);
        ::kill(s.pid, SIGINT);
        EXPECT_EQ(s.czekajNaKoniec(), 0);
    }
    std::filesystem::remove_all(katalog);
}

TEST(Symulator, DziennikZapisowJedenWierszNaZapisanyBlok) {
    const auto katalog = nowyKatalogTestu("sim");
    const std::string dziennik = (katalog / "zapisy.txt").string();
    {
        Symulator s({"--log-writes", dziennik});
        const std::string nazwa = s.pierwszaLinia();
        ASSERT_FALSE(nazwa.empty());
        Klient k(nazwa);
        // A zone, a stack page (its key and offset name it), a block naming no record, a read.
        EXPECT_TRUE(sprawdzRamke(k.zapytaj(0x74, {0x00, 0x05, 'A', 0})).czyPrzyjeta());
        EXPECT_TRUE(sprawdzRamke(k.zapytaj(0x8D, {0x81, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0x40, 0}))
                        .czyPrzyjeta());
        // Neither this block naming no record nor the read below adds a line; only the zone and
        // stack-page writes appear.
        EXPECT_TRUE(sprawdzRamke(k.zapytaj(0x8C, {1})).czyPrzyjeta());
        EXPECT_TRUE(sprawdzRamke(k.zapytaj(0xA4, {0, 0, 5})).czyPrzyjeta());
        // Each line is in the file as soon as its block is stored.
        const auto zapisane = platform::czytajPlik(dziennik);
        ASSERT_TRUE(zapisane);
        EXPECT_EQ(std::string(zapisane->begin(), zapisane->end()),
                  "74 A4 00 00 05\n8D B9 81 00 00 03 00 00 40\n");
        ::kill(s.pid, SIGINT);
        EXPECT_EQ(s.czekajNaKoniec(), 0);
    }
    // A log path that cannot be created stops the simulator before it prints a port name, with
    // exit status 2.
    Symulator s({"--log-writes", (katalog / "brak" / "zapisy.txt").string()});
    EXPECT_TRUE(s.pierwszaLinia().empty());
    EXPECT_EQ(s.czekajNaKoniec(), 2);
    std::filesystem::remove_all(katalog);
}

TEST(Symulator, ZleOpcjeIPlikiKoncza2) {
    const auto katalog = nowyKatalogTestu("sim");
    const std::string plik = (katalog / "7200.ctr").string();
    {
        Srodowisko sr(6);
        OtoczenieTestowe o;
        ASSERT_EQ(zapiszKonfiguracje(plik, o), WynikPliku::ok);
    }
    // Each argument set is rejected with no port line and exit status 2. That includes a missing
    // file and a file whose type 6 configuration conflicts with `--model 7800`.
    for (const std::vector<std::string>& a :
         std::vector<std::vector<std::string>>{{"--model", "7900"},
                                               {"--firmware", "4"},
                                               {"--events", "10001"},
                                               {"--speed", "115200"},
                                               {"--drop", "0"},
                                               {"--delay"},
                                               {"--new-events", "-1"},
                                               {"--new-events", "5", "--every", "0"},
                                               {"--from", (katalog / "brak.ctr").string()},
                                               {"--from", plik, "--model", "7800"},
                                               {"--bogus"}}) {
        SCOPED_TRACE(::testing::PrintToString(a));
        Symulator s(a);
        EXPECT_TRUE(s.pierwszaLinia().empty());
        EXPECT_EQ(s.czekajNaKoniec(), 2);
    }
    std::filesystem::remove_all(katalog);
}

} // namespace
