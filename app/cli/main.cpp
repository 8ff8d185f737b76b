// panelcfg-cli: the configuration tool's file, report and panel jobs without windows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/historia.h"
#include "app/cli/otoczenie_terminala.h"
#include "app/cli/polecenia_centrali.h"
#include "app/cli/wspolne.h"
#include "app/cli/zakresy.h"
#include "app/cli/zmiany.h"
#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik_konfiguracji.h"
#include "core/zmiana_centrali.h"
#include "elements/outputs/stos.h"
#include "lang/formatowanie.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "platform/pliki.h"
#include "report/csv.h"
#include "report/eksport_xml.h"
#include "report/flagi_wydruku.h"
#include "report/import_csv.h"
#include "report/kontrola.h"
#include "report/porownanie.h"
#include "report/wydruk.h"
#include "report/zapis_wydruku.h"
#include "startup/uruchomienie.h"

namespace {

// main prints this text for --help or -h. What is really accepted is decided by parsuj's option
// list and the polecenia table, which this text must match.
const char* const pomoc =
    "usage: panelcfg-cli COMMAND [ARGUMENTS] [--lang NAME]\n"
    "\n"
    "commands:\n"
    "  new --model MODEL -o FILE   write an empty configuration of a model\n"
    "  info FILE                   model, version stamp, checksum and objects in use per kind\n"
    "  check FILE                  exit 0 when the file is valid; otherwise list every refused\n"
    "                              record (table index, object, refused field) and exit 1\n"
    "  xml FILE -o OUT.xml         write the XML export\n"
    "  print FILE -o OUT.txt [--kinds K1,K2,...] [--all]\n"
    "                              write the printout as a text file; by default every kind is\n"
    "                              listed with its used objects only, --all lists all of them\n"
    "  diff A.ctr B.ctr [-o REPORT.txt]\n"
    "  diff --port PORT FILE [-o REPORT.txt]\n"
    "                              what differs between two configurations of one model (the\n"
    "                              panel's, read first, and the file's); exit 0 when identical,\n"
    "                              1 when they differ\n"
    "  lint FILE [--format text|tsv] [--strict] [-o REPORT.txt]\n"
    "                              findings that need a look before writing to a panel; exit 1\n"
    "                              on an error (with --strict also on a warning)\n"
    "  csv FILE --what devices|zones -o OUT.csv\n"
    "                              the declared devices or the zones as UTF-8 CSV\n"
    "  import FILE --devices DEVICES.csv|--zones ZONES.csv [-o OUT.ctr]\n"
    "                              read such a table back (columns named in Polish or English,\n"
    "                              UTF-8 with or without BOM, comma or semicolon separated) and\n"
    "                              save the configuration to OUT.ctr, else over FILE (left as it\n"
    "                              is when nothing changes); prints the count of objects changed.\n"
    "                              A device row declares the device at its line and address, a\n"
    "                              zone row sets that zone; devices and zones without a row stay\n"
    "                              as they are. An empty cell keeps the value (an empty message\n"
    "                              line is blank; a detector of a new type needs its zone); type\n"
    "                              code 0 clears an address. Descriptions, detection points and a\n"
    "                              device's zone messages are not read. Every refused value is\n"
    "                              listed with its row and column, and then nothing is written\n"
    "                              (exit 1)\n"
    "  layout --model MODEL        where each kind starts in the element table of a model\n"
    "  plan FILE --since REF.ctr [--check N]\n"
    "                              the objects a write with --since would send, with their\n"
    "                              blocks and the expected time\n"
    "\n"
    "panel commands (the panel is looked for on PORT, e.g. ttyUSB0 or pts/3, or on every\n"
    "listed port with --port auto; at --speed 9600|19200, else at both in turn):\n"
    "  read --port PORT -o FILE    read the whole configuration and save it\n"
    "  write --port PORT FILE [--kinds K1,K2,...]\n"
    "                              write the configuration (or the kinds named); refused when\n"
    "                              the panel is another model than the file's\n"
    "  write --port PORT FILE --since REF.ctr [--check N]\n"
    "                              write only the objects whose blocks differ from REF's (what\n"
    "                              the panel holds), saying how many and the expected time\n"
    "                              first; N objects of REF (default 16, among them the first\n"
    "                              and last source of the assignment stack) are read back before,\n"
    "                              and nothing is written unless they match; every block written\n"
    "                              is read back after; exit 0 only when it matches\n"
    "  events --port PORT [--alarms] [--first N --last M] [-o OUT.txt] [--xml OUT.xml]\n"
    "                              read the event memory (events counted from the newest, 1 =\n"
    "                              newest) or the alarm memory and write the listing (to\n"
    "                              standard output without -o and --xml) and its XML\n"
    "      [--archive SITE]        and merge it into the event history archive under SITE,\n"
    "                              saying how many records were new\n"
    "\n"
    "event history archive (one file for all sites: $XDG_DATA_HOME/panelcfg/event-history.sqlite,\n"
    "else ~/.local/share/panelcfg/event-history.sqlite):\n"
    "  history SITE [--alarms] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--text WORDS]\n"
    "      [--csv OUT.csv | --xml OUT.xml]\n"
    "                              the site's archived events (or alarms), newest first: those\n"
    "                              of the days given (both included) whose text holds all the\n"
    "                              words (a word also as the start of a longer one, numbers\n"
    "                              whole); listed on standard output, or written as CSV or XML\n"
    "  history --sites             every site with its records, reads and last read"
    "\n"
    "MODEL is 7800, 7400, 7600, 7200 or generic. --lang NAME takes the language library\n"
    "NAME_Lang.dll from the program's folder (default: polish, built in).\n"
    "Kinds: elements, zones, wio, wou, wmi, hrn, hva, xgn, xgn300, pk, ls, lk, blc, xrm.\n"
    "Exit codes: 0 done, 1 invalid input or data, 2 wrong usage, 3 communication failure.\n";

// One row of the layout table: the kind name left-aligned in 22 columns, then the first index and
// the count in 5 columns each.
void wypiszZakres(const char* rodzaj, int pierwszy, int liczba) {
    std::printf("  %-22s %5d %5d\n", rodzaj, pierwszy, liczba);
}

int layout(OtoczenieTerminala& o, const Argumenty& a) {
    // typModelu gives a negative value for a name it does not know, and a missing --model is
    // treated the same way.
    const int typ = a.opcje.count("--model") ? typModelu(a.opcje.at("--model")) : -1;
    // layout reads no file, so any FILE is a usage error.
    if (typ < 0 || !a.pliki.empty())
        return uzycie("layout needs --model 7800|7400|7600|7200|generic");
    // przygotuj sets the program up for the model, which layout then reads through
    // biezacaCentrala.
    if (!przygotuj(o, a, typ)) return wynikBledneDane;
    const Centrala& c = *biezacaCentrala;
    std::printf("%s  (signature %s)\n", nazwaModelu(c).c_str(), c.podajSygnature().c_str());
    std::printf("  %-22s %5s %5s\n", "kind", "first", "count");
    // zakresyRodzajow gives each kind's first index and count in the element table; info counts
    // the objects in use over the same ranges.
    for (const auto& z : zakresyRodzajow(c)) wypiszZakres(z.opis, z.pierwszy, z.liczba);
    std::printf("  %-22s %5d\n", "objects in the table", c.liczbaElementowSystemu);
    std::printf("  %-22s %5d\n", "highest network panel", c.maksNrCentrali);
    return wynikGotowe;
}

int nowy(OtoczenieTerminala& o, const Argumenty& a) {
    const int typ = a.opcje.count("--model") ? typModelu(a.opcje.at("--model")) : -1;
    // new writes a fresh configuration, so it needs a model and -o and takes no FILE.
    if (typ < 0 || !a.opcje.count("-o") || !a.pliki.empty())
        return uzycie("new needs --model 7800|7400|7600|7200|generic and -o FILE");
    if (!przygotuj(o, a, typ)) return wynikBledneDane;
    std::string powod;
    // The empty configuration prepared for the model is saved. A failure reports the -o path with
    // the reason zapiszBiezaca filled in.
    return zapiszBiezaca(a.opcje.at("-o"), powod) ? wynikGotowe
                                                  : bladZapisu(a.opcje.at("-o"), powod);
}

// Why a configuration file cannot be summarised: its trailer or its version stamp shows it
// damaged. Empty when neither does.
std::string uszkodzenie(const std::vector<std::uint8_t>& d) {
    // The last two bytes hold the checksum of all the bytes before them, high byte first. For a
    // 100-byte file, bytes 0 to 97 are summed and compared with d[98] << 8 | d[99]. A file under 2
    // bytes has no checksum and counts as damaged.
    const std::size_t n = d.size() >= 2 ? d.size() - 2 : 0;
    if (d.size() < 2 ||
        sumaKontrolna(std::span(d).first(n)) != static_cast<std::uint16_t>(d[n] << 8 | d[n + 1]))
        return "its checksum does not match its contents";
    // The version stamp is the 4 bytes from offset 9, so at least 13 bytes must come before the
    // checksum. odczytajWersjePliku gives 0 for a stamp it does not read.
    if (n < 13 || Centrala::odczytajWersjePliku(
                      std::string_view(reinterpret_cast<const char*>(&d[9]), 4)) == 0)
        return "its version stamp is not one this program reads";
    return {};
}

int info(OtoczenieTerminala& o, const Argumenty& a) {
    if (a.pliki.size() != 1) return uzycie("info needs one FILE");
    const std::string& sciezka = a.pliki[0];
    // A damaged file is said to be so before anything is shown from its header.
    if (typPliku(sciezka) < 0) return wynikBledneDane;
    // The raw bytes are needed for the checksum test and for the version stamp printed later.
    const auto dane = platform::czytajPlik(sciezka);
    if (!dane) return wynikBledneDane; // gone since typPliku read it
    // The checksum and stamp are tested before wczytaj, so a damaged file is reported with its
    // reason and never loaded.
    if (const std::string u = uszkodzenie(*dane); !u.empty()) {
        OtoczenieTerminala::wypisz(sciezka + " is damaged: " + u);
        return wynikBledneDane;
    }
    o.cichy = true;
    WynikPliku wynik;
    if (!wczytaj(o, a, wynik)) return wynikBledneDane;
    const Centrala& c = *biezacaCentrala;
    // A result other than ok means the records do not fit the model's table; info then shows
    // nothing more.
    if (wynik != WynikPliku::ok) {
        OtoczenieTerminala::wypisz(sciezka + " is damaged: its records do not fit the table of " +
                                   nazwaModelu(c));
        return wynikBledneDane;
    }
    std::printf("file: %s\nmodel: %s (signature %s)\n", sciezka.c_str(), nazwaModelu(c).c_str(),
                c.podajSygnature().c_str());
    // The stamp is printed straight from bytes 9 to 12, the same four bytes that uszkodzenie
    // checked.
    std::printf("version stamp: %s\n", std::string(dane->begin() + 9, dane->begin() + 13).c_str());
    std::printf("checksum: correct\n");
    // Refused records are only counted here, and check lists them. They still make info end with
    // wynikBledneDane.
    if (!o.odmowy.empty()) std::printf("records: %zu refused (see check)\n", o.odmowy.size());
    // An object is in use when it appears in the XML export.
    std::printf("objects in use:\n");
    for (const auto& z : zakresyRodzajow(c)) {
        int wUzyciu = 0;
        for (int i = z.pierwszy; i < z.pierwszy + z.liczba; ++i) {
            std::string fragment;
            // Every object is asked for its XML with the same argument, and any output counts it
            // as used.
            c.tablicaElementow[i]->zapiszXML(fragment, 0x1F);
            if (!fragment.empty()) ++wUzyciu;
        }
        std::printf("  %-22s %5d of %d\n", z.opis, wUzyciu, z.liczba);
    }
    // Assignments are counted by the stack, not over a range of the table.
    std::printf("  %-22s %5d\n", "assignments", c.stos->podajLiczbeWpisow());
    return o.odmowy.empty() ? wynikGotowe : wynikBledneDane;
}

int check(OtoczenieTerminala& o, const Argumenty& a) {
    if (a.pliki.size() != 1) return uzycie("check needs one FILE");
    o.cichy = true;
    WynikPliku wynik;
    if (!wczytaj(o, a, wynik)) return wynikBledneDane;
    // Each refused record is printed tab-separated: table index, object name, and the code of the
    // refused field.
    for (const auto& r : o.odmowy)
        std::printf("%d\t%s\tfield %d\n", r.indeks, r.nazwa.c_str(), r.kod);
    // Both conditions must hold: a file whose records do not fit the table fails even with no
    // refused record.
    if (wynik == WynikPliku::ok && o.odmowy.empty()) {
        std::printf("%s: valid\n", a.pliki[0].c_str());
        return wynikGotowe;
    }
    return wynikBledneDane;
}

int xml(OtoczenieTerminala& o, const Argumenty& a) {
    if (a.pliki.size() != 1 || !a.opcje.count("-o")) return uzycie("xml needs FILE and -o OUT.xml");
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    std::string powod;
    // A failed export reports the -o path with the reason it filled in.
    if (eksportujXML(a.opcje.at("-o"), {}, &o, &powod) != WynikZapisu::ok)
        return bladZapisu(a.opcje.at("-o"), powod);
    return wynikGotowe;
}

// The printout choice from --kinds and --all; false for an unknown kind name.
bool wyborWydruku(const Argumenty& a, WyborWydruku& w) {
    // By default every kind is chosen, matching the help's Kinds line. --kinds replaces the list,
    // so --kinds zones,pk chooses only those two.
    std::vector<std::string> rodzaje = {"elements", "zones",  "wio", "wou", "wmi", "hrn", "hva",
                                        "xgn",      "xgn300", "pk",  "ls",  "lk",  "blc", "xrm"};
    if (a.opcje.count("--kinds")) rodzaje = nazwyZListy(a.opcje.at("--kinds"));
    // Kinds in pary have a used-only or all-objects choice taken from --all. Kinds in pojedyncze
    // are only switched on, so --all does not change them.
    const std::map<std::string, WyborRodzaju*> pary = {
        {"zones", &w.strefy}, {"wio", &w.wio}, {"wou", &w.wou}, {"wmi", &w.wmi},
        {"hrn", &w.hrn},      {"hva", &w.hva}, {"xgn", &w.xgn}, {"xgn300", &w.xgn30}};
    const std::map<std::string, bool*> pojedyncze = {
        {"elements", &w.elementyLiniowe}, {"pk", &w.pk}, {"ls", &w.ls}, {"lk", &w.lk}};
    for (const auto& r : rodzaje) {
        if (pary.count(r)) {
            pary.at(r)->zaznaczony = true;
            pary.at(r)->wszystkie = a.flagaAll;
        } else if (pojedyncze.count(r)) {
            *pojedyncze.at(r) = true;
        } else if (r != "blc" && r != "xrm") { // those two are never printed
            // The first unknown name stops the loop, with the kinds before it already marked in w;
            // print then ends with wynikUzycie and no printout.
            OtoczenieTerminala::wypisz("unknown kind " + r);
            return false;
        }
    }
    return true;
}

int print(OtoczenieTerminala& o, const Argumenty& a) {
    if (a.pliki.size() != 1 || !a.opcje.count("-o"))
        return uzycie("print needs FILE and -o OUT.txt");
    WyborWydruku wybor;
    // The kinds are checked before the file is loaded, so a wrong --kinds fails at once.
    if (!wyborWydruku(a, wybor)) return wynikUzycie;
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    // The choice is handed to the printout before zlozRaport builds it.
    ustalFlagiDrukowania(wybor);
    const auto raport = zlozRaport(*biezacaCentrala);
    // zlozRaport yields no value when the report cannot be held in memory.
    if (!raport) {
        OtoczenieTerminala::wypisz("the printout does not fit in memory");
        return wynikBledneDane;
    }
    std::string powod;
    if (zapiszRaport(a.opcje.at("-o"), *raport, &powod) != WynikZapisu::ok)
        return bladZapisu(a.opcje.at("-o"), powod);
    return wynikGotowe;
}

int lint(OtoczenieTerminala& o, const Argumenty& a) {
    // --format defaults to text; any value other than text or tsv is a usage error.
    const std::string format = a.opcje.count("--format") ? a.opcje.at("--format") : "text";
    if (a.pliki.size() != 1 || (format != "text" && format != "tsv"))
        return uzycie("lint needs one FILE and --format text or tsv");
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    const auto uwagi = sprawdzKonfiguracje(*biezacaCentrala);
    // The report goes through wypiszWynik. A failed write returns its code before the findings
    // decide the exit.
    const int zapis =
        wypiszWynik(a, format == "tsv" ? uwagiTsv(uwagi) : uwagiTekstem(uwagi), false);
    if (zapis != wynikGotowe) return zapis;
    // With --strict, czySaBledy also counts warnings, so lint --strict exits 1 on a warning too.
    return czySaBledy(uwagi, a.flagaStrict) ? wynikBledneDane : wynikGotowe;
}

int csv(OtoczenieTerminala& o, const Argumenty& a) {
    const std::string co = a.opcje.count("--what") ? a.opcje.at("--what") : "";
    // --what must be given and must be devices or zones; its empty default fails the test.
    if (a.pliki.size() != 1 || !a.opcje.count("-o") || (co != "devices" && co != "zones"))
        return uzycie("csv needs FILE, --what devices|zones and -o OUT.csv");
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    return wypiszWynik(
        a, co == "devices" ? csvElementow(*biezacaCentrala) : csvStref(*biezacaCentrala), true);
}

int importuj(OtoczenieTerminala& o, const Argumenty& a) {
    const bool elementy = a.opcje.count("--devices") != 0;
    // Exactly one table is allowed: the test fails when both --devices and --zones are given, and
    // also when neither is.
    if (a.pliki.size() != 1 || elementy == (a.opcje.count("--zones") != 0))
        return uzycie("import needs FILE and either --devices DEVICES.csv or --zones ZONES.csv");
    const std::string& tabela = a.opcje.at(elementy ? "--devices" : "--zones");
    // An -o path, if given, is checked for writing before anything is loaded, so a bad output path
    // costs no work.
    if (!czyMoznaZapisacWyniki(a, {"-o"})) return wynikBledneDane;
    o.cichy = true;
    if (!wczytajCaly(o, a)) return wynikBledneDane;
    std::string powod;
    // The table is read whole, up to platform::maksRozmiarPliku bytes, and powod is reused for the
    // reason.
    const auto csv = platform::czytajPlik(tabela, platform::maksRozmiarPliku, &powod);
    if (!csv) {
        OtoczenieTerminala::wypisz("cannot read " + tabela + ": " + powod);
        return wynikBledneDane;
    }
    const int strona = jezyk->podajStroneKodowa();
    // The raw bytes are parsed against the loaded configuration; nothing changes in it until
    // zastosujImport.
    const ImportCsv wynik = importujCsv(
        *biezacaCentrala, std::string_view(reinterpret_cast<const char*>(csv->data()), csv->size()),
        elementy ? TabelaImportu::elementy : TabelaImportu::strefy);
    // Any refusal rejects the whole table. Every refusal is printed, converted from the language's
    // code page, and no file is written.
    if (!wynik.czyPrzyjety()) {
        for (const OdmowaImportu& odmowa : wynik.odmowy)
            std::printf("%s: %s\n", tabela.c_str(), naUtf8(opisOdmowy(odmowa), strona).c_str());
        // Standard output is flushed so that the refusals come out before the summary line that
        // wypisz writes.
        std::fflush(stdout);
        OtoczenieTerminala::wypisz(a.pliki[0] + " is left as it was: " +
                                   std::to_string(wynik.odmowy.size()) + " refused in " + tabela);
        return wynikBledneDane;
    }
    const int zmienione = zastosujImport(*biezacaCentrala, wynik);
    const bool doInnego = a.opcje.count("-o") != 0;
    const std::string& cel = doInnego ? a.opcje.at("-o") : a.pliki[0];
    // Without -o, FILE is rewritten only when something changed. With -o, the output file is
    // written even for zero changes, so it exists after every success.
    if ((zmienione > 0 || doInnego) && !zapiszBiezaca(cel, powod)) return bladZapisu(cel, powod);
    // As the comparison report counts the objects changed, under the same name of the kind.
    constexpr int tLiczbaZmian = 52010, tElementyLiniowe = 52030, tStrefy = 52031;
    std::printf("%s\n", naUtf8(formatujTekst(tLiczbaZmian,
                                             tekst(elementy ? tElementyLiniowe : tStrefy).c_str(),
                                             zmienione),
                               strona)
                            .c_str());
    return wynikGotowe;
}

int diff(OtoczenieTerminala& o, const Argumenty& a) {
    const bool zCentrali = a.opcje.count("--port") != 0;
    // With --port the panel takes the place of A, so only one file is given.
    if (a.pliki.size() != (zCentrali ? 1u : 2u))
        return uzycie("diff needs two files A.ctr B.ctr, or --port PORT and one FILE");
    // --speed applies only when a panel is read.
    if (!zCentrali && a.opcje.count("--speed")) return uzycie("diff takes --speed with --port");
    if (zCentrali) {
        if (const int w = sprawdzArgumentyCentrali(a); w != wynikGotowe) return w;
        // The report path is checked before the panel is read, which takes a long time.
        if (!czyMoznaZapisacWyniki(a, {"-o"})) return wynikBledneDane;
    }
    o.cichy = true;
    if (zCentrali) {
        // The panel's configuration is A: a file that cannot be read fails before the line
        // is used.
        if (typPliku(a.pliki[0]) < 0) return wynikBledneDane;
        // odczytajZCentrali leaves the panel's configuration current in biezacaCentrala, as
        // wczytajCaly does for file A in the other branch.
        if (const int w = odczytajZCentrali(o, a); w != wynikGotowe) return w;
    } else {
        // A copy of the arguments with only A as FILE, so wczytajCaly sees A alone.
        Argumenty pierwszy = a;
        pierwszy.pliki = {a.pliki[0]};
        if (!wczytajCaly(o, pierwszy)) return wynikBledneDane;
    }
    // B is the last file: the second of two, or the only one when --port is given. It is loaded
    // beside the current configuration, not in its place.
    auto druga = wczytajDruga(o, a.pliki.back());
    if (!druga) return wynikBledneDane;
    const Porownanie p = porownajKonfiguracje(*biezacaCentrala, *druga);
    // Configurations of different models cannot be compared, so the report's message is printed
    // and the run ends as wrong usage rather than as a difference.
    if (p.wynik == Porownanie::Wynik::inneModele) {
        OtoczenieTerminala::wypisz(naUtf8(p.raport, jezyk->podajStroneKodowa()));
        return wynikUzycie;
    }
    const int zapis = wypiszWynik(a, p.raport, false);
    if (zapis != wynikGotowe) return zapis;
    // Identical configurations give wynikGotowe and a difference gives wynikBledneDane. A failed
    // write of the report returns before either.
    return p.wynik == Porownanie::Wynik::identyczne ? wynikGotowe : wynikBledneDane;
}

// Options that take a value, and the commands.
const std::vector<std::string> opcjeZWartoscia = {
    "--lang",  "--model", "-o",        "--kinds", "--format",  "--what", "--port",
    "--speed", "--first", "--last",    "--xml",   "--archive", "--from", "--to",
    "--text",  "--csv",   "--devices", "--zones", "--since",   "--check"};

// The options given, in order, so that each can be checked against the command.
bool parsuj(int argc, char** argv, Argumenty& a, std::vector<std::string>& podane,
            std::string& blad) {
    // The loop starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        // A lone "-" is not an option, so it becomes the command or a file.
        const bool opcja = s.size() > 1 && s[0] == '-';
        if (opcja && std::find(podane.begin(), podane.end(), s) != podane.end()) {
            // Which of two values was meant cannot be told.
            blad = s + " is given twice";
            return false;
        }
        // Only the option names go into podane, not their values, so main can check each one
        // against the command.
        if (opcja) podane.push_back(s);
        // A valued option takes the next argument whatever it looks like: "-o --all" sets -o to
        // "--all".
        if (std::find(opcjeZWartoscia.begin(), opcjeZWartoscia.end(), s) != opcjeZWartoscia.end()) {
            if (i + 1 >= argc) {
                blad = s + " needs a value";
                return false;
            }
            a.opcje[s] = argv[++i];
        } else if (s == "--all") {
            a.flagaAll = true;
        } else if (s == "--strict") {
            a.flagaStrict = true;
        } else if (s == "--alarms") {
            a.flagaAlarms = true;
        } else if (s == "--sites") {
            a.flagaSites = true;
        } else if (opcja) {
            blad = "unknown option " + s;
            return false;
        } else if (a.polecenie.empty()) {
            a.polecenie = s;
        } else {
            a.pliki.push_back(s);
        }
    }
    return true;
}

using Polecenie = int (*)(OtoczenieTerminala&, const Argumenty&);
// Flags such as --all and --strict appear in opcje as well, since parsuj records them in podane.
struct OpisPolecenia {
    Polecenie wykonaj;
    std::vector<std::string> opcje; // besides --lang, which every command takes
};
// main looks the command up here and refuses any given option that is missing from its list.
const std::map<std::string, OpisPolecenia> polecenia = {
    {"layout", {layout, {"--model"}}},
    {"new", {nowy, {"--model", "-o"}}},
    {"info", {info, {}}},
    {"check", {check, {}}},
    {"xml", {xml, {"-o"}}},
    {"print", {print, {"-o", "--kinds", "--all"}}},
    {"lint", {lint, {"--format", "--strict", "-o"}}},
    {"csv", {csv, {"--what", "-o"}}},
    {"import", {importuj, {"--devices", "--zones", "-o"}}},
    {"diff", {diff, {"-o", "--port", "--speed"}}},
    {"read", {odczyt, {"--port", "--speed", "-o"}}},
    {"write", {zapis, {"--port", "--speed", "--kinds", "--since", "--check"}}},
    {"plan", {plan, {"--since", "--check"}}},
    {"events",
     {zdarzenia,
      {"--port", "--speed", "--alarms", "--first", "--last", "-o", "--xml", "--archive"}}},
    {"history", {historia, {"--alarms", "--from", "--to", "--text", "--csv", "--xml", "--sites"}}},
};

} // namespace

int main(int argc, char** argv) {
    // Help is looked for before parsing, so --help or -h anywhere prints it and ends with
    // wynikGotowe. This holds even beside an unknown option or when used as another option's
    // value.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(pomoc, stdout);
            return wynikGotowe;
        }
    }
    Argumenty a;
    std::vector<std::string> podane;
    std::string blad;
    // A parse error goes through uzycie, like every usage mistake below.
    if (!parsuj(argc, argv, a, podane, blad)) return uzycie(blad);
    const auto it = polecenia.find(a.polecenie);
    // An empty command means only options were given, or nothing at all.
    if (it == polecenia.end())
        return uzycie(a.polecenie.empty() ? "no command given" : "unknown command " + a.polecenie);
    // An option the command does not use would be silently ignored: most likely a slip.
    const std::vector<std::string>& opcje = it->second.opcje;
    // --lang is accepted by every command, so it is never checked against the list.
    for (const std::string& p : podane)
        if (p != "--lang" && std::find(opcje.begin(), opcje.end(), p) == opcje.end())
            return uzycie(a.polecenie + " takes no " + p);
    OtoczenieTerminala o;
    // The command runs with a fresh OtoczenieTerminala. zakoncz runs after it returns, before its
    // exit code is passed on.
    const int wynik = it->second.wykonaj(o, a);
    zakoncz();
    return wynik;
}
