// The parts the windows listing what drives an output (its zones, its WIO or WMI inputs) are
// built from: the grid's behaviour, the buttons, the stack's room beside its captions, and the
// layout with the grid on the left and the commands in a column on the right.
#pragma once

#include <array>

class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;

// A button with numbered text `nrTekstu` and object name `nazwa`.
QPushButton* przyciskListy(int nrTekstu, const char* nazwa, QWidget* rodzic);

// A value shown right-aligned beside its caption in row `wiersz` of `uklad`; the value carries
// the caption as its accessible name. `zaznaczalna`: the value can be selected and copied.
QLabel* wartoscListy(int nrTekstu, const char* nazwa, QGridLayout* uklad, int wiersz,
                     QWidget* rodzic, bool zaznaczalna);

// Whole rows selected, nothing edited in place, no row numbers, rows one line of text high.
void ustawSiatkeListy(QTableView* siatka);

// The grid filling the left of `okno`; on the right `boczny` (holding what goes on top), then
// the four buttons two by two in reading order, the stack's room, and Ok and Anuluj at the foot.
void ulozListe(QDialog* okno, QWidget* siatka, QVBoxLayout* boczny,
               const std::array<QPushButton*, 4>& przyciski, QGridLayout* miejsce, QPushButton* ok,
               QPushButton* anuluj);
