// "XGN 300", the editor of the XGN 300 units: which modules each unit holds, the unit's alarm
// zone, and through "Ustawienia" the window of each module. It works on copies of all units with
// their modules and writes them back on OK; it keeps no copy of the assignment stack, because each
// module window confirms its zones into the live stack itself.
#pragma once

#include <array>
#include <vector>

#include "ui/kopie_robocze.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PowiazaniaPol;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Xgn30;

class TXgn30Form : public OknoEdytora {
    Q_OBJECT
public:
    TXgn30Form(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TXgn30Form() override;

    // The "XGN 300" menu entry: opens the editor modally at unit 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current unit number, 0 when none.
    int podajBiezacy() const;
    // The working copy of unit 1..liczbaXgn30.
    Xgn30* kopia(int numer) const;

    // Copies the fields of `z` that differ from `wzor` into `cel` through its setters.
    static void przepisz(const Xgn30& z, const Xgn30& wzor, Xgn30& cel);

protected:
    void zapiszKopie() override;

private:
    struct Modul {
        QCheckBox* znacznik = nullptr;
        QPushButton* ustawienia = nullptr;
    };
    void pokaz();
    void zmienionoZnacznik();
    void ustawienia(int rodzaj, int indeks);

    KopieRobocze<Xgn30> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* polozenie = nullptr;
    QGroupBox* grupaModulow = nullptr;
    std::array<Modul, 8> bqa{};
    std::array<Modul, 4> btz{};
    Modul bkv{};
    QComboBox* strefa = nullptr;
};
