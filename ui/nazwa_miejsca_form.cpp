/*
 * A dialog that asks for a site name, prefilled with domyslna. The OK button is enabled only while
 * archiwum::nazwaMiejsca accepts the edited text, and podajNazwe returns the text exactly as
 * typed, so the caller reads it after the dialog is accepted.
 */
#include "ui/nazwa_miejsca_form.h"

#include "archive/nazwa_miejsca.h"
#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNazwaMiejscaForm::TNazwaMiejscaForm(const QString& domyslna, QWidget* rodzic)
    : QDialog(rodzic), NazwaLabel(new QLabel(this)), NazwaEdit(new QLineEdit(this)),
      OkButton(new QPushButton(QStringLiteral("OK"), this)), AnulujButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TNazwaMiejscaForm"));
    NazwaEdit->setObjectName(QStringLiteral("NazwaEdit"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    setWindowTitle(bezAkceleratora(tekstQ(75022)));
    NazwaLabel->setText(tekstQ(75023));
    NazwaLabel->setBuddy(NazwaEdit);
    NazwaEdit->setAccessibleName(bezAkceleratora(tekstQ(75023)));
    NazwaEdit->setText(domyslna);
    NazwaEdit->setMinimumWidth(320);
    AnulujButton->setText(tekstQ(40004));
    // As the default button, OK is the one Enter in the edit presses.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // OK only for a name the archive takes.
    auto sprawdz = [this] {
        OkButton->setEnabled(archiwum::nazwaMiejsca(NazwaEdit->text().toStdString()).has_value());
    };
    connect(NazwaEdit, &QLineEdit::textChanged, this, sprawdz);
    sprawdz();

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OkButton);
    przyciski->addWidget(AnulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NazwaLabel);
    uklad->addWidget(NazwaEdit);
    uklad->addLayout(przyciski);
}

QString TNazwaMiejscaForm::podajNazwe() const {
    return NazwaEdit->text();
}

void TNazwaMiejscaForm::ustalNazwe(const QString& nazwa) {
    // setText emits textChanged, so the OK button follows a name set here as well.
    NazwaEdit->setText(nazwa);
}
