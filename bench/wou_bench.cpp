// The WOU editor on a fully populated 7800: 100 devices (800 outputs) with 64000 zone
// assignments in the stack. Opening it (copies of the outputs and one copy of the stack, shown)
// and its OK (outputs and stack copied back), each several times under the offscreen platform;
// the best and the median time are printed.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wou.h"
#include "lang/language.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wou_form.h"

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

void wypisz(const char* nazwa, double limit, const std::function<double()>& pomiar) {
    std::vector<double> czasy;
    for (int i = 0; i < 7; ++i) czasy.push_back(pomiar());
    std::sort(czasy.begin(), czasy.end());
    std::printf("%-58s best %7.1f ms, median %7.1f ms (target < %.0f ms)\n", nazwa, czasy.front(),
                czasy[czasy.size() / 2], limit);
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
    Stos& stos = *c->stos;
    stos.wyczysc();
    // 80 zones for each of the 800 outputs.
    for (int d = 1; d <= c->liczbaGrupWou; ++d)
        for (int w = 1; w <= Wou::wyjscNaUrzadzenie; ++w) {
            c->wou[static_cast<std::size_t>((d - 1) * 8 + w - 1)]->ustalWariant(2);
            for (int z = 1; z <= 80; ++z)
                stos.dodajPrzypisanie(Stos::kodWou, d, w, Stos::trybStrefy, z, 0, 0);
        }
    std::printf("%d outputs, %d assignments\n", c->liczbaGrupWou * 8, stos.podajLiczbeWpisow());
    BezOdpowiedzi dialogi;

    wypisz("WOU editor: open (copies of 800 outputs and the stack, shown)", 150, [&] {
        const auto od = Zegar::now();
        TWouForm okno(nullptr, dialogi);
        okno.show();
        QApplication::processEvents();
        return ms(od);
    });
    wypisz("WOU editor: OK (outputs and stack copied back)", 150, [&] {
        TWouForm okno(nullptr, dialogi);
        okno.show();
        QApplication::processEvents();
        okno.kopia(1, 1)->ustalWariant(3);
        const auto od = Zegar::now();
        okno.findChild<QPushButton*>("OkButton")->click();
        const double czas = ms(od);
        if (c->wou[0]->podajWariant() != 3 || stos.podajLiczbeWpisow() != 64000)
            std::printf("OK did not copy the outputs and the stack back\n");
        c->wou[0]->ustalWariant(2);
        return czas;
    });
    biezacaCentrala = nullptr;
    c.reset();
    jezyk = nullptr;
    return 0;
}
