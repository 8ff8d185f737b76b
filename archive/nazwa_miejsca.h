// The names of sites: what the user gives, checked and tidied, and the default taken from a
// configuration file's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace archiwum {

constexpr std::size_t maksDlugoscNazwyMiejsca = 200; // bytes of UTF-8

// The name without blanks around it; none when it is empty, too long, not UTF-8 or holds a
// control character.
std::optional<std::string> nazwaMiejsca(std::string_view podana);

// The configuration file's name without its folder and extension ("/x/Hala A.ctr" -> "Hala A").
std::string domyslnaNazwaMiejsca(std::string_view sciezkaKonfiguracji);

} // namespace archiwum
