// Every window of the editors: Tab goes top to bottom, every control it reaches has a name a
// screen reader can say, and the window fits a 1366x768 screen.
#include <QAbstractButton>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "fokus.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/komunikat_form.h"
#include "ui/lista_stref_form.h"
#include "ui/powt_nr_logiczny_form.h"
#include "ui/strefy_dodaj2_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/strefy_form.h"
#include "wspolne/srodowisko.h"

namespace {

// The name a screen reader would say: the accessible name when one is set, else a button's
// caption. Any other control without an accessible name gives an empty string, which sprawdz
// counts as unnamed.
QString nazwaDostepna(QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

// Shows the window so its focus chain and frame geometry are real, then hides it again so each
// window is measured on its own. The height bound is 740, 28 pixels less than the 768-pixel
// screen; the width may use the full 1366.
void sprawdz(QWidget& okno) {
    okno.show();
    const std::string nazwa = okno.objectName().toStdString();
    QWidget* zly = pozaKolejnoscia(&okno);
    EXPECT_EQ(zly, nullptr) << nazwa << ": " << (zly ? zly->objectName().toStdString() : "");
    const auto lista = kolejnoscFokusu(&okno);
    // At least two stops, so a window whose Tab chain reaches nothing, or only one control, fails.
    EXPECT_GT(lista.size(), 1u) << nazwa;
    for (QWidget* w : lista)
        EXPECT_FALSE(nazwaDostepna(w).isEmpty()) << nazwa << ": " << w->objectName().toStdString();
    EXPECT_LE(okno.frameGeometry().width(), 1366) << nazwa;
    EXPECT_LE(okno.frameGeometry().height(), 740) << nazwa;
    okno.hide();
}

} // namespace

// Four is the panel type handed to Srodowisko. The two element codes make the editor show a
// different area at 1/1 and at 1/2, and Następny moves to the second, so both states are measured.
TEST(DostepnoscOkien, TabOrderNamesAndSize) {
    Srodowisko s(4);
    Centrala& c = s.c();
    c.elementyLinii[0]->ustalTypZKodu(12); // the largest detector area: multi-criteria
    c.elementyLinii[1]->ustalTypZKodu(64);
    DialogiSkryptowane d;
    Stos stos;
    // A stack assignment for the list window to show, so its zone list opens with a row in it.
    stos.dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 3, 0, 0);

    TElementyLinioweForm elementy(nullptr, d);
    sprawdz(elementy);
    elementy.findChild<QPushButton*>("NastepnyButton")->click(); // the WIO area
    sprawdz(elementy);
    TStrefyForm strefy(nullptr, d);
    sprawdz(strefy);
    TListaStrefForm lista(nullptr, d, stos);
    lista.ustalPokazK(true);
    lista.ustalZrodlo(Stos::kodPk, 2, 0, 0);
    lista.wczytaj();
    sprawdz(lista);
    // The dialog opened by the add button is found by type among the list window's children and
    // measured.
    lista.findChild<QPushButton*>("DodajButton")->click();
    sprawdz(*lista.findChild<TStrefyDodaj2Form*>());
    TStrefyDodajForm informacja;
    informacja.ustalStrefe(3);
    sprawdz(informacja);
    TKomunikatForm komunikat;
    komunikat.ustalStrefe(c.strefy[0]);
    komunikat.wczytaj();
    sprawdz(komunikat);
    TPowtNrLogicznyForm duplikat;
    duplikat.ustal(3, "WIO-201", 1, 2);
    sprawdz(duplikat);
}
