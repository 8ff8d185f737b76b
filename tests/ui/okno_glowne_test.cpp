// The main window: its menu, the model label, the refresh of the status bar and the link
// commands, the model switch and the language switch.
#include "tests/comm/pseudoterminal.h"
#include "tests/ui/okna_testowe.h"

#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "elements/lines/strefa.h"
#include "lang/kodowanie.h"
#include "ui/teksty_qt.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// The object names of a menu's items top to bottom, "-" for a separator.
QStringList pozycjeMenu(QMenu* menu) {
    QStringList wynik;
    for (QAction* a : menu->actions()) wynik << (a->isSeparator() ? "-" : a->objectName());
    return wynik;
}

QString panel(TMainForm& okno, int nr) {
    return okno.findChild<QLabel*>(QStringLiteral("StatusBar1Panel%1").arg(nr))->text();
}

} // namespace

// Starts the main window on model 4 and checks the top-level menus, then each submenu, by object
// name and position.
TEST_F(OknaTest, MenuHoldsEveryCommandInOrder) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    QStringList menu;
    // Only the menu bar's own actions are collected here, so this list holds the six top-level
    // menus; their items are compared submenu by submenu below.
    for (QAction* a : o.menuBar()->actions()) menu << a->objectName();
    EXPECT_EQ(menu, QStringList({"Plik1", "KonfiguracjaCentrali", "Pamizdarze1", "Ustawienia",
                                 "Jzyk1", "Oprogramie1"}));
    // Looks the submenu up as a QMenu by the same object name as its menu bar action, so each
    // top-level menu and its QMenu must share one name.
    const auto pozycje = [&o](const char* nazwa) {
        return pozycjeMenu(o.findChild<QMenu*>(nazwa));
    };
    // The recent files, hidden while the list is empty, stand before the exit.
    EXPECT_EQ(pozycje("Plik1"),
              QStringList({"Otwrzzpliku1", "-", "Zapisdopliku2", "ZapiskonfiguracjidoplikuXML1",
                           "-", "PorownajZPlikiem1", "EksportUrzadzenCSV1", "EksportStrefCSV1",
                           "ImportCSV1", "-", "OstatniPlik1", "OstatniPlik2", "OstatniPlik3",
                           "OstatniPlik4", "OstatniPlik5", "-", "Zakoncz1"}));
    EXPECT_EQ(pozycje("KonfiguracjaCentrali"), QStringList({"PakietylinioweBLC1",
                                                            "-",
                                                            "PakietyBRX1",
                                                            "-",
                                                            "Elementyliniowe1",
                                                            "Strefy1",
                                                            "ElementyWIO1",
                                                            "ElementyWOU1",
                                                            "ElementyWMI1",
                                                            "ElementyHRN1",
                                                            "ElementyHVA1",
                                                            "ElementyXGN1",
                                                            "PrzekanikiPK1",
                                                            "LiniesygnaoweLS1",
                                                            "LiniekontrolneLK1",
                                                            "CentraleXRM1",
                                                            "-",
                                                            "OdczytzCentrali1",
                                                            "ZapisDoCentrali1",
                                                            "PorownajZCentrala1",
                                                            "-",
                                                            "SprawdzKonfiguracje1",
                                                            "Wydrukkonfiguracji2"}));
    // The XGN item inside KonfiguracjaCentrali is itself a submenu with its own two items.
    EXPECT_EQ(pozycje("ElementyXGN1"), QStringList({"XGN2001", "XGN3001"}));
    EXPECT_EQ(pozycje("Pamizdarze1"), QStringList({"OdczytPamieciZdarzen", "OdczytPamieciAlarmow",
                                                   "-", "HistoriaZdarzen1"}));
    EXPECT_EQ(pozycje("Ustawienia"), QStringList({"PolaczZCentrala", "OffLine", "ZmienCentrale"}));
    EXPECT_EQ(pozycje("Oprogramie1"), QStringList({"Informacje", "Wersja1"}));

    // Captions by number; the XML item is the save item's text and " XML".
    EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000");
    EXPECT_EQ(akcja("Plik1")->text(), "&Plik");
    EXPECT_EQ(akcja("ZapiskonfiguracjidoplikuXML1")->text(), "Zapis konfiguracji do pliku XML");
    EXPECT_EQ(akcja("PolaczZCentrala")->text(), "&Połącz z centralą");
    EXPECT_FALSE(akcja("Jzyk1")->isVisible()); // no language library beside the program
    EXPECT_TRUE(akcja("CentraleXRM1")->isEnabled());
    // Every named action except the recent-file slots must have a caption. The name check also
    // skips unnamed actions, such as separators.
    for (QAction* a : o.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->objectName().startsWith("OstatniPlik")) {
            EXPECT_FALSE(a->text().isEmpty()) << a->objectName().toStdString();
        }
}

// Each case gives a model type, the label text, the label colour, whether the BRX item is shown
// and the caption of the BLC item.
TEST_F(OknaTest, ModelLabelAndModelItems) {
    struct Przypadek {
        int typ;
        const char* etykieta;
        QColor kolor;
        bool brx;
        const char* blc;
    };
    const Przypadek przypadki[] = {
        {3, "MERAK 7600", QColor(0, 128, 128), true, "Pakiety liniowe BLC"},
        {4, "MERAK 7800", QColor(0, 0, 255), false, "Pakiety liniowe BLC"},
        {5, "MERAK 7400", QColor(0, 0, 128), false, "Pakiety liniowe BLC"},
        {6, "MERAK 7200", QColor(255, 0, 0), false, "Deklaracja linii dozorowych"},
    };
    // Type 0 is started first, so the label begins as the single space of the generic root.
    uruchomZCentrala(0);
    TMainForm& o = oknoGlowne();
    auto* etykieta = o.findChild<QLabel*>("NazwaPanel");
    EXPECT_EQ(etykieta->text(), " "); // the generic root
    for (const Przypadek& p : przypadki) {
        // The model switch asks before discarding the configuration. A scripted yes for each pass
        // lets every switch go through.
        dialogi.odpowiedzi = {true};
        zmienTypCentrali(p.typ, *otoczenie);
        EXPECT_EQ(etykieta->text(), p.etykieta);
        // The colour is read from the label palette's WindowText role, so the model colour must be
        // set through that role.
        EXPECT_EQ(etykieta->palette().color(QPalette::WindowText), p.kolor) << p.typ;
        EXPECT_EQ(akcja("PakietyBRX1")->isVisible(), p.brx) << p.typ;
        EXPECT_EQ(akcja("PakietylinioweBLC1")->text(), p.blc) << p.typ;
        EXPECT_TRUE(akcja("ZmienCentrale")->isVisible());
    }
}

// Checks the status panels and the five panel commands in three states: no open port, an open port
// with the engine in error, and a working link.
TEST_F(OknaTest, RefreshFollowsTheLink) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    const char* const polecenia[] = {"OdczytzCentrali1", "ZapisDoCentrali1", "PorownajZCentrala1",
                                     "OdczytPamieciZdarzen", "OdczytPamieciAlarmow"};
    // Encodes the enabled state of the commands as 1 or 0 in the order of polecenia. For example,
    // "11110" has every command enabled except the alarm memory read.
    const auto wlaczone = [this, &polecenia] {
        QString w;
        for (const char* p : polecenia) w += akcja(p)->isEnabled() ? '1' : '0';
        return w;
    };
    // With no port open, panel 3 still names the model, and all five commands are disabled.
    o.odswiez();
    EXPECT_EQ(panel(o, 0), " Praca bez centrali ");
    EXPECT_EQ(panel(o, 1), " ");
    EXPECT_EQ(panel(o, 2), " ");
    EXPECT_EQ(panel(o, 3), "CENTRALA MERAK 7800");
    EXPECT_EQ(wlaczone(), "00000");

    // The pseudoterminal gives the port a device to open, and otworzPort returns 0 on success.
    Pseudoterminal pty;
    ASSERT_TRUE(pty.gotowy());
    portRS->ustalNazwePortu(pty.nazwa.c_str());
    ASSERT_EQ(portRS->otworzPort(), 0);
    // The engine starts in its error state until the connection procedure clears it.
    o.odswiez();
    EXPECT_EQ(panel(o, 0), " Brak odpowiedzi (0 bajtów) !");
    EXPECT_EQ(wlaczone(), "00000");
    // Once the missing-port counter is raised, the serial port error text replaces the no-answer
    // text in panel 0.
    transmisja->zwiekszLicznikBrakuPortu();
    o.odswiez();
    EXPECT_EQ(panel(o, 0), " Błąd komunikacji z portem szeregowym!");

    // Clearing the counters and setting error 0 leaves the port open with no error, so every later
    // refresh shows a working link.
    transmisja->zerujLicznikiBledow();
    transmisja->ustalBlad(0);
    struct Oprogramowanie {
        int typ;
        const char* identyfikacja;
        const char* oczekiwane;
    };
    // Firmware that keeps no alarm memory: the 7800 before 2.0, the 7400 before 1.1.
    const Oprogramowanie wersje[] = {{4, "PSC0000V1.9", "11110"},
                                     {4, "PSC0000V2.0", "11111"},
                                     {5, "PSC0000V1.0", "11110"},
                                     {5, "PSC0000V1.1", "11111"},
                                     {6, "PSC0000V0.1", "11111"}};
    for (const Oprogramowanie& w : wersje) {
        dialogi.odpowiedzi = {true};
        zmienTypCentrali(w.typ, *otoczenie);
        // The identification must parse (non-zero result); its firmware version then decides the
        // alarm memory command, e.g. type 4 with V1.9 gives "11110" and V2.0 gives "11111".
        ASSERT_NE(biezacaCentrala->odczytajIdentyfikacje(w.identyfikacja), 0);
        o.odswiez();
        EXPECT_EQ(panel(o, 0), " Komunikacja z centralą poprawna");
        // With a working link, panel 1 shows the port's device name and panel 2 the speed.
        EXPECT_EQ(panel(o, 1), QString::fromStdString(pty.nazwa));
        EXPECT_EQ(panel(o, 2), "9600");
        EXPECT_EQ(wlaczone(), w.oczekiwane) << w.identyfikacja;
    }

    // "Odłącz od centrali" closes the port: back to working without a panel.
    akcja("OffLine")->trigger();
    // The panels are checked without calling odswiez, so triggering OffLine refreshes them by
    // itself.
    EXPECT_FALSE(portRS->czyOtwarty());
    EXPECT_EQ(panel(o, 0), " Praca bez centrali ");
    EXPECT_EQ(wlaczone(), "00000");
}

// Codes 0 to 8 map onto text numbers, and several codes share one text: 0, 1 and 8 all give 103.
TEST_F(OknaTest, ErrorCodesNameTheirStatusText) {
    const int teksty[] = {103, 103, 104, 105, 105, 107, 106, 404, 103};
    for (int kod = 0; kod <= 8; ++kod) EXPECT_EQ(TMainForm::tekstBleduLacza(kod), teksty[kod]);
}

// A model switch goes through TWyborCentraliForm and then question 371. Answering no, choosing the
// same model or closing the window must each keep the same Centrala object.
TEST_F(OknaTest, ModelSwitchAsksBeforeTheConfigurationIsLost) {
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    Centrala* przed = biezacaCentrala;
    // A zone message is set so that a replaced table would show up as a lost message.
    przed->strefy[0]->ustalKomunikat("Hala A");

    // Selects radio button 3 and presses Button1; the scripted no then refuses the loss question.
    dialogi.okna = {kliknij("Button1", "CentralaRadioGroup3")};
    dialogi.odpowiedzi = {false};
    akcja("ZmienCentrale")->trigger();
    EXPECT_EQ(biezacaCentrala, przed);
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat().substr(0, 6), "Hala A");
    EXPECT_EQ(o.findChild<QLabel*>("NazwaPanel")->text(), "MERAK 7800");
    // The refresh timer must be running again after the refused switch.
    EXPECT_TRUE(o.findChild<QTimer*>("OdswiezTimer")->isActive());

    // The same model again asks nothing and keeps everything.
    dialogi.okna = {kliknij("Button1", "CentralaRadioGroup0")};
    akcja("ZmienCentrale")->trigger();
    EXPECT_EQ(biezacaCentrala, przed);

    // Closing the window by its title bar changes nothing either.
    dialogi.okna = {zamknij};
    akcja("ZmienCentrale")->trigger();
    EXPECT_EQ(biezacaCentrala, przed);

    dialogi.okna = {kliknij("Button1", "CentralaRadioGroup3")};
    dialogi.odpowiedzi = {true};
    akcja("ZmienCentrale")->trigger();
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 6);
    // The element count of model 6 shows that a new table was built for it.
    EXPECT_EQ(biezacaCentrala->liczbaElementowSystemu, 1145);
    EXPECT_EQ(o.findChild<QLabel*>("NazwaPanel")->text(), "MERAK 7200");
    EXPECT_EQ(akcja("PakietylinioweBLC1")->text(), "Deklaracja linii dozorowych");
    EXPECT_TRUE(o.findChild<QTimer*>("OdswiezTimer")->isActive());
    EXPECT_FALSE(transmisja->czyWstrzymana());
    // Each of the four triggers opens the choice window, and only the two switches to another
    // model ask question 371.
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyborCentraliForm", "pytanie: " + tekstQ(371),
                                          "okno: TWyborCentraliForm", "okno: TWyborCentraliForm",
                                          "okno: TWyborCentraliForm", "pytanie: " + tekstQ(371)}));
}

// With the language library present, a language switch asks like a model switch. A no keeps the
// language and the table; a yes retranslates the texts and rebuilds the table, and the caption
// keeps its file suffix.
TEST_F(OknaTest, LanguageSwitchKeepsTheFileNameInTheCaption) {
    dodajBiblioteke();
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    // A file saved gives the caption its file name.
    dialogi.pliki = {sciezkaQ("obiekt.ctr")};
    // The save takes its path from the scripted file answers.
    ASSERT_TRUE(o.zapiszKonfiguracje());
    const QString przyrostek = " - " + sciezkaQ("obiekt.ctr");
    EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000" + przyrostek);

    ASSERT_TRUE(akcja("Jzyk1")->isVisible());
    // Language items are named Jzyk1_ followed by the language name; the current one, polish, is
    // last and checked.
    QAction* angielski = akcja("Jzyk1_English");
    QAction* polski = akcja("Jzyk1_polish");
    ASSERT_NE(angielski, nullptr);
    ASSERT_NE(polski, nullptr);
    EXPECT_EQ(o.findChild<QMenu*>("Jzyk1")->actions().last(), polski);
    EXPECT_TRUE(polski->isChecked());

    biezacaCentrala->strefy[0]->ustalKomunikat("Hala A");
    Strefa* strefaPrzed = biezacaCentrala->strefy[0];
    // Answering no leaves the language, the zone object and both check marks as they were.
    dialogi.odpowiedzi = {false};
    angielski->trigger();
    EXPECT_EQ(jezyk->podajJezyk(), "polish");
    EXPECT_EQ(biezacaCentrala->strefy[0], strefaPrzed);
    EXPECT_TRUE(polski->isChecked());
    EXPECT_FALSE(angielski->isChecked());

    dialogi.odpowiedzi = {true};
    angielski->trigger();
    EXPECT_EQ(jezyk->podajJezyk(), "English");
    EXPECT_EQ(o.windowTitle(), "Merak 7000 panel configuration" + przyrostek);
    EXPECT_EQ(akcja("Plik1")->text(), "&File");
    EXPECT_TRUE(angielski->isChecked());
    EXPECT_FALSE(polski->isChecked());
    // The table was built anew: the configuration is gone.
    EXPECT_EQ(biezacaCentrala->strefy[0]->podajKomunikat().substr(0, 6), "STANDA");
    EXPECT_FALSE(transmisja->czyWstrzymana());
    EXPECT_TRUE(o.findChild<QTimer*>("OdswiezTimer")->isActive());

    // The current language again asks nothing.
    dialogi.zapis.clear();
    angielski->trigger();
    EXPECT_TRUE(dialogi.zapis.isEmpty());
    EXPECT_TRUE(angielski->isChecked());
}
