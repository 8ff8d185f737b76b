/*
 * Two radio buttons sit in a margin-free row under one exclusive group. The first starts checked,
 * so wartosc starts false. Only the second button's toggled signal is forwarded as zmieniono, so
 * it carries true when the second is chosen and false when the first is.
 */
#include "ui/wybor_dwustanowy.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

WyborDwustanowy::WyborDwustanowy(const QString& pierwszy, const QString& drugi,
                                 const QString& nazwa, QWidget* rodzic)
    : QWidget(rodzic) {
    przyciskPierwszy = new QRadioButton(pierwszy, this);
    przyciskDrugi = new QRadioButton(drugi, this);
    // Each button says what it belongs to: several pairs stand in one window.
    przyciskPierwszy->setAccessibleName(nazwa + QStringLiteral(": ") + pierwszy);
    przyciskDrugi->setAccessibleName(nazwa + QStringLiteral(": ") + drugi);
    auto* grupa = new QButtonGroup(this);
    grupa->addButton(przyciskPierwszy);
    grupa->addButton(przyciskDrugi);
    przyciskPierwszy->setChecked(true);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przyciskPierwszy);
    uklad->addWidget(przyciskDrugi);
    uklad->addStretch(1);
    connect(przyciskDrugi, &QRadioButton::toggled, this, &WyborDwustanowy::zmieniono);
}

bool WyborDwustanowy::wartosc() const {
    // The group keeps exactly one button checked, so false always means the first is chosen.
    return przyciskDrugi->isChecked();
}

void WyborDwustanowy::ustalWartosc(bool drugi) {
    (drugi ? przyciskDrugi : przyciskPierwszy)->setChecked(true);
}
