#include "ui/etykieta_centrali.h"

int numerEtykietyCentrali(int typ) {
    switch (typ) {
    case 3:
        return 1039;
    case 4:
        return 1038;
    case 5:
        return 1041;
    case 6:
        return 1042;
    default:
        return 0;
    }
}

std::optional<QColor> kolorEtykietyCentrali(int typ) {
    switch (typ) {
    case 3:
        return QColor(Qt::darkCyan); // teal
    case 4:
        return QColor(Qt::blue);
    case 5:
        return QColor(Qt::darkBlue); // navy
    case 6:
        return QColor(Qt::red);
    default:
        return std::nullopt;
    }
}
