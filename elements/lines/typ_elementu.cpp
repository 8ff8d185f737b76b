/*
 * Holds the helpers shared by line-element type descriptors, the descriptor for an empty address
 * (code 0) and creation by code. `utworz` maps a type code to a fresh descriptor and is the one
 * catalogue of codes: `czyWKatalogu` tests a code by building one. `utworzZKodu` checks the panel
 * type first, then builds the new descriptor and passes the old settings through the new type's
 * own setters, so that the new type's range rules apply. Counts and the panel type come from the
 * current root, `biezacaCentrala`; when there is no root they are read as 0.
 */
#include "elements/lines/typ_elementu.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/typ_ostrzegacz.h"
#include "elements/lines/typ_sygnalizator.h"
#include "elements/lines/typ_urzadzenia.h"
#include "elements/lines/typ_wieloczujnikowy.h"
#include "lang/language.h"

// Reads the field through the pointer to member, so one helper serves any count. With no current
// root every limit is 0, so range checks built on it accept only 0.
int TypElementu::liczba(int Centrala::*pole) {
    return biezacaCentrala != nullptr ? biezacaCentrala->*pole : 0;
}

// Both bounds are inclusive, and on refusal `numer` keeps its value. With bounds 0 and 250, n =
// 251 answers 1 and n = 250 stores 250.
int TypElementu::ustalNumerWZakresie(int n, int dolna, int gorna) {
    if (n < dolna || n > gorna) return 1;
    numer = n;
    return 0;
}

std::string TypElementu::tekstTakNie(int wl) {
    return tekst(wl != 0 ? 288 : 289);
}

std::string TypElementu::tekstNoNc(int nc) {
    return tekst(nc != 0 ? 294 : 295);
}

std::string TypElementu::nazwaTypu() const {
    std::string nazwa;
    podajNazweTypu(nazwa);
    return nazwa;
}

void TypElementu::zamknij(std::string& out) {
    out += "|-----------------------------------------------------------------|\n";
}

// --- TypBRAK -------------------------------------------------------------------------------

TypBRAK::TypBRAK(int linia) {
    // The number starts as the line number, which is also the default that `ustawDomyslne`
    // restores. `tryb` keeps its member default of 1, while the default mode is 0.
    kod = 0;
    trybDomyslny = 0;
    numer = numerDomyslny = linia;
}

int TypBRAK::ustalNumer(int n) {
    // An empty address may name zone 0 or any zone of the current root.
    return ustalNumerWZakresie(n, 0, liczba(&Centrala::liczbaStref));
}

int TypBRAK::ustalNumerZBajtow(int starsza, int mlodszy) {
    // OR joins the halves because `starsza` arrives already shifted: 0x100 and 0x2C give zone 300,
    // which then goes through the same range check.
    return ustalNumer(starsza | mlodszy);
}

void TypBRAK::drukujTyp(std::string&, int, int, const std::string&) const {}

// --- Creation by code ------------------------------------------------------------------------

const std::vector<int>& TypElementu::kodyDoWyboru(int typCentrali) {
    // Codes 11 and 23 can be built by `utworz` but appear in neither list.
    static const std::vector<int> pelne{0,  1,  33, 2,  34, 3,  35, 19, 37, 6,  38, 22, 7,  4,
                                        12, 44, 5,  16, 48, 54, 64, 65, 66, 80, 81, 82, 83, 84,
                                        85, 86, 87, 88, 96, 97, 8,  24, 9,  20, 17, 18, 39, 103};
    static const std::vector<int> podstawowe{0,  1,  2,  3,  19, 6,  22, 7,  4,  12, 5,
                                             16, 48, 54, 64, 65, 66, 80, 81, 82, 83, 84,
                                             96, 97, 8,  24, 9,  20, 17, 18, 103};
    constexpr int typMerak7500 = 5, typMerak7200 = 6;
    // Panel types 5 and 6 get the longer list; any other type, including 0 when there is no root,
    // gets the shorter one.
    return typCentrali == typMerak7500 || typCentrali == typMerak7200 ? pelne : podstawowe;
}

// Codes 64 and up are built without the line number. Any code not listed answers null, which
// `czyWKatalogu` reads as not in the catalogue.
std::unique_ptr<TypElementu> TypElementu::utworz(int kod, int linia) {
    switch (kod) {
    case 0:
        return std::make_unique<TypBRAK>(linia);
    case 1:
        return std::make_unique<TypKFA>(linia);
    case 33:
        return std::make_unique<TypKFA_213>(linia);
    case 2:
        return std::make_unique<TypKFB>(linia);
    case 34:
        return std::make_unique<TypKFB_213>(linia);
    case 3:
        return std::make_unique<TypKFC>(linia);
    case 35:
        return std::make_unique<TypKFC_213>(linia);
    case 19:
        return std::make_unique<TypKFC_310>(linia);
    case 37:
        return std::make_unique<TypKFC_313>(linia);
    case 4:
        return std::make_unique<TypKFE>(linia);
    case 5:
        return std::make_unique<TypKFN>(linia);
    case 6:
        return std::make_unique<TypKFM>(linia);
    case 38:
        return std::make_unique<TypKFM_213>(linia);
    case 22:
        return std::make_unique<TypKFM_217>(linia);
    case 7:
        return std::make_unique<TypKFH>(linia);
    case 8:
        return std::make_unique<TypKFJ>(linia);
    case 24:
        return std::make_unique<TypKFJ_310N>(linia);
    case 9:
        return std::make_unique<TypKFL>(linia);
    case 11:
        return std::make_unique<TypKFP>(linia);
    case 12:
        return std::make_unique<TypKFE_3>(linia);
    case 44:
        return std::make_unique<TypKFE_313>(linia);
    case 16:
        return std::make_unique<TypKFS>(linia);
    case 17:
        return std::make_unique<TypKFG>(linia);
    case 18:
        return std::make_unique<TypKFG_310N>(linia);
    case 23:
        return std::make_unique<TypKFG_330>(linia);
    case 39:
        return std::make_unique<TypKFG_313>(linia);
    case 20:
        return std::make_unique<TypKFD>(linia);
    case 48:
        return std::make_unique<TypKFR>(linia);
    case 54:
        return std::make_unique<TypKFR_207>(linia);
    case 64:
        return std::make_unique<TypWIO>();
    case 65:
        return std::make_unique<TypWOU>();
    case 66:
        return std::make_unique<TypWMI>();
    case 80:
        return std::make_unique<TypHRN>();
    case 81:
        return std::make_unique<TypHVA>();
    case 82:
        return std::make_unique<TypHVA_306>();
    case 83:
        return std::make_unique<TypHLT_301>();
    case 84:
        return std::make_unique<TypHLT_306>();
    case 85:
        return std::make_unique<TypHVA_101>();
    case 86:
        return std::make_unique<TypHVA_106>();
    case 87:
        return std::make_unique<TypHLT_101>();
    case 88:
        return std::make_unique<TypHLT_106>();
    case 96:
        return std::make_unique<TypXGN_200>();
    case 97:
        return std::make_unique<TypXGN_300>();
    case 103:
        return std::make_unique<TypXRM_300>();
    default:
        return nullptr;
    }
}

bool TypElementu::czyWKatalogu(int kod) {
    return utworz(kod, 1) != nullptr;
}

bool TypElementu::czyOdrzuconyPrzezCentrale(int kod) {
    // Without a current root the type is 0, so no code is refused.
    const int typ = biezacaCentrala != nullptr ? biezacaCentrala->podajTypCentrali() : 0;
    return (typ == 3 || typ == 4) && (kod == 33 || kod == 34 || kod == 35 || kod == 38);
}

std::unique_ptr<TypElementu> TypElementu::utworzZKodu(int kod, const TypElementu& stary,
                                                      int linia) {
    // The panel check comes before creation, so a refused code yields no descriptor even though
    // `utworz` knows it.
    if (czyOdrzuconyPrzezCentrale(kod)) return nullptr;
    auto nowy = utworz(kod, linia);
    if (!nowy || kod == 0) return nowy; // a fresh TypBRAK takes nothing over
    if (nowy->czyWStrefie()) {
        // Detector: zone = line number and mode 1 from the constructor stay where the old
        // values are refused.
        nowy->grupa = stary.grupa;
        nowy->ustalNumer(stary.numer);
        nowy->ustalTryb(stary.tryb);
    } else {
        // Other kinds: number 0 unless the old one fits; any old mode byte; group A.
        nowy->ustalNumer(stary.numer);
        nowy->ustalTryb(stary.tryb);
    }
    return nowy;
}
