#include "ui/drukowanie_stron.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "report/strony.h"

bool drukujLinie(QPrinter& drukarka, const QFont& czcionka, const QStringList& linie) {
    QPainter p;
    if (!p.begin(&drukarka)) return false;
    const QFont naDrukarce(czcionka, &drukarka);
    p.setFont(naDrukarce);
    const int punkty = static_cast<int>(std::lround(czcionka.pointSizeF()));
    const int h = wysokoscLinii(punkty, drukarka.logicalDpiY());
    const int naStrone = liniiNaStrone(drukarka.height(), h);
    // Rows are the tops of the lines; text is drawn from its baseline.
    const int wzniesienie = QFontMetrics(naDrukarce, &drukarka).ascent();
    const auto polozenia = rozmiescLinie(naStrone, static_cast<int>(linie.size()));
    int strona = -1;
    for (qsizetype k = 0; k < linie.size(); ++k) {
        const PolozenieLinii& pl = polozenia[static_cast<std::size_t>(k)];
        // A new sheet only once something is on the current one: a page too small for any row
        // would otherwise leave the first sheet blank.
        if (strona >= 0 && pl.strona != strona && !drukarka.newPage()) return false;
        strona = pl.strona;
        p.drawText(0, pl.wiersz * h + wzniesienie, linie[k]);
    }
    return p.end();
}
