// "Konfiguracja Linii Kontrolnych", the control lines editor: each line's variant, the relay or
// signal line it supervises and its two messages, edited in the user message window. It works on
// copies of all control lines and writes them back on OK.
#pragma once

#include <memory>
#include <vector>

#include "ui/okno_edytora.h"

class Lk;
class NawigatorNumerow;
class PowiazaniaPol;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class WidokKomunikatu;

class TLkForm : public OknoEdytora {
    Q_OBJECT
public:
    TLkForm(QWidget* rodzic, UslugiDialogow& dialogi);
    ~TLkForm() override;

    // The "Linie kontrolne LK" menu entry: opens the editor modally at line 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    Lk* kopia(int numer) const;
    Lk* biezaca() const;
    NawigatorNumerow* podajNawigator() const { return nawigator; }

protected:
    void zapiszKopie() override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokaz();
    void wybranoGrupe(int grupa);
    void modyfikuj(int rodzaj);

    std::vector<std::unique_ptr<Lk>> kopie;
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    QGroupBox* grupaWyjscia = nullptr;
    QButtonGroup* grupa = nullptr;
    QComboBox* numerWyjscia = nullptr;
    QGroupBox* grupaUszkodzenia = nullptr;
    QGroupBox* grupaAlarmu = nullptr;
    WidokKomunikatu* uszkodzenie = nullptr;
    WidokKomunikatu* alarm = nullptr;
    QPushButton* anulujButton = nullptr;
};
