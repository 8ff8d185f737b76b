// The settings area of detectors and call points in the line elements editor: the zone with its
// user message, the alarm group, and the mode: a list of modes with the chosen mode's
// description, or for the multi-sensor detectors their sensor settings.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class Element;
class PanelSensorow;
class PowiazaniaPol;
class QComboBox;
class QPlainTextEdit;
class WidokKomunikatu;

class ObszarOstrzegacza : public QWidget {
    Q_OBJECT
public:
    ObszarOstrzegacza(std::function<Element*()> biezacy, QWidget* rodzic = nullptr);

    // Shows the current element; with no element or an undeclared address everything is blank
    // and disabled.
    void pokaz();

private:
    void pokazKomunikatStrefy();
    void pokazTryby(const Element& e);

    std::function<Element*()> biezacy;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* strefa = nullptr;
    QComboBox* grupa = nullptr;
    WidokKomunikatu* komunikat = nullptr;
    QWidget* czescTrybu = nullptr;
    QComboBox* tryb = nullptr;
    QPlainTextEdit* opisTrybu = nullptr;
    PanelSensorow* wieloczujnikowy = nullptr;
    PanelSensorow* wielokryterialny = nullptr;
    std::string listaTrybow; // the mode characters the mode list shows
};
