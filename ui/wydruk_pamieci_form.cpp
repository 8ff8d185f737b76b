/*
 * Lists a memory read, rebuilt from pamiecZdarzen on each showing with today's date and time and
 * the current panel's name. The listing is kept in linie in the core's code page and shown
 * converted, and printing and text saving both use linie. XML export and archiving read
 * pamiecZdarzen directly and do nothing while it is null. Archiving finds the site for
 * plikKonfiguracji in miejsca. That pointer starts at the window's own wlasneMiejsca until
 * ustalArchiwizacje points it at an outside object, which must then outlive the window.
 */
#include "ui/wydruk_pamieci_form.h"

#include "archive/archiwum.h"
#include "archive/nazwa_miejsca.h"
#include "archive/z_pamieci.h"
#include "comm/port_rs.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "memory/dokument_pamieci.h"
#include "memory/pamiec_zdarzen.h"
#include "ui/czcionka_stala.h"
#include "ui/drukowanie_z_okna.h"
#include "ui/nazwa_miejsca_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/zapis_z_okna.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

// A date or time in the system's short format, in the code page of the listing; the ISO form
// where the system's has a character the code page lacks.
std::string wKodzie(const QString& tekst, const QString& iso) {
    // zQString gives no value when the text cannot be converted, and the ISO form given by the
    // caller is used instead.
    return zQString(tekst).value_or(iso.toStdString());
}

} // namespace

// czasOdczytu is taken once here in "yyyy-MM-dd HH:mm:ss" form. Every archive entry from this
// window carries that time, however often the window is shown again.
TWydrukPamieciForm::TWydrukPamieciForm(UslugiDialogow& d, QWidget* rodzic)
    : QDialog(rodzic), dialogi(d), RichEdit1(new QPlainTextEdit(this)),
      DoPlikuCheckBox(new QCheckBox(this)), DrukujButton(new QPushButton(this)),
      XmlButton(new QPushButton(this)), ArchiwumButton(new QPushButton(this)),
      AnulujButton(new QPushButton(this)),
      czasOdczytu(QDateTime::currentDateTime()
                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                      .toStdString()) {
    setObjectName(QStringLiteral("TWydrukPamieciForm"));
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setFont(czcionkaStalejSzerokosci());
    DoPlikuCheckBox->setObjectName(QStringLiteral("DoPlikuCheckBox"));
    DrukujButton->setObjectName(QStringLiteral("DrukujButton"));
    XmlButton->setObjectName(QStringLiteral("XmlButton"));
    ArchiwumButton->setObjectName(QStringLiteral("ArchiwumButton"));
    AnulujButton->setObjectName(QStringLiteral("AnulujButton"));
    connect(DrukujButton, &QPushButton::clicked, this, &TWydrukPamieciForm::drukuj);
    connect(XmlButton, &QPushButton::clicked, this, &TWydrukPamieciForm::zapiszXML);
    connect(ArchiwumButton, &QPushButton::clicked, this, &TWydrukPamieciForm::dodajDoArchiwum);
    connect(AnulujButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(DoPlikuCheckBox);
    przyciski->addStretch();
    przyciski->addWidget(DrukujButton);
    przyciski->addWidget(XmlButton);
    przyciski->addWidget(ArchiwumButton);
    przyciski->addWidget(AnulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(RichEdit1, 1);
    uklad->addLayout(przyciski);
    resize(720, 600);
    przetlumacz();
}

void TWydrukPamieciForm::przetlumacz() {
    setWindowTitle(tekstQ(40001));
    RichEdit1->setAccessibleName(tekstQ(40001));
    DrukujButton->setText(tekstQ(40002));
    XmlButton->setText(tekstQ(40003));
    ArchiwumButton->setText(tekstQ(75022));
    AnulujButton->setText(tekstQ(40004));
    DoPlikuCheckBox->setText(tekstQ(40005));
}

void TWydrukPamieciForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    pokazLinie();
    QDialog::showEvent(zdarzenie);
}

void TWydrukPamieciForm::pokazLinie() {
    // Clearing first means that with no memory, the box, the printout and a saved file are all
    // empty.
    linie.clear();
    if (pamiecZdarzen != nullptr) {
        const QLocale system = QLocale::system();
        const QDate dzis = QDate::currentDate();
        const QTime teraz = QTime::currentTime();
        // The date uses the system's short format, or yyyy-MM-dd when that cannot be converted.
        // The time falls back to HH:mm in the same way.
        const std::string data =
            wKodzie(system.toString(dzis, QLocale::ShortFormat), dzis.toString(Qt::ISODate));
        const std::string czas = wKodzie(system.toString(teraz, QLocale::ShortFormat),
                                         teraz.toString(QStringLiteral("HH:mm")));
        linie = liniePamieci(*pamiecZdarzen,
                             biezacaCentrala != nullptr ? biezacaCentrala->podajNazweCentrali()
                                                        : std::string(),
                             data, czas);
    }
    QStringList tekst;
    for (const std::string& l : linie) tekst << naQString(l);
    RichEdit1->setPlainText(tekst.join(QLatin1Char('\n')));
}

void TWydrukPamieciForm::drukuj() {
    if (DoPlikuCheckBox->isChecked())
        zapiszTekst();
    else
        drukujNaDrukarce();
}

void TWydrukPamieciForm::drukujNaDrukarce() {
    QStringList tekst;
    for (const std::string& l : linie) tekst << naQString(l);
    // The content printed comes from linie, not from the box. The window title is the document
    // name, and the box's font is used.
    drukujZOkna(this, dialogi, windowTitle(), RichEdit1->font(), tekst);
}

void TWydrukPamieciForm::zapiszTekst() {
    const QString sciezka = wybierzPlikDoZapisu(
        this, dialogi, tekstQ(39005), QStringLiteral("(*.txt);;(*)"), QStringLiteral("txt"));
    if (sciezka.isEmpty()) return;
    std::string tekst;
    // Every line, the last included, ends with a line feed.
    for (const std::string& l : linie) tekst += l + '\n';
    zapiszPlikZOkna(this, dialogi, sciezka, tekst, 39006);
}

void TWydrukPamieciForm::zapiszXML() {
    if (pamiecZdarzen == nullptr) return;
    const QString sciezka =
        wybierzPlikDoZapisu(this, dialogi, tekstQ(40003).remove(QLatin1Char('&')),
                            QStringLiteral("(*.xml)"), QStringLiteral("xml"));
    if (sciezka.isEmpty()) return;
    zapiszPlikZOkna(this, dialogi, sciezka, dokumentXMLPamieci(*pamiecZdarzen), 44002);
}

void TWydrukPamieciForm::ustalArchiwizacje(MiejscaArchiwum& m, const QString& plikKonf) {
    miejsca = &m;
    plikKonfiguracji = plikKonf;
}

void TWydrukPamieciForm::dodajDoArchiwum() {
    if (pamiecZdarzen == nullptr) return;
    // miejsca is never null here, since it defaults to wlasneMiejsca.
    QString miejsce = miejsca->podaj(plikKonfiguracji);
    // If no site is known for this configuration, the user is asked for one, starting from the
    // file's base name. Cancelling stops the step. A name that nazwaMiejsca rejects shows 75026
    // and nothing is remembered. A valid name is remembered before the archive write, so later
    // adds skip the prompt even if that write fails.
    if (miejsce.isEmpty()) {
        TNazwaMiejscaForm okno(QFileInfo(plikKonfiguracji).completeBaseName(), this);
        if (dialogi.wykonaj(okno) != QDialog::Accepted) return;
        const auto nazwa = archiwum::nazwaMiejsca(okno.podajNazwe().toStdString());
        if (!nazwa) {
            dialogi.blad(this, tekstQ(75026));
            return;
        }
        miejsce = QString::fromStdString(*nazwa);
        miejsca->ustal(plikKonfiguracji, miejsce);
    }
    archiwum::OdczytDoArchiwum odczyt = archiwum::odczytZPamieci(*pamiecZdarzen);
    odczyt.czas = czasOdczytu;
    if (portRS != nullptr) odczyt.port = portRS->podajNazwePortu();
    if (biezacaCentrala != nullptr) {
        odczyt.model = naQString(biezacaCentrala->podajNazweCentrali()).toStdString();
        const int wersja = biezacaCentrala->podajWersjeOprogramowania();
        // The version is an integer in tenths: 23 gives "2.3" and 105 gives "10.5".
        odczyt.oprogramowanie = std::to_string(wersja / 10) + "." + std::to_string(wersja % 10);
    }
    odczyt.pierwszy = pamiecZdarzen->podajPierwsze();
    odczyt.ostatni = pamiecZdarzen->podajOstatnie();

    archiwum::Archiwum a;
    std::optional<archiwum::WynikDolaczenia> wynik;
    // wynik stays empty both when the archive cannot be opened and when dolacz gives nothing.
    // Either way, 75025 is shown with the archive's own error text.
    if (a.otworz(archiwum::Archiwum::sciezkaDomyslna(), archiwum::Archiwum::Tryb::zapis) ==
        archiwum::KodArchiwum::ok)
        wynik = a.dolacz(miejsce.toStdString(), odczyt);
    if (!wynik) {
        dialogi.blad(this, tekstQ(75025) + '\n' + QString::fromStdString(a.podajBlad()));
        return;
    }
    // The same read a second time would only be recorded again.
    ArchiwumButton->setEnabled(false);
    // The message names the site, then the new and received counts filled into 75024.
    dialogi.komunikat(this, miejsce + '\n' + formatujQ(75024, wynik->nowe, wynik->odebrane));
}
