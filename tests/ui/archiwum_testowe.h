// An event history archive filled with reads of a sample site, for the history window's tests
// and screenshot.
#pragma once

#include <cstdio>
#include <string>

#include "archive/archiwum.h"

// `liczba` events of site "Hala A", one a quarter of an hour from 2024-01-01 00:00, every tenth
// a fire alarm in zone 12 and the rest faults of line 2's elements, in one read; and the three
// alarms of an alarm memory read. True when the archive took them.
inline bool wypelnijArchiwum(const std::string& sciezka, int liczba) {
    archiwum::Archiwum a;
    if (a.otworz(sciezka, archiwum::Archiwum::Tryb::zapis) != archiwum::KodArchiwum::ok)
        return false;
    archiwum::OdczytDoArchiwum zdarzenia;
    zdarzenia.czas = "2024-05-01 10:00:00";
    zdarzenia.port = "/dev/ttyUSB0";
    zdarzenia.model = "MERAK 7800";
    zdarzenia.oprogramowanie = "4.0";
    zdarzenia.pierwszy = 1;
    zdarzenia.ostatni = liczba;
    zdarzenia.liczbaWPamieci = liczba;
    for (int i = 0; i < liczba; ++i) {
        const int minuty = i * 15;
        const int dzien = minuty / (24 * 60);
        char data[32];
        // 31 + 29 + 31 + 30 days from January: the dates stay valid for a few thousand records.
        const int miesiac = dzien < 31 ? 1 : dzien < 60 ? 2 : dzien < 91 ? 3 : 4;
        const int dzienMiesiaca = dzien -
                                  (miesiac == 1   ? 0
                                   : miesiac == 2 ? 31
                                   : miesiac == 3 ? 60
                                                  : 91) +
                                  1;
        std::snprintf(data, sizeof data, "2024-%02d-%02d %02d:%02d:00", miesiac, dzienMiesiaca,
                      minuty / 60 % 24, minuty % 60);
        const std::string tekst =
            i % 10 == 0 ? "ALARM I st.\nStrefa 12: Hala produkcyjna\n"
                        : "USZKODZENIE\nLinia 2 element " + std::to_string(i % 127 + 1) + "\n";
        zdarzenia.rekordy.push_back(tekst + data);
    }
    if (!a.dolacz("Hala A", zdarzenia)) return false;
    archiwum::OdczytDoArchiwum alarmy = zdarzenia;
    alarmy.rodzaj = archiwum::rodzajAlarmy;
    alarmy.rekordy = {"1 ALARM I st.\nStrefa 12\n2024-01-01 00:00:00",
                      "2 ALARM II st.\nStrefa 12\n2024-01-01 00:05:00",
                      "3 ALARM I st.\nStrefa 3\n2024-02-10 13:20:00"};
    alarmy.pierwszy = 1;
    alarmy.ostatni = alarmy.liczbaWPamieci = 3;
    return a.dolacz("Hala A", alarmy).has_value();
}
