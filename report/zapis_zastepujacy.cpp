/*
 * Writes a report into a new temporary file beside the target and, on commit, renames it over the
 * target. Any failure removes the temporary file, so the target stays as it was. The constructor
 * opens the file, `zapisz` appends to it, and `zatwierdz` closes it and puts it in place.
 * `porzuc`, also run by the destructor, removes whatever is left.
 */
#include "report/zapis_zastepujacy.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr int probNazw = 100;

} // namespace

ZapisZastepujacy::ZapisZastepujacy(std::string c) : cel(std::move(c)) {
    // A fresh hidden name beside the target ("x": never an existing file, say one left by a
    // crash).
    const std::filesystem::path sciezka(cel);
    // Mode "x" fails on an existing name, so each try moves on to the next number. For the target
    // "a/r.txt" the names run "a/.r.txt.tmp0" to "a/.r.txt.tmp99".
    for (int n = 0; n < probNazw && plik == nullptr; ++n) {
        tymczasowy = (sciezka.parent_path() /
                      ("." + sciezka.filename().string() + ".tmp" + std::to_string(n)))
                         .string();
        plik = std::fopen(tymczasowy.c_str(), "wbx");
    }
    // When every try failed, the reason is the last try's errno. The cleared name keeps `porzuc`
    // from removing another file.
    if (plik == nullptr) {
        powod = std::generic_category().message(errno);
        tymczasowy.clear();
    }
}

ZapisZastepujacy::~ZapisZastepujacy() {
    porzuc();
}

void ZapisZastepujacy::porzuc() {
    if (plik != nullptr) std::fclose(plik);
    plik = nullptr;
    if (!tymczasowy.empty()) {
        std::error_code e;
        // This form reports no error, so a failed removal is ignored rather than thrown from the
        // destructor.
        std::filesystem::remove(tymczasowy, e);
        tymczasowy.clear();
    }
}

bool ZapisZastepujacy::zapisz(std::string_view bajty) {
    if (plik == nullptr || blad) return false;
    // A failed write latches `blad`, so every later call returns false without writing.
    if (!bajty.empty() && std::fwrite(bajty.data(), 1, bajty.size(), plik) != bajty.size()) {
        blad = true;
        powod = std::generic_category().message(errno);
    }
    return !blad;
}

WynikZapisu ZapisZastepujacy::zatwierdz() {
    if (plik == nullptr) return WynikZapisu::nieMoznaUtworzyc;
    const bool zamkniety = std::fclose(plik) == 0;
    // An earlier write failure keeps its own reason rather than the close's.
    if (!zamkniety && !blad) powod = std::generic_category().message(errno);
    // Nulled first so that `porzuc` does not close the file a second time.
    plik = nullptr;
    if (blad || !zamkniety) {
        porzuc();
        return WynikZapisu::bladZapisu;
    }
    std::error_code e;
    std::filesystem::rename(tymczasowy, cel, e);
    if (e) {
        powod = e.message();
        porzuc();
        return WynikZapisu::nieMoznaZastapic;
    }
    // Cleared so that the destructor does not delete what is now the target.
    tymczasowy.clear();
    return WynikZapisu::ok;
}
