/*
 * Runs the history command over the event archive and adds a panel's read to it for the events
 * command. historia checks the arguments and opens the archive for reading. It then either lists
 * every site through miejsca, or searches one site's records and prints them through listing or
 * writes them as CSV and XML through zapisz. sprawdzMiejsceArchiwum must run before the panel is
 * read and archiwizujOdczyt after it, so that archiwizujOdczyt can take the site name as already
 * accepted. Column widths in the site table are counted in UTF-8 characters by znaki and dopelnij.
 */
#include "app/cli/historia.h"

#include <algorithm>
#include <cstdio>

#include "archive/archiwum.h"
#include "archive/data_rekordu.h"
#include "archive/eksport_archiwum.h"
#include "archive/nazwa_miejsca.h"
#include "archive/z_pamieci.h"
#include "comm/port_rs.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"
#include "platform/pliki.h"

namespace {

using archiwum::Archiwum;
using archiwum::KodArchiwum;

// Columns line up by characters, not by the bytes of their UTF-8.
std::size_t znaki(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once whatever its length: "Łódź" is 7 bytes and 4 characters.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pads with spaces up to the width and never cuts: "ab" at width 4 gives "ab  ", while a longer
// name comes back whole.
std::string dopelnij(const std::string& s, std::size_t szerokosc) {
    const std::size_t n = znaki(s);
    return n >= szerokosc ? s : s + std::string(szerokosc - n, ' ');
}

int miejsca(Archiwum& archiwum) {
    const auto m = archiwum.podajMiejsca();
    // An empty result means the query failed, and the archive's own message is printed.
    if (!m) {
        OtoczenieTerminala::wypisz(archiwum.podajBlad());
        return wynikBledneDane;
    }
    // The width is at least 4, the width of the "site" heading, so the heading lines up even when
    // every name is shorter.
    std::size_t szerokosc = 4;
    for (const auto& x : *m) szerokosc = std::max(szerokosc, znaki(x.nazwa));
    std::printf("%s  %8s  %8s  %6s  %s\n", dopelnij("site", szerokosc).c_str(), "events", "alarms",
                "reads", "last read");
    for (const auto& x : *m)
        std::printf("%s  %8lld  %8lld  %6lld  %s\n", dopelnij(x.nazwa, szerokosc).c_str(),
                    static_cast<long long>(x.zdarzenia), static_cast<long long>(x.alarmy),
                    static_cast<long long>(x.odczyty), x.ostatniOdczyt.c_str());
    return wynikGotowe;
}

// The records as the read's listing shows them: events numbered from the newest under
// "---N---", every record's lines followed by a rule.
std::string listing(const std::string& miejsce, bool alarmy,
                    const std::vector<archiwum::ZnalezionyRekord>& wyniki) {
    // The first line names the site and the second the kind of memory in the program's language,
    // converted from its code page to UTF-8. The third gives the record count.
    std::string t = miejsce + "\n" + naUtf8(tekst(alarmy ? 374 : 373), jezyk->podajStroneKodowa()) +
                    "\n" + std::to_string(wyniki.size()) + " records, newest first\n\n";
    int nr = 0;
    for (const auto& r : wyniki) {
        // Only events get a number; alarms are listed unnumbered. The numbers follow the order of
        // wyniki, which the heading calls newest first, so 1 is the newest.
        if (!alarmy) t += "---" + std::to_string(++nr) + "---\n";
        t += r.tekst + "\n----------------------------------------\n\n";
    }
    return t;
}

bool zapisz(const std::string& sciezka, const std::string& tekst) {
    // The text is written with its bytes unchanged.
    if (platform::zapiszPlik(sciezka, std::vector<std::uint8_t>(tekst.begin(), tekst.end())))
        return true;
    OtoczenieTerminala::wypisz("cannot write " + sciezka);
    return false;
}

} // namespace

int historia(OtoczenieTerminala& o, const Argumenty& a) {
    const bool listaMiejsc = a.flagaSites;
    // --sites takes no SITE and every other call takes exactly one, so "history A B" and "history
    // --sites A" are both usage errors.
    if (listaMiejsc ? !a.pliki.empty() : a.pliki.size() != 1)
        return uzycie("history needs one SITE, or --sites");
    archiwum::Kryteria k;
    if (!listaMiejsc) k.miejsce = a.pliki[0];
    k.rodzaj = a.flagaAlarms ? archiwum::rodzajAlarmy : archiwum::rodzajZdarzenia;
    if (a.opcje.count("--from")) k.od = a.opcje.at("--from");
    if (a.opcje.count("--to")) k.doDnia = a.opcje.at("--to");
    if (a.opcje.count("--text")) k.slowa = a.opcje.at("--text");
    // An empty day means no bound. A given day is checked before the program is prepared, so a bad
    // day is a usage error that opens nothing.
    for (const std::string* d : {&k.od, &k.doDnia})
        if (!d->empty() && !archiwum::czyPoprawnyDzien(*d))
            return uzycie("--from and --to take a day YYYY-MM-DD, not \"" + *d + "\"");
    if (!przygotuj(o, a, 0)) return wynikBledneDane;

    Archiwum archiwum;
    const std::string sciezka = Archiwum::sciezkaDomyslna();
    const KodArchiwum kod = archiwum.otworz(sciezka, Archiwum::Tryb::odczyt);
    // A missing archive is not an error for --sites, which then has nothing to list, but it is one
    // for a site search.
    if (kod == KodArchiwum::brakPliku) {
        OtoczenieTerminala::wypisz("no reads archived yet (" + sciezka + ")");
        return listaMiejsc ? wynikGotowe : wynikBledneDane;
    }
    if (kod != KodArchiwum::ok) {
        OtoczenieTerminala::wypisz(archiwum.podajBlad());
        return wynikBledneDane;
    }
    if (listaMiejsc) return miejsca(archiwum);

    const auto wyniki = archiwum.szukaj(k);
    if (!wyniki) {
        // When the site is not found, the hint points to --sites, which lists the names stored.
        OtoczenieTerminala::wypisz(archiwum.podajBlad() +
                                   (archiwum.podajKod() == KodArchiwum::brakMiejsca
                                        ? " (see panelcfg-cli history --sites)"
                                        : ""));
        return wynikBledneDane;
    }
    // --csv and --xml may both be given; each is written in turn, and the first failure ends the
    // run. With either one, nothing goes to standard output.
    const bool csv = a.opcje.count("--csv") != 0, xml = a.opcje.count("--xml") != 0;
    if (csv && !zapisz(a.opcje.at("--csv"), archiwum::csvWynikow(*wyniki))) return wynikBledneDane;
    if (xml && !zapisz(a.opcje.at("--xml"), archiwum::xmlWynikow(k.rodzaj, *wyniki)))
        return wynikBledneDane;
    if (!csv && !xml) {
        const std::string t = listing(k.miejsce, a.flagaAlarms, *wyniki);
        std::fwrite(t.data(), 1, t.size(), stdout);
    }
    return wynikGotowe;
}

bool sprawdzMiejsceArchiwum(const Argumenty& a) {
    const auto it = a.opcje.find("--archive");
    // Without --archive there is nothing to check. nazwaMiejsca yields no value for a name that
    // cannot be used.
    if (it == a.opcje.end() || archiwum::nazwaMiejsca(it->second)) return true;
    uzycie("--archive takes a site name (not empty, at most " +
           std::to_string(archiwum::maksDlugoscNazwyMiejsca) + " bytes, no control characters)");
    return false;
}

int archiwizujOdczyt(const Argumenty& a, const PamiecZdarzen& p, const std::string& czas,
                     int pierwszy, int ostatni) {
    const auto it = a.opcje.find("--archive");
    // Without --archive nothing is archived, and the run still succeeds.
    if (it == a.opcje.end()) return wynikGotowe;
    archiwum::OdczytDoArchiwum odczyt = archiwum::odczytZPamieci(p);
    odczyt.czas = czas;
    odczyt.port = portRS->podajNazwePortu();
    odczyt.model = nazwaModelu(*biezacaCentrala);
    const int wersja = biezacaCentrala->podajWersjeOprogramowania();
    // The firmware version is kept as tens and units: 23 becomes "2.3" and 105 becomes "10.5".
    odczyt.oprogramowanie = std::to_string(wersja / 10) + "." + std::to_string(wersja % 10);
    odczyt.pierwszy = pierwszy;
    odczyt.ostatni = ostatni;

    Archiwum archiwum;
    const std::string sciezka = Archiwum::sciezkaDomyslna();
    std::optional<archiwum::WynikDolaczenia> w;
    // dolacz runs only when the archive opened for writing. Otherwise w stays empty, and the
    // open's error is the one printed.
    if (archiwum.otworz(sciezka, Archiwum::Tryb::zapis) == KodArchiwum::ok)
        w = archiwum.dolacz(it->second, odczyt);
    if (!w) {
        OtoczenieTerminala::wypisz(archiwum.podajBlad() + "; the read was not archived");
        return wynikBledneDane;
    }
    // The name shown is the one nazwaMiejsca yields, dereferenced without a test, so
    // sprawdzMiejsceArchiwum must have accepted the same option earlier in the run.
    OtoczenieTerminala::wypisz("archived under \"" + *archiwum::nazwaMiejsca(it->second) +
                               "\": " + std::to_string(w->nowe) + " new of " +
                               std::to_string(w->odebrane) + " records read (" + sciezka + ")");
    return wynikGotowe;
}
