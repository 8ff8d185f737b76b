// "Pakiety BRX", the extinguishing-control extension packages: which packages are declared and, per
// package, the seven times and two choices of its parameters, with buttons to its relays and
// control lines. The window works on copies of every package's records and writes them back on
// OK; it stays open beside the main window.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/okno_edytora.h"

class BrxLk;
class BrxPar;
class BrxPk;
class PoleCzasu;
class QComboBox;
class WyborDwustanowy;

class TBrxForm : public OknoEdytora {
    Q_OBJECT
public:
    static constexpr int liczbaCzasow = 7;

    TBrxForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TBrxForm() override;

    // The package shown, 1..liczbaBrx; 0 when the panel has none.
    int podajPakiet() const;
    void wybierzPakiet(int pakiet);
    bool czyZadeklarowany(int pakiet) const;
    BrxPar* kopiaParametrow(int pakiet) const;
    // The copies of one package's relays or lines, in order.
    std::vector<BrxPk*> kopiePrzekaznikow(int pakiet) const;
    std::vector<BrxLk*> kopieLinii(int pakiet) const;

    PoleCzasu* czas(int para) const { return czasy[static_cast<std::size_t>(para - 1)]; }
    WyborDwustanowy* deklaracja() const { return deklaracjaPakietu; }

    // "Konfiguruj": the relays or control lines window of the current package.
    void konfigurujPrzekazniki();
    void konfigurujLinie();

protected:
    void zapiszKopie() override;

private:
    void pokaz();
    void zmienionoCzas(int para, int minuty, int sekundy);

    std::array<bool, 4> zadeklarowane{};
    std::vector<std::unique_ptr<BrxPk>> przekazniki;
    std::vector<std::unique_ptr<BrxLk>> linie;
    std::vector<std::unique_ptr<BrxPar>> parametry;
    std::vector<std::unique_ptr<BrxPar>> parametryPoczatkowe; // as copied, to write only changes
    QComboBox* pakiet = nullptr;
    WyborDwustanowy* deklaracjaPakietu = nullptr;
    std::array<PoleCzasu*, liczbaCzasow> czasy{};
    WyborDwustanowy* sygnalizacja = nullptr;
    WyborDwustanowy* wstrzymanie = nullptr;
};
