// No lost work: the recovery copy of unsaved changes survives a killed program and is offered at
// the next start; the recent files in the file menu; a file named on the command line.
#include "tests/ui/okna_testowe.h"
#include "tests/wspolne/konfiguracja_pelna.h"

#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "platform/pliki.h"
#include "ui/kopia_odzyskiwania.h"
#include "ui/okno_edytora.h"
#include "ui/ostatnie_pliki.h"
#include "ui/teksty_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <fstream>

namespace {

std::vector<std::uint8_t> bajty(const std::string& sciezka) {
    return platform::czytajPlik(sciezka).value_or(std::vector<std::uint8_t>{});
}

// An editor whose OK gives zone 1 a message.
class EdytorTestowy : public OknoEdytora {
public:
    using OknoEdytora::OknoEdytora;
    void ok() { zatwierdz(); }

protected:
    void zapiszKopie() override { biezacaCentrala->strefy[0]->ustalKomunikat("Hala B"); }
};

} // namespace

class OdzyskiwanieTest : public OknaTest {
protected:
    QString kopia() const { return sciezkaQ("state/panelcfg/odzyskiwanie.ctr"); }
    // A configuration saved to `obiekt.ctr`, then edited in an editor: OK writes the copy.
    void edytujPoZapisie(TMainForm& o) {
        wypelnijKonfiguracje(*biezacaCentrala);
        biezacaCentrala->ustalZmiany(1);
        dialogi.pliki = {sciezkaQ("obiekt.ctr")};
        ASSERT_TRUE(o.zapiszKonfiguracje());
        EdytorTestowy e(&o, dialogi);
        e.show();
        e.ok();
    }
};

// Run only by KilledProgramLeavesACopyThatRestoresByteForByte, in a process of its own: the
// edits, then waiting to be killed.
TEST_F(OdzyskiwanieTest, DISABLED_ProgramKilledAfterEdits) {
    const char* wynik = std::getenv("PANELCFG_TEST_OCZEKIWANE");
    const char* stan = std::getenv("PANELCFG_TEST_STAN");
    ASSERT_NE(wynik, nullptr);
    ASSERT_NE(stan, nullptr);
    ::setenv("XDG_STATE_HOME", stan, 1); // the state folder of the test that runs this one
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    EXPECT_FALSE(o.zaproponujOdzyskanie());
    edytujPoZapisie(o);
    const auto obraz = obrazKonfiguracji();
    ASSERT_TRUE(platform::zapiszPlik(wynik, obraz));
    std::printf("gotowe %s\n", katalog.c_str());
    std::fflush(stdout);
    for (;;) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

TEST_F(OdzyskiwanieTest, KilledProgramLeavesACopyThatRestoresByteForByte) {
#if defined(__SANITIZE_THREAD__)
    // Starting the child forks this multi-threaded process, which ThreadSanitizer does not follow:
    // it then reports the worker's locked event flags as races. The checked build runs this test.
    GTEST_SKIP() << "not under ThreadSanitizer: it forks a multi-threaded process";
#endif
    const std::string oczekiwane = sciezka("oczekiwane.ctr");
    QProcess dziecko;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert("PANELCFG_TEST_STAN", sciezkaQ("state"));
    srodowisko.insert("PANELCFG_TEST_OCZEKIWANE", QString::fromStdString(oczekiwane));
    srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
    dziecko.setProcessEnvironment(srodowisko);
    dziecko.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests",
                   "--gtest_filter=OdzyskiwanieTest.DISABLED_ProgramKilledAfterEdits"});
    QByteArray wyjscie;
    QElapsedTimer zegar;
    zegar.start();
    while (!wyjscie.contains("gotowe ") && zegar.elapsed() < 60000 &&
           dziecko.state() != QProcess::NotRunning) {
        dziecko.waitForReadyRead(200);
        wyjscie += dziecko.readAllStandardOutput();
    }
    ASSERT_TRUE(wyjscie.contains("gotowe ")) << wyjscie.toStdString();
    dziecko.kill(); // SIGKILL: nothing of the program's own shut-down runs
    dziecko.waitForFinished();
    const QByteArray wiersz = wyjscie.mid(wyjscie.indexOf("gotowe ") + 7);
    // The child's own folder, where it saved the file before editing.
    const std::filesystem::path katalogDziecka = wiersz.left(wiersz.indexOf('\n')).toStdString();
    const QString zrodlo = QString::fromStdString((katalogDziecka / "obiekt.ctr").string());
    std::filesystem::remove_all(katalogDziecka);
    ASSERT_TRUE(QFile::exists(kopia()));

    // The next start offers the copy, naming the file it came from, and restores it.
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    dialogi.odpowiedzi = {true};
    EXPECT_TRUE(o.zaproponujOdzyskanie());
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("pytanie: " + tekstQ(72002)));
    EXPECT_TRUE(dialogi.zapis[0].contains(zrodlo));
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat().substr(0, 6), "Hala B");
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1); // still to be saved
    EXPECT_EQ(o.windowTitle(), tekstQ(1001) + " - " + zrodlo);

    // Saved, it gives the edited configuration byte for byte, and the copy is gone.
    dialogi.pliki = {sciezkaQ("przywrocona.ctr")};
    ASSERT_TRUE(o.zapiszKonfiguracje());
    EXPECT_EQ(bajty(sciezka("przywrocona.ctr")), bajty(oczekiwane));
    EXPECT_FALSE(QFile::exists(kopia()));
}

TEST_F(OdzyskiwanieTest, CopyGoesWithBezZapisuAndAfterACleanEndIsNotOffered) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    EXPECT_FALSE(o.zaproponujOdzyskanie());
    edytujPoZapisie(o);
    ASSERT_TRUE(QFile::exists(kopia()));
    const QByteArray zostawiona = [this] {
        QFile f(kopia());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    dialogi.okna = {kliknij("BezZapisuButton")};
    o.close();
    EXPECT_FALSE(QFile::exists(kopia()));
    okno.reset();

    // A copy older than the last clean end (one that could not be removed) is not offered.
    QFile f(kopia());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zostawiona);
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_FALSE(oknoGlowne().zaproponujOdzyskanie());
    EXPECT_TRUE(dialogi.zapis.filter("pytanie").isEmpty());
    EXPECT_FALSE(QFile::exists(kopia()));
}

TEST_F(OdzyskiwanieTest, DamagedCopyIsReportedAndSetAsideNotLoaded) {
    uruchomZCentrala(4);
    std::filesystem::create_directories(katalog / "state/panelcfg");
    {
        std::ofstream f(katalog / "state/panelcfg/odzyskiwanie.ctr", std::ios::binary);
        f << "MERAK7800 uciety plik";
    }
    TMainForm& o = oknoGlowne();
    EXPECT_FALSE(o.zaproponujOdzyskanie());
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: " + tekstQ(72007)))
        << dialogi.zapis[0].toStdString();
    EXPECT_FALSE(QFile::exists(kopia()));
    int odlozone = 0;
    for (const auto& p : std::filesystem::directory_iterator(katalog / "state/panelcfg"))
        odlozone += p.path().filename().string().starts_with("odzyskiwanie-uszkodzona-");
    EXPECT_EQ(odlozone, 1);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
}

TEST_F(OdzyskiwanieTest, RecentFilesNewestFirstAndAVanishedOneIsRemoved) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    wypelnijKonfiguracje(*biezacaCentrala);
    QStringList nazwy;
    for (int i = 1; i <= 6; ++i) {
        nazwy.prepend(sciezkaQ(("plik" + std::to_string(i) + ".ctr").c_str()));
        biezacaCentrala->ustalZmiany(1);
        dialogi.pliki = {nazwy.front()};
        ASSERT_TRUE(o.zapiszKonfiguracje());
    }
    // Reopening one moves it to the top; the oldest of six fell off.
    o.otworzPlik(sciezkaQ("plik3.ctr"));
    const QStringList oczekiwana = {sciezkaQ("plik3.ctr"), sciezkaQ("plik6.ctr"),
                                    sciezkaQ("plik5.ctr"), sciezkaQ("plik4.ctr"),
                                    sciezkaQ("plik2.ctr")};
    EXPECT_EQ(o.podajOstatnie().lista(), oczekiwana);
    EXPECT_EQ(akcja("OstatniPlik1")->text(), "&1 " + sciezkaQ("plik3.ctr"));
    // The list is kept in a file of its own and read back by the next run.
    EXPECT_EQ(OstatniePliki(OstatniePliki::domyslnaSciezka()).lista(), oczekiwana);

    std::filesystem::remove(sciezka("plik6.ctr"));
    dialogi.zapis.clear();
    akcja("OstatniPlik2")->trigger();
    EXPECT_EQ(dialogi.zapis,
              QStringList({"komunikat: " + tekstQ(72001) + '\n' + sciezkaQ("plik6.ctr")}));
    EXPECT_FALSE(o.podajOstatnie().lista().contains(sciezkaQ("plik6.ctr")));
    EXPECT_FALSE(akcja("OstatniPlik5")->isVisible());
    akcja("OstatniPlik2")->trigger(); // now plik5
    EXPECT_EQ(o.windowTitle(), tekstQ(1001) + " - " + sciezkaQ("plik5.ctr"));
}

TEST_F(OdzyskiwanieTest, FileNamedOnTheCommandLineOpensAtStart) {
    uruchomZCentrala(4);
    wypelnijKonfiguracje(*biezacaCentrala);
    biezacaCentrala->strefy[0]->ustalKomunikat("Hala C");
    OtoczenieBezOkien bez;
    ASSERT_EQ(zapiszKonfiguracje(sciezka("site.ctr"), bez), WynikPliku::ok);
    zmienTypCentrali(4, *otoczenie); // a fresh configuration
    for (const bool istnieje : {true, false}) {
        okno = std::make_unique<TMainForm>(nullptr, dialogi, otoczenie.get());
        okno->ustalPlikStartowy(sciezkaQ(istnieje ? "site.ctr" : "brak.ctr"));
        dialogi.zapis.clear();
        dialogi.okna = {kliknij("OKButton"),                // the about window
                        kliknij("PracaBezCentraliButton")}; // then the connection window
        okno->show();
        okno->activateWindow();
        QElapsedTimer zegar;
        zegar.start();
        while (okno->czyPierwszaAktywacja() || !dialogi.okna.empty() || zegar.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (istnieje) {
            EXPECT_EQ(okno->windowTitle(), tekstQ(1001) + " - " + sciezkaQ("site.ctr"));
            EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat().substr(0, 6), "Hala C");
        } else {
            // The error, and the program goes on with the configuration it has.
            EXPECT_EQ(dialogi.zapis.filter("blad: ").size(), 1)
                << dialogi.zapis.join('|').toStdString();
            EXPECT_EQ(okno->windowTitle(), tekstQ(1001));
        }
        okno.reset();
    }
}
