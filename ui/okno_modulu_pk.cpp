/*
 * Builds a module window around one ModulPk with one output panel for each of its two relay
 * outputs. Each panel is registered under the stack key `adres` and the panel's output number, and
 * zakoncz then completes the base window.
 */
#include "ui/okno_modulu_pk.h"

#include "elements/outputs/modul_xgn30.h"
#include "elements/outputs/stos.h"
#include "ui/panel_wyjscia_modulu.h"
#include "ui/teksty_qt.h"

OknoModuluPk::OknoModuluPk(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka,
                           ModulPk& modul, int adres, const QString& tytul, const QString& naglowek)
    : OknoModulu(rodzic, dialogi, jednostka, tytul, naglowek) {
    for (int pk = 1; pk <= 2; ++pk) {
        PanelWyjsciaModulu* p = dodajWyjscie(tekstQ(pk == 1 ? 69024 : 69025), *modul.wyjscie(pk),
                                             Stos::kodBtz, pk, adres);
        p->setObjectName(pk == 1 ? "Pk1GroupBox" : "Pk2GroupBox");
        // Output pk goes to index pk - 1, which is the slot wyjscie(pk) reads back.
        panele[static_cast<std::size_t>(pk - 1)] = p;
    }
    zakoncz();
}
