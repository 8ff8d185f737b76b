/*
 * Builds the shared frame of a module window: a bold header, output panels added one by one below
 * it, then the OK and Cancel row from zakoncz. Every panel edits the same working stack, taken
 * when the window opens. The base's zatwierdz writes it back into the live stack, since the window
 * is not marked nested and zapiszKopie does nothing.
 */
#include "ui/okno_modulu.h"

#include "elements/outputs/xgn30.h"
#include "ui/panel_wyjscia_modulu.h"
#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OknoModulu::OknoModulu(QWidget* rodzic, UslugiDialogow& dialogi, const Xgn30& jednostka,
                       const QString& tytul, const QString& naglowek)
    : OknoEdytora(rodzic, dialogi), numerJednostki(jednostka.podajNumer()) {
    setWindowTitle(tytul);
    stosRoboczy(); // the copy of the live stack is taken when the window opens
    uklad = new QVBoxLayout(this);
    auto* etykieta = new QLabel(naglowek, this);
    etykieta->setObjectName("NaglowekLabel");
    QFont f = etykieta->font();
    f.setBold(true);
    etykieta->setFont(f);
    uklad->addWidget(etykieta);
}

PanelWyjsciaModulu* OknoModulu::dodajWyjscie(const QString& tytul, WyjscieModulu& wyjscie,
                                             int kodZrodla, int podnumer, int indeks) {
    // Every panel gets the same working stack and a stack key built from the source code, this
    // window's unit number, podnumer and indeks.
    auto* panel = new PanelWyjsciaModulu(tytul, dialogi, stosRoboczy(), wyjscie,
                                         {kodZrodla, numerJednostki, podnumer, indeks}, this);
    uklad->addWidget(panel);
    return panel;
}

void OknoModulu::zakoncz() {
    auto* okButton = new QPushButton(tekstQ(69030), this);
    okButton->setObjectName("OkButton");
    // Stored in this class's own field: the base's Cancel pointer is set only by
    // przyciskiOkAnuluj, so the base's showEvent does not focus this button.
    anulujButton = new QPushButton(tekstQ(69031), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    // The stretch goes in before the buttons, so they stay at the bottom below every added output.
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
    connect(okButton, &QPushButton::clicked, this, &OknoModulu::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OknoModulu::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Runs after the base's handler, so Cancel keeps the focus and Enter does not write the stack
    // back unasked.
    if (anulujButton != nullptr) anulujButton->setFocus();
}
