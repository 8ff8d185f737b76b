/*
 * Keeps one XRM sub-panel (its PU and PK outputs, the two LK inputs and the BHU module's outputs)
 * and moves it to and from one record of xrm_uklad::dlugosc bytes at the offsets named in
 * xrm_uklad. zapiszBlok fills the whole record from the fields, while odczytajBlok checks the
 * record field by field in a fixed order and returns the error code of the first field that is too
 * short or out of range. Fields read before such a failure keep their new values. The line and
 * address come from the line element of the current panel whose type and number match this unit,
 * and the key is built from them. Assignments go through the current panel's stack under
 * Stos::kodXrm, the unit number and an output's subnumber.
 */
#include "elements/outputs/xrm.h"

#include <algorithm>

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xrm_uklad.h"
#include "lang/language.h"

FlagiKlasy Xrm::flagi{1, 1};

namespace {

constexpr std::uint8_t kodZapisuXrm = 142;
constexpr std::uint8_t kodOdczytuXrm = 187;
constexpr int tekstNazwy = 469;
// ORed into bits 8..15 of the key, above the unit number's low byte and below the address.
constexpr std::uint32_t znacznikKlucza = 0x6700;

// Assignment pruning in zapiszBlok runs only when this holds: a current panel that reports the
// extended format.
bool czyModelCentrali() {
    return biezacaCentrala != nullptr && biezacaCentrala->podajFormatRozszerzony() != 0;
}

// Reads exactly `szerokosc` bytes from `od`. The caller must check first that the record is long
// enough, as odczytajBlok does with `brakuje`.
std::string czytajPole(std::span<const std::uint8_t> blok, int od, int szerokosc) {
    return ElementSystemu::dekodujTekst(std::string_view(
        reinterpret_cast<const char*>(blok.data() + od), static_cast<std::size_t>(szerokosc)));
}

// Copies the encoded text cut to the field width. A shorter text leaves the rest of the field as
// it was, which is zeros in zapiszBlok because the record is cleared first. The record must
// already be long enough.
void zapiszTekst(Bajty& blok, int od, int szerokosc, const std::string& t) {
    const std::string z = ElementSystemu::kodujTekst(t);
    const std::size_t n = std::min(z.size(), static_cast<std::size_t>(szerokosc));
    std::copy_n(z.begin(), n, blok.begin() + od);
}

} // namespace

// The two inputs are always created as LK1 and LK2, each with its own default messages.
Xrm::Xrm(int numer)
    : ElementSystemu(kodZapisuXrm, kodOdczytuXrm, tekst(tekstNazwy) + std::to_string(numer)),
      numer(numer), lk{XrmWejscie(1), XrmWejscie(2)} {}

// Only 0 or 1 is taken. Any other value returns 1 and leaves the output unchanged.
int Xrm::ustalPu(int pu) {
    if (pu != 0 && pu != 1) return 1;
    wyjsciePu = pu;
    return 0;
}

int Xrm::ustalBhu(int obecny) {
    return bhu.ustalObecny(obecny);
}

// Maps a subnumber to an output. podnumerPk gives the PK output. Subnumbers from
// podnumerPierwszegoLs onwards give BHU output n = podnumer - podnumerPierwszegoLs + 1, so the
// first one gives output 1. Anything else gives 0.
int Xrm::trybPodnumeru(int podnumer) const {
    if (podnumer == podnumerPk) return trybPrzypisaniaPk();
    const int n = podnumer - podnumerPierwszegoLs + 1;
    if (n >= 1 && n <= XrmBhu::liczbaWyjsc) return trybPrzypisaniaLs(n);
    return 0;
}

// Empty when there is no current panel or stack; the XML export reads each pair as a zone and a
// panel number.
std::vector<std::pair<int, int>> Xrm::podajPrzypisania(int podnumer) const {
    std::vector<std::pair<int, int>> pary;
    if (biezacaCentrala != nullptr && biezacaCentrala->stos != nullptr)
        biezacaCentrala->stos->podajPrzypisania(Stos::kodXrm, numer, podnumer, 0, pary);
    return pary;
}

// Scans line elements only as far as both the declared count and the vector allow. It returns the
// first element of kodTypuLinii whose number equals this unit's, or null while the table is
// unbuilt.
const Element* Xrm::elementLinii() const {
    const Centrala* c = biezacaCentrala;
    if (c == nullptr || !c->czyTablicaZbudowana()) return nullptr;
    const int elementow =
        std::min(c->liczbaElementowLinii, static_cast<int>(c->elementyLinii.size()));
    for (int i = 0; i < elementow; ++i) {
        const Element* e = c->elementyLinii[static_cast<std::size_t>(i)];
        if (e != nullptr && e->podajTyp().podajKod() == kodTypuLinii &&
            e->podajTyp().podajNumer() == numer)
            return e;
    }
    return nullptr;
}

int Xrm::linia() const {
    const Element* e = elementLinii();
    return e != nullptr ? e->podajLinie() : 0;
}

int Xrm::adres() const {
    const Element* e = elementLinii();
    return e != nullptr ? e->podajAdres() : 0;
}

std::uint32_t Xrm::podajKlucz() const {
    const Element* e = elementLinii();
    const auto l = static_cast<std::uint32_t>(e != nullptr ? e->podajLinie() : 0);
    const auto a = static_cast<std::uint32_t>(e != nullptr ? e->podajAdres() : 0);
    return ((l << 24) & 0x0FFFFFFFu) | ((a << 16) & 0x00FFFFFFu) | znacznikKlucza |
           (static_cast<std::uint32_t>(numer) & 0xFFu);
}

int Xrm::podajDlugoscBloku() const {
    return xrm_uklad::dlugosc;
}

void Xrm::zapiszBlok(Bajty& blok) {
    using namespace xrm_uklad;
    // Clearing the whole record first makes unwritten bytes and the tails of short texts zero.
    blok.assign(dlugosc, 0);
    blok[bNumer] = static_cast<std::uint8_t>(numer);
    blok[bBhuObecny] = static_cast<std::uint8_t>(bhu.podajObecny());
    blok[bWyjsciePu] = static_cast<std::uint8_t>(wyjsciePu);
    blok[bTypPk] = static_cast<std::uint8_t>(pk.podajTyp());
    blok[bWariantPu] = static_cast<std::uint8_t>(wariantPu);
    blok[bWariantPk] = static_cast<std::uint8_t>(pk.podajWariant());
    for (int n = 1; n <= XrmBhu::liczbaWyjsc; ++n) {
        blok[bTypLs + n - 1] = static_cast<std::uint8_t>(bhu.wyjscie(n).podajTyp());
        blok[bWariantLs + n - 1] = static_cast<std::uint8_t>(bhu.wyjscie(n).podajWariant());
    }
    for (int n = 1; n <= liczbaWejsc; ++n) {
        const XrmWejscie& w = wejscie(n);
        const int i = n - 1;
        blok[bWariantLk + i] = static_cast<std::uint8_t>(w.podajWariant());
        // The zone is written high byte first, so only its low 16 bits fit. For example, zone 300
        // becomes 0x01, 0x2C.
        blok[bStrefaLk + 2 * i] = static_cast<std::uint8_t>((w.podajStrefe() >> 8) & 0xFF);
        blok[bStrefaLk + 2 * i + 1] = static_cast<std::uint8_t>(w.podajStrefe() & 0xFF);
        zapiszTekst(blok, bKomunikatAlarmu + i * szerokoscKomunikatu, szerokoscKomunikatu,
                    w.podajKomunikatAlarmu());
        // LK2's fault message has a narrower field, so only szerokoscUszkodzenia() bytes are
        // written there.
        zapiszTekst(blok, bKomunikatUszkodzenia + i * szerokoscKomunikatu, w.szerokoscUszkodzenia(),
                    w.podajKomunikatUszkodzenia());
    }
    // An output whose type no longer takes assignments loses them when it is saved or sent.
    if (czyModelCentrali() && biezacaCentrala->stos != nullptr) {
        // Covers every subnumber from the PK's up to the last BHU output's; any of them whose mode
        // is 0 has its assignments removed.
        for (int p = podnumerPk; p < podnumerPierwszegoLs + XrmBhu::liczbaWyjsc; ++p)
            if (trybPodnumeru(p) == 0)
                biezacaCentrala->stos->usunPrzypisania(Stos::kodXrm, numer, p, 0);
    }
}

int Xrm::odczytajBlok(std::span<const std::uint8_t> blok) {
    using namespace xrm_uklad;
    // True when the record does not reach byte od + ile - 1.
    const auto brakuje = [&](int od, int ile) {
        return blok.size() < static_cast<std::size_t>(od + ile);
    };
    // A record carrying another unit's number is refused before anything is changed.
    if (brakuje(bNumer, 1) || blok[bNumer] != numer) return bladNumeru;
    if (brakuje(bBhuObecny, 1)) return bladBhu;
    // The BHU presence is stored before later checks, so a record that fails further on still
    // changes it.
    bhu.ustalObecnyZBloku(blok[bBhuObecny]);
    if (brakuje(bWyjsciePu, 1)) return bladPu;
    wyjsciePu = blok[bWyjsciePu];
    // Types and variants pick texts and assignment modes: a value no output type knows is
    // refused rather than carried.
    if (brakuje(bTypPk, 1) || !XrmWyjscie::czyTyp(blok[bTypPk])) return bladTypuPk;
    pk.ustalTypZBloku(blok[bTypPk]);
    // Every BHU type is checked before any is stored, so one bad type leaves all outputs as they
    // were. Variants of the outputs and inputs below follow the same rule.
    if (brakuje(bTypLs, XrmBhu::liczbaWyjsc)) return bladTypuLs;
    for (int n = 0; n < XrmBhu::liczbaWyjsc; ++n)
        if (!XrmWyjscie::czyTyp(blok[bTypLs + n])) return bladTypuLs;
    for (int n = 0; n < XrmBhu::liczbaWyjsc; ++n)
        bhu.wyjscie(n + 1).ustalTypZBloku(blok[bTypLs + n]);
    if (brakuje(bWariantPu, 1)) return bladWariantuPu;
    // The PU variant is taken without a range check.
    wariantPu = blok[bWariantPu];
    // A variant is kept through a change of type, so any variant of some type is taken.
    if (brakuje(bWariantPk, 1) || blok[bWariantPk] > XrmWyjscie::maksWariantDowolny)
        return bladWariantuPk;
    pk.ustalWariantZBloku(blok[bWariantPk]);
    if (brakuje(bWariantLs, XrmBhu::liczbaWyjsc)) return bladWariantuLs;
    for (int n = 0; n < XrmBhu::liczbaWyjsc; ++n)
        if (blok[bWariantLs + n] > XrmWyjscie::maksWariantDowolny) return bladWariantuLs;
    for (int n = 0; n < XrmBhu::liczbaWyjsc; ++n)
        bhu.wyjscie(n + 1).ustalWariantZBloku(blok[bWariantLs + n]);
    if (brakuje(bWariantLk, liczbaWejsc)) return bladWariantuLk;
    for (int n = 0; n < liczbaWejsc; ++n)
        if (blok[bWariantLk + n] > XrmWejscie::maksWariant) return bladWariantuLk;
    for (int n = 0; n < liczbaWejsc; ++n) lk[n].ustalWariantZBloku(blok[bWariantLk + n]);
    // Zones are rebuilt high byte first and are not range-checked here, unlike ustalStrefe.
    if (brakuje(bStrefaLk, 2 * liczbaWejsc)) return bladStrefyLk;
    for (int n = 0; n < liczbaWejsc; ++n)
        lk[n].ustalStrefeZBloku(blok[bStrefaLk + 2 * n] << 8 | blok[bStrefaLk + 2 * n + 1]);
    for (int n = 0; n < liczbaWejsc; ++n) {
        const int od = bKomunikatAlarmu + n * szerokoscKomunikatu;
        if (brakuje(od, szerokoscKomunikatu)) return bladKomunikatuAlarmu;
        lk[n].ustalKomunikatAlarmuZBloku(czytajPole(blok, od, szerokoscKomunikatu));
    }
    for (int n = 0; n < liczbaWejsc; ++n) {
        const int od = bKomunikatUszkodzenia + n * szerokoscKomunikatu;
        // Each input reads its own fault width, so a record only has to reach the end of LK2's
        // narrower field.
        const int szerokosc = lk[n].szerokoscUszkodzenia();
        if (brakuje(od, szerokosc)) return bladKomunikatuUszkodzenia;
        lk[n].ustalKomunikatUszkodzeniaZBloku(czytajPole(blok, od, szerokosc));
    }
    return 0;
}

int Xrm::ustalZapytanie(Bajty& zapytanie, std::uint8_t pierwszy) {
    // The query is dlugoscZapytania bytes: the caller's first byte, then the unit number, with
    // zeros after. Its length is returned.
    zapytanie.assign(xrm_uklad::dlugoscZapytania, 0);
    zapytanie[0] = pierwszy;
    zapytanie[1] = static_cast<std::uint8_t>(numer);
    return xrm_uklad::dlugoscZapytania;
}

bool Xrm::operator==(const Xrm& inny) const {
    return numer == inny.numer && wyjsciePu == inny.wyjsciePu && wariantPu == inny.wariantPu &&
           pk == inny.pk && lk == inny.lk && bhu == inny.bhu;
}
