/*
 * Lets the user pick one serial port and one speed for the connection search, then hands the
 * choice to the connection window. The constructor builds the widgets and layout. showEvent
 * retranslates the window and resets the speed each time it appears. OK passes the port text
 * through nazwaPortu, then sets port and speed, narrows the list and resumes the search in the
 * TLaczenieForm given at construction. Both OK and cancel resume that search, because the
 * connection window stopped its timers before showing this one.
 */
#include "ui/konf_rs_form.h"

#include "comm/port_rs.h"
#include "core/globalne.h"
#include "lang/formatowanie.h"
#include "platform/lista_portow.h"
#include "ui/laczenie_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKonfRsForm::TKonfRsForm(TLaczenieForm& l, UslugiDialogow& d, QWidget* rodzic)
    : QDialog(rodzic), laczenie(l), dialogi(d), PortLabel(new QLabel(this)),
      RSCBox(new QComboBox(this)), SpeedLabel(new QLabel(this)), SpeedComboBox(new QComboBox(this)),
      OKButton(new QPushButton(this)), AnulujButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TKonfRsForm"));
    // The ports the system lists, and any other name typed in (a USB adapter plugged in later).
    RSCBox->setObjectName(QStringLiteral("RSCBox"));
    RSCBox->setEditable(true);
    // NoInsert keeps a typed name out of the drop-down list; it stays only as the edit text that
    // zatwierdz reads.
    RSCBox->setInsertPolicy(QComboBox::NoInsert);
    RSCBox->lineEdit()->setObjectName(QStringLiteral("RSCBoxEdit"));
    for (const std::string& p : platform::listaPortow()) RSCBox->addItem(naQString(p));
    // Starts from the port the engine uses now, or empty when there is no process-wide port.
    RSCBox->setEditText(portRS != nullptr ? naQString(portRS->podajNazwePortu()) : QString());
    RSCBox->setMinimumWidth(160);
    SpeedComboBox->setObjectName(QStringLiteral("SpeedComboBox"));
    SpeedComboBox->addItems({QStringLiteral("9600"), QStringLiteral("19200")});
    PortLabel->setObjectName(QStringLiteral("PortLabel"));
    PortLabel->setBuddy(RSCBox);
    SpeedLabel->setObjectName(QStringLiteral("SpeedLabel"));
    SpeedLabel->setBuddy(SpeedComboBox);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    // Without this, the cancel button would become the default while it has focus, and Enter would
    // cancel instead of confirming.
    AnulujButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TKonfRsForm::zatwierdz);
    connect(AnulujButton, &QPushButton::clicked, this, &TKonfRsForm::reject);

    auto* pola = new QFormLayout;
    pola->addRow(PortLabel, RSCBox);
    pola->addRow(SpeedLabel, SpeedComboBox);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OKButton);
    przyciski->addWidget(AnulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    przetlumacz();
}

void TKonfRsForm::przetlumacz() {
    setWindowTitle(tekstQ(43001));
    PortLabel->setText(tekstQ(43002));
    SpeedLabel->setText(tekstQ(43003));
    OKButton->setText(tekstQ(43004));
    AnulujButton->setText(tekstQ(43005));
    RSCBox->setAccessibleName(PortLabel->text());
    RSCBox->lineEdit()->setAccessibleName(PortLabel->text());
    SpeedComboBox->setAccessibleName(SpeedLabel->text());
    for (QPushButton* b : {OKButton, AnulujButton})
        b->setAccessibleName(bezAkceleratora(b->text()));
}

void TKonfRsForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    // The speed goes back to the first entry on every showing, whatever was picked the last time.
    SpeedComboBox->setCurrentIndex(0);
    QDialog::showEvent(zdarzenie);
    RSCBox->setFocus();
}

std::string TKonfRsForm::nazwaPortu(const QString& tekst) {
    QString nazwa = tekst.trimmed();
    const QLatin1String prefiks(PortRS::prefiksSciezki);
    // Only a leading prefix is removed, and only after trimming: PortRS::prefiksSciezki followed
    // by a name becomes that name alone, which is then checked by platform::czyPoprawnaNazwaPortu.
    if (nazwa.startsWith(prefiks)) nazwa.remove(0, prefiks.size());
    const std::string wynik = nazwa.toStdString();
    return platform::czyPoprawnaNazwaPortu(wynik) ? wynik : std::string();
}

void TKonfRsForm::zatwierdz() {
    const std::string nazwa = nazwaPortu(RSCBox->currentText());
    if (nazwa.empty()) {
        // The message quotes the trimmed text, or "?" when zQString yields no value for it.
        const std::string wpisana = zQString(RSCBox->currentText().trimmed()).value_or("?");
        dialogi.blad(this, naQString(formatujTekst(56009, wpisana.c_str())));
        RSCBox->setFocus();
        return;
    }
    laczenie.ustalWybranyPort(nazwa);
    laczenie.ustalWybranaPredkosc(SpeedComboBox->currentText().toStdString());
    laczenie.ograniczListe();
    laczenie.wznowLaczenie();
    accept();
}

void TKonfRsForm::reject() {
    laczenie.wznowLaczenie();
    QDialog::reject();
}
