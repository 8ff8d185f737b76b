// "Przypisane strefy": the zones that drive one source (an output, a sounder, an extinguishing unit
// or module output, a sub-panel output), as (zone, panel) pairs of the calling editor's working
// copy of the assignment stack. Zone 0 stands for every zone of its panel, panel 0 for every panel
// of the network group. The window edits a table of flags and writes the source's entries back into
// the stack copy on "Ok", panels and zones in ascending order.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "elements/outputs/stos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class ModelListyStref;
class TStrefyDodaj2Form;
class TStrefyDodajForm;
class UslugiDialogow;

class TListaStrefForm : public QDialog {
    Q_OBJECT
public:
    TListaStrefForm(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy);
    ~TListaStrefForm() override;

    // Opens the list of one source modally. `zapiszK` stores k into the source after "Ok"
    // (may be empty when the source has no k); `odswiez` lets the calling editor show itself
    // again after the window closed either way (may be empty).
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy,
                      const Stos::Klucz& zrodlo, bool pokazK, int k,
                      std::function<void(int)> zapiszK, std::function<void()> odswiez);

    // Set up by the caller before `wczytaj`.
    void ustalPokazK(bool pokaz);
    void ustalK(int k);
    void ustalZrodlo(int kodZrodla, int numer, int podnumer, int indeks);
    void ustalZapisK(std::function<void(int)> zapisz) { zapiszK = std::move(zapisz); }
    void ustalOdswiezenie(std::function<void()> odswiez) {
        odswiezWywolujacego = std::move(odswiez);
    }
    // Takes the source's pairs from the stack copy into the flags.
    void wczytaj();

    int podajK() const { return k; }
    bool czyZatwierdzone() const { return zatwierdzone; }
    bool czyPracaWSieci() const;
    // Entries of the stack copy as it would be after "Ok", and the room left.
    int zajeteMiejsce() const;
    int wolneMiejsce() const;

    // The flag table, for the adding window: panel 0..maksNrCentrali, zone 0..liczbaStref.
    bool flaga(int centrala, int strefa) const;
    void ustalFlage(int centrala, int strefa, bool wartosc);
    void wyczyscCentrale(int centrala);
    // Draws the grid, the counts and the k list again from the flags.
    void przerysuj();

    void done(int wynik) override;

private:
    void dodaj();
    void usun();
    void wyczysc();
    void pokaz();
    void zatwierdz();
    // The zone of the grid's current row, -1 when the row is empty.
    int strefaBiezacegoWiersza() const;
    std::size_t pozycja(int centrala, int strefa) const;

    UslugiDialogow& dialogi;
    Stos& stos;
    Stos::Klucz zrodlo;
    bool pokazK = false;
    int k = 1;
    int wpisowPrzyWczytaniu = 0;
    bool zatwierdzone = false;
    int liczbaCentral = 0; // maksNrCentrali + 1
    int liczbaStrefZ0 = 0; // liczbaStref + 1
    std::vector<char> flagi;
    std::function<void(int)> zapiszK;
    std::function<void()> odswiezWywolujacego;

    ModelListyStref* model = nullptr;
    QTableView* siatka = nullptr;
    QLabel* liczbaLabel = nullptr;
    QLabel* kLabel = nullptr;
    QComboBox* kCombo = nullptr;
    QCheckBox* pracaWSieci = nullptr;
    QPushButton* dodajButton = nullptr;
    QPushButton* usunButton = nullptr;
    QPushButton* pokazButton = nullptr;
    QLabel* zajeteLabel = nullptr;
    QLabel* wolneLabel = nullptr;
    TStrefyDodaj2Form* oknoDodawania = nullptr;
    TStrefyDodajForm* oknoInformacji = nullptr;
};
