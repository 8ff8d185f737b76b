// What the module windows of an XGN 300 unit (BQA, BTZ, BKV) share. A module window edits the
// module of the XGN 300 window's unit copy directly, so its variants and messages follow that
// window's OK or cancel; its zones it edits in a copy of the whole live stack taken when it opens,
// which its own OK writes into the live stack at once (marking the configuration changed).
#pragma once

#include "ui/okno_edytora.h"

class PanelWyjsciaModulu;
class QPushButton;
class QVBoxLayout;
class Xgn30;
struct WyjscieModulu;

class OknoModulu : public OknoEdytora {
    Q_OBJECT
public:
    int podajNumerJednostki() const { return numerJednostki; }

protected:
    // `naglowek`: the unit and module the window shows.
    OknoModulu(QWidget* rodzic, UslugiDialogow& dialogi, const Xgn30& jednostka,
               const QString& tytul, const QString& naglowek);

    // One output's panel, placed below what is there; `podnumer` and `indeks` name its stack key.
    PanelWyjsciaModulu* dodajWyjscie(const QString& tytul, WyjscieModulu& wyjscie, int kodZrodla,
                                     int podnumer, int indeks);
    // Rows above the outputs.
    QVBoxLayout* tresc() const { return uklad; }
    // Closes the layout with the OK and Cancel buttons; called by the window when it is built.
    void zakoncz();

    // The module lives in the unit copy and the stack copy is written back by the base.
    void zapiszKopie() override {}
    void showEvent(QShowEvent* zdarzenie) override;

private:
    int numerJednostki;
    QVBoxLayout* uklad = nullptr;
    QPushButton* anulujButton = nullptr;
};
