// "Deklaracja linii dozorowych" of the 7200: how each of its two loop lines is wired. The panel's
// line package is always fitted, so OK declares the packages and stores the two choices. It stays
// open beside the main window.
#pragma once

#include <array>

#include "ui/okno_edytora.h"

class WyborDwustanowy;

class TBfyForm : public OknoEdytora {
    Q_OBJECT
public:
    static constexpr int liczbaLinii = 2;

    TBfyForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // The wiring of line 1..2 (true radial).
    WyborDwustanowy* linia(int numer) const;

protected:
    void zapiszKopie() override;

private:
    std::array<WyborDwustanowy*, liczbaLinii> linie{};
};
