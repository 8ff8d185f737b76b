#include "archive/wyszukiwanie.h"

#include <algorithm>
#include <cctype>

namespace archiwum {

// The user's words as an FTS5 query, all of them required, each quoted so that nothing the
// user types is read as an operator. A word with a letter also matches as the beginning of a
// longer word (Polish words change their endings); numbers match whole ("17" is zone 17, not
// 170); words in double quotes match as that sequence ("strefa 3"). Words without a letter or
// digit give no tokens and are left out.
std::string wyrazenieSlow(std::string_view slowa) {
    const auto litera = [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
    };
    const auto cyfra = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto odstep = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string wynik;
    std::size_t i = 0;
    while (i < slowa.size()) {
        if (odstep(slowa[i])) {
            ++i;
            continue;
        }
        const bool fraza = slowa[i] == '"';
        std::size_t koniec = i + 1;
        while (koniec < slowa.size() &&
               (fraza ? slowa[koniec] != '"' : !odstep(slowa[koniec]) && slowa[koniec] != '"'))
            ++koniec;
        const std::string_view slowo =
            slowa.substr(fraza ? i + 1 : i, koniec - (fraza ? i + 1 : i));
        i = fraza ? koniec + 1 : koniec;
        const bool zLitera = std::any_of(slowo.begin(), slowo.end(), litera);
        if (!zLitera && std::none_of(slowo.begin(), slowo.end(), cyfra)) continue;
        if (!wynik.empty()) wynik += ' ';
        wynik += '"';
        wynik += slowo;
        wynik += zLitera && !fraza ? "\"*" : "\"";
    }
    return wynik;
}

// The records found, newest first, as their ids alone: sorting tens of thousands of whole
// texts to show a hundred of them costs several times more than sorting their keys.
std::string sqlWyszukiwania(const Kryteria& k, bool zeSlowami) {
    const bool zDniami = !k.od.empty() || !k.doDnia.empty();
    // Words alone: the word index leads, so only the records it found are read (CROSS JOIN
    // keeps that order of the loops). With days the key's range leads and each record in it is
    // looked up among those the words found ("+" keeps the planner from the other way round):
    // a month is a few hundred records, a common word a hundred thousand.
    std::string sql = zeSlowami && !zDniami ? "SELECT r.id FROM records_text CROSS JOIN records r "
                                              "ON r.id = records_text.rowid "
                                              "WHERE records_text MATCH ?5 AND "
                                            : "SELECT r.id FROM records r WHERE ";
    sql += "r.site = ?1 AND r.memory = ?2";
    // Records without a date ('') have none in any range.
    if (!k.od.empty())
        sql += " AND r.happened_at >= ?3";
    else if (!k.doDnia.empty())
        sql += " AND r.happened_at > ''";
    if (!k.doDnia.empty()) sql += " AND r.happened_at < ?4";
    if (zeSlowami && zDniami)
        sql += " AND +r.id IN (SELECT rowid FROM records_text WHERE records_text MATCH ?5)";
    sql += " ORDER BY r.happened_at DESC, r.id DESC";
    if (k.limit > 0) sql += " LIMIT ?6";
    return sql;
}

} // namespace archiwum
