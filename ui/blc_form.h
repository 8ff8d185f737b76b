// "BLC - deklaracja pakietów": which line packages are plugged in and how each of their loop lines
// is wired. The window holds its choices in its controls and writes them into the configuration's
// package record on OK. It stays open beside the main window.
#pragma once

#include <array>

#include "ui/okno_edytora.h"

class QGroupBox;
class WyborDwustanowy;

class TBlcForm : public OknoEdytora {
    Q_OBJECT
public:
    TBlcForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // Whether the panel type offers the second package (the 7600, 7400 and 7200 have one only).
    static bool czyDrugiPakiet(int typCentrali);

    // The controls of package 1 or 2: declared, and the wiring of line 0..3 (true radial).
    WyborDwustanowy* deklaracja(int pakiet) const;
    WyborDwustanowy* linia(int pakiet, int linia) const;
    QGroupBox* grupa(int pakiet) const;
    bool czyZadeklarowany(int pakiet) const;

protected:
    void zapiszKopie() override;

private:
    struct Pakiet {
        QGroupBox* grupa = nullptr;
        WyborDwustanowy* deklaracja = nullptr;
        std::array<WyborDwustanowy*, 4> linie{};
    };
    // Shows the record as it is.
    void wczytaj();
    void pokazDostepnosc();

    std::array<Pakiet, 2> pakiety;
};
