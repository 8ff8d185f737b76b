// The sound settings of sounders in their mode byte: the HRN's sound pattern, the HVA and HLT
// sounders' sequence and volume, and the battery and external supply monitoring of both.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class Element;
class PowiazaniaPol;
class QCheckBox;
class QComboBox;

class PanelSygnalizatora : public QWidget {
    Q_OBJECT
public:
    PanelSygnalizatora(std::function<Element*()> biezacy, QWidget* rodzic = nullptr);

    // Shows the current element's settings: the pattern for an HRN (code 80), sequence and volume
    // for the HVA/HLT family (81..88).
    void pokaz();

private:
    std::function<Element*()> biezacy;
    PowiazaniaPol* powiazania = nullptr;
    std::vector<QWidget*> wierszeHrn; // labels and lists of the HRN's rows
    std::vector<QWidget*> wierszeHva;
    QComboBox* wzor = nullptr;
    QComboBox* sekwencja = nullptr;
    QComboBox* glosnosc = nullptr;
    QCheckBox* zasilanieBateryjne = nullptr;
    QCheckBox* zasilanieZewnetrzne = nullptr;
};
