/*
 * Tests the simulated panel's request handling. Request frames are built with `ustalBlokRS`, as a
 * client builds them, and passed to `sim::ObslugaZadan::obsluz`; the replies are checked with the
 * client's own reply checkers and event-memory parser. The handler shares a MagazynBlokow with the
 * test, so written blocks come back on later reads and stay visible to the test. UstawieniaPanelu
 * chooses the model, version, lock, event counts and injected faults: lost replies, bad checksums,
 * a wrong type, delay and vanishing. The global `jezyk` must point to a Language while requests
 * are handled, so every test sets it and clears it again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comm/odpowiedz.h"
#include "comm/ramka.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"
#include "sim/magazyn_blokow.h"
#include "sim/nowe_zdarzenia.h"
#include "sim/obsluga_zadan.h"
#include "sim/ramka_odpowiedzi.h"
#include "sim/teksty_pamieci.h"

namespace {

Bajty zadanie(std::uint8_t nr, const Bajty& dane = {}) {
    // The buffer is sized for the data plus the frame overhead; `ustalBlokRS` writes the frame and
    // returns its length, which trims the vector (13 bytes for the identification request with no
    // data).
    Bajty r(dane.size() + ramka::narzutRamki);
    r.resize(static_cast<std::size_t>(ustalBlokRS(ramka::funkcjaZadania, nr, dane, r)));
    return r;
}

Bajty dane(const Bajty& odpowiedz) {
    // Copies the reply's data part into a vector of its own, so it can be compared with `Bajty`
    // values.
    const auto d = podajDane(odpowiedz);
    return Bajty(d.begin(), d.end());
}

// The lines of a text whose every line, the last one too, ends with CR (so a listing shows the
// separator line under the text, not after its last characters).
std::vector<std::string> linie(const std::string& t) {
    // Starts with one empty line, and each separator opens a new one. A text that ends with the
    // separator leaves an empty last line, which is checked and then removed: with S as the
    // separator, "aSbS" gives {"a", "b", ""} and then {"a", "b"}.
    std::vector<std::string> w(1);
    for (char z : t) {
        if (z == sim::separatorLinii)
            w.emplace_back();
        else
            w.back() += z;
    }
    EXPECT_TRUE(w.back().empty()) << "the last line has no CR";
    w.pop_back();
    return w;
}

bool czyData(const std::string& s) {
    const std::string wzor = "dddd-dd-dd dd:dd:dd";
    // Accepts only 19 characters beginning with "20", with digits exactly at the 'd' places and
    // the literal '-', ' ' and ':' elsewhere; "2024-2-29 1:00:00" fails on length alone.
    if (s.size() != wzor.size() || s.compare(0, 2, "20") != 0) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((wzor[i] == 'd') != (s[i] >= '0' && s[i] <= '9') || (wzor[i] != 'd' && s[i] != wzor[i]))
            return false;
    return true;
}

class ObslugaZadanTest : public ::testing::Test {
protected:
    // The Language is a member, so the destructor clears `jezyk` before `j` is destroyed; no test
    // leaves the global pointing at a dead object.
    ObslugaZadanTest() { jezyk = &j; }
    ~ObslugaZadanTest() override { jezyk = nullptr; }

    // Keeps only the reply frame and drops the answer's other fields, such as the delay and the
    // vanishing flag.
    Bajty obsluz(const Bajty& z) { return obsluga.obsluz(z).ramka; }

    Language j;
    sim::UstawieniaPanelu u;
    sim::MagazynBlokow m;
    // Members start up in the order they are declared, so `u` and `m` exist before `obsluga` is
    // built with them.
    sim::ObslugaZadan obsluga{u, m};
};

TEST(OdpowiedzIdentyfikacji, BajtyOdpowiedzi) {
    sim::MagazynBlokow m;
    // Empty settings give the default model, whose reply carries "PSC7800V4.0".
    sim::ObslugaZadan o({}, m);
    // 02 0C 00 00 30 10 30 10 00 A0 DE 0A 02
    const Bajty z = zadanie(ramka::nrZapytaniaIdentyfikacji);
    ASSERT_EQ(
        z, (Bajty{0x02, 0x0C, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00, 0xA0, 0xDE, 0x0A, 0x02}));
    const Bajty oczekiwana{0x02, 0x17, 0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x20, 0x00, 0x9E, 'P',
                           'S',  'C',  '7',  '8',  '0',  '0',  'V',  '4',  '.',  '0',  0xF2, 0x03};
    EXPECT_EQ(o.obsluz(z).ramka, oczekiwana);
}

TEST(OdpowiedzIdentyfikacji, TypIWersjaKazdegoModelu) {
    struct Przypadek {
        int typ;
        std::uint8_t flagi;
        int glowna, poboczna;
        const char* tekst;
    };
    for (const Przypadek& p :
         {Przypadek{4, 0x20, 4, 0, "PSC7800V4.0"}, Przypadek{5, 0xA0, 2, 1, "PSC7400V2.1"},
          Przypadek{3, 0x60, 1, 8, "PSC7600V1.8"}, Przypadek{6, 0xC0, 0, 9, "PSC7200V0.9"}}) {
        // Each model type gets its own flag byte at `offTypCentrali`, and the text is the model
        // name followed by major.minor.
        SCOPED_TRACE(p.tekst);
        sim::MagazynBlokow m;
        sim::UstawieniaPanelu u;
        u.typ = p.typ;
        u.wersjaGlowna = p.glowna;
        u.wersjaPoboczna = p.poboczna;
        sim::ObslugaZadan o(u, m);
        const Bajty r = o.obsluz(zadanie(ramka::nrZapytaniaIdentyfikacji)).ramka;
        const Odpowiedz w = sprawdzOdpowiedzTestu(r);
        ASSERT_TRUE(w.czyPrzyjeta());
        EXPECT_EQ(r[ramka::offTypCentrali], p.flagi);
        EXPECT_EQ(w.typCentrali, p.typ);
        EXPECT_EQ(std::string(w.dane.begin(), w.dane.end()), p.tekst);
    }
}

TEST_F(ObslugaZadanTest, ZlaRamkaBezOdpowiedzi) {
    Bajty z = zadanie(ramka::nrZapytaniaIdentyfikacji);
    // Flipping one bit of the last byte spoils the frame. Like the three-byte fragment below, it
    // gets no reply at all, not an error frame.
    z.back() ^= 1;
    EXPECT_TRUE(obsluz(z).empty());
    EXPECT_TRUE(obsluz(Bajty{0x02, 0x0C, 0x00}).empty());
}

TEST_F(ObslugaZadanTest, ZapisanyBlokWracaOdczytem) {
    // The block's second byte and the read key's last byte are both 5, so the read finds this
    // block; key 6 was never written.
    const Bajty strefa{0x00, 0x05, 'H', 'a', 'l', 'a', 0x9D, 0x00, 0x01};
    const Bajty r = obsluz(zadanie(0x74, strefa));
    EXPECT_EQ(podajNrFunkcji(r), 0x74);
    EXPECT_EQ(sprawdzACK(sprawdzOdpowiedzZapisu(r).dane), StatusZapisu::przyjety);
    const Bajty o = obsluz(zadanie(0xA4, {0x00, 0x00, 0x05}));
    ASSERT_TRUE(sprawdzOdpowiedzOdczytu(o, strefa.size()).czyPrzyjeta());
    EXPECT_EQ(podajNrFunkcji(o), 0xA4);
    EXPECT_EQ(dane(o), strefa);
    // A record never written has no bytes to give.
    EXPECT_TRUE(dane(obsluz(zadanie(0xA4, {0x00, 0x00, 0x06}))).empty());
}

TEST_F(ObslugaZadanTest, BlokBezKluczaOdrzucony) {
    // The block is refused, and the store stays empty.
    const Bajty r = obsluz(zadanie(0x8C, {1, 2, 3}));
    EXPECT_EQ(sprawdzACK(dane(r)), StatusZapisu::odrzucony);
    EXPECT_EQ(m.liczbaBlokow(), 0u);
}

TEST(Zablokowana, ZapisOdmowionyINicNieZapisane) {
    sim::MagazynBlokow m;
    sim::UstawieniaPanelu u;
    // A locked panel refuses the write with `odmowaDostepu` and data {3}, and it stores nothing.
    u.zablokowana = true;
    sim::ObslugaZadan o(u, m);
    const Bajty r = o.obsluz(zadanie(0x74, {0x00, 0x05, 'A', 0})).ramka;
    EXPECT_EQ(sprawdzOdpowiedzZapisu(r).wynik, WynikOdpowiedzi::odmowaDostepu);
    EXPECT_EQ(dane(r), Bajty{3});
    EXPECT_EQ(m.liczbaBlokow(), 0u);
}

TEST_F(ObslugaZadanTest, PustaStronaStosu) {
    // Request {kind, index, 0, number, sub-number, offset}: the page header of that key.
    for (const std::uint8_t nr : {sim::nrOdczytuStosu, sim::nrOdczytuStosuStary}) {
        // Both stack-read numbers reply the same way: the first five request bytes, six zeros, the
        // last two request bytes and a final zero.
        const Bajty r = obsluz(zadanie(nr, {0x71, 0x03, 0x00, 0x2A, 0x02, 0x00, 0x40}));
        EXPECT_EQ(podajNrFunkcji(r), nr);
        EXPECT_EQ(dane(r), (Bajty{0x71, 0x03, 0x00, 0x2A, 0x02, 0, 0, 0, 0, 0, 0, 0x00, 0x40, 0}));
    }
}

TEST_F(ObslugaZadanTest, NieznaneZadaniePustaOdpowiedz) {
    // An unknown function still gets a valid frame with the same function number and no data.
    const Bajty r = obsluz(zadanie(0x11, {1, 2}));
    ASSERT_TRUE(sprawdzRamke(r).czyPrzyjeta());
    EXPECT_EQ(podajNrFunkcji(r), 0x11);
    EXPECT_TRUE(dane(r).empty());
}

// Puts the number in big-endian order after a leading zero, then the kind, then a zero byte; for
// example, 300 gives 0x01, 0x2C. Bits above 16 are lost.
Bajty zapytaniePamieci(int numer, std::uint8_t rodzaj) {
    return zadanie(ramka::nrZapytaniaPamieci, {0, static_cast<std::uint8_t>(numer >> 8),
                                               static_cast<std::uint8_t>(numer), rodzaj, 0});
}

TEST_F(ObslugaZadanTest, StanPamieciDlaKlienta) {
    PamiecZdarzen p;
    // Kind 0 reports 100 entries under default settings, and kind 2 reports 10.
    const Bajty r = obsluz(zapytaniePamieci(0, 0));
    ASSERT_TRUE(sprawdzOdpowiedzTestu(r).czyPrzyjeta());
    EXPECT_EQ(podajNrFunkcji(r), ramka::nrOdpowiedziStanuPamieci);
    EXPECT_EQ(p.odczytajStatus(podajDane(r)), 100);
    EXPECT_EQ(p.odczytajStatus(podajDane(obsluz(zapytaniePamieci(0, 2)))), 10);
}

TEST_F(ObslugaZadanTest, NumeracjaWpisow) {
    struct Przypadek {
        int numer;
        std::uint8_t rodzaj;
        bool tekst;
    };
    // Events 1..100, alarms 0..9; outside them the asked number comes back with no text.
    for (const Przypadek& p :
         {Przypadek{1, 0, true}, Przypadek{100, 0, true}, Przypadek{0, 0, false},
          Przypadek{101, 0, false}, Przypadek{0, 2, true}, Przypadek{9, 2, true},
          Przypadek{10, 2, false}, Przypadek{300, 0, false}}) {
        SCOPED_TRACE(std::to_string(p.numer) + " kind " + std::to_string(p.rodzaj));
        // Every reply has at least six bytes. Bytes 1 and 2 echo the number, the last byte is
        // zero, and only a longer reply carries text.
        const Bajty d = dane(obsluz(zapytaniePamieci(p.numer, p.rodzaj)));
        ASSERT_GE(d.size(), 6u);
        EXPECT_EQ(d[1] << 8 | d[2], p.numer);
        EXPECT_EQ(d.back(), 0);
        EXPECT_EQ(d.size() > 6, p.tekst);
    }
}

TEST_F(ObslugaZadanTest, TekstyWpisowDlaKlienta) {
    PamiecZdarzen p;
    ASSERT_EQ(p.odczytajStatus(podajDane(obsluz(zapytaniePamieci(0, 0)))), 100);
    std::string poprzedniaData;
    bool polskieLitery = false;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        // Resetting the parser's first entry and read count before each entry means
        // `podajZdarzenie(0)` always returns the entry just added.
        ASSERT_EQ(p.ustalPierwsze(n), 0);
        p.ustalLiczbeOdczytanych(0);
        ASSERT_EQ(p.dodajZdarzenie(podajDane(obsluz(zapytaniePamieci(n, 0)))), 0);
        const std::string utf8 = naUtf8(p.podajZdarzenie(0)->podajTekst(), 1250);
        EXPECT_EQ(utf8, sim::tekstZdarzenia(n));
        const auto l = linie(utf8);
        ASSERT_GE(l.size(), 2u);
        ASSERT_LE(l.size(), 4u);
        int daty = 0;
        for (const std::string& x : l)
            if (czyData(x)) {
                ++daty;
                // Plain string comparison orders the dates, because the format has fixed width and
                // starts with the most significant field.
                EXPECT_GT(x, poprzedniaData); // the higher the number, the newer
                poprzedniaData = x;
            }
        EXPECT_EQ(daty, 1);
        EXPECT_FALSE(czyData(l[0]));
        // At least one text must contain "ł", which shows that Polish letters survive the
        // conversions.
        polskieLitery = polskieLitery || utf8.find("ł") != std::string::npos;
    }
    EXPECT_TRUE(polskieLitery);
}

// The text of entry `numer` of the event memory, as the panel sends it.
std::string tekstWpisu(sim::ObslugaZadan& o, int numer) {
    const Bajty d = dane(o.obsluz(zapytaniePamieci(numer, 0)).ramka);
    // Skips the five-byte header and the trailing zero, which leaves the text still in the panel's
    // encoding.
    return std::string(d.begin() + 5, d.end() - 1);
}

TEST(NoweZdarzenia, NajnowszyWpisAPelnaPamiecGubiNajstarszy) {
    Language j;
    // This test has no fixture, so it sets `jezyk` itself and clears it at the end; only EXPECT
    // checks run in between, so the clearing is always reached.
    jezyk = &j;
    sim::MagazynBlokow m;
    sim::UstawieniaPanelu u;
    u.liczbaZdarzen = 100;
    sim::ObslugaZadan o(u, m);
    const std::string sto = tekstWpisu(o, 100);
    // Adding to 100 entries returns the new count, 101, and the count in the status reply follows
    // it.
    EXPECT_EQ(o.dodajZdarzenie(), 101);
    PamiecZdarzen p;
    EXPECT_EQ(p.odczytajStatus(podajDane(o.obsluz(zapytaniePamieci(0, 0)).ramka)), 101);
    // The new entry is the next event in time; the others keep their numbers and texts.
    const Bajty nowy = sim::naZnakiPanelu(sim::tekstZdarzenia(101));
    EXPECT_EQ(tekstWpisu(o, 101), std::string(nowy.begin(), nowy.end()));
    EXPECT_EQ(tekstWpisu(o, 100), sto);

    u.liczbaZdarzen = sim::maksWpisowPamieci;
    sim::ObslugaZadan pelna(u, m);
    const std::string przedostatni = tekstWpisu(pelna, sim::maksWpisowPamieci);
    const std::string drugi = tekstWpisu(pelna, 2);
    // When memory is full, the count stays at the maximum and every entry moves down by one: the
    // old last entry is now one below it, the old second entry is now first, and the last slot
    // holds a new text.
    EXPECT_EQ(pelna.dodajZdarzenie(), sim::maksWpisowPamieci);
    EXPECT_EQ(tekstWpisu(pelna, sim::maksWpisowPamieci - 1), przedostatni);
    EXPECT_EQ(tekstWpisu(pelna, 1), drugi);
    EXPECT_NE(tekstWpisu(pelna, sim::maksWpisowPamieci), przedostatni);
    jezyk = nullptr;
}

TEST(NoweZdarzenia, JednoCoOkresAlboWszystkieNaraz) {
    using namespace std::chrono_literals;
    const auto t0 = sim::NoweZdarzenia::Zegar::time_point{} + 1h;
    // Five events, one per 100 ms from t0. `czasDoNastepnego` returns the smaller of the time to
    // the next event and the given limit.
    sim::NoweZdarzenia n(5, 100ms, t0);
    EXPECT_EQ(n.czasDoNastepnego(t0, 200ms), 100ms);
    EXPECT_EQ(n.czasDoNastepnego(t0, 50ms), 50ms);
    EXPECT_EQ(n.doZapisania(t0 + 99ms, false), 0);
    EXPECT_EQ(n.doZapisania(t0 + 100ms, false), 1);
    // A late wake-up catches up with every period passed.
    EXPECT_EQ(n.doZapisania(t0 + 350ms, false), 2);
    EXPECT_EQ(n.czasDoNastepnego(t0 + 350ms, 200ms), 50ms);
    // With the flag true, the remaining 2 of the 5 (1 + 2 already) come at once, and nothing is
    // left. After that, the wait is the full limit.
    EXPECT_EQ(n.doZapisania(t0 + 360ms, true), 2);
    EXPECT_EQ(n.podajPozostale(), 0);
    EXPECT_EQ(n.doZapisania(t0 + 10s, false), 0);
    EXPECT_EQ(n.czasDoNastepnego(t0 + 10s, 200ms), 200ms);
}

TEST_F(ObslugaZadanTest, TekstyAlarmow) {
    std::string poprzedniaData;
    for (int n = 0; n < 10; ++n) {
        const Bajty d = dane(obsluz(zapytaniePamieci(n, 2)));
        const std::string tekst(d.begin() + 5, d.end() - 1);
        // Alarm texts pass through `dekodujTekst` before the code page 1250 conversion. Each text
        // has three lines: its number counted from 1, a non-empty text and an increasing date.
        const auto l = linie(naUtf8(ElementSystemu::dekodujTekst(tekst), 1250));
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0], std::to_string(n + 1));
        EXPECT_FALSE(l[1].empty());
        EXPECT_TRUE(czyData(l[2])) << l[2];
        EXPECT_GT(l[2], poprzedniaData);
        poprzedniaData = l[2];
    }
}

TEST(ZnakiPanelu, PolskieLiteryWStronie852) {
    // Each Polish letter becomes one byte, and the space passes through unchanged.
    EXPECT_EQ(sim::naZnakiPanelu("żółć ŁĄ"), (Bajty{0xBE, 0xA2, 0x88, 0x86, ' ', 0x9D, 0xA4}));
}

TEST(DataTekstem, DniIMiesiace) {
    // Seconds count from 2000-01-01 00:00:00. Day 59 is 29 February, since 2000 is a leap year.
    // 8825 days is 24 × 365 + 6 leap days + 59, which gives 2024-02-29, and 45296 s is 12:34:56.
    EXPECT_EQ(sim::dataTekstem(0), "2000-01-01 00:00:00");
    EXPECT_EQ(sim::dataTekstem(59 * 86400 + 1), "2000-02-29 00:00:01");
    EXPECT_EQ(sim::dataTekstem(8825 * 86400 + 45296), "2024-02-29 12:34:56");
    EXPECT_EQ(sim::dataTekstem(366 * 86400 - 1), "2000-12-31 23:59:59");
}

// Faults fall on the Nth block request only; identity and event requests neither count nor
// suffer.
TEST(Usterki, KazdaNaSwoimNtymZadaniuBlokowym) {
    enum class Rodzaj { brak, suma, typ };
    // The conditional expression picks which fault setting gets 3, so each pass injects exactly
    // one kind of fault.
    for (const Rodzaj r : {Rodzaj::brak, Rodzaj::suma, Rodzaj::typ}) {
        SCOPED_TRACE(static_cast<int>(r));
        sim::MagazynBlokow m;
        sim::UstawieniaPanelu u;
        (r == Rodzaj::brak   ? u.coIleBezOdpowiedzi
         : r == Rodzaj::suma ? u.coIleZlaSuma
                             : u.coIleZlyTyp) = 3;
        sim::ObslugaZadan o(u, m);
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(sprawdzRamke(o.obsluz(zadanie(ramka::nrZapytaniaIdentyfikacji)).ramka)
                            .czyPrzyjeta());
            EXPECT_TRUE(sprawdzRamke(o.obsluz(zapytaniePamieci(1, 0)).ramka).czyPrzyjeta());
            // Each write uses its own record number, so the read below can tell exactly which
            // writes were stored.
            const std::uint8_t nr = static_cast<std::uint8_t>(n);
            const sim::Odpowiedz odp = o.obsluz(zadanie(0x74, {0x00, nr, 'A', 0}));
            EXPECT_TRUE(odp.blokowa);
            // Only block requests 3 and 6 fail. The identification and memory requests before each
            // one are always accepted, which shows they are not counted.
            const bool nty = n % 3 == 0;
            if (r == Rodzaj::brak) {
                EXPECT_EQ(odp.ramka.empty(), nty);
                // A lost request never reaches the panel's memory.
                EXPECT_EQ(m.odczytaj(0xA4, Bajty{0, 0, nr}) != nullptr, !nty);
                continue;
            }
            const WynikOdpowiedzi w = sprawdzOdpowiedzZapisu(odp.ramka).wynik;
            const WynikOdpowiedzi blad =
                r == Rodzaj::suma ? WynikOdpowiedzi::zlaSuma : WynikOdpowiedzi::zlyTypCentrali;
            EXPECT_EQ(w, nty ? blad : WynikOdpowiedzi::przyjeta);
        }
    }
}

TEST(Usterki, OpoznienieTylkoBlokowych) {
    sim::MagazynBlokow m;
    sim::UstawieniaPanelu u;
    u.opoznienie = std::chrono::milliseconds(250);
    sim::ObslugaZadan o(u, m);
    EXPECT_EQ(o.obsluz(zadanie(ramka::nrZapytaniaIdentyfikacji)).opoznienie.count(), 0);
    // The delay is reported only for block requests; the identification reply carries zero.
    EXPECT_EQ(o.obsluz(zadanie(0xA4, {0, 0, 1})).opoznienie.count(), 250);
}

TEST(Usterki, ZnikniecieKiedyOdpowiedzianoNBlokowych) {
    sim::MagazynBlokow m;
    sim::UstawieniaPanelu u;
    // The second block request is dropped and does not count as answered, so the third block
    // request is the second answered one and is the one that vanishes.
    u.zniknieciePo = 2;
    u.coIleBezOdpowiedzi = 2; // a lost request is not an answered one
    sim::ObslugaZadan o(u, m);
    const std::vector<std::pair<Bajty, bool>> kolejne{
        {zadanie(0xA4, {0, 0, 1}), false}, {zadanie(ramka::nrZapytaniaIdentyfikacji), false},
        {zadanie(0xA4, {0, 0, 1}), false}, // dropped
        {zapytaniePamieci(3, 0), false},   {zadanie(0xA4, {0, 0, 1}), true},
    };
    for (const auto& [z, znika] : kolejne) EXPECT_EQ(o.obsluz(z).znikniecie, znika);
}

TEST(TempoLinii, CzasZadaniaIOdpowiedzi) {
    // (13 + 24) bytes * 11 bits, rounded up to the microsecond.
    EXPECT_EQ(sim::czasNaLinii(13, 24, 19200).count(), 21198);
    EXPECT_EQ(sim::czasNaLinii(13, 24, 9600).count(), 42396);
    EXPECT_EQ(sim::czasNaLinii(255, 255, 19200).count(), 292188);
}

} // namespace
