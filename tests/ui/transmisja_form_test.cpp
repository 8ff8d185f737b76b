// Writing to and reading from the panel through the windows: the write window's choice, the
// transmission window to its end, the read back byte for byte, every fault of the panel in the
// error window of its code with the transfer resumed, a locked panel, a port that vanishes, the
// interruption window, closing the application during a transfer, and the writes refused before
// they start.
#include "tests/ui/panel_w_tescie.h"
#include "tests/ui/transfer_testowy.h"

#include "comm/stan_transmisji.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/pk.h"
#include "ui/teksty_qt.h"
#include "ui/transmisja_form.h"
#include "ui/wysl_konf_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

// "&Tak" in the write window, with only the named kinds ticked (all when none are named).
std::function<int(QDialog&)> wyslij(QStringList rodzaje = {}) {
    // With kinds named, "Wszystkie" is clicked first, which clears every box, and then each named
    // box is clicked on. With none named, the default of every kind ticked is sent.
    return [rodzaje](QDialog& okno) {
        if (!rodzaje.isEmpty()) {
            okno.findChild<QCheckBox*>("WszystkieCheckBox")->click();
            for (const QString& r : rodzaje) okno.findChild<QCheckBox*>(r)->click();
        }
        return kliknij("TakButton")(okno);
    };
}

// The transmission window's progress bar value, read while the transfer runs.
int procent(QDialog& okno) {
    return okno.findChild<QProgressBar*>("Gauge1")->value();
}

class TransmisjaTest : public TransferTest {
protected:
    // Reads the panel's configuration and saves it with "Zakończ z zapisem".
    void odczytajDoPliku(const char* nazwa) {
        // The path that the save question raised by "Zakończ z zapisem" receives.
        dialogi.pliki = {sciezkaQ(nazwa)};
        // Answers in order: the transmission window runs until it closes, then the end window,
        // with no note, is left with the saving button.
        dialogi.okna = {przeprowadz(), [](QDialog& okno) {
                            EXPECT_TRUE(tekstDopisku(okno).isEmpty());
                            return kliknij("ZakonczZZapisemButton")(okno);
                        }};
        // The main window is refreshed before checking the action, so its enabled state reflects
        // the current connection.
        oknoGlowne().odswiez();
        ASSERT_TRUE(akcja("OdczytzCentrali1")->isEnabled());
        akcja("OdczytzCentrali1")->trigger();
    }
};

TEST_F(TransmisjaTest, AWriteAndAReadThroughTheWindowsGiveTheFileBack) {
    uruchomZCentrala(6);
    // The reference file: its bytes are what a full read from the panel must reproduce.
    const std::string plik = plikKonfiguracji("zapisana.ctr");
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    oknoGlowne().odswiez();
    ASSERT_TRUE(akcja("ZapisDoCentrali1")->isEnabled());

    // Keeps the highest progress value seen at any poll of the running window.
    int najwiecej = 0;
    dialogi.okna = {[](QDialog& okno) {
                        auto& w = dynamic_cast<TWyslKonfForm&>(okno);
                        okno.show();
                        // The short form, every kind ticked; the long form shows them.
                        EXPECT_FALSE(w.czyDlugaForma());
                        EXPECT_TRUE(okno.findChild<QWidget*>("GroupBox1")->isHidden());
                        okno.findChild<QPushButton*>("UstawieniaButton")->click();
                        EXPECT_TRUE(w.czyDlugaForma());
                        const auto pola = okno.findChildren<QCheckBox*>();
                        // The long form shows 15 check boxes, each one ticked.
                        EXPECT_EQ(pola.size(), 15);
                        for (QCheckBox* p : pola) EXPECT_TRUE(p->isChecked());
                        return kliknij("TakButton")(okno);
                    },
                    przeprowadz([&najwiecej](QDialog& okno) {
                        EXPECT_EQ(okno.windowModality(), Qt::ApplicationModal);
                        najwiecej = std::max(najwiecej, procent(okno));
                    }),
                    [](QDialog& okno) {
                        EXPECT_FALSE(okno.findChild<QPushButton*>("OKButton")->isHidden());
                        EXPECT_TRUE(
                            okno.findChild<QPushButton*>("ZakonczZZapisemButton")->isHidden());
                        EXPECT_TRUE(tekstDopisku(okno).isEmpty());
                        return kliknij("OKButton")(okno);
                    }};
    akcja("ZapisDoCentrali1")->trigger();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm", "okno: TTransmisjaForm",
                                          "okno: TTransKoniecForm"}));
    EXPECT_LE(najwiecej, 100);
    // Once the write ends, the engine is back at the Test transfer type.
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);

    // What the read must undo.
    biezacaCentrala->strefy[0]->ustalKomunikat("ZMIENIONA");
    biezacaCentrala->pk[1]->ustalTyp(0);
    dialogi.zapis.clear();
    odczytajDoPliku("odczytana.ctr");
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "okno: TTransKoniecForm",
                                          "zapisz: " + tekstQ(1036)}));
    // Reading back from the panel reproduces the reference file byte for byte.
    EXPECT_TRUE(identyczne(plik, sciezka("odczytana.ctr")));
    // Saved after the read: nothing is left unsaved.
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
    EXPECT_TRUE(oknoGlowne().windowTitle().endsWith("odczytana.ctr"));
}

TEST_F(TransmisjaTest, AWriteOfChosenKindsSendsOnlyThose) {
    uruchomZCentrala(6);
    plikKonfiguracji("zapisana.ctr");
    // Zone 1's message before the write, which the read must bring back.
    const std::string komunikat = biezacaCentrala->strefy[0]->podajKomunikat();
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    dialogi.okna = {[](QDialog& okno) {
                        // "Wszystkie" clears all, and is ticked again only with every kind.
                        auto* wszystkie = okno.findChild<QCheckBox*>("WszystkieCheckBox");
                        wszystkie->click();
                        EXPECT_FALSE(okno.findChild<QCheckBox*>("PkCheckBox")->isChecked());
                        for (QCheckBox* p : okno.findChildren<QCheckBox*>())
                            if (p != wszystkie) p->click();
                        EXPECT_TRUE(wszystkie->isChecked());
                        // Of all the kinds, only zones and Lk are sent.
                        return wyslij({"StrefyCheckBox", "LkCheckBox"})(okno);
                    },
                    przeprowadz(), kliknij("OKButton")};
    polecenia().zapisz();
    ASSERT_TRUE(dialogi.okna.empty());

    biezacaCentrala->strefy[0]->ustalKomunikat("ZMIENIONA");
    dialogi.okna = {przeprowadz(), kliknij("ZakonczButton")};
    polecenia().odczytaj();
    // The zone message was written and read back, so the change made after the write is undone.
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat(), komunikat);
    EXPECT_EQ(biezacaCentrala->lk[0]->podajWariant(), 1);
    EXPECT_EQ(biezacaCentrala->pk[1]->podajTyp(), 0); // relays were not sent
    // "Zakończ" saves nothing, and the read counts as a change.
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
}

// One fault of the simulated panel: the name that becomes the test's suffix, the function that
// switches the fault on in the panel settings, the object name of the window expected for it, and
// the button that resumes from that window.
struct Usterka {
    const char* nazwa;
    void (*wlacz)(sim::UstawieniaPanelu&);
    const char* okno;
    const char* przycisk; // the window's resume
};

// Drop and Delay both lead to the no-communication window, BadCrc to the transfer error window,
// BadType to the data error window, and Locked to the no-access window.
const Usterka usterki[] = {
    {"Drop", [](sim::UstawieniaPanelu& u) { u.coIleBezOdpowiedzi = 1; }, "TBrakKomForm",
     "WznowButton"},
    {"BadCrc", [](sim::UstawieniaPanelu& u) { u.coIleZlaSuma = 1; }, "TBladTransForm",
     "WznowButton"},
    {"BadType", [](sim::UstawieniaPanelu& u) { u.coIleZlyTyp = 1; }, "TBladDanychForm",
     "PonowButton"},
    {"Delay", [](sim::UstawieniaPanelu& u) { u.opoznienie = std::chrono::seconds(60); },
     "TBrakKomForm", "WznowButton"},
    {"Locked", [](sim::UstawieniaPanelu& u) { u.zablokowana = true; }, "TBrakDostForm",
     "PonowButton"},
};

class UsterkaTest : public TransmisjaTest, public ::testing::WithParamInterface<Usterka> {};

TEST_P(UsterkaTest, ReachesTheWindowOfItsCodeAndTheResumedWriteCompletes) {
    const Usterka& u = GetParam();
    uruchomZCentrala(6);
    const std::string plik = plikKonfiguracji("zapisana.ctr");
    sim::UstawieniaPanelu ustawienia;
    ustawienia.typ = 6;
    // The panel starts without the fault, so the connection succeeds. The fault is switched on
    // only afterwards.
    PanelWTescie panel(ustawienia);
    ASSERT_TRUE(polacz(panel.port()));
    sim::UstawieniaPanelu zUsterka = ustawienia;
    u.wlacz(zUsterka);
    panel.ustal(zUsterka);
    // The retries a counted error asks for come at once, not two retry ticks later.

    QElapsedTimer odTiku;
    odTiku.start();
    // While the engine's error counter is nonzero, the retry timer is ticked by hand at most every
    // 100 ms, so the retries the error calls for come without waiting for the timer.
    const auto przyspiesz = [&](QDialog&) {
        if (transmisja->sprawdzLicznikiBledowMin() != 0 && odTiku.elapsed() > 100) {
            otoczenie->podajTimerPonowienia().tik();
            odTiku.restart();
        }
    };
    QString element;
    dialogi.okna = {wyslij(), przeprowadz(przyspiesz),
                    [&](QDialog& okno) {
                        EXPECT_EQ(okno.objectName(), u.okno);
                        if (auto* nazwa = okno.findChild<QLineEdit*>("NazwaEdit"))
                            element = nazwa->text();
                        panel.ustal(ustawienia);
                        return kliknij(u.przycisk)(okno);
                    },
                    [](QDialog& okno) {
                        // The transfer went on to its end.
                        EXPECT_TRUE(tekstDopisku(okno).isEmpty());
                        return kliknij("OKButton")(okno);
                    }};
    polecenia().zapisz();
    ASSERT_TRUE(dialogi.okna.empty()) << dialogi.zapis.join(", ").toStdString();
    // Only the data error window is expected to name the element.
    if (std::string(u.okno) == "TBladDanychForm") {
        EXPECT_FALSE(element.isEmpty());
    }

    // Reading back proves the resumed write sent the whole configuration.
    odczytajDoPliku("odczytana.ctr");
    EXPECT_TRUE(identyczne(plik, sciezka("odczytana.ctr")));
}

// Each instance is named after its fault, e.g. the suffix "Drop".
INSTANTIATE_TEST_SUITE_P(Usterki, UsterkaTest, ::testing::ValuesIn(usterki),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(TransmisjaTest, ALockedPanelEndsTheWriteAndTheEndWindowSaysSo) {
    uruchomZCentrala(6);
    plikKonfiguracji("zapisana.ctr");
    // The simulator reports the panel as locked.
    Symulator sym({"--model", "7200", "--locked"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    dialogi.okna = {wyslij(), przeprowadz(),
                    [](QDialog& okno) {
                        // The no-access window shows text 15003 and is left with "Zakończ".
                        EXPECT_EQ(okno.findChild<QLabel*>("Label2")->text(), tekstQ(15003));
                        return kliknij("ZakonczButton")(okno);
                    },
                    [](QDialog& okno) {
                        // The end window's note starts with text 18002, the same note the
                        // interruption test expects.
                        EXPECT_TRUE(tekstDopisku(okno).startsWith(tekstQ(18002)))
                            << tekstDopisku(okno).toStdString();
                        return kliknij("OKButton")(okno);
                    }};
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm", "okno: TTransmisjaForm",
                                          "okno: TBrakDostForm", "okno: TTransKoniecForm"}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);
    // After the write ends on the locked panel, the engine is back at Test and is not left
    // stopped.
    EXPECT_FALSE(transmisja->czyStop());
}

TEST_F(TransmisjaTest, AVanishedPortEndsTheReadWithoutAPanel) {
    uruchomZCentrala(6);
    // The simulator's port goes away during the read.
    Symulator sym({"--model", "7200", "--vanish-after", "200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    // The port loss window is left with "Praca bez centrali", then the end window must carry a
    // note.
    dialogi.okna = {przeprowadz(), kliknij("PracaBezCentraliButton"), [](QDialog& okno) {
                        EXPECT_FALSE(tekstDopisku(okno).isEmpty());
                        return kliknij("ZakonczButton")(okno);
                    }};
    polecenia().odczytaj();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "okno: TBrakPortuForm",
                                          "okno: TTransKoniecForm"}));
    // Losing the port leaves it closed, the retry timer stopped and the read action disabled.
    EXPECT_FALSE(portRS->czyOtwarty());
    EXPECT_FALSE(otoczenie->podajTimerPonowienia().czyAktywny());
    // Part of the configuration was replaced.
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    EXPECT_FALSE(akcja("OdczytzCentrali1")->isEnabled());
}

TEST_F(TransmisjaTest, TheInterruptionWindowResumesOrEnds) {
    uruchomZCentrala(6);
    plikKonfiguracji("zapisana.ctr");
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    int przerwania = 0;
    // The transmission window's "Zakończ" is clicked twice, and each click opens the interruption
    // window. The first is answered with "Wznów", which lets the write go on; the second with
    // "Zakończ", which ends it.
    dialogi.okna = {wyslij(), przeprowadz([&](QDialog& okno) {
                        // At once, and again once resumed.
                        if (przerwania < 2) {
                            ++przerwania;
                            okno.findChild<QPushButton*>("ZakonczButton")->click();
                        }
                    }),
                    kliknij("WznowButton"), kliknij("ZakonczButton"), [](QDialog& okno) {
                        EXPECT_TRUE(tekstDopisku(okno).startsWith(tekstQ(18002)));
                        // The note also gives a percentage.
                        EXPECT_TRUE(tekstDopisku(okno).contains("%"));
                        return kliknij("OKButton")(okno);
                    }};
    polecenia().zapisz();
    EXPECT_EQ(przerwania, 2);
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm", "okno: TTransmisjaForm",
                                          "okno: TTransPrzerwanaForm", "okno: TTransPrzerwanaForm",
                                          "okno: TTransKoniecForm"}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);
}

TEST_F(TransmisjaTest, ClosingTheApplicationAsksAndEndsTheTransferFirst) {
    uruchomZCentrala(6);
    plikKonfiguracji("zapisana.ctr");
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    int zamkniecia = 0;
    // The first question about closing the application is refused, and the second accepted.
    dialogi.odpowiedzi = {false, true};
    // The main window is closed twice while the write runs. The first attempt is kept open by the
    // refused question; the second ends the transfer.
    dialogi.okna = {wyslij(), przeprowadz([&](QDialog&) {
                        // Kept open at first, then closed.
                        if (zamkniecia < 2) {
                            ++zamkniecia;
                            oknoGlowne().close();
                        }
                    }),
                    [](QDialog& okno) {
                        EXPECT_FALSE(tekstDopisku(okno).isEmpty());
                        return kliknij("OKButton")(okno);
                    },
                    kliknij("BezZapisuButton")};
    polecenia().zapisz();
    // The main window closes through the event loop, so the test waits for it to disappear.
    ASSERT_TRUE(czekajNa([this] { return !oknoGlowne().isVisible(); }, 10000));
    const QString pytanie = "pytanie: " + tekstQ(56005);
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm", "okno: TTransmisjaForm", pytanie,
                                          pytanie, "okno: TTransKoniecForm", "okno: TZapiszForm"}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);
}

TEST_F(TransmisjaTest, WritesThePanelCannotTakeAreRefusedBeforeTheyStart) {
    uruchomZCentrala(6);
    // A panel of another model: the message names both.
    biezacaCentrala->ustalTypWykryty(4);
    polecenia().zapisz();
    ASSERT_EQ(dialogi.zapis.size(), 1);
    EXPECT_TRUE(dialogi.zapis[0].startsWith("blad: ")) << dialogi.zapis[0].toStdString();
    EXPECT_TRUE(dialogi.zapis[0].contains("MERAK 7800"));
    EXPECT_TRUE(dialogi.zapis[0].contains("MERAK 7200"));
    // A read offers to switch to the panel's model first; kept, nothing is read.
    dialogi.zapis.clear();
    // The offer to switch models is refused, so no read starts.
    dialogi.odpowiedzi = {false};
    polecenia().odczytaj();
    EXPECT_EQ(dialogi.zapis, QStringList({"pytanie: " + tekstQ(371)}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);

    // A stack larger than the firmware takes.
    dialogi.odpowiedzi = {true};
    zmienTypCentrali(4, *otoczenie);
    // The identification string sets firmware 2.2; a result of 0 would mean the string was not
    // taken.
    ASSERT_NE(biezacaCentrala->odczytajIdentyfikacje("PSC7800V2.2"), 0);
    // 10001 assignments, spread over 30 relays and 500 zones, go past what firmware 2.2 accepts.
    for (int i = 0; i < 10001; ++i)
        biezacaCentrala->stos->dodajPrzypisanie(Stos::kodPk, 2 + i % 30, 0, Stos::trybStrefy,
                                                1 + i % 500, 0, 0);
    // The change count is cleared, so the 1 checked after the refused write comes from building
    // the stack being marked again by that write.
    biezacaCentrala->ustalZmiany(0);
    dialogi.zapis.clear();
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis, QStringList({"blad: " + tekstQ(390)}));
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    // From firmware 2.3 the write window opens.
    ASSERT_NE(biezacaCentrala->odczytajIdentyfikacje("PSC7800V2.3"), 0);
    dialogi.zapis.clear();
    // "Nie" closes the write window without a transfer.
    dialogi.okna = {kliknij("NieButton")};
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm"}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);
}

} // namespace
