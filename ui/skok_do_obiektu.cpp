/*
 * Maps an index in the panel's element table to the editor that shows it, then opens that editor.
 * `celSkoku` tests the line elements first. It then walks a list of ranges giving where each kind
 * starts and how many records it has, and last the single objects: packages, the extension root
 * and the stack. `otworzObiekt` works out the target for the current panel and dispatches on it.
 * Most editors go through `otworzNa`, which builds the window on the stack, moves it to the target
 * and runs it through the dialog services. The main form opens the packages and extension windows
 * itself.
 */
#include "ui/skok_do_obiektu.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/wou.h"
#include "ui/brx_lk_form.h"
#include "ui/brx_pk_form.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/hrn_form.h"
#include "ui/hva_form.h"
#include "ui/lk_form.h"
#include "ui/ls_form.h"
#include "ui/main_form.h"
#include "ui/pk_form.h"
#include "ui/strefy_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wio_form.h"
#include "ui/wmi_form.h"
#include "ui/wou_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"

namespace {

constexpr int tBezOkna = 78005;

template <class Okno>
void otworzNa(TMainForm& rodzic, UslugiDialogow& dialogi, const CelSkoku& cel) {
    Okno okno(&rodzic, dialogi);
    // The window is moved to the object before it runs, so it opens there.
    okno.pokazNumer(cel.grupa, cel.numer);
    dialogi.wykonaj(okno);
}

} // namespace

CelSkoku celSkoku(const Centrala& c, int i) {
    using E = CelSkoku::Edytor;
    // Kinds whose objects are numbered from 1 in their editor, `naObiekt` records to a number.
    const struct {
        E edytor;
        // A record's number is its offset divided by `naObiekt`, plus 1, so all records of one
        // device share a number.
        int pierwszy, liczba, naObiekt;
    } zakresy[] = {
        {E::strefy, c.poczStrefy, c.liczbaStref, 1},
        {E::wio, c.poczWio, c.liczbaWio, 1},
        {E::pk, c.poczPk, c.liczbaPk, 1},
        {E::ls, c.poczLs, c.liczbaLs, 1},
        {E::lk, c.poczLk, c.liczbaLk, 1},
        {E::wou, c.poczWou, c.liczbaGrupWou * Wou::wyjscNaUrzadzenie, Wou::wyjscNaUrzadzenie},
        {E::hrn, c.poczHrn, c.liczbaHrn, 1},
        {E::hva, c.poczHva, c.liczbaHva, 1},
        {E::wmi, c.poczWmi, c.liczbaGrupWmi * TWmiForm::wejscNaUrzadzenie,
         TWmiForm::wejscNaUrzadzenie},
        // The extension packages' records, as many as the table holds of each.
        {E::brx, c.poczBrxPk, c.poczBrxLk - c.poczBrxPk, TBrxPkForm::liczbaPrzekaznikow},
        {E::brx, c.poczBrxLk, c.poczBrxPar - c.poczBrxLk, TBrxLkForm::liczbaLinii},
        {E::brx, c.poczBrxPar, c.poczXgn - c.poczBrxPar, 1},
        {E::xgn, c.poczXgn, c.liczbaXgn, 1},
        {E::xgn30, c.poczXgn30, c.liczbaXgn30, 1},
        {E::xrm, c.poczXrm, c.liczbaXrm, 1},
    };
    if (i >= c.poczElementyLinii && i < c.poczElementyLinii + c.liczbaElementowLinii &&
        c.liczbaAdresow > 0) {
        const int n = i - c.poczElementyLinii;
        return {E::elementy, n / c.liczbaAdresow + 1, n % c.liczbaAdresow + 1};
    }
    // The first range that holds the index wins. A range with a count of 0 holds nothing.
    for (const auto& z : zakresy)
        if (i >= z.pierwszy && i < z.pierwszy + z.liczba)
            return {z.edytor, 1, (i - z.pierwszy) / z.naObiekt + 1};
    // The package object counts only when `liczbaBlc` is above 0.
    if (c.liczbaBlc > 0 && i == c.indBlc) return {E::pakiety, 1, 0};
    // The extension root counts only when its relay records lie after it in the table.
    if (i == c.indBrx && c.poczBrxPk > c.indBrx) return {E::brx, 1, 0};
    // The stack counts only when it also lies inside the system's elements.
    if (i == c.indStos && i < c.liczbaElementowSystemu) return {E::stos, 1, 0};
    // Anything else gives the default target: `brak`, group 1, number 0.
    return {};
}

void otworzObiekt(TMainForm& okno, UslugiDialogow& dialogi, int indeks) {
    using E = CelSkoku::Edytor;
    const CelSkoku cel = celSkoku(*biezacaCentrala, indeks);
    switch (cel.edytor) {
    case E::elementy:
        return otworzNa<TElementyLinioweForm>(okno, dialogi, cel);
    case E::strefy:
        return otworzNa<TStrefyForm>(okno, dialogi, cel);
    case E::wio:
        return otworzNa<TWioForm>(okno, dialogi, cel);
    case E::pk:
        return otworzNa<TPkForm>(okno, dialogi, cel);
    case E::ls:
        return otworzNa<TLsForm>(okno, dialogi, cel);
    case E::lk:
        return otworzNa<TLkForm>(okno, dialogi, cel);
    case E::wou:
        return otworzNa<TWouForm>(okno, dialogi, cel);
    case E::hrn:
        return otworzNa<THrnForm>(okno, dialogi, cel);
    case E::hva:
        return otworzNa<THvaForm>(okno, dialogi, cel);
    case E::wmi:
        return otworzNa<TWmiForm>(okno, dialogi, cel);
    case E::xgn:
        return otworzNa<TXgnForm>(okno, dialogi, cel);
    case E::xgn30:
        return otworzNa<TXgn30Form>(okno, dialogi, cel);
    case E::xrm:
        return otworzNa<TXrmForm>(okno, dialogi, cel);
    case E::pakiety:
        return okno.otworzPakiety();
    case E::brx:
        // The BRX window gets the package number, or 0 for the extension root.
        return okno.otworzBrx(cel.numer);
    case E::stos:
        return dialogi.komunikat(&okno, tekstQ(tBezOkna));
    case E::brak:
        return;
    }
}
