/*
 * An error window with a critical icon, a wrapped message and one button that accepts. przetlumacz
 * sets the texts from their numbers in the constructor and again on each show.
 */
#include "ui/blad_pliku_form.h"

#include "ui/teksty_qt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TBladPlikuForm::TBladPlikuForm(QWidget* rodzic)
    : QDialog(rodzic), Label1(new QLabel(this)), Button1(new QPushButton(this)) {
    setObjectName(QStringLiteral("TBladPlikuForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Label1->setWordWrap(true);
    auto* ikona = new QLabel(this);
    // A 32 px icon, aligned to the top of the message.
    ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32));
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(ikona, 0, Qt::AlignTop);
    wiersz->addWidget(Label1, 1);
    auto* przyciski = new QDialogButtonBox(this);
    // In the accept role, the button box places the button as the platform expects; clicked still
    // calls accept directly.
    przyciski->addButton(Button1, QDialogButtonBox::AcceptRole);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wiersz);
    uklad->addWidget(przyciski);
    Button1->setDefault(true);
    przetlumacz();
}

void TBladPlikuForm::przetlumacz() {
    setWindowTitle(tekstQ(12001));
    Label1->setText(tekstQ(12002));
    Button1->setText(tekstQ(12003));
    Button1->setAccessibleName(bezAkceleratora(Button1->text()));
    // The message is also the label's accessible name, so a screen reader announces it.
    Label1->setAccessibleName(Label1->text());
}

void TBladPlikuForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    QDialog::showEvent(zdarzenie);
}
