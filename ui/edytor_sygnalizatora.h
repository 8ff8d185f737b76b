// The editor of one family of sounders (HRN, or HVA/HLT): each sounder's type and variant with
// their descriptions and the zones that drive it. It works on copies of the family's records and
// of the assignment stack and writes them back on OK. A sounder whose criterion no longer takes
// zones keeps its entries here; its record drops them when the configuration is saved or sent.
// `THrnForm` and `THvaForm` are this editor for their family.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/dowiazanie_linii.h"
#include "ui/okno_edytora.h"

class NawigatorNumerow;
class PowiazaniaPol;
class PrzypisaneStrefy;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Sygnalizator;

class EdytorSygnalizatora : public OknoEdytora {
    Q_OBJECT
public:
    struct Rodzina {
        int tytul;          // caption
        int etykietaNumeru; // the number list
        KodyLinii kodyLinii;
        int liczba;                                             // records of the family
        std::function<Sygnalizator&(int numer)> zywy;           // the live record 1..liczba
        std::function<std::unique_ptr<Sygnalizator>(int)> nowy; // a fresh record
    };

    EdytorSygnalizatora(QWidget* rodzic, UslugiDialogow& dialogi, Rodzina rodzina);
    ~EdytorSygnalizatora() override;

    // The current sounder number, 0 when none.
    int podajBiezacy() const;
    // The working copy of sounder 1..liczba.
    Sygnalizator* kopia(int numer) const;

protected:
    void zapiszKopie() override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokaz();
    int ustalTyp(int typ);

    Rodzina rodzina;
    std::vector<std::unique_ptr<Sygnalizator>> kopie;
    std::vector<std::unique_ptr<Sygnalizator>> poczatkowe;
    int typWariantow = -1; // the type whose variants the variant list holds
    NawigatorNumerow* nawigator = nullptr;
    PowiazaniaPol* powiazania = nullptr;
    QLabel* elementLinii = nullptr;
    QGroupBox* grupaTypu = nullptr;
    QGroupBox* grupaWariantu = nullptr;
    QComboBox* typ = nullptr;
    QPlainTextEdit* opisTypu = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PrzypisaneStrefy* przypisane = nullptr;
    QPushButton* anulujButton = nullptr;
};
