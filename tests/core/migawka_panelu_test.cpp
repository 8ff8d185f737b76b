// What the panel holds, kept per configuration file and model in the state folder.
#include "core/migawka_panelu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "platform/pliki.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace fs = std::filesystem;

namespace {

// Points XDG_STATE_HOME at a "stan" folder inside a fresh test directory, so snapshots are written
// there. The variable is removed and the whole directory deleted after each test.
class MigawkaPanelu : public ::testing::Test {
protected:
    MigawkaPanelu() : katalog(nowyKatalogTestu("migawka")) {
        ::setenv("XDG_STATE_HOME", (katalog / "stan").c_str(), 1);
    }
    ~MigawkaPanelu() override {
        ::unsetenv("XDG_STATE_HOME");
        fs::remove_all(katalog);
    }
    // Path of a file directly inside the test directory.
    std::string p(const std::string& n) const { return (katalog / n).string(); }

    fs::path katalog;
};

// A saved snapshot holds exactly the configuration image bytes, keyed by the file path and the
// model signature. It loads into a new root separate from the current one, so an edit made after
// saving does not reach it. Paths that resolve to the same file share a snapshot, and removing it
// makes loading return null again.
TEST_F(MigawkaPanelu, KeptWholeAndLoadedIntoARootOfItsOwn) {
    Srodowisko s(4);
    wypelnijKonfiguracje(s.c());
    EXPECT_EQ(wczytajMigawke(p("a.ctr")), nullptr) << "none kept yet";
    std::string powod;
    ASSERT_TRUE(zapiszMigawke(p("a.ctr"), &powod)) << powod;
    EXPECT_EQ(platform::czytajPlik(sciezkaMigawki(p("a.ctr"), "MERAK7800")),
              std::optional(obrazKonfiguracji()));
    s.c().strefy[0]->ustalKomunikat("Po zapisie");

    const auto r = wczytajMigawke(p("a.ctr"));
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r.get(), biezacaCentrala);
    EXPECT_EQ(r->strefy[1]->podajKomunikat(), s.c().strefy[1]->podajKomunikat());
    EXPECT_NE(r->strefy[0]->podajKomunikat(), s.c().strefy[0]->podajKomunikat());
    // Another file, or a path to the same file written otherwise, is told apart or not.
    EXPECT_EQ(wczytajMigawke(p("b.ctr")), nullptr);
    EXPECT_EQ(sciezkaMigawki(p("x/../a.ctr"), "MERAK7800"),
              sciezkaMigawki(p("a.ctr"), "MERAK7800"));
    EXPECT_NE(sciezkaMigawki(p("a.ctr"), "MERAK7600"), sciezkaMigawki(p("a.ctr"), "MERAK7800"));

    usunMigawke(p("a.ctr"));
    EXPECT_EQ(wczytajMigawke(p("a.ctr")), nullptr);
}

// Appending a single byte damages the snapshot; loading it then returns null and also deletes the
// file.
TEST_F(MigawkaPanelu, ADamagedOneIsOfNoUseAndGoes) {
    Srodowisko s(4);
    ASSERT_TRUE(zapiszMigawke(p("a.ctr")));
    const std::string sciezka = sciezkaMigawki(p("a.ctr"), "MERAK7800");
    std::ofstream(sciezka, std::ios::binary | std::ios::app) << "x";
    EXPECT_EQ(wczytajMigawke(p("a.ctr")), nullptr);
    EXPECT_FALSE(fs::exists(sciezka));
}

// The generic type-0 root saves no snapshot. A plain file named "stan" where the state folder
// should be makes saving fail, and a non-empty reason is given.
TEST_F(MigawkaPanelu, NoneForTheGenericRootOrWhenTheFolderCannotBeMade) {
    {
        Srodowisko s(0);
        EXPECT_FALSE(zapiszMigawke(p("a.ctr")));
    }
    Srodowisko s(4);
    std::ofstream(p("stan")) << "a file where the folder should be";
    std::string powod;
    EXPECT_FALSE(zapiszMigawke(p("a.ctr"), &powod));
    EXPECT_FALSE(powod.empty());
}

} // namespace
