// The printout window with the whole report of a fully populated 7800 (every kind in use, 64000
// assignments, every kind printed with all its elements): the time from "OK" in the selection
// window to the printout window shown and painted, in milliseconds. Runs on the offscreen
// platform unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "elements/outputs/stos.h"
#include "lang/language.h"
#include "report/wydruk.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/raport_form.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wydruk_form.h"

namespace {

// Shows the printout window as exec() would, notes when it is on the screen, and closes it.
class DialogiPomiaru : public UslugiDialogow {
public:
    // Main restarts this timer just before each click; wykonaj reads it once the window is on
    // screen, so ms covers click to shown window.
    QElapsedTimer zegar;
    double ms = 0;
    std::size_t rozmiarRaportu = 0;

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
    // show() followed by processEvents() paints the window without entering exec's loop. Hiding it
    // and returning Rejected hands control back to the selection window, so the next click can
    // run. The report size is kept only when the window is a TWydrukForm that holds a report.
    int wykonaj(QDialog& okno) override {
        okno.show();
        QApplication::processEvents();
        ms = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
        if (auto* w = qobject_cast<TWydrukForm*>(&okno); w != nullptr && w->podajRaport())
            rozmiarRaportu = w->podajRaport()->size();
        okno.hide();
        return QDialog::Rejected;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Language j;
    jezyk = &j;
    Plik p;
    plik = &p;
    auto c = utworzCentrale(4);
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);
    // Entries are added until the stack holds 64000. The part i % (liczbaPk - 1) + 2 runs from 2
    // to liczbaPk, and zones run from 1 to liczbaStref, so i = 0 gives element 2 with zone 1.
    for (int i = 0; c->stos->podajLiczbeWpisow() < 64000; ++i)
        c->stos->dodajPrzypisanie(Stos::kodPk, 2 + i % (c->liczbaPk - 1), 0, Stos::trybStrefy,
                                  1 + i % c->liczbaStref, 0, 0);

    DialogiPomiaru dialogi;
    TRaportForm wybor(dialogi);
    wybor.show();
    // One click toggles the box that selects every kind, and the radio loop picks the all-elements
    // option for each kind, so the whole report is composed.
    wybor.findChild<QCheckBox*>("WszystkieCheckBox")->click();
    for (QRadioButton* r : wybor.findChildren<QRadioButton*>())
        if (r->objectName().endsWith("WszystkieRadioButton")) r->setChecked(true);
    auto* ok = wybor.findChild<QPushButton*>("OKButton");

    std::vector<double> czasy;
    for (int proba = 0; proba < 5; ++proba) {
        dialogi.zegar.start();
        // The click runs synchronously: the report is composed and wykonaj shows and hides the
        // window before click() returns, so dialogi.ms already holds this trial's time.
        ok->click();
        czasy.push_back(dialogi.ms);
    }
    QElapsedTimer zegar;
    zegar.start();
    // Composing the report is timed on its own, outside any window, so the window's share of the
    // total can be read off beside it.
    const auto raport = zlozRaport(*c);
    const double skladanie = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
    std::sort(czasy.begin(), czasy.end());
    std::printf("printout window, whole report of a populated 7800 (%zu bytes, %d assignments)\n",
                dialogi.rozmiarRaportu, c->stos->podajLiczbeWpisow());
    std::printf("OK to window shown: median %.0f ms, best %.0f ms, worst %.0f ms (composing the "
                "text alone %.0f ms)\n",
                czasy[czasy.size() / 2], czasy.front(), czasy.back(), skladanie);
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
    // Success needs a composed report whose size matches what the printout window held, which
    // shows that the window got the whole text.
    return raport && dialogi.rozmiarRaportu == raport->size() ? 0 : 1;
}
