// The common editor of the panel's own outputs, relays PK and signal lines LS: one output at a
// time, its type and variant with their descriptions, its delay, and the zones or elements that
// drive it in the editor's copy of the assignment stack. A type or variant change that changes
// what the assignment list holds empties the output's list in the copy at once, since entries of
// the old kind mean nothing to the new one.
#pragma once

#include <memory>
#include <vector>

#include "ui/okno_edytora.h"
#include "ui/przypisane_strefy.h"

class NawigatorNumerow;
class PoleCzasu;
class PowiazaniaPol;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class Wyjscie;

class OknoWyjscia : public OknoEdytora {
    Q_OBJECT
public:
    // Caption texts of one kind's window.
    struct Teksty {
        int tytul;
        int etykietaNumeru;
    };

    ~OknoWyjscia() override;

    // The working copy of output 1..count; none outside.
    Wyjscie* kopia(int numer) const;
    // The output shown, none when no number is chosen.
    Wyjscie* biezace() const;
    NawigatorNumerow* podajNawigator() const { return nawigator; }
    PrzypisaneStrefy* podajPrzypisane() const { return przypisane; }

protected:
    // `rodzaj`: Wyjscie::rodzajPk or Wyjscie::rodzajLs.
    OknoWyjscia(QWidget* rodzic, UslugiDialogow& dialogi, int rodzaj, const Teksty& teksty);

    void zapiszKopie() override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    std::vector<Wyjscie*> zywe() const;
    void pokaz();
    // Stores a new type or variant through `zmien` and empties the list when the mode changed.
    int zmienZTrybem(const std::function<int(Wyjscie&)>& zmien);
    void zmienionoOpoznienie(int minuty, int sekundy);

    int rodzaj;
    std::vector<std::unique_ptr<Wyjscie>> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QGroupBox* grupaTypu = nullptr;
    QGroupBox* grupaWariantu = nullptr;
    QComboBox* typ = nullptr;
    QPlainTextEdit* opisTypu = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PoleCzasu* opoznienie = nullptr;
    QCheckBox* ciaglosc = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
    QPushButton* anulujButton = nullptr;
};
