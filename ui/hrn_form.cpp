/*
 * Builds the HRN editor by giving the shared sounder editor a family tied to the current panel:
 * the panel's HRN count, sounder n taken from its list, and a factory that makes Hrn n.
 */
#include "ui/hrn_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/hrn.h"
#include "ui/uslugi_dialogow.h"

namespace {

EdytorSygnalizatora::Rodzina rodzinaHrn() {
    Centrala& c = *biezacaCentrala;
    // Sounder n is read from hrn[n-1], so sounder 1 is hrn[0].
    return {67001,
            67002,
            {Hrn::kodLinii, Hrn::kodLinii},
            c.liczbaHrn,
            [&c](int n) -> Sygnalizator& { return *c.hrn[static_cast<std::size_t>(n - 1)]; },
            [](int n) { return std::make_unique<Hrn>(n); }};
}

} // namespace

THrnForm::THrnForm(QWidget* rodzic, UslugiDialogow& dialogi)
    : EdytorSygnalizatora(rodzic, dialogi, rodzinaHrn()) {
    setObjectName("THrnForm");
}

int THrnForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    THrnForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}
