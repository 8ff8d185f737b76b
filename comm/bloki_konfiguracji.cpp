/*
 * Builds the configuration's objects and their blocks by walking the root's element table with
 * PrzejscieTablicy while the root is made the current one. Each step of the walk yields one block
 * from the element it stands on. Consecutive steps with the same IdObiektu are folded into one
 * object. For the stack, the id carries the packed cursor key, so each source becomes an object of
 * its own. The stack and XGN 300 cursors are reset before and after the walk, because the walk
 * moves them.
 */
#include "comm/bloki_konfiguracji.h"

#include <algorithm>
#include <array>

#include "comm/odpowiedz.h"
#include "core/centrala.h"
#include "core/jako_biezaca.h"
#include "core/przejscie_tablicy.h"
#include "core/rodzaje_tablicy.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/stos_uklad.h"
#include "elements/outputs/xgn30.h"

namespace {

// Resetting before the walk makes each paged element start from its first page, and resetting
// after it leaves the cursors at their start for callers. A null stack or unit pointer is skipped.
void zerujKursory(Centrala& c) {
    if (c.stos != nullptr) c.stos->zerujKursor();
    for (int i = 0; i < c.liczbaXgn30; ++i)
        if (c.xgn30[static_cast<std::size_t>(i)] != nullptr)
            c.xgn30[static_cast<std::size_t>(i)]->zerujKursor();
}

// Packs the key fields into one value: kod goes to bits 40-47, numer to 24-39, podnumer to 16-23
// and indeks to 0-7, and bits 8-15 stay zero. For example, kod 2, numer 1, podnumer 3 and indeks 0
// give 0x0000020001030000.
std::uint64_t spakuj(const Stos::Klucz& k) {
    return static_cast<std::uint64_t>(k.kod & 0xFF) << 40 |
           static_cast<std::uint64_t>(k.numer & 0xFFFF) << 24 |
           static_cast<std::uint64_t>(k.podnumer & 0xFF) << 16 |
           static_cast<std::uint64_t>(k.indeks & 0xFF);
}

// A WOU device's eight outputs have eight lists under one device name: the output tells them
// apart.
std::string nazwaKlucza(const Stos& s, const Stos::Klucz& k) {
    std::string n = s.opisKlucza(k);
    // For example, a WOU key with podnumer 5 gets "/5" after the device's description.
    if (k.kod == Stos::kodWou) n += "/" + std::to_string(k.podnumer);
    return n;
}

// An element counts as in use when zapiszXML writes any text for it with the flags given here; an
// empty result means not in use.
bool wUzyciu(ElementSystemu& e) {
    std::string xml;
    e.zapiszXML(xml, 0x1F);
    return !xml.empty();
}

// Captures one element's block at the walk's current position: the write and read function
// numbers, the written record, the read request and the shortest acceptable reply.
BlokKonfiguracji blokElementu(ElementSystemu& e, Bajty& robocze) {
    BlokKonfiguracji b;
    b.nrZapisu = e.podajNrFunkcjiZapisu();
    b.nrOdczytu = e.podajNrFunkcjiOdczytu();
    e.zapiszBlok(robocze);
    // A write sends the stated length of the record, as the engine does.
    const auto n = static_cast<std::size_t>(std::max(0, e.podajDlugoscBloku()));
    // The copy never runs past what the scratch buffer holds. A stated length of 20 with 16 bytes
    // in the buffer keeps 16 bytes, and a negative length keeps none.
    b.dane.assign(robocze.begin(),
                  robocze.begin() + static_cast<std::ptrdiff_t>(std::min(n, robocze.size())));
    const int z = e.ustalZapytanie(b.zapytanie, 0);
    // The returned request length is clamped to the buffer's size, so a negative answer empties
    // the request and an oversized one keeps it whole.
    b.zapytanie.resize(
        static_cast<std::size_t>(std::clamp<int>(z, 0, static_cast<int>(b.zapytanie.size()))));
    b.najkrotszy = najkrotszyBlok(e);
    return b;
}

} // namespace

BlokListy BlokKonfiguracji::doZapisu(const std::string& nazwa) const {
    return {nrZapisu, dane, 0, nazwa, std::nullopt};
}

BlokListy BlokKonfiguracji::doOdczytu(const std::string& nazwa) const {
    return {nrOdczytu, zapytanie, najkrotszy, nazwa, std::nullopt};
}

std::vector<ObiektKonfiguracji> obiektyKonfiguracji(Centrala& c) {
    const JakoBiezaca jako(c);
    zerujKursory(c);
    std::vector<ObiektKonfiguracji> obiekty;
    Bajty robocze;
    for (PrzejscieTablicy p(c); !p.koniec(); p.dalej()) {
        ElementSystemu& e = p.biezacy();
        const int i = p.podajIndeks();
        // Only the stack entry takes a key from its cursor. Every other entry, and the stack when
        // its pointer is null, uses key 0.
        const bool stos = i == c.indStos && c.stos != nullptr;
        const IdObiektu id{i, stos ? spakuj(c.stos->podajKursor()) : 0};
        // A new object starts only when the id differs from the previous one. An id that comes
        // back after a different one would open a second object.
        if (obiekty.empty() || obiekty.back().id != id) {
            ObiektKonfiguracji o;
            o.id = id;
            o.rodzaj = rodzajWpisu(c, i);
            o.nazwa = stos ? nazwaKlucza(*c.stos, c.stos->podajKursor()) : e.podajNazwe();
            // A stack source is never judged by XML. It becomes in use further down when one of
            // its blocks shows a nonzero count.
            o.wUzyciu = !stos && wUzyciu(e);
            obiekty.push_back(std::move(o));
        }
        ObiektKonfiguracji& o = obiekty.back();
        o.bloki.push_back(blokElementu(e, robocze));
        const Bajty& dane = o.bloki.back().dane;
        // The two bytes at bRazem are read only when the block reaches past them. A nonzero byte
        // in either marks the source as in use, and the mark stays set for its later blocks.
        if (stos && dane.size() > static_cast<std::size_t>(stos_uklad::bRazem + 1))
            o.wUzyciu =
                o.wUzyciu || dane[stos_uklad::bRazem] != 0 || dane[stos_uklad::bRazem + 1] != 0;
    }
    zerujKursory(c);
    return obiekty;
}
