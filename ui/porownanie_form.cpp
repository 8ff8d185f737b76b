/*
 * Builds the comparison dialog: labels naming sides A and B, the DrzewoPorownania tree, a bold
 * verdict and three buttons. porownaj stores the two descriptions, has the tree compare the
 * configurations, then sets the verdict and every text. Printing and saving both read the tree's
 * Porownanie, so they show its content only after porownaj has run. przetlumacz sets every text
 * and accessible name again, so it can be called again after a language change.
 */
#include "ui/porownanie_form.h"

#include "core/globalne.h"
#include "core/plik.h"
#include "platform/pliki.h"
#include "report/wydruk.h"
#include "ui/czcionka_stala.h"
#include "ui/domyslne_rozszerzenie.h"
#include "ui/drukowanie_stron.h"
#include "ui/drzewo_porownania.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Numbers of the texts shown through tekstQ.
constexpr int tTytul = 77006, tDrukuj = 77010, tZapisz = 77011, tZamknij = 77012,
              tTytulZapisu = 77014, tBladZapisu = 78003, tStronaA = 52001, tStronaB = 52002,
              tBladDruku = 39007;

} // namespace

TPorownanieForm::TPorownanieForm(UslugiDialogow& d, QWidget* rodzic)
    : QDialog(rodzic), dialogi(d), zrodloA(new QLabel(this)), zrodloB(new QLabel(this)),
      drzewoZmian(new DrzewoPorownania(this)), werdykt(new QLabel(this)),
      drukujButton(new QPushButton(this)), zapiszButton(new QPushButton(this)),
      zamknijButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TPorownanieForm"));
    zrodloA->setObjectName(QStringLiteral("ZrodloALabel"));
    zrodloB->setObjectName(QStringLiteral("ZrodloBLabel"));
    // The descriptions can be selected with the mouse, for example to copy a file's path.
    for (QLabel* l : {zrodloA, zrodloB}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    werdykt->setObjectName(QStringLiteral("WerdyktLabel"));
    QFont pogrubiona = werdykt->font();
    pogrubiona.setBold(true);
    werdykt->setFont(pogrubiona);
    drukujButton->setObjectName(QStringLiteral("DrukujButton"));
    // Only Close is the default button, so Enter closes the dialog rather than printing or saving.
    drukujButton->setAutoDefault(false);
    zapiszButton->setObjectName(QStringLiteral("ZapiszButton"));
    zapiszButton->setAutoDefault(false);
    zamknijButton->setObjectName(QStringLiteral("ZamknijButton"));
    zamknijButton->setDefault(true);
    connect(drukujButton, &QPushButton::clicked, this, &TPorownanieForm::drukuj);
    connect(zapiszButton, &QPushButton::clicked, this, &TPorownanieForm::zapiszTekst);
    connect(zamknijButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    // The verdict takes the row's spare width (stretch 1), which keeps the buttons at the right.
    przyciski->addWidget(werdykt, 1);
    przyciski->addWidget(drukujButton);
    przyciski->addWidget(zapiszButton);
    przyciski->addWidget(zamknijButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zrodloA);
    uklad->addWidget(zrodloB);
    // The tree takes the spare height.
    uklad->addWidget(drzewoZmian, 1);
    uklad->addLayout(przyciski);
    resize(1000, 640);
    przetlumacz();
}

void TPorownanieForm::przetlumacz() {
    setWindowTitle(tekstQ(tTytul));
    zrodloA->setText(tekstQ(tStronaA) + ' ' + opisA);
    zrodloB->setText(tekstQ(tStronaB) + ' ' + opisB);
    drukujButton->setText(tekstQ(tDrukuj));
    zapiszButton->setText(tekstQ(tZapisz));
    zamknijButton->setText(tekstQ(tZamknij));
    for (QPushButton* b : {drukujButton, zapiszButton, zamknijButton})
        b->setAccessibleName(bezAkceleratora(b->text()).trimmed());
    // Labels are announced by their current text, so this must follow their setText calls above.
    for (QLabel* l : {zrodloA, zrodloB, werdykt}) l->setAccessibleName(l->text());
    drzewoZmian->przetlumacz();
}

const Porownanie& TPorownanieForm::porownaj(Centrala& a, const QString& oA, Centrala& b,
                                            const QString& oB) {
    // Stored before przetlumacz, which puts them into the labels.
    opisA = oA;
    opisB = oB;
    drzewoZmian->porownaj(a, b);
    // The verdict comes from the tree's result and must follow its comparison.
    pokazWerdykt();
    przetlumacz();
    return drzewoZmian->podajPorownanie();
}

void TPorownanieForm::pokazWerdykt() {
    werdykt->setText(naQString(werdyktPorownania(drzewoZmian->podajPorownanie().wynik)));
}

void TPorownanieForm::drukuj() {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(tekstQ(tTytul));
    if (!dialogi.drukowanie(this, drukarka)) return;
    // The wait cursor is restored before any error dialog opens.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList linie;
    for (const std::string& l : linieRaportu(drzewoZmian->podajPorownanie().raport))
        linie << naQString(l);
    const bool wydrukowano = drukujLinie(drukarka, czcionkaStalejSzerokosci(), linie);
    QGuiApplication::restoreOverrideCursor();
    if (wydrukowano) return;
    QString opis = tekstQ(tBladDruku);
    // When the printout went to a file, the message names that file.
    if (!drukarka.outputFileName().isEmpty()) opis += '\n' + drukarka.outputFileName();
    dialogi.blad(this, opis);
}

void TPorownanieForm::zapiszTekst() {
    // Starts in the directory kept by `plik`, or empty when it is null.
    const QString katalog =
        plik != nullptr ? QFile::decodeName(plik->podajOstatniKatalog().c_str()) : QString();
    const QString wybrany =
        dialogi.plikDoZapisu(this, tekstQ(tTytulZapisu), katalog, QStringLiteral("(*.txt);;(*)"));
    if (wybrany.isEmpty()) return;
    const QString sciezka = zDomyslnymRozszerzeniem(wybrany, QStringLiteral("txt"));
    // The bytes the command-line tool's diff writes to its -o file.
    const std::string& raport = drzewoZmian->podajPorownanie().raport;
    std::string powod;
    if (platform::zapiszPlik(
            QFile::encodeName(sciezka).toStdString(),
            std::span(reinterpret_cast<const std::uint8_t*>(raport.data()), raport.size()),
            &powod)) {
        // The directory is remembered only after the file has been written.
        if (plik != nullptr)
            plik->ustalOstatniKatalog(
                QFile::encodeName(QFileInfo(sciezka).absolutePath()).toStdString());
        return;
    }
    dialogi.blad(this, tekstQ(tBladZapisu) + '\n' + sciezka + '\n' +
                           QString::fromLocal8Bit(powod.c_str()));
}
