// Any bytes as a configuration file: the reader must refuse or take them without reading past
// them, whatever model their signature names. Most inputs get a correct trailer first, so the
// mutations reach the records instead of stopping at the checksum.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/otoczenie.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "elements/outputs/hrn.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/lk.h"
#include "elements/outputs/ls.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/wmi.h"
#include "elements/outputs/wou.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "lang/language.h"

namespace {

constexpr std::size_t dlugoscSygnatury = 9;
constexpr std::size_t dlugoscNaglowka = 13;

// Skips every refused record, so the whole file is walked.
class OtoczeniePomijajace : public OtoczenieBezOkien {
public:
    WyborBleduDanych bladDanych(int, const std::string&, int, bool) override {
        return WyborBleduDanych::pomin;
    }
};

// The class-wide flags of every kind.
const std::array<FlagiKlasy*, 18> flagiRodzajow = {
    &Element::flagi, &Strefa::flagi, &Wio::flagi,    &Wou::flagi, &Wmi::flagi,   &Hrn::flagi,
    &Hva::flagi,     &Pk::flagi,     &Ls::flagi,     &Lk::flagi,  &Blc::flagi,   &Brx::flagi,
    &BrxPk::flagi,   &BrxLk::flagi,  &BrxPar::flagi, &Xgn::flagi, &Xgn30::flagi, &Xrm::flagi};

// One model's root, built once: building the table takes longer than reading a whole file. An
// untouched twin restores the objects an input may have changed, and the class-wide flags are
// kept as building the root left them, so that no input depends on the one before.
struct Model {
    std::unique_ptr<Centrala> c, wzor;
    std::array<FlagiKlasy, flagiRodzajow.size()> flagi{};
};

std::unique_ptr<Centrala> zbuduj(int typ) {
    auto c = utworzCentrale(typ);
    c->ustawRozmiary();
    c->budujTabliceElementow();
    return c;
}

// The generic root first: it sets no flags of its own, so it keeps the ones a process starts with.
std::array<Model, 5>& modele() {
    static std::array<Model, 5> m = [] {
        std::array<Model, 5> nowe;
        const int typy[] = {0, 3, 4, 5, 6};
        for (std::size_t i = 0; i < nowe.size(); ++i) {
            nowe[i].c = zbuduj(typy[i]);
            nowe[i].wzor = zbuduj(typy[i]);
            for (std::size_t k = 0; k < flagiRodzajow.size(); ++k)
                nowe[i].flagi[k] = *flagiRodzajow[k];
        }
        return nowe;
    }();
    return m;
}

// The model whose signature the file carries; an unknown one goes to a root that refuses it.
Model& modelPliku(std::span<const std::uint8_t> plik) {
    const std::string_view sygnatura(reinterpret_cast<const char*>(plik.data()),
                                     std::min(plik.size(), dlugoscSygnatury));
    for (Model& m : modele()) {
        if (m.c->czyTaSygnatura(sygnatura)) return m;
    }
    return modele()[2];
}

// The number of whole records between the header and the trailer: the reader takes one for each
// step of its walk and stops where they end.
std::size_t liczbaRekordow(std::span<const std::uint8_t> plik) {
    if (plik.size() < dlugoscNaglowka + 2) return 0;
    const std::size_t koniec = plik.size() - 2;
    std::size_t n = 0;
    for (std::size_t i = dlugoscNaglowka; i < koniec && i + 1 + plik[i] <= koniec; i += 1 + plik[i])
        ++n;
    return n;
}

// The table index below which a walk of that many steps has taken every record: one step for
// each transferred entry, several for an entry of several blocks.
int granicaZmian(const Centrala& c, std::size_t kroki) {
    int i = c.poczElementyLinii;
    for (std::size_t n = 0; i < c.liczbaElementowSystemu && n < kroki; ++i) {
        if (c.tablicaElementow[static_cast<std::size_t>(i)]->czyPrzesylac()) ++n;
    }
    return i;
}

template <class T, std::size_t N>
void przywroc(std::array<T*, N>& obiekty, const std::array<T*, N>& wzor, int pierwszy, int liczba,
              int granica) {
    for (int i = 0; i < liczba && pierwszy + i < granica; ++i)
        *obiekty[static_cast<std::size_t>(i)] = *wzor[static_cast<std::size_t>(i)];
}

// Copies the twin's objects over those below `granica` and over the assignment stack, which
// records of other kinds change too.
void przywrocTablice(Centrala& c, const Centrala& w, int granica) {
    przywroc(c.elementyLinii, w.elementyLinii, c.poczElementyLinii, c.liczbaElementowLinii,
             granica);
    przywroc(c.strefy, w.strefy, c.poczStrefy, c.liczbaStref, granica);
    przywroc(c.wio, w.wio, c.poczWio, c.liczbaWio, granica);
    przywroc(c.wou, w.wou, c.poczWou, c.liczbaGrupWou * 8, granica);
    przywroc(c.wmi, w.wmi, c.poczWmi, c.liczbaGrupWmi * 8, granica);
    przywroc(c.hrn, w.hrn, c.poczHrn, c.liczbaHrn, granica);
    przywroc(c.hva, w.hva, c.poczHva, c.liczbaHva, granica);
    przywroc(c.pk, w.pk, c.poczPk, c.liczbaPk, granica);
    przywroc(c.ls, w.ls, c.poczLs, c.liczbaLs, granica);
    przywroc(c.lk, w.lk, c.poczLk, c.liczbaLk, granica);
    if (c.indBlc < granica) *c.blc = *w.blc;
    if (c.indBrx < granica) *c.brx = *w.brx;
    przywroc(c.brxPk, w.brxPk, c.poczBrxPk, c.liczbaBrx * 16, granica);
    przywroc(c.brxLk, w.brxLk, c.poczBrxLk, c.liczbaBrx * 11, granica);
    przywroc(c.brxPar, w.brxPar, c.poczBrxPar, c.liczbaBrx, granica);
    przywroc(c.xgn, w.xgn, c.poczXgn, c.liczbaXgn, granica);
    przywroc(c.xgn30, w.xgn30, c.poczXgn30, c.liczbaXgn30, granica);
    przywroc(c.xrm, w.xrm, c.poczXrm, c.liczbaXrm, granica);
    *c.stos = *w.stos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    static Language j;
    jezyk = &j;
    std::vector<std::uint8_t> plik(dane, dane + rozmiar);
    if (plik.size() > 2 && plik.size() % 8 != 0) {
        const std::uint16_t s = sumaKontrolna(std::span(plik).first(plik.size() - 2));
        plik[plik.size() - 2] = static_cast<std::uint8_t>(s >> 8);
        plik[plik.size() - 1] = static_cast<std::uint8_t>(s);
    }
    Model& m = modelPliku(plik);
    for (std::size_t k = 0; k < flagiRodzajow.size(); ++k) *flagiRodzajow[k] = m.flagi[k];
    biezacaCentrala = m.c.get();
    OtoczeniePomijajace o;
    odczytajKonfiguracje(plik, o);
    // Only a file that passed the header checks changed anything.
    if (m.c->podajZmiany() != 0) {
        przywrocTablice(*m.c, *m.wzor, granicaZmian(*m.c, liczbaRekordow(plik)));
        m.c->ustalZmiany(0);
    }
    biezacaCentrala = nullptr;
    return 0;
}
