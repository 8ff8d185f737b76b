/*
 * Turns search results into export text. csvWynikow writes one CRLF-ended row per record under a
 * fixed heading. xmlWynikow splits each record's text into lines and numbers the entries from 1 in
 * the given order before handing them to the memory document writer.
 */
#include "archive/eksport_archiwum.h"

#include "core/centrala.h"
#include "memory/dokument_pamieci.h"
#include "report/csv.h"

namespace archiwum {

namespace {

const char* nazwaRodzaju(int rodzaj) {
    // Any kind other than rodzajAlarmy is written as events.
    return rodzaj == rodzajAlarmy ? "alarms" : "events";
}

// A line for the document: the control characters XML cannot carry become "#", as they do in a
// read's export, and & < > are escaped.
std::string liniaXML(std::string_view linia) {
    std::string s(linia);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = '#';
    return Centrala::kodujXML(s);
}

} // namespace

std::string csvWynikow(const std::vector<ZnalezionyRekord>& wyniki) {
    std::string csv = "date,memory,text,first read\r\n";
    for (const ZnalezionyRekord& r : wyniki) {
        csv += poleCsv(r.czas.value_or("")) + ',' + nazwaRodzaju(r.rodzaj) + ',' +
               poleCsv(r.tekst) + ',' + poleCsv(r.odczytano) + "\r\n";
    }
    return csv;
}

std::string xmlWynikow(int rodzaj, const std::vector<ZnalezionyRekord>& wyniki) {
    std::vector<WpisDokumentuPamieci> wpisy;
    wpisy.reserve(wyniki.size());
    for (const ZnalezionyRekord& r : wyniki) {
        WpisDokumentuPamieci w;
        w.nr = static_cast<int>(wpisy.size()) + 1;
        std::size_t poczatek = 0;
        // A text without a line feed, or an empty one, still gives one line, while "a\nb" gives
        // the two lines "a" and "b".
        for (;;) {
            const std::size_t lf = r.tekst.find('\n', poczatek);
            w.linie.push_back(liniaXML(std::string_view(r.tekst).substr(
                poczatek, lf == std::string::npos ? std::string::npos : lf - poczatek)));
            if (lf == std::string::npos) break;
            poczatek = lf + 1;
        }
        wpisy.push_back(std::move(w));
    }
    return dokumentXMLPamieci(rodzaj == rodzajAlarmy, wpisy);
}

} // namespace archiwum
