// Keyboard order of a window: the widgets Tab reaches, in order, and whether that order reads
// the window top to bottom (left to right within a row).
#pragma once

#include <QComboBox>
#include <QWidget>
#include <vector>

inline std::vector<QWidget*> kolejnoscFokusu(QWidget* okno) {
    std::vector<QWidget*> wynik;
    for (QWidget* w = okno->nextInFocusChain(); w != okno; w = w->nextInFocusChain()) {
        if (!w->isVisibleTo(okno) || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (w->focusProxy() != nullptr || qobject_cast<QComboBox*>(w->parentWidget()) != nullptr)
            continue; // a combo box's own line edit takes the combo's turn
        wynik.push_back(w);
    }
    return wynik;
}

// The first widget reached out of reading order, or none.
inline QWidget* pozaKolejnoscia(QWidget* okno) {
    const auto lista = kolejnoscFokusu(okno);
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const QRect a(lista[i - 1]->mapTo(okno, QPoint()), lista[i - 1]->size());
        const QRect b(lista[i]->mapTo(okno, QPoint()), lista[i]->size());
        const bool tenSamWiersz = b.top() < a.bottom() && a.top() < b.bottom();
        if (tenSamWiersz ? b.left() < a.left() : b.top() < a.top()) return lista[i];
    }
    return nullptr;
}
