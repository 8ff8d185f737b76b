#include "report/zapis_zastepujacy.h"

WynikZapisu ZapisZastepujacy::zatwierdz() {
    if (zapis.zatwierdz()) return WynikZapisu::ok;
    switch (zapis.podajEtapBledu()) {
    case platform::ZapisAtomowy::Etap::zapis:
        return WynikZapisu::bladZapisu;
    case platform::ZapisAtomowy::Etap::zamiana:
        return WynikZapisu::nieMoznaZastapic;
    default:
        return WynikZapisu::nieMoznaUtworzyc;
    }
}
