/*
 * Builds the about dialog: a sunken frame with the title, the version line, a maker heading and
 * three selectable detail lines, and a centred OK button below that accepts the dialog. Every
 * visible text is set in przetlumacz, which runs once from the constructor and again on each show.
 * A language change made while the dialog is hidden therefore appears the next time it opens.
 */
#include "ui/about_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/centrala.h"
#include "lang/formatowanie.h"
#include "ui/teksty_qt.h"

TAboutForm::TAboutForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("AboutForm");
    auto* ramka = new QFrame(this);
    ramka->setObjectName("Panel1");
    ramka->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    tytul = new QLabel(ramka);
    tytul->setObjectName("ProductName");
    QFont duza = tytul->font();
    // The title is 1.3 times the default size and bold; for example, a 9 pt font becomes 11.7 pt.
    duza.setPointSizeF(duza.pointSizeF() * 1.3);
    duza.setBold(true);
    tytul->setFont(duza);
    tytul->setWordWrap(true);
    wersja = new QLabel(ramka);
    wersja->setObjectName("Version");
    producent = new QLabel(ramka);
    producent->setObjectName("ProducentLabel");

    auto* wnetrze = new QVBoxLayout(ramka);
    wnetrze->addWidget(tytul);
    wnetrze->addWidget(wersja);
    wnetrze->addSpacing(12);
    wnetrze->addWidget(producent);
    // Three detail labels, Producent1 to Producent3, get their texts in przetlumacz.
    for (int k = 0; k < 3; ++k) {
        daneProducenta[k] = new QLabel(ramka);
        daneProducenta[k]->setObjectName(QString("Producent%1").arg(k + 1));
        daneProducenta[k]->setIndent(16);
        // The maker's details are what a user copies into a mail or a phone.
        daneProducenta[k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        wnetrze->addWidget(daneProducenta[k]);
    }

    przyciskOk = new QPushButton(this);
    przyciskOk->setObjectName("OKButton");
    // As the default button, OK answers Enter wherever the focus is.
    przyciskOk->setDefault(true);
    connect(przyciskOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskOk);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramka);
    uklad->addLayout(przyciski);
    // The window keeps the size its layout needs, so it grows or shrinks with the texts of each
    // language.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    przetlumacz();
}

void TAboutForm::przetlumacz() {
    setWindowTitle(tekstQ(10001));
    tytul->setText(tekstQ(10003));
    // The version text is rebuilt on each call from its text number and the program's version
    // string.
    wersja->setText(naQString(formatujTekst(10004, Centrala::podajWersjeProgramu().c_str())));
    producent->setText(tekstQ(10005));
    // Label k gets text 10006 + k, so labels 0, 1 and 2 show texts 10006, 10007 and 10008.
    for (int k = 0; k < 3; ++k) daneProducenta[k]->setText(tekstQ(10006 + k));
    przyciskOk->setText(tekstQ(10002));
}

void TAboutForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    QDialog::showEvent(zdarzenie);
    // Focus is set after the base show, so OK holds it once the window is up.
    przyciskOk->setFocus();
}
