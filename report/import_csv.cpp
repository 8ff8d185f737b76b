#include "report/import_csv.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/strefa.h"
#include "elements/lines/typ_elementu.h"
#include "lang/formatowanie.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "lang/teksty_jezyka.h"
#include "report/czytnik_csv.h"
#include "report/zrodla_przypisan.h"

namespace {

// Refusals (block 58).
constexpr int tOdmowa = 58001, tOdmowaWiersza = 58002, tUtf16 = 58010, tNieUtf8 = 58011,
              tBezZamkniecia = 58012, tPoZamknieciu = 58013, tBezNaglowka = 58014,
              tNieznanaKolumna = 58015, tKolumnaStref = 58016, tKolumnaElementow = 58017,
              tPowtorzonaKolumna = 58018, tBrakKolumny = 58019, tKolumnaBezNazwy = 58020,
              tNadmiarPol = 58021, tBrakWartosci = 58022, tNieLiczba = 58023, tLinia = 58024,
              tAdres = 58025, tPowtorzonyAdres = 58026, tNieznanyTyp = 58027, tNieznanyKod = 58028,
              tKodInnyNizTyp = 58029, tTypNieDoWyboru = 58030, tBrakTypu = 58031,
              tPostacNrFabrycznego = 58032, tZnakNrFabrycznego = 58033,
              tNrFabrycznyInnegoTypu = 58034, tTryb = 58035, tBezSensora = 58036, tGrupa = 58037,
              tStrefaElementu = 58038, tNumerLogiczny = 58039, tCzujkaBezStrefy = 58040,
              tPowtorzonyNumer = 58041, tPowtorzonaStrefa = 58042, tWariant = 58043,
              tZnakSpozaStrony = 58044, tDlugiKomunikat = 58045, tZnakSterujacy = 58046;

// The columns of the exports: the text of column k is 54001 + k. The first eleven are those of
// the devices, the other six those of the zones.
enum Kolumna {
    kLinia,
    kAdres,
    kTyp,
    kKodTypu,
    kNrFabryczny,
    kNumer,
    kGrupa,
    kTryb,
    kOpisTrybu,
    kKomunikatStrefy1,
    kKomunikatStrefy2,
    kStrefa,
    kWariant,
    kOpisWariantu,
    kPunkty,
    kKomunikat1,
    kKomunikat2,
    liczbaKolumn
};
constexpr int tPierwszaKolumna = 54001;
constexpr int pierwszaKolumnaStref = kStrefa;

constexpr int dlugoscNrFabrycznego = 12;
constexpr int grupaA = 0, grupaB = 1;
constexpr int tGrupaA = 285, tGrupaB = 286;
// Digits a number may have here: more do not fit any range of the configuration.
constexpr std::size_t najdluzszaLiczba = 9;

bool czyKolumnaStref(int k) {
    return k >= pierwszaKolumnaStref;
}

std::string przytnij(std::string_view s) {
    const auto poczatek = s.find_first_not_of(" \t");
    if (poczatek == std::string_view::npos) return {};
    return std::string(s.substr(poczatek, s.find_last_not_of(" \t") - poczatek + 1));
}

// Message lines are padded with blanks; the padding is no part of them.
std::string bezDopelnienia(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Lower case of the letters the program's languages write (Latin-1, Latin Extended-A,
// Cyrillic), for comparing names as a reader does.
char32_t malaLitera(char32_t z) {
    if ((z >= U'A' && z <= U'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) return z + 0x20;
    if (z >= 0x100 && z <= 0x17F) {
        // Pairs: capital on the even code point, except the run 0x139..0x148 and 0x179..0x17E.
        const bool nieparzysteWielkie = (z >= 0x139 && z <= 0x148) || (z >= 0x179 && z <= 0x17E);
        if ((z % 2 == 0) != nieparzysteWielkie && z != 0x130 && z != 0x138 && z != 0x149 &&
            z != 0x17F)
            return z + 1;
        return z;
    }
    if (z >= 0x410 && z <= 0x42F) return z + 0x20;
    if (z >= 0x400 && z <= 0x40F) return z + 0x50;
    return z;
}

// A name as compared: blanks around it dropped, letters in lower case.
std::u32string zlozone(std::string_view utf8) {
    std::u32string s = znakiUtf8(przytnij(utf8)).value_or(std::u32string());
    for (char32_t& z : s) z = malaLitera(z);
    return s;
}

// A whole number of at most nine digits (leading zeros aside), blanks around it allowed.
std::optional<int> liczba(std::string_view komorka) {
    const std::string s = przytnij(komorka);
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto znaczace = s.find_first_not_of('0');
    if (znaczace != std::string::npos && s.size() - znaczace > najdluzszaLiczba)
        return std::nullopt;
    return std::stoi(s);
}

// Kinds whose logical numbers must not repeat: each device by its own code, the HVA/HLT sounders
// as one family. 0 for the others.
int rodzinaNumeru(int kod) {
    if (kod == 64 || kod == 65 || kod == 66 || kod == 80 || kod == 96 || kod == 97 || kod == 103)
        return kod;
    return kod >= 81 && kod <= 88 ? 81 : 0;
}

// Multi-sensor detectors: how many sensors a mode switches on, as the line elements editor
// counts them; -1 for the other types.
int aktywneSensory(int kod, int tryb) {
    constexpr int bitUV = 0x01, bitIR = 0x02, bitCiepla = 0x04, bitCO = 0x08, bityKlasy = 0x1C;
    const int dym = ((tryb & bitIR) != 0) + ((tryb & bitUV) != 0);
    switch (kod) {
    case 12: // KFE-310, KFE-313: a heat class counts as one
    case 44:
        return dym + ((tryb & bityKlasy) != 0);
    case 17: // KFG family
    case 18:
    case 23:
    case 39:
        return dym;
    case 20: // KFD
        return dym + ((tryb & bitCiepla) != 0) + ((tryb & bitCO) != 0);
    case 24: // KFJ-310N
        return dym + ((tryb & bitCiepla) != 0);
    default:
        return -1;
    }
}

std::string nazwaTypu(const TypElementu& t) {
    std::string nazwa;
    t.podajNazweTypu(nazwa);
    return nazwa;
}

int stronaKodowa() {
    return jezyk != nullptr ? jezyk->podajStroneKodowa() : 1250;
}

// The names every column goes by: the current language's, the program's own Polish and the
// English library's (read only when a name is not found among the first two), folded.
class NazwyKolumn {
public:
    explicit NazwyKolumn(int strona) : strona(strona) {}

    // The column a header's name (folded) stands for.
    bool znajdz(const std::u32string& nazwa, int& kolumna) {
        auto szukaj = [&](const std::array<std::u32string, liczbaKolumn>& nazwy) {
            for (int k = 0; k < liczbaKolumn; ++k) {
                if (!nazwy[static_cast<std::size_t>(k)].empty() &&
                    nazwy[static_cast<std::size_t>(k)] == nazwa) {
                    kolumna = k;
                    return true;
                }
            }
            return false;
        };
        for (const std::string& jezykNazw :
             {std::string(), std::string("polish"), std::string("english")}) {
            if (szukaj(nazwyJezyka(jezykNazw))) return true;
        }
        return false;
    }

private:
    // Column names of one language ("" the current one), folded.
    const std::array<std::u32string, liczbaKolumn>& nazwyJezyka(const std::string& jezykNazw) {
        auto it = nazwyJezykow.find(jezykNazw);
        if (it != nazwyJezykow.end()) return it->second;
        std::array<std::u32string, liczbaKolumn> nazwy;
        if (jezykNazw.empty()) {
            for (int k = 0; k < liczbaKolumn; ++k)
                nazwy[static_cast<std::size_t>(k)] =
                    zlozone(naUtf8(tekst(tPierwszaKolumna + k), strona));
        } else {
            std::array<int, liczbaKolumn> numery;
            for (int k = 0; k < liczbaKolumn; ++k)
                numery[static_cast<std::size_t>(k)] = tPierwszaKolumna + k;
            const auto teksty =
                tekstyJezykaUtf8(jezyk != nullptr ? jezyk->podajKatalogProgramu() : std::string(),
                                 jezykNazw, numery);
            for (const auto& [numer, t] : teksty)
                nazwy[static_cast<std::size_t>(numer - tPierwszaKolumna)] = zlozone(t);
        }
        return nazwyJezykow.emplace(jezykNazw, nazwy).first->second;
    }

    int strona;
    std::map<std::string, std::array<std::u32string, liczbaKolumn>> nazwyJezykow;
};

class Import {
public:
    Import(Centrala& c, TabelaImportu tabela)
        : c(c), tabela(tabela), strona(stronaKodowa()), nazwy(strona) {}

    ImportCsv wykonaj(std::string_view csv) {
        const TabelaCsv t = czytajCsv(csv);
        std::vector<bool> pominiete(t.wiersze.size() + 1);
        for (const BladCsv& b : t.bledy) {
            const int numer = b.rodzaj == BladCsv::Rodzaj::utf16           ? tUtf16
                              : b.rodzaj == BladCsv::Rodzaj::bezZamkniecia ? tBezZamkniecia
                                                                           : tPoZamknieciu;
            odmowa(b.wiersz, b.kolumna - 1, tekst(numer));
            if (static_cast<std::size_t>(b.wiersz) < pominiete.size())
                pominiete[static_cast<std::size_t>(b.wiersz)] = true;
        }
        if (t.wiersze.empty()) {
            if (t.bledy.empty()) odmowa(1, -1, tekst(tBezNaglowka));
            return zakoncz();
        }
        if (!czytajNaglowek(t.wiersze[0]) || pominiete[1]) return zakoncz();
        for (std::size_t w = 1; w < t.wiersze.size(); ++w) {
            const int wiersz = static_cast<int>(w) + 1;
            if (!pominiete[static_cast<std::size_t>(wiersz)]) czytajWiersz(wiersz, t.wiersze[w]);
        }
        if (tabela == TabelaImportu::elementy) sprawdzNumeryLogiczne();
        return zakoncz();
    }

private:
    // --- The refusals ------------------------------------------------------------------------

    // `pole` is the 0-based field, -1 for the whole row.
    void odmowa(int wiersz, int pole, std::string powod) {
        OdmowaImportu o;
        o.wiersz = wiersz;
        o.kolumna = pole + 1;
        if (pole >= 0 && static_cast<std::size_t>(pole) < nazwyPol.size())
            o.nazwaKolumny = nazwyPol[static_cast<std::size_t>(pole)];
        o.powod = std::move(powod);
        wynik.odmowy.push_back(std::move(o));
    }

    ImportCsv zakoncz() {
        std::stable_sort(wynik.odmowy.begin(), wynik.odmowy.end(),
                         [](const OdmowaImportu& a, const OdmowaImportu& b) {
                             // Within a row, what concerns the whole row comes after its cells.
                             auto klucz = [](const OdmowaImportu& o) {
                                 return std::pair(o.wiersz, o.kolumna > 0 ? o.kolumna : INT_MAX);
                             };
                             return klucz(a) < klucz(b);
                         });
        if (!wynik.odmowy.empty()) {
            wynik.elementy.clear();
            wynik.strefy.clear();
            return std::move(wynik);
        }
        zbierzZmiany();
        return std::move(wynik);
    }

    // A text of the file in the code page, for naming it in a refusal.
    std::string wStronie(std::string_view utf8) const { return utf8NaStronaKodowa(utf8, strona); }

    // --- The header --------------------------------------------------------------------------

    bool czytajNaglowek(const std::vector<std::string>& naglowek) {
        const std::size_t bledyPrzed = wynik.odmowy.size();
        pola.fill(-1);
        kolumnyPol.assign(naglowek.size(), -1);
        for (const std::string& n : naglowek) nazwyPol.push_back(wStronie(przytnij(n)));
        for (std::size_t p = 0; p < naglowek.size(); ++p) {
            const int pole = static_cast<int>(p);
            if (!znakiUtf8(naglowek[p])) {
                odmowa(1, pole, tekst(tNieUtf8));
                continue;
            }
            const std::u32string nazwa = zlozone(naglowek[p]);
            if (nazwa.empty()) continue; // a column without a name must stay empty
            int k = -1;
            if (!nazwy.znajdz(nazwa, k)) {
                odmowa(1, pole,
                       formatujTekst(tNieznanaKolumna, wStronie(przytnij(naglowek[p])).c_str()));
                continue;
            }
            if (czyKolumnaStref(k) != (tabela == TabelaImportu::strefy)) {
                odmowa(1, pole,
                       formatujTekst(tabela == TabelaImportu::strefy ? tKolumnaElementow
                                                                     : tKolumnaStref,
                                     wStronie(przytnij(naglowek[p])).c_str()));
                continue;
            }
            if (pola[static_cast<std::size_t>(k)] >= 0) {
                odmowa(1, pole,
                       formatujTekst(tPowtorzonaKolumna, pola[static_cast<std::size_t>(k)] + 1));
                continue;
            }
            pola[static_cast<std::size_t>(k)] = pole;
            kolumnyPol[p] = k;
        }
        auto wymagana = [&](int k) {
            if (pola[static_cast<std::size_t>(k)] < 0)
                odmowa(1, -1, formatujTekst(tBrakKolumny, tekst(tPierwszaKolumna + k).c_str()));
        };
        if (tabela == TabelaImportu::elementy) {
            wymagana(kLinia);
            wymagana(kAdres);
            if (pola[kTyp] < 0 && pola[kKodTypu] < 0) wymagana(kTyp);
        } else {
            wymagana(kStrefa);
        }
        return wynik.odmowy.size() == bledyPrzed;
    }

    // --- The rows ----------------------------------------------------------------------------

    // The cell of a column in a row; nullopt when the table has no such column or the row ends
    // before it.
    std::optional<std::string_view> komorka(const std::vector<std::string>& w, int k) const {
        const int p = pola[static_cast<std::size_t>(k)];
        if (p < 0 || static_cast<std::size_t>(p) >= w.size()) return std::nullopt;
        return std::string_view(w[static_cast<std::size_t>(p)]);
    }
    // A cell with something in it.
    std::optional<std::string_view> wartosc(const std::vector<std::string>& w, int k) const {
        const auto s = komorka(w, k);
        if (!s || przytnij(*s).empty()) return std::nullopt;
        return s;
    }
    int pole(int k) const { return pola[static_cast<std::size_t>(k)]; }

    void czytajWiersz(int wiersz, const std::vector<std::string>& w) {
        bool pusty = true, poprawny = true;
        for (std::size_t p = 0; p < w.size(); ++p) {
            if (przytnij(w[p]).empty()) continue;
            pusty = false;
            if (!znakiUtf8(w[p])) {
                odmowa(wiersz, static_cast<int>(p), tekst(tNieUtf8));
                poprawny = false;
            } else if (p >= kolumnyPol.size() || kolumnyPol[p] < 0) {
                odmowa(wiersz, static_cast<int>(p),
                       tekst(p >= kolumnyPol.size() ? tNadmiarPol : tKolumnaBezNazwy));
                poprawny = false;
            }
        }
        // Spreadsheets leave empty rows (and rows of empty cells) between and after the data.
        if (pusty || !poprawny) return;
        if (tabela == TabelaImportu::elementy)
            czytajElement(wiersz, w);
        else
            czytajStrefe(wiersz, w);
    }

    // The number in a column, checked against first..last with the refusal `numerTekstu`
    // (filled with the number and both bounds); nullopt after a refusal.
    std::optional<int> numerWZakresie(int wiersz, const std::vector<std::string>& w, int k,
                                      int pierwszy, int ostatni, int numerTekstu) {
        const auto s = wartosc(w, k);
        if (!s) {
            odmowa(wiersz, pole(k), tekst(tBrakWartosci));
            return std::nullopt;
        }
        const auto n = liczba(*s);
        if (!n) {
            odmowa(wiersz, pole(k), formatujTekst(tNieLiczba, wStronie(przytnij(*s)).c_str()));
            return std::nullopt;
        }
        if (*n < pierwszy || *n > ostatni) {
            odmowa(wiersz, pole(k), formatujTekst(numerTekstu, *n, pierwszy, ostatni));
            return std::nullopt;
        }
        return n;
    }

    // A number cell that is given: its value, or a refusal and nullopt.
    std::optional<int> liczbaKomorki(int wiersz, int k, std::string_view s) {
        const auto n = liczba(s);
        if (!n) odmowa(wiersz, pole(k), formatujTekst(tNieLiczba, wStronie(przytnij(s)).c_str()));
        return n;
    }

    // --- Devices -----------------------------------------------------------------------------

    // The type code a row names, by name, by code or both; nullopt after a refusal.
    std::optional<int> kodTypu(int wiersz, const std::vector<std::string>& w) {
        const auto nazwa = wartosc(w, kTyp);
        const auto kod = wartosc(w, kKodTypu);
        if (!nazwa && !kod) {
            odmowa(wiersz, pole(kTyp) >= 0 ? pole(kTyp) : pole(kKodTypu), tekst(tBrakTypu));
            return std::nullopt;
        }
        if (kod) {
            const auto n = liczbaKomorki(wiersz, kKodTypu, *kod);
            if (!n) return std::nullopt;
            if (!TypElementu::czyWKatalogu(*n)) {
                odmowa(wiersz, pole(kKodTypu), formatujTekst(tNieznanyKod, *n));
                return std::nullopt;
            }
            if (nazwa && zlozone(*nazwa) != nazwyTypow().at(*n)) {
                odmowa(wiersz, pole(kKodTypu),
                       formatujTekst(tKodInnyNizTyp, *n, wStronie(przytnij(*nazwa)).c_str()));
                return std::nullopt;
            }
            return n;
        }
        const std::u32string szukana = zlozone(*nazwa);
        for (const auto& [k, n] : nazwyTypow())
            if (!n.empty() && n == szukana) return k;
        odmowa(wiersz, pole(kTyp), formatujTekst(tNieznanyTyp, wStronie(przytnij(*nazwa)).c_str()));
        return std::nullopt;
    }

    // The display names of every type in the current language, folded, by code.
    const std::map<int, std::u32string>& nazwyTypow() {
        if (nazwyTypowKodow.empty()) {
            constexpr int najwyzszyKod = 255;
            for (int kod = 0; kod <= najwyzszyKod; ++kod) {
                if (!TypElementu::czyWKatalogu(kod)) continue;
                nazwyTypowKodow[kod] =
                    zlozone(naUtf8(nazwaTypu(*TypElementu::utworz(kod, 1)), strona));
            }
        }
        return nazwyTypowKodow;
    }

    void czytajElement(int wiersz, const std::vector<std::string>& w) {
        const auto linia = numerWZakresie(wiersz, w, kLinia, 1, c.liczbaLinii, tLinia);
        const auto adres = numerWZakresie(wiersz, w, kAdres, 1, c.liczbaAdresow, tAdres);
        if (!linia || !adres) return;
        const std::size_t i = static_cast<std::size_t>((*linia - 1) * c.liczbaAdresow + *adres - 1);
        if (wierszeElementow.empty())
            wierszeElementow.assign(static_cast<std::size_t>(c.liczbaElementowLinii), 0);
        if (wierszeElementow[i] != 0) {
            odmowa(wiersz, pole(kAdres),
                   formatujTekst(tPowtorzonyAdres, *linia, *adres, wierszeElementow[i]));
            return;
        }
        wierszeElementow[i] = wiersz;
        const auto kod = kodTypu(wiersz, w);
        if (!kod) return;

        const Element& zywy = *c.elementyLinii[i];
        auto e = std::make_unique<Element>(zywy);
        const bool zmianaTypu = *kod != zywy.podajTyp().podajKod();
        if (zmianaTypu) {
            // As the editor's type list: only the types a user may declare on this panel, each
            // with its defaults.
            const auto& kody = TypElementu::kodyDoWyboru(c.podajTypCentrali());
            if (std::find(kody.begin(), kody.end(), *kod) == kody.end() ||
                e->ustalTypZKodu(*kod) != 0) {
                odmowa(wiersz, pole(wartosc(w, kTyp) ? kTyp : kKodTypu),
                       formatujTekst(tTypNieDoWyboru,
                                     nazwaTypu(*TypElementu::utworz(*kod, *linia)).c_str()));
                return;
            }
            e->podajTyp().ustawDomyslne();
        }
        // A cell the type already holds, written as the export writes it, is left alone.
        auto nowa = [&](int k, const std::string& obecna) -> std::optional<std::string_view> {
            const auto s = wartosc(w, k);
            if (!s || (!zmianaTypu && przytnij(*s) == obecna)) return std::nullopt;
            return s;
        };
        const std::size_t odmowPrzed = wynik.odmowy.size();
        if (const auto s = nowa(kNrFabryczny, e->nrFabrycznyTekst()))
            ustalNrFabryczny(wiersz, *e, *s);
        TypElementu& t = e->podajTyp();
        if (const auto s = nowa(kTryb, std::to_string(t.podajTryb()))) ustalTryb(wiersz, t, *s);
        if (const auto s = nowa(kGrupa, std::to_string(t.podajGrupe()))) ustalGrupe(wiersz, t, *s);
        if (const auto s = nowa(kNumer, std::to_string(t.podajNumer()))) {
            ustalNumer(wiersz, t, *s);
        } else if (zmianaTypu && t.czyWStrefie() && !wartosc(w, kNumer)) {
            // The editor would put a new detector in the zone numbered as its line: an import
            // leaves no detector in a zone nobody chose.
            odmowa(wiersz, pole(kNumer) >= 0 ? pole(kNumer) : -1,
                   formatujTekst(tCzujkaBezStrefy, nazwaTypu(t).c_str()));
        }
        if (wynik.odmowy.size() != odmowPrzed) return;
        const bool zmianaNumeru = zmianaTypu || t.podajNumer() != zywy.podajTyp().podajNumer();
        wierszeZmian.push_back({wiersz, i, zmianaNumeru});
        kopie[i] = std::move(e);
    }

    void ustalNrFabryczny(int wiersz, Element& e, std::string_view komorka) {
        std::string tekstNr = przytnij(komorka);
        // The editor takes the number in upper case.
        for (char& z : tekstNr)
            if (z >= 'a' && z <= 'z') z = static_cast<char>(z - 'a' + 'A');
        const int p = pole(kNrFabryczny);
        if (tekstNr.size() != dlugoscNrFabrycznego ||
            tekstNr.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                std::string::npos) {
            odmowa(wiersz, p, tekst(tPostacNrFabrycznego));
            return;
        }
        Element::NrSeryjny bajty{};
        if (const int znak = Element::czytajNrFabryczny(tekstNr, bajty); znak != 0) {
            odmowa(wiersz, p, formatujTekst(tZnakNrFabrycznego, znak));
            return;
        }
        const int kod = e.podajTyp().podajKod();
        if (bajty[0] != kod || e.ustalNrSeryjny(bajty) != 0)
            odmowa(wiersz, p,
                   formatujTekst(tNrFabrycznyInnegoTypu, bajty[0], nazwaTypu(e.podajTyp()).c_str(),
                                 kod));
    }

    void ustalTryb(int wiersz, TypElementu& t, std::string_view komorka) {
        const auto m = liczbaKomorki(wiersz, kTryb, komorka);
        if (!m) return;
        // Only the low byte reaches a record: a larger mode would be written as another one.
        constexpr int najwyzszyTryb = 255;
        if (*m > najwyzszyTryb || t.ustalTryb(*m) != 0) {
            odmowa(wiersz, pole(kTryb), formatujTekst(tTryb, nazwaTypu(t).c_str(), *m));
            return;
        }
        // The editor keeps one sensor on: a detector with none would detect nothing.
        if (aktywneSensory(t.podajKod(), *m) == 0)
            odmowa(wiersz, pole(kTryb), formatujTekst(tBezSensora, *m, nazwaTypu(t).c_str()));
    }

    void ustalGrupe(int wiersz, TypElementu& t, std::string_view komorka) {
        const std::u32string g = zlozone(komorka);
        int grupa = -1;
        if (g == U"0" || g == zlozone(naUtf8(tekst(tGrupaA), strona)))
            grupa = grupaA;
        else if (g == U"1" || g == zlozone(naUtf8(tekst(tGrupaB), strona)))
            grupa = grupaB;
        if (grupa < 0)
            odmowa(wiersz, pole(kGrupa), tekst(tGrupa));
        else
            t.ustalGrupe(grupa);
    }

    void ustalNumer(int wiersz, TypElementu& t, std::string_view komorka) {
        const auto n = liczbaKomorki(wiersz, kNumer, komorka);
        if (!n || t.ustalNumer(*n) == 0) return;
        const int kod = t.podajKod();
        if (t.czyWStrefie() || kod == 0) {
            odmowa(wiersz, pole(kNumer),
                   formatujTekst(tStrefaElementu, *n, t.czyWStrefie() ? 1 : 0, c.liczbaStref));
            return;
        }
        odmowa(wiersz, pole(kNumer), formatujTekst(tNumerLogiczny, *n, 0, liczbaUrzadzen(kod)));
    }

    int liczbaUrzadzen(int kod) const {
        switch (kod) {
        case 64:
            return c.liczbaWio;
        case 65:
            return c.liczbaGrupWou;
        case 66:
            return c.liczbaGrupWmi;
        case 80:
            return c.liczbaHrn;
        case 96:
        case 97:
            return c.liczbaXgn;
        case 103:
            return c.liczbaXrm;
        default:
            return kod >= 81 && kod <= 88 ? c.liczbaHva : 0;
        }
    }

    // A logical number a row gives must not be held by another device of its kind once the
    // import is done (the editor clears the other one only when asked). Numbers a row leaves as
    // they were are not checked, so a configuration that already repeats one still reads back.
    void sprawdzNumeryLogiczne() {
        std::map<std::pair<int, int>, std::vector<std::size_t>> posiadacze;
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.liczbaElementowLinii); ++i) {
            const TypElementu& t = element(i).podajTyp();
            const int rodzina = rodzinaNumeru(t.podajKod());
            if (rodzina != 0 && t.podajNumer() != 0)
                posiadacze[{rodzina, t.podajNumer()}].push_back(i);
        }
        for (const WierszZmiany& z : wierszeZmian) {
            const TypElementu& t = element(z.indeks).podajTyp();
            const int rodzina = rodzinaNumeru(t.podajKod());
            if (!z.zmianaNumeru || rodzina == 0 || t.podajNumer() == 0) continue;
            for (std::size_t inny : posiadacze[{rodzina, t.podajNumer()}]) {
                if (inny == z.indeks) continue;
                const Element& e = element(inny);
                odmowa(z.wiersz, pole(kNumer) >= 0 ? pole(kNumer) : -1,
                       formatujTekst(tPowtorzonyNumer, t.podajNumer(),
                                     nazwaTypu(e.podajTyp()).c_str(), e.podajLinie(),
                                     e.podajAdres()));
                break;
            }
        }
    }

    // The line element as the import leaves it.
    const Element& element(std::size_t i) const {
        const auto it = kopie.find(i);
        return it != kopie.end() ? *it->second : *c.elementyLinii[i];
    }

    // --- Zones -------------------------------------------------------------------------------

    void czytajStrefe(int wiersz, const std::vector<std::string>& w) {
        const auto numer = numerWZakresie(wiersz, w, kStrefa, 1, c.liczbaStref, tStrefaElementu);
        if (!numer) return;
        if (wierszeStref.empty())
            wierszeStref.assign(static_cast<std::size_t>(c.liczbaStref) + 1, 0);
        int& poprzedni = wierszeStref[static_cast<std::size_t>(*numer)];
        if (poprzedni != 0) {
            odmowa(wiersz, pole(kStrefa), formatujTekst(tPowtorzonaStrefa, *numer, poprzedni));
            return;
        }
        poprzedni = wiersz;
        const Strefa& zywa = *c.strefy[static_cast<std::size_t>(*numer - 1)];
        // The working copy, as the zones editor makes it.
        Strefa kopia(*numer);
        kopia.ustalWariant(zywa.podajWariant());
        kopia.ustalKomunikat(zywa.podajOpis(0).value_or(""));

        const std::size_t odmowPrzed = wynik.odmowy.size();
        ZmianaStrefy zmiana;
        zmiana.numer = *numer;
        if (const auto s = wartosc(w, kWariant);
            s && przytnij(*s) != std::to_string(zywa.podajWariant())) {
            if (const auto v = liczbaKomorki(wiersz, kWariant, *s)) {
                const auto [pierwszy, ostatni] = Strefa::zakresWariantow(*numer);
                if (*v < pierwszy || *v > ostatni || kopia.ustalWariant(*v) != 0)
                    odmowa(wiersz, pole(kWariant),
                           formatujTekst(tWariant, *v, pierwszy, ostatni, *numer));
                else if (*v != zywa.podajWariant())
                    zmiana.wariant = *v;
            }
        }
        // Each line as the zone shows it, which is what the export wrote.
        std::array<std::string, 2> linie = {*zywa.podajOpis(1), *zywa.podajOpis(2)};
        bool nowyKomunikat = false;
        for (int czesc : {1, 2}) {
            const int k = czesc == 1 ? kKomunikat1 : kKomunikat2;
            const auto s = komorka(w, k);
            if (!s) continue;
            const std::string nowa = bezDopelnienia(std::string(*s));
            const std::string& obecna = linie[static_cast<std::size_t>(czesc - 1)];
            if (nowa == naUtf8(bezDopelnienia(obecna), strona)) continue;
            if (const auto l = liniaKomunikatu(wiersz, pole(k), nowa)) {
                linie[static_cast<std::size_t>(czesc - 1)] = *l;
                nowyKomunikat = true;
            }
        }
        if (wynik.odmowy.size() != odmowPrzed) return;
        if (nowyKomunikat) {
            kopia.ustalKomunikat(linie[0] + linie[1]);
            if (kopia.podajKomunikat() != zywa.podajKomunikat())
                zmiana.komunikat = kopia.podajKomunikat();
        }
        if (zmiana.wariant || zmiana.komunikat) zmianyStref.push_back(std::move(zmiana));
    }

    // One message line in the code page, padded to its 32 characters; nullopt after a refusal.
    // As the message window takes it: what fits one display line of the code page.
    std::optional<std::string> liniaKomunikatu(int wiersz, int p, const std::string& utf8) {
        const std::u32string znaki = znakiUtf8(utf8).value_or(std::u32string());
        for (std::size_t i = 0; i < znaki.size(); ++i) {
            const char32_t z = znaki[i];
            if (z < 0x20 || z == 0x7F) {
                odmowa(wiersz, p, tekst(tZnakSterujacy));
                return std::nullopt;
            }
            if (!czyZnakWStronieKodowej(z, strona)) {
                odmowa(wiersz, p,
                       formatujTekst(tZnakSpozaStrony, static_cast<int>(i) + 1, static_cast<int>(z),
                                     strona));
                return std::nullopt;
            }
        }
        if (znaki.size() > static_cast<std::size_t>(Strefa::dlugoscLinii)) {
            odmowa(wiersz, p,
                   formatujTekst(tDlugiKomunikat, static_cast<int>(znaki.size()),
                                 Strefa::dlugoscLinii));
            return std::nullopt;
        }
        return naSzerokosc(utf8NaStronaKodowa(utf8, strona),
                           static_cast<std::size_t>(Strefa::dlugoscLinii));
    }

    // --- The result --------------------------------------------------------------------------

    void zbierzZmiany() {
        Bajty przed, po;
        for (auto& [i, e] : kopie) {
            c.elementyLinii[i]->zapiszBlok(przed);
            e->zapiszBlok(po);
            if (przed != po) wynik.elementy.push_back(*e);
        }
        std::sort(zmianyStref.begin(), zmianyStref.end(),
                  [](const ZmianaStrefy& a, const ZmianaStrefy& b) { return a.numer < b.numer; });
        wynik.strefy = std::move(zmianyStref);
    }

    struct WierszZmiany {
        int wiersz;
        std::size_t indeks;
        bool zmianaNumeru;
    };

    Centrala& c;
    TabelaImportu tabela;
    int strona;
    ImportCsv wynik;
    std::array<int, liczbaKolumn> pola{}; // field of each column, -1 when absent
    std::vector<int> kolumnyPol;          // column of each field, -1 for a nameless one
    std::vector<std::string> nazwyPol;    // the header's names, in the code page
    NazwyKolumn nazwy;
    std::map<int, std::u32string> nazwyTypowKodow;
    std::vector<int> wierszeElementow; // the row of each line element, 0 for none
    std::vector<int> wierszeStref;     // the row of each zone, 0 for none
    std::map<std::size_t, std::unique_ptr<Element>> kopie; // working copies, by table index
    std::vector<WierszZmiany> wierszeZmian;
    std::vector<ZmianaStrefy> zmianyStref;
};

} // namespace

ImportCsv importujCsv(Centrala& c, std::string_view csv, TabelaImportu tabela) {
    CentralaNaCzas naCzas(c);
    return Import(c, tabela).wykonaj(csv);
}

std::optional<TabelaImportu> rozpoznajTabele(std::string_view csv) {
    const TabelaCsv t = czytajCsv(csv);
    if (t.wiersze.empty()) return std::nullopt;
    NazwyKolumn nazwy(stronaKodowa());
    bool elementow = false, stref = false;
    for (const std::string& n : t.wiersze[0]) {
        int k = -1;
        if (!znakiUtf8(n) || !nazwy.znajdz(zlozone(n), k)) continue;
        (czyKolumnaStref(k) ? stref : elementow) = true;
    }
    if (elementow == stref) return std::nullopt;
    return elementow ? TabelaImportu::elementy : TabelaImportu::strefy;
}

int zastosujImport(Centrala& c, const ImportCsv& import) {
    if (!import.czyPrzyjety() || import.liczbaZmian() == 0) return 0;
    CentralaNaCzas naCzas(c);
    for (const Element& z : import.elementy) {
        kopiujUstawienia(z, *c.elementyLinii[static_cast<std::size_t>(
                                (z.podajLinie() - 1) * c.liczbaAdresow + z.podajAdres() - 1)]);
    }
    for (const ZmianaStrefy& z : import.strefy) {
        Strefa& cel = *c.strefy[static_cast<std::size_t>(z.numer - 1)];
        if (z.wariant) cel.ustalWariant(*z.wariant);
        if (z.komunikat) cel.ustalKomunikat(*z.komunikat);
    }
    c.ustalZmiany(1);
    return import.liczbaZmian();
}

std::string opisOdmowy(const OdmowaImportu& o) {
    if (o.kolumna <= 0) return formatujTekst(tOdmowaWiersza, o.wiersz, o.powod.c_str());
    return formatujTekst(tOdmowa, o.wiersz, o.kolumna, o.nazwaKolumny.c_str(), o.powod.c_str());
}
