/*
 * Helpers shared by the assignment-list windows: a named button, a caption-and-value row in a
 * grid, the setup of a read-only table that selects whole rows, and the final arrangement of the
 * table beside a side column.
 */
#include "ui/czesci_listy_przypisan.h"

#include "ui/teksty_qt.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QPushButton* przyciskListy(int nrTekstu, const char* nazwa, QWidget* rodzic) {
    auto* b = new QPushButton(tekstQ(nrTekstu), rodzic);
    b->setObjectName(nazwa);
    return b;
}

QLabel* wartoscListy(int nrTekstu, const char* nazwa, QGridLayout* uklad, int wiersz,
                     QWidget* rodzic, bool zaznaczalna) {
    auto* etykieta = new QLabel(tekstQ(nrTekstu), rodzic);
    auto* w = new QLabel(rodzic);
    w->setObjectName(nazwa);
    // The value label takes the caption's text as its accessible name. It is made selectable only
    // when asked.
    w->setAccessibleName(etykieta->text());
    if (zaznaczalna)
        w->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    uklad->addWidget(etykieta, wiersz, 0);
    uklad->addWidget(w, wiersz, 1, Qt::AlignRight);
    return w;
}

void ustawSiatkeListy(QTableView* siatka) {
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka->verticalHeader()->hide();
    // Row height is the font height plus 6 pixels; a 14-pixel font gives 20-pixel rows.
    siatka->verticalHeader()->setDefaultSectionSize(siatka->fontMetrics().height() + 6);
}

void ulozListe(QDialog* okno, QWidget* siatka, QVBoxLayout* boczny,
               const std::array<QPushButton*, 4>& przyciski, QGridLayout* miejsce, QPushButton* ok,
               QPushButton* anuluj) {
    // The four buttons fill a 2×2 grid: i/2 is the row and i%2 the column, so buttons 0 and 1 form
    // the top row.
    auto* czworka = new QGridLayout;
    for (int i = 0; i < 4; ++i)
        czworka->addWidget(przyciski[static_cast<std::size_t>(i)], i / 2, i % 2);
    auto* koncowe = new QHBoxLayout;
    koncowe->addWidget(ok);
    koncowe->addWidget(anuluj);
    boczny->addLayout(czworka);
    boczny->addLayout(miejsce);
    // The stretch pushes OK and Cancel to the bottom of the side column.
    boczny->addStretch(1);
    boczny->addLayout(koncowe);
    auto* uklad = new QHBoxLayout(okno);
    // Stretch factor 1 gives the table all spare width.
    uklad->addWidget(siatka, 1);
    uklad->addLayout(boczny);
}
