// The sound settings of sounders in their mode byte: the HRN's sound pattern, the HVA and HLT
// sounders' sequence and volume, and the battery and external supply monitoring of both.
#pragma once

#include <QWidget>
#include <functional>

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
    QWidget* czescHrn = nullptr;
    QWidget* czescHva = nullptr;
    QComboBox* wzor = nullptr;
    QComboBox* sekwencja = nullptr;
    QComboBox* glosnosc = nullptr;
    QCheckBox* zasilanieBateryjne = nullptr;
    QCheckBox* zasilanieZewnetrzne = nullptr;
};
