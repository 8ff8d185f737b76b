// What a search found, written as a spreadsheet table or as the memory's XML document.
#pragma once

#include <string>
#include <vector>

#include "archive/archiwum.h"

namespace archiwum {

// RFC 4180 CSV in UTF-8, one heading row: date (from the record's date line, empty without
// one), memory ("events" or "alarms"), text (its lines separated by line feeds, within quotes),
// and when the record was first read. Rows in the order given.
std::string csvWynikow(const std::vector<ZnalezionyRekord>& wyniki);

// The <event_memory> or <alarm_memory> document a read's export writes, of the records in the
// order given. An event's <nr> counts from 1 for the first record, as the listing numbers the
// newest entry 1; an alarm's comes from its own first line.
std::string xmlWynikow(int rodzaj, const std::vector<ZnalezionyRekord>& wyniki);

} // namespace archiwum
