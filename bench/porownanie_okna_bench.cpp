// The comparison of two populated 7800 configurations that differ in every zone (1024 zone
// messages changed): the comparison in the core, and the comparison window with its tree made,
// shown and painted, in milliseconds. Runs on the offscreen platform unless QT_QPA_PLATFORM names
// another.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "elements/lines/strefa.h"
#include "lang/language.h"
#include "report/porownanie.h"
#include "report/zrodla_przypisan.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/drzewo_porownania.h"
#include "ui/porownanie_form.h"
#include "ui/uslugi_dialogow.h"

namespace {

// Every question is answered No, the file dialogs give an empty path and a modal window returns 0
// without being run, so nothing the comparison window asks can block the timed loop.
class DialogiCiche : public UslugiDialogow {
public:
    bool pytanie(QWidget*, const QString&) override { return false; }
    bool ostrzezenie(QWidget*, const QString&) override { return false; }
    void blad(QWidget*, const QString&) override {}
    void komunikat(QWidget*, const QString&) override {}
    QString plikDoOtwarcia(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString plikDoZapisu(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool drukowanie(QWidget*, QPrinter&) override { return false; }
    int wykonaj(QDialog&) override { return 0; }
};

// The CentralaNaCzas guard lives only until the return, so whatever it sets lasts just through
// sizing, building the element tables and filling; the returned configuration outlives it.
std::unique_ptr<Centrala> pelna() {
    auto c = utworzCentrale(4);
    CentralaNaCzas naCzas(*c);
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);
    return c;
}

double ms(const QElapsedTimer& z) {
    return static_cast<double>(z.nsecsElapsed()) / 1e6;
}

// The vector is taken by value, so sorting leaves the caller's copy alone; with 5 trials the
// median is element 5 / 2 = 2, the third smallest.
void wypisz(const char* co, std::vector<double> czasy) {
    std::sort(czasy.begin(), czasy.end());
    std::printf("%s: median %.0f ms, best %.0f ms, worst %.0f ms\n", co, czasy[czasy.size() / 2],
                czasy.front(), czasy.back());
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Language j;
    jezyk = &j;
    Plik p;
    plik = &p;
    auto a = pelna(), b = pelna();
    // Only b is edited, so it is made current before its zone messages change; a stays the
    // unchanged reference.
    biezacaCentrala = b.get();
    // Each zone gets a message carrying its own index, so every zone of b differs from a; with
    // 1024 zones the comparison should list 1024 objects.
    for (int n = 0; n < b->liczbaStref; ++n)
        b->strefy[static_cast<std::size_t>(n)]->ustalKomunikat("ZMIENIONA " + std::to_string(n));

    std::vector<double> rdzen, okno;
    std::size_t obiekty = 0;
    for (int proba = 0; proba < 5; ++proba) {
        QElapsedTimer zegar;
        zegar.start();
        const Porownanie p = porownajKonfiguracje(*a, *b);
        rdzen.push_back(ms(zegar));
        // Only the first kind in the result is counted, since zone messages are the one thing that
        // differs between a and b.
        obiekty = p.rodzaje.empty() ? 0 : p.rodzaje.front().obiekty.size();
    }
    DialogiCiche dialogi;
    for (int proba = 0; proba < 5; ++proba) {
        QElapsedTimer zegar;
        zegar.start();
        // A fresh window per trial keeps each timing to building the tree, showing and painting;
        // the form is destroyed after the push_back, outside the timed span.
        TPorownanieForm form(dialogi);
        form.porownaj(*a, QStringLiteral("A"), *b, QStringLiteral("B"));
        form.show();
        form.repaint();
        QApplication::processEvents();
        okno.push_back(ms(zegar));
    }
    std::printf("comparison of two populated 7800 configurations, %zu zones changed\n", obiekty);
    wypisz("core comparison", rdzen);
    wypisz("comparison window with its tree shown", okno);
    // The globals are cleared before a, b, p and j are destroyed at the end of main, so none of
    // them is left pointing at a destroyed object.
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
    return obiekty == 1024 ? 0 : 1;
}
