/*
 * Writes and reads the configuration file and its byte-sum trailer. A save and the recovery image
 * both go through zbudujObraz, which walks the table once the per-kind transfer flags and the
 * cursors are set. Reading walks the same order and takes one length-prefixed record for each
 * visited block. The flags and cursors are shared state: every entry point sets them before it
 * walks, and obrazKonfiguracji puts them back afterwards.
 */
#include "core/plik_konfiguracji.h"

#include <array>
#include <fstream>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/otoczenie.h"
#include "core/plik.h"
#include "core/przejscie_tablicy.h"
#include "core/slowa16.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/hrn.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wmi.h"
#include "elements/outputs/wou.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "lang/language.h"
#include "platform/katalogi.h"
#include "platform/pliki.h"

namespace {

constexpr std::size_t dlugoscSygnatury = 9;
constexpr std::size_t dlugoscStempla = 4;
// Records start at byte 13: the signature padded to 9 bytes, then the 4-character stamp.
constexpr std::size_t dlugoscNaglowka = dlugoscSygnatury + dlugoscStempla;
constexpr std::size_t dlugoscSumy = 2;

// Every kind but the extension packages takes part in a file; the packages keep what the model set.
void ustawFlagiPliku(bool zHva) {
    // On read Hva is left untouched here, because the stamp decides it later.
    for (FlagiKlasy* f : {&Strefa::flagi, &Element::flagi, &Pk::flagi, &Ls::flagi, &Lk::flagi,
                          &Blc::flagi, &Wio::flagi, &Wou::flagi, &Wmi::flagi, &Hrn::flagi,
                          &Xgn::flagi, &Xgn30::flagi, &Xrm::flagi})
        f->ustalPrzesylanie(1);
    if (zHva) Hva::flagi.ustalPrzesylanie(1);
}

void zerujKursory(Centrala& c) {
    c.stos->zerujKursor();
    // Resets the cursors of the stack and of each present XGN 300, the kinds the walk can visit
    // more than once.
    for (int i = 0; i < c.liczbaXgn30; ++i) c.xgn30[i]->zerujKursor();
}

std::string komunikatBrakuPliku(const std::string& sciezka) {
    return tekst(100) + sciezka;
}

} // namespace

std::uint16_t sumaKontrolna(std::span<const std::uint8_t> dane) {
    return sumaBajtow16(dane);
}

RodzajeWersji rodzajeWersji(std::string_view s) {
    // Characters 1 and 3 of the stamp are compared as characters, and a missing one counts as 0.
    // Example: '2' at 1 and '8' at 3 give xgn, xgn30 and hva true and xrm false; '3' and '0' give
    // the same.
    const char M = s.size() > 1 ? s[1] : 0, m = s.size() > 3 ? s[3] : 0;
    return {M > '1' || m > '2', (M == '2' && m > '2') || M > '2', (M == '2' && m > '7') || M > '2',
            (M == '3' && m > '0') || M > '3'};
}

int dopiszSumeKontrolna(const std::string& sciezka) {
    auto dane = platform::czytajPlik(sciezka);
    if (!dane) return 1;
    const std::uint16_t suma = sumaKontrolna(*dane);
    std::ofstream plik(sciezka, std::ios::binary | std::ios::app);
    if (!plik) return 1;
    std::array<std::uint8_t, dlugoscSumy> trailer{};
    zapisz16(trailer, 0, suma);
    const char* bajty = reinterpret_cast<const char*>(trailer.data());
    // Any shortfall in write or flush gives 2.
    return plik.write(bajty, dlugoscSumy) && plik.flush() ? 0 : 2;
}

int sprawdzSumeKontrolna(const std::string& sciezka) {
    const auto dane = platform::czytajPlik(sciezka);
    if (!dane) return 2;
    if (dane->size() < dlugoscSumy) return 1;
    const std::size_t n = dane->size() - dlugoscSumy;
    // The last two bytes are read high byte first and compared with the sum of every byte before
    // them.
    return sumaKontrolna(std::span(*dane).first(n)) == czytaj16(*dane, n) ? 0 : 1;
}

namespace {

// The file's bytes of the configuration as it stands, with the file's transfer flags set.
std::vector<std::uint8_t> zbudujObraz(Centrala& c) {
    // The resize truncates a signature longer than 9 bytes and zero-pads a shorter one.
    std::vector<std::uint8_t> dane(c.podajSygnature().begin(), c.podajSygnature().end());
    dane.resize(dlugoscSygnatury, 0);
    const std::string stempel = Centrala::podajWersjeProgramu().substr(0, dlugoscStempla);
    dane.insert(dane.end(), stempel.begin(), stempel.end());
    Bajty blok;
    // zapiszBlok runs once for each visited block, so an object of several blocks writes several
    // records in a row.
    for (PrzejscieTablicy p(c); !p.koniec(); p.dalej()) {
        p.biezacy().zapiszBlok(blok);
        // The length byte is the block size cut to 8 bits, so only blocks of up to 255 bytes read
        // back in line.
        dane.push_back(static_cast<std::uint8_t>(blok.size()));
        dane.insert(dane.end(), blok.begin(), blok.end());
    }
    const std::uint16_t suma = sumaKontrolna(dane);
    dane.resize(dane.size() + dlugoscSumy);
    zapisz16(dane, dane.size() - dlugoscSumy, suma);
    return dane;
}

} // namespace

WynikPliku zapiszKonfiguracje(const std::string& sciezka, Otoczenie& otoczenie,
                              std::string* powod) {
    Centrala& c = *biezacaCentrala;
    ustawFlagiPliku(true);
    // Retries are held from before the flags change until the outcome is reported; both paths
    // reach wznowPonawianie.
    otoczenie.zatrzymajPonawianie();
    zerujKursory(c);

    const std::vector<std::uint8_t> dane = zbudujObraz(c);
    WynikPliku wynik = WynikPliku::ok;
    std::string przyczyna;
    if (!platform::zapiszPlik(sciezka, dane, &przyczyna)) {
        // The system's reason tells a full disk from a folder without write permission.
        otoczenie.blad(komunikatBrakuPliku(sciezka) + "\n" + przyczyna);
        if (powod != nullptr) *powod = przyczyna;
        wynik = WynikPliku::bladZapisu;
    } else {
        // Only on success is the folder remembered as the last one used and zmiany cleared.
        if (plik != nullptr) plik->ustalOstatniKatalog(platform::katalogPliku(sciezka));
        c.ustalZmiany(0);
    }
    otoczenie.wznowPonawianie();
    return wynik;
}

std::vector<std::uint8_t> obrazKonfiguracji() {
    Centrala& c = *biezacaCentrala;
    // The flags and cursors belong to whatever runs next; the image leaves them as they were.
    std::vector<std::pair<FlagiKlasy*, std::uint8_t>> flagi;
    for (FlagiKlasy* f : {&Strefa::flagi, &Element::flagi, &Pk::flagi, &Ls::flagi, &Lk::flagi,
                          &Blc::flagi, &Wio::flagi, &Wou::flagi, &Wmi::flagi, &Hrn::flagi,
                          &Xgn::flagi, &Xgn30::flagi, &Xrm::flagi, &Hva::flagi})
        flagi.emplace_back(f, f->przesylanie);
    ustawFlagiPliku(true);
    zerujKursory(c);
    std::vector<std::uint8_t> dane = zbudujObraz(c);
    // The cursors are zeroed again after the walk, so a later walk finds them at the start.
    zerujKursory(c);
    for (const auto& [f, wartosc] : flagi) f->ustalPrzesylanie(wartosc);
    return dane;
}

WynikPliku odczytajKonfiguracje(const std::string& sciezka, Otoczenie& otoczenie) {
    const auto dane = platform::czytajPlik(sciezka);
    if (!dane) {
        otoczenie.blad(komunikatBrakuPliku(sciezka));
        return WynikPliku::brakPliku;
    }
    if (plik != nullptr) plik->ustalOstatniKatalog(platform::katalogPliku(sciezka));
    return odczytajKonfiguracje(*dane, otoczenie);
}

WynikPliku odczytajKonfiguracje(std::span<const std::uint8_t> dane, Otoczenie& otoczenie) {
    Centrala& c = *biezacaCentrala;
    // Everything is checked before anything changes: a rejected file leaves the configuration,
    // the assignment stack and the transfer flags as they were.
    const std::size_t koniecRekordow = dane.size() >= dlugoscSumy ? dane.size() - dlugoscSumy : 0;
    if (dane.size() < dlugoscSumy ||
        sumaKontrolna(dane.first(koniecRekordow)) != czytaj16(dane, koniecRekordow)) {
        otoczenie.bladPliku();
        return WynikPliku::bladSumy;
    }
    const std::string_view tekstPliku(reinterpret_cast<const char*>(dane.data()), koniecRekordow);
    if (koniecRekordow < dlugoscNaglowka ||
        !c.czyTaSygnatura(tekstPliku.substr(0, dlugoscSygnatury)) ||
        Centrala::odczytajWersjePliku(tekstPliku.substr(dlugoscSygnatury, dlugoscStempla)) == 0) {
        otoczenie.bladPliku();
        return WynikPliku::bladFormatu;
    }

    otoczenie.zatrzymajPonawianie();
    // Every kind is first marked transferred, then the four stamp-dependent kinds are set from the
    // stamp, so the walk expects records only for the kinds that stamp carries.
    ustawFlagiPliku(false);
    const RodzajeWersji w = rodzajeWersji(tekstPliku.substr(dlugoscSygnatury, dlugoscStempla));
    Xgn::flagi.ustalPrzesylanie(w.xgn);
    Xgn30::flagi.ustalPrzesylanie(w.xgn30);
    Hva::flagi.ustalPrzesylanie(w.hva);
    Xrm::flagi.ustalPrzesylanie(w.xrm);
    zerujKursory(c);
    c.stos->wyczysc();

    WynikPliku wynik = WynikPliku::ok;
    std::size_t pozycja = dlugoscNaglowka;
    for (PrzejscieTablicy p(c); !p.koniec(); p.dalej()) {
        // A record needs its length byte and its whole body before the trailer. Example: a length
        // of 5 at position 20 puts the body at 21..25, so koniecRekordow must be at least 26.
        if (pozycja >= koniecRekordow || pozycja + 1 + dane[pozycja] > koniecRekordow) {
            // The file ends before the table does.
            otoczenie.bladPliku();
            wynik = WynikPliku::bladFormatu;
            break;
        }
        const std::size_t dlugosc = dane[pozycja];
        const auto rekord = dane.subspan(pozycja + 1, dlugosc);
        pozycja += 1 + dlugosc;
        // A non-zero code goes to the data error window without a retry choice; any answer but
        // zakoncz moves on to the next block.
        const int kod = p.biezacy().odczytajBlok(rekord);
        if (kod != 0 && otoczenie.bladDanych(p.podajIndeks(), p.biezacy().podajNazwe(), kod,
                                             false) == WyborBleduDanych::zakoncz) {
            wynik = WynikPliku::przerwano;
            break;
        }
    }
    // Trailing bytes are checked only after a complete walk; a stopped or short read keeps its own
    // result.
    if (wynik == WynikPliku::ok && pozycja != koniecRekordow) {
        // Bytes after the last record that the table has no place for.
        otoczenie.bladPliku();
        wynik = WynikPliku::bladFormatu;
    }
    // Once validation has passed, the configuration is marked changed on every outcome, even a
    // stopped read.
    c.ustalZmiany(1);
    otoczenie.odswiezOknoGlowne();
    otoczenie.wznowPonawianie();
    return wynik;
}
