// "Przypisane strefy" of an output editor: how many entries drive the current source in the
// editor's working stack, and "Przeglądaj/Zmień" that opens the source's list on that stack: the
// zone list, or for a source driven by inputs the WIO-input or WMI-input list.
// After the list closes the count is shown again and `zmieniono` lets the editor refresh itself.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "elements/outputs/stos.h"

class QLabel;
class QPushButton;
class UslugiDialogow;

class PrzypisaneStrefy : public QWidget {
    Q_OBJECT
public:
    // The source shown: its key, whether its list asks for k, and k's getter and setter.
    struct Zrodlo {
        Stos::Klucz klucz;
        bool pokazK = false;
        std::function<int()> podajK{};
        std::function<void(int)> ustalK{};
        // The source's assignment mode: 128 zones, 64 WIO inputs, 66 WMI inputs.
        int tryb = Stos::trybStrefy;
    };
    // Caption text numbers: the label and the button (the editor's own, or the list's defaults).
    PrzypisaneStrefy(UslugiDialogow& dialogi, Stos& stosRoboczy, QWidget* rodzic = nullptr,
                     int nrEtykiety = 44001, int nrPrzycisku = 44013);

    // The source, or none (blank count, button disabled). `przyciskAktywny` tells whether the
    // source takes zones now (its assignment mode); the count is shown either way.
    void ustal(std::optional<Zrodlo> zrodlo, bool przyciskAktywny);
    void odswiez();

    QPushButton* przycisk() const { return przyciskZmien; }
    QLabel* licznik() const { return liczba; }

signals:
    // The list window closed; the editor shows the source again.
    void zmieniono();

private:
    void otworzListe();

    UslugiDialogow& dialogi;
    Stos& stos;
    std::optional<Zrodlo> zrodlo;
    QLabel* liczba = nullptr;
    QPushButton* przyciskZmien = nullptr;
};
