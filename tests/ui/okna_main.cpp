// panelcfg-okna OUTDIR: opens every window of the application on a populated sample
// configuration under the offscreen platform and writes <WindowClass>.png for each, so that
// every window can be looked at without clicking through the application. Exits with 1 when a
// window does not fit a 1366x768 screen or a picture cannot be written.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "katalog_okien.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panelcfg-okna OUTDIR\n");
        return 2;
    }
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    if (!katalog.mkpath(".")) {
        std::fprintf(stderr, "panelcfg-okna: cannot create %s\n", argv[1]);
        return 1;
    }
    const QSize ekran(1366, 768);
    int wynik = 0;
    KontekstOkien kontekst;
    for (const OpisOkna& opis : katalogOkien()) {
        auto okno = opis.utworz(kontekst);
        okno->show();
        QApplication::processEvents();
        const QString plikPng = katalog.filePath(opis.klasa + ".png");
        const QSize rozmiar = okno->frameGeometry().size();
        if (!okno->grab().save(plikPng)) {
            std::fprintf(stderr, "panelcfg-okna: cannot write %s\n", qPrintable(plikPng));
            wynik = 1;
        }
        if (rozmiar.width() > ekran.width() || rozmiar.height() > ekran.height()) {
            std::fprintf(stderr, "panelcfg-okna: %s is %dx%d, larger than the screen\n",
                         qPrintable(opis.klasa), rozmiar.width(), rozmiar.height());
            wynik = 1;
        }
        std::printf("%s\n", qPrintable(plikPng));
        okno->hide();
    }
    return wynik;
}
