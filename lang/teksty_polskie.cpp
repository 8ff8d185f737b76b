#include "lang/teksty_polskie.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The blocks as their files hold them; the table the program looks texts up in is sorted below,
// so a block may sit in whichever file suits it.
// clang-format off
constexpr TekstWbudowany zrodlo[] = {
#include "lang/teksty_wspolne.inc"
#include "lang/teksty_okien.inc"
#include "lang/teksty_przegladu.inc"
#include "lang/teksty_importu.inc"
#include "lang/teksty_aplikacji.inc"
#include "lang/teksty_pulpitu.inc"
#include "lang/teksty_okien_przegladu.inc"
#include "lang/teksty_zmian.inc"
#include "lang/teksty_okna_importu.inc"
};
// clang-format on

constexpr auto teksty = [] {
    std::array<TekstWbudowany, std::size(zrodlo)> t{};
    std::copy(std::begin(zrodlo), std::end(zrodlo), t.begin());
    std::sort(t.begin(), t.end(),
              [](const TekstWbudowany& a, const TekstWbudowany& b) { return a.numer < b.numer; });
    return t;
}();

// Two texts under one number would leave one of them unreachable.
static_assert(std::adjacent_find(teksty.begin(), teksty.end(),
                                 [](const TekstWbudowany& a, const TekstWbudowany& b) {
                                     return a.numer == b.numer;
                                 }) == teksty.end(),
              "a text number is used twice");

} // namespace

std::span<const TekstWbudowany> tekstyWbudowane() {
    return teksty;
}
