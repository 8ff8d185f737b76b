// "Przypisywanie stref": adds a range of zones of one panel to the assigned zones list that opened
// it. Zone 0 stands for every zone of the panel and replaces the panel's single zones.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class TListaStrefForm;

class TStrefyDodaj2Form : public QDialog {
    Q_OBJECT
public:
    explicit TStrefyDodaj2Form(TListaStrefForm& lista);

    // First and last zone of the range, the panel (0 = every panel of the group), whether the
    // panel can be chosen (network mode) and the room left in the stack.
    void ustaw(int pierwsza, int ostatnia, int centrala, bool pokazCentrale, int wolne);

    int podajPierwsza() const { return pierwsza; }
    int podajOstatnia() const { return ostatnia; }
    int podajCentrale() const { return centrala; }

private:
    void zmienionoPierwsza(std::optional<int> z);
    void zmienionoOstatnia(std::optional<int> z);
    void pokaz();
    void zatwierdz();

    TListaStrefForm& lista;
    int pierwsza = 1;
    int ostatnia = 1;
    int centrala = 0;
    int wolne = 0;
    QComboBox* pierwszaCombo = nullptr;
    QComboBox* ostatniaCombo = nullptr;
    QLabel* centralaLabel = nullptr;
    QComboBox* centralaCombo = nullptr;
};
