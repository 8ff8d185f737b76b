/*
 * Builds the save-before-exit dialog in code: a warning icon beside the message, with three
 * centred buttons below. Save and Without-saving end the dialog with their own result codes, and
 * Cancel rejects it. All texts come from przetlumacz, which runs again at each show.
 */
#include "ui/zapisz_form.h"

#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TZapiszForm::TZapiszForm(QWidget* rodzic)
    : QDialog(rodzic), Label1(new QLabel(this)), ZapiszButton(new QPushButton(this)),
      BezZapisuButton(new QPushButton(this)), AnulujButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TZapiszForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ZapiszButton->setObjectName(QStringLiteral("ZapiszButton"));
    BezZapisuButton->setObjectName(QStringLiteral("BezZapisuButton"));
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    // Codes 2 and 3 differ from QDialog's Accepted (1) and Rejected (0), so the caller can tell
    // all three choices apart.
    connect(ZapiszButton, &QPushButton::clicked, this, [this] { done(wynikZapisz); });
    connect(BezZapisuButton, &QPushButton::clicked, this, [this] { done(wynikBezZapisu); });
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* ikona = new QLabel(this);
    ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(ikona);
    wiersz->addWidget(Label1, 1);
    auto* przyciski = new QHBoxLayout;
    // The stretches on both sides keep the buttons centred.
    przyciski->addStretch();
    for (QPushButton* b : {ZapiszButton, BezZapisuButton, AnulujButton}) przyciski->addWidget(b);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wiersz);
    uklad->addLayout(przyciski);
    // Enter picks Save.
    ZapiszButton->setDefault(true);
    przetlumacz();
}

void TZapiszForm::przetlumacz() {
    setWindowTitle(tekstQ(50001));
    Label1->setText(tekstQ(50002));
    ZapiszButton->setText(tekstQ(50003));
    BezZapisuButton->setText(tekstQ(50004));
    AnulujButton->setText(tekstQ(50005));
    Label1->setAccessibleName(Label1->text());
    // Each button's accessible name is its text passed through bezAkceleratora.
    for (QPushButton* b : {ZapiszButton, BezZapisuButton, AnulujButton})
        b->setAccessibleName(bezAkceleratora(b->text()));
}

void TZapiszForm::showEvent(QShowEvent* zdarzenie) {
    // Texts are read again at each show, so any change in what tekstQ returns since construction
    // appears.
    przetlumacz();
    QDialog::showEvent(zdarzenie);
}
