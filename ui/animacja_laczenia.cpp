/*
 * Draws the connection animation's eleven pictures once, into a fixed array, and afterwards only
 * changes which one the label shows. Each picture has the computer on the left, the panel on the
 * right and a grey cable between them. Pictures 1 to 10 add a blue frame and a fading trail that
 * move right along the cable, and the last picture also lights the panel's third lamp. obrazKroku
 * maps a step count of 0 to 18 to a picture, nastepnyKrok advances the step, and pokaz displays a
 * picture.
 */
#include "ui/animacja_laczenia.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int szerokosc = 300;
constexpr int wysokosc = 76;
// Where the cable runs: from the computer's side to the panel's.
constexpr int poczatekKabla = 78;
constexpr int koniecKabla = 222;
constexpr int wysokoscKabla = 52;

void rysujKomputer(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(220, 224, 230));
    p.drawRoundedRect(QRect(10, 10, 58, 40), 4, 4);
    p.setBrush(QColor(40, 80, 140));
    p.drawRect(QRect(16, 16, 46, 28));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRect(33, 50, 12, 8));
    p.drawRoundedRect(QRect(20, 58, 38, 6), 2, 2);
}

void rysujCentrale(QPainter& p, bool odebrano) {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRect(232, 8, 56, 60), 4, 4);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRect(240, 16, 40, 16));
    // The panel's lamps: the last one lights when a frame has arrived.
    for (int i = 0; i < 3; ++i) {
        // Lamps 0 and 1 are always lit; lamp 2 lights only when odebrano is set.
        const bool zapalona = i < 2 || odebrano;
        p.setBrush(zapalona ? (i == 2 ? QColor(90, 230, 90) : QColor(250, 210, 60))
                            : QColor(90, 90, 90));
        p.drawEllipse(QPoint(246 + i * 14, 48), 4, 4);
    }
}

QPixmap narysuj(int obraz) {
    QPixmap pixmapa(szerokosc, wysokosc);
    pixmapa.fill(Qt::transparent);
    QPainter p(&pixmapa);
    p.setRenderHint(QPainter::Antialiasing);
    rysujKomputer(p);
    // Only picture 10 shows the frame as received.
    rysujCentrale(p, obraz == AnimacjaLaczenia::liczbaObrazow - 1);
    p.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // The cable is drawn in three pieces, from the computer's edge at 68 to the panel's edge at
    // 232.
    p.drawLine(68, wysokoscKabla, poczatekKabla, wysokoscKabla);
    p.drawLine(poczatekKabla, wysokoscKabla, koniecKabla, wysokoscKabla);
    p.drawLine(koniecKabla, wysokoscKabla, 232, wysokoscKabla);
    if (obraz > 0) {
        // The frame's place on the cable, and the trail it leaves behind it.
        const double droga = (koniecKabla - poczatekKabla) * (obraz - 1) / 9.0;
        const int x = poczatekKabla + static_cast<int>(droga);
        // The trail fades from fully transparent at the cable's start to part opaque at the frame.
        QLinearGradient slad(poczatekKabla, 0, x, 0);
        slad.setColorAt(0, QColor(40, 120, 220, 0));
        slad.setColorAt(1, QColor(40, 120, 220, 160));
        p.setPen(QPen(QBrush(slad), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(poczatekKabla, wysokoscKabla, x, wysokoscKabla);
        p.setPen(QPen(QColor(20, 60, 140), 1));
        p.setBrush(QColor(60, 150, 255));
        // A 16 by 12 box is centred on x and on the cable.
        p.drawRect(QRect(x - 8, wysokoscKabla - 6, 16, 12));
    }
    return pixmapa;
}

} // namespace

AnimacjaLaczenia::AnimacjaLaczenia(QWidget* rodzic) : QLabel(rodzic) {
    for (int i = 0; i < liczbaObrazow; ++i) obrazy[static_cast<std::size_t>(i)] = narysuj(i);
    setFixedSize(szerokosc, wysokosc);
    setAlignment(Qt::AlignCenter);
    pokaz(0);
}

int AnimacjaLaczenia::obrazKroku(int krok) {
    // Steps up to 10 show the picture of the same number; negative steps show picture 0.
    if (krok <= 10) return std::max(krok, 0);
    // Step 11 gives 9 and step 18 gives 2; any step past 18 is treated as 18.
    return 20 - std::min(krok, liczbaKrokow - 1);
}

int AnimacjaLaczenia::nastepnyKrok(int krok) {
    // After step 18 the count goes back to 1, not 0, so the resting picture shows only before the
    // first step.
    return krok + 1 >= liczbaKrokow ? 1 : krok + 1;
}

void AnimacjaLaczenia::pokaz(int o) {
    // Out-of-range requests show the nearest end picture; obraz always holds the picture on
    // screen.
    obraz = std::clamp(o, 0, liczbaObrazow - 1);
    setPixmap(obrazy[static_cast<std::size_t>(obraz)]);
}
