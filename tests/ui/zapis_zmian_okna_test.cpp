// Writing only the changes from the main window: offered once a whole write or read has shown
// what the panel holds for the file, the whole configuration staying the default; the chosen
// changes go through the check, the write and the read-back, and a panel that holds something
// else gets nothing.
#include "tests/ui/transfer_testowy.h"

#include "core/migawka_panelu.h"
#include "elements/lines/strefa.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ZapisZmianOkna : public TransferTest {
protected:
    // A populated 7200 opened from its file, and a simulator logging what is written to it.
    void SetUp() override {
        TransferTest::SetUp();
        uruchomZCentrala(6);
        plik = plikKonfiguracji("konf.ctr");
        oknoGlowne().otworzPlik(QString::fromStdString(plik));
        ASSERT_EQ(oknoGlowne().podajPlikKonfiguracji(), QString::fromStdString(plik));
    }

    std::string migawka() const { return sciezkaMigawki(plik, "MERAK7200"); }

    std::vector<std::string> dziennik(const std::string& sciezka) const {
        std::vector<std::string> w;
        std::ifstream s(sciezka);
        for (std::string l; std::getline(s, l);) w.push_back(l);
        return w;
    }

    // The whole configuration through the write window; the choice is not offered yet.
    void zapiszCalosc() {
        dialogi.okna = {[](QDialog& okno) {
                            EXPECT_EQ(okno.findChild<QGroupBox*>("ZakresGroupBox"), nullptr);
                            return kliknij("TakButton")(okno);
                        },
                        przeprowadz(), kliknij("OKButton")};
        polecenia().zapisz();
        ASSERT_TRUE(dialogi.okna.empty());
        dialogi.zapis.clear();
    }

    std::string plik;
};

TEST_F(ZapisZmianOkna, OnlyTheChangesGoWithTheirChecksOnceThePanelIsKnown) {
    const std::string log = sciezka("zapisy.txt");
    Symulator sym({"--model", "7200", "--log-writes", log});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    zapiszCalosc();
    ASSERT_TRUE(identyczne(migawka(), plik)) << "a whole write keeps what the panel holds";
    const std::size_t poCalosci = dziennik(log).size();

    biezacaCentrala->strefy[4]->ustalKomunikat("Zmieniona strefa");
    dialogi.okna = {[](QDialog& okno) {
                        okno.show();
                        auto* zakres = okno.findChild<QGroupBox*>("ZakresGroupBox");
                        EXPECT_NE(zakres, nullptr);
                        if (zakres == nullptr) return int(QDialog::Rejected);
                        // The whole stays the default; the changes say what they are.
                        EXPECT_TRUE(
                            okno.findChild<QRadioButton*>("CaloscRadioButton")->isChecked());
                        EXPECT_TRUE(okno.findChild<QLabel*>("ZmianyLabel")
                                        ->text()
                                        .startsWith(QStringLiteral("obiekty: 1, bloki: 1, ")));
                        okno.findChild<QRadioButton*>("TylkoZmianyRadioButton")->click();
                        EXPECT_FALSE(okno.findChild<QGroupBox*>("GroupBox1")->isEnabled());
                        return kliknij("TakButton")(okno);
                    },
                    przeprowadz(), przeprowadz(), przeprowadz(),
                    [](QDialog& okno) {
                        EXPECT_TRUE(tekstDopisku(okno).isEmpty());
                        return kliknij("OKButton")(okno);
                    }};
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis,
              QStringList({"okno: TWyslKonfForm", "okno: TTransmisjaForm", "okno: TTransmisjaForm",
                           "okno: TTransmisjaForm", "okno: TTransKoniecForm"}));
    const std::vector<std::string> zapisy = dziennik(log);
    ASSERT_EQ(zapisy.size(), poCalosci + 1);
    EXPECT_EQ(zapisy.back(), "74 A4 00 00 05");
    // What the panel now holds is kept: the configuration as it is.
    EXPECT_EQ(platform::czytajPlik(migawka()), std::optional(obrazKonfiguracji()));
}

TEST_F(ZapisZmianOkna, APanelHoldingSomethingElseGetsNothingAndOnlyTheWholeIsOfferedAgain) {
    {
        Symulator pierwszy({"--model", "7200"});
        ASSERT_TRUE(polacz(pierwszy.pierwszaLinia()));
        zapiszCalosc();
        portRS->zamknijPort();
    }
    ASSERT_TRUE(fs::exists(migawka()));
    // Another panel, holding an empty configuration.
    const std::string log = sciezka("zapisy.txt");
    Symulator drugi({"--model", "7200", "--log-writes", log});
    ASSERT_TRUE(polacz(drugi.pierwszaLinia()));
    biezacaCentrala->strefy[4]->ustalKomunikat("Zmieniona strefa");
    dialogi.okna = {[](QDialog& okno) {
                        okno.show();
                        okno.findChild<QRadioButton*>("TylkoZmianyRadioButton")->click();
                        return kliknij("TakButton")(okno);
                    },
                    przeprowadz()};
    polecenia().zapisz();
    ASSERT_EQ(dialogi.zapis.size(), 3);
    EXPECT_EQ(dialogi.zapis[1], "okno: TTransmisjaForm");
    EXPECT_TRUE(dialogi.zapis[2].startsWith("blad: " + tekstQ(76009).left(20)))
        << dialogi.zapis[2].toStdString();
    EXPECT_TRUE(dziennik(log).empty()) << "nothing written";
    EXPECT_FALSE(fs::exists(migawka()));

    dialogi.zapis.clear();
    dialogi.okna = {[](QDialog& okno) {
        EXPECT_EQ(okno.findChild<QGroupBox*>("ZakresGroupBox"), nullptr);
        return kliknij("NieButton")(okno);
    }};
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm"}));
}

} // namespace
