// The connection window's animation: eleven pictures of our own, drawn when the widget is made.
// Picture 0 is a computer and a panel with the cable between them at rest; pictures 1 to 10
// carry a frame along the cable to the panel. All share one place and size.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <array>

class AnimacjaLaczenia : public QLabel {
    Q_OBJECT

public:
    static constexpr int liczbaObrazow = 11;
    // Steps of the animation timer, 0 to 18.
    static constexpr int liczbaKrokow = 19;

    explicit AnimacjaLaczenia(QWidget* rodzic = nullptr);

    // The picture of a step: 0 for step 0, 1 to 10 for steps 1 to 10, then back from 9 to 2 for
    // steps 11 to 18, so the frame swings to and fro.
    static int obrazKroku(int krok);
    // The step after `krok`: up to 18, then round to 1.
    static int nastepnyKrok(int krok);

    void pokaz(int obraz);
    int podajObraz() const { return obraz; }

private:
    std::array<QPixmap, liczbaObrazow> obrazy;
    int obraz = 0;
};
