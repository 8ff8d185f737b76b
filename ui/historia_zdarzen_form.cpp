/*
 * Searches the event archive and lists the results. The constructor builds the filters over a
 * table backed by ModelHistorii, opens the archive read-only, loads its sites and runs a first
 * search. szukaj turns the filters into archiwum::Kryteria, checks both dates, queries the archive
 * and passes the rows to the model. It also remembers the kind and site of those rows, which
 * printing and XML use even if the filters change later. stan holds a message shown instead of the
 * count when no site was loaded.
 */
#include "ui/historia_zdarzen_form.h"

#include "archive/data_rekordu.h"
#include "archive/eksport_archiwum.h"
#include "ui/czcionka_stala.h"
#include "ui/drukowanie_z_okna.h"
#include "ui/model_historii.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/zapis_z_okna.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

THistoriaZdarzenForm::THistoriaZdarzenForm(UslugiDialogow& d, const std::string& sciezkaArchiwum,
                                           QWidget* rodzic)
    : QDialog(rodzic), dialogi(d), model(new ModelHistorii(this)), MiejsceLabel(new QLabel(this)),
      MiejsceCombo(new QComboBox(this)), RodzajLabel(new QLabel(this)),
      RodzajCombo(new QComboBox(this)), OdLabel(new QLabel(this)), OdEdit(new QLineEdit(this)),
      DoLabel(new QLabel(this)), DoEdit(new QLineEdit(this)), SlowaLabel(new QLabel(this)),
      SlowaEdit(new QLineEdit(this)), SzukajButton(new QPushButton(this)),
      Tabela(new QTableView(this)), LiczbaLabel(new QLabel(this)), CsvButton(new QPushButton(this)),
      XmlButton(new QPushButton(this)), DrukujButton(new QPushButton(this)),
      ZamknijButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("THistoriaZdarzenForm"));
    MiejsceCombo->setObjectName(QStringLiteral("MiejsceCombo"));
    RodzajCombo->setObjectName(QStringLiteral("RodzajCombo"));
    OdEdit->setObjectName(QStringLiteral("OdEdit"));
    DoEdit->setObjectName(QStringLiteral("DoEdit"));
    SlowaEdit->setObjectName(QStringLiteral("SlowaEdit"));
    SzukajButton->setObjectName(QStringLiteral("SzukajButton"));
    Tabela->setObjectName(QStringLiteral("Tabela"));
    LiczbaLabel->setObjectName(QStringLiteral("LiczbaLabel"));
    CsvButton->setObjectName(QStringLiteral("CsvButton"));
    XmlButton->setObjectName(QStringLiteral("XmlButton"));
    DrukujButton->setObjectName(QStringLiteral("DrukujButton"));
    ZamknijButton->setObjectName(QStringLiteral("ZamknijButton"));
    MiejsceLabel->setBuddy(MiejsceCombo);
    RodzajLabel->setBuddy(RodzajCombo);
    OdLabel->setBuddy(OdEdit);
    DoLabel->setBuddy(DoEdit);
    SlowaLabel->setBuddy(SlowaEdit);
    // Dates are limited to 10 characters; szukaj checks their form.
    for (QLineEdit* e : {OdEdit, DoEdit}) e->setMaxLength(10);
    // The kind constants are kept as item data; przetlumacz sets the item texts by position, so
    // item 0 must be events and item 1 alarms.
    RodzajCombo->addItem(QString(), archiwum::rodzajZdarzenia);
    RodzajCombo->addItem(QString(), archiwum::rodzajAlarmy);
    MiejsceCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    MiejsceCombo->setMinimumContentsLength(20);

    Tabela->setModel(model);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setWordWrap(false);
    Tabela->setFont(czcionkaStalejSzerokosci());
    // Fixed row heights and no fitting to contents: the view then only ever measures the rows
    // it paints, however many were found.
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 6 pixels.
    Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 6);
    QHeaderView* naglowek = Tabela->horizontalHeader();
    naglowek->setSectionResizeMode(QHeaderView::Interactive);
    naglowek->setSectionResizeMode(ModelHistorii::kolumnaTekst, QHeaderView::Stretch);
    // Column widths are counted in widths of the digit 0: at 8 pixels per digit the date column is
    // 21*8 = 168 pixels and the memory column 88.
    const int znak = Tabela->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    naglowek->resizeSection(ModelHistorii::kolumnaData, znak * 21);
    naglowek->resizeSection(ModelHistorii::kolumnaPamiec, znak * 11);
    naglowek->resizeSection(ModelHistorii::kolumnaOdczytano, znak * 21);

    connect(SzukajButton, &QPushButton::clicked, this, &THistoriaZdarzenForm::szukaj);
    // Another site or memory is searched at once with the same filters.
    for (QComboBox* c : {MiejsceCombo, RodzajCombo})
        connect(c, &QComboBox::activated, this, &THistoriaZdarzenForm::szukaj);
    for (QLineEdit* e : {OdEdit, DoEdit, SlowaEdit})
        connect(e, &QLineEdit::returnPressed, this, &THistoriaZdarzenForm::szukaj);
    connect(CsvButton, &QPushButton::clicked, this, &THistoriaZdarzenForm::zapiszCSV);
    connect(XmlButton, &QPushButton::clicked, this, &THistoriaZdarzenForm::zapiszXML);
    connect(DrukujButton, &QPushButton::clicked, this, &THistoriaZdarzenForm::drukuj);
    connect(ZamknijButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a filter searches; it must not close the window.
    SzukajButton->setAutoDefault(false);
    // The lower buttons are not auto-default either, so Enter in a filter triggers none of them.
    for (QPushButton* b : {CsvButton, XmlButton, DrukujButton, ZamknijButton})
        b->setAutoDefault(false);

    auto* filtry = new QGridLayout;
    filtry->addWidget(MiejsceLabel, 0, 0);
    filtry->addWidget(MiejsceCombo, 0, 1);
    filtry->addWidget(RodzajLabel, 0, 2);
    filtry->addWidget(RodzajCombo, 0, 3);
    filtry->addWidget(OdLabel, 1, 0);
    filtry->addWidget(OdEdit, 1, 1);
    filtry->addWidget(DoLabel, 1, 2);
    filtry->addWidget(DoEdit, 1, 3);
    filtry->addWidget(SlowaLabel, 2, 0);
    filtry->addWidget(SlowaEdit, 2, 1, 1, 3);
    filtry->addWidget(SzukajButton, 2, 4);
    filtry->setColumnStretch(1, 1);
    filtry->setColumnStretch(3, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(LiczbaLabel, 1);
    przyciski->addWidget(CsvButton);
    przyciski->addWidget(XmlButton);
    przyciski->addWidget(DrukujButton);
    przyciski->addWidget(ZamknijButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(filtry);
    uklad->addWidget(Tabela, 1);
    uklad->addLayout(przyciski);
    resize(960, 600);
    // przetlumacz runs before the archive opens, so its pokazLiczbe sees an empty model and an
    // empty stan; the count is set again at the end of the constructor.
    przetlumacz();

    // A missing file is not an error box: it only sets stan for the count label. Any other failure
    // sets stan and is also shown as an error.
    const archiwum::KodArchiwum kod =
        archiwum.otworz(sciezkaArchiwum, archiwum::Archiwum::Tryb::odczyt);
    if (kod == archiwum::KodArchiwum::ok) {
        otwarte = true;
        wczytajMiejsca();
    } else if (kod == archiwum::KodArchiwum::brakPliku) {
        stan = tekstQ(75018);
    } else {
        stan = tekstQ(75019) + '\n' + QString::fromStdString(archiwum.podajBlad());
        dialogi.blad(this, stan);
    }
    // The first search runs only when sites were loaded; szukaj would return at once without them.
    if (MiejsceCombo->count() > 0) szukaj();
    pokazLiczbe();
}

void THistoriaZdarzenForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    // The dialog and its archive object live on the stack for the modal run and are destroyed when
    // the call returns.
    THistoriaZdarzenForm okno(dialogi, archiwum::Archiwum::sciezkaDomyslna(), rodzic);
    dialogi.wykonaj(okno);
}

// Every visible text and accessible name comes from the text table, and the model's headers are
// retranslated with them.
void THistoriaZdarzenForm::przetlumacz() {
    setWindowTitle(tekstQ(75001));
    MiejsceLabel->setText(tekstQ(75002));
    RodzajLabel->setText(tekstQ(75003));
    OdLabel->setText(tekstQ(75004));
    DoLabel->setText(tekstQ(75005));
    SlowaLabel->setText(tekstQ(75006));
    MiejsceCombo->setAccessibleName(bezAkceleratora(tekstQ(75002)));
    RodzajCombo->setAccessibleName(bezAkceleratora(tekstQ(75003)));
    OdEdit->setAccessibleName(bezAkceleratora(tekstQ(75004)));
    DoEdit->setAccessibleName(bezAkceleratora(tekstQ(75005)));
    SlowaEdit->setAccessibleName(bezAkceleratora(tekstQ(75006)));
    OdEdit->setPlaceholderText(tekstQ(75029));
    DoEdit->setPlaceholderText(tekstQ(75029));
    RodzajCombo->setItemText(0, tekstQ(75012));
    RodzajCombo->setItemText(1, tekstQ(75013));
    SzukajButton->setText(tekstQ(75007));
    Tabela->setAccessibleName(tekstQ(75027));
    LiczbaLabel->setAccessibleName(tekstQ(75027));
    CsvButton->setText(tekstQ(75008));
    XmlButton->setText(tekstQ(75009));
    DrukujButton->setText(tekstQ(75010));
    ZamknijButton->setText(tekstQ(75011));
    model->przetlumacz();
    pokazLiczbe();
}

void THistoriaZdarzenForm::wczytajMiejsca() {
    // An empty optional is a read failure and is reported. An empty list is not an error; it sets
    // stan to the same message as a missing file.
    const auto miejsca = archiwum.podajMiejsca();
    if (!miejsca) {
        stan = tekstQ(75019) + '\n' + QString::fromStdString(archiwum.podajBlad());
        dialogi.blad(this, stan);
        return;
    }
    for (const archiwum::OpisMiejsca& m : *miejsca)
        MiejsceCombo->addItem(QString::fromStdString(m.nazwa));
    if (miejsca->empty()) stan = tekstQ(75018);
}

int THistoriaZdarzenForm::wybranyRodzaj() const {
    // Gives the archive kind constant stored with the selected entry, not its position.
    return RodzajCombo->currentData().toInt();
}

void THistoriaZdarzenForm::szukaj() {
    // Without an open archive or any site, the search does nothing.
    if (!otwarte || MiejsceCombo->count() == 0) return;
    archiwum::Kryteria k;
    k.miejsce = MiejsceCombo->currentText().toStdString();
    k.rodzaj = wybranyRodzaj();
    k.od = OdEdit->text().trimmed().toStdString();
    k.doDnia = DoEdit->text().trimmed().toStdString();
    k.slowa = SlowaEdit->text().toStdString();
    // An empty date is not checked. The first invalid date is reported with its text and gets the
    // focus, and no search runs.
    for (QLineEdit* e : {OdEdit, DoEdit}) {
        const std::string dzien = e->text().trimmed().toStdString();
        if (!dzien.empty() && !archiwum::czyPoprawnyDzien(dzien)) {
            dialogi.blad(this, tekstQ(75020) + '\n' + e->text());
            e->setFocus();
            return;
        }
    }
    // The wait cursor is restored right after the query, before any error box appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto wyniki = archiwum.szukaj(k);
    QGuiApplication::restoreOverrideCursor();
    // A failed query leaves the previous rows, kind and site in place.
    if (!wyniki) {
        dialogi.blad(this, tekstQ(75019) + '\n' + QString::fromStdString(archiwum.podajBlad()));
        return;
    }
    // Kind and site are stored only after a successful search, so the print and XML describe the
    // rows shown.
    rodzajWynikow = k.rodzaj;
    miejsceWynikow = k.miejsce;
    model->ustalWyniki(std::move(*wyniki));
    pokazLiczbe();
}

void THistoriaZdarzenForm::pokazLiczbe() {
    const bool sa = model->rowCount() > 0;
    // The count is shown whenever a site exists or stan is empty; stan's text appears only when no
    // site was loaded. Example: with no archive file there are no sites and stan is set, so the
    // label shows stan.
    LiczbaLabel->setText(stan.isEmpty() || MiejsceCombo->count() > 0
                             ? tekstQ(75017) + QString::number(model->rowCount())
                             : stan);
    // Saving and printing need at least one row; searching needs at least one site.
    for (QPushButton* b : {CsvButton, XmlButton, DrukujButton}) b->setEnabled(sa);
    SzukajButton->setEnabled(MiejsceCombo->count() > 0);
}

// The printout opens with the site, the kind's caption and a blank line.
QStringList THistoriaZdarzenForm::linieWydruku() const {
    QStringList linie;
    linie << QString::fromStdString(miejsceWynikow)
          << tekstQ(rodzajWynikow == archiwum::rodzajAlarmy ? 75013 : 75012) << QString();
    int nr = 0;
    for (const archiwum::ZnalezionyRekord& r : model->podajWyniki()) {
        // Events are numbered from the newest, as the read's listing numbers them.
        if (rodzajWynikow != archiwum::rodzajAlarmy) linie << QStringLiteral("---%1---").arg(++nr);
        // A record's text may span several lines; each record ends with 40 dashes and a blank
        // line. Example: two events print "---1---", its lines, the dashes and a blank, then
        // "---2---".
        linie << QString::fromStdString(r.tekst).split(QLatin1Char('\n'));
        linie << QString(40, QLatin1Char('-')) << QString();
    }
    return linie;
}

void THistoriaZdarzenForm::drukuj() {
    drukujZOkna(this, dialogi, windowTitle(), czcionkaStalejSzerokosci(), linieWydruku());
}

void THistoriaZdarzenForm::zapiszCSV() {
    const QString sciezka = wybierzPlikDoZapisu(this, dialogi, bezAkceleratora(tekstQ(75008)),
                                                QStringLiteral("(*.csv)"), QStringLiteral("csv"));
    if (sciezka.isEmpty()) return;
    // The CSV is built from the model's current rows only; the kind is not part of it.
    zapiszPlikZOkna(this, dialogi, sciezka, archiwum::csvWynikow(model->podajWyniki()), 75021);
}

void THistoriaZdarzenForm::zapiszXML() {
    const QString sciezka = wybierzPlikDoZapisu(this, dialogi, bezAkceleratora(tekstQ(75009)),
                                                QStringLiteral("(*.xml)"), QStringLiteral("xml"));
    if (sciezka.isEmpty()) return;
    // The XML takes the kind of the results shown, not the one now selected in the filter.
    zapiszPlikZOkna(this, dialogi, sciezka,
                    archiwum::xmlWynikow(rodzajWynikow, model->podajWyniki()), 74002);
}
