// "Strefy dozorowe", the zones editor: browse the zones, set each zone's alarm variant, edit its
// user message in the message window and see which detection points belong to it. It works on
// copies of all zones and writes them back on OK.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PowiazaniaPol;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class Strefa;
class WidokKomunikatu;

class TStrefyForm : public OknoEdytora {
    Q_OBJECT
public:
    TStrefyForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TStrefyForm() override;

    // The "Strefy" menu entry: opens the editor modally on the current configuration.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    // The current zone number, 0 when none.
    int podajBiezacaStrefe() const;
    // The working copy of zone 1..liczbaStref.
    Strefa* kopia(int numer) const;

protected:
    void zapiszKopie() override;
    void showEvent(QShowEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;

private:
    void pokazStrefe();
    void wypelnijWarianty(int strefa);
    void modyfikuj();
    // The variants zone `strefa` may take on this panel model.
    std::vector<int> warianty(int strefa) const;

    std::vector<std::unique_ptr<Strefa>> kopie;
    std::vector<std::pair<int, std::string>> poczatkowe; // each copy's variant and message as made
    std::vector<int> biezaceWarianty;
    std::vector<int> liczbyPunktow; // detection points per zone, taken for the filter
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QGroupBox* grupaKomunikatu = nullptr;
    QGroupBox* grupaWariantu = nullptr;
    QGroupBox* grupaElementow = nullptr;
    WidokKomunikatu* komunikat = nullptr;
    QPushButton* modyfikujButton = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    QListWidget* elementy = nullptr;
    QLabel* liczbaElementow = nullptr;
    QPushButton* anulujButton = nullptr;
    QStatusBar* pasekStanu = nullptr;
};
