// "WOU", the editor of the eight-output WOU devices: per output its criterion (variant) and the
// zones that drive it. It works on copies of all WOU outputs and of the assignment stack and
// writes them back on OK. An output whose criterion no longer takes zones keeps its entries
// here; the output's record drops them when the configuration is saved or sent.
#pragma once

#include <array>

#include "elements/outputs/wou.h"
#include "ui/kopie_robocze.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PowiazaniaPol;
class PrzypisaneStrefy;
class QComboBox;
class QGroupBox;
class QLabel;

class TWouForm : public OknoEdytora {
    Q_OBJECT
public:
    TWouForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TWouForm() override;

    // The "Elementy WOU" menu entry: opens the editor modally at device 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current device number, 0 when none.
    int podajBiezacy() const;
    // The working copy of output 1..8 of device 1..liczbaGrupWou.
    Wou* kopia(int numer, int wyjscie) const;

protected:
    void zapiszKopie() override;

private:
    struct Wiersz {
        QComboBox* wariant = nullptr;
        QLabel* opis = nullptr;
        PrzypisaneStrefy* strefy = nullptr;
    };
    void pokaz();

    KopieRobocze<Wou> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* elementLinii = nullptr;
    QGroupBox* grupaWyjsc = nullptr;
    std::array<Wiersz, Wou::wyjscNaUrzadzenie> wiersze{};
};
