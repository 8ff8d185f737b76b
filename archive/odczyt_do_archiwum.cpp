/*
 * Converts a panel record's text to the archive's line-feed form.
 */
#include "archive/odczyt_do_archiwum.h"

namespace archiwum {

std::string tekstRekordu(std::string_view utf8) {
    std::string t;
    t.reserve(utf8.size());
    for (const char z : utf8) t += z == '\r' ? '\n' : z;
    // A text of only line feeds gives npos + 1 = 0, so it becomes empty.
    t.erase(t.find_last_not_of('\n') + 1);
    return t;
}

} // namespace archiwum
