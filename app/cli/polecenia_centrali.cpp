/*
 * Runs the commands that talk to a panel over a serial port: reading a configuration, writing all
 * of it or only its changes, and reading the event or alarm memory. Each command opens a
 * SesjaCentrali on the global transmisja and portRS and connects through polacz. It then runs one
 * or more transfers through przeslij, which shows a Postep and turns an error code into words, and
 * disconnects. After a whole read or a verified write, zachowajMigawke keeps what the panel holds
 * as the reference for a later write with --since. A write that may leave a mixture removes that
 * reference instead.
 */
#include "app/cli/polecenia_centrali.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <unistd.h>

#include "app/cli/historia.h"
#include "app/cli/zmiany.h"
#include "comm/laczenie.h"
#include "comm/port_rs.h"
#include "comm/przygotowanie_transmisji.h"
#include "comm/sesja_centrali.h"
#include "comm/transmisja.h"
#include "comm/zapis_zmian.h"
#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "core/migawka_panelu.h"
#include "core/zmiana_centrali.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "memory/dokument_pamieci.h"
#include "memory/pamiec_zdarzen.h"
#include "platform/lista_portow.h"
#include "platform/pliki.h"
#include "report/kontrola.h"

namespace {

std::string tekstUtf8(int nr) {
    std::string t = naUtf8(tekst(nr), jezyk->podajStroneKodowa());
    // Only spaces are trimmed, from both ends; a text of spaces only becomes empty.
    const auto p = t.find_first_not_of(' ');
    const auto k = t.find_last_not_of(' ');
    return p == std::string::npos ? std::string() : t.substr(p, k - p + 1);
}

// A whole number of 1 or more, as the event numbers are.
bool liczbaDodatnia(const std::string& s, int& n) {
    // The whole string must be the number: "12" gives 12, while "12a", "0", "-3", "+3" and a value
    // beyond int all fail.
    const auto [k, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && k == s.data() + s.size() && n >= 1;
}

// The words of a transfer's error code, as the error windows give them.
std::string opisBleduPrzesylania(int e) {
    // Each error code maps to a language text. Codes 3 and 4 share one text, as do 5 and 6, and
    // any other code gets a general text.
    switch (e) {
    case 1:
        return tekstUtf8(16002);
    case 2:
        return tekstUtf8(15002) + " " + tekstUtf8(15003);
    case 3:
    case 4:
        return tekstUtf8(14002);
    case 5:
    case 6: {
        std::string s = tekstUtf8(11002);
        // The block the run stopped at, whether it walked the table or a list of blocks.
        if (transmisja->podajTypTransmisji() == 4)
            s += " " + std::to_string(transmisja->podajElement());
        else if (const std::string n = transmisja->podajNazweElementu(); !n.empty())
            s += " " + naUtf8(n, jezyk->podajStroneKodowa());
        return s;
    }
    case 7:
        return tekstUtf8(404);
    default:
        return tekstUtf8(364);
    }
}

int bladKomunikacji(const std::string& opis) {
    OtoczenieTerminala::wypisz(opis);
    return wynikBladKomunikacji;
}

// Progress on standard error: one line updated in place on a terminal, otherwise a line at
// every tenth.
class Postep {
public:
    // Whether standard error is a terminal is decided once, at construction.
    explicit Postep(std::string co) : co(std::move(co)), terminal(::isatty(2) != 0) {}
    ~Postep() {
        // On a terminal, once a percentage was shown, the in-place line is ended so that later
        // messages start on their own line.
        if (terminal && pokazany >= 0) std::fputc('\n', stderr);
    }
    void operator()(int p) {
        if (terminal) {
            // On a terminal a repeated percentage is not redrawn; the carriage return overwrites
            // the previous value.
            if (p == pokazany) return;
            std::fprintf(stderr, "\r%s %3d%%", co.c_str(), p);
        } else {
            // Off a terminal a line is written only when the tens change, so 0, 3, 9, 10, 15
            // prints 0 and 10. The pokazany >= 0 test is needed because -1 / 10 is 0, which would
            // otherwise hide the first values below 10.
            if (p / 10 == pokazany / 10 && pokazany >= 0) return;
            std::fprintf(stderr, "%s %3d%%\n", co.c_str(), p);
        }
        std::fflush(stderr);
        pokazany = p;
    }

private:
    std::string co;
    bool terminal;
    int pokazany = -1;
};

// The ports to try: the one named, or every listed port for "auto" (the arguments are checked).
bool portyDoProby(const Argumenty& a, std::vector<std::string>& porty, int& predkosc) {
    // Speed 0 means none was given. sprawdzArgumentyCentrali already limited --speed to 9600 or
    // 19200, so stoi cannot fail here.
    predkosc = a.opcje.count("--speed") ? std::stoi(a.opcje.at("--speed")) : 0;
    const std::string& nazwa = a.opcje.at("--port");
    if (nazwa == "auto") {
        // With auto, every listed port is tried, and an empty list fails before connecting.
        porty = platform::listaPortow();
        if (porty.empty()) {
            OtoczenieTerminala::wypisz("no serial port is listed");
            return false;
        }
        return true;
    }
    // A named port must be a valid name and must exist under PortRS::prefiksSciezki.
    if (!platform::czyPoprawnaNazwaPortu(nazwa) ||
        !std::filesystem::exists(std::string(PortRS::prefiksSciezki) + nazwa)) {
        OtoczenieTerminala::wypisz("no serial port " + nazwa + ": " + tekstUtf8(404));
        return false;
    }
    porty = {nazwa};
    return true;
}

// Connects to the panel; wynikGotowe or the exit code with its message printed.
int polacz(SesjaCentrali& s, const Argumenty& a) {
    std::vector<std::string> porty;
    int predkosc = 0;
    if (!portyDoProby(a, porty, predkosc)) return wynikBladKomunikacji;
    // The ports are tried with the speed; a nonzero code is turned into text through Laczenie.
    const int e = s.polacz(porty, predkosc);
    if (e != 0) return bladKomunikacji(tekstUtf8(Laczenie::tekstBleduLaczenia(e)));
    return wynikGotowe;
}

// The root becomes the model the panel reported.
void przejdzNaWykryty(OtoczenieTerminala& o) {
    // Commands that read call this before the transfer, so that the model the panel reported
    // decides how its data is taken in.
    zmienTypCentrali(biezacaCentrala->podajTypWykryty(), o);
}

int przeslij(SesjaCentrali& s, const char* co) {
    Postep p(co);
    // Progress from the session is passed to the Postep, which ends its line when it goes out of
    // scope on return.
    const int e = s.przeslij([&p](int procent) { p(procent); });
    // The session returns to test whether or not the transfer worked, and only then is the error
    // reported.
    s.wrocDoTestu();
    return e != 0 ? bladKomunikacji(opisBleduPrzesylania(e)) : wynikGotowe;
}

// After a whole write or read: the current configuration is what the panel holds for the file,
// the reference of a later write of only the changes.
void zachowajMigawke(const std::string& plik) {
    // A device (-o /dev/stdout) holds no configuration to come back to.
    std::error_code e;
    // The error_code overload keeps a missing or unreadable path from throwing; such a path simply
    // gets no snapshot.
    if (!std::filesystem::is_regular_file(plik, e)) return;
    std::string powod;
    // A failed snapshot is only reported; the read or write itself still counts as done.
    if (!zapiszMigawke(plik, &powod))
        OtoczenieTerminala::wypisz("what the panel holds could not be kept for later writes of " +
                                   plik + " with --since: " + powod);
}

// The connected panel is of the file's model; otherwise its message and false (nothing written).
bool tenSamModel(SesjaCentrali& s, const std::string& pliki) {
    const Centrala& c = *biezacaCentrala;
    // podajTypWykryty is the model the panel reported when connecting, and podajTypCentrali is the
    // file's model.
    if (c.podajTypWykryty() == c.podajTypCentrali()) return true;
    // The session is closed before reporting, so a caller that gets false has nothing left to
    // close.
    s.rozlacz();
    OtoczenieTerminala::wypisz(tekstUtf8(385) + " (" + pliki + ": " + nazwaModelu(c) +
                               ", panel type " + std::to_string(c.podajTypWykryty()) +
                               "); nothing was written");
    return false;
}

int stosZaDuzy(SesjaCentrali& s) {
    // The session is closed first, as on every exit from a connected command.
    s.rozlacz();
    OtoczenieTerminala::wypisz(naUtf8(tekst(390), jezyk->podajStroneKodowa()));
    return wynikBledneDane;
}

// write FILE --since REF [--check N]: only the objects whose blocks differ from REF's, once a
// sample read back shows the panel holds REF; every block written is read back.
int zapisZmian(OtoczenieTerminala& o, const Argumenty& a) {
    int probek = 0;
    // liczbaProbek reads --check into probek, or gives the exit code for a bad value.
    if (const int w = liczbaProbek(a, probek); w != wynikGotowe) return w;
    if (a.opcje.count("--kinds")) return uzycie("write takes --kinds or --since, not both");
    o.cichy = true;
    std::unique_ptr<Centrala> r;
    // wczytajZmiany leaves FILE's configuration current and REF's in r, the two configurations
    // that ZapisZmian compares.
    if (const int w = wczytajZmiany(o, a, r); w != wynikGotowe) return w;
    Centrala& c = *biezacaCentrala;
    const std::string& plik = a.pliki[0];
    const std::string& ref = a.opcje.at("--since");
    const auto nicDoWyslania = [&] {
        std::printf("nothing to send: %s holds what %s holds\n", plik.c_str(), ref.c_str());
        return wynikGotowe;
    };
    // A first plan is made before connecting, so when FILE and REF hold the same, the panel is
    // never touched.
    if (ZapisZmian(*r, c, probek).podajPlan().czyPusty()) return nicDoWyslania();
    // Errors found by sprawdzKonfiguracje are only warned about; the write still goes ahead.
    if (czySaBledy(sprawdzKonfiguracje(c), false))
        OtoczenieTerminala::wypisz("the configuration has findings marked error (see lint)");

    SesjaCentrali s(*transmisja, *portRS);
    if (const int w = polacz(s, a); w != wynikGotowe) return w;
    if (!tenSamModel(s, plik + " and " + ref)) return wynikBledneDane;
    // Planned again for the panel found: its firmware decides which kinds travel.
    ZapisZmian z(*r, c, probek);
    if (z.podajPlan().czyPusty()) {
        s.rozlacz();
        return nicDoWyslania();
    }
    // The assignment stack is tested before anything is sent, and stosZaDuzy closes the session.
    if (czyStosZaDuzy(c)) return stosZaDuzy(s);
    const std::string predkosc = portRS->podajPredkosc();
    // The expected time is worked out at the speed the port actually connected at, which may be
    // either speed when --speed was not given.
    OtoczenieTerminala::wypisz("writing " + ileZmian(z) + " of " + plik + "; expected " +
                               czasTekstem(z.podajCzas(std::stoi(predkosc))) + " at " + predkosc +
                               " bit/s with the check of " +
                               std::to_string(z.podajProbke().size()) +
                               " objects read back first and every block read back after");
    const auto utf8 = [](const std::string& t) { return naUtf8(t, jezyk->podajStroneKodowa()); };

    // The first transfer reads the sample back; if it does not match REF, nothing is written.
    z.przygotujSprawdzenie(*transmisja);
    if (const int w = przeslij(s, "checking"); w != wynikGotowe) {
        s.rozlacz();
        return w;
    }
    // porownajProbke yields the first object that differs, or nothing when the sample matches.
    if (const auto inny = z.porownajProbke(transmisja->podajListeBlokow())) {
        s.rozlacz();
        OtoczenieTerminala::wypisz("the panel does not hold " + ref + ": " + utf8(*inny) +
                                   " differs; nothing was written; a whole write is needed");
        return wynikBledneDane;
    }
    // przygotujZapis can still refuse because of the stack's size, and that ends the run before
    // anything is sent.
    if (!z.przygotujZapis(*transmisja)) return stosZaDuzy(s);
    // From here the panel may hold part of the changes: what it held for the file is not known
    // any more until the read-back matches.
    usunMigawke(plik);
    if (const int w = przeslij(s, "writing"); w != wynikGotowe) {
        s.rozlacz();
        return w;
    }
    // Every block written is then read back. The session is closed before the result is judged.
    z.przygotujOdczytZwrotny(*transmisja);
    const int w = przeslij(s, "verifying");
    s.rozlacz();
    if (w != wynikGotowe) return w;
    // A mismatch leaves no snapshot, since the one removed before the write stays removed.
    if (const auto inny = z.porownajOdczytZwrotny(transmisja->podajListeBlokow())) {
        OtoczenieTerminala::wypisz("read back from the panel, " + utf8(*inny) +
                                   " differs from what was written");
        return wynikBledneDane;
    }
    std::printf("written and read back: %s\n", ileZmian(z).c_str());
    // Only a verified write shows that the panel holds FILE, so only then does it become the next
    // reference.
    zachowajMigawke(plik);
    return wynikGotowe;
}

bool wyborRodzajowZapisu(const Argumenty& a, WyborRodzajow& w) {
    // Without --kinds, w keeps the value it was built with.
    if (!a.opcje.count("--kinds")) return true;
    // All fourteen kinds are switched off first, so only the named ones are written; --kinds
    // zones,pk sets just w.strefy and w.pk.
    w = WyborRodzajow{false, false, false, false, false, false, false,
                      false, false, false, false, false, false, false};
    const std::map<std::string, bool*> rodzaje = {
        {"elements", &w.elementy}, {"zones", &w.strefy}, {"wio", &w.wio}, {"wou", &w.wou},
        {"wmi", &w.wmi},           {"hrn", &w.hrn},      {"hva", &w.hva}, {"xgn", &w.xgn},
        {"xgn300", &w.xgn30},      {"pk", &w.pk},        {"ls", &w.ls},   {"lk", &w.lk},
        {"blc", &w.blc},           {"xrm", &w.xrm}};
    for (const std::string& r : nazwyZListy(a.opcje.at("--kinds"))) {
        if (!rodzaje.count(r)) {
            // The message is printed here, and zapis turns false into wynikUzycie.
            uzycie("unknown kind " + r);
            return false;
        }
        *rodzaje.at(r) = true;
    }
    return true;
}

std::string data(const char* format) {
    const std::time_t t = std::time(nullptr);
    std::tm czas{};
    localtime_r(&t, &czas);
    char b[32];
    // strftime gives 0 when the text does not fit the 32 bytes, and the result is then empty.
    return std::strftime(b, sizeof b, format, &czas) > 0 ? b : "";
}

bool zapiszTekst(const std::string& sciezka, const std::string& tekst) {
    std::string powod;
    if (platform::zapiszPlik(sciezka, std::vector<std::uint8_t>(tekst.begin(), tekst.end()),
                             &powod))
        return true;
    bladZapisu(sciezka, powod);
    return false;
}

// A name in the temporary folder that says what the file holds and does not replace another;
// empty, with the reason, when there is no such folder.
std::string plikZapasowy(std::string& powod) {
    std::error_code e;
    const std::filesystem::path katalog = std::filesystem::temp_directory_path(e);
    if (e) {
        powod = e.message();
        return {};
    }
    const std::string nazwa =
        "panelcfg-read-" + biezacaCentrala->podajSygnature() + "-" + data("%Y%m%d-%H%M%S");
    // The plain name is tried first, then suffixes -2 to -99. symlink_status makes a link count as
    // taken, even one that points nowhere, so it is never written through.
    for (int n = 1; n < 100; ++n) {
        const auto p =
            katalog / (nazwa + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".ctr");
        if (!std::filesystem::exists(std::filesystem::symlink_status(p, e))) return p.string();
    }
    powod = "every name for it is taken";
    return {};
}

} // namespace

int sprawdzArgumentyCentrali(const Argumenty& a) {
    if (!a.opcje.count("--port"))
        return uzycie(a.polecenie + " needs --port NAME (or --port auto)");
    if (a.opcje.count("--speed") && a.opcje.at("--speed") != "9600" &&
        a.opcje.at("--speed") != "19200")
        return uzycie("--speed is 9600 or 19200");
    // The values are parsed here only to be checked; zdarzenia parses them again.
    int pierwszy = 1, ostatni = 1;
    if ((a.opcje.count("--first") && !liczbaDodatnia(a.opcje.at("--first"), pierwszy)) ||
        (a.opcje.count("--last") && !liczbaDodatnia(a.opcje.at("--last"), ostatni)))
        return uzycie("--first and --last take event numbers, 1 or more");
    // The order is checked only when both are given; a lone --first or --last is compared with the
    // panel's count later.
    if (a.opcje.count("--first") && a.opcje.count("--last") && pierwszy > ostatni)
        return uzycie("--first must not be after --last");
    return wynikGotowe;
}

int odczytajZCentrali(OtoczenieTerminala& o, const Argumenty& a) {
    // The root is prepared as type 0 and switches to the reported model once connected.
    if (!przygotuj(o, a, 0)) return wynikBledneDane;
    SesjaCentrali s(*transmisja, *portRS);
    if (const int w = polacz(s, a); w != wynikGotowe) return w;
    przejdzNaWykryty(o);
    // przygotujOdczyt sets up the transfer of the whole configuration into the current root.
    przygotujOdczyt(*biezacaCentrala, *transmisja);
    const int w = przeslij(s, "reading");
    s.rozlacz();
    return w;
}

int odczyt(OtoczenieTerminala& o, const Argumenty& a) {
    if (!a.pliki.empty() || !a.opcje.count("-o"))
        return uzycie("read needs --port NAME and -o FILE");
    if (const int w = sprawdzArgumentyCentrali(a); w != wynikGotowe) return w;
    // A read takes minutes: a file that cannot be saved is found out before it starts.
    if (!czyMoznaZapisacWyniki(a, {"-o"})) return wynikBledneDane;
    o.cichy = true;
    // The panel's configuration becomes the current one, which is then saved to -o.
    if (const int w = odczytajZCentrali(o, a); w != wynikGotowe) return w;
    biezacaCentrala->ustalZmiany(1);
    const std::string& cel = a.opcje.at("-o");
    std::string powod, powodZapasu;
    // A successful save also records the snapshot, so the file can serve as the reference of a
    // --since write.
    if (zapiszBiezaca(cel, powod)) {
        zachowajMigawke(cel);
        return wynikGotowe;
    }
    // What was read is not thrown away with the file that failed.
    const std::string zapas = plikZapasowy(powodZapasu);
    // The snapshot is kept for the backup file instead, since that file now holds what the panel
    // holds.
    if (!zapas.empty() && zapiszBiezaca(zapas, powodZapasu)) {
        zachowajMigawke(zapas);
        return bladZapisu(cel,
                          powod + "; the configuration read from the panel was saved as " + zapas);
    }
    return bladZapisu(cel, powod + "; nor could the configuration read be kept in the temporary " +
                               "folder: " + powodZapasu);
}

int zapis(OtoczenieTerminala& o, const Argumenty& a) {
    if (a.pliki.size() != 1) return uzycie("write needs --port NAME and one FILE");
    if (const int w = sprawdzArgumentyCentrali(a); w != wynikGotowe) return w;
    if (a.opcje.count("--since")) return zapisZmian(o, a);
    // --check only sizes the sample of a --since write.
    if (a.opcje.count("--check")) return uzycie("write takes --check with --since");
    WyborRodzajow wybor;
    if (!wyborRodzajowZapisu(a, wybor)) return wynikUzycie;
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    Centrala& c = *biezacaCentrala;
    // Type 0 is a configuration of no model, so it cannot be matched against any panel.
    if (c.podajTypCentrali() == 0) {
        OtoczenieTerminala::wypisz(a.pliki[0] + " is a generic configuration of no panel model");
        return wynikBledneDane;
    }
    const auto uwagi = sprawdzKonfiguracje(c);
    if (czySaBledy(uwagi, false))
        OtoczenieTerminala::wypisz("the configuration has findings marked error (see lint)");

    SesjaCentrali s(*transmisja, *portRS);
    if (const int w = polacz(s, a); w != wynikGotowe) return w;
    if (!tenSamModel(s, a.pliki[0])) return wynikBledneDane;
    // przygotujZapis fails for a stack that is too big, before anything is sent.
    if (!przygotujZapis(c, *transmisja, wybor)) return stosZaDuzy(s);
    const int w = przeslij(s, "writing");
    s.rozlacz();
    // Only a whole write that ended leaves the panel holding the file; after any other it may
    // hold a mixture.
    if (w == wynikGotowe && czyWszystkieRodzaje(wybor))
        zachowajMigawke(a.pliki[0]);
    else
        usunMigawke(a.pliki[0]);
    return w;
}

int zdarzenia(OtoczenieTerminala& o, const Argumenty& a) {
    if (!a.pliki.empty()) return uzycie("events takes no FILE (see -o and --xml)");
    if (const int w = sprawdzArgumentyCentrali(a); w != wynikGotowe) return w;
    if (!czyMoznaZapisacWyniki(a, {"-o", "--xml"})) return wynikBledneDane;
    int pierwszy = 1, ostatni = 0;
    // The results are ignored because sprawdzArgumentyCentrali already refused values that do not
    // parse, so these calls only set the numbers given.
    if (a.opcje.count("--first")) liczbaDodatnia(a.opcje.at("--first"), pierwszy);
    if (a.opcje.count("--last")) liczbaDodatnia(a.opcje.at("--last"), ostatni);
    // The site name is checked before connecting, so a bad --archive costs no read.
    if (!sprawdzMiejsceArchiwum(a)) return wynikUzycie;
    if (!przygotuj(o, a, 0)) return wynikBledneDane;
    SesjaCentrali s(*transmisja, *portRS);
    if (const int w = polacz(s, a); w != wynikGotowe) return w;
    przejdzNaWykryty(o);
    PamiecZdarzen& p = *pamiecZdarzen;
    const std::uint8_t rodzaj =
        a.flagaAlarms ? PamiecZdarzen::pamiecAlarmowRodzaj : PamiecZdarzen::pamiecZdarzenRodzaj;
    // If the memory's status does not arrive, the transfer's error counters choose the message, or
    // a fixed text when they show no error.
    if (!s.czekajNaStatus(p, rodzaj)) {
        const int e = transmisja->sprawdzLicznikiBledowMin();
        return bladKomunikacji(e != 0 ? opisBleduPrzesylania(e) : tekstUtf8(16002));
    }
    const int liczbaWPamieci = p.podajLiczbeZdarzen();
    // Without --last the range runs to the oldest entry the panel holds: with 500 entries and
    // --first 10 it is 10 to 500.
    if (!a.opcje.count("--last")) ostatni = liczbaWPamieci;
    const int z = p.ustalZakres(pierwszy, ostatni);
    // ustalZakres refuses a range outside what the panel holds, and the session is closed before
    // the usage message.
    if (z != 0) {
        s.rozlacz();
        return uzycie("the panel holds " + std::to_string(liczbaWPamieci) +
                      " entries: --first and --last must satisfy 1 <= first <= last <= " +
                      std::to_string(liczbaWPamieci));
    }
    p.ustalLiczbeOdczytanych(0);
    transmisja->ustalTypTransmisji(4);
    // The memory block runs from the first entry to one past the last.
    transmisja->ustalBlokPamieci(p.podajPierwsze(), p.podajOstatnie() + 1);
    const int w = przeslij(s, "reading");
    s.rozlacz();
    if (w != wynikGotowe) return w;

    // The read's date and time go into the listing lines and, joined with a space, into the
    // archive.
    const std::string dzien = data("%Y-%m-%d"), godzina = data("%H:%M:%S");
    const auto linie = liniePamieci(p, biezacaCentrala->podajNazweCentrali(), dzien, godzina);
    // Archived first, so a file that cannot be written loses nothing of the read; the listing
    // is written whatever became of the archive.
    const int archiwum = archiwizujOdczyt(a, p, dzien + " " + godzina, pierwszy, ostatni);
    std::string listing;
    for (const auto& l : linie) listing += l + "\n";
    // The XML is written before the listing. A failure of either returns wynikBledneDane, dropping
    // the archive's result.
    if (a.opcje.count("--xml") && !zapiszTekst(a.opcje.at("--xml"), dokumentXMLPamieci(p)))
        return wynikBledneDane;
    if (a.opcje.count("-o"))
        return zapiszTekst(a.opcje.at("-o"), listing) ? archiwum : wynikBledneDane;
    // The listing goes to standard output, converted to UTF-8, only when neither -o nor --xml is
    // given.
    if (!a.opcje.count("--xml")) {
        const std::string u = naUtf8(listing, jezyk->podajStroneKodowa());
        std::fwrite(u.data(), 1, u.size(), stdout);
    }
    // The exit code is the archive's, so it is wynikBledneDane when merging failed even though the
    // listing was shown.
    return archiwum;
}
