/*
 * Saves, loads and removes one snapshot for each configuration file, kept under the state folder.
 * Each path is built from the file's full path and the current root's signature, so a current root
 * with a non-zero type is needed. Loading builds a fresh root of the current model. That root is
 * current only while the snapshot bytes are read into it, and it is handed back only when the read
 * ends ok.
 */
#include "core/migawka_panelu.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/jako_biezaca.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/plik_konfiguracji.h"
#include "platform/katalogi.h"
#include "platform/pliki.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a: a short stable name for a path of any length and any characters.
std::uint64_t skrot(std::string_view s) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char z : s) {
        h ^= static_cast<unsigned char>(z);
        h *= 1099511628211ULL;
    }
    return h;
}

std::string pelnaSciezka(const std::string& plik) {
    std::error_code e;
    const fs::path p = fs::weakly_canonical(fs::absolute(plik, e), e);
    // When the path cannot be resolved on disk, a purely lexical normal form is used, so the name
    // stays stable.
    return e ? fs::absolute(plik).lexically_normal().string() : p.string();
}

std::string biezacaSygnatura() {
    return biezacaCentrala != nullptr ? biezacaCentrala->podajSygnature() : std::string();
}

} // namespace

std::string sciezkaMigawki(const std::string& plikKonfiguracji, const std::string& sygnatura) {
    const std::string pelna = pelnaSciezka(plikKonfiguracji);
    char nazwa[24];
    // Sixteen hex digits of the hash; 24 bytes holds them and the terminator.
    std::snprintf(nazwa, sizeof nazwa, "%016llx", static_cast<unsigned long long>(skrot(pelna)));
    const std::string rdzen = fs::path(pelna).stem().string();
    return platform::polacz(platform::polacz(platform::katalogStanu(), "panel"),
                            rdzen + "-" + nazwa + "-" + sygnatura + ".ctr");
}

bool zapiszMigawke(const std::string& plikKonfiguracji, std::string* powod) {
    // Without a root, or with type 0, nothing is kept and false comes back with no reason set.
    if (biezacaCentrala == nullptr || biezacaCentrala->podajTypCentrali() == 0) return false;
    const std::string sciezka = sciezkaMigawki(plikKonfiguracji, biezacaSygnatura());
    std::error_code e;
    fs::create_directories(fs::path(sciezka).parent_path(), e);
    if (e) {
        if (powod != nullptr) *powod = e.message();
        return false;
    }
    return platform::zapiszPlik(sciezka, obrazKonfiguracji(), powod);
}

void usunMigawke(const std::string& plikKonfiguracji) {
    std::error_code e;
    fs::remove(sciezkaMigawki(plikKonfiguracji, biezacaSygnatura()), e);
}

std::unique_ptr<Centrala> wczytajMigawke(const std::string& plikKonfiguracji) {
    if (biezacaCentrala == nullptr || biezacaCentrala->podajTypCentrali() == 0) return nullptr;
    const std::string sciezka = sciezkaMigawki(plikKonfiguracji, biezacaSygnatura());
    const auto dane = platform::czytajPlik(sciezka);
    if (!dane) return nullptr;
    auto r = utworzCentrale(biezacaCentrala->podajTypCentrali());
    WynikPliku w;
    {
        // The new root's sizes and table are built while it is current, because the kinds reach
        // their root only through the global pointer. The guard's scope ends before the result is
        // judged.
        const JakoBiezaca jako(*r);
        r->ustawRozmiary();
        r->budujTabliceElementow();
        OtoczenieBezOkien bezOkien;
        w = odczytajKonfiguracje(*dane, bezOkien);
    }
    if (w == WynikPliku::ok) return r;
    // A snapshot that cannot be read whole is removed, so the next load does not try it again.
    usunMigawke(plikKonfiguracji);
    return nullptr;
}
