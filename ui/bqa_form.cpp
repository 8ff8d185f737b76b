/*
 * Builds the window for one BQA module of an XGN 300 unit: a zone field above the module's output
 * panel. The zone combo box is bound through PowiazaniaPol to the module's zone getter and setter.
 * The bindings are refreshed last, so the box opens showing the module's current zone.
 */
#include "ui/bqa_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "ui/panel_wyjscia_modulu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TBqaForm::TBqaForm(QWidget* rodzic, UslugiDialogow& dialogi, Xgn30& jednostka, int indeks)
    : OknoModulu(rodzic, dialogi, jednostka, tekstQ(69020),
                 formatujQ(69032, jednostka.podajNumer(), indeks)),
      modul(*jednostka.podajModulBqa(indeks)) {
    setObjectName("TBqaForm");

    // The module's zone: 0 or one of the panel's zones.
    strefa = new QComboBox(this);
    strefa->setObjectName("StrefaComboBox");
    // Editable with NoInsert and no completer: the user can type a zone number, but typing never
    // adds it to the list.
    strefa->setEditable(true);
    strefa->setInsertPolicy(QComboBox::NoInsert);
    strefa->setCompleter(nullptr);
    strefa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    strefa->setMinimumContentsLength(5);
    QStringList numery;
    // The list runs from 0 to liczbaStref inclusive, so a panel with 8 zones offers nine items,
    // "0" to "8".
    for (int s = 0; s <= biezacaCentrala->liczbaStref; ++s) numery << QString::number(s);
    strefa->addItems(numery);
    auto* etykieta = new QLabel(tekstQ(69023), this);
    etykieta->setBuddy(strefa);
    strefa->setAccessibleName(etykieta->text());
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(etykieta);
    wiersz->addWidget(strefa);
    wiersz->addStretch(1);
    tresc()->addLayout(wiersz);

    panel = dodajWyjscie(tekstQ(69026), modul.wyjscie(), Stos::kodBqa, 0, indeks);
    zakoncz();

    // The bindings are made after the layout is finished, and odswiez then loads the module's zone
    // into the box.
    powiazania = new PowiazaniaPol(this);
    powiazania->liczba(
        strefa, [this]() -> std::optional<int> { return modul.podajStrefe(); },
        [this](int s) { return modul.ustalStrefe(s); });
    powiazania->odswiez();
}
