/*
 * A read-only dialog about one zone of the current configuration. The constructor builds three
 * groups: the message view, the alarm variant with its description, and the list of detection
 * points with their count. ustalStrefe fills these groups from the chosen zone and can be called
 * again to switch to another zone.
 */
#include "ui/strefy_dodaj_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/strefa.h"
#include "ui/pole_komunikatu.h"
#include "ui/punkty_strefy.h"
#include "ui/teksty_qt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TStrefyDodajForm::TStrefyDodajForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("TStrefyDodajForm");

    auto* grupaKomunikatu = new QGroupBox(tekstQ(7002), this);
    komunikat = new WidokKomunikatu(2, grupaKomunikatu);
    komunikat->setObjectName("KomunikatMemo");
    komunikat->setAccessibleName(grupaKomunikatu->title());
    (new QVBoxLayout(grupaKomunikatu))->addWidget(komunikat);

    auto* grupaWariantu = new QGroupBox(tekstQ(7003), this);
    wariant = new QLabel(grupaWariantu);
    wariant->setObjectName("WariantLabel");
    wariant->setAccessibleName(grupaWariantu->title());
    opisWariantu = new QPlainTextEdit(grupaWariantu);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(grupaWariantu->title());
    // The description is given a fixed height of four text lines plus 12 pixels for the frame, so
    // a long description scrolls instead of growing the dialog.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 4 + 12);
    auto* ukladWariantu = new QVBoxLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant);
    ukladWariantu->addWidget(opisWariantu);

    auto* grupaElementow = new QGroupBox(tekstQ(7004), this);
    elementy = new QListWidget(grupaElementow);
    elementy->setObjectName("ElementyListBox");
    elementy->setAccessibleName(grupaElementow->title());
    auto* liczbaEtykieta = new QLabel(tekstQ(7005), grupaElementow);
    liczba = new QLabel(grupaElementow);
    liczba->setObjectName("LiczbaElementowLabel");
    liczba->setAccessibleName(liczbaEtykieta->text());
    auto* wierszLiczby = new QHBoxLayout;
    wierszLiczby->addWidget(liczbaEtykieta);
    wierszLiczby->addWidget(liczba);
    wierszLiczby->addStretch(1);
    auto* ukladElementow = new QVBoxLayout(grupaElementow);
    ukladElementow->addWidget(elementy);
    ukladElementow->addLayout(wierszLiczby);

    auto* wyjscie = new QPushButton(tekstQ(7006), this);
    wyjscie->setObjectName("WyjscieButton");
    connect(wyjscie, &QPushButton::clicked, this, &QDialog::accept);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(wyjscie);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupaKomunikatu);
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(grupaElementow, 1);
    uklad->addLayout(przyciski);
    setMinimumWidth(420);
    resize(420, 480);
}

void TStrefyDodajForm::ustalStrefe(int numer) {
    // The title is set before the range check. A number outside 1..liczbaStref therefore still
    // changes the title, but leaves the fields as they were, either empty or showing the zone from
    // the previous call.
    setWindowTitle(formatujQ(7001, numer));
    const Centrala& c = *biezacaCentrala;
    if (numer < 1 || numer > c.liczbaStref) return;
    // Zones are stored from index 0, so zone 1 is strefy[0].
    const Strefa& s = *c.strefy[static_cast<std::size_t>(numer - 1)];
    komunikat->ustalKomunikat(s.podajKomunikat());
    wariant->setText(QString::number(s.podajWariant()));
    std::string opis;
    // The description is written into a byte string in the language's code page, and naQString
    // converts it for display.
    s.opisWariantu(opis);
    opisWariantu->setPlainText(naQString(opis));
    const QStringList punkty = punktyDetekcjiStrefy(s);
    elementy->clear();
    elementy->addItems(punkty);
    // The count is simply the number of point lines listed above, so the two always agree.
    liczba->setText(QString::number(punkty.size()));
}
