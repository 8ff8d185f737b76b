/*
 * Answers folder and file questions from the operating system through std::filesystem, with every
 * filesystem call given an error code instead of throwing. The program's folders come from the
 * /proc/self/exe link, the user's folders follow the XDG base-directory variables with defaults
 * under the home folder, and name look-ups compare names without letter case. polacz joins all
 * paths, and bezKoncowegoSeparatora trims trailing slashes from the folders returned.
 */
#include "platform/katalogi.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Lengths are compared first, so std::equal never reads past the end of b. Letters fold as the C
// library's tolower folds them, each byte on its own.
bool rowneBezWielkosci(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// At least one character is kept, so the root "/" stays "/" instead of becoming empty, while "a//"
// becomes "a".
std::string bezKoncowegoSeparatora(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The base-directory rule: an absolute $zmienna, else the default under the home folder.
std::string katalogXdg(const char* zmienna, const char* domyslny) {
    const char* xdg = std::getenv(zmienna);
    // Only an absolute value counts. A relative or empty variable falls through to the home-folder
    // default.
    if (xdg != nullptr && *xdg == '/') return polacz(xdg, "panelcfg");
    const char* dom = std::getenv("HOME");
    // Without HOME, or with it empty, the default is relative to the working folder: "." and
    // ".config" give "./.config/panelcfg".
    return polacz(polacz(dom != nullptr && *dom != '\0' ? dom : ".", domyslny), "panelcfg");
}

} // namespace

std::string katalogProgramu() {
    std::error_code blad;
    // This link names the running binary. Where it cannot be read, the working folder is returned
    // instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", blad);
    if (blad) return biezacyKatalog();
    return bezKoncowegoSeparatora(exe.parent_path().string());
}

std::string katalogDanychProgramu() {
    const std::string program = katalogProgramu();
    // Both test files are looked for only in the executable's folder. The suffix match ignores
    // case, so a name ending in "_LANG.DLL" also counts.
    if (czyPlikIstnieje(polacz(program, "wersja.txt")) ||
        !plikiZKoncowka(program, "_lang.dll").empty())
        return program;
    std::error_code blad;
    // For an executable in /usr/bin this is /usr/share/panelcfg.
    const fs::path dane = fs::path(program).parent_path() / "share" / "panelcfg";
    if (fs::is_directory(dane, blad)) return bezKoncowegoSeparatora(dane.string());
    return program;
}

std::string biezacyKatalog() {
    std::error_code blad;
    const fs::path p = fs::current_path(blad);
    // Gives "." when the working folder cannot be obtained, for example after it was removed.
    return blad ? std::string(".") : bezKoncowegoSeparatora(p.string());
}

std::string katalogUstawien() {
    return katalogXdg("XDG_CONFIG_HOME", ".config");
}

std::string katalogStanu() {
    return katalogXdg("XDG_STATE_HOME", ".local/state");
}

std::string katalogDanych() {
    // Follows the same rule as katalogXdg, but with the three-part default .local/share under the
    // home folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg == '/') return polacz(xdg, "panelcfg");
    const char* dom = std::getenv("HOME");
    return polacz(polacz(polacz(dom != nullptr && *dom != '\0' ? dom : ".", ".local"), "share"),
                  "panelcfg");
}

bool czyPlikIstnieje(const std::string& sciezka) {
    std::error_code blad;
    // Gives false for a folder, for a link to nothing and on any error. A symbolic link to a
    // regular file counts, since is_regular_file follows links.
    return fs::is_regular_file(sciezka, blad);
}

std::string znajdzPlik(const std::string& katalog, const std::string& nazwa) {
    const std::string dokladna = polacz(katalog, nazwa);
    // An exact match wins without listing the folder. Otherwise the first name in listing order
    // that differs only in case is taken.
    if (czyPlikIstnieje(dokladna)) return dokladna;
    std::error_code blad;
    // An unreadable folder, or an error during the listing, ends the loop and gives an empty
    // result.
    for (fs::directory_iterator it(katalog, blad), koniec; !blad && it != koniec;
         it.increment(blad)) {
        if (rowneBezWielkosci(it->path().filename().string(), nazwa) && czyPlikIstnieje(it->path()))
            return it->path().string();
    }
    return {};
}

std::vector<std::string> plikiZKoncowka(const std::string& katalog, const std::string& koncowka) {
    std::vector<std::string> wynik;
    std::error_code blad;
    for (fs::directory_iterator it(katalog, blad), koniec; !blad && it != koniec;
         it.increment(blad)) {
        const std::string nazwa = it->path().filename().string();
        // The size check keeps substr from being given a start past the end of the name.
        if (nazwa.size() >= koncowka.size() &&
            rowneBezWielkosci(nazwa.substr(nazwa.size() - koncowka.size()), koncowka) &&
            czyPlikIstnieje(it->path()))
            wynik.push_back(nazwa);
    }
    return wynik;
}

std::string katalogPliku(const std::string& sciezka) {
    std::error_code blad;
    // A relative path is first made absolute against the working folder, so a bare name yields
    // that folder's full path. "." is returned only on error.
    const fs::path p = fs::absolute(sciezka, blad);
    if (blad) return ".";
    return bezKoncowegoSeparatora(p.parent_path().string());
}

std::string polacz(const std::string& katalog, const std::string& nazwa) {
    // A folder that already ends in '/' gets no second slash: ("a/", "b") and ("a", "b") both give
    // "a/b".
    if (katalog.empty()) return nazwa;
    return katalog.back() == '/' ? katalog + nazwa : katalog + "/" + nazwa;
}

} // namespace platform
