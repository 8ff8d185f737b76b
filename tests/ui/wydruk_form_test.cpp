// The printout window: the report it shows, its text file, and its pages on a printer.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "report/flagi_wydruku.h"
#include "report/strony.h"
#include "report/wydruk.h"
#include "report/zapis_wydruku.h"
#include "srodowisko_okien.h"
#include "ui/czcionka_stala.h"
#include "ui/teksty_qt.h"
#include "ui/wydruk_form.h"
#include "wspolne/konfiguracja_pelna.h"

namespace {

class WydrukFormTest : public ::testing::Test {
protected:
    WydrukFormTest() { wypelnijKonfiguracje(s.c()); }

    void wybierz(void (*wybor)(WyborWydruku&)) {
        WyborWydruku w;
        wybor(w);
        ustalFlagiDrukowania(w);
    }
    QPlainTextEdit* tekst() { return okno.findChild<QPlainTextEdit*>("RichEdit1"); }
    void drukuj() {
        QTest::mouseClick(okno.findChild<QPushButton*>("DrukujButton"), Qt::LeftButton);
    }
    void doPliku() { okno.findChild<QCheckBox*>("DoPlikuCheckBox")->setChecked(true); }

    SrodowiskoOkien s;
    DialogiSkryptowane d;
    TWydrukForm okno{d};
};

TEST_F(WydrukFormTest, ShowsTheReportAsLinesAndReleasesItOnClose) {
    wybierz([](WyborWydruku& w) {
        w.strefy.zaznaczony = true;
        w.pk = true;
    });
    const std::string raport = *zlozRaport(s.c());
    okno.show();
    ASSERT_TRUE(okno.podajRaport().has_value());
    EXPECT_EQ(*okno.podajRaport(), raport);
    // The lines of the text: what follows the last line feed is none.
    EXPECT_EQ(tekst()->toPlainText(), naQString(raport.substr(0, raport.rfind('\n'))));
    EXPECT_TRUE(tekst()->toPlainText().contains(QString::fromUtf8("Hala Łódź & <strefa> 1")));
    EXPECT_EQ(tekst()->textCursor().position(), 512);
    EXPECT_TRUE(tekst()->isReadOnly());
    EXPECT_TRUE(tekst()->font().fixedPitch());
    okno.hide();
    EXPECT_FALSE(okno.podajRaport().has_value());
    EXPECT_TRUE(tekst()->toPlainText().isEmpty());

    // Composed afresh on the next show, from the flags as they are then.
    wybierz([](WyborWydruku&) {});
    okno.show();
    EXPECT_EQ(okno.podajRaport(), "\n");
    EXPECT_EQ(tekst()->document()->blockCount(), 1) << "one empty line";
    EXPECT_TRUE(tekst()->toPlainText().isEmpty());
}

TEST_F(WydrukFormTest, SavesTheTextFileWithCrLfAndTheClosingZero) {
    wybierz([](WyborWydruku& w) { w.zaznaczWszystkie(true); });
    okno.show();
    doPliku();

    d.pliki.push_back(s.sciezka("raport")); // typed without an extension
    drukuj();
    EXPECT_EQ(d.zapis.back(), "zapisz: " + tekstQ(39005));
    const std::string oczekiwany = tekstPlikuRaportu(*zlozRaport(s.c()));
    EXPECT_EQ(SrodowiskoOkien::czytaj(s.sciezka("raport.txt")).toStdString(), oczekiwany);
    EXPECT_EQ(s.ustawienia.podajOstatniKatalog(), s.katalog.string()) << "the folder is remembered";

    // Cancelled: nothing written, nothing said.
    const auto zapisy = d.zapis.size();
    drukuj();
    EXPECT_EQ(d.zapis.size(), zapisy + 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.katalog), {}), 1);

    // A file that cannot be made is reported with the reason; the folder is not remembered.
    d.pliki.push_back(s.sciezka("brak/raport.txt"));
    drukuj();
    ASSERT_TRUE(d.zapis.back().startsWith("blad: " + tekstQ(39006)))
        << d.zapis.back().toStdString();
    EXPECT_TRUE(d.zapis.back().contains(s.sciezka("brak/raport.txt")));
    EXPECT_TRUE(d.zapis.back().contains("No such file or directory"));
    EXPECT_EQ(s.ustawienia.podajOstatniKatalog(), s.katalog.string());
}

TEST_F(WydrukFormTest, PrintsPagesByThePageRule) {
    wybierz([](WyborWydruku& w) {
        w.strefy.zaznaczony = true;
        w.strefy.wszystkie = true;
    });
    okno.show();
    const int liczbaLinii = static_cast<int>(linieRaportu(*okno.podajRaport()).size());
    int oczekiwaneStrony = 0;
    const QString pdf = s.sciezka("raport.pdf");
    d.drukarki.push_back([&](QPrinter& drukarka) {
        EXPECT_EQ(drukarka.docName(), tekstQ(361));
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(pdf);
        // The pages the rule gives for this printer: the first from row 3, the others from row 2.
        const int h = wysokoscLinii(czcionkaStalejSzerokosci().pointSize(), drukarka.logicalDpiY());
        const auto polozenia = rozmiescLinie(liniiNaStrone(drukarka.height(), h), liczbaLinii);
        oczekiwaneStrony = polozenia.back().strona + 1;
        return true;
    });
    drukuj();
    ASSERT_GT(oczekiwaneStrony, 2) << "the report spans several pages";
    const QString dokument = QString::fromLatin1(SrodowiskoOkien::czytaj(pdf));
    EXPECT_EQ(dokument.count(QRegularExpression("/Type\\s*/Page\\b")), oczekiwaneStrony);

    // The print dialog cancelled: nothing printed.
    QFile::remove(pdf);
    drukuj();
    EXPECT_EQ(d.zapis.back(), "drukowanie");
    EXPECT_FALSE(QFile::exists(pdf));

    // A printer that cannot be started is reported.
    const QString bezKatalogu = s.sciezka("brak/raport.pdf");
    d.drukarki.push_back([&](QPrinter& drukarka) {
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(bezKatalogu);
        return true;
    });
    drukuj();
    EXPECT_EQ(d.zapis.back(), "blad: " + tekstQ(39007) + "\n" + bezKatalogu);
}

} // namespace
