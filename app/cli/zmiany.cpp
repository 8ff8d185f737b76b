/*
 * Prepares and plans a write of only the changed objects: it parses the --check sample count,
 * loads the current file and the --since reference as two roots of one panel model, and words
 * counts and times. plan loads both roots and builds a ZapisZmian from the reference root and the
 * current root. It then prints each changed object, the totals against a whole write, and the
 * expected times at both speeds.
 */
#include "app/cli/zmiany.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "comm/przygotowanie_transmisji.h"
#include "comm/zapis_zmian.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"

namespace {

// Upper bound of --check.
constexpr int maksProbek = 100000;

std::string utf8(const std::string& s) {
    return naUtf8(s, jezyk->podajStroneKodowa());
}

std::string bloki(int n) {
    return std::to_string(n) + (n == 1 ? " block" : " blocks");
}

std::string obiekty(int n) {
    return std::to_string(n) + (n == 1 ? " object" : " objects");
}

} // namespace

int liczbaProbek(const Argumenty& a, int& n) {
    // Set to the default first, so n is valid when --check is absent.
    n = ZapisZmian::domyslnaProbka;
    const auto it = a.opcje.find("--check");
    if (it == a.opcje.end()) return wynikGotowe;
    const std::string& s = it->second;
    // from_chars must consume the whole text, so "16x", "" and "+5" are refused, as are 0,
    // negatives and values above maksProbek; a number too large for int gives an error code.
    const auto [k, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || k != s.data() + s.size() || n < 1 || n > maksProbek)
        return uzycie("--check takes the number of objects read back first, 1 to " +
                      std::to_string(maksProbek));
    return wynikGotowe;
}

int wczytajZmiany(OtoczenieTerminala& o, const Argumenty& a,
                  std::unique_ptr<Centrala>& odniesienie) {
    // a.pliki[0] and --since must exist; plan checks both before calling.
    const std::string& plik = a.pliki[0];
    const std::string& ref = a.opcje.at("--since");
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    Centrala& c = *biezacaCentrala;
    // Type 0 is the generic root, which belongs to no panel model.
    if (c.podajTypCentrali() == 0) {
        OtoczenieTerminala::wypisz(plik + " is a generic configuration of no panel model");
        return wynikBledneDane;
    }
    // The reference gets its own root; the current file stays biezacaCentrala.
    odniesienie = wczytajDruga(o, ref);
    if (!odniesienie) return wynikBledneDane;
    if (odniesienie->podajTypCentrali() != c.podajTypCentrali()) {
        // As diff: two models cannot be compared.
        return uzycie(ref + " is a configuration of " + nazwaModelu(*odniesienie) + ", " + plik +
                      " of " + nazwaModelu(c) + ": --since takes what the panel of " + plik +
                      " holds");
    }
    return wynikGotowe;
}

std::string ileZmian(const ZapisZmian& z) {
    return obiekty(static_cast<int>(z.podajPlan().podajZmienione().size())) + " in " +
           bloki(z.podajPlan().liczbaBlokow());
}

std::string czasTekstem(std::chrono::milliseconds t) {
    char b[48];
    const long long ms = t.count();
    // Under a minute, one decimal of seconds: 3140 ms gives "3.1 s". From a minute on, seconds
    // round up: 465200 ms gives "7 min 46 s", 465000 gives "7 min 45 s".
    if (ms < 60000)
        std::snprintf(b, sizeof b, "%.1f s", static_cast<double>(ms) / 1000.0);
    else
        std::snprintf(b, sizeof b, "%lld min %lld s", ms / 60000, (ms % 60000 + 999) / 1000);
    return b;
}

int plan(OtoczenieTerminala& o, const Argumenty& a) {
    // Arguments are checked before anything is loaded.
    if (a.pliki.size() != 1 || !a.opcje.count("--since"))
        return uzycie("plan needs one FILE and --since REF.ctr");
    int n = 0;
    if (const int w = liczbaProbek(a, n); w != wynikGotowe) return w;
    o.cichy = true;
    std::unique_ptr<Centrala> r;
    if (const int w = wczytajZmiany(o, a, r); w != wynikGotowe) return w;
    // Built from the reference root r and the current root, with n objects to read back.
    const ZapisZmian z(*r, *biezacaCentrala, n);
    const PlanZmian& p = z.podajPlan();
    // An empty plan still exits 0, with a message instead of the table.
    if (p.czyPusty()) {
        std::printf("nothing to send: %s holds what %s holds\n", a.pliki[0].c_str(),
                    a.opcje.at("--since").c_str());
        return wynikGotowe;
    }
    std::printf("%5s %6s  %s\n", "index", "blocks", "object");
    // One row per changed object: its index, the number of its blocks and its name in UTF-8.
    for (const ObiektKonfiguracji& ob : p.podajZmienione())
        std::printf("%5d %6zu  %s\n", ob.id.indeks, ob.bloki.size(), utf8(ob.nazwa).c_str());
    std::printf("%s to send (a whole write: %s in %s)\n", ileZmian(z).c_str(),
                obiekty(p.liczbaObiektowCalosci()).c_str(), bloki(p.liczbaBlokowCalosci()).c_str());
    // The two speeds use the ZapisZmian times, which include the check and read-back; the whole
    // write's time comes from czasNaLinii of its traffic at 19200 only.
    std::printf("expected, with the check of %s and the read-back: %s at 19200 bit/s, %s at 9600 "
                "bit/s (a whole write: %s at 19200 bit/s)\n",
                obiekty(static_cast<int>(z.podajProbke().size())).c_str(),
                czasTekstem(z.podajCzas(19200)).c_str(), czasTekstem(z.podajCzas(9600)).c_str(),
                czasTekstem(czasNaLinii(p.ruchCalosci(), 19200)).c_str());
    return wynikGotowe;
}
