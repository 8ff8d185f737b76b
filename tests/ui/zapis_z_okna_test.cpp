// Saving and printing from the listing windows: the default extension, a file that cannot be
// made reported with its path and the system's reason without moving the remembered folder, and
// a printer that cannot be started reported with its file.
#include "tests/ui/dialogi_skryptowane.h"
#include "tests/ui/katalog_okien.h"

#include "core/globalne.h"
#include "ui/czcionka_stala.h"
#include "ui/drukowanie_z_okna.h"
#include "ui/teksty_qt.h"
#include "ui/zapis_z_okna.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every test gets its own window context, scripted dialogs, parent widget and temporary folder.
class ZapisZOknaTest : public ::testing::Test {
protected:
    KontekstOkien kontekst;
    DialogiSkryptowane dialogi;
    QWidget okno;
    QTemporaryDir katalog;
};

TEST_F(ZapisZOknaTest, AFileThatCannotBeMadeIsReportedAndTheFolderStays) {
    ASSERT_TRUE(katalog.isValid());
    // The first file-chooser answer is a name without extension; the second is an empty answer.
    dialogi.pliki = {katalog.filePath("wynik"), {}};
    const QString sciezka = wybierzPlikDoZapisu(&okno, dialogi, QStringLiteral("Zapis"),
                                                QStringLiteral("(*.csv)"), QStringLiteral("csv"));
    // The default extension is appended: "wynik" becomes "wynik.csv".
    EXPECT_EQ(sciezka, katalog.filePath("wynik.csv"));
    // With the empty answer the chooser returns an empty path.
    EXPECT_TRUE(wybierzPlikDoZapisu(&okno, dialogi, QStringLiteral("Zapis"),
                                    QStringLiteral("(*.csv)"), QStringLiteral("csv"))
                    .isEmpty());
    // The number is the message text used if the write fails, as the error check below shows; a
    // successful write remembers the temporary folder.
    ASSERT_TRUE(zapiszPlikZOkna(&okno, dialogi, sciezka, "a;b\n", 75021));
    EXPECT_EQ(plik->podajOstatniKatalog(), QFile::encodeName(katalog.path()).toStdString());

    const QString bezKatalogu = katalog.filePath("brak/wynik.csv");
    dialogi.zapis.clear();
    // The subfolder "brak" does not exist, so the file cannot be created.
    EXPECT_FALSE(zapiszPlikZOkna(&okno, dialogi, bezKatalogu, "a;b\n", 75021));
    ASSERT_EQ(dialogi.zapis.size(), 1);
    const QStringList opis = dialogi.zapis[0].split('\n');
    // The error report has three lines: the message text, the path and the system's reason.
    ASSERT_EQ(opis.size(), 3) << dialogi.zapis[0].toStdString();
    EXPECT_EQ(opis[0], "blad: " + tekstQ(75021));
    EXPECT_EQ(opis[1], bezKatalogu);
    EXPECT_FALSE(opis[2].isEmpty());
    EXPECT_FALSE(QFile::exists(bezKatalogu));
    // A failed write leaves the remembered folder where the successful one put it.
    EXPECT_EQ(plik->podajOstatniKatalog(), QFile::encodeName(katalog.path()).toStdString());
}

TEST_F(ZapisZOknaTest, PrintingCancelledDoesNothingAndAFailedPrinterIsReported) {
    ASSERT_TRUE(katalog.isValid());
    const QStringList linie = {QStringLiteral("Hala A"), QString(), QStringLiteral("---1---")};
    // No printer answer is queued, so the print dialog counts as cancelled and only "drukowanie"
    // is logged.
    drukujZOkna(&okno, dialogi, QStringLiteral("Historia"), czcionkaStalejSzerokosci(), linie);
    EXPECT_EQ(dialogi.zapis, QStringList({"drukowanie"}));

    QString nazwa;
    const QString pdf = katalog.filePath("wydruk.pdf");
    const QString bezKatalogu = katalog.filePath("brak/wydruk.pdf");
    // Two printer answers are queued: the first prints to a PDF in the temporary folder, the
    // second to a folder that does not exist.
    for (const QString& cel : {pdf, bezKatalogu})
        dialogi.drukarki.push_back([&nazwa, cel](QPrinter& drukarka) {
            nazwa = drukarka.docName();
            drukarka.setOutputFormat(QPrinter::PdfFormat);
            drukarka.setOutputFileName(cel);
            return true;
        });
    dialogi.zapis.clear();
    drukujZOkna(&okno, dialogi, QStringLiteral("Historia"), czcionkaStalejSzerokosci(), linie);
    // The printer's document name is taken from the window title passed in.
    EXPECT_EQ(nazwa, QStringLiteral("Historia"));
    EXPECT_EQ(dialogi.zapis, QStringList({"drukowanie"}));
    EXPECT_GT(QFile(pdf).size(), 0);
    drukujZOkna(&okno, dialogi, QStringLiteral("Historia"), czcionkaStalejSzerokosci(), linie);
    // The second print cannot start its file, and the report names the text and the target path.
    EXPECT_EQ(dialogi.zapis.back(), "blad: " + tekstQ(39007) + "\n" + bezKatalogu);
}

} // namespace
