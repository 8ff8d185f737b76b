// The application's start-up and shut-down: the settings file or the language choice, the main
// window, then the model remembered, chosen or the 7800; the settings written at exit.
#include "tests/ui/okna_testowe.h"

#include "comm/port_rs.h"
#include "elements/lines/strefa.h"
#include "platform/pliki.h"
#include "ui/start_aplikacji.h"
#include "ui/teksty_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>

namespace {

// Runs the event loop until `warunek` holds, at most five seconds.
template <class F>
bool czekaj(F warunek) {
    QElapsedTimer zegar;
    zegar.start();
    while (!warunek() && zegar.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return warunek();
}

} // namespace

class StartTest : public OknaTest {
protected:
    std::filesystem::path plikUstawien() const { return katalog / "config/panelcfg/panelcfg.ini"; }

    // The main window as the application opens it: its first activation goes on with the start.
    // The about window comes first and is closed with OK, then the connection window, left with
    // "Praca bez centrali".
    TMainForm& otworzOknoGlowne() {
        dialogi.okna.push_front(kliknij("PracaBezCentraliButton"));
        dialogi.okna.push_front(kliknij("OKButton"));
        okno = std::make_unique<TMainForm>(nullptr, dialogi, otoczenie.get());
        okno->show();
        okno->activateWindow();
        EXPECT_TRUE(czekaj([this] { return biezacaCentrala->podajTypCentrali() != 0; }));
        return *okno;
    }
    void zakonczBieg() {
        okno.reset();
        zakonczAplikacje(*otoczenie);
    }
};

TEST_F(StartTest, FirstStartChoosesTheLanguageThenTheModel) {
    dodajBiblioteke();
    dialogi.okna = {[](QDialog& o) {
                        o.show(); // the libraries are looked for when the window is shown
                        const auto przycisk = [&o](const char* nazwa) {
                            return o.findChild<QRadioButton*>(nazwa);
                        };
                        EXPECT_TRUE(przycisk("PolskiRadioButton")->isChecked());
                        EXPECT_TRUE(przycisk("AngielskiRadioButton")->isEnabled());
                        for (const char* bez : {"UkrainskiRadioButton", "RosyjskiRadioButton",
                                                "PortugalskiRadioButton", "WegierskiRadioButton",
                                                "HiszpanskiRadioButton"})
                            EXPECT_FALSE(przycisk(bez)->isEnabled()) << bez;
                        // One choice among all seven.
                        przycisk("WegierskiRadioButton")->setEnabled(true);
                        przycisk("WegierskiRadioButton")->click();
                        EXPECT_FALSE(przycisk("PolskiRadioButton")->isChecked());
                        przycisk("AngielskiRadioButton")->click();
                        EXPECT_FALSE(przycisk("WegierskiRadioButton")->isChecked());
                        return kliknij("OKButton")(o);
                    },
                    kliknij("Button1", "CentralaRadioGroup1")};
    uruchomAplikacje(*otoczenie, katalog.string());
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyborLangForm"}));
    EXPECT_EQ(jezyk->podajJezyk(), "english");
    // The table is built in the chosen language.
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajNazwe(), "Zone no. 1");

    TMainForm& o = otworzOknoGlowne();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyborLangForm", "okno: AboutForm",
                                          "okno: TLaczenieForm", "okno: TWyborCentraliForm"}));
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 5);
    EXPECT_EQ(o.windowTitle(), "Merak 7000 panel configuration");
    EXPECT_FALSE(portRS->czyOtwarty());
    zakonczBieg();
    EXPECT_EQ(biezacaCentrala, nullptr);
    EXPECT_EQ(jezyk, nullptr);

    // The next start takes the language and the model from the settings and asks nothing.
    dialogi.zapis.clear();
    otoczenie = std::make_unique<OtoczenieOkien>(dialogi);
    uruchomAplikacje(*otoczenie, katalog.string());
    EXPECT_EQ(jezyk->podajJezyk(), "english");
    otworzOknoGlowne();
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 5);
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: AboutForm", "okno: TLaczenieForm"}));
}

TEST_F(StartTest, WithoutSettingsOrLibrariesTheChoiceWindowOrThe7800) {
    struct Przypadek {
        std::function<int(QDialog&)> wybor;
        int typ;
    };
    const Przypadek przypadki[] = {{kliknij("Button1", "CentralaRadioGroup3"), 6},
                                   {kliknij("Button1", "CentralaRadioGroup2"), 3},
                                   {zamknij, 4}};
    for (const Przypadek& p : przypadki) {
        dialogi.zapis.clear();
        dialogi.okna = {p.wybor};
        uruchomAplikacje(*otoczenie, katalog.string());
        EXPECT_EQ(jezyk->podajJezyk(), "polish");
        otworzOknoGlowne();
        EXPECT_EQ(biezacaCentrala->podajTypCentrali(), p.typ);
        EXPECT_EQ(dialogi.zapis, QStringList({"okno: AboutForm", "okno: TLaczenieForm",
                                              "okno: TWyborCentraliForm"}));
        okno.reset();
        zakoncz(); // no settings written: the next start is a first one again
    }
}

TEST_F(StartTest, SettingsCarryTheFolderAndTheModel) {
    uruchomAplikacje(*otoczenie, katalog.string());
    zmienTypCentrali(3, *otoczenie);
    const std::string dlugi = "/" + std::string(200, 'k');
    plik->ustalOstatniKatalog(dlugi);
    zakonczAplikacje(*otoczenie);
    ASSERT_TRUE(std::filesystem::exists(plikUstawien()));

    uruchomAplikacje(*otoczenie, katalog.string());
    EXPECT_EQ(plik->podajOstatniKatalog(), dlugi);
    EXPECT_EQ(biezacaCentrala->podajTypZapamietany(), 3);
    TMainForm& o = otworzOknoGlowne();
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 3);
    EXPECT_TRUE(o.findChild<QAction*>("PakietyBRX1")->isVisible());
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: AboutForm", "okno: TLaczenieForm"}));
}

TEST_F(StartTest, SettingsFileThatCannotBeReadOrWrittenIsReported) {
    // A folder where the settings file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(plikUstawien());
    uruchomAplikacje(*otoczenie, katalog.string());
    ASSERT_EQ(dialogi.zapis.size(), 1);
    const QString sciezka = QString::fromStdString(plikUstawien().string());
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: " + tekstQ(55002) + "\n" + sciezka + "\n"))
        << dialogi.zapis[0].toStdString();
    EXPECT_EQ(jezyk->podajJezyk(), "polish");

    zakonczAplikacje(*otoczenie);
    ASSERT_EQ(dialogi.zapis.size(), 2);
    const QString zapis = "blad: " + tekstQ(55003) + "\n" + sciezka + "\n";
    EXPECT_TRUE(dialogi.zapis[1].startsWith(zapis)) << dialogi.zapis[1].toStdString();
    EXPECT_GT(dialogi.zapis[1].size(), zapis.size()); // the reason follows

    // A settings file cut short keeps what it held before the cut, and says so.
    std::filesystem::remove(plikUstawien());
    const std::vector<std::uint8_t> uciete = {'\\', '\\', '.', '\\', 3, '/', 'a'};
    ASSERT_TRUE(platform::zapiszPlik(plikUstawien().string(), uciete));
    dialogi.zapis.clear();
    uruchomAplikacje(*otoczenie, katalog.string());
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].endsWith(tekstQ(12002)));
}
