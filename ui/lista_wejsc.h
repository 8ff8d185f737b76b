// The inputs of other elements that drive one output (a WIO output, a relay, a signal line):
// per element a selected flag and a mask of its inputs, taken from the calling editor's working
// copy of the assignment stack. "Ok" writes the output's entries back into that copy, one per
// selected element in ascending element order. `TListaWioForm` and `TListaWmiForm` are this
// window for WIO and WMI inputs.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "elements/outputs/stos.h"
#include "ui/rodzaj_wejsc.h"

class DodajWejscie;
class QLabel;
class QPushButton;
class QTableWidget;
class UslugiDialogow;

class ListaWejsc : public QDialog {
    Q_OBJECT
public:
    ListaWejsc(QWidget* rodzic, RodzajWejsc rodzaj, Stos& stosRoboczy);
    ~ListaWejsc() override;

    const RodzajWejsc& podajRodzaj() const { return rodzaj; }

    // The output whose list is edited (its kind code 64, 129 or 130, and number); then `wczytaj`.
    void ustalZrodlo(const Stos::Klucz& zrodlo);
    // Called after the window closed either way (the calling editor shows itself again).
    void ustalOdswiezenie(std::function<void()> odswiez) {
        odswiezWywolujacego = std::move(odswiez);
    }
    // Takes the output's entries from the stack copy.
    void wczytaj();

    // The mask of element `numer`, -1 when it is not listed.
    int maska(int numer) const;
    // Lists element `numer` with the mask; false (nothing changed) when it is not listed yet and
    // the stack has no room left.
    bool ustalWybor(int numer, int maska);
    // The listed elements in ascending order.
    std::vector<int> wybrane() const;
    int zajeteMiejsce() const;
    int wolneMiejsce() const;
    bool czyZatwierdzone() const { return zatwierdzone; }

    void przerysuj();
    void done(int wynik) override;

protected:
    // The adding window of the kind, owned by this window.
    virtual DodajWejscie* utworzOknoDodawania() = 0;

private:
    void dodaj();
    void modyfikuj();
    void usun();
    void wyczysc();
    void zatwierdz();
    void otworzDodawanie(int numer, int maska);
    // The element of the grid's current row, 0 when the row is empty.
    int numerBiezacegoWiersza() const;

    RodzajWejsc rodzaj;
    Stos& stos;
    Stos::Klucz zrodlo;
    std::vector<int> maski; // index = element number, -1 = not listed
    int wpisowPrzyWczytaniu = 0;
    bool zatwierdzone = false;
    std::function<void()> odswiezWywolujacego;

    QTableWidget* siatka = nullptr;
    QLabel* liczbaLabel = nullptr;
    QLabel* zajeteLabel = nullptr;
    QLabel* wolneLabel = nullptr;
    QPushButton* dodajButton = nullptr;
    QPushButton* modyfikujButton = nullptr;
    QPushButton* usunButton = nullptr;
    DodajWejscie* oknoDodawania = nullptr;
};
