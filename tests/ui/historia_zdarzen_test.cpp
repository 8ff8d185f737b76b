// The event history window and "Dodaj do archiwum" of the read's listing: the filters over a
// site's few thousand archived events, the exports, an archive that is not one, and the site
// name asked once per configuration file.
#include "tests/ui/archiwum_testowe.h"
#include "tests/ui/dialogi_skryptowane.h"
#include "tests/ui/katalog_okien.h"

#include "ui/historia_zdarzen_form.h"
#include "ui/model_historii.h"
#include "ui/teksty_qt.h"
#include "ui/wydruk_pamieci_form.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when the file cannot be opened, so a missing export
// shows up as a failed comparison rather than an error in the test itself.
QByteArray czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder as the user data folder, so an archive the listing
// writes to its default place stays inside the test and goes with the folder.
class HistoriaTest : public ::testing::Test {
protected:
    // The old value is saved before it is overwritten so TearDown can put it back; a failed
    // temporary folder stops the test before anything is redirected.
    void SetUp() override {
        ASSERT_TRUE(katalog.isValid());
        poprzedniXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", katalog.path().toUtf8());
    }
    // qgetenv gives an empty array both for an unset and for an empty variable, so both cases end
    // with the variable removed.
    void TearDown() override {
        if (poprzedniXdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", poprzedniXdg);
    }
    // The archive code takes a std::string, so the path is turned into the local file name
    // encoding rather than plain UTF-8.
    std::string sciezkaArchiwum() const {
        return QFile::encodeName(katalog.filePath("historia.sqlite")).toStdString();
    }

    KontekstOkien kontekst;
    // Records each window and message the code under test shows in zapis, as lines such as "okno:
    // <class>" or "blad: <text>", answers file choices from pliki and runs the okna handlers on
    // the windows in turn.
    DialogiSkryptowane dialogi;
    QTemporaryDir katalog;
    QByteArray poprzedniXdg;
};

// The sample archive holds 3000 events 15 minutes apart, ending at 2024-02-01 05:45:00: one whole
// day is 24 × 4 = 96 events, and from 2024-02-01 on there are the 24 events from 00:00 to 05:45.
TEST_F(HistoriaTest, FiltersNarrowTheTableAndExportsWriteWhatItShows) {
    ASSERT_TRUE(wypelnijArchiwum(sciezkaArchiwum(), 3000));
    THistoriaZdarzenForm okno(dialogi, sciezkaArchiwum());
    const ModelHistorii& model = okno.podajModel();
    // Opening shows the first site's whole event history, newest first.
    ASSERT_EQ(model.rowCount(), 3000);
    EXPECT_EQ(model.index(0, ModelHistorii::kolumnaData).data().toString(),
              QStringLiteral("2024-02-01 05:45:00"));

    // An empty date leaves that end of the range open; wierszy is the row count the search must
    // give.
    struct Przypadek {
        int rodzaj; // index in the memory box
        QString od, doDnia, slowa;
        int wierszy;
    };
    const Przypadek przypadki[] = {
        {1, {}, {}, {}, 3},                       // the alarm memory
        {0, {}, {}, QStringLiteral("hala"), 300}, // every tenth event, any case
        {0, QStringLiteral("2024-01-02"), QStringLiteral("2024-01-02"), {}, 96}, // one whole day
        {0, QStringLiteral("2024-01-02"), QStringLiteral("2024-01-02"), QStringLiteral("alarm"),
         10},
        {0, QStringLiteral("2024-02-01"), {}, {}, 24}, // open end
        {0, {}, {}, QStringLiteral("\"Strefa 13\""), 0},
    };
    // All four filters are set in every case, so none carries over from the case before.
    for (const Przypadek& p : przypadki) {
        okno.findChild<QComboBox*>("RodzajCombo")->setCurrentIndex(p.rodzaj);
        okno.findChild<QLineEdit*>("OdEdit")->setText(p.od);
        okno.findChild<QLineEdit*>("DoEdit")->setText(p.doDnia);
        okno.findChild<QLineEdit*>("SlowaEdit")->setText(p.slowa);
        okno.findChild<QPushButton*>("SzukajButton")->click();
        // The dates and words are streamed into the failure message to tell which case failed.
        EXPECT_EQ(model.rowCount(), p.wierszy)
            << p.od.toStdString() << " " << p.slowa.toStdString();
        EXPECT_EQ(okno.findChild<QPushButton*>("CsvButton")->isEnabled(), p.wierszy > 0);
    }
    // None of the searches above may show a message.
    EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join('\n').toStdString();

    // A day that is not in the calendar is refused and the table stays as it was.
    okno.findChild<QLineEdit*>("SlowaEdit")->setText(QStringLiteral("alarm"));
    // February 30 is not a real day; the last case above left no rows, so an empty table is the
    // table as it was.
    okno.findChild<QLineEdit*>("OdEdit")->setText(QStringLiteral("2024-01-02"));
    okno.findChild<QLineEdit*>("DoEdit")->setText(QStringLiteral("2024-02-30"));
    okno.findChild<QPushButton*>("SzukajButton")->click();
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: " + tekstQ(75020)));
    EXPECT_EQ(model.rowCount(), 0);

    okno.findChild<QLineEdit*>("DoEdit")->setText(QStringLiteral("2024-01-02"));
    okno.findChild<QPushButton*>("SzukajButton")->click();
    ASSERT_EQ(model.rowCount(), 10);
    // The CSV export is given a name without an extension and the file is read back as wynik.csv,
    // so the export adds the extension; the XML name already has one.
    dialogi.pliki = {katalog.filePath("wynik"), katalog.filePath("wynik.xml")};
    okno.findChild<QPushButton*>("CsvButton")->click();
    okno.findChild<QPushButton*>("XmlButton")->click();
    const QByteArray csv = czytaj(katalog.filePath("wynik.csv"));
    // Only the ten alarm events of that day are exported, so no fault event may appear.
    EXPECT_EQ(csv.count("ALARM I st."), 10);
    EXPECT_FALSE(csv.contains("USZKODZENIE"));
    const QByteArray xml = czytaj(katalog.filePath("wynik.xml"));
    EXPECT_TRUE(xml.contains("<event_memory")) << xml.left(200).toStdString();
    EXPECT_EQ(xml.count("ALARM I st."), 10);
    // The printout: the site, the memory, and each event under its number from the newest.
    const QStringList linie = okno.linieWydruku();
    EXPECT_EQ(linie.value(0), QStringLiteral("Hala A"));
    EXPECT_EQ(linie.value(3), QStringLiteral("---1---"));
    EXPECT_EQ(linie.count(QStringLiteral("---10---")), 1);
}

// The file is plain text, so opening must report it once, show nothing, disable the search and
// leave the bytes untouched.
TEST_F(HistoriaTest, AnArchiveThatIsNotADatabaseIsReportedAndLeftAsItIs) {
    const QByteArray smieci("not a database, just a text file\n");
    {
        QFile f(QString::fromStdString(sciezkaArchiwum()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(smieci);
    }
    THistoriaZdarzenForm okno(dialogi, sciezkaArchiwum());
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: " + tekstQ(75019)));
    EXPECT_EQ(okno.podajModel().rowCount(), 0);
    EXPECT_FALSE(okno.findChild<QPushButton*>("SzukajButton")->isEnabled());
    EXPECT_EQ(czytaj(QString::fromStdString(sciezkaArchiwum())), smieci);
}

// The name window offers the configuration file's name without its folder and extension, and the
// padded answer is stored trimmed. The first archiving adds all three events of the sample memory
// and the second adds none of the three, while the site window opens only once.
TEST_F(HistoriaTest, TheListingAsksTheSiteOnceForAConfigurationFile) {
    MiejscaArchiwum miejsca;
    const QString konfiguracja = QStringLiteral("/obiekty/Hala B.ctr");
    QString podpowiedz;
    dialogi.okna = {[&](QDialog& d) {
        auto* pole = d.findChild<QLineEdit*>("NazwaEdit");
        podpowiedz = pole->text();
        pole->setText(QStringLiteral("  Hala B, budynek 2 "));
        return static_cast<int>(QDialog::Accepted);
    }};
    {
        TWydrukPamieciForm wydruk(dialogi, nullptr);
        wydruk.ustalArchiwizacje(miejsca, konfiguracja);
        wydruk.findChild<QPushButton*>("ArchiwumButton")->click();
        // After a successful archiving the button is disabled, so the same read cannot be added
        // twice from this listing.
        EXPECT_FALSE(wydruk.findChild<QPushButton*>("ArchiwumButton")->isEnabled());
    }
    EXPECT_EQ(podpowiedz, QStringLiteral("Hala B"));
    {
        // The same file's next read goes under the same site without asking.
        TWydrukPamieciForm wydruk(dialogi, nullptr);
        wydruk.ustalArchiwizacje(miejsca, konfiguracja);
        wydruk.findChild<QPushButton*>("ArchiwumButton")->click();
    }
    const QString nazwa = QStringLiteral("Hala B, budynek 2");
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TNazwaMiejscaForm",
                                          "komunikat: " + nazwa + '\n' + formatujQ(75024, 3, 3),
                                          "komunikat: " + nazwa + '\n' + formatujQ(75024, 0, 3)}));

    // The default archive ends up holding one site with three events from two reads.
    archiwum::Archiwum a;
    ASSERT_EQ(a.otworz(archiwum::Archiwum::sciezkaDomyslna(), archiwum::Archiwum::Tryb::odczyt),
              archiwum::KodArchiwum::ok);
    const auto m = a.podajMiejsca();
    ASSERT_TRUE(m && m->size() == 1);
    EXPECT_EQ((*m)[0].nazwa, nazwa.toStdString());
    EXPECT_EQ((*m)[0].zdarzenia, 3);
    EXPECT_EQ((*m)[0].odczyty, 2);
}

// The folder is created first so the garbage can be written at the default archive path. The
// configuration's site is already known, so the only thing shown is the error.
TEST_F(HistoriaTest, ADamagedArchiveLeavesTheListingWorking) {
    const QByteArray smieci(4096, 'x');
    ASSERT_TRUE(QDir().mkpath(katalog.filePath("panelcfg")));
    const QString sciezka = QString::fromStdString(archiwum::Archiwum::sciezkaDomyslna());
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(smieci);
    }
    MiejscaArchiwum miejsca;
    miejsca.ustal(QString(), QStringLiteral("Hala C"));
    TWydrukPamieciForm wydruk(dialogi, nullptr);
    wydruk.ustalArchiwizacje(miejsca, QString());
    wydruk.findChild<QPushButton*>("ArchiwumButton")->click();
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: " + tekstQ(75025)));
    // The button stays enabled after the failure, so archiving can be tried again.
    EXPECT_TRUE(wydruk.findChild<QPushButton*>("ArchiwumButton")->isEnabled());
    EXPECT_EQ(czytaj(sciezka), smieci);
    // The listing's own commands still work.
    dialogi.pliki = {katalog.filePath("odczyt.xml")};
    // The XML export of the read still writes its file after the archive failed.
    wydruk.zapiszXML();
    EXPECT_FALSE(czytaj(katalog.filePath("odczyt.xml")).isEmpty());
}

} // namespace
