/*
 * Shows the text file wersja.txt from the program's directory in a read-only, fixed-width view,
 * reloaded and retranslated on each showing. The file's path appears in the status bar. A file
 * that cannot be opened is replaced by text 362, and the bytes of one that can are decoded as
 * UTF-8 or, when that fails, in the language's code page.
 */
#include "ui/wersja_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "core/globalne.h"
#include "core/plik.h"
#include "ui/czcionka_stala.h"
#include "ui/teksty_qt.h"

namespace {

// A note written here is UTF-8; an older one is in the language's code page.
QString odkoduj(const QByteArray& bajty) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8(bajty);
    // On any decoding error the whole file is decoded again in the code page, so the text is never
    // a mix of the two.
    if (utf8.hasError()) tekst = naQString(bajty.toStdString());
    // Written on any system: CR LF and LF end lines alike.
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TWersjaForm::TWersjaForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("WersjaForm");
    tekst = new QPlainTextEdit(this);
    tekst->setObjectName("RichEdit1");
    tekst->setReadOnly(true);
    // No wrapping, so columns in the fixed-width text stay aligned.
    tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    tekst->setFont(czcionkaStalejSzerokosci());
    przyciskOk = new QPushButton(this);
    przyciskOk->setObjectName("OKButton");
    przyciskOk->setDefault(true);
    connect(przyciskOk, &QPushButton::clicked, this, &QDialog::accept);
    pasekStanu = new QStatusBar(this);
    pasekStanu->setObjectName("StatusBar1");
    pasekStanu->setSizeGripEnabled(false);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskOk);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tekst, 1);
    uklad->addLayout(przyciski);
    uklad->addWidget(pasekStanu);
    resize(640, 480);
    przetlumacz();
}

QString TWersjaForm::sciezkaPliku() {
    QString katalog;
    // The program directory from plik comes first. With no plik object, or an empty answer from
    // it, Qt's executable directory is used.
    if (plik != nullptr) katalog = QFile::decodeName(plik->podajKatalogProgramu().c_str());
    if (katalog.isEmpty()) katalog = QCoreApplication::applicationDirPath();
    return QDir(katalog).filePath(QStringLiteral("wersja.txt"));
}

void TWersjaForm::przetlumacz() {
    setWindowTitle(tekstQ(37001));
    tekst->setAccessibleName(tekstQ(37001));
    przyciskOk->setText(tekstQ(37002));
}

void TWersjaForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    // Loading before the base showEvent puts the text in place before the window appears.
    wczytaj();
    QDialog::showEvent(zdarzenie);
}

void TWersjaForm::wczytaj() {
    const QString sciezka = sciezkaPliku();
    // The path is shown even when the file then fails to open.
    pasekStanu->showMessage(QDir::toNativeSeparators(sciezka));
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        tekst->setPlainText(tekstQ(362));
        return;
    }
    tekst->setPlainText(odkoduj(f.readAll()));
}
