// The date line of a record.
#include <gtest/gtest.h>

#include "archive/data_rekordu.h"

namespace {

using archiwum::dataRekordu;

// Each case pairs a record text with the time expected from its date line, or nullopt: the date
// line need not be the first line, blanks around it are dropped, a missing seconds field becomes
// ":00", day-first dates with dots or dashes are put year first, and an impossible calendar value,
// trailing text or another order gives no time.
TEST(DataRekordu, PierwszaLiniaBedacaData) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> przypadki = {
        {"Alarm pożarowy\n2024-03-04 06:15:09", "2024-03-04 06:15:09"},
        {"Alarm\nStrefa 3\n2024-03-04 06:15\nCentrala 1", "2024-03-04 06:15:00"},
        {"1\nAlarm od czujki\n  2023-01-09 08:00:00  ", "2023-01-09 08:00:00"},
        {"Test\n04.03.2024 06:15:09", "2024-03-04 06:15:09"},
        {"Test\n04-03-2024", "2024-03-04"},
        {"Test\n2024/03/04T23:59:59", "2024-03-04 23:59:59"},
        {"Test\n2024-02-29 00:00:00", "2024-02-29 00:00:00"},
        // Not a date line: no record time.
        {"Test\n2023-02-29 10:00:00", std::nullopt},
        {"Test\n2024-03-04 24:00:00", std::nullopt},
        {"Test\n2024-03-04 10:60", std::nullopt},
        {"Test\n2024-03-04 10:00 Strefa 3", std::nullopt},
        {"Test\n2024-03.04", std::nullopt},
        {"Test\n03/04/2024", std::nullopt},
        {"20\nAlarm", std::nullopt},
        {"", std::nullopt},
    };
    // The text is streamed after a mismatch so the failing case is named in the output.
    for (const auto& [tekst, data] : przypadki) EXPECT_EQ(dataRekordu(tekst), data) << tekst;
}

// czyPoprawnyDzien takes only a whole zero-padded year-month-day that exists in the calendar, with
// no trailing blank; nastepnyDzien crosses a leap day and a year's end.
TEST(DataRekordu, DniWyszukiwania) {
    EXPECT_TRUE(archiwum::czyPoprawnyDzien("2024-02-29"));
    for (const char* zly : {"2023-02-29", "2024-3-04", "2024-03-04 ", "", "dzisiaj"})
        EXPECT_FALSE(archiwum::czyPoprawnyDzien(zly)) << zly;
    EXPECT_EQ(archiwum::nastepnyDzien("2024-02-28"), "2024-02-29");
    EXPECT_EQ(archiwum::nastepnyDzien("2024-12-31"), "2025-01-01");
}

} // namespace
