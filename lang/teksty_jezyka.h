// Texts of a language other than the current one, for reading what was written in another
// language than the program's: the column names of a table made by a copy of the program set to
// English, or typed by someone abroad.
#pragma once

#include <map>
#include <span>
#include <string>

// The texts of the numbers in UTF-8: "polish" gives the program's own table; any other name its
// library NAME_Lang.dll in `katalog` (letter case ignored). Numbers without a text are left out;
// a library that is missing or cannot be read gives no texts.
std::map<int, std::string> tekstyJezykaUtf8(const std::string& katalog, const std::string& nazwa,
                                            std::span<const int> numery);
