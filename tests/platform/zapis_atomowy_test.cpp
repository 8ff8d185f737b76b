// Saving a whole file: what stands at the target afterwards (its bytes, mode, links), the system's
// words for every failure, and nothing left beside the target when a save fails.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/pliki.h"
#include "platform/zapis_atomowy.h"
#include "wspolne/katalog_testu.h"

namespace fs = std::filesystem;

namespace {

class ZapisPliku : public ::testing::Test {
protected:
    // Each test gets its own fresh folder. The destructor removes it through an error_code, so a
    // failed removal does not throw.
    ZapisPliku() : katalog(nowyKatalogTestu("panelcfg-zapis")) {}
    ~ZapisPliku() override {
        std::error_code e;
        fs::remove_all(katalog, e);
    }
    std::string p(const std::string& nazwa) const { return (katalog / nazwa).string(); }

    // Wraps platform::zapiszPlik, which takes bytes, for string contents. powod receives the
    // system's reason when the save fails.
    static bool zapisz(const std::string& sciezka, const std::string& tresc,
                       std::string* powod = nullptr) {
        return platform::zapiszPlik(sciezka, std::vector<std::uint8_t>(tresc.begin(), tresc.end()),
                                    powod);
    }
    // Reads the file back through platform::czytajPlik. A failed read yields a marker text, so it
    // shows up as a mismatch instead of a crash on an empty optional.
    static std::string tresc(const std::string& sciezka) {
        const auto d = platform::czytajPlik(sciezka);
        return d ? std::string(d->begin(), d->end()) : "<unreadable>";
    }
    // Returns the permission bits together with setuid, setgid and sticky (mask 07777), or 0 when
    // stat fails.
    static unsigned tryb(const std::string& sciezka) {
        struct stat st {};
        return ::stat(sciezka.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Returns the folder's entry names in sorted order, so a test can compare them against the
    // exact list expected and catch any file a save left behind.
    std::vector<std::string> nazwy() const {
        std::vector<std::string> n;
        for (const auto& w : fs::directory_iterator(katalog)) n.push_back(w.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }

    fs::path katalog;
};

TEST_F(ZapisPliku, AnExistingFileKeepsItsModeAndANewOneFollowsTheUmask) {
    // Each mode is set on an existing file before saving over it, and the saved file must keep
    // that mode rather than take a default.
    for (unsigned t : {0600u, 0640u, 0755u}) {
        SCOPED_TRACE(t);
        std::ofstream(p("a.ctr")) << "stary";
        ASSERT_EQ(::chmod(p("a.ctr").c_str(), t), 0);
        ASSERT_TRUE(zapisz(p("a.ctr"), "nowy"));
        EXPECT_EQ(tresc(p("a.ctr")), "nowy");
        EXPECT_EQ(tryb(p("a.ctr")), t);
    }
    // Under umask 027 the new file must come out as 0640. The old mask is restored before the
    // ASSERT, so a failure cannot leave it changed for later tests.
    const mode_t maska = ::umask(027);
    const bool nowy = zapisz(p("b.ctr"), "b");
    ::umask(maska);
    ASSERT_TRUE(nowy);
    EXPECT_EQ(tryb(p("b.ctr")), 0640u);
    // Only the two targets remain, and nothing else appears from the saves.
    EXPECT_EQ(nazwy(), (std::vector<std::string>{"a.ctr", "b.ctr"}));
}

TEST_F(ZapisPliku, ASymbolicLinkStaysALinkAndTheFileItNamesIsReplaced) {
    fs::create_directory(p("sub"));
    std::ofstream(p("sub/cel.ctr")) << "stary";
    ASSERT_EQ(::chmod(p("sub/cel.ctr").c_str(), 0600), 0);
    // The relative link is resolved against the link's own folder, and the second link makes a
    // chain the save must follow to the end.
    fs::create_symlink("sub/cel.ctr", p("wzgledny.ctr"));
    fs::create_symlink(p("wzgledny.ctr"), p("lancuch.ctr")); // a link to a link

    ASSERT_TRUE(zapisz(p("lancuch.ctr"), "nowy"));
    EXPECT_TRUE(fs::is_symlink(p("lancuch.ctr")));
    EXPECT_TRUE(fs::is_symlink(p("wzgledny.ctr")));
    EXPECT_EQ(tresc(p("sub/cel.ctr")), "nowy");
    // The real file is replaced with its 0600 mode kept, and the link still holds its original
    // relative text.
    EXPECT_EQ(tryb(p("sub/cel.ctr")), 0600u);
    EXPECT_EQ(fs::read_symlink(p("wzgledny.ctr")), "sub/cel.ctr");

    // A link to a file not there yet creates that file.
    fs::create_symlink("sub/nowy.ctr", p("wiszacy.ctr"));
    // Following a dangling link creates the missing file at the link's target, and the link itself
    // stays a link.
    ASSERT_TRUE(zapisz(p("wiszacy.ctr"), "n"));
    EXPECT_TRUE(fs::is_symlink(p("wiszacy.ctr")));
    EXPECT_EQ(tresc(p("sub/nowy.ctr")), "n");

    // Nothing of the saves is left beside the targets.
    std::vector<std::string> wSub;
    // Sorting makes the comparison independent of directory order; only the two real targets may
    // be in sub.
    for (const auto& w : fs::directory_iterator(p("sub"))) wSub.push_back(w.path().filename());
    std::sort(wSub.begin(), wSub.end());
    EXPECT_EQ(wSub, (std::vector<std::string>{"cel.ctr", "nowy.ctr"}));
}

TEST_F(ZapisPliku, AFailureNamesTheSystemsReasonAndLeavesTheFolderAsItWas) {
    std::ofstream(p("plik")) << "x";
    fs::create_directory(p("folder.ctr"));
    // Two links naming each other form a loop that the system refuses to resolve.
    fs::create_symlink("petla2.ctr", p("petla1.ctr"));
    fs::create_symlink("petla1.ctr", p("petla2.ctr"));
    const struct {
        std::string sciezka;
        std::string powod;
    } przypadki[] = {
        {p("plik/a.ctr"), "Not a directory"},
        {p("brak/a.ctr"), "No such file or directory"},
        {p("folder.ctr"), "Is a directory"},
        {p("petla1.ctr"), "Too many levels of symbolic links"},
        {"/dev/full", "No space left on device"},
    };
    // Each case must fail with the system's own message. czyMoznaZapisac must report the same
    // message without writing anything.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.sciezka);
        std::string powod;
        EXPECT_FALSE(zapisz(c.sciezka, "dane", &powod));
        EXPECT_EQ(powod, c.powod);
        // The pre-check is not run for /dev/full, whose failure shows only when data is written.
        if (c.sciezka != "/dev/full") {
            EXPECT_FALSE(platform::czyMoznaZapisac(c.sciezka, &powod));
            EXPECT_EQ(powod, c.powod);
        }
    }
    // After all the failures the folder holds exactly what the test created.
    EXPECT_EQ(nazwy(),
              (std::vector<std::string>{"folder.ctr", "petla1.ctr", "petla2.ctr", "plik"}));
    EXPECT_TRUE(fs::is_empty(p("folder.ctr")));
    EXPECT_EQ(tresc(p("plik")), "x");
    // A device is written in place, never replaced by a file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    // Saving to /dev/null succeeds and leaves the device as a character device.
    EXPECT_TRUE(zapisz("/dev/null", "dane"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ZapisPliku, AWriteThatFailsPartWayKeepsThePreviousFile) {
    // The file size limit makes the system refuse the write itself, as a full disk would.
    std::ofstream(p("a.ctr")) << "stary";
    // SIGXFSZ is ignored, so going past the size limit makes the write fail with EFBIG instead of
    // killing the test process.
    const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit poprzedni{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &poprzedni), 0);
    rlimit maly = poprzedni;
    // A 1000-byte soft limit under a 5000-byte save makes the write fail part way through.
    maly.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    std::string powod;
    // The limit and the signal handler are restored before any assertion, so later tests run with
    // the usual limits.
    const bool zapisany = zapisz(p("a.ctr"), std::string(5000, 'n'), &powod);
    ::setrlimit(RLIMIT_FSIZE, &poprzedni);
    std::signal(SIGXFSZ, poprzedniSygnal);
    EXPECT_FALSE(zapisany);
    EXPECT_EQ(powod, "File too large");
    // The old content is kept and no partly written file remains beside it.
    EXPECT_EQ(tresc(p("a.ctr")), "stary");
    EXPECT_EQ(nazwy(), std::vector<std::string>{"a.ctr"});
}

TEST_F(ZapisPliku, WhatTheUserMayNotWriteIsNotReplaced) {
    // Permission bits do not stop root, so the refusals below would not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permission bits say";
    std::ofstream(p("tylko.ctr")) << "stary";
    ASSERT_EQ(::chmod(p("tylko.ctr").c_str(), 0444), 0);
    fs::create_directory(p("zamkniety"));
    // In a 0555 folder no file can be created, so even a new target is refused.
    ASSERT_EQ(::chmod(p("zamkniety").c_str(), 0555), 0);
    for (const std::string& s : {p("tylko.ctr"), p("zamkniety/a.ctr")}) {
        SCOPED_TRACE(s);
        std::string powod;
        EXPECT_FALSE(platform::czyMoznaZapisac(s, &powod));
        EXPECT_EQ(powod, "Permission denied");
        EXPECT_FALSE(zapisz(s, "nowy", &powod));
        EXPECT_EQ(powod, "Permission denied");
    }
    // The folder's write permission is given back after this check, so the fixture can delete it.
    EXPECT_EQ(tresc(p("tylko.ctr")), "stary");
    ::chmod(p("zamkniety").c_str(), 0755);
}

// For a new file, an existing file and a device, czyMoznaZapisac must succeed. On success it must
// leave powod untouched (the "-" sentinel) and create nothing.
TEST_F(ZapisPliku, WhereASaveCanGoIsCheckedWithoutLeavingAnything) {
    std::ofstream(p("jest.ctr")) << "stary";
    for (const std::string& s : {p("nowy.ctr"), p("jest.ctr"), std::string("/dev/null")}) {
        SCOPED_TRACE(s);
        std::string powod = "-";
        EXPECT_TRUE(platform::czyMoznaZapisac(s, &powod));
        EXPECT_EQ(powod, "-");
    }
    EXPECT_EQ(nazwy(), std::vector<std::string>{"jest.ctr"});
    EXPECT_EQ(tresc(p("jest.ctr")), "stary");
}

TEST_F(ZapisPliku, AFileThatCannotBeReadSaysWhy) {
    // The file is 2000 bytes, twice the limit given in the last case.
    std::ofstream(p("duzy")) << std::string(2000, 'x');
    const struct {
        std::string sciezka;
        std::uint64_t maks;
        std::string powod;
    } przypadki[] = {
        {p("brak.ctr"), platform::maksRozmiarPliku, "No such file or directory"},
        {katalog.string(), platform::maksRozmiarPliku, "Is a directory"},
        {"/dev/null", platform::maksRozmiarPliku, "not a regular file"},
        {p("duzy"), 1000, "larger than 1000 bytes"},
    };
    // Each case passes its own size limit. /dev/null is refused as not a regular file rather than
    // read as empty.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.sciezka);
        std::string powod;
        EXPECT_FALSE(platform::czytajPlik(c.sciezka, c.maks, &powod));
        EXPECT_EQ(powod, c.powod);
    }
    // Without a limit argument, the default maksRozmiarPliku lets the 2000-byte file through.
    EXPECT_EQ(platform::czytajPlik(p("duzy"))->size(), 2000u);
}

} // namespace
