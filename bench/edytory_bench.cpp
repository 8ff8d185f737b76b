// The editors on a fully populated 7800: opening the line elements editor (1016 elements, working
// copy and lists) and its OK (copy back and mark changed), opening the zones editor on 1024 zones,
// and opening the assigned zones list of a source with 1024 zones of each of 5 panels. Each is run
// several times under the offscreen platform; the best and the median time are printed.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "elements/lines/element.h"
#include "elements/outputs/stos.h"
#include "lang/language.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/lista_stref_form.h"
#include "ui/strefy_form.h"
#include "ui/uslugi_dialogow.h"

namespace {

class BezOdpowiedzi : public UslugiDialogowPulpitu {
public:
    bool ostrzezenie(QWidget*, const QString&) override { return true; }
    int wykonaj(QDialog&) override { return QDialog::Rejected; }
};

using Zegar = std::chrono::steady_clock;

double ms(Zegar::time_point od) {
    return std::chrono::duration<double, std::milli>(Zegar::now() - od).count();
}

// Runs `pomiar` (which returns its own time in ms) several times; prints best and median.
void wypisz(const char* nazwa, double limit, const std::function<double()>& pomiar) {
    std::vector<double> czasy;
    for (int i = 0; i < 7; ++i) czasy.push_back(pomiar());
    std::sort(czasy.begin(), czasy.end());
    std::printf("%-58s best %7.1f ms, median %7.1f ms (target < %.0f ms)\n", nazwa, czasy.front(),
                czasy[czasy.size() / 2], limit);
}

void pokaz(QWidget& okno) {
    okno.show();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Language j;
    jezyk = &j;
    auto c = utworzCentrale(4);
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);
    BezOdpowiedzi dialogi;
    std::printf("populated 7800: %d line elements, %d zones\n", c->liczbaElementowLinii,
                c->liczbaStref);

    wypisz("line elements editor: open (working copy, lists, shown)", 150, [&] {
        const auto od = Zegar::now();
        TElementyLinioweForm okno(nullptr, dialogi);
        pokaz(okno);
        return ms(od);
    });
    wypisz("line elements editor: OK, every element changed", 100, [&] {
        TElementyLinioweForm okno(nullptr, dialogi);
        pokaz(okno);
        // Every working element differs from its record, so every one is written back.
        for (int l = 1; l <= c->liczbaLinii; ++l)
            for (int a = 1; a <= c->liczbaAdresow; ++a) {
                Element& e = *okno.kopia(l, a);
                e.ustalTypZKodu(e.podajTyp().podajKod() == 1 ? 2 : 1);
                e.podajTyp().ustalNumer(1 + (l * a) % c->liczbaStref);
            }
        const int kod = okno.kopia(1, 1)->podajTyp().podajKod();
        const auto od = Zegar::now();
        okno.findChild<QPushButton*>("OkButton")->click();
        const double czas = ms(od);
        if (c->elementyLinii[0]->podajTyp().podajKod() != kod || c->podajZmiany() != 1)
            std::printf("OK did not copy the elements back\n");
        return czas;
    });
    wypisz("zones editor: open on 1024 zones (working copy, list, shown)", 150, [&] {
        const auto od = Zegar::now();
        TStrefyForm okno(nullptr, dialogi);
        pokaz(okno);
        return ms(od);
    });
    Stos stos;
    for (int p = 0; p < 5; ++p)
        for (int z = 1; z <= c->liczbaStref; ++z)
            stos.dodajPrzypisanie(Stos::kodHrn, 3, 0, Stos::trybStrefy, z, p, 0);
    wypisz("assigned zones list: open on 5 x 1024 zones of one source", 150, [&] {
        const auto od = Zegar::now();
        TListaStrefForm okno(nullptr, dialogi, stos);
        okno.ustalPokazK(true);
        okno.ustalZrodlo(Stos::kodHrn, 3, 0, 0);
        okno.wczytaj();
        pokaz(okno);
        return ms(od);
    });
    biezacaCentrala = nullptr;
    c.reset();
    jezyk = nullptr;
    return 0;
}
