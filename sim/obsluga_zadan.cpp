/*
 * Turns each request frame into the simulated panel's reply. Identity and event-memory requests
 * are answered at once. Configuration block writes and reads go to the block store, with the
 * settings' periodic faults applied on top. The handler works on its own copy of the settings, so
 * the event count that dodajZdarzenie grows belongs to it alone. It counts block requests and
 * answered block replies to decide which reply gets a fault and when the port should vanish. The
 * memory reply maps panel entry numbers onto event numbers through the count of events dropped
 * from a full memory.
 */
#include "sim/obsluga_zadan.h"

#include <string>

#include "comm/ramka.h"
#include "elements/outputs/stos_uklad.h"
#include "sim/magazyn_blokow.h"
#include "sim/ramka_odpowiedzi.h"
#include "sim/teksty_pamieci.h"

namespace sim {

namespace {

// Event request payload.
constexpr std::size_t zNumerHi = 1, zNumerLo = 2, zRodzaj = 3, dlugoscZapytaniaPamieci = 5;
// A request kind of this value asks for the alarm memory; any other value, including the zero left
// by a short payload, asks for events.
constexpr std::uint8_t rodzajAlarmy = 2;
// Event reply payload: a byte not examined, the entry number, the count, the text.
constexpr std::size_t dlugoscNaglowkaPamieci = 5;
// Room left for the text in one frame: the data limit minus the five header bytes and the closing
// zero byte; longer text is cut to this.
constexpr std::size_t maksTekstuPamieci =
    static_cast<std::size_t>(ramka::maksDanych) - dlugoscNaglowkaPamieci - 1;

// Maps the panel type to the model digits of the identity text; any type not listed, 4 among them,
// takes the default branch.
const char* nazwaModelu(int typ) {
    switch (typ) {
    case 3:
        return "7600";
    case 5:
        return "7400";
    case 6:
        return "7200";
    default:
        return "7800";
    }
}

// True on every coIle-th count: with coIle 3, counts 3, 6 and 9 fire; a zero or negative coIle
// never fires, which is how an unset fault stays off.
bool nty(int licznik, int coIle) {
    return coIle > 0 && licznik % coIle == 0;
}

} // namespace

ObslugaZadan::ObslugaZadan(const UstawieniaPanelu& ustawienia, MagazynBlokow& magazyn)
    : u(ustawienia), magazyn(magazyn) {}

std::string ObslugaZadan::identyfikacja() const {
    // Each version number gives only its last digit, so wersjaGlowna 14 with wersjaPoboczna 0
    // reads "V4.0".
    return std::string("PSC") + nazwaModelu(u.typ) + "V" + std::to_string(u.wersjaGlowna % 10) +
           "." + std::to_string(u.wersjaPoboczna % 10);
}

Bajty ObslugaZadan::odpowiedzPamieci(std::span<const std::uint8_t> dane) const {
    std::uint8_t numerHi = 0, numerLo = 0, rodzaj = 0;
    // A payload shorter than a whole request leaves entry 0 of the event kind, which is outside
    // the event range, so the reply carries no text.
    if (dane.size() >= dlugoscZapytaniaPamieci) {
        numerHi = dane[zNumerHi];
        numerLo = dane[zNumerLo];
        rodzaj = dane[zRodzaj];
    }
    const bool alarmy = rodzaj == rodzajAlarmy;
    const int liczba = alarmy ? u.liczbaAlarmow : u.liczbaZdarzen;
    const int numer = numerHi << 8 | numerLo;
    Bajty p{0, numerHi, numerLo, static_cast<std::uint8_t>(liczba >> 8),
            static_cast<std::uint8_t>(liczba)};
    // Alarms count from 0 and events from 1: with 10 alarms, numbers 0..9 have text; with 100
    // events, numbers 1..100 do.
    const bool jest = alarmy ? numer < liczba : numer >= 1 && numer <= liczba;
    if (jest) {
        Bajty t =
            naZnakiPanelu(alarmy ? tekstAlarmu(numer) : tekstZdarzenia(numer + zdarzeniaUsuniete));
        if (t.size() > maksTekstuPamieci) t.resize(maksTekstuPamieci);
        p.insert(p.end(), t.begin(), t.end());
    }
    // The closing zero is added whether or not text was found.
    p.push_back(0);
    return p;
}

int ObslugaZadan::dodajZdarzenie() {
    // Below the limit the memory grows; at the limit the count stays, and each new event adds one
    // more drop, shifting every entry's event by one.
    if (u.liczbaZdarzen < maksWpisowPamieci)
        ++u.liczbaZdarzen;
    else
        ++zdarzeniaUsuniete;
    return u.liczbaZdarzen;
}

Bajty ObslugaZadan::daneOdczytu(std::uint8_t nr, std::span<const std::uint8_t> dane) const {
    if (const Bajty* b = magazyn.odczytaj(nr, dane)) return *b;
    using namespace stos_uklad;
    // Only a stack read of exactly the request length is echoed; any other length falls through to
    // an empty payload.
    if ((nr == nrOdczytuStosu || nr == nrOdczytuStosuStary) &&
        dane.size() == static_cast<std::size_t>(dlugoscZapytania)) {
        // A source without entries: an empty page of its own key.
        Bajty b(dlugoscNaglowka, 0);
        b[bKod] = dane[zKod];
        b[bIndeks] = dane[zIndeks];
        // The one-byte source number lands in the low byte of the two-byte number field, whose
        // high byte stays zero.
        b[bNumer + 1] = dane[zNumer];
        b[bPodnumer] = dane[zPodnumer];
        b[bPrzesuniecie] = dane[zPrzesuniecie];
        b[bPrzesuniecie + 1] = dane[zPrzesuniecie + 1];
        return b;
    }
    return {};
}

Odpowiedz ObslugaZadan::obsluz(std::span<const std::uint8_t> zadanie) {
    Odpowiedz o;
    // An invalid frame gives an empty ramka with blokowa false, so it neither counts as a block
    // request nor gets a reply.
    if (!czyPoprawnaRamka(zadanie)) return o;
    const std::uint8_t nr = zadanie[ramka::offNrFunkcji];
    const auto dane =
        zadanie.subspan(ramka::offDane, zadanie.size() - ramka::offDane - 2 /* checksum */);
    std::uint8_t flagi = flagiTypuCentrali(u.typ);

    if (nr == ramka::nrZapytaniaIdentyfikacji) {
        const std::string t = identyfikacja();
        o.ramka =
            zbudujOdpowiedz(flagi, ramka::nrOdpowiedziIdentyfikacji,
                            std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()));
        return o;
    }
    if (nr == ramka::nrZapytaniaPamieci) {
        o.ramka = zbudujOdpowiedz(flagi, ramka::nrOdpowiedziStanuPamieci, odpowiedzPamieci(dane));
        return o;
    }
    const bool zapis = czyNrZapisu(nr), odczyt = czyNrOdczytu(nr);
    if (!zapis && !odczyt) {
        // Any other function number is echoed back with an empty payload.
        o.ramka = zbudujOdpowiedz(flagi, nr, {});
        return o;
    }

    o.blokowa = true;
    // The count grows before the drop check, so dropped requests still count toward every fault
    // period, and a dropped write never reaches the store.
    const int n = ++liczbaBlokowych;
    // A lost request is never seen by the panel.
    if (nty(n, u.coIleBezOdpowiedzi)) return o;
    Bajty p;
    if (zapis) {
        // A locked panel answers status 3 without asking the store; otherwise the store's result
        // picks accepted or refused.
        std::uint8_t status = statusZablokowana;
        if (!u.zablokowana && magazyn.zapisz(nr, dane)) {
            status = statusPrzyjety;
            o.zapisany = kluczZapisu(nr, dane);
        } else if (!u.zablokowana) {
            status = statusOdrzucony;
        }
        p = {status};
    } else {
        p = daneOdczytu(nr, dane);
    }
    if (nty(n, u.coIleZlyTyp)) flagi = flagiBezModelu;
    o.ramka = zbudujOdpowiedz(flagi, nr, p);
    // Flips bits in the first checksum byte, so the frame no longer matches its checksum.
    if (nty(n, u.coIleZlaSuma)) o.ramka[o.ramka.size() - 2] ^= 0x55;
    o.opoznienie = u.opoznienie;
    // Only answered block replies reach this count, because dropped ones returned earlier; with
    // zniknieciePo 300, the 300th answered reply and every later one carry the flag.
    o.znikniecie = u.zniknieciePo > 0 && ++liczbaOdpowiedzi >= u.zniknieciePo;
    return o;
}

std::chrono::microseconds czasNaLinii(std::size_t bajtyZadania, std::size_t bajtyOdpowiedzi,
                                      int predkosc) {
    // A zero or negative speed means no wire time.
    if (predkosc <= 0) return std::chrono::microseconds{0};
    // For example, 10 request and 20 reply bytes give 330 bits; at 19200 that is 330000000 / 19200
    // = 17187.5, rounded up to 17188 microseconds.
    const std::uint64_t bity = (bajtyZadania + bajtyOdpowiedzi) * 11u;
    // Rounded up: the reply never goes out before the line could have carried it.
    return std::chrono::microseconds{(bity * 1000000u + static_cast<std::uint64_t>(predkosc) - 1) /
                                     static_cast<std::uint64_t>(predkosc)};
}

} // namespace sim
