/*
 * Tracks one read-out of the panel's event or alarm memory: the count the panel reported, the
 * range to read, and the records accepted so far. budujZapytanie asks for entry pierwsze +
 * liczbaOdczytanych, and dodajZdarzenie accepts only a block carrying that number before advancing
 * the count, which keeps requests and records in step. Range limits depend on the memory kind:
 * alarms are numbered from 0, events from 1.
 */
#include "memory/pamiec_zdarzen.h"

#include "core/slowa16.h"

PamiecZdarzen* pamiecZdarzen = nullptr;

int PamiecZdarzen::budujZapytanie(Bajty& wyjscie, std::uint8_t pierwszy) const {
    // Request layout: the given first byte, the 16-bit entry number at offset 1, the memory kind
    // at 3, and zero from offset 4 onward.
    const int nr = pierwsze + liczbaOdczytanych;
    wyjscie.assign(dlugoscZapytania, 0);
    wyjscie[0] = pierwszy;
    zapisz16(wyjscie, 1, nr);
    wyjscie[3] = rodzajPamieci;
    wyjscie[4] = 0;
    return dlugoscZapytania;
}

int PamiecZdarzen::odczytajStatus(std::span<const std::uint8_t> dane) {
    namespace r = rekord_zdarzenia;
    // A reply too short for the count, or with a count outside 1..maksZdarzen, returns 0 and
    // leaves liczbaZdarzen unchanged.
    if (dane.size() < r::liczba + 2) return 0;
    const int n = czytaj16(dane, r::liczba);
    if (n < 1 || n > maksZdarzen) return 0;
    liczbaZdarzen = n;
    return n;
}

int PamiecZdarzen::dodajZdarzenie(std::span<const std::uint8_t> dane) {
    if (liczbaOdczytanych >= maksZdarzen) return 1;
    auto z = std::make_unique<Zdarzenie>(liczbaZdarzen);
    // A block that fails to parse or carries any other number is refused and nothing is stored.
    if (z->odczytajBlok(dane) != 0 || z->podajNumer() != pierwsze + liczbaOdczytanych) return 1;
    const auto i = static_cast<std::size_t>(liczbaOdczytanych);
    // A slot is added only when none is left over at this index.
    if (rekordy.size() <= i) rekordy.resize(i + 1);
    rekordy[i] = std::move(z);
    ++liczbaOdczytanych;
    return 0;
}

int PamiecZdarzen::podajNajnizszy() const {
    // Alarms are numbered 0..n-1 and events 1..n.
    return czyAlarmy() ? 0 : 1;
}

int PamiecZdarzen::podajNajwyzszy() const {
    return czyAlarmy() ? liczbaZdarzen - 1 : liczbaZdarzen.load();
}

int PamiecZdarzen::ustalPierwsze(int n) {
    if (n < podajNajnizszy() || n > podajNajwyzszy()) return 1;
    pierwsze = n;
    return 0;
}

bool PamiecZdarzen::pominZdarzenie() {
    // The entry asked for is pierwsze + liczbaOdczytanych, and a record is accepted only under
    // that number: moving the start on keeps both in step.
    if (pierwsze + liczbaOdczytanych > ostatnie) return false;
    ++pierwsze;
    return true;
}

int PamiecZdarzen::ustalOstatnie(int n) {
    if (n < pierwsze || n < podajNajnizszy() || n > podajNajwyzszy()) return 1;
    ostatnie = n;
    return 0;
}

int PamiecZdarzen::ustalZakres(int od, int doNumeru) {
    if (czyAlarmy()) {
        // User numbers start at 1 over 0-based entries: alarms 1 to 5 become 0..4. Returns 1 for a
        // bad start and 2 for a bad end.
        if (ustalPierwsze(od - 1) != 0) return 1;
        return ustalOstatnie(doNumeru - 1) != 0 ? 2 : 0;
    }
    // The newest event is the highest panel number, so the user's upper number gives the first.
    const int n = liczbaZdarzen;
    // Example: with n = 100, user numbers 1..10 give first 91 and last 100; each return code names
    // the user's bound that failed. The first entry is set before the last because ustalOstatnie
    // checks against pierwsze.
    if (ustalPierwsze(n - doNumeru + 1) != 0) return 2;
    return ustalOstatnie(n - od + 1) != 0 ? 1 : 0;
}

int PamiecZdarzen::ustalLiczbeZdarzen(int n) {
    if (n < 0 || n > maksZdarzen) return 1;
    liczbaZdarzen = n;
    return 0;
}

int PamiecZdarzen::ustalLiczbeOdczytanych(int n) {
    // Only shrinks or keeps the count, dropping records beyond n.
    if (n < 0 || static_cast<std::size_t>(n) > rekordy.size()) return 1;
    liczbaOdczytanych = n;
    rekordy.resize(static_cast<std::size_t>(n));
    return 0;
}

int PamiecZdarzen::ustalRodzajPamieci(std::uint8_t rodzaj) {
    if (rodzaj != pamiecZdarzenRodzaj && rodzaj != pamiecAlarmowRodzaj) return 1;
    rodzajPamieci = rodzaj;
    return 0;
}

const Zdarzenie* PamiecZdarzen::podajZdarzenie(int i) const {
    // An index outside the records read gives nullptr.
    if (i < 0 || i >= liczbaOdczytanych) return nullptr;
    return rekordy[static_cast<std::size_t>(i)].get();
}
