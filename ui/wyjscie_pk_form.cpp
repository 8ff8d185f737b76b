/*
 * Edits one XRM's output through a PanelWyjsciaXrm bound to that XRM at index 0. The panel works
 * on the base window's working stack. The source stack is registered before stosRoboczy() is
 * handed to the panel. OK runs zatwierdz and Cancel rejects. Every showing gives focus to Cancel.
 */
#include "ui/wyjscie_pk_form.h"

#include "elements/outputs/xrm.h"
#include "ui/panel_wyjscia_xrm.h"
#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWyjsciePkForm::TWyjsciePkForm(QWidget* rodzic, UslugiDialogow& dialogi, Xrm& xrm, Stos& stosXrm)
    : OknoEdytora(rodzic, dialogi) {
    setObjectName("TWyjsciePkForm");
    setWindowTitle(tekstQ(70020));
    ustalStosZrodlowy(&stosXrm);
    // The heading is filled in from the XRM's number at construction and is not refreshed later.
    auto* naglowek = new QLabel(formatujQ(70025, xrm.podajNumer()), this);
    naglowek->setObjectName("NaglowekLabel");
    wyjscie = new PanelWyjsciaXrm(dialogi, stosRoboczy(), this);
    wyjscie->ustal(&xrm, 0);

    auto* okButton = new QPushButton(tekstQ(70023), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(70024), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addWidget(wyjscie);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
    connect(okButton, &QPushButton::clicked, this, &TWyjsciePkForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TWyjsciePkForm::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Focus is set after the base handler has run, so Cancel, not OK, holds it once the window is
    // open.
    anulujButton->setFocus();
}
