// "WMI", the editor of the eight-input WMI devices: per input its use (variant) and either its
// user message or, for a fire-alarm input, its zone and zone group. It works on copies of all WMI
// inputs and writes them back on OK.
#pragma once

#include <array>

#include "elements/outputs/wmi.h"
#include "ui/kopie_robocze.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PoleKomunikatu;
class PowiazaniaPol;
class QComboBox;
class QGroupBox;
class QLabel;

class TWmiForm : public OknoEdytora {
    Q_OBJECT
public:
    static constexpr int wejscNaUrzadzenie = 8;

    TWmiForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TWmiForm() override;

    // The "Elementy WMI" menu entry: opens the editor modally at device 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current device number, 0 when none.
    int podajBiezacy() const;
    // The working copy of input 1..8 of device 1..liczbaGrupWmi.
    Wmi* kopia(int numer, int wejscie) const;

protected:
    void zapiszKopie() override;

private:
    struct Wiersz {
        QComboBox* wariant = nullptr;
        QLabel* opis = nullptr;
        PoleKomunikatu* komunikat = nullptr;
        QComboBox* strefa = nullptr;
        QComboBox* grupa = nullptr;
    };
    void pokaz();

    KopieRobocze<Wmi> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* elementLinii = nullptr;
    QGroupBox* grupaWejsc = nullptr;
    std::array<Wiersz, wejscNaUrzadzenie> wiersze{};
};
