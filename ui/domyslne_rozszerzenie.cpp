/*
 * Adds the extension only to a non-empty path that has none: "plan" with "cfg" gives "plan.cfg".
 */
#include "ui/domyslne_rozszerzenie.h"

#include <QFileInfo>

QString zDomyslnymRozszerzeniem(const QString& sciezka, const QString& rozszerzenie) {
    if (sciezka.isEmpty() || !QFileInfo(sciezka).suffix().isEmpty()) return sciezka;
    return sciezka + '.' + rozszerzenie;
}
