// The main window's XML export: the file the command-line tool writes for the same configuration,
// the progress window while it is written, the retry timer, and a target that cannot be made.
#include <QProgressBar>
#include <gtest/gtest.h>

#include "core/plik_konfiguracji.h"
#include "dialogi_skryptowane.h"
#include "srodowisko_okien.h"
#include "ui/eksport_xml_okno.h"
#include "ui/postep_xml_form.h"
#include "ui/teksty_qt.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/uruchom_cli.h"

namespace {

// Watches the progress window from the retry timer's stop, which comes once the file is made.
class OtoczenieEksportu : public OtoczenieTestowe {
public:
    // Keeps a reference to the fixture's progress window, which is declared before this object and
    // so outlives it.
    explicit OtoczenieEksportu(TPostepXMLForm& p) : postep(p) {}
    // Calls the base first, then records whether the progress window is up and where its centre
    // lies at that moment. The test reads these after the export returns, when the window has
    // already been hidden again.
    void zatrzymajPonawianie() override {
        OtoczenieTestowe::zatrzymajPonawianie();
        widoczny = postep.isVisible();
        srodek = postep.frameGeometry().center();
    }
    TPostepXMLForm& postep;
    bool widoczny = false;
    QPoint srodek;
};

class EksportXMLOknoTest : public ::testing::Test {
protected:
    // A shown main window at a fixed place gives the progress window a real frame to centre on.
    EksportXMLOknoTest() {
        oknoGlowne.setGeometry(100, 80, 900, 600);
        oknoGlowne.show();
    }

    SrodowiskoOkien s;
    DialogiSkryptowane d;
    QWidget oknoGlowne;
    TPostepXMLForm postep{&oknoGlowne};
    OtoczenieEksportu o{postep};
};

TEST_F(EksportXMLOknoTest, WritesTheFileTheCommandLineToolWrites) {
    // The configuration is filled, saved and read back, so the window exports the same loaded
    // state that the command-line tool reads from the .ctr file. The two outputs are then compared
    // byte for byte.
    wypelnijKonfiguracje(s.c());
    const std::string ctr = (s.katalog / "pelna.ctr").string();
    ASSERT_EQ(zapiszKonfiguracje(ctr, o), WynikPliku::ok);
    ASSERT_EQ(odczytajKonfiguracje(ctr, o), WynikPliku::ok);
    const Wynik cli = uruchom("xml " + ctr + " -o " + (s.katalog / "cli.xml").string());
    ASSERT_EQ(cli.kod, 0) << cli.wyjscie;

    s.ustawienia.ustalOstatniKatalog(s.katalog.string());
    // The scripted save dialog returns this path, which has no extension; the file read below is
    // okno.xml, so the export adds the extension.
    d.pliki.push_back(s.sciezka("okno")); // typed without an extension
    eksportujXML(&oknoGlowne, d, postep, o);

    // Only the save dialog's entry in the record means that no message or error was shown during
    // the export.
    EXPECT_EQ(d.zapis, QStringList{"zapisz: " + tekstQ(1006) + " XML"}) << "no message";
    const QByteArray xml = SrodowiskoOkien::czytaj(s.sciezka("okno.xml"));
    // The size floor keeps two empty or cut-short files from passing the byte comparison.
    ASSERT_GT(xml.size(), 100000);
    EXPECT_TRUE(xml == SrodowiskoOkien::czytaj(s.sciezka("cli.xml"))) << "byte for byte";

    EXPECT_TRUE(o.widoczny) << "the progress window is shown while the file is written";
    // A Manhattan distance of at most 2 pixels between the frame centres allows a pixel or two of
    // rounding.
    EXPECT_LE((o.srodek - oknoGlowne.frameGeometry().center()).manhattanLength(), 2)
        << "centred on the main window";
    EXPECT_FALSE(postep.isVisible());
    // The bar is left at 99 after a completed export.
    EXPECT_EQ(postep.findChild<QProgressBar*>("Pasek")->value(), 99);
    EXPECT_EQ(o.ponawianie, 1) << "the retry timer runs again";
}

// Nothing is queued in d.pliki, so the save dialog returns an empty string and the export stops.
// Only the dialog's entry is recorded, the progress window never shows, and no file appears in the
// folder.
TEST_F(EksportXMLOknoTest, CancelledDialogWritesNothing) {
    eksportujXML(&oknoGlowne, d, postep, o);
    EXPECT_EQ(d.zapis.size(), 1);
    EXPECT_FALSE(o.widoczny);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.katalog), {}), 0);
}

TEST_F(EksportXMLOknoTest, TargetThatCannotBeMadeIsReportedWithTheReason) {
    // The folder "brak" does not exist, so the file cannot be created. The single error entry must
    // carry message 74002, the full path and the system's reason. The progress window must end
    // hidden, and the timer must run again once, as after a success.
    d.pliki.push_back(s.sciezka("brak/x.xml"));
    eksportujXML(&oknoGlowne, d, postep, o);
    ASSERT_EQ(d.zapis.size(), 2);
    EXPECT_TRUE(d.zapis[1].startsWith("blad: " + tekstQ(74002))) << d.zapis[1].toStdString();
    EXPECT_TRUE(d.zapis[1].contains(s.sciezka("brak/x.xml")));
    EXPECT_TRUE(d.zapis[1].contains("No such file or directory"));
    EXPECT_FALSE(postep.isVisible());
    EXPECT_EQ(o.ponawianie, 1);
}

// Besides being frameless, the gauge caps what it shows at 100. 0 and 19 show as given, 100 stays
// 100, and 140 shows as 100.
TEST(PostepXML, GaugeShowsUpToOneHundred) {
    TPostepXMLForm postep;
    EXPECT_TRUE(postep.windowFlags().testFlag(Qt::FramelessWindowHint));
    for (auto [wartosc, pokazana] : {std::pair{0, 0}, {19, 19}, {100, 100}, {140, 100}}) {
        postep.ustalPostep(wartosc);
        EXPECT_EQ(postep.podajPostep(), pokazana) << wartosc;
    }
}

} // namespace
