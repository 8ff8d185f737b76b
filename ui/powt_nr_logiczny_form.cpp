/*
 * Builds the duplicate-number warning dialog: a warning icon beside three text rows, with a
 * centred OK and Anuluj pair below, where OK accepts and Anuluj rejects. The middle row keeps its
 * fixed text from construction. `ustal` fills the first and third rows for one conflict before the
 * dialog is run.
 */
#include "ui/powt_nr_logiczny_form.h"

#include "ui/teksty_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TPowtNrLogicznyForm::TPowtNrLogicznyForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("TPowtNrLogicznyForm");
    setWindowTitle(tekstQ(46001));
    auto* obraz = new QLabel(this);
    obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    wiersz1 = new QLabel(this);
    wiersz1->setObjectName("Wiersz1Label");
    auto* wiersz2 = new QLabel(tekstQ(46003), this);
    wiersz3 = new QLabel(this);
    wiersz3->setObjectName("Wiersz3Label");
    auto* ok = new QPushButton(tekstQ(46005), this);
    ok->setObjectName("OkButton");
    auto* anuluj = new QPushButton(tekstQ(46006), this);
    anuluj->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    przyciski->addStretch(1);

    auto* uklad = new QGridLayout(this);
    // The icon spans text rows 0 to 2 in column 0 and sits at the top. The buttons take row 3
    // across both columns.
    uklad->addWidget(obraz, 0, 0, 3, 1, Qt::AlignTop);
    uklad->addWidget(wiersz1, 0, 1);
    uklad->addWidget(wiersz2, 1, 1);
    uklad->addWidget(wiersz3, 2, 1);
    uklad->addLayout(przyciski, 3, 0, 1, 2);
    // SetFixedSize sizes the dialog to what its texts need and stops the user resizing it. The
    // size follows the rows again after `ustal` changes them.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses OK.
    ok->setDefault(true);
}

void TPowtNrLogicznyForm::ustal(int numer, const QString& typ, int linia, int element) {
    wiersz1->setText(formatujQ(46002, numer));
    // Only the first 10 characters of the type name are converted. A name `zQString` cannot
    // convert is shown as an empty string.
    const std::string nazwa = zQString(typ.left(10)).value_or(std::string());
    wiersz3->setText(formatujQ(46004, nazwa.c_str(), linia, element));
    // The three rows are joined with spaces so a screen reader gets the whole message as one text.
    // It is rebuilt on each call, together with the rows.
    setAccessibleDescription(wiersz1->text() + ' ' + tekstQ(46003) + ' ' + wiersz3->text());
}
