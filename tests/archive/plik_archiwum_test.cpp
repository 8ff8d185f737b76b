// Files the archive must not use: each is refused with a clear reason and left byte for byte
// as it was; a folder that cannot be written is reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "archive/archiwum.h"
#include "archive/nazwa_miejsca.h"
#include "baza_testowa.h"
#include "platform/katalogi.h"
#include "wspolne/katalog_testu.h"

namespace fs = std::filesystem;
using archiwum::Archiwum;
using archiwum::KodArchiwum;

namespace {

// Each test gets a fresh folder holding the archive path; the destructor gives the owner all
// rights back before removing it, because one test leaves the folder read-only and the removal
// would fail otherwise.
class PlikArchiwum : public ::testing::Test {
protected:
    PlikArchiwum() : katalog(nowyKatalogTestu("archiwum")), plik((katalog / "a.sqlite").string()) {}
    ~PlikArchiwum() override {
        fs::permissions(katalog, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(katalog);
    }

    // An archive of a few hundred records over many pages.
    void archiwumZRekordami() {
        // The object is destroyed on return, before a case reads or alters the file's bytes.
        Archiwum a;
        ASSERT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
        ASSERT_TRUE(a.dolacz("Hala A", odczytTestowy(zdarzenia(1, 400))));
    }

    fs::path katalog;
    std::string plik;
};

// One bad-file case: a label for the trace, the code both modes must return, and the function that
// damages a freshly built archive.
struct ZlyPlik {
    const char* opis;
    KodArchiwum kod;
    std::function<void(const std::string&)> zepsuj; // of an archive with records
};

TEST_F(PlikArchiwum, ZlyPlikOdrzuconyINietkniety) {
    const std::vector<ZlyPlik> przypadki = {
        {"text", KodArchiwum::nieBaza,
         [](const std::string& p) { zapiszBajty(p, std::vector<char>(5000, 'x')); }},
        {"page overwritten", KodArchiwum::uszkodzona,
         [](const std::string& p) {
             auto b = bajty(p);
             // The offset of the middle 4096-byte block: a file of 40960 bytes gives 40960 / 4096
             // / 2 * 4096 = 20480, so bytes 20480 to 24575 are overwritten and the file's first
             // block is untouched.
             const std::size_t strona = 4096, srodek = b.size() / strona / 2 * strona;
             std::fill(b.begin() + static_cast<long>(srodek),
                       b.begin() + static_cast<long>(srodek + strona), '\x5A');
             zapiszBajty(p, b);
         }},
        {"cut short", KodArchiwum::uszkodzona,
         [](const std::string& p) {
             auto b = bajty(p);
             // Only the first half of the bytes is kept.
             b.resize(b.size() / 2);
             zapiszBajty(p, b);
         }},
        {"newer layout", KodArchiwum::nowszaWersja,
         [](const std::string& p) { sql(p, "PRAGMA user_version = 99"); }},
        {"another program's database", KodArchiwum::obcaBaza,
         [](const std::string& p) { sql(p, "PRAGMA application_id = 7"); }},
    };
    // Every case starts from a new archive: the old file is removed, rebuilt and damaged, and
    // przed is taken after the damage, so the final comparison checks only what the archive itself
    // did.
    for (const auto& z : przypadki) {
        SCOPED_TRACE(z.opis);
        fs::remove(plik);
        archiwumZRekordami();
        z.zepsuj(plik);
        const auto przed = bajty(plik);
        // Both modes must refuse with the case's code, name the path, say the file is left as it
        // is, and refuse a merge after the failed open.
        for (const auto tryb : {Archiwum::Tryb::zapis, Archiwum::Tryb::odczyt}) {
            Archiwum a;
            EXPECT_EQ(a.otworz(plik, tryb), z.kod) << a.podajBlad();
            EXPECT_NE(a.podajBlad().find(plik), std::string::npos);
            EXPECT_NE(a.podajBlad().find("left as it is"), std::string::npos) << a.podajBlad();
            EXPECT_FALSE(a.dolacz("Hala A", odczytTestowy(zdarzenia(1, 3))));
        }
        // Comparing the bytes after both opens catches any write a refused open might make.
        EXPECT_EQ(bajty(plik), przed);
    }
}

// An empty file holds no archive: reading reports it missing, while writing turns it into an
// archive that takes a merge.
TEST_F(PlikArchiwum, PustyPlikStajeSieArchiwum) {
    zapiszBajty(plik, {});
    Archiwum czytanie;
    EXPECT_EQ(czytanie.otworz(plik, Archiwum::Tryb::odczyt), KodArchiwum::brakPliku);
    Archiwum a;
    EXPECT_EQ(a.otworz(plik, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
    EXPECT_TRUE(a.dolacz("X", odczytTestowy(zdarzenia(1, 3))));
}

// Reading a path whose folders do not exist creates neither folder nor file; the same object then
// opens for writing, which creates x/y and the file.
TEST_F(PlikArchiwum, BrakArchiwumPrzyCzytaniuNicNieTworzy) {
    const std::string gleboko = (katalog / "x" / "y" / "a.sqlite").string();
    Archiwum a;
    EXPECT_EQ(a.otworz(gleboko, Archiwum::Tryb::odczyt), KodArchiwum::brakPliku);
    EXPECT_FALSE(fs::exists(katalog / "x"));
    // Writing makes the folders.
    EXPECT_EQ(a.otworz(gleboko, Archiwum::Tryb::zapis), KodArchiwum::ok) << a.podajBlad();
    EXPECT_TRUE(fs::is_regular_file(gleboko));
}

TEST_F(PlikArchiwum, KatalogNieDoZapisu) {
    // A file where the folder should be: no user can make the folder, root included.
    zapiszBajty((katalog / "dane").string(), {'x'});
    Archiwum a;
    EXPECT_EQ(a.otworz((katalog / "dane" / "a.sqlite").string(), Archiwum::Tryb::zapis),
              KodArchiwum::brakDostepu);
    EXPECT_NE(a.podajBlad().find("folder"), std::string::npos) << a.podajBlad();

    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    archiwumZRekordami();
    // With read and execute only, the existing archive is still there but nothing new can be made
    // in the folder; the open or the merge may fail, and thanks to the short-circuit podajKod
    // holds whichever failed, which must be brakDostepu.
    fs::permissions(katalog, fs::perms::owner_read | fs::perms::owner_exec);
    Archiwum b;
    const KodArchiwum k = b.otworz(plik, Archiwum::Tryb::zapis);
    const bool dolaczono = k == KodArchiwum::ok && b.dolacz("Hala A", odczytTestowy({"nowy"}));
    EXPECT_FALSE(dolaczono);
    EXPECT_EQ(b.podajKod(), KodArchiwum::brakDostepu) << b.podajBlad();
}

TEST(SciezkaArchiwum, FolderDanychUzytkownika) {
    // setenv changes the whole process, so XDG_DATA_HOME and HOME are saved here and put back at
    // the end for later tests.
    const char* stary = std::getenv("XDG_DATA_HOME");
    const std::string zachowany = stary ? stary : "";
    const std::string dom = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/tmp/dane", 1);
    // An absolute XDG_DATA_HOME is used as it is, with panelcfg and the file name appended.
    EXPECT_EQ(Archiwum::sciezkaDomyslna(), "/tmp/dane/panelcfg/event-history.sqlite");
    // A relative folder is not used, as the XDG rules say.
    ::setenv("XDG_DATA_HOME", "dane", 1);
    ::setenv("HOME", "/home/x", 1);
    EXPECT_EQ(platform::katalogDanych(), "/home/x/.local/share/panelcfg");
    ::setenv("HOME", dom.c_str(), 1);
    if (stary)
        ::setenv("XDG_DATA_HOME", zachowany.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(NazwaMiejsca, SprawdzonaIDomyslna) {
    using archiwum::nazwaMiejsca;
    // Blanks at both ends are trimmed, while inner spaces, Polish letters and punctuation are
    // kept.
    EXPECT_EQ(nazwaMiejsca("  Hala A\t"), "Hala A");
    EXPECT_EQ(nazwaMiejsca("Łódź, ul. Żółta 3"), "Łódź, ul. Żółta 3");
    // Empty and blank-only names, control characters, the raw byte strings listed and a
    // 201-character name are all refused.
    for (const std::string& zla : std::vector<std::string>{
             "", "   ", "a\nb", "a\x7f", "\xC5", "\xC0\xAF", "\xED\xA0\x80", std::string(201, 'x')})
        EXPECT_FALSE(nazwaMiejsca(zla)) << zla;
    // The default name is the file name without its folder and its ".ctr" ending.
    EXPECT_EQ(archiwum::domyslnaNazwaMiejsca("/x/y/Hala A.ctr"), "Hala A");
    EXPECT_EQ(archiwum::domyslnaNazwaMiejsca("szkola.ctr"), "szkola");
}

} // namespace
