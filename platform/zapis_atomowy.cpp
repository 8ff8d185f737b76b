#include "platform/zapis_atomowy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int probNazw = 100;
constexpr int maksDowiazan = 40; // as many links as the system follows in one path

// The path with the symbolic links at its end followed, so that the file they name is replaced
// and the links stay; a link to nothing names the file to create. 0 or the error number.
int bezDowiazan(fs::path& p) {
    for (int n = 0; n < maksDowiazan; ++n) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::error_code e;
        const fs::path dokad = fs::read_symlink(p, e);
        if (e) return e.value();
        p = dokad.is_absolute() ? dokad : p.parent_path() / dokad;
    }
    return ELOOP;
}

// A new file beside the target, created with the usual permissions (the process's umask
// applies); its name or empty with errno set.
int nowyPlikObok(const fs::path& cel, std::string& nazwa) {
    const fs::path katalog = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    std::random_device los;
    static constexpr char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int n = 0; n < probNazw; ++n) {
        std::string przyrostek(6, 'x');
        for (char& z : przyrostek) z = znaki[los() % (sizeof znaki - 1)];
        nazwa = (katalog / ("." + cel.filename().string() + "." + przyrostek)).string();
        const int fd = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

ZapisAtomowy::ZapisAtomowy(const std::string& sciezka) : cel(sciezka) {
    struct stat st {};
    if (::stat(sciezka.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        // A device or a pipe: written in place (a folder fails below, where it would be replaced).
        fd = ::open(sciezka.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) niepowodzenie(Etap::otwarcie, errno);
        return;
    }
    fs::path p(sciezka);
    if (const int e = bezDowiazan(p); e != 0) {
        niepowodzenie(Etap::otwarcie, e);
        return;
    }
    cel = p.string();
    if (::stat(cel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        // A file the user may not write is not replaced behind their back.
        if (::access(cel.c_str(), W_OK) != 0) {
            niepowodzenie(Etap::otwarcie, errno);
            return;
        }
        istnial = true;
        tryb = st.st_mode & 07777;
        wlasciciel = st.st_uid;
        grupa = st.st_gid;
    }
    fd = nowyPlikObok(p, tymczasowy);
    if (fd < 0) {
        tymczasowy.clear();
        niepowodzenie(Etap::otwarcie, errno);
        return;
    }
    if (istnial) {
        // Before any byte is written, so that a private file's contents are never readable.
        // The owner is kept where the system allows it (for root); a change of owner clears the
        // set-id bits, so the mode comes after it.
        if ((wlasciciel != ::geteuid() || grupa != ::getegid()) &&
            ::fchown(fd, wlasciciel, grupa) != 0) {
            // Only root may give a file away: otherwise it becomes the user's own.
        }
        if (::fchmod(fd, static_cast<mode_t>(tryb)) != 0) {
            niepowodzenie(Etap::otwarcie, errno);
            porzuc();
        }
    }
}

ZapisAtomowy::~ZapisAtomowy() {
    porzuc();
}

bool ZapisAtomowy::niepowodzenie(Etap e, int numerBledu) {
    if (etap == Etap::brak) {
        etap = e;
        powod = std::strerror(numerBledu);
    }
    return false;
}

void ZapisAtomowy::porzuc() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!tymczasowy.empty()) ::unlink(tymczasowy.c_str());
    tymczasowy.clear();
}

bool ZapisAtomowy::zapisz(std::span<const std::uint8_t> bajty) {
    if (fd < 0 || etap != Etap::brak) return false;
    std::size_t zapisane = 0;
    while (zapisane < bajty.size()) {
        const ssize_t n = ::write(fd, bajty.data() + zapisane, bajty.size() - zapisane);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return niepowodzenie(Etap::zapis, n < 0 ? errno : ENOSPC);
        zapisane += static_cast<std::size_t>(n);
    }
    return true;
}

bool ZapisAtomowy::zapisz(std::string_view bajty) {
    return zapisz(std::span(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size()));
}

bool ZapisAtomowy::zatwierdz() {
    if (fd < 0 || etap != Etap::brak) {
        porzuc();
        return false;
    }
    const bool wMiejscu = tymczasowy.empty();
    // A device or a pipe has nothing to flush to a disk.
    if (!wMiejscu && ::fsync(fd) != 0) niepowodzenie(Etap::zapis, errno);
    const int zamkniecie = ::close(fd);
    fd = -1;
    if (zamkniecie != 0) niepowodzenie(Etap::zapis, errno);
    if (etap != Etap::brak || wMiejscu) {
        porzuc();
        return etap == Etap::brak;
    }
    if (::rename(tymczasowy.c_str(), cel.c_str()) != 0) {
        niepowodzenie(Etap::zamiana, errno);
        porzuc();
        return false;
    }
    tymczasowy.clear();
    // The new name itself reaches the disk with the folder.
    const fs::path katalog = fs::path(cel).has_parent_path() ? fs::path(cel).parent_path() : ".";
    const int k = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (k >= 0) {
        ::fsync(k);
        ::close(k);
    }
    return true;
}

bool czyMoznaZapisac(const std::string& sciezka, std::string* powod) {
    const auto nie = [powod](int numerBledu) {
        if (powod != nullptr) *powod = std::strerror(numerBledu);
        return false;
    };
    struct stat st {};
    if (::stat(sciezka.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return nie(EISDIR);
        // A device or a pipe: opening one could wait for a reader.
        if (!S_ISREG(st.st_mode)) return ::access(sciezka.c_str(), W_OK) == 0 || nie(errno);
    }
    // The same steps as a save, with the new file removed at once.
    const ZapisAtomowy proba(sciezka);
    if (proba.czyOtwarty()) return true;
    if (powod != nullptr) *powod = proba.podajPowod();
    return false;
}

} // namespace platform
