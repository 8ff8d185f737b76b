// How a search becomes SQL: the user's words as a query of the word index, and the statement
// that finds the records.
#pragma once

#include <string>
#include <string_view>

#include "archive/archiwum.h"

namespace archiwum {

// The words as an FTS5 query; empty when they hold no word.
std::string wyrazenieSlow(std::string_view slowa);

// The statement that gives the ids of the records found, newest first. Its parameters: ?1
// site id, ?2 memory kind, ?3 first day, ?4 the day after the last, ?5 the words' query, ?6 the
// limit; those the criteria do not use are left out.
std::string sqlWyszukiwania(const Kryteria& k, bool zeSlowami);

} // namespace archiwum
