// "Przypisane strefy" of an output editor: how many entries drive the current source in the
// editor's working stack, and "Przeglądaj/Zmień" that opens the source's zone list on that stack.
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
        std::function<int()> podajK;
        std::function<void(int)> ustalK;
        // The source's assignment mode: 128 zones, 64 WIO inputs, 66 WMI inputs.
        int tryb = 128;
    };
    // Opens the input list of a source in mode 64 or 66 on the stack copy; `poZamknieciu` runs
    // when it closes.
    using OtworzWejscia =
        std::function<void(const Zrodlo& zrodlo, Stos& stos, std::function<void()> poZamknieciu)>;

    // Caption text numbers: the label and the button (the editor's own, or the list's defaults).
    PrzypisaneStrefy(UslugiDialogow& dialogi, Stos& stosRoboczy, QWidget* rodzic = nullptr,
                     int nrEtykiety = 44001, int nrPrzycisku = 44013);

    // The source, or none (blank count, button disabled). `przyciskAktywny` tells whether the
    // source takes zones now (its assignment mode); the count is shown either way.
    void ustal(std::optional<Zrodlo> zrodlo, bool przyciskAktywny);
    void odswiez();
    // The windows that list WIO or WMI inputs; without them the button serves zones only.
    void ustalListeWejsc(OtworzWejscia otworz) { otworzWejscia = std::move(otworz); }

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
    OtworzWejscia otworzWejscia;
    QLabel* liczba = nullptr;
    QPushButton* przyciskZmien = nullptr;
};
