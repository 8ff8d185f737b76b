// Saving a whole file so that it is either written completely or left as it was. The bytes go to a
// new file beside the target, which is flushed to the disk and then renamed over it; an existing
// file keeps its permission bits and owner, and a symbolic link keeps pointing at the file it
// named, which is the one replaced. A device (/dev/null, a terminal) is written directly: it
// cannot be replaced and holds nothing to lose.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class ZapisAtomowy {
public:
    // Where the first failure happened.
    enum class Etap { brak, otwarcie, zapis, zamiana };

    explicit ZapisAtomowy(const std::string& sciezka);
    ZapisAtomowy(const ZapisAtomowy&) = delete;
    ZapisAtomowy& operator=(const ZapisAtomowy&) = delete;
    // Unless committed: the temporary file is removed and the target is as it was.
    ~ZapisAtomowy();

    bool czyOtwarty() const { return fd >= 0; }
    // False once any write has failed; later writes are skipped.
    bool zapisz(std::span<const std::uint8_t> bajty);
    bool zapisz(std::string_view bajty);
    // Flushes and closes the file and puts it in the target's place.
    bool zatwierdz();

    Etap podajEtapBledu() const { return etap; }
    // The system's words for the first failure ("No space left on device"); empty without one.
    const std::string& podajPowod() const { return powod; }

private:
    bool niepowodzenie(Etap e, int numerBledu);
    void porzuc();

    std::string cel;        // the file replaced, symbolic links followed
    std::string tymczasowy; // empty when writing directly
    int fd = -1;
    bool istnial = false; // the target existed: its mode and owner are kept
    unsigned tryb = 0;
    unsigned wlasciciel = 0, grupa = 0;
    Etap etap = Etap::brak;
    std::string powod;
};

// Whether a file can be saved at the path now: its folder exists and takes new files, and neither
// a folder nor a read-only file stands in its place. False with the system's words otherwise.
bool czyMoznaZapisac(const std::string& sciezka, std::string* powod = nullptr);

} // namespace platform
