// Merging reads into the archive: one history from overlapping reads, all or nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "archive/archiwum.h"
#include "baza_testowa.h"
#include "wspolne/katalog_testu.h"

namespace fs = std::filesystem;
using archiwum::Archiwum;
using archiwum::KodArchiwum;

namespace {

class Dolaczanie : public ::testing::Test {
protected:
    Dolaczanie() : katalog(nowyKatalogTestu("archiwum")), plik((katalog / "a.sqlite").string()) {}
    ~Dolaczanie() override { fs::remove_all(katalog); }

    int dolacz(const std::string& miejsce, const archiwum::OdczytDoArchiwum& o) {
        Archiwum a;
        EXPECT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
        const auto w = a.dolacz(miejsce, o);
        EXPECT_TRUE(w) << a.podajBlad();
        return w ? w->nowe : -1;
    }

    fs::path katalog;
    std::string plik;
};

TEST_F(Dolaczanie, NakladajaceSieOdczytyDajaJednaHistorie) {
    EXPECT_EQ(dolacz("Hala A", odczytTestowy(zdarzenia(1, 50))), 50);
    EXPECT_EQ(dolacz("Hala A", odczytTestowy(zdarzenia(31, 80))), 30);
    // Nothing new: the read is still recorded.
    EXPECT_EQ(dolacz("Hala A", odczytTestowy(zdarzenia(40, 60))), 0);
    // Another site and the other memory kind keep their own records.
    EXPECT_EQ(dolacz("Hala B", odczytTestowy(zdarzenia(1, 10))), 10);
    EXPECT_EQ(dolacz("Hala A", odczytTestowy(zdarzenia(1, 10), archiwum::rodzajAlarmy)), 10);

    EXPECT_EQ(sql(plik, "SELECT s.name, r.memory, count(*) FROM records r JOIN sites s ON "
                        "s.id = r.site GROUP BY 1, 2 ORDER BY 1, 2"),
              "Hala A|0|80|\nHala A|2|10|\nHala B|0|10|\n");
    EXPECT_EQ(sql(plik, "SELECT received, added FROM reads ORDER BY id"),
              "50|50|\n50|30|\n21|0|\n10|10|\n10|10|\n");
    // Each record names the read that first brought it.
    EXPECT_EQ(sql(plik, "SELECT first_read, count(*) FROM records WHERE site = 1 AND memory = 0 "
                        "GROUP BY 1"),
              "1|50|\n2|30|\n");
}

TEST_F(Dolaczanie, TenSamTekstTaSamaDataToJedenRekord) {
    // Same lines but another date line: two events; the same text twice in a read: one.
    const std::string a = "Alarm pożarowy\n2024-03-04 10:00:00";
    const std::string b = "Alarm pożarowy\n2024-03-04 10:05:00";
    EXPECT_EQ(dolacz("X", odczytTestowy({a, b, a})), 2);
}

TEST_F(Dolaczanie, NazwaMiejscaSprawdzona) {
    Archiwum a;
    ASSERT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok);
    EXPECT_FALSE(a.dolacz("  \t", odczytTestowy(zdarzenia(1, 2))));
    EXPECT_EQ(a.podajKod(), KodArchiwum::zlaNazwa);
    // Blanks around a name are no part of it.
    ASSERT_TRUE(a.dolacz(" Szkoła nr 5 ", odczytTestowy(zdarzenia(1, 2))));
    EXPECT_EQ(sql(plik, "SELECT name FROM sites"), "Szkoła nr 5|\n");
}

// A fault between two inserts: the read's earlier inserts are undone with it.
TEST_F(Dolaczanie, PrzerwaneDolaczanieNicNieZmienia) {
    ASSERT_EQ(dolacz("Hala A", odczytTestowy(zdarzenia(1, 20))), 20);
    const std::string przed = zawartosc(plik);
    {
        Archiwum a;
        ASSERT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok);
        a.ustalPoWstawieniu([](int i) {
            if (i == 15) throw std::runtime_error("fault");
        });
        EXPECT_THROW(a.dolacz("Hala A", odczytTestowy(zdarzenia(11, 40))), std::runtime_error);
    }
    EXPECT_EQ(zawartosc(plik), przed);

    // The process killed half-way through a read large enough that SQLite has already written
    // some of its pages: the next open finds the archive as it was.
    auto duzy = zdarzenia(11, 6000);
    for (auto& t : duzy) t += "\n" + std::string(400, 'x');
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Archiwum a;
        if (a.otworz(plik, Archiwum::Tryb::zapis) != KodArchiwum::ok) ::_exit(1);
        a.ustalPoWstawieniu([](int i) {
            if (i == 5000) ::raise(SIGKILL);
        });
        a.dolacz("Hala A", odczytTestowy(duzy));
        ::_exit(2);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(stan)) << "exit " << WEXITSTATUS(stan);
    EXPECT_GT(fs::file_size(plik + "-wal"), 0u) << "the merge had begun writing";
    EXPECT_EQ(zawartosc(plik), przed);
    EXPECT_EQ(dolacz("Hala A", odczytTestowy(duzy)), 5990);
}

} // namespace

namespace {

TEST(TekstRekordu, LinieZakonczoneLf) {
    EXPECT_EQ(archiwum::tekstRekordu("Alarm\rStrefa 3\r2024-03-04 10:00:00\r"),
              "Alarm\nStrefa 3\n2024-03-04 10:00:00");
    EXPECT_EQ(archiwum::tekstRekordu("Alarm\r\r\r"), "Alarm");
    EXPECT_EQ(archiwum::tekstRekordu("Alarm\r\rkoniec"), "Alarm\n\nkoniec");
    EXPECT_EQ(archiwum::tekstRekordu(""), "");
}

} // namespace
