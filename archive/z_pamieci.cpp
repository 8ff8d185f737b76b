/*
 * Builds the archive's form of a read held in the event memory: kind, count and the record texts
 * as UTF-8 lines; time, port, model and range are left to the caller.
 */
#include "archive/z_pamieci.h"

#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"

namespace archiwum {

OdczytDoArchiwum odczytZPamieci(const PamiecZdarzen& p) {
    // Code page 1250 is used when no language is set.
    const int strona = jezyk != nullptr ? jezyk->podajStroneKodowa() : 1250;
    OdczytDoArchiwum o;
    o.rodzaj = p.podajRodzajPamieci();
    o.liczbaWPamieci = p.podajLiczbeZdarzen();
    for (int i = 0; i < p.podajLiczbeOdczytanych(); ++i)
        if (const Zdarzenie* z = p.podajZdarzenie(i))
            o.rekordy.push_back(tekstRekordu(naUtf8(z->podajTekst(), strona)));
    return o;
}

} // namespace archiwum
