/*
 * Wraps the platform serial device for one panel connection. The constructor sets line and
 * time-out defaults in memory; they reach the device only through ustawKonfiguracje and
 * ustawTimeouty after otworzPort. Sending takes two steps, zaladujNadawanie and then nadaj, and
 * receiving starts with odbierz. Each completion signals its own event, which czekaj waits on
 * together with the send-request and end events. The zamkniety flag blocks loading, sending and
 * reading, and kasuj counts send requests to mark the port as failed.
 */
#include "comm/port_rs.h"

#include <algorithm>
#include <cstring>
#include <span>

PortRS* portRS = nullptr;

PortRS::PortRS(const char* nazwa) {
    dcb.predkosc = 9600;
    dcb.bityDanych = 8;
    dcb.parzystosc = platform::Parzystosc::parzysta;
    dcb.bityStopu = 1;
    dcb.dtr = false;
    dcb.rts = false;
    // konfiguracja starts as the defaults and changes only in ustawKonfiguracje.
    konfiguracja = dcb;
    timeouty.readIntervalTimeout = 35;
    timeouty.readTotalTimeoutMultiplier = 10;
    timeouty.readTotalTimeoutConstant = 2000;
    timeouty.writeTotalTimeoutMultiplier = 0;
    timeouty.writeTotalTimeoutConstant = 0;
    // The wait list points at the events in index order, matching the indexes czekaj answers with.
    for (int i = 0; i < liczbaZdarzen; ++i) listaOczekiwania[i] = &zdarzenia[i];
    ustalNazwePortu(nazwa);
}

PortRS::~PortRS() {
    uchwyt.zamknij();
}

Otoczenie& PortRS::podajOtoczenie() {
    return otoczenie != nullptr ? *otoczenie : bezOkien;
}

void PortRS::ustalNazwePortu(const char* nazwa) {
    // Clearing first leaves a terminator after the name and removes any characters of a longer
    // earlier name. A null name leaves only the prefix.
    sciezka.fill('\0');
    std::memcpy(sciezka.data(), prefiksSciezki, dlugoscPrefiksu);
    if (nazwa == nullptr) return;
    std::size_t n = 0;
    while (n < maksDlugoscNazwy && nazwa[n] != '\0') ++n;
    std::memcpy(sciezka.data() + dlugoscPrefiksu, nazwa, n);
}

int PortRS::otworzPort() {
    // A failed open leaves the port marked closed; a successful one also clears the failure flag.
    if (uchwyt.otworz(sciezka.data()) != 0) {
        zamkniety = true;
        return 1;
    }
    zamkniety = false;
    awaria = false;
    return 0;
}

void PortRS::zamknijPort() {
    uchwyt.zamknij();
    // Marked closed too, so that reads and writes after a close are refused as after a failed
    // open, not started on a device that is gone.
    zamkniety = true;
}

bool PortRS::ustawKonfiguracje() {
    // The settings are recorded before the device call, so konfiguracja holds them even when the
    // device refuses them.
    konfiguracja = dcb;
    if (const int blad = uchwyt.ustawLinie(konfiguracja); blad != 0) {
        podajOtoczenie().komunikat("SetCommConfig Error = " + std::to_string(blad));
        return false;
    }
    return true;
}

bool PortRS::ustawTimeouty() {
    if (const int blad = uchwyt.ustawCzasy(timeouty); blad != 0) {
        podajOtoczenie().komunikat("SetCommTimeOuts.Error = " + std::to_string(blad));
        return false;
    }
    return true;
}

void PortRS::odczytajTimeouty() {
    uchwyt.podajCzasy(timeouty);
}

int PortRS::zaladujNadawanie(const std::uint8_t* dane, int dlugosc) {
    // The buffer is cleared even when the load is refused, so no old frame remains in it. On a bad
    // length, dlugoscNadawania is also reset, so a later nadaj sends nothing.
    nadawanie.fill(0);
    if (zamkniety) return 1;
    if (dlugosc < 0 || static_cast<std::size_t>(dlugosc) > nadawanie.size() ||
        (dane == nullptr && dlugosc > 0)) {
        dlugoscNadawania = 0;
        return 2;
    }
    std::copy_n(dane, dlugosc, nadawanie.begin());
    dlugoscNadawania = dlugosc;
    return 0;
}

void PortRS::nadaj() {
    if (zamkniety) return;
    // Sends dlugoscNadawania bytes, and wyslano receives the number written.
    uchwyt.rozpocznijZapis(std::span(nadawanie.data(), static_cast<std::size_t>(dlugoscNadawania)),
                           zdarzenia[nadanieGotowe], wyslano);
}

int PortRS::odbierz(int ile) {
    // The device must let go of the buffer before it is cleared.
    uchwyt.przerwijOdczyt();
    odbior.fill(0);
    if (zamkniety) return 1;
    // For example, a request for 300 bytes reads at most 256, and a negative request reads none.
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(ile, 0, rozmiarBufora));
    uchwyt.rozpocznijOdczyt(std::span(odbior.data(), n), zdarzenia[odbiorGotowy], odebrano);
    return 0;
}

void PortRS::zglos(int indeks) {
    if (indeks >= 0 && indeks < liczbaZdarzen) zdarzenia[indeks].zglos();
}

// Each handled send request (index 3) counts one, each seen completed write (index 1) restarts
// the count; the eleventh request without a write in between marks the port as failed.
void PortRS::kasuj(int indeks) {
    if (indeks == nadanieGotowe) licznikZadan = 0;
    if (indeks == zadanieWysylki) ++licznikZadan;
    if (indeks >= 0 && indeks < liczbaZdarzen) zdarzenia[indeks].kasuj();
    // For example, eleven resets of index 3 with no index 1 between them bring the count to 11,
    // which exceeds 10. awaria is then set and the count starts again from 0.
    if (licznikZadan > maksZadanBezNadania) {
        licznikZadan = 0;
        awaria = true;
    }
}

int PortRS::stanOdbioru(int indeks) const {
    if (indeks < 0 || indeks >= liczbaZdarzen) return 1;
    // The index only has to be in range; the answer comes from the first received byte for every
    // index, so a reply starting with a zero byte reads as nothing received.
    return odbior[0] != 0 ? 0 : 2;
}

int PortRS::czekaj() {
    return platform::czekajNaDowolne(listaOczekiwania);
}

int PortRS::czekaj(std::chrono::milliseconds limit) {
    return platform::czekajNaDowolne(listaOczekiwania, limit);
}
