#include "lang/teksty_polskie.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The tables in the order of their files; the blocks of a file need not follow those of the
// file before it.
// clang-format off
constexpr TekstWbudowany tekstyPlikow[] = {
#include "lang/teksty_wspolne.inc"
#include "lang/teksty_okien.inc"
#include "lang/teksty_przegladu.inc"
#include "lang/teksty_aplikacji.inc"
};
// clang-format on

// Sorted by number once, when the program is compiled: lookups search it by halves.
constexpr auto teksty = [] {
    std::array<TekstWbudowany, std::size(tekstyPlikow)> t{};
    std::copy(std::begin(tekstyPlikow), std::end(tekstyPlikow), t.begin());
    std::sort(t.begin(), t.end(),
              [](const TekstWbudowany& a, const TekstWbudowany& b) { return a.numer < b.numer; });
    return t;
}();

} // namespace

std::span<const TekstWbudowany> tekstyWbudowane() {
    return teksty;
}
