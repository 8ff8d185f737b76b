// A search written as CSV and as the memory's XML document.
#include <gtest/gtest.h>

#include "archive/eksport_archiwum.h"

namespace {

using archiwum::ZnalezionyRekord;

// Two records shared by both tests: one with markup characters and its own date line, and one with
// quotes, a comma, a control byte and no record time.
const std::vector<ZnalezionyRekord> zdarzenia = {
    {archiwum::rodzajZdarzenia, "Załączenie strefy\nStrefa 3 <A&B>\n2024-03-04 10:00:00",
     "2024-03-04 10:00:00", "2024-05-01 08:00:00"},
    {archiwum::rodzajZdarzenia, "Wyłączenie \"serwis\", hala\x01", std::nullopt,
     "2024-04-01 08:00:00"},
};

TEST(Eksport, CsvZLiniamiWCudzyslowie) {
    // Rows end in CRLF and the header is always written; a missing time leaves the first field
    // empty, the memory kind is a word, and a text with a newline or quote is quoted with inner
    // quotes doubled, the control byte kept as it is.
    EXPECT_EQ(archiwum::csvWynikow(zdarzenia),
              "date,memory,text,first read\r\n"
              "2024-03-04 10:00:00,events,\"Załączenie strefy\nStrefa 3 <A&B>\n"
              "2024-03-04 10:00:00\",2024-05-01 08:00:00\r\n"
              ",events,\"Wyłączenie \"\"serwis\"\", hala\x01\",2024-04-01 08:00:00\r\n");
    // No records give the header row alone.
    EXPECT_EQ(archiwum::csvWynikow({}), "date,memory,text,first read\r\n");
}

TEST(Eksport, XmlJakDokumentOdczytu) {
    // Records are numbered from 1 in order; each text line becomes a message, except a line equal
    // to the record time, which becomes date; event entries are padded with empty messages to four
    // elements after nr; markup characters are escaped and the control byte becomes '#'.
    EXPECT_EQ(archiwum::xmlWynikow(archiwum::rodzajZdarzenia, zdarzenia),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><event_memory>"
              "<event><nr>1</nr><message>Załączenie strefy</message>"
              "<message>Strefa 3 &lt;A&amp;B&gt;</message><date>2024-03-04 10:00:00</date>"
              "<message></message></event>"
              "<event><nr>2</nr><message>Wyłączenie \"serwis\", hala#</message>"
              "<message></message><message></message><message></message></event>"
              "</event_memory>");
    // In alarm memory the first text line is the number, so nr is 12 here, not the position, and
    // no empty messages are added.
    const std::vector<ZnalezionyRekord> alarmy = {{archiwum::rodzajAlarmy,
                                                   "12\nAlarm od czujki dymu\n2023-01-09 08:00:00",
                                                   "2023-01-09 08:00:00", "2023-02-01 10:00:00"}};
    EXPECT_EQ(archiwum::xmlWynikow(archiwum::rodzajAlarmy, alarmy),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><alarm_memory>"
              "<event><nr>12</nr><message>Alarm od czujki dymu</message>"
              "<date>2023-01-09 08:00:00</date></event></alarm_memory>");
}

} // namespace
