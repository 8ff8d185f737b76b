// The settings area of the addressable devices with records of their own in the line elements
// editor: the logical number that ties the address to the device's record, and what the device
// keeps in its mode byte: the WIO's inputs, relay delay and continuity monitoring with the WIO
// record's four messages, the WMI's eight inputs, the sounders' settings.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class Element;
class PanelSygnalizatora;
class PowiazaniaPol;
class QCheckBox;
class QComboBox;
class WidokKomunikatu;

class ObszarUrzadzenia : public QWidget {
    Q_OBJECT
public:
    ObszarUrzadzenia(std::function<Element*()> biezacy, QWidget* rodzic = nullptr);

    // Whether the area serves a type code (64, 65, 66, 80..88, 96, 97, 103).
    static bool czyDlaKodu(int kod);
    // The highest logical number of a type code's kind on the current panel.
    static int liczbaNumerow(int kod);

    void pokaz();

private:
    void pokazKomunikatyWio();

    std::function<Element*()> biezacy;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* numer = nullptr;
    int numerowNaLiscie = -1;
    QWidget* czescWio = nullptr;
    std::array<WidokKomunikatu*, 4> komunikatyWio{};
    QCheckBox* kontrolaCiaglosci = nullptr;
    QComboBox* kontrolaWej1 = nullptr;
    QComboBox* kontrolaWej2 = nullptr;
    QComboBox* sposobWej1 = nullptr;
    QComboBox* sposobWej2 = nullptr;
    QComboBox* opoznienie = nullptr;
    QWidget* czescWmi = nullptr;
    std::array<QComboBox*, 8> sposobWmi{};
    PanelSygnalizatora* sygnalizator = nullptr;
};
