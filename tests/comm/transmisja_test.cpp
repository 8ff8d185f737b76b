/*
 * Runs the transfer engine Transmisja end to end. Its worker thread sends request frames through a
 * PortRS opened on a pseudo-terminal. A scripted Panel thread on the other end records each
 * request and then answers, stays silent or holds its reply. Tests drive the engine with retry
 * ticks and use czekajAz to poll state that the worker changes as it handles replies. The zone
 * flag and the current root are global, so tests save and restore them or replace them with care.
 * Tests without a port call the frame handlers directly.
 */
#include "comm/transmisja.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "comm/port_rs.h"
#include "comm/przygotowanie_transmisji.h"
#include "comm/ramka.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "memory/pamiec_zdarzen.h"
#include "pseudoterminal.h"
#include "ramki_testowe.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"

using namespace std::chrono_literals;
using Bajty8 = std::vector<std::uint8_t>;

namespace {

// The panel type flags byte for type 4, put into the replies built here.
constexpr std::uint8_t flagiTypu4 = 0x20;

// Polls warunek every 2 ms until it holds or limit has passed. The condition is checked before the
// clock, so it runs at least once, and false means time ran out.
template <class F>
bool czekajAz(F warunek, std::chrono::milliseconds limit = 5s) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (!warunek()) {
        if (std::chrono::steady_clock::now() > koniec) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Bajty8 daneZadania(const Bajty8& z) {
    // A frame shorter than the fixed overhead has no payload. Otherwise the payload runs from
    // offDane up to the two checksum bytes.
    if (z.size() < ramka::narzutRamki) return {};
    return {z.begin() + ramka::offDane, z.end() - 2};
}

// The panel on the master side of the pseudo-terminal: reads whole request frames and answers
// each with what the script gives for it; no answer stands for a lost reply.
class Panel {
public:
    using Skrypt = std::function<std::optional<Bajty8>(const Bajty8& zadanie, int nr)>;

    explicit Panel(Pseudoterminal& p) : pty(p) {}
    // The loop checks koniec between frames, so join waits at most for the reads in progress.
    ~Panel() {
        koniec = true;
        if (watek.joinable()) watek.join();
    }
    void uruchom(Skrypt s) {
        skrypt = std::move(s);
        // The script runs on the panel thread, so it may only touch data that outlives the test
        // body.
        watek = std::thread([this] { petla(); });
    }
    std::vector<Bajty8> zadania() {
        std::lock_guard l(m);
        // Returns a copy taken under the lock, so the test thread can inspect it while the loop
        // keeps appending.
        return odebrane;
    }
    std::size_t liczbaZadan() {
        std::lock_guard l(m);
        return odebrane.size();
    }

private:
    void petla() {
        while (!koniec) {
            // A 20 ms wait for STX and LEN lets the loop notice koniec soon.
            Bajty8 z = pty.odbierz(2, 20ms);
            // If only one byte arrived, the LEN byte gets its own half second.
            if (z.size() == 1) {
                const Bajty8 d = pty.odbierz(1, 500ms);
                z.insert(z.end(), d.begin(), d.end());
            }
            // Anything that is not a frame start, or whose LEN is below the overhead, is dropped,
            // and reading starts again.
            if (z.size() < 2 || z[0] != ramka::stx || z[1] < ramka::narzutLen) continue;
            // The frame is LEN + 1 bytes and two are already in, so LEN − 1 remain. For LEN 0x0C
            // that is 11 more bytes, 13 in all.
            const Bajty8 reszta = pty.odbierz(z[1] - 1u, 500ms);
            z.insert(z.end(), reszta.begin(), reszta.end());
            int nr = 0;
            {
                std::lock_guard l(m);
                odebrane.push_back(z);
                // Each recorded request is numbered from 0, so a script can choose its reply by
                // position.
                nr = static_cast<int>(odebrane.size()) - 1;
            }
            // The script runs outside the lock, so a held reply does not block zadania(). An empty
            // result sends nothing.
            if (std::optional<Bajty8> o = skrypt(z, nr)) pty.wyslij(*o);
        }
    }

    Pseudoterminal& pty;
    Skrypt skrypt;
    std::mutex m;
    std::vector<Bajty8> odebrane;
    std::atomic<bool> koniec{false};
    std::thread watek;
};

// An engine with its worker on a port opened on a fresh pseudo-terminal, a generic root with
// zones that are transferred, and the panel on the other end. Reads end after 300 ms so a lost
// reply shows quickly.
class TransmisjaZPanelem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.gotowy());
        port.ustalOtoczenie(&otoczenie);
        port.ustalNazwePortu(pty.nazwa.c_str());
        ASSERT_EQ(port.otworzPort(), 0);
        ASSERT_TRUE(port.ustawKonfiguracje());
        // A read ends after 300 ms in total; multiplier 0 adds nothing per byte.
        port.ustalReadIntervalTimeout(35);
        port.ustalReadTotalTimeoutMultiplier(0);
        port.ustalReadTotalTimeoutConstant(300);
        ASSERT_TRUE(port.ustawTimeouty());
        ASSERT_GE(s.c().liczbaStref, 3);
        // The zone flag is class-wide. It is saved here and restored in TearDown so other tests
        // see it unchanged.
        przesylanieStref = Strefa::flagi.przesylanie;
        Strefa::flagi.przesylanie = 1;
        // The memory is attached before the worker starts, so status replies have somewhere to go.
        t.ustalPamiec(&pamiec);
        t.uruchomWatek();
    }
    void TearDown() override {
        // The worker stops before the flag is restored, so no run sees the flag change under it.
        t.zakonczWatek();
        Strefa::flagi.przesylanie = przesylanieStref;
    }

    // One tick that sends at once.
    void wyslijTerazTikiem() {
        t.dopalLicznikPonowienia();
        t.zgloszenieTimerPonowienia();
    }
    Strefa& strefa(int i) { return *s.c().strefy[static_cast<std::size_t>(i)]; }

    Srodowisko s{0};
    Pseudoterminal pty;
    OtoczenieTestowe otoczenie;
    PortRS port{"COM1"};
    PamiecZdarzen pamiec;
    Transmisja t{port, 0, 1};
    std::uint8_t przesylanieStref = 0;
    // What the panel's scripts read: kept here, as the panel's thread outlives a test's body.
    std::vector<Bajty8> bloki = std::vector<Bajty8>(3);
    // m and cv guard biezaca and odpowiadaj, which the panel thread reads.
    std::mutex m;
    std::condition_variable cv;
    bool odpowiadaj = false;
    Bajty8 biezaca;
    // Counts the replies a script has sent, and the test thread reads it.
    std::atomic<int> wyslane{0};
    Panel panel{pty}; // last: its thread stops first
};

} // namespace

TEST(TransmisjaBezPortu, StartsInTheTestTypeOffLineWithTheErrorFlagSet) {
    PortRS port("COM1");
    Transmisja t(port, 5, 6);
    EXPECT_EQ(t.podajTypTransmisji(), typTransmisji::Test);
    EXPECT_EQ(t.podajElement(), 5);
    // Phase 3 is where the identity is asked for; an accepted identity moves the phase to 2.
    EXPECT_EQ(t.podajFazeTestu(), 3);
    // The error flag starts set, and the first valid reply clears it.
    EXPECT_TRUE(t.czyBlad());
    EXPECT_TRUE(t.czyTrybOffLine());
    EXPECT_FALSE(t.timerPonowieniaOn()) << "a closed port keeps the timer off";
    EXPECT_TRUE(t.czyTrybOffLine());
}

TEST(TransmisjaBezPortu, SendRequestsWithoutAPortEndInAPortFailureAndCode7) {
    PortRS port("COM1");
    Transmisja t(port, 0, 1);
    t.uruchomWatek();
    // Each tick asks for a send that never completes a write.
    for (int i = 0; i < PortRS::maksZadanBezNadania + 1 && !port.czyAwaria(); ++i) {
        const int przed = port.podajLicznikZadan();
        t.dopalLicznikPonowienia();
        t.zgloszenieTimerPonowienia();
        // Each tick is handled on the worker, so this waits until the worker has either counted
        // the request or failed the port.
        ASSERT_TRUE(czekajAz([&] { return port.czyAwaria() || port.podajLicznikZadan() > przed; }));
    }
    ASSERT_TRUE(port.czyAwaria());
    // The failure is not yet counted; the next tick counts the missing port.
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
    t.zgloszenieTimerPonowienia();
    EXPECT_EQ(t.podajLicznikBrakuPortu(0), 1);
    // One missing-port count is enough for its code.
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brakPortu);
    EXPECT_EQ(t.sprawdzLicznikiBledowMin(), kodBledu::brakPortu);
    EXPECT_TRUE(t.czyTrybOffLine());
    EXPECT_TRUE(port.czyZamkniety());
    t.zakonczWatek();
}

TEST(TransmisjaBezPortu, BlocksOfATransferCountOnlyTheKindsThatAreSent) {
    Srodowisko s(0);
    const std::uint8_t byloStref = Strefa::flagi.przesylanie;
    Strefa::flagi.przesylanie = 0;
    const int koniec = s.c().liczbaElementowSystemu;
    // The block count while zones do not travel.
    const int bezStref = Transmisja::liczbaBlokowDoPrzeslania(s.c(), 0, koniec);
    Strefa::flagi.przesylanie = 1;
    // Letting zones travel adds exactly one block per zone.
    EXPECT_EQ(Transmisja::liczbaBlokowDoPrzeslania(s.c(), 0, koniec), bezStref + s.c().liczbaStref);
    // Restores the class-wide flag.
    Strefa::flagi.przesylanie = byloStref;
}

// The 100 % mark of a run is the blocks it goes through: each XGN 300 unit with its 14 blocks,
// each sub-panel with its one, each source of the stack once however many pages it takes. So
// progress stays below 100 % while blocks remain and reaches it with the last one, on every
// model and whatever kinds travel.
class PostepPrzebiegu : public ::testing::TestWithParam<int> {};

TEST_P(PostepPrzebiegu, ReachesAHundredPercentExactlyWithTheLastBlock) {
    Srodowisko s(GetParam());
    Centrala& c = s.c();
    ASSERT_NE(c.odczytajIdentyfikacje("PSC7800V4.0"), 0); // firmware that knows every kind
    wypelnijKonfiguracje(c);
    // Only the extended format has a stack here; its pages for one source must still count as a
    // single step.
    if (c.podajFormatRozszerzony() != 0)
        for (int z = 1; z <= 150; ++z) // three pages of one source
            c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, z, 0, 0);
    PortRS port("COM1");
    Transmisja t(port, 0, 1);

    // Walks a prepared run the way the worker does, without a port: it builds a frame and then
    // steps the block number until no block is left.
    const auto przebieg = [&t](const std::string& opis) {
        SCOPED_TRACE(opis);
        ramka::BuforRamki b{};
        int bloki = 0;
        int najwiecejPrzedKoncem = 0;
        while (t.sprawdzNrBloku()) {
            // Progress is sampled before each block, so the highest value seen is the one just
            // before the end.
            najwiecejPrzedKoncem = std::max(najwiecejPrzedKoncem, t.podajPostep());
            // Built as the worker builds it: the stack's pages follow its written blocks.
            ASSERT_GT(t.wyslijDane(b), 0);
            t.zwiekszNrBloku();
            ++bloki;
        }
        EXPECT_LT(najwiecejPrzedKoncem, 100);
        EXPECT_EQ(t.podajPostep(), 100) << "after " << bloki << " blocks";
    };
    const WyborRodzajow zadne{false, false, false, false, false, false, false,
                              false, false, false, false, false, false, false};
    // Only tylkoStrefy is initialized from zadne. bezXgn30 and bezXrm start from the default
    // choice and drop one kind each.
    WyborRodzajow bezXgn30, bezXrm, tylkoStrefy = zadne;
    bezXgn30.xgn30 = false;
    bezXrm.xrm = false;
    tylkoStrefy.strefy = true;
    const std::pair<const char*, WyborRodzajow> zapisy[] = {{"all kinds", WyborRodzajow{}},
                                                            {"no XGN 300", bezXgn30},
                                                            {"no XRM", bezXrm},
                                                            {"zones only", tylkoStrefy},
                                                            {"nothing chosen", zadne}};
    for (const auto& [opis, wybor] : zapisy) {
        // Each choice prepares the same engine again before its walk.
        ASSERT_TRUE(przygotujZapis(c, t, wybor));
        przebieg(std::string("write, ") + opis);
    }
    przygotujOdczyt(c, t);
    przebieg("read");
    // Restores the class-wide kind flags that the choices changed.
    ustalRodzajeTransmisji(c, WyborRodzajow{});
}

INSTANTIATE_TEST_SUITE_P(Modele, PostepPrzebiegu, ::testing::Values(0, 3, 4, 5, 6));

TEST_F(TransmisjaZPanelem, TestTypeAsksForTheIdentityThenTheEventMemoryStatus) {
    panel.uruchom([](const Bajty8& z, int) -> std::optional<Bajty8> {
        // The panel answers the identity and status requests by their function number, and
        // anything else gets no reply.
        if (z[ramka::offNrFunkcji] == ramka::nrZapytaniaIdentyfikacji)
            return ramki::identyfikacja2019;
        if (z[ramka::offNrFunkcji] == ramka::nrZapytaniaPamieci) return ramki::stanPamieci300;
        return std::nullopt;
    });

    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return t.podajFazeTestu() == 2; }));
    // The identity "V1.5" gives version 15, and flags 0x20 give type 4.
    EXPECT_EQ(s.c().podajWersjeOprogramowania(), 15);
    EXPECT_EQ(s.c().podajTypWykryty(), 4);
    EXPECT_FALSE(t.czyBlad()) << "a valid reply clears the error flag";
    EXPECT_EQ(panel.zadania().at(0), (Bajty8{0x02, 0x0C, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00,
                                             0xA0, 0xDE, 0x0A, 0x02}));

    // The test type is paced by the timer alone: a request every third tick.
    pamiec.ustalStatusOdebrany(0);
    // The first and second ticks send nothing; only the third does.
    t.zgloszenieTimerPonowienia();
    t.zgloszenieTimerPonowienia();
    // Gives any stray request time to reach the panel before the count.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(panel.liczbaZadan(), 1u);
    t.zgloszenieTimerPonowienia();
    ASSERT_TRUE(czekajAz([&] { return t.podajFazeTestu() == 3; }));
    EXPECT_EQ(pamiec.podajLiczbeZdarzen(), 300);
    EXPECT_EQ(pamiec.czyStatusOdebrany(), 1);
    const Bajty8 zadanie = panel.zadania().at(1);
    EXPECT_EQ(zadanie[ramka::offNrFunkcji], ramka::nrZapytaniaPamieci);
    // The status request carries five payload bytes.
    EXPECT_EQ(daneZadania(zadanie).size(), 5u);
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
}

TEST_F(TransmisjaZPanelem, WriteSendsEachBlockOnceAcknowledgedAndEnds) {
    const int pocz = s.c().poczStrefy;
    for (int i = 0; i < 3; ++i) strefa(i).ustalKomunikat("Strefa zapisu " + std::to_string(i));
    // The expected payloads are the zones' own serialized blocks.
    for (int i = 0; i < 3; ++i) strefa(i).zapiszBlok(bloki[static_cast<std::size_t>(i)]);
    panel.uruchom(
        [](const Bajty8&, int) -> std::optional<Bajty8> { return ramki::zapisStrefyPrzyjety; });

    t.ustalTypTransmisji(typTransmisji::Zapis);
    // Three zone blocks, starting at poczStrefy.
    t.ustalBlokDanych(pocz, pocz + 3);
    // One tick starts the run, and each acknowledgement sends the next block with no further tick.
    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return t.czyKoniec(); }));
    // Gives any frame sent after the end time to arrive before the count.
    std::this_thread::sleep_for(100ms);

    const std::vector<Bajty8> z = panel.zadania();
    ASSERT_EQ(z.size(), 3u) << "one frame a block, nothing after the last";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(z[i][ramka::offNrFunkcji], 0x74);
        EXPECT_EQ(daneZadania(z[i]), bloki[i]);
    }
    EXPECT_EQ(t.podajElement(), pocz + 3);
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
}

TEST_F(TransmisjaZPanelem, WriteRefusedByTheLockedPanelCountsAccessErrors) {
    panel.uruchom(
        [](const Bajty8&, int) -> std::optional<Bajty8> { return ramki::zapisStrefyOdmowa; });
    const int pocz = s.c().poczStrefy;
    t.ustalTypTransmisji(typTransmisji::Zapis);
    t.ustalBlokDanych(pocz, pocz + 2);
    // Each refused block waits for the next tick, and four refusals reach the access-error code.
    for (int i = 1; i <= 4; ++i) {
        wyslijTerazTikiem();
        ASSERT_TRUE(czekajAz([&] { return t.podajLicznikBledowDostepu(0) == i; }));
    }
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::odmowaDostepu);
    EXPECT_EQ(t.podajElement(), pocz) << "a refused block is not passed";
    EXPECT_FALSE(t.czyKoniec());
}

TEST_F(TransmisjaZPanelem, ReadFillsTheZonesAndAsksForNothingPastTheRange) {
    const int pocz = s.c().poczStrefy;
    for (int i = 0; i < 3; ++i) {
        strefa(i).ustalKomunikat("Odczytana " + std::to_string(i));
        strefa(i).zapiszBlok(bloki[static_cast<std::size_t>(i)]);
        // The zones are cleared after serializing, so only the read can restore their text.
        strefa(i).ustalKomunikat("");
    }
    panel.uruchom([&](const Bajty8& z, int nr) -> std::optional<Bajty8> {
        // Requests past the third get no answer, and the count below shows that none is sent.
        if (nr >= 3) return std::nullopt;
        // Echoes the request's function number, with that zone's stored block as the payload.
        return odpowiedzPanelu(flagiTypu4, z[ramka::offNrFunkcji],
                               bloki[static_cast<std::size_t>(nr)]);
    });

    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalBlokDanych(pocz, pocz + 3);
    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return t.czyKoniec(); }));
    std::this_thread::sleep_for(100ms);

    const std::vector<Bajty8> z = panel.zadania();
    ASSERT_EQ(z.size(), 3u) << "no request for the entry after the last block";
    // The first request asks for zone 1 with the same bytes that ramka_test expects.
    EXPECT_EQ(z[0], (Bajty8{0x02, 0x0F, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00, 0xA0, 0xA4, 0x00,
                            0x00, 0x01, 0xD4, 0x01}));
    for (int i = 0; i < 3; ++i) {
        Bajty8 b;
        // Serializing each zone again shows the read restored it byte for byte.
        strefa(i).zapiszBlok(b);
        EXPECT_EQ(b, bloki[static_cast<std::size_t>(i)]) << "zone " << i;
    }
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
}

// A list run goes through the listed blocks, not the table: each block once, in order, each
// counted in the progress; a read keeps what came back and leaves the configuration as it was.
TEST_F(TransmisjaZPanelem, AListWriteSendsTheListedBlocksInOrderAndEnds) {
    // Each entry gives a function number and a payload, which are sent as they stand. The name is
    // what podajNazweElementu shows while the entry is current.
    const std::vector<BlokListy> lista = {
        {0x74, {0x00, 0x05, 0x41}, 0, "Strefa 5", std::nullopt},
        {0x8D, {0x81, 0x00, 0x00, 0x03, 0x00}, 0, "Stos: PK nr 3", std::nullopt},
        {0x73, {0x01, 0x02}, 0, "Element 1.2", std::nullopt},
    };
    // One acknowledgement frame answers every listed block.
    panel.uruchom(
        [](const Bajty8&, int) -> std::optional<Bajty8> { return ramki::zapisStrefyPrzyjety; });
    t.ustalTypTransmisji(typTransmisji::Zapis);
    t.ustalListeBlokow(lista);
    // Setting the list makes its first entry current.
    EXPECT_EQ(t.podajNazweElementu(), "Strefa 5");
    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return t.czyKoniec(); }));
    std::this_thread::sleep_for(100ms);

    const std::vector<Bajty8> z = panel.zadania();
    ASSERT_EQ(z.size(), lista.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i][ramka::offNrFunkcji], lista[i].nrFunkcji) << i;
        EXPECT_EQ(daneZadania(z[i]), lista[i].dane) << i;
    }
    EXPECT_EQ(t.podajPostep(), 100);
    // The last entry stays current after the end.
    EXPECT_EQ(t.podajNazweElementu(), "Element 1.2");
    // An empty list has nothing to wait for.
    t.ustalTypTransmisji(typTransmisji::Zapis);
    // An empty list ends the run at once.
    t.ustalListeBlokow({});
    EXPECT_TRUE(t.czyKoniec());
    // The next whole run walks the table again.
    t.ustalTypTransmisji(typTransmisji::Zapis);
    // A table range replaces the list, and the name comes from the table again.
    t.ustalBlokDanych(s.c().poczStrefy, s.c().poczStrefy + 1);
    EXPECT_EQ(t.podajNazweElementu(), strefa(0).podajNazwe());
}

TEST_F(TransmisjaZPanelem, AListReadKeepsEachReplyAndChangesNoObject) {
    strefa(0).ustalKomunikat("Na panelu");
    strefa(0).zapiszBlok(bloki[0]);
    // The program's zone now differs from the one the panel holds.
    strefa(0).ustalKomunikat("W programie");
    Bajty8 przed;
    strefa(0).zapiszBlok(przed);
    panel.uruchom([&](const Bajty8& z, int nr) -> std::optional<Bajty8> {
        if (nr == 1) return std::nullopt; // lost once: asked again
        return odpowiedzPanelu(flagiTypu4, z[ramka::offNrFunkcji], bloki[0]);
    });
    Bajty zapytanie;
    strefa(0).ustalZapytanie(zapytanie, 0);
    // Two identical entries, each reading zone 1 with the zone's own query.
    std::vector<BlokListy> lista(2, BlokListy{0xA4, zapytanie, bloki[0].size(), "Strefa 1", {}});
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalListeBlokow(lista);
    wyslijTerazTikiem();
    // The lost reply is counted before the second tick sends the request again.
    ASSERT_TRUE(czekajAz([&] { return t.podajLicznikBrakuOdpowiedzi(0) == 1; }));
    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return t.czyKoniec(); }));
    std::this_thread::sleep_for(100ms);

    EXPECT_EQ(panel.liczbaZadan(), 3u) << "nothing asked past the list";
    const std::vector<BlokListy> wynik = t.podajListeBlokow();
    ASSERT_EQ(wynik.size(), 2u);
    // Each entry keeps the block that came back for it.
    for (const BlokListy& b : wynik) EXPECT_EQ(b.odczytane, std::optional<Bajty>(bloki[0]));
    Bajty8 po;
    strefa(0).zapiszBlok(po);
    // The read leaves the zone exactly as it was serialized before.
    EXPECT_EQ(po, przed);
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
}

TEST_F(TransmisjaZPanelem, ALostReplyIsSentAgainAfterTwoTicksOnceCounted) {
    const int pocz = s.c().poczStrefy;
    panel.uruchom([](const Bajty8&, int nr) -> std::optional<Bajty8> {
        if (nr == 0) return std::nullopt; // the first reply is lost
        return ramki::zapisStrefyPrzyjety;
    });
    t.ustalTypTransmisji(typTransmisji::Zapis);
    t.ustalBlokDanych(pocz, pocz + 1);
    wyslijTerazTikiem();
    // The first reply goes missing and is counted.
    ASSERT_TRUE(czekajAz([&] { return t.podajLicznikBrakuOdpowiedzi(0) == 1; }));

    // After a lost reply, the request waits two ticks before it is sent again.
    t.zgloszenieTimerPonowienia();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(panel.liczbaZadan(), 1u) << "one tick is not yet enough";
    t.zgloszenieTimerPonowienia();
    ASSERT_TRUE(czekajAz([&] { return t.czyKoniec(); }));
    // The block went out twice, so the first acknowledgement may answer either frame: the
    // block is confirmed once more before the run moves on.
    const std::vector<Bajty8> z = panel.zadania();
    // The request, its repeat, and the one more send that confirms the block.
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[1], z[0]) << "the same block again";
    EXPECT_EQ(z[2], z[0]);
    EXPECT_EQ(t.podajLicznikBrakuOdpowiedzi(0), 0) << "the acknowledgement clears the count";
    // Index 1 still holds the one missing reply counted.
    EXPECT_EQ(t.podajLicznikBrakuOdpowiedzi(1), 1);
}

TEST_F(TransmisjaZPanelem, ARequestRepeatedBeforeItsReadEndedCountsTheMissingReply) {
    // A read that would outlast the retry interval, as the port's own time-outs do.
    port.ustalReadTotalTimeoutConstant(60000);
    ASSERT_TRUE(port.ustawTimeouty());
    const int pocz = s.c().poczStrefy;
    // The panel never answers.
    panel.uruchom([](const Bajty8&, int) -> std::optional<Bajty8> { return std::nullopt; });
    t.ustalTypTransmisji(typTransmisji::Zapis);
    t.ustalBlokDanych(pocz, pocz + 1);
    // Each tick sends the block again while the last read is still waiting, and that waiting
    // request is counted as missing. After n requests, n − 1 are counted.
    for (std::size_t n = 1; n <= 5; ++n) {
        wyslijTerazTikiem();
        ASSERT_TRUE(czekajAz([&] { return panel.liczbaZadan() == n; }));
        ASSERT_TRUE(czekajAz([&] { return t.podajLicznikBrakuOdpowiedzi(0) == int(n) - 1; }));
    }
    // Four missing replies give the no-communication code.
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brakKomunikacji);
    // Counting afresh forgets the read still waiting.
    t.zerujLicznikiBledow();
    wyslijTerazTikiem();
    ASSERT_TRUE(czekajAz([&] { return panel.liczbaZadan() == 6u; }));
    std::this_thread::sleep_for(50ms);
    // The read begun before the reset is not counted against the fresh counters.
    EXPECT_EQ(t.podajLicznikBrakuOdpowiedzi(0), 0);
}

TEST_F(TransmisjaZPanelem, BadRepliesAreCountedByKind) {
    struct Przypadek {
        const char* opis;
        std::function<Bajty8()> odpowiedz;
        Licznik licznik;
        int typBledu; // data errors only
    };
    // The starting point for each bad reply: a valid identity under type 4 flags.
    const Bajty8 dobra = ramki::identyfikacja;
    const std::vector<Przypadek> przypadki = {
        {"bad checksum",
         [&] {
             Bajty8 r = dobra;
             // Flips the checksum's high byte.
             r.back() ^= 0x01;
             return r;
         },
         Licznik::bledowDanych, typBleduDanych::zlaSuma},
        {"no start byte",
         [&] {
             Bajty8 r = dobra;
             r[0] = 0x03;
             return r;
         },
         Licznik::bledowDanych, typBleduDanych::brakStx},
        {"LEN past the bytes received",
         [&] {
             Bajty8 r = dobra;
             // LEN claims four bytes more than the panel sends.
             r[1] = static_cast<std::uint8_t>(r[1] + 4);
             return r;
         },
         Licznik::bledowDanych, typBleduDanych::zlaSuma},
        {"no panel type", [] { return ramki::identyfikacjaBezTypu; }, Licznik::bledowTypuCentrali,
         0},
        {"identity out of pattern", [] { return ramki::identyfikacjaKrotka; },
         Licznik::bledowZakresu, 0},
    };
    // The panel sends whatever biezaca holds, and the lock keeps the swap below from racing the
    // panel thread.
    panel.uruchom([&](const Bajty8&, int) -> std::optional<Bajty8> {
        std::lock_guard l(m);
        return biezaca;
    });
    // Picks the counter a case should raise; any case not named goes to the range counter.
    const auto podaj = [&](Licznik l) {
        switch (l) {
        case Licznik::bledowDanych:
            return t.podajLicznikBledowDanych(0);
        case Licznik::bledowTypuCentrali:
            return t.podajLicznikBledowTypuCentrali(0);
        default:
            return t.podajLicznikBledowZakresu(0);
        }
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from zero, so its one error is the only one counted.
        t.zerujLicznikiBledow();
        {
            std::lock_guard l(m);
            biezaca = p.odpowiedz();
        }
        wyslijTerazTikiem();
        ASSERT_TRUE(czekajAz([&] { return podaj(p.licznik) == 1; }));
        if (p.typBledu != 0) {
            EXPECT_EQ(t.podajTypBleduDanych(), p.typBledu);
        }
        EXPECT_EQ(t.podajFazeTestu(), 3) << "a refused identity is asked for again";
        // The minimum check names the single error by its kind, while the full check still reports
        // no code.
        EXPECT_EQ(t.sprawdzLicznikiBledowMin(),
                  p.licznik == Licznik::bledowDanych         ? kodBledu::bledneRamki
                  : p.licznik == Licznik::bledowTypuCentrali ? kodBledu::innyTypCentrali
                                                             : kodBledu::pozaZakresem);
        EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak) << "one error passes no threshold";
    }
}

TEST_F(TransmisjaZPanelem, ThreeWrongPanelTypesGiveCode5) {
    panel.uruchom(
        [](const Bajty8&, int) -> std::optional<Bajty8> { return ramki::identyfikacjaTypu0; });
    for (int i = 1; i <= 3; ++i) {
        wyslijTerazTikiem();
        ASSERT_TRUE(czekajAz([&] { return t.podajLicznikBledowTypuCentrali(0) == i; }));
    }
    // Three panel-type errors give the code.
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::innyTypCentrali);
    // A retry tick with an error code set raises the error flag.
    t.zgloszenieTimerPonowienia();
    EXPECT_TRUE(t.czyBlad());
}

TEST_F(TransmisjaZPanelem, AReplyArrivingWhileTheRootIsReplacedIsDropped) {
    const int pocz = s.c().poczStrefy;
    for (int i = 0; i < 3; ++i) {
        strefa(i).ustalKomunikat("Stara " + std::to_string(i));
        // The old root's zones, serialized, become the replies' payloads.
        strefa(i).zapiszBlok(bloki[static_cast<std::size_t>(i)]);
    }
    panel.uruchom([&](const Bajty8& z, int nr) -> std::optional<Bajty8> {
        // The identity is answered at once.
        if (z[ramka::offNrFunkcji] == ramka::nrZapytaniaIdentyfikacji) return ramki::identyfikacja;
        if (nr == 1) {
            // The second reply waits until the root has been replaced.
            std::unique_lock l(m);
            // Holds reply 1 until the test sets odpowiadaj, or for at most 5 s.
            cv.wait_for(l, 5s, [&] { return odpowiadaj; });
        }
        // Nothing is answered past the third request.
        if (nr > 2) return std::nullopt;
        // Counted just before the reply is sent, so wyslane == 2 means replies 0 and 1 are both on
        // their way.
        ++wyslane;
        return odpowiedzPanelu(flagiTypu4, z[ramka::offNrFunkcji],
                               bloki[static_cast<std::size_t>(nr)]);
    });

    // The held reply must arrive while its read is still outstanding.
    port.ustalReadTotalTimeoutConstant(3000);
    ASSERT_TRUE(port.ustawTimeouty());
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalBlokDanych(pocz, pocz + 3);
    wyslijTerazTikiem();
    // Request 0 has been answered, and the reply to request 1 is held.
    ASSERT_TRUE(czekajAz([&] { return panel.liczbaZadan() == 2; }));

    // Pauses the engine before the root it works on is swapped.
    t.wstrzymaj();
    Centrala* stara = biezacaCentrala;
    // The global current root is replaced by a new model-0 root, sized and given its element table
    // like a prepared one.
    biezacaCentrala = utworzCentrale(0).release();
    biezacaCentrala->ustawRozmiary();
    biezacaCentrala->budujTabliceElementow();
    delete stara; // a reply applied from here on would write freed memory
    {
        std::lock_guard l(m);
        odpowiadaj = true;
    }
    cv.notify_all();
    ASSERT_TRUE(czekajAz([&] { return wyslane == 2; }));
    std::this_thread::sleep_for(400ms); // the read ends and the worker handles it

    EXPECT_EQ(t.podajElement(), pocz + 1) << "the dropped reply does not advance";
    EXPECT_NE(s.c().strefy[1]->podajKomunikat(), "Stara 1");
    EXPECT_EQ(panel.liczbaZadan(), 2u) << "nothing is sent while stopped";

    // Once resumed, the engine works on the new root.
    t.wznow();
    t.ustalTypTransmisji(typTransmisji::Test);
    // Each attempt ticks and gives the identity exchange 200 ms, and the outer wait repeats
    // attempts for up to 5 s.
    ASSERT_TRUE(czekajAz([&] {
        wyslijTerazTikiem();
        return czekajAz([&] { return t.podajFazeTestu() == 2; }, 200ms);
    }));
    // The identity reply reaches the new root.
    EXPECT_EQ(s.c().podajWersjeOprogramowania(), 15);
}

// The range window edits the memory range and kind, and a memory read is prepared, while the
// test type keeps polling the status on the worker: the worker reads those values for each
// status request.
TEST_F(TransmisjaZPanelem, TheMemoryRangeMayBeEditedWhileTheStatusIsPolled) {
    panel.uruchom([](const Bajty8& z, int) -> std::optional<Bajty8> {
        if (z[ramka::offNrFunkcji] == ramka::nrZapytaniaIdentyfikacji)
            return ramki::identyfikacja2019;
        return ramki::stanPamieci300;
    });
    // The payloads of the status requests sent so far.
    const auto statusy = [&] {
        std::vector<Bajty8> s;
        for (const Bajty8& z : panel.zadania())
            if (z[ramka::offNrFunkcji] == ramka::nrZapytaniaPamieci) s.push_back(daneZadania(z));
        return s;
    };
    using Zegar = std::chrono::steady_clock;
    const auto koniec = Zegar::now() + 10s;
    int faza = -1;
    auto ostatniTik = Zegar::now() - 1s;
    // Edits the range, kind and read count on this thread while the worker polls, until six status
    // requests have gone out or 10 s have passed.
    for (int i = 0; statusy().size() < 6 && Zegar::now() < koniec; ++i) {
        pamiec.ustalRodzajPamieci(i % 2 == 0 ? PamiecZdarzen::pamiecZdarzenRodzaj
                                             : PamiecZdarzen::pamiecAlarmowRodzaj);
        pamiec.ustalZakres(1, 10 + i % 7);
        pamiec.ustalLiczbeOdczytanych(0);
        // The next request goes out once the last reply is in (the phase moved), or after a
        // lost one; a request sent sooner would cut the read of the reply short.
        if (i % 5 == 0 && (t.podajFazeTestu() != faza || Zegar::now() - ostatniTik > 300ms)) {
            // Remembers the phase at this tick, so the next tick waits for it to change.
            faza = t.podajFazeTestu();
            ostatniTik = Zegar::now();
            wyslijTerazTikiem();
        }
        std::this_thread::sleep_for(1ms);
    }
    const std::vector<Bajty8> s = statusy();
    ASSERT_GE(s.size(), 6u);
    for (const Bajty8& d : s) {
        // Every status request is whole, with one of the two memory kinds at byte 3.
        ASSERT_EQ(d.size(), 5u);
        EXPECT_TRUE(d[3] == PamiecZdarzen::pamiecZdarzenRodzaj ||
                    d[3] == PamiecZdarzen::pamiecAlarmowRodzaj);
    }
    // The status replies still reach the memory.
    ASSERT_TRUE(czekajAz([&] { return pamiec.podajLiczbeZdarzen() == 300; }));
}

// The public entries to the frame handling take the engine's lock, so a caller on another
// thread does not meet a handler half-way.
TEST_F(TransmisjaZPanelem, FramesHandedInDirectlyShareTheWorkersLock) {
    const Bajty8 identyfikacja = ramki::identyfikacja2019;
    panel.uruchom(
        [identyfikacja](const Bajty8&, int) -> std::optional<Bajty8> { return identyfikacja; });
    // Ticks and direct calls alternate on the test thread while the worker handles the same
    // engine.
    for (int i = 0; i < 30; ++i) {
        wyslijTerazTikiem();
        ramka::BuforRamki bufor{};
        EXPECT_GT(t.wyslijDane(bufor), 0) << "the test type always has a request";
        // A valid identity handed in directly is taken, and the call returns 0.
        EXPECT_EQ(t.odbierzDane(identyfikacja), 0);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(t.podajFazeTestu(), 2);
    EXPECT_EQ(t.sprawdzLicznikiBledowMin(), kodBledu::brak);
    EXPECT_GE(panel.liczbaZadan(), 1u);
}

// The window closes and reopens the port while the worker keeps sending and reading on it: a
// request meets either the open device or a refusal, and the run carries on once reopened.
TEST_F(TransmisjaZPanelem, ThePortMayBeClosedAndReopenedUnderTheWorker) {
    panel.uruchom(
        [](const Bajty8&, int) -> std::optional<Bajty8> { return ramki::identyfikacja2019; });
    for (int i = 0; i < 20; ++i) {
        // A tick, then a 0 to 3 ms pause to vary the timing, and then the port closes under the
        // tick.
        wyslijTerazTikiem();
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 4));
        port.zamknijPort();
        // A tick against the closed port.
        wyslijTerazTikiem();
        ASSERT_EQ(port.otworzPort(), 0);
        ASSERT_TRUE(port.ustawKonfiguracje());
        ASSERT_TRUE(port.ustawTimeouty());
    }
    // Ticks until the identity exchange succeeds on the reopened port.
    ASSERT_TRUE(czekajAz([&] {
        wyslijTerazTikiem();
        return czekajAz([&] { return t.podajFazeTestu() == 2; }, 200ms);
    }));
    EXPECT_FALSE(port.czyAwaria());
}

// A memory read stores each entry asked for, newest range first to last, while the window
// shows the count read so far; nothing is asked for past the range.
TEST_F(TransmisjaZPanelem, AMemoryReadStoresTheRangeWhileTheWindowWatchesTheCount) {
    ASSERT_EQ(pamiec.ustalLiczbeZdarzen(300), 0);
    ASSERT_EQ(pamiec.ustalZakres(1, 5), 0); // the five newest: 296..300
    ASSERT_EQ(pamiec.ustalLiczbeOdczytanych(0), 0);
    panel.uruchom([](const Bajty8& z, int) -> std::optional<Bajty8> {
        const Bajty8 d = daneZadania(z);
        // The record echoes the requested entry number, read from bytes 1 and 2 of the request's
        // payload with the high byte first, and names the entry by it.
        const std::string opis = "Wpis " + std::to_string(d[1] << 8 | d[2]);
        Bajty8 rekord = {0, d[1], d[2], 0x01, 0x2C};
        rekord.insert(rekord.end(), opis.begin(), opis.end());
        // The text ends with a 0 byte.
        rekord.push_back(0);
        return odpowiedzPanelu(flagiTypu4, ramka::nrZapytaniaPamieci, rekord);
    });

    t.ustalTypTransmisji(typTransmisji::Pamiec);
    // The range is given as the first entry and one past the last.
    t.ustalBlokPamieci(pamiec.podajPierwsze(), pamiec.podajOstatnie() + 1);
    wyslijTerazTikiem();
    int widoczna = 0;
    // Polls the read count while the worker stores entries, and each value must not fall below the
    // previous one.
    ASSERT_TRUE(czekajAz([&] {
        const int n = pamiec.podajLiczbeOdczytanych();
        EXPECT_GE(n, widoczna) << "the count only grows";
        widoczna = n;
        return t.czyKoniec();
    }));
    std::this_thread::sleep_for(100ms);

    ASSERT_EQ(pamiec.podajLiczbeOdczytanych(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(pamiec.podajZdarzenie(i), nullptr);
        // Entry i holds number 296 + i.
        EXPECT_EQ(pamiec.podajZdarzenie(i)->podajNumer(), 296 + i);
        EXPECT_EQ(pamiec.podajZdarzenie(i)->podajTekst(), "Wpis " + std::to_string(296 + i));
    }
    EXPECT_EQ(panel.liczbaZadan(), 5u);
    EXPECT_EQ(t.podajPostep(), 100);
    EXPECT_EQ(t.sprawdzLicznikiBledow(), kodBledu::brak);
}

TEST(TransmisjaBezPortu, SkippingAMemoryEntryAsksForTheNextOne) {
    Srodowisko s(4);
    PortRS port("COM1");
    PamiecZdarzen pamiec;
    Transmisja t(port, 0, 1);
    t.ustalPamiec(&pamiec);
    ASSERT_EQ(pamiec.ustalLiczbeZdarzen(50), 0);
    ASSERT_EQ(pamiec.ustalZakres(3, 10), 0); // entries 41..48
    ASSERT_EQ(pamiec.ustalLiczbeOdczytanych(0), 0);
    t.ustalTypTransmisji(typTransmisji::Pamiec);
    // With 50 entries, range 3 to 10 counted from the newest gives entries 50 − 10 + 1 = 41 to 50
    // − 3 + 1 = 48.
    t.ustalBlokPamieci(pamiec.podajPierwsze(), pamiec.podajOstatnie() + 1);
    // A memory record for numer: the number with the high byte first, then bytes 0 and 50, and a
    // one-letter text ending in 0.
    const auto rekord = [](int numer) {
        Bajty8 r = {
            0, static_cast<std::uint8_t>(numer >> 8), static_cast<std::uint8_t>(numer), 0, 50, 'x',
            0};
        return odpowiedzPanelu(flagiTypu4, ramka::nrZapytaniaPamieci, r);
    };
    // Builds the next request directly and reads the entry number from payload bytes 1 and 2.
    const auto zadanyWpis = [&t] {
        ramka::BuforRamki b{};
        EXPECT_GT(t.wyslijDane(b), 0);
        return b[ramka::offDane + 1] << 8 | b[ramka::offDane + 2];
    };

    ASSERT_EQ(zadanyWpis(), 41);
    EXPECT_EQ(t.podajNazweElementu(), ""); // no record stored yet
    // Entry 41 comes back under another number: a range error naming the entry, not an index.
    EXPECT_NE(t.odbierzDane(rekord(7)), 0);
    EXPECT_EQ(t.podajLicznikBledowZakresu(0), 1);
    // The wrong record does not advance the element.
    EXPECT_EQ(t.podajElement(), 41);
    t.zerujLicznikiBledow();
    // Skipping the entry by hand moves to 42.
    t.zwiekszNrBloku();
    EXPECT_EQ(t.podajElement(), 42);
    EXPECT_EQ(zadanyWpis(), 42);
    EXPECT_EQ(t.odbierzDane(rekord(42)), 0);
    // The record is accepted and stored, and the next request asks for 43.
    EXPECT_EQ(pamiec.podajLiczbeOdczytanych(), 1);
    EXPECT_EQ(t.podajNazweElementu(), pamiec.podajZdarzenie(0)->podajNazwe());
    EXPECT_EQ(zadanyWpis(), 43);

    // The other types name the element at the current block.
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    t.ustalBlokDanych(s.c().poczStrefy + 4, s.c().liczbaElementowSystemu);
    EXPECT_EQ(t.podajNazweElementu(), s.c().strefy[4]->podajNazwe());
}
