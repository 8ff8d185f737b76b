/*
 * Prepares the protocol engine for a read of the whole table or a write of chosen kinds.
 * ustalRodzajeTransmisji turns a WyborRodzajow into each kind's transfer flag. It clears HVA, XGN
 * 300 and XRM when the panel type and firmware fall below that kind's threshold in Progi.
 * przygotujOdczyt and przygotujZapis then reset the stack and XGN 300 cursors and give the engine
 * its type and block window. A write starts at the first kind whose flag is set, so the flags must
 * be set before pierwszyBlokZapisu runs.
 */
#include "comm/przygotowanie_transmisji.h"

#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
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

namespace {

// Firmware from which each model knows a kind, by panel type 3, 4, 5, 6.
struct Progi {
    // Each field is the lowest firmware value of its panel type that knows the kind; comparison is
    // strict, so a firmware equal to the field already knows it.
    int t3, t4, t5, t6;
    // Any type other than 3 to 6 is never below, so such panels are sent every kind. Example: type
    // 4 with v 35 against t4 36 gives true, with v 36 gives false.
    bool ponizej(int t, int v) const {
        switch (t) {
        case 3:
            return v < t3;
        case 4:
            return v < t4;
        case 5:
            return v < t5;
        case 6:
            return v < t6;
        default:
            return false;
        }
    }
};

// Traced for type 4 and firmware 35: HVA (36) and XRM (38) are excluded, while XGN 300 (30) is
// sent.
constexpr Progi progHva{23, 36, 26, 19};
constexpr Progi progXrm{25, 38, 28, 21};
constexpr Progi progXgn30{17, 30, 20, 13};

// Transfer flags are bytes, nonzero meaning the kind travels.
std::uint8_t flaga(bool b) {
    return b ? 1 : 0;
}

// Only the first liczbaXgn30 slots are visited and empty ones are skipped; each unit's cursor goes
// back so its blocks are sent from the first.
void zerujKursoryXgn30(Centrala& c) {
    for (int i = 0; i < c.liczbaXgn30; ++i)
        if (c.xgn30[static_cast<std::size_t>(i)] != nullptr)
            c.xgn30[static_cast<std::size_t>(i)]->zerujKursor();
}

} // namespace

bool czyWszystkieRodzaje(const WyborRodzajow& w) {
    return w.blc && w.elementy && w.strefy && w.pk && w.ls && w.lk && w.wio && w.wou && w.wmi &&
           w.hrn && w.hva && w.xgn && w.xgn30 && w.xrm;
}

bool czyBezHva(int t, int v) {
    return progHva.ponizej(t, v);
}

bool czyBezXrm(int t, int v) {
    return progXrm.ponizej(t, v);
}

bool czyBezXgn30(int t, int v) {
    return progXgn30.ponizej(t, v);
}

// Type and firmware are read once from the root. A chosen firmware-limited kind can still end with
// flag 0, while a kind left unchosen always ends with 0.
void ustalRodzajeTransmisji(const Centrala& c, const WyborRodzajow& w) {
    const int t = c.podajTypCentrali(), v = c.podajWersjeOprogramowania();
    Blc::flagi.ustalPrzesylanie(flaga(w.blc));
    Element::flagi.ustalPrzesylanie(flaga(w.elementy));
    Strefa::flagi.ustalPrzesylanie(flaga(w.strefy));
    Pk::flagi.ustalPrzesylanie(flaga(w.pk));
    Ls::flagi.ustalPrzesylanie(flaga(w.ls));
    Lk::flagi.ustalPrzesylanie(flaga(w.lk));
    Wio::flagi.ustalPrzesylanie(flaga(w.wio));
    Wou::flagi.ustalPrzesylanie(flaga(w.wou));
    Wmi::flagi.ustalPrzesylanie(flaga(w.wmi));
    Hrn::flagi.ustalPrzesylanie(flaga(w.hrn));
    Hva::flagi.ustalPrzesylanie(flaga(w.hva && !czyBezHva(t, v)));
    Xgn::flagi.ustalPrzesylanie(flaga(w.xgn));
    Xgn30::flagi.ustalPrzesylanie(flaga(w.xgn30 && !czyBezXgn30(t, v)));
    Xrm::flagi.ustalPrzesylanie(flaga(w.xrm && !czyBezXrm(t, v)));
}

void przygotujOdczyt(Centrala& c, Transmisja& t) {
    // A default WyborRodzajow has every switch on, so a read asks for all kinds except those the
    // firmware excludes.
    ustalRodzajeTransmisji(c, WyborRodzajow{});
    // Unlike a write, a read makes no stack-size or panel-model check and cannot be refused.
    if (c.stos != nullptr) c.stos->wyczysc();
    // Tested after the flags are set, so the cursors are only reset when XGN 300 is not excluded
    // by firmware.
    if (Xgn30::flagi.przesylanie != 0) zerujKursoryXgn30(c);
    t.ustalTypTransmisji(typTransmisji::Odczyt);
    // The window is the whole table, from 0 to liczbaElementowSystemu.
    t.ustalBlokDanych(0, c.liczbaElementowSystemu);
}

bool czyStosZaDuzy(const Centrala& c) {
    if (c.stos == nullptr) return false;
    // A limit of 0 is no cap, so any count passes; with a limit of 100, 101 entries refuse the
    // write and 100 do not.
    const int limit = Stos::limitPaneli(c.podajTypCentrali(), c.podajWersjeOprogramowania());
    return limit != 0 && c.stos->podajLiczbeWpisow() > limit;
}

bool czyInnyModelPanelu(const Centrala& c) {
    // A detected type of 0 is treated as nothing reported yet and does not block the write.
    return c.podajTypWykryty() != 0 && c.podajTypWykryty() != c.podajTypCentrali();
}

// The list runs in table order, so the first listed kind with its flag set decides the starting
// index.
int pierwszyBlokZapisu(const Centrala& c) {
    const struct {
        const FlagiKlasy& flagi;
        int pierwszy;
    } kolejnosc[] = {
        {Element::flagi, c.poczElementyLinii},
        {Strefa::flagi, c.poczStrefy},
        {Wio::flagi, c.poczWio},
        {Pk::flagi, c.poczPk},
        {Ls::flagi, c.poczLs},
        {Lk::flagi, c.poczLk},
        {Blc::flagi, c.indBlc},
        {Wou::flagi, c.poczWou},
        {Hrn::flagi, c.poczHrn},
        {Hva::flagi, c.poczHva},
        {Wmi::flagi, c.poczWmi},
        {Xgn::flagi, c.poczXgn},
        {Xgn30::flagi, c.poczXgn30},
        {Xrm::flagi, c.poczXrm},
    };
    for (const auto& k : kolejnosc)
        if (k.flagi.przesylanie != 0) return k.pierwszy;
    return 0;
}

bool przygotujZapis(Centrala& c, Transmisja& t, const WyborRodzajow& w) {
    // Both checks run before any flag or cursor changes, so a refused write leaves the previous
    // setup as it was.
    if (czyStosZaDuzy(c) || czyInnyModelPanelu(c)) return false;
    ustalRodzajeTransmisji(c, w);
    if (Xgn30::flagi.przesylanie != 0) zerujKursoryXgn30(c);
    if (c.stos != nullptr) c.stos->zerujKursor();
    t.ustalTypTransmisji(typTransmisji::Zapis);
    // Kinds between the start and the end whose flags are off are stepped over by the engine as it
    // advances.
    t.ustalBlokDanych(pierwszyBlokZapisu(c), c.liczbaElementowSystemu);
    return true;
}
