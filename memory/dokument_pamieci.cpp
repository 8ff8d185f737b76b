/*
 * Builds the printed listing and the XML document from the records a PamiecZdarzen holds.
 * kolejnosc fixes one order for both: alarm records reversed, events in reading order. The XML
 * path copies each record's ready-made lines into a WpisDokumentuPamieci and passes them to the
 * generic builder, which other sources of records can call directly.
 */
#include "memory/dokument_pamieci.h"

#include <algorithm>

#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"

namespace {

// The user numbers events from the newest, 1 = newest.
int numerUzytkownika(const PamiecZdarzen& p, const Zdarzenie& z) {
    // Example: with 100 events, the record numbered 100 is shown as 1 and the one numbered 1 as
    // 100.
    return p.podajLiczbeZdarzen() - z.podajNumer() + 1;
}

// Records in the order the listing and the document show them.
std::vector<const Zdarzenie*> kolejnosc(const PamiecZdarzen& p) {
    std::vector<const Zdarzenie*> wynik;
    const int n = p.podajLiczbeOdczytanych();
    for (int i = 0; i < n; ++i) {
        // Alarms start from the last record read.
        const int k = p.czyAlarmy() ? n - 1 - i : i;
        wynik.push_back(p.podajZdarzenie(k));
    }
    return wynik;
}

void dopiszLinie(std::string& b, std::string_view znacznik, const WpisDokumentuPamieci& w,
                 std::size_t k) {
    b += '<';
    b += znacznik;
    b += '>';
    // A line number past the record's lines still writes the element, left empty.
    if (k >= 1 && k <= w.linie.size()) b += w.linie[k - 1];
    b += "</";
    b += znacznik;
    b += '>';
}

} // namespace

std::vector<std::string> liniePamieci(const PamiecZdarzen& p, std::string_view nazwaCentrali,
                                      std::string_view data, std::string_view czas) {
    std::vector<std::string> linie;
    linie.emplace_back(nazwaCentrali);
    // Title 374 for alarms and 373 for events; the date and time follow the prefixes 375 and 376.
    linie.push_back(tekst(p.czyAlarmy() ? 374 : 373));
    linie.push_back(tekst(375) + std::string(data) + " " + tekst(376) + std::string(czas));
    linie.emplace_back();
    for (const Zdarzenie* z : kolejnosc(p)) {
        if (!p.czyAlarmy())
            linie.push_back("---" + std::to_string(numerUzytkownika(p, *z)) + "---");
        std::string wiersz = z->podajWydruk();
        // Cut to 512 bytes before splitting; text after the last line feed becomes its own line, a
        // trailing line feed adds no empty line, and an empty printout adds no line.
        wiersz.resize(std::min<std::size_t>(wiersz.size(), 512));
        // Each line feed ends a line.
        std::size_t poczatek = 0;
        for (std::size_t lf; (lf = wiersz.find('\n', poczatek)) != std::string::npos;
             poczatek = lf + 1)
            linie.push_back(wiersz.substr(poczatek, lf - poczatek));
        if (poczatek < wiersz.size()) linie.push_back(wiersz.substr(poczatek));
    }
    return linie;
}

std::string dokumentXMLPamieci(const PamiecZdarzen& p) {
    const bool alarmy = p.czyAlarmy();
    std::vector<WpisDokumentuPamieci> wpisy;
    for (const Zdarzenie* z : kolejnosc(p)) {
        WpisDokumentuPamieci w;
        w.nr = alarmy ? 0 : numerUzytkownika(p, *z);
        for (int k = 1; k <= (alarmy ? 3 : 4); ++k) w.linie.push_back(z->podajLinieXML(k));
        wpisy.push_back(std::move(w));
    }
    return dokumentXMLPamieci(alarmy, wpisy);
}

std::string dokumentXMLPamieci(bool alarmy, const std::vector<WpisDokumentuPamieci>& wpisy) {
    std::string b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    b += alarmy ? "<alarm_memory>" : "<event_memory>";
    for (const WpisDokumentuPamieci& w : wpisy) {
        b += "<event>";
        if (alarmy) {
            dopiszLinie(b, "nr", w, 1);
            dopiszLinie(b, "message", w, 2);
            dopiszLinie(b, "date", w, 3);
        } else {
            b += "<nr>" + std::to_string(w.nr) + "</nr>";
            dopiszLinie(b, "message", w, 1);
            // A line that starts with a year of this century is the entry's date.
            for (std::size_t k = 2; k <= 4; ++k) {
                const bool data = k <= w.linie.size() && w.linie[k - 1].starts_with("20");
                dopiszLinie(b, data ? "date" : "message", w, k);
            }
        }
        b += "</event>";
    }
    b += alarmy ? "</alarm_memory>" : "</event_memory>";
    return b;
}
