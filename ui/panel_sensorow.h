// The sensor settings of the multi-sensor detectors, kept in their mode byte: smoke sensors IR
// (bit 1) and UV (bit 0), and an interaction of the sensors (bits 6..7) that only means something
// while more than one sensor is active. Two layouts of the byte exist:
// - multi-sensor (KFD, the KFG family, KFJ-310N): heat sensor (bit 2), CO sensor (bit 3) and a
//   sensitivity (bits 4..5); the KFG family has neither heat nor CO sensor, the KFJ-310N no CO;
// - multi-criteria (the KFE-310 family): a heat sensor class (bits 2..4, 0 = off) and a smoke
//   sensitivity (bit 5).
// The last active sensor cannot be switched off: its box is disabled.
#pragma once

#include <QWidget>
#include <functional>

class Element;
class PowiazaniaPol;
class QCheckBox;
class QComboBox;
class QLabel;

class PanelSensorow : public QWidget {
    Q_OBJECT
public:
    PanelSensorow(bool wielokryterialny, std::function<Element*()> biezacy,
                  QWidget* rodzic = nullptr);

    // Whether the panel serves the current element's type code.
    bool czyDlaKodu(int kod) const;
    // Shows the current element's mode byte with the sensor rules applied.
    void pokaz();

    // Sensors active in the mode byte of a type code, as the rules count them.
    static int aktywneSensory(int kod, int tryb);

private:
    int tryb() const;
    int ustalBity(int maska, int wartosc);

    bool wielokryterialny;
    std::function<Element*()> biezacy;
    PowiazaniaPol* powiazania = nullptr;
    QCheckBox* ir = nullptr;
    QCheckBox* uv = nullptr;
    QCheckBox* cieplo = nullptr;
    QCheckBox* co = nullptr;
    QComboBox* klasaCiepla = nullptr;
    QComboBox* interakcja = nullptr;
    QComboBox* czulosc = nullptr;
};
