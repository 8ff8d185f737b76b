// The about window and the program version window.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include "srodowisko_okien.h"
#include "ui/about_form.h"
#include "ui/teksty_qt.h"
#include "ui/wersja_form.h"

namespace {

TEST(AboutForm, ShowsTitleVersionAndAPlaceForTheMaker) {
    SrodowiskoOkien s;
    TAboutForm okno;
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Informacje o programie"));
    // The version label's text is checked exactly.
    EXPECT_EQ(okno.findChild<QLabel*>("Version")->text(), "Wersja v3.1.30");
    EXPECT_EQ(okno.findChild<QLabel*>("ProducentLabel")->text(), "Producent:");
    // The maker labels are only required to be non-empty, not to hold a particular text.
    for (const char* nazwa : {"Producent1", "Producent2", "Producent3"})
        EXPECT_FALSE(okno.findChild<QLabel*>(nazwa)->text().isEmpty()) << nazwa;
    auto* ok = okno.findChild<QPushButton*>("OKButton");
    // OK has the focus when the window opens, so Enter accepts it.
    EXPECT_EQ(okno.focusWidget(), ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

TEST(WersjaForm, ShowsWersjaTxtOfTheProgramFolder) {
    SrodowiskoOkien s;
    // The version file is looked up in the recorded program folder, here the test's own folder.
    s.ustawienia.ustalKatalogProgramu(s.katalog.string());
    TWersjaForm okno;
    auto* tekst = okno.findChild<QPlainTextEdit*>("RichEdit1");
    const QString plikWersji = s.sciezka("wersja.txt");
    EXPECT_EQ(TWersjaForm::sciezkaPliku(), plikWersji);

    struct Przypadek {
        const char* opis;
        QByteArray bajty; // empty: no file
        QString pokazany;
    };
    // Each case gives the bytes written to wersja.txt and the text the window must then show.
    const Przypadek przypadki[] = {
        {"missing", {}, tekstQ(362)},
        {"UTF-8 with CR LF", "panelcfg v3.1.30\r\nZmiany: \xC5\x81\xC3\xB3\x64\xC5\xBA\r\n",
         QString::fromUtf8("panelcfg v3.1.30\nZmiany: Łódź\n")},
        {"Windows-1250", "Zmiany: \xA3\xF3\x64\x9F\n", QString::fromUtf8("Zmiany: Łódź\n")},
    };
    for (const auto& p : przypadki) {
        // Removed on every pass so no case sees the file written by the one before it.
        QFile::remove(plikWersji);
        if (!p.bajty.isEmpty()) {
            QFile f(plikWersji);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.bajty);
        }
        okno.show(); // read afresh on every show
        EXPECT_EQ(tekst->toPlainText(), p.pokazany) << p.opis;
        EXPECT_TRUE(tekst->isReadOnly());
        // The status bar names the file that was read, whether or not it exists.
        EXPECT_EQ(okno.findChild<QStatusBar*>("StatusBar1")->currentMessage(), plikWersji);
        okno.hide();
    }
}

TEST(WersjaForm, TheBuildWritesTheProgramVersionBesideTheExecutables) {
    SrodowiskoOkien s; // no program folder recorded: the executable's folder
    TWersjaForm okno;
    okno.show();
    // The file written by the build must hold exactly this one line.
    EXPECT_EQ(okno.findChild<QPlainTextEdit*>("RichEdit1")->toPlainText(), "panelcfg v3.1.30\n");
}

} // namespace
