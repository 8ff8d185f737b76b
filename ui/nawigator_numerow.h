// The number navigator of the editors: the list of numbers, a filter box ("Tylko zadeklarowane",
// "Tylko niepuste") that lists only the numbers in use, and previous/next buttons. Numbers may be
// grouped, as the addresses of the loop lines are: past the last listed number of a group the
// next group with any listed number follows, past the last group the first one, so next and
// previous always wrap around.
//
// Every move away from the current number first asks the guard (the editors' duplicate check);
// when it refuses, the lists show the current number again and nothing moves.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class NawigatorNumerow : public QWidget {
    Q_OBJECT
public:
    // Caption text numbers; a group label of 0 means the numbers are not grouped, a filter
    // caption of 0 that there is no filter.
    struct Teksty {
        int etykietaGrupy = 0;
        int etykieta = 0;
        int poprzedni = 0;
        int nastepny = 0;
        int filtr = 0;
    };
    using WFiltrze = std::function<bool(int grupa, int numer)>;

    NawigatorNumerow(const Teksty& teksty, QWidget* rodzic = nullptr);

    // Numbers 1..liczba in each of the groups 1..liczbaGrup; while the filter is ticked only the
    // numbers `wFiltrze` accepts are listed. Selects the first entry of the first group.
    void ustalZakres(int liczbaGrup, int liczba, WFiltrze wFiltrze);
    // Asked before the current number is left; false keeps it.
    void ustalStraznika(std::function<bool()> mozna) { straznik = std::move(mozna); }
    // Whether ticking or clearing the filter selects the first entry (true) or keeps the current
    // number while it is still listed (false).
    void ustalPierwszyPoFiltrze(bool pierwszy) { pierwszyPoFiltrze = pierwszy; }

    // 0 when none.
    int podajGrupe() const { return grupa; }
    int podajNumer() const { return numer; }
    // The listed numbers of a group under the current filter.
    std::vector<int> numeryGrupy(int g) const;

    // Moves without asking the guard (the editor itself decided).
    void wybierz(int grupa, int numer);
    // Next and previous, as the buttons; false when the guard kept the current number.
    bool nastepny();
    bool poprzedni();

    QComboBox* listaGrup() const { return grupy; }
    QComboBox* listaNumerow() const { return numery; }
    // None when the navigator was made without a filter caption.
    QCheckBox* filtr() const { return filtrBox; }
    QPushButton* przyciskPoprzedni() const { return poprzedniButton; }
    QPushButton* przyciskNastepny() const { return nastepnyButton; }

signals:
    // The current group or number changed.
    void zmieniono();

private:
    bool mozna() const { return !straznik || straznik(); }
    void wypelnijNumery();
    void pokazBiezacy();
    bool przesun(int kierunek);
    void wybranoGrupe(std::optional<int> g);
    void wybranoNumer(std::optional<int> n);
    void przelaczonoFiltr();

    QComboBox* grupy = nullptr;
    QComboBox* numery = nullptr;
    QCheckBox* filtrBox = nullptr;
    QPushButton* poprzedniButton = nullptr;
    QPushButton* nastepnyButton = nullptr;

    int liczbaGrup = 1;
    int liczba = 0;
    WFiltrze wFiltrze;
    std::function<bool()> straznik;
    bool pierwszyPoFiltrze = true;
    int grupa = 0;
    int numer = 0;
    std::vector<int> lista; // the listed numbers of the current group, ascending
};
