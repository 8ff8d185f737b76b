/*
 * Shows the configuration report composed by zlozRaport each time the window appears, and drops it
 * when it hides. An empty raport means the report could not be composed: Drukuj is disabled and
 * text 363 is shown instead. Drukuj either sends the report's lines to a printer through
 * drukujLinie or saves the whole text through zapiszRaport, chosen by the checkbox. Failures in
 * both paths end in dialogi.blad with the reason known.
 */
#include "ui/wydruk_form.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "report/wydruk.h"
#include "report/zapis_wydruku.h"
#include "ui/czcionka_stala.h"
#include "ui/domyslne_rozszerzenie.h"
#include "ui/drukowanie_stron.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

namespace {

// Where the caret is put when the report is shown: past the blank first line and the first
// table's heading.
constexpr int poczatkowaPozycja = 512;

} // namespace

TWydrukForm::TWydrukForm(UslugiDialogow& d, QWidget* rodzic) : QDialog(rodzic), dialogi(d) {
    setObjectName("WydrukForm");
    tekst = new QPlainTextEdit(this);
    tekst->setObjectName("RichEdit1");
    tekst->setReadOnly(true);
    tekst->setUndoRedoEnabled(false);
    // Rows of the tables are wider than most windows; wrapping them would break the columns.
    tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    tekst->setFont(czcionkaStalejSzerokosci());
    doPliku = new QCheckBox(this);
    doPliku->setObjectName("DoPlikuCheckBox");
    przyciskDrukuj = new QPushButton(this);
    przyciskDrukuj->setObjectName("DrukujButton");
    anuluj = new QPushButton(this);
    anuluj->setObjectName("AnulujButton");
    connect(przyciskDrukuj, &QPushButton::clicked, this, &TWydrukForm::drukuj);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(doPliku);
    przyciski->addStretch();
    przyciski->addWidget(przyciskDrukuj);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tekst, 1);
    uklad->addLayout(przyciski);
    resize(1000, 640);
    przetlumacz();
}

void TWydrukForm::przetlumacz() {
    setWindowTitle(tekstQ(39001));
    tekst->setAccessibleName(tekstQ(39001));
    przyciskDrukuj->setText(tekstQ(39002));
    anuluj->setText(tekstQ(39003));
    doPliku->setText(tekstQ(39004));
}

void TWydrukForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    pokazRaport();
    QDialog::showEvent(zdarzenie);
}

void TWydrukForm::hideEvent(QHideEvent* zdarzenie) {
    // After the window hides, podajRaport returns an empty optional and the report's memory is
    // released.
    raport.reset();
    tekst->clear();
    QDialog::hideEvent(zdarzenie);
}

void TWydrukForm::pokazRaport() {
    // With no current panel the report is a single line feed. The box therefore ends up empty, but
    // Drukuj stays enabled.
    raport = biezacaCentrala != nullptr ? zlozRaport(*biezacaCentrala) : std::string("\n");
    przyciskDrukuj->setEnabled(raport.has_value());
    if (!raport) {
        tekst->setPlainText(tekstQ(363));
        return;
    }
    // The text as lines cut at line feeds: whatever follows the last one is no line.
    const std::size_t koniec = raport->rfind('\n');
    // The shown text stops at the last line feed: "a\nb\nc" shows "a\nb". With no line feed at
    // all, nothing is shown.
    tekst->setPlainText(naQString(raport->substr(0, koniec == std::string::npos ? 0 : koniec)));
    QTextCursor kursor = tekst->textCursor();
    // characterCount includes the closing paragraph separator, so count minus one is the last
    // valid position. A report shorter than 512 characters puts the caret at its end.
    kursor.setPosition(std::min(poczatkowaPozycja, tekst->document()->characterCount() - 1));
    tekst->setTextCursor(kursor);
    tekst->setFocus();
}

void TWydrukForm::drukuj() {
    // Drukuj is disabled without a report, and this check also keeps the dereferences below from
    // reaching an empty optional.
    if (!raport) return;
    if (doPliku->isChecked())
        zapiszDoPliku();
    else
        drukujNaDrukarce();
}

void TWydrukForm::drukujNaDrukarce() {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(tekstQ(361));
    if (!dialogi.drukowanie(this, drukarka)) return;
    // The wait cursor covers both converting and printing, and is restored before any error box
    // appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList linie;
    for (const std::string& linia : linieRaportu(*raport)) linie << naQString(linia);
    const bool wydrukowano = drukujLinie(drukarka, tekst->font(), linie);
    QGuiApplication::restoreOverrideCursor();
    if (wydrukowano) return;
    // Say so, rather than leave the user waiting for pages that never come.
    QString opis = tekstQ(39007);
    // When the printer writes to a file, the message names that file.
    if (!drukarka.outputFileName().isEmpty()) opis += '\n' + drukarka.outputFileName();
    dialogi.blad(this, opis);
}

void TWydrukForm::zapiszDoPliku() {
    // Without plik, the save dialog starts with no folder.
    const QString katalog =
        plik != nullptr ? QFile::decodeName(plik->podajOstatniKatalog().c_str()) : QString();
    const QString wybrany =
        dialogi.plikDoZapisu(this, tekstQ(39005), katalog, QStringLiteral("(*.txt);;(*)"));
    if (wybrany.isEmpty()) return;
    const QString sciezka = zDomyslnymRozszerzeniem(wybrany, QStringLiteral("txt"));
    std::string powod;
    const WynikZapisu wynik =
        zapiszRaport(QFile::encodeName(sciezka).toStdString(), *raport, &powod);
    // The folder is remembered once the file could be made there.
    if (wynik != WynikZapisu::nieMoznaUtworzyc && plik != nullptr)
        plik->ustalOstatniKatalog(
            QFile::encodeName(QFileInfo(sciezka).absolutePath()).toStdString());
    // Only ok returns quietly. Every other result shows 39006 with the path and, when given, the
    // reason, even when the folder was remembered above.
    if (wynik == WynikZapisu::ok) return;
    QString opis = tekstQ(39006) + '\n' + sciezka;
    if (!powod.empty()) opis += '\n' + QString::fromLocal8Bit(powod.c_str());
    dialogi.blad(this, opis);
}
