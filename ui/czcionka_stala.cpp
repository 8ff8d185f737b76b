#include "ui/czcionka_stala.h"

#include <QFontDatabase>

QFont czcionkaStalejSzerokosci() {
    QFont czcionka = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    czcionka.setStyleHint(QFont::Monospace);
    czcionka.setFixedPitch(true);
    // Printing scales the font by its point size.
    if (czcionka.pointSize() <= 0) czcionka.setPointSize(10);
    return czcionka;
}
