// The line package, detection line and extension package windows: what each model offers, OK and
// cancel, and the windows left open beside the main window when the element table is replaced.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/brx.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/brx_par.h"
#include "elements/outputs/brx_pk.h"
#include "okna_testowe.h"
#include "ui/bfy_form.h"
#include "ui/blc_form.h"
#include "ui/brx_form.h"
#include "ui/brx_lk_form.h"
#include "ui/brx_pk_form.h"
#include "ui/pole_czasu.h"
#include "ui/pole_komunikatu.h"
#include "ui/teksty_qt.h"
#include "ui/wybor_dwustanowy.h"
#include "wspolne/srodowisko.h"

TEST(BlcForm, SecondPackageOnlyOnTheModelsThatHaveIt) {
    for (const auto& [typ, drugi] : {std::pair{0, true}, std::pair{4, true}, std::pair{3, false},
                                     std::pair{5, false}, std::pair{6, false}}) {
        Srodowisko s(typ);
        DialogiSkryptowane d;
        TBlcForm okno(nullptr, d);
        okno.show();
        EXPECT_EQ(okno.grupa(2)->isVisible(), drugi) << typ;
    }
}

TEST(BlcForm, LinesFollowTheDeclarationAndReachTheRecordOnOk) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    TBlcForm okno(nullptr, d);
    okno.show();
    EXPECT_FALSE(okno.linia(1, 0)->isEnabled());
    okno.deklaracja(1)->przycisk(false)->click(); // "Zadeklarowany"
    ASSERT_TRUE(okno.linia(1, 1)->isEnabled());
    okno.linia(1, 1)->przycisk(true)->click();
    okno.linia(1, 3)->przycisk(true)->click();
    EXPECT_FALSE(s.c().blc->podajZadeklarowany(1));
    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_TRUE(s.c().blc->podajZadeklarowany(1));
    Bajty blok;
    s.c().blc->zapiszBlok(blok);
    EXPECT_EQ(blok[1], 0xA1);
    EXPECT_EQ(s.c().podajZmiany(), 1);
}

TEST(BfyForm, OkDeclaresThePackagesAndStoresBothLines) {
    Srodowisko s(6);
    DialogiSkryptowane d;
    TBfyForm okno(nullptr, d);
    okno.show();
    okno.linia(2)->przycisk(true)->click();
    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_TRUE(s.c().blc->podajZadeklarowany(1));
    EXPECT_TRUE(s.c().blc->podajZadeklarowany(2));
    EXPECT_FALSE(s.c().blc->podajLiniePromieniowa(1, 0));
    EXPECT_TRUE(s.c().blc->podajLiniePromieniowa(1, 1));
}

TEST(BrxForm, TimesFunctionsAndMessagesOfEachPackageOnOk) {
    Srodowisko s(3);
    s.c().brxPar[1]->ustalMinuty(4, 1); // package 2, sealing delay 1:10
    DialogiSkryptowane d;
    TBrxForm okno(nullptr, d);
    okno.show();
    EXPECT_EQ(okno.findChild<QComboBox*>("PakietComboBox")->count(), 4);
    okno.wybierzPakiet(2);
    EXPECT_EQ(okno.czas(4)->text(), "01:10");
    okno.deklaracja()->przycisk(false)->click();
    // The sealing delay goes up to 2 minutes: five are stored as 2:00.
    okno.czas(4)->selectAll();
    QTest::keyClicks(okno.czas(4), "0530");
    emit okno.czas(4)->editingFinished();
    EXPECT_EQ(okno.czas(4)->text(), "02:00");
    okno.findChild<WyborDwustanowy*>("SygnalizacjaWyladowania")->przycisk(true)->click();

    // The relays window: relay 1 offers only its two functions; its OK writes into the copies.
    d.okna.push_back([](QDialog& o) {
        auto& pk = dynamic_cast<TBrxPkForm&>(o);
        EXPECT_EQ(pk.funkcja(1)->count(), 2);
        EXPECT_EQ(pk.funkcja(3)->count(), 3);
        EXPECT_EQ(pk.funkcja(16)->count(), 17);
        pk.funkcja(9)->setCurrentIndex(pk.funkcja(9)->findData(14));
        emit pk.funkcja(9)->activated(pk.funkcja(9)->currentIndex());
        pk.kontrola(9)->click();
        o.findChild<QPushButton*>("OkButton")->click();
        return o.result();
    });
    okno.konfigurujPrzekazniki();
    // The lines window: a function change gives the line its message; cancel drops it.
    d.okna.push_back([&d](QDialog& o) {
        auto& lk = dynamic_cast<TBrxLkForm&>(o);
        lk.funkcja(1)->setCurrentIndex(6);
        emit lk.funkcja(1)->activated(6);
        EXPECT_TRUE(lk.komunikat(1)->linia(0).startsWith("WYPŁYW"));
        d.odpowiedzi = {true};
        o.findChild<QPushButton*>("AnulujButton")->click();
        return o.result();
    });
    okno.konfigurujLinie();
    d.okna.push_back([](QDialog& o) {
        auto& lk = dynamic_cast<TBrxLkForm&>(o);
        lk.funkcja(2)->setCurrentIndex(7);
        emit lk.funkcja(2)->activated(7);
        o.findChild<QPushButton*>("OkButton")->click();
        return o.result();
    });
    okno.konfigurujLinie();
    EXPECT_EQ(s.c().brxPk[16 + 8]->podajFunkcje(), 0); // nothing live before OK

    okno.findChild<QPushButton*>("OkButton")->click();
    EXPECT_TRUE(s.c().brx->podajZadeklarowany(2));
    EXPECT_FALSE(s.c().brx->podajZadeklarowany(1));
    EXPECT_EQ(s.c().brxPar[1]->podajMinuty(4), 2);
    EXPECT_EQ(s.c().brxPar[1]->podajSekundy(4), 0);
    EXPECT_EQ(s.c().brxPar[1]->podajSygnalizacjeWyladowania(), 1);
    EXPECT_EQ(s.c().brxPar[0]->podajMinuty(4), 0); // package 1 left alone
    EXPECT_EQ(s.c().brxPar[0]->podajSekundy(4), 10);
    EXPECT_EQ(s.c().brxPk[16 + 8]->podajFunkcje(), 14);
    EXPECT_TRUE(s.c().brxPk[16 + 8]->podajKontroleZadzialania());
    EXPECT_EQ(s.c().brxLk[11]->podajFunkcje(), 1); // the cancelled change is gone
    EXPECT_EQ(s.c().brxLk[12]->podajFunkcje(), 7);
    EXPECT_EQ(s.c().brxLk[12]->podajKomunikat().size(), 64u);
}

// A package window left open must never write its choices over a table that is gone or was read
// anew: the main window drops it, without asking, when the table is replaced.
TEST_F(OknaTest, OpenPackageWindowIsDroppedWhenTheTableIsReplaced) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    dialogi.pliki = {sciezkaQ("obiekt.ctr")};
    ASSERT_TRUE(o.zapiszKonfiguracje());

    akcja("PakietylinioweBLC1")->trigger();
    QPointer<TBlcForm> blc = o.findChild<TBlcForm*>("TBlcForm");
    ASSERT_FALSE(blc.isNull());
    EXPECT_TRUE(blc->isVisible());
    blc->deklaracja(1)->przycisk(false)->click();
    // Choosing the item again brings the same window forward.
    akcja("PakietylinioweBLC1")->trigger();
    EXPECT_EQ(o.findChildren<TBlcForm*>().size(), 1);

    dialogi.pliki = {sciezkaQ("obiekt.ctr")};
    o.odczytajKonfiguracje();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(blc.isNull());
    EXPECT_FALSE(biezacaCentrala->blc->podajZadeklarowany(1));

    // A model change drops it the same way; on the 7200 the item opens the lines window.
    akcja("PakietylinioweBLC1")->trigger();
    blc = o.findChild<TBlcForm*>("TBlcForm");
    ASSERT_FALSE(blc.isNull());
    dialogi.okna = {kliknij("Button1", "CentralaRadioGroup3")};
    dialogi.odpowiedzi = {true};
    akcja("ZmienCentrale")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(blc.isNull());
    akcja("PakietylinioweBLC1")->trigger();
    EXPECT_NE(o.findChild<TBfyForm*>("TBfyForm"), nullptr);
    EXPECT_FALSE(dialogi.zapis.contains("ostrzezenie: " + tekstQ(51001)));
}
