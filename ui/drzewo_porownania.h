// The comparison of two configurations as a tree: the kinds with their counts of changed
// objects; under each kind its changed objects; under each object its lines as the report gives
// them, with the printout cells that differ between the two sides highlighted, the differing
// fields and the entries removed and added marked. The widget takes any two configurations of one
// model, so every window that sets two configurations side by side shows them the same way.
#pragma once

#include <QTreeWidget>

#include "report/porownanie.h"

class Centrala;

class DrzewoPorownania : public QTreeWidget {
    Q_OBJECT

public:
    // Data roles of a line: the highlighted character ranges of a printout row (QVariantList of
    // QPoint(first, end)), and what the line is.
    static constexpr int rolaZakresow = Qt::UserRole + 1;
    static constexpr int rolaRodzaju = Qt::UserRole + 2;
    enum class Linia { naglowek, wiersz, pole, usuniete, dodane };

    explicit DrzewoPorownania(QWidget* rodzic = nullptr);

    // Compares `a` with `b` and shows the result. The protocol engine is held meanwhile, as each
    // side is made the current root while it is read.
    const Porownanie& porownaj(Centrala& a, Centrala& b);
    // Shows a comparison made elsewhere.
    void pokaz(Porownanie p);
    const Porownanie& podajPorownanie() const { return porownanie; }

    void przetlumacz();

private:
    Porownanie porownanie;
};
