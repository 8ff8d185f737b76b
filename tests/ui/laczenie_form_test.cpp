// The connection window: the search over the listed ports driven tick by tick, the panel found
// on the second port and its model adopted, a panel of no known type, the error window after too
// many failed attempts, the port settings window and the animation.
#include "tests/ui/panel_w_tescie.h"
#include "tests/ui/transfer_testowy.h"

#include "ui/animacja_laczenia.h"
#include "ui/konf_rs_form.h"
#include "ui/laczenie_form.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class LaczenieTest : public TransferTest {
protected:
    // The connection window as "&Połącz z centralą" opens it, with `porty` as the system's list;
    // `krok` runs inside the window once it is shown.
    std::function<int(QDialog&)> oknoLaczenia(std::vector<std::string> porty,
                                              std::function<void(TLaczenieForm&)> krok) {
        return [porty, krok](QDialog& d) {
            auto& okno = dynamic_cast<TLaczenieForm&>(d);
            okno.ustalZrodloPortow([porty] { return porty; });
            okno.show();
            krok(okno);
            okno.hide();
            return okno.result();
        };
    }

    // Ticks the window, as its timer would, until the engine has to wait for the panel: a port
    // just opened is asked at once. The number of ticks until the error window, or -1.
    static int tikiDoBledu(TLaczenieForm& okno, const DialogiSkryptowane& d, int limit = 100) {
        const auto przed = d.zapis.count("okno: TBladLaczeniaForm");
        for (int i = 1; i <= limit; ++i) {
            okno.tikLaczenia();
            if (d.zapis.count("okno: TBladLaczeniaForm") > przed) return i;
        }
        return -1;
    }
};

TEST_F(LaczenieTest, APanelOnTheSecondListedPortIsFoundAndItsModelAdopted) {
    uruchomZCentrala(6);
    Symulator sym({"--model", "7800", "--firmware", "3.9"});
    const std::string port = sym.pierwszaLinia();
    ASSERT_FALSE(port.empty());
    bool polaczono = false;
    dialogi.okna = {oknoLaczenia({"ttyNIEMA0", port}, [&](TLaczenieForm& okno) {
        EXPECT_EQ(okno.podajPorty(), QStringList({"ttyNIEMA0", QString::fromStdString(port)}));
        EXPECT_TRUE(okno.findChild<QTimer*>("LaczTimer")->isActive());
        EXPECT_FALSE(oknoGlowne().findChild<QTimer*>("OdswiezTimer")->isActive());
        // The first port is missing: two ticks to give up on it, then the second opens.
        for (int i = 0; i < 4; ++i) okno.tikLaczenia();
        EXPECT_EQ(okno.podajLaczenie()->podajNrPortu(), 1);
        okno.tikLaczenia();
        EXPECT_STREQ(portRS->podajNazwePortu(), port.c_str());
        ASSERT_TRUE(portRS->czyOtwarty());
        EXPECT_TRUE(otoczenie->podajTimerPonowienia().czyAktywny());
        // Three ticks in a row with a valid reply, the identity asked at once on opening.
        for (int i = 0; i < 3 && okno.isVisible(); ++i) {
            ASSERT_TRUE(czekajBezZdarzen([] { return !transmisja->czyBlad(); }));
            okno.tikLaczenia();
        }
        polaczono = okno.czyPolaczono();
        EXPECT_FALSE(okno.isVisible());
        EXPECT_FALSE(okno.findChild<QTimer*>("LaczTimer")->isActive());
    })};
    dialogi.odpowiedzi = {true}; // the switch asks before the 7200's configuration goes
    akcja("PolaczZCentrala")->trigger();
    EXPECT_TRUE(polaczono);
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 4);
    EXPECT_EQ(biezacaCentrala->podajWersjeOprogramowania(), 39);
    EXPECT_TRUE(portRS->czyOtwarty());
    EXPECT_TRUE(otoczenie->podajTimerPonowienia().czyAktywny());
    EXPECT_TRUE(oknoGlowne().findChild<QTimer*>("OdswiezTimer")->isActive());
    EXPECT_TRUE(akcja("ZapisDoCentrali1")->isEnabled());
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TLaczenieForm", "pytanie: " + tekstQ(371)}));

    // "Odłącz od centrali".
    akcja("OffLine")->trigger();
    EXPECT_FALSE(portRS->czyOtwarty());
    EXPECT_FALSE(otoczenie->podajTimerPonowienia().czyAktywny());
    EXPECT_FALSE(akcja("ZapisDoCentrali1")->isEnabled());
}

TEST_F(LaczenieTest, APanelOfNoKnownTypeEndsTheSearchAtOnce) {
    uruchomZCentrala(4);
    sim::UstawieniaPanelu u;
    u.typ = 0; // type flags that name no model
    PanelWTescie panel(u);
    dialogi.okna = {oknoLaczenia({panel.port(), "ttyNIEMA1", "ttyNIEMA2"},
                                 [&](TLaczenieForm& okno) {
                                     for (int i = 0; i < 2; ++i) okno.tikLaczenia();
                                     okno.tikLaczenia(); // opens the panel's port
                                     ASSERT_TRUE(czekajBezZdarzen([] {
                                         return transmisja->sprawdzLicznikiBledowMin() != 0;
                                     }));
                                     okno.tikLaczenia();
                                     EXPECT_FALSE(okno.isVisible());
                                 }),
                    [](QDialog& okno) {
                        EXPECT_EQ(tekstDopisku(okno), tekstQ(385).trimmed());
                        return kliknij("PracaBezCentraliButton")(okno);
                    }};
    akcja("PolaczZCentrala")->trigger();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TLaczenieForm", "okno: TBladLaczeniaForm"}));
    EXPECT_FALSE(portRS->czyOtwarty());
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 4);
}

TEST_F(LaczenieTest, TheErrorWindowComesAfterSixFailedAttemptsPerListedPort) {
    uruchomZCentrala(4);
    struct Przypadek {
        std::vector<std::string> porty;
        int tiki; // to the error window: two ticks an attempt, one more than six a port
    };
    const Przypadek przypadki[] = {{{}, 2}, {{"ttyNIEMA0"}, 14}, {{"ttyNIEMA0", "ttyNIEMA1"}, 26}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.porty.size());
        dialogi.zapis.clear();
        int pierwszy = 0, drugi = 0;
        dialogi.okna = {oknoLaczenia(p.porty,
                                     [&](TLaczenieForm& okno) {
                                         pierwszy = tikiDoBledu(okno, dialogi);
                                         // "Połącz z centralą" counts afresh.
                                         drugi = tikiDoBledu(okno, dialogi);
                                         EXPECT_FALSE(okno.isVisible());
                                     }),
                        [](QDialog& okno) {
                            EXPECT_EQ(tekstDopisku(okno), tekstQ(404).trimmed());
                            return kliknij("PolaczButton")(okno);
                        },
                        kliknij("PracaBezCentraliButton")};
        akcja("PolaczZCentrala")->trigger();
        EXPECT_EQ(pierwszy, p.tiki);
        EXPECT_EQ(drugi, p.tiki);
        EXPECT_TRUE(dialogi.okna.empty());
        EXPECT_FALSE(portRS->czyOtwarty());
        // Leaving without a panel still brings the status bar back.
        EXPECT_TRUE(oknoGlowne().findChild<QTimer*>("OdswiezTimer")->isActive());
    }
}

TEST_F(LaczenieTest, TheChosenPortAndSpeedHoldOnEveryAttempt) {
    uruchomZCentrala(4);
    dialogi.okna = {oknoLaczenia({"ttyNIEMA0", "ttyNIEMA1", "ttyNIEMA2"},
                                 [&](TLaczenieForm& okno) {
                                     for (int i = 0; i < 6; ++i) okno.tikLaczenia();
                                     okno.findChild<QPushButton*>("UstawieniaButton")->click();
                                     EXPECT_FALSE(okno.findChild<QTimer*>("LaczTimer")->isActive());
                                     TKonfRsForm* ustawienia = okno.podajUstawienia();
                                     ASSERT_NE(ustawienia, nullptr);
                                     EXPECT_TRUE(ustawienia->isVisible());
                                     auto* port = ustawienia->findChild<QComboBox*>("RSCBox");
                                     auto* predkosc =
                                         ustawienia->findChild<QComboBox*>("SpeedComboBox");
                                     EXPECT_TRUE(port->isEditable());
                                     EXPECT_EQ(predkosc->currentText(), "9600");

                                     // A name that is no serial device is refused and the window
                                     // stays.
                                     port->setEditText("../etc/passwd");
                                     ustawienia->findChild<QPushButton*>("OKButton")->click();
                                     EXPECT_TRUE(ustawienia->isVisible());
                                     ASSERT_FALSE(dialogi.zapis.isEmpty());
                                     EXPECT_TRUE(dialogi.zapis.last().startsWith("blad: "))
                                         << dialogi.zapis.last().toStdString();

                                     port->setEditText("/dev/ttyNIEMA9");
                                     predkosc->setCurrentText("19200");
                                     ustawienia->findChild<QPushButton*>("OKButton")->click();
                                     EXPECT_FALSE(ustawienia->isVisible());
                                     EXPECT_TRUE(okno.findChild<QTimer*>("LaczTimer")->isActive());
                                     EXPECT_EQ(okno.podajPorty(), QStringList({"ttyNIEMA9"}));
                                     EXPECT_EQ(okno.podajLaczenie()->podajLiczbeNiepowodzen(), 0);
                                     // One port: the error window after seven failed attempts, all
                                     // on it at 19200.
                                     for (int i = 0; i < 13; ++i) {
                                         okno.tikLaczenia();
                                         EXPECT_STREQ(portRS->podajNazwePortu(), "ttyNIEMA9");
                                         EXPECT_EQ(portRS->podajPredkosc(), "19200");
                                     }
                                     EXPECT_EQ(tikiDoBledu(okno, dialogi), 1);

                                     // "&Anuluj" (and the title bar's close) goes on searching as
                                     // before.
                                 }),
                    kliknij("PracaBezCentraliButton")};
    akcja("PolaczZCentrala")->trigger();
    EXPECT_TRUE(dialogi.okna.empty());
}

TEST_F(LaczenieTest, CancellingThePortSettingsGoesOnSearching) {
    uruchomZCentrala(4);
    dialogi.okna = {oknoLaczenia({"ttyNIEMA0"}, [&](TLaczenieForm& okno) {
        okno.otworzUstawienia();
        EXPECT_FALSE(okno.findChild<QTimer*>("RysujTimer")->isActive());
        okno.podajUstawienia()->close();
        EXPECT_TRUE(okno.findChild<QTimer*>("LaczTimer")->isActive());
        EXPECT_TRUE(okno.findChild<QTimer*>("RysujTimer")->isActive());
        EXPECT_EQ(okno.podajPorty(), QStringList({"ttyNIEMA0"}));
        okno.findChild<QPushButton*>("PracaBezCentraliButton")->click();
    })};
    akcja("PolaczZCentrala")->trigger();
    EXPECT_TRUE(dialogi.okna.empty());
}

TEST(AnimacjaLaczenia, SwingsToAndFroOverElevenPictures) {
    const int obrazy[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int krok = 0; krok < AnimacjaLaczenia::liczbaKrokow; ++krok)
        EXPECT_EQ(AnimacjaLaczenia::obrazKroku(krok), obrazy[krok]) << krok;
    EXPECT_EQ(AnimacjaLaczenia::nastepnyKrok(0), 1);
    EXPECT_EQ(AnimacjaLaczenia::nastepnyKrok(17), 18);
    EXPECT_EQ(AnimacjaLaczenia::nastepnyKrok(18), 1);
    // Every picture has one size, and they differ.
    AnimacjaLaczenia a;
    QImage poprzedni;
    for (int i = 0; i < AnimacjaLaczenia::liczbaObrazow; ++i) {
        a.pokaz(i);
        const QImage obraz = a.pixmap().toImage();
        EXPECT_EQ(obraz.size(), a.size());
        EXPECT_NE(obraz, poprzedni) << i;
        poprzedni = obraz;
    }
}

} // namespace
