/*
 * Shows one output of a sub-panel's BHU module: a combo picks LS 1 to 4, and a PanelWyjsciaXrm
 * below shows that output of the given Xrm. The XRM window's stack is registered as the source,
 * and the panel works on stosRoboczy(). zapiszKopie does nothing here, because the panel's edits
 * go to the record and to that working stack.
 */
#include "ui/bhu_form.h"

#include "elements/outputs/xrm.h"
#include "ui/panel_wyjscia_xrm.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TBhuForm::TBhuForm(QWidget* rodzic, UslugiDialogow& dialogi, Xrm& x, Stos& stosXrm)
    : OknoEdytora(rodzic, dialogi), xrm(x) {
    setObjectName("TBhuForm");
    setWindowTitle(tekstQ(70040));
    ustalStosZrodlowy(&stosXrm);
    auto* naglowek = new QLabel(formatujQ(70025, xrm.podajNumer()), this);
    naglowek->setObjectName("NaglowekLabel");

    numerLs = new QComboBox(this);
    numerLs->setObjectName("NumerLsComboBox");
    // Each item carries its number as data, so index i is output i + 1.
    for (int n = 1; n <= XrmBhu::liczbaWyjsc; ++n) numerLs->addItem(QString::number(n), n);
    auto* etykieta = new QLabel(tekstQ(70041), this);
    etykieta->setBuddy(numerLs);
    numerLs->setAccessibleName(etykieta->text());
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(etykieta);
    wiersz->addWidget(numerLs);
    wiersz->addStretch(1);

    wyjscie = new PanelWyjsciaXrm(dialogi, stosRoboczy(), this);
    // The panel starts on output 1, which matches the combo's first index, 0.
    wyjscie->ustal(&xrm, 1);

    auto* okButton = new QPushButton(tekstQ(70042), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(70043), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addLayout(wiersz);
    uklad->addWidget(wyjscie);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
    // Each change points the panel at the newly chosen output; for example, index 2 shows LS 3.
    connect(numerLs, &QComboBox::currentIndexChanged, this,
            [this] { wyjscie->ustal(&xrm, podajNumerLs()); });
    connect(okButton, &QPushButton::clicked, this, &TBhuForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TBhuForm::podajNumerLs() const {
    return numerLs->currentIndex() + 1;
}

void TBhuForm::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Cancel gets the focus after the base show, so an Enter pressed right away cancels and does
    // not confirm.
    anulujButton->setFocus();
}
