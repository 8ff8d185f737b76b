/*
 * Builds the HVA editor by giving the shared sounder editor a family tied to the current panel:
 * the panel's HVA count, sounder n taken from its list, and a factory that makes Hva n.
 */
#include "ui/hva_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/hva.h"
#include "ui/uslugi_dialogow.h"

namespace {

EdytorSygnalizatora::Rodzina rodzinaHva() {
    Centrala& c = *biezacaCentrala;
    // The code pair is Hva::pierwszyKodLinii and Hva::ostatniKodLinii, and sounder n is read from
    // hva[n-1].
    return {67101,
            67102,
            {Hva::pierwszyKodLinii, Hva::ostatniKodLinii},
            c.liczbaHva,
            [&c](int n) -> Sygnalizator& { return *c.hva[static_cast<std::size_t>(n - 1)]; },
            [](int n) { return std::make_unique<Hva>(n); }};
}

} // namespace

THvaForm::THvaForm(QWidget* rodzic, UslugiDialogow& dialogi)
    : EdytorSygnalizatora(rodzic, dialogi, rodzinaHva()) {
    setObjectName("THvaForm");
}

int THvaForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    THvaForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}
