/*
 * Provides one-call saves through ZapisAtomowy and reads a whole file into a buffer sized by
 * fstat. Both functions report failure only by their return value, putting the reason into *powod
 * when a pointer is given.
 */
#include "platform/pliki.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/zapis_atomowy.h"

namespace platform {

bool zapiszPlik(const std::string& sciezka, std::span<const std::uint8_t> dane,
                std::string* powod) {
    ZapisAtomowy zapis(sciezka);
    // zatwierdz runs only when every byte was written. On failure, the destructor of zapis removes
    // the temporary file.
    if (zapis.zapisz(dane) && zapis.zatwierdz()) return true;
    if (powod != nullptr) *powod = zapis.podajPowod();
    return false;
}

std::optional<std::vector<std::uint8_t>> czytajPlik(const std::string& sciezka,
                                                    std::uint64_t maksRozmiar, std::string* powod) {
    // Records the reason and yields nullopt. The branches below ignore that value and leave dane
    // empty instead.
    const auto nie = [powod](const std::string& dlaczego) {
        if (powod != nullptr) *powod = dlaczego;
        return std::nullopt;
    };
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type check below then
    // refuses the FIFO.
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nie(std::strerror(errno));
    struct stat st {};
    std::optional<std::vector<std::uint8_t>> dane;
    if (::fstat(fd, &st) != 0) {
        nie(std::strerror(errno));
    } else if (S_ISDIR(st.st_mode)) {
        nie(std::strerror(EISDIR));
    } else if (!S_ISREG(st.st_mode)) {
        nie("not a regular file");
    } else if (static_cast<std::uint64_t>(st.st_size) > maksRozmiar) {
        nie("larger than " + std::to_string(maksRozmiar) + " bytes");
    } else {
        // The buffer holds the size reported by fstat, so bytes a file gains afterwards are not
        // read.
        dane.emplace(static_cast<std::size_t>(st.st_size));
        std::size_t przeczytane = 0;
        while (dane && przeczytane < dane->size()) {
            const ssize_t n = ::read(fd, dane->data() + przeczytane, dane->size() - przeczytane);
            // A read interrupted by a signal is simply retried.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                dane.reset();
                nie(std::strerror(errno));
            } else if (n == 0) {
                dane.reset(); // shorter than it was a moment ago
                nie("changed while it was read");
            } else {
                przeczytane += static_cast<std::size_t>(n);
            }
        }
    }
    ::close(fd);
    return dane;
}

} // namespace platform
