/*
 * Builds and refills editable combo boxes listing consecutive integers, sized for four characters
 * rather than by measuring every entry.
 */
#include "ui/lista_liczb.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

QComboBox* utworzListeLiczb(QWidget* rodzic, const char* nazwa, int od, int doL) {
    auto* k = new QComboBox(rodzic);
    k->setObjectName(nazwa);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setCompleter(nullptr);
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k->setMinimumContentsLength(4);
    k->setMaxVisibleItems(20);
    wypelnijListeLiczb(*k, od, doL);
    return k;
}

void wypelnijListeLiczb(QComboBox& lista, int od, int doL) {
    // Signals stay blocked while the list is cleared and filled, so listeners see no index changes
    // from the refill.
    const QSignalBlocker blokada(lista);
    lista.clear();
    QStringList teksty;
    for (int n = od; n <= doL; ++n) teksty << QString::number(n);
    lista.addItems(teksty);
}
