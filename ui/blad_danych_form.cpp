/*
 * Reports a refused element by name in a read-only field and offers three answers. Try again ends
 * with wynikPonow, skip rejects, and stop ends with wynikZakoncz. ustalElement fills in the name,
 * shows or hides try again, and picks the default button. showEvent reapplies the texts and moves
 * the focus.
 */
#include "ui/blad_danych_form.h"

#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TBladDanychForm::TBladDanychForm(QWidget* rodzic)
    : QDialog(rodzic), Label1(new QLabel(this)), NazwaEdit(new QLineEdit(this)),
      PonowButton(new QPushButton(this)), PominButton(new QPushButton(this)),
      ZakonczButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TBladDanychForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    NazwaEdit->setObjectName(QStringLiteral("NazwaEdit"));
    PonowButton->setObjectName(QStringLiteral("PonowButton"));
    PominButton->setObjectName(QStringLiteral("PominButton"));
    ZakonczButton->setObjectName(QStringLiteral("ZakonczButton"));
    // The field is read-only but its text can still be selected and copied.
    NazwaEdit->setReadOnly(true);
    NazwaEdit->setMinimumWidth(360);
    Label1->setBuddy(NazwaEdit);
    // exec() then returns 2 for try again and 3 for stop.
    connect(PonowButton, &QPushButton::clicked, this, [this] { done(wynikPonow); });
    connect(PominButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ZakonczButton, &QPushButton::clicked, this, [this] { done(wynikZakoncz); });

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    for (QPushButton* b : {PonowButton, PominButton, ZakonczButton}) {
        // With autoDefault off, moving the focus does not change which button answers Enter; only
        // ustalElement sets the default.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(NazwaEdit);
    uklad->addLayout(przyciski);
    przetlumacz();
}

void TBladDanychForm::ustalElement(const QString& nazwa, bool zPonowieniem) {
    NazwaEdit->setText(nazwa);
    PonowButton->setVisible(zPonowieniem);
    // Enter answers with the button that has the focus.
    QPushButton* domyslny = zPonowieniem ? PonowButton : PominButton;
    domyslny->setDefault(true);
    domyslny->setFocus();
}

void TBladDanychForm::przetlumacz() {
    setWindowTitle(tekstQ(11001));
    Label1->setText(tekstQ(11002));
    PonowButton->setText(tekstQ(11003));
    PominButton->setText(tekstQ(11004));
    ZakonczButton->setText(tekstQ(11005));
    NazwaEdit->setAccessibleName(Label1->text());
    for (QPushButton* b : {PonowButton, PominButton, ZakonczButton})
        b->setAccessibleName(bezAkceleratora(b->text()));
}

void TBladDanychForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    QDialog::showEvent(zdarzenie);
    // isHidden gives the button's own state as set by ustalElement, whether or not the dialog is
    // visible yet.
    if (!PonowButton->isHidden())
        PonowButton->setFocus();
    else
        PominButton->setFocus();
}
