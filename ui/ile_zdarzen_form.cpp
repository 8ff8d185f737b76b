/*
 * Runs the range dialog of a memory read on its own timer. Each time the window is shown it resets
 * the fields, marks itself waiting, tells the event memory which memory to read and clears its
 * received status. Every tick then either asks for the status again over the open port or, once a
 * status has arrived, fills in the count and the range 1..count and enables reading. Hiding the
 * window stops the timer. Reading checks both numbers and hands the range to the event memory, and
 * the window closes only when the memory returns 0.
 */
#include "ui/ile_zdarzen_form.h"

#include "comm/port_rs.h"
#include "core/globalne.h"
#include "memory/pamiec_zdarzen.h"
#include "ui/teksty_qt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TIleZdarzenForm::TIleZdarzenForm(std::uint8_t r, QWidget* rodzic)
    : QDialog(rodzic), rodzaj(r), LiczbaOpisLabel(new QLabel(this)), LiczbaLabel(new QLabel(this)),
      ZakresLabel(new QLabel(this)), OstatnieLabel(new QLabel(this)),
      OstatnieEdit(new QLineEdit(this)), PierwszeLabel(new QLabel(this)),
      PierwszeEdit(new QLineEdit(this)), OdczytButton(new QPushButton(this)),
      AnulujButton(new QPushButton(this)), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("TIleZdarzenForm"));
    LiczbaOpisLabel->setObjectName(QStringLiteral("LiczbaOpisLabel"));
    LiczbaLabel->setObjectName(QStringLiteral("LiczbaLabel"));
    QFont gruba = LiczbaLabel->font();
    gruba.setBold(true);
    LiczbaLabel->setFont(gruba);
    ZakresLabel->setObjectName(QStringLiteral("ZakresLabel"));
    OstatnieLabel->setObjectName(QStringLiteral("OstatnieLabel"));
    PierwszeLabel->setObjectName(QStringLiteral("PierwszeLabel"));
    OstatnieEdit->setObjectName(QStringLiteral("OstatnieEdit"));
    PierwszeEdit->setObjectName(QStringLiteral("PierwszeEdit"));
    for (QLineEdit* e : {OstatnieEdit, PierwszeEdit}) {
        // The validator allows 0..PamiecZdarzen::maksZdarzen but still lets a field be empty while
        // it is being edited, which is why odczyt checks both conversions.
        e->setValidator(new QIntValidator(0, PamiecZdarzen::maksZdarzen, e));
        e->setMaximumWidth(90);
    }
    OstatnieLabel->setBuddy(OstatnieEdit);
    PierwszeLabel->setBuddy(PierwszeEdit);
    OdczytButton->setObjectName(QStringLiteral("OdczytButton"));
    // Enter reads the range, and Anuluj never becomes the default while it has the focus.
    OdczytButton->setDefault(true);
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    AnulujButton->setAutoDefault(false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(okres);
    connect(Timer1, &QTimer::timeout, this, &TIleZdarzenForm::tik);
    connect(OdczytButton, &QPushButton::clicked, this, &TIleZdarzenForm::odczyt);
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* liczba = new QHBoxLayout;
    liczba->addWidget(LiczbaOpisLabel);
    liczba->addWidget(LiczbaLabel);
    liczba->addStretch();
    auto* zakres = new QFormLayout;
    zakres->addRow(OstatnieLabel, OstatnieEdit);
    zakres->addRow(PierwszeLabel, PierwszeEdit);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OdczytButton);
    przyciski->addWidget(AnulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(liczba);
    uklad->addSpacing(6);
    uklad->addWidget(ZakresLabel);
    uklad->addLayout(zakres);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    przetlumacz();
}

void TIleZdarzenForm::przetlumacz() {
    // The alarm memory kind gets its own title, and every other kind gets the event-memory title.
    setWindowTitle(tekstQ(rodzaj == PamiecZdarzen::pamiecAlarmowRodzaj ? 21002 : 21001));
    LiczbaOpisLabel->setText(tekstQ(21006));
    ZakresLabel->setText(tekstQ(21007));
    OstatnieLabel->setText(tekstQ(21008));
    PierwszeLabel->setText(tekstQ(21009));
    OdczytButton->setText(tekstQ(21005));
    AnulujButton->setText(tekstQ(21004));
    // The accessible names are copied from the texts after translation, so they change with the
    // language.
    OstatnieEdit->setAccessibleName(OstatnieLabel->text());
    PierwszeEdit->setAccessibleName(PierwszeLabel->text());
    for (QPushButton* b : {OdczytButton, AnulujButton})
        b->setAccessibleName(bezAkceleratora(b->text()));
}

// The texts are translated again on every show. Clearing the received status makes tik wait for a
// fresh count instead of one left over from an earlier read, and reading stays disabled until that
// count arrives.
void TIleZdarzenForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    for (QLineEdit* e : {OstatnieEdit, PierwszeEdit}) e->setText(QStringLiteral("0"));
    LiczbaLabel->setText(QStringLiteral("0"));
    OdczytButton->setEnabled(false);
    czeka = true;
    if (pamiecZdarzen != nullptr) {
        pamiecZdarzen->ustalRodzajPamieci(rodzaj);
        pamiecZdarzen->ustalStatusOdebrany(0);
    }
    Timer1->start();
    QDialog::showEvent(zdarzenie);
    AnulujButton->setFocus();
}

void TIleZdarzenForm::hideEvent(QHideEvent* zdarzenie) {
    Timer1->stop();
    QDialog::hideEvent(zdarzenie);
}

// With no event memory object the tick does nothing. Once waiting has ended, each tick only
// refreshes the count label. For example, when a status arrives with a count of 150, First becomes
// "1", Last becomes "150", and the Odczyt button is enabled and given the focus.
void TIleZdarzenForm::tik() {
    if (pamiecZdarzen == nullptr) return;
    const QString liczba = QString::number(pamiecZdarzen->podajLiczbeZdarzen());
    if (!czeka) {
        LiczbaLabel->setText(liczba);
        return;
    }
    if (pamiecZdarzen->czyStatusOdebrany() == 0) {
        // The idle polling asks for the status only every other time: ask once more now.
        if (portRS != nullptr && portRS->czyOtwarty()) portRS->zglos(PortRS::zadanieWysylki);
        return;
    }
    czeka = false;
    OdczytButton->setEnabled(true);
    LiczbaLabel->setText(liczba);
    PierwszeEdit->setText(QStringLiteral("1"));
    OstatnieEdit->setText(liczba);
    OdczytButton->setFocus();
}

// Does nothing while the count is still awaited. Of the range's result, 0 accepts the window, 1
// refuses the first number, and any other value refuses the last. For example, First "1" and Last
// "150" become ustalZakres(1, 150).
void TIleZdarzenForm::odczyt() {
    if (pamiecZdarzen == nullptr || czeka) return;
    bool dobraPierwsza = false, dobraOstatnia = false;
    const int pierwsze = PierwszeEdit->text().toInt(&dobraPierwsza);
    const int ostatnie = OstatnieEdit->text().toInt(&dobraOstatnia);
    if (!dobraPierwsza) {
        PierwszeEdit->setFocus();
        return;
    }
    if (!dobraOstatnia) {
        OstatnieEdit->setFocus();
        return;
    }
    switch (pamiecZdarzen->ustalZakres(pierwsze, ostatnie)) {
    case 0:
        accept();
        break;
    case 1:
        PierwszeEdit->setFocus();
        PierwszeEdit->selectAll();
        break;
    default:
        OstatnieEdit->setFocus();
        OstatnieEdit->selectAll();
        break;
    }
}
