/*
 * Holds an Xgn30 unit, with its unit zone and its BQA, BTZ and BKV modules, and moves it in
 * per-module blocks. A cursor made of a kind and an index selects the block. czyKolejnyBlok steps
 * the cursor from the unit through every BQA index and then through the PK indices up to the BKV
 * address. podajKlucz, ustalZapytanie, zapiszBlok, odczytajBlok and zapiszXML each act on the
 * block the cursor names. Module outputs keep a variant, two messages and k here; their zone
 * assignments stay in the assignment stack and are only read for the XML and the printout.
 */
#include "elements/outputs/xgn30.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/slowa16.h"
#include "core/xml.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn_wspolne.h"
#include "lang/formatowanie.h"
#include "lang/language.h"

// Class-wide settings shared by every Xgn30 record; czyDrukowac reads the print setting and
// czyPrzesylac the transfer setting.
FlagiKlasy Xgn30::flagi{1, 1};

namespace {

// Block layout, the same header in every block.
constexpr int bNumer = 0;
constexpr int bMaskaBqa = 4;
constexpr int bMaskaBtz = 5; // bit 4 BKV declared, bits 0-3 BTZ modules
constexpr int bRodzaj = 6;
constexpr int bIndeks = 7;
constexpr int bStrefa = 8;   // unit or BQA module zone, big-endian
constexpr int bWariant = 10; // BQA, or PK1 of a two-output module
constexpr int bWariantPk2 = 11;
constexpr int bAlarm = 14; // BQA, or PK1
// Each message field is dl bytes: PK1 alarm 14..45, PK2 alarm 46..77, PK1 fault 78..109 and PK2
// fault 110..141, so the fields lie back to back.
constexpr int bAlarmPk2 = 46;
constexpr int bUszkodzenie = 78; // BQA, or PK1
constexpr int bUszkodzeniePk2 = 110;
constexpr int bStrefyK = 142; // BQA, or PK1; big-endian
constexpr int bStrefyKPk2 = 144;
constexpr int dl = xgn::dlugoscKomunikatu;

constexpr int kodBqa = Stos::kodBqa;
// The outputs of both the BTZ modules and the BKV use the BTZ source code in the stack.
constexpr int kodPk = Stos::kodBtz;

// Each element is constructed in place from its 1-based index I+1, together with the unit number
// for BQA, so no element is default-built and then reassigned.
template <std::size_t N>
std::array<ModulBqa, N> utworzBqa(int numer) {
    return [numer]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ModulBqa, N>{ModulBqa(static_cast<int>(I) + 1, numer)...};
    }
    (std::make_index_sequence<N>());
}

template <std::size_t N>
std::array<ModulBtz, N> utworzBtz() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ModulBtz, N>{ModulBtz(static_cast<int>(I) + 1)...};
    }
    (std::make_index_sequence<N>());
}

} // namespace

// The unit zone starts equal to the unit number. BQA modules are numbered 1..liczba and carry the
// unit number; BTZ modules are numbered 1..liczba.
Xgn30::Xgn30(int numer)
    : ElementSystemu(140, 184, tekst(424) + std::to_string(numer)), numer(numer), strefa(numer),
      bqa(utworzBqa<ModulBqa::liczba>(numer)), btz(utworzBtz<ModulBtz::liczba>()) {}

// The range 0..0xFFFF matches the two-byte big-endian zone field.
int Xgn30::ustalStrefe(int s) {
    if (s < 0 || s > 0xFFFF) return 1;
    strefa = s;
    return 0;
}

int Xgn30::ustalMaskeBqa(int m) {
    if (m < 0 || m > 0xFF) return 1;
    maskaBqa = m;
    return 0;
}

// Only four bits are allowed, because bit 4 of the same block byte carries the BKV flag.
int Xgn30::ustalMaskeBtz(int m) {
    if (m < 0 || m > 0x0F) return 1;
    maskaBtz = m;
    return 0;
}

int Xgn30::ustalBkv(int b) {
    if (b != 0 && b != 1) return 1;
    bkvZadeklarowany = b;
    return 0;
}

ModulBqa* Xgn30::podajModulBqa(int i) {
    return i >= 1 && i <= ModulBqa::liczba ? &bqa[static_cast<std::size_t>(i - 1)] : nullptr;
}
const ModulBqa* Xgn30::podajModulBqa(int i) const {
    return i >= 1 && i <= ModulBqa::liczba ? &bqa[static_cast<std::size_t>(i - 1)] : nullptr;
}
ModulBtz* Xgn30::podajModulBtz(int i) {
    return i >= 1 && i <= ModulBtz::liczba ? &btz[static_cast<std::size_t>(i - 1)] : nullptr;
}
const ModulBtz* Xgn30::podajModulBtz(int i) const {
    return i >= 1 && i <= ModulBtz::liczba ? &btz[static_cast<std::size_t>(i - 1)] : nullptr;
}
ModulBkv* Xgn30::podajModulBkv(int i) {
    return i == 1 ? &bkv : nullptr;
}
const ModulBkv* Xgn30::podajModulBkv(int i) const {
    return i == 1 ? &bkv : nullptr;
}

// The BKV address is tested first, so it wins over a BTZ with the same index; any other address
// outside 1..ModulBtz::liczba gives null.
ModulPk* Xgn30::modulPk(int a) {
    if (a == ModulBkv::adres) return &bkv;
    return podajModulBtz(a);
}
const ModulPk* Xgn30::modulPk(int a) const {
    if (a == ModulBkv::adres) return &bkv;
    return podajModulBtz(a);
}

// E.g. maskaBtz 0b0101 declares BTZ 1 and 3, so a = 2 gives false.
bool Xgn30::czyModulPkZadeklarowany(int a) const {
    if (a == ModulBkv::adres) return bkvZadeklarowany != 0;
    return a >= 1 && a <= ModulBtz::liczba && ((maskaBtz >> (a - 1)) & 1) != 0;
}

// A BQA has a single output, returned only for subnumber 0. A PK source passes its subnumber (1 or
// 2) on to the module. Any other code gives null, and trybZrodla then returns 0.
const WyjscieModulu* Xgn30::wyjscieZrodla(int kod, int indeks, int podnumer) const {
    if (kod == kodBqa) {
        const ModulBqa* m = podajModulBqa(indeks);
        return m != nullptr && podnumer == 0 ? &m->wyjscie() : nullptr;
    }
    if (kod == kodPk) {
        const ModulPk* m = modulPk(indeks);
        return m != nullptr ? m->wyjscie(podnumer) : nullptr;
    }
    return nullptr;
}

int Xgn30::trybZrodla(int kod, int indeks, int podnumer) const {
    const WyjscieModulu* w = wyjscieZrodla(kod, indeks, podnumer);
    return w != nullptr ? w->trybPrzypisania() : 0;
}

int Xgn30::linia() const {
    return xgn::znajdzNaLinii(kodLinii, numer).linia;
}

int Xgn30::adres() const {
    return xgn::znajdzNaLinii(kodLinii, numer).adres;
}

bool Xgn30::czyZadeklarowany() const {
    return xgn::znajdzNaLinii(kodLinii, numer).zadeklarowany;
}

// Each block has its own key: the unit number from bit 16 up, the cursor kind in bits 8..15 and
// the index in bits 0..7.
std::uint32_t Xgn30::podajKlucz() const {
    return static_cast<std::uint32_t>(numer) << 16 | static_cast<std::uint32_t>(kursorRodzaj) << 8 |
           static_cast<std::uint32_t>(kursorIndeks);
}

// The order is unit, then BQA 1..liczba, then PK 1..ModulBkv::adres. After the last PK index the
// cursor is reset and false ends the sequence. Any kind other than unit or BQA is treated as PK.
bool Xgn30::czyKolejnyBlok() {
    if (kursorRodzaj == rodzajJednostka) {
        kursorRodzaj = rodzajBqa;
        kursorIndeks = 1;
    } else if (kursorRodzaj == rodzajBqa && kursorIndeks < ModulBqa::liczba) {
        ++kursorIndeks;
    } else if (kursorRodzaj == rodzajBqa) {
        kursorRodzaj = rodzajPk;
        kursorIndeks = 1;
    } else if (kursorIndeks < ModulBkv::adres) {
        ++kursorIndeks;
    } else {
        zerujKursor();
        return false;
    }
    return true;
}

// Four bytes: the given first byte, then the unit number and the cursor position, each cut to one
// byte.
int Xgn30::ustalZapytanie(Bajty& zapytanie, std::uint8_t pierwszy) {
    zapytanie = {pierwszy, static_cast<std::uint8_t>(numer), kursorRodzaj,
                 static_cast<std::uint8_t>(kursorIndeks)};
    return 4;
}

// The block is zero-filled first, so fields that the cursor kind does not use go out as 0.
void Xgn30::zapiszBlok(Bajty& blok) {
    blok.assign(dlugosc, 0);
    blok[bNumer] = static_cast<std::uint8_t>(numer);
    blok[bMaskaBqa] = static_cast<std::uint8_t>(maskaBqa);
    blok[bMaskaBtz] = static_cast<std::uint8_t>(bkvZadeklarowany << 4 | maskaBtz);
    blok[bRodzaj] = kursorRodzaj;
    blok[bIndeks] = static_cast<std::uint8_t>(kursorIndeks);
    auto wyjscie = [&blok](const WyjscieModulu& w, int bW, int bA, int bU, int bK) {
        blok[static_cast<std::size_t>(bW)] = static_cast<std::uint8_t>(w.wariant);
        xgn::zapiszKomunikat(blok, bA, w.komunikatAlarmu);
        xgn::zapiszKomunikat(blok, bU, w.komunikatUszkodzenia);
        zapisz16(blok, bK, w.strefyK);
    };
    if (kursorRodzaj == rodzajJednostka) {
        zapisz16(blok, bStrefa, strefa);
    } else if (kursorRodzaj == rodzajBqa) {
        if (const ModulBqa* m = podajModulBqa(kursorIndeks)) {
            zapisz16(blok, bStrefa, m->podajStrefe());
            wyjscie(m->wyjscie(), bWariant, bAlarm, bUszkodzenie, bStrefyK);
        }
    } else if (const ModulPk* m = modulPk(kursorIndeks)) {
        wyjscie(*m->wyjscie(1), bWariant, bAlarm, bUszkodzenie, bStrefyK);
        wyjscie(*m->wyjscie(2), bWariantPk2, bAlarmPk2, bUszkodzeniePk2, bStrefyKPk2);
    }
    // The modules' stack entries stay: they travel in the stack's own blocks.
}

// Returns 1 for an empty block, a wrong unit number or a module byte that names no module; 2 for a
// header that is too short; then 3 zone, 4 variant, 5 messages and 6 k. The masks are stored once
// the header passes, and each field is stored before the next length check, so a block refused
// with 3..6 has already changed what came before.
int Xgn30::odczytajBlok(std::span<const std::uint8_t> blok) {
    const std::size_t n = blok.size();
    if (n <= bNumer || blok[bNumer] != numer) return 1;
    if (n <= bIndeks) return 2;
    const int rodzaj = blok[bRodzaj];
    const int indeks = blok[bIndeks];
    // A module byte that names no module would index past the unit's modules.
    ModulBqa* modulBqa = rodzaj == rodzajBqa ? podajModulBqa(indeks) : nullptr;
    ModulPk* modulDwa = nullptr;
    // For a PK block the cursor position, not the block's index byte, selects the BKV; otherwise
    // the index byte picks a BTZ.
    if (rodzaj == rodzajPk)
        modulDwa = kursorRodzaj == rodzajPk && kursorIndeks == ModulBkv::adres
                       ? static_cast<ModulPk*>(&bkv)
                       : static_cast<ModulPk*>(podajModulBtz(indeks));
    if ((rodzaj == rodzajBqa && modulBqa == nullptr) || (rodzaj == rodzajPk && modulDwa == nullptr))
        return 1;
    maskaBqa = blok[bMaskaBqa];
    maskaBtz = blok[bMaskaBtz] & 0x0F;
    bkvZadeklarowany = (blok[bMaskaBtz] >> 4) & 1;

    if (rodzaj == rodzajJednostka) {
        if (n < bStrefa + 2u) return 3;
        strefa = czytaj16(blok, bStrefa);
        return 0;
    }
    auto ma = [n](int od, int ile) { return n >= static_cast<std::size_t>(od + ile); };
    if (modulBqa != nullptr) {
        if (!ma(bStrefa, 2)) return 3;
        if (modulBqa->ustalStrefe(czytaj16(blok, bStrefa)) != 0) return 3;
        WyjscieModulu& w = modulBqa->wyjscie();
        if (!ma(bWariant, 1) || w.ustalWariant(blok[bWariant]) != 0) return 4;
        // One length check covers both messages because the fault field lies after the alarm
        // field: 78 + 32 = 110 bytes are needed.
        if (!ma(bUszkodzenie, dl)) return 5;
        w.komunikatAlarmu = xgn::czytajKomunikat(blok, bAlarm);
        w.komunikatUszkodzenia = xgn::czytajKomunikat(blok, bUszkodzenie);
        if (!ma(bStrefyK, 2)) return 6;
        w.ustalStrefyK(czytaj16(blok, bStrefyK));
        return 0;
    }
    if (modulDwa != nullptr) {
        WyjscieModulu& w1 = *modulDwa->wyjscie(1);
        WyjscieModulu& w2 = *modulDwa->wyjscie(2);
        // n >= 12 covers both variant bytes, at 10 and 11.
        if (!ma(bWariantPk2, 1)) return 4;
        // A variant this firmware does not take is skipped: the block is not refused for it.
        w1.ustalWariant(blok[bWariant]);
        w2.ustalWariant(blok[bWariantPk2]);
        // 110 + 32 = 142 bytes cover all four PK messages.
        if (!ma(bUszkodzeniePk2, dl)) return 5;
        w1.komunikatAlarmu = xgn::czytajKomunikat(blok, bAlarm);
        w2.komunikatAlarmu = xgn::czytajKomunikat(blok, bAlarmPk2);
        w1.komunikatUszkodzenia = xgn::czytajKomunikat(blok, bUszkodzenie);
        w2.komunikatUszkodzenia = xgn::czytajKomunikat(blok, bUszkodzeniePk2);
        if (!ma(bStrefyKPk2, 2)) return 6;
        w1.ustalStrefyK(czytaj16(blok, bStrefyK));
        w2.ustalStrefyK(czytaj16(blok, bStrefyKPk2));
    }
    // A kind byte that is none of unit, BQA or PK also ends here, with only the masks changed.
    return 0;
}

// Group bit 4 writes module records and bit 16 writes output records. A module is written only
// when it is declared: the unit on its line, a BQA by its mask bit, a PK module by
// czyModulPkZadeklarowany.
void Xgn30::zapiszXML(std::string& bufor, std::uint8_t grupy) {
    const std::uint32_t klucz = podajKlucz();
    // Zones are listed only for an output in zone mode, with the stack source chosen as BQA or PK
    // by cursor kind; zones_k is written only for a k-of-n variant.
    auto wyjscieXML = [&](const WyjscieModulu& w, std::uint32_t id, int sprzet, int podnumer) {
        bufor += "<output>";
        dopiszIdXML(bufor, id);
        dopiszXML(bufor, "hardware_type", sprzet);
        dopiszXML(bufor, "variant", w.wariant);
        if (xgn::czyKzN(w.wariant)) dopiszXML(bufor, "zones_k", w.strefyK);
        if (w.trybPrzypisania() == Stos::trybStrefy)
            xgn::dopiszStrefyXML(bufor, xgn::przypisania(kursorRodzaj == rodzajBqa ? kodBqa : kodPk,
                                                         numer, podnumer, kursorIndeks));
        dopiszTekstXML(bufor, "tech_alarm_message", w.komunikatAlarmu);
        dopiszTekstXML(bufor, "fault_message", w.komunikatUszkodzenia);
        bufor += "</output>";
    };
    // nr counts every output passed in, so PK2 keeps nr 2 even when PK1 is unused (variant 0) and
    // left out. The id puts nr at bit 28: output 2 ors 0x20000000 into the key.
    auto wyjsciaModulu = [&](std::initializer_list<const WyjscieModulu*> wyjscia) {
        bufor += "<outputs>";
        int nr = 1;
        for (const WyjscieModulu* w : wyjscia) {
            if (w->wariant > 0) {
                bufor += "<output>";
                dopiszXML(bufor, "nr", nr);
                dopiszIdXML(bufor, klucz | static_cast<std::uint32_t>(nr) << 28);
                bufor += "</output>";
            }
            ++nr;
        }
        bufor += "</outputs>";
    };

    if (kursorRodzaj == rodzajJednostka) {
        if ((grupy & 4) == 0 || !czyZadeklarowany()) return;
        bufor += "<module>";
        dopiszIdXML(bufor, klucz);
        dopiszXML(bufor, "zone", strefa);
        bufor += "</module>";
    } else if (kursorRodzaj == rodzajBqa) {
        const ModulBqa* m = podajModulBqa(kursorIndeks);
        if (m == nullptr || ((maskaBqa >> (kursorIndeks - 1)) & 1) == 0) return;
        const WyjscieModulu& w = m->wyjscie();
        if ((grupy & 4) != 0) {
            bufor += "<module>";
            dopiszIdXML(bufor, klucz);
            dopiszXML(bufor, "zone", m->podajStrefe());
            wyjsciaModulu({&w});
            bufor += "</module>";
        }
        // 0x10000000 is output number 1 at bit 28, the same id that the module record lists for
        // this output. Hardware type 2 marks a BQA output, 1 a PK output.
        if ((grupy & 16) != 0 && w.wariant > 0) wyjscieXML(w, klucz | 0x10000000u, 2, 0);
    } else {
        const ModulPk* m = modulPk(kursorIndeks);
        if (m == nullptr || !czyModulPkZadeklarowany(kursorIndeks)) return;
        if ((grupy & 4) != 0) {
            bufor += "<module>";
            dopiszIdXML(bufor, klucz);
            wyjsciaModulu({m->wyjscie(1), m->wyjscie(2)});
            bufor += "</module>";
        }
        if ((grupy & 16) != 0) {
            for (int pk = 1; pk <= 2; ++pk) {
                const WyjscieModulu& w = *m->wyjscie(pk);
                if (w.wariant > 0)
                    wyjscieXML(w, klucz | static_cast<std::uint32_t>(pk) << 28, 1, pk);
            }
        }
    }
}

// Returns the rows written: 2 for the unit, 2 per output plus one per assignment cell beyond the
// second, 1 per PK module title and 1 for the closing rule.
int Xgn30::drukujWiersz(std::string& bufor) {
    const auto p = xgn::znajdzNaLinii(kodLinii, numer);
    int wiersze = 0;
    // Cells 0 and 1 go into the output's own two rows, and each further cell gets a row of its
    // own.
    auto dalszeOpisy = [&](const std::vector<std::string>& opisy) {
        for (std::size_t i = 2; i < opisy.size(); ++i, ++wiersze)
            bufor += sformatuj("|     |     |        |         |       |      |        "
                               "                          |%-32s|\n",
                               opisy[i].c_str());
    };
    auto opisyWyjscia = [&](const WyjscieModulu& w, int kod, int podnumer, int indeks) {
        auto opisy = xgn::opisyPrzypisan(w.trybPrzypisania(),
                                         xgn::przypisania(kod, numer, podnumer, indeks));
        // Padded to two cells so that both main rows always have a string to print.
        if (opisy.size() < 2) opisy.resize(2);
        return opisy;
    };
    // The unit itself takes no assignments.
    bufor += formatujTekst(473, numer, p.linia, p.adres, strefa, "", "");
    wiersze += 2;
    for (const ModulBqa& m : bqa) {
        if (((maskaBqa >> (m.podajIndeks() - 1)) & 1) == 0) continue;
        const WyjscieModulu& w = m.wyjscie();
        const auto opisy = opisyWyjscia(w, kodBqa, 0, m.podajIndeks());
        bufor +=
            sformatuj("|     |     |        |  BQA %d  |   %-2d  |  %-4d| %s |%-32s|\n"
                      "|     |     |        |         |       |      | %s |%-32s|\n",
                      m.podajIndeks(), w.wariant, m.podajStrefe(), w.komunikatUszkodzenia.c_str(),
                      opisy[0].c_str(), w.komunikatAlarmu.c_str(), opisy[1].c_str());
        wiersze += 2;
        dalszeOpisy(opisy);
    }
    auto modulPkWiersze = [&](const ModulPk& m, int adres, const std::string& tytul) {
        bufor += "|     |     |        |" + tytul + "|       |  -   |" + std::string(34, ' ') +
                 '|' + std::string(32, ' ') + "|\n";
        ++wiersze;
        for (int pk = 1; pk <= 2; ++pk) {
            const WyjscieModulu& w = *m.wyjscie(pk);
            const auto opisy = opisyWyjscia(w, kodPk, pk, adres);
            bufor += sformatuj("|     |     |        |     PK%d |   %-2d  |      | %s |%-32s|\n"
                               "|     |     |        |         |       |      | %s |%-32s|\n",
                               pk, w.wariant, w.komunikatUszkodzenia.c_str(), opisy[0].c_str(),
                               w.komunikatAlarmu.c_str(), opisy[1].c_str());
            wiersze += 2;
            dalszeOpisy(opisy);
        }
    };
    // The BKV is printed before the BTZ modules.
    if (bkvZadeklarowany != 0) modulPkWiersze(bkv, ModulBkv::adres, "   BKV   ");
    for (const ModulBtz& m : btz) {
        if (czyModulPkZadeklarowany(m.podajIndeks()))
            modulPkWiersze(m, m.podajIndeks(), sformatuj("  BTZ %d  ", m.podajIndeks()));
    }
    bufor += '|' + std::string(113, '-') + "|\n";
    return wiersze + 1;
}

void Xgn30::drukujNaglowek(std::string& bufor) {
    bufor += tekst(472);
}

// 0 prints nothing, 2 prints every unit, and any other value prints only units found on a line.
bool Xgn30::czyDrukowac() const {
    if (flagi.drukowanie == 0) return false;
    return flagi.drukowanie == 2 || czyZadeklarowany();
}
