/*
 * Reads the simulator's command line into OpcjeSymulatora and holds its usage text. Arguments are
 * taken left to right. Flags without a value set a field. Every other option takes the next
 * argument and checks it by its own rule. The first failure returns a message, with the fields
 * parsed before it already set. A repeated option overwrites the earlier value, and --help does
 * not stop the parsing of what follows it.
 */
#include "sim/opcje.h"

#include <charconv>

namespace sim {

// The ranges listed here follow maksWpisowPamieci and the limits that czytajOpcje checks, and the
// --every default matches the initial okresNowych.
const char* const opisUzycia =
    "usage: merak-panel-sim [--model 7800|7400|7600|7200] [--firmware X.Y] [--events N]\n"
    "         [--alarms N] [--from FILE.ctr] [--locked] [--pace] [--speed 9600|19200]\n"
    "         [--drop N] [--bad-crc N] [--bad-type N] [--delay MS] [--vanish-after N]\n"
    "         [--new-events N [--every MS]] [--log-writes FILE] [--verbose] [--help]\n"
    "Opens a pseudo-terminal, prints its port name on the first line and answers the panel\n"
    "protocol on it until SIGINT or SIGTERM.\n"
    "  --model         panel model (default 7800)\n"
    "  --firmware X.Y  firmware version in the identity reply, two digits (default 4.0)\n"
    "  --events N      stored events, 0..10000 (default 100)\n"
    "  --alarms N      stored alarms, 0..10000 (default 10)\n"
    "  --from FILE     preload the configuration of a .ctr file (its model unless --model)\n"
    "  --locked        refuse configuration writes (status 3)\n"
    "  --pace          hold replies back for the wire time at --speed (default 19200)\n"
    "  --drop N        no reply to every Nth block request\n"
    "  --bad-crc N     wrong checksum in every Nth block reply\n"
    "  --bad-type N    no panel type in every Nth block reply\n"
    "  --delay MS      hold every block reply back MS more milliseconds\n"
    "  --vanish-after N  the port vanishes after N answered block requests\n"
    "  --new-events N  record N new events while running, one every --every MS (default\n"
    "                  1000), each the newest entry (a full memory drops its oldest); each is\n"
    "                  announced on stdout as \"new event, COUNT stored\"; SIGUSR1 records all\n"
    "                  those still to come at once\n"
    "  --log-writes FILE  one line per block stored by a write, flushed at once: the write's\n"
    "                  function number, then the read request that names the record (its\n"
    "                  function number and payload), in hexadecimal: \"74 A4 00 00 05\"\n"
    "  --verbose       one line per request on stderr\n";

// Gives the same model-to-type pairs that nazwaModelu maps back; 0, which no model uses, marks an
// unknown name.
int typModelu(const std::string& model) {
    if (model == "7800") return 4;
    if (model == "7400") return 5;
    if (model == "7600") return 3;
    if (model == "7200") return 6;
    return 0;
}

namespace {

// The whole string must be a number in [od, do_]: "12x" fails because the parse stops before the
// end, an empty string fails, and a value too large for int fails through the error code. A
// leading '-' parses, so only the range check can turn away "-5".
std::optional<int> liczba(const std::string& s, int od, int do_) {
    int v = 0;
    const char* koniec = s.data() + s.size();
    const auto [p, blad] = std::from_chars(s.data(), koniec, v);
    if (blad != std::errc() || p != koniec || s.empty() || v < od || v > do_) return std::nullopt;
    return v;
}

// Upper bound for fault periods, the vanish count and the number of new events.
constexpr int maksLicznika = 1000000;
// Upper bound for --delay and --every in milliseconds, which is ten minutes.
constexpr int maksOpoznienia = 600000;

} // namespace

std::optional<std::string> czytajOpcje(const std::vector<std::string>& a, OpcjeSymulatora& o) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& n = a[i];
        // Options that take no value set their field and move on to the next argument.
        if (n == "--help") {
            o.pomoc = true;
            continue;
        }
        if (n == "--locked") {
            o.panel.zablokowana = true;
            continue;
        }
        if (n == "--pace") {
            o.tempoLinii = true;
            continue;
        }
        if (n == "--verbose") {
            o.gadatliwy = true;
            continue;
        }
        // This list has to match the branches below: a name listed here but given no branch of its
        // own falls into the last else and is parsed as --vanish-after.
        const bool zWartoscia = n == "--model" || n == "--firmware" || n == "--events" ||
                                n == "--alarms" || n == "--from" || n == "--speed" ||
                                n == "--drop" || n == "--bad-crc" || n == "--bad-type" ||
                                n == "--delay" || n == "--vanish-after" || n == "--new-events" ||
                                n == "--every" || n == "--log-writes";
        if (!zWartoscia) return "unknown option " + n;
        // An option given as the last argument has nothing to take.
        if (i + 1 >= a.size()) return n + " needs a value";
        // The next argument is taken as the value even if it starts with "--", so "--from
        // --locked" names a file "--locked".
        const std::string& v = a[++i];
        // Writes the target only when the value is a whole number within range; otherwise returns
        // the message, which quotes the value.
        const auto licznik = [&](int& cel, int od, int do_) -> std::optional<std::string> {
            const auto x = liczba(v, od, do_);
            if (!x)
                return n + " takes a whole number from " + std::to_string(od) + " to " +
                       std::to_string(do_) + ", not \"" + v + "\"";
            cel = *x;
            return std::nullopt;
        };
        std::optional<std::string> blad;
        if (n == "--model") {
            o.panel.typ = typModelu(v);
            if (o.panel.typ == 0)
                return "--model takes 7800, 7400, 7600 or 7200, not \"" + v + "\"";
            // Records that the model was named explicitly, so a model from a --from file does not
            // replace it.
            o.modelPodany = true;
        } else if (n == "--firmware") {
            const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
            // Exactly one digit, a dot and one digit, so "10.0" and "4" are both turned away.
            if (v.size() != 3 || !cyfra(v[0]) || v[1] != '.' || !cyfra(v[2]))
                return "--firmware takes X.Y with two single digits, not \"" + v + "\"";
            o.panel.wersjaGlowna = v[0] - '0';
            o.panel.wersjaPoboczna = v[2] - '0';
        } else if (n == "--events") {
            // Zero is allowed and gives an empty memory.
            blad = licznik(o.panel.liczbaZdarzen, 0, maksWpisowPamieci);
        } else if (n == "--alarms") {
            blad = licznik(o.panel.liczbaAlarmow, 0, maksWpisowPamieci);
        } else if (n == "--from") {
            if (v.empty()) return "--from needs a file name";
            o.plik = v;
        } else if (n == "--log-writes") {
            if (v.empty()) return "--log-writes needs a file name";
            o.dziennikZapisow = v;
        } else if (n == "--speed") {
            if (v != "9600" && v != "19200")
                return "--speed takes 9600 or 19200, not \"" + v + "\"";
            o.predkosc = v == "9600" ? 9600 : 19200;
        } else if (n == "--drop") {
            // Fault periods start at 1, where 1 means every block request.
            blad = licznik(o.panel.coIleBezOdpowiedzi, 1, maksLicznika);
        } else if (n == "--bad-crc") {
            blad = licznik(o.panel.coIleZlaSuma, 1, maksLicznika);
        } else if (n == "--bad-type") {
            blad = licznik(o.panel.coIleZlyTyp, 1, maksLicznika);
        } else if (n == "--delay") {
            int ms = 0;
            blad = licznik(ms, 0, maksOpoznienia);
            // opoznienie is assigned even when the value fails, but that failure ends the parse at
            // the next check.
            o.panel.opoznienie = std::chrono::milliseconds{ms};
        } else if (n == "--new-events") {
            blad = licznik(o.noweZdarzenia, 0, maksLicznika);
        } else if (n == "--every") {
            int ms = 0;
            // --every must be at least 1 ms, unlike --delay, which allows 0.
            blad = licznik(ms, 1, maksOpoznienia);
            o.okresNowych = std::chrono::milliseconds{ms};
        } else {
            // Reached only by --vanish-after, the one name in the list left over.
            blad = licznik(o.panel.zniknieciePo, 1, maksLicznika);
        }
        if (blad) return blad;
    }
    // No message means every argument parsed; the caller checks pomoc on its own.
    return std::nullopt;
}

} // namespace sim
