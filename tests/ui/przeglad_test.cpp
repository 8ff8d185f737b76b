// The review commands of the main window: the comparison with a file and with the panel, shown as
// the command-line tool's diff reports it and leaving the user's configuration as it was; the CSV
// exports; the write window's findings and its second question before writing errors.
#include "tests/ui/transfer_testowy.h"

#include "core/plik_konfiguracji.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/hva.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/wio.h"
#include "elements/outputs/xrm.h"
#include "lang/kodowanie.h"
#include "report/strony.h"
#include "report/wydruk.h"
#include "srodowisko_okien.h"
#include "ui/czcionka_stala.h"
#include "ui/drzewo_porownania.h"
#include "ui/polecenia_przegladu.h"
#include "ui/tabela_uwag.h"
#include "ui/teksty_qt.h"
#include "wspolne/uruchom_cli.h"

#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

// The comparison window's contents as text: each changed object of each kind with its lines and
// a blank line, then the kinds' counts under the summary heading, and the verdict.
QString tekstOkna(QDialog& okno) {
    // The tree has three levels: kinds at the top, objects under each kind, and each object's
    // lines under it.
    const auto* drzewo = okno.findChild<QTreeWidget*>("DrzewoPorownania");
    QString t;
    for (int r = 0; r < drzewo->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* rodzaj = drzewo->topLevelItem(r);
        for (int o = 0; o < rodzaj->childCount(); ++o) {
            const QTreeWidgetItem* obiekt = rodzaj->child(o);
            t += obiekt->text(0) + '\n';
            for (int l = 0; l < obiekt->childCount(); ++l) t += obiekt->child(l)->text(0) + '\n';
            t += '\n';
        }
    }
    // The summary heading and the kinds' lines appear only when the tree has any kind at all; an
    // identical comparison gives just the verdict.
    if (drzewo->topLevelItemCount() > 0) {
        t += tekstQ(52009) + '\n';
        for (int r = 0; r < drzewo->topLevelItemCount(); ++r)
            t += drzewo->topLevelItem(r)->text(0) + '\n';
    }
    // The verdict is always the last line, as in the tool's report.
    return t + okno.findChild<QLabel*>("WerdyktLabel")->text() + '\n';
}

// The tool's output is compared as UTF-8 bytes, so the window's text is converted the same way.
std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

class PrzegladTest : public TransferTest {
protected:
    // The current configuration changed in every way the comparison shows: rows of zones, a
    // relay and line elements, fields of the line packages and a sub-panel, assignment lists
    // emptied and added to.
    static void zmien(Centrala& c) {
        // The same message goes into three zones, converted to code page 1250 first.
        for (int z : {2, 9, 40}) c.strefy[z]->ustalKomunikat(utf8NaStronaKodowa("Kotłownia", 1250));
        c.strefy[11]->ustalWariant(3);
        c.pk[2]->ustalTyp(2);
        c.elementyLinii[20]->ustalTypZKodu(1);
        c.elementyLinii[30]->ustalTypZKodu(0);
        c.wio[3]->ustalWariant(1);
        c.hva[1]->ustalWariant(1);
        c.xrm[1]->ustalWariantPk(1);
        // The declared flag of item 2 is inverted, so it differs whatever its starting value.
        c.blc->ustalZadeklarowany(2, !c.blc->podajZadeklarowany(2));
        // Relay 2's assignments are removed and relay 3 gets a new one, giving one list emptied
        // and one added to.
        c.stos->usunPrzypisania(Stos::kodPk, 2, 0, 0);
        c.stos->dodajPrzypisanie(Stos::kodPk, 3, 0, Stos::trybStrefy, 77, 1, 0);
    }

    // x.ctr a populated configuration, y.ctr the same changed; x.ctr is the one open.
    void dwaPliki(int typ) {
        uruchomZCentrala(typ);
        x = plikKonfiguracji("x.ctr");
        zmien(*biezacaCentrala);
        y = sciezka("y.ctr");
        // y.ctr is saved from the changed configuration.
        ASSERT_EQ(zapiszKonfiguracje(y, *otoczenie), WynikPliku::ok);
        // Opening x.ctr again makes the current configuration match x.ctr before the comparison.
        oknoGlowne().otworzPlik(QString::fromStdString(x));
        // The record is cleared so that the checks see only the comparison's own entries.
        dialogi.zapis.clear();
    }

    std::string x, y;
};

TEST_F(PrzegladTest, TheComparisonWithAFileShowsAndSavesWhatTheToolsDiffReports) {
    dwaPliki(4);
    // A snapshot taken to show afterwards that the comparison changed nothing.
    const std::vector<std::uint8_t> przed = obrazKonfiguracji();
    const auto zmiany = biezacaCentrala->podajZmiany();
    // The tool's report for y against x: the file compared is A and the open configuration is B;
    // exit code 1 means it found differences.
    const Wynik cli = uruchom("diff " + y + " " + x);
    ASSERT_EQ(cli.kod, 1) << cli.wyjscie;
    // The same report written to a file, for the byte-for-byte check of the window's save.
    ASSERT_EQ(uruchom("diff " + y + " " + x + " -o " + sciezka("cli.txt")).kod, 1);

    QString wOknie, zrodlaA, zrodlaB;
    int strony = 0;
    dialogi.pliki = {QString::fromStdString(y)};
    // The window handler records the text and both source labels, saves to "okno" (which becomes
    // okno.txt), then queues a printer handler and prints.
    dialogi.okna = {[&](QDialog& okno) {
        wOknie = tekstOkna(okno);
        zrodlaA = okno.findChild<QLabel*>("ZrodloALabel")->text();
        zrodlaB = okno.findChild<QLabel*>("ZrodloBLabel")->text();
        dialogi.pliki = {sciezkaQ("okno")}; // typed without an extension
        kliknij("ZapiszButton")(okno);
        // Printed page by page as the printout is.
        dialogi.drukarki.push_back([&](QPrinter& drukarka) {
            drukarka.setOutputFormat(QPrinter::PdfFormat);
            drukarka.setOutputFileName(sciezkaQ("porownanie.pdf"));
            const int h =
                wysokoscLinii(czcionkaStalejSzerokosci().pointSize(), drukarka.logicalDpiY());
            const int linie = static_cast<int>(linieRaportu(cli.wyjscie).size());
            strony = rozmiescLinie(liniiNaStrone(drukarka.height(), h), linie).back().strona + 1;
            return true;
        });
        return kliknij("DrukujButton")(okno);
    }};
    akcja("PorownajZPlikiem1")->trigger();
    ASSERT_TRUE(dialogi.okna.empty());
    // The window shows exactly the tool's report.
    EXPECT_EQ(utf8(wOknie), cli.wyjscie);
    EXPECT_TRUE(identyczne(sciezka("okno.txt"), sciezka("cli.txt"))) << "byte for byte";
    EXPECT_TRUE(zrodlaA.endsWith(QString::fromStdString(y))) << zrodlaA.toStdString();
    EXPECT_TRUE(zrodlaB.contains(QString::fromStdString(x))) << zrodlaB.toStdString();
    EXPECT_EQ(dialogi.zapis, QStringList({"otworz: " + tekstQ(77015), "okno: TPorownanieForm",
                                          "zapisz: " + tekstQ(77014), "drukowanie"}));
    // More than one page, so the split into pages is really tested.
    ASSERT_GT(strony, 1);
    const QString pdf = QString::fromLatin1(SrodowiskoOkien::czytaj(sciezkaQ("porownanie.pdf")));
    // Page objects are counted in the PDF; the `\b` after "Page" leaves out "/Pages", since "s"
    // after "e" makes no word boundary there.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page\\b")), strony);
    // The user's configuration is as it was.
    EXPECT_EQ(obrazKonfiguracji(), przed);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), zmiany);

    // A configuration compared with its own file: identical.
    dialogi.zapis.clear();
    // The open configuration compared with its own file.
    dialogi.pliki = {QString::fromStdString(x)};
    dialogi.okna = {[&](QDialog& okno) {
        wOknie = tekstOkna(okno);
        return kliknij("ZamknijButton")(okno);
    }};
    akcja("PorownajZPlikiem1")->trigger();
    EXPECT_EQ(utf8(wOknie), uruchom("diff " + x + " " + x).wyjscie);
}

TEST_F(PrzegladTest, ReadingTheComparedFileLeavesTheFlagsAndTheOpenEditorsAlone) {
    dwaPliki(4);
    // A kind the user's configuration does not transfer now; a window kept beside the main one.
    Xrm::flagi.ustalPrzesylanie(0);
    akcja("PakietylinioweBLC1")->trigger();
    // The BLC editor must stay open beside the main window through the comparison.
    auto* blc = oknoGlowne().findChild<QDialog*>("TBlcForm");
    ASSERT_NE(blc, nullptr);
    dialogi.pliki = {QString::fromStdString(y)};
    dialogi.okna = {kliknij("ZamknijButton")};
    akcja("PorownajZPlikiem1")->trigger();
    EXPECT_EQ(Xrm::flagi.przesylanie, 0);
    EXPECT_TRUE(blc->isVisible());
    // Restored so that later tests start with the flag set.
    Xrm::flagi.ustalPrzesylanie(1);
}

TEST_F(PrzegladTest, FilesThatCannotBeComparedAreReportedAndNothingChanges) {
    uruchomZCentrala(4);
    const std::string pusta = sciezka("pusta.ctr");
    // An empty configuration saved as the base for the broken files.
    ASSERT_EQ(zapiszKonfiguracje(pusta, *otoczenie), WynikPliku::ok);
    auto d = *platform::czytajPlik(pusta);
    // Takes a copy and recomputes its trailer, high byte first; casting `s` keeps the low byte, as
    // `& 0xFF` does.
    const auto zSuma = [](std::vector<std::uint8_t> b) {
        const std::uint16_t s = sumaKontrolna(std::span(b).first(b.size() - 2));
        b[b.size() - 2] = static_cast<std::uint8_t>(s >> 8);
        b[b.size() - 1] = static_cast<std::uint8_t>(s);
        return b;
    };
    // The first relay's record made invalid, with the trailer fixed.
    auto rekord = d;
    const std::vector<std::uint8_t> poczatek = {74, 1, 1};
    const auto it = std::search(rekord.begin(), rekord.end(), poczatek.begin(), poczatek.end());
    ASSERT_NE(it, rekord.end());
    *(it + 3) = 9;
    ASSERT_TRUE(platform::zapiszPlik(sciezka("rekord.ctr"), zSuma(rekord)));
    auto suma = d;
    // The trailer is left unfixed, so the sum check fails and the file error window opens.
    suma[100] ^= 1;
    ASSERT_TRUE(platform::zapiszPlik(sciezka("suma.ctr"), suma));
    // The tool makes a file of another model; unlike the open command, the comparison offers no
    // switch but reports both model names.
    ASSERT_EQ(uruchom("new --model 7200 -o " + sciezka("7200.ctr")).kod, 0);
    // Cleared so that each case can check that the flag stays 0.
    biezacaCentrala->ustalZmiany(0);
    const std::vector<std::uint8_t> przed = obrazKonfiguracji();

    const struct {
        const char* plik;
        QString zapis;
    } przypadki[] = {
        {"rekord.ctr", "blad: " + sciezkaQ("rekord.ctr") + '\n' + formatujQ(78004, "PK nr 1", 3)},
        {"suma.ctr", "okno: TBladPlikuForm"},
        {"7200.ctr", "blad: " + formatujQ(52013, "CENTRALA MERAK 7200", "CENTRALA MERAK 7800")},
        {"brak.ctr", "blad: " + tekstQ(100) + sciezkaQ("brak.ctr") + "\nNo such file or directory"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ(p.plik)};
        // Any window that opens is closed; each case expects exactly two entries: the open dialog
        // and then the error.
        dialogi.okna = {zamknij};
        akcja("PorownajZPlikiem1")->trigger();
        ASSERT_EQ(dialogi.zapis.size(), 2) << dialogi.zapis.join('|').toStdString();
        EXPECT_EQ(dialogi.zapis[1], p.zapis);
        EXPECT_EQ(obrazKonfiguracji(), przed);
        EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
    }
}

TEST_F(PrzegladTest, TheComparisonWithThePanelReadsItBesideTheUsersConfiguration) {
    uruchomZCentrala(6);
    x = plikKonfiguracji("x.ctr");
    zmien(*biezacaCentrala);
    y = sciezka("y.ctr");
    ASSERT_EQ(zapiszKonfiguracje(y, *otoczenie), WynikPliku::ok);
    oknoGlowne().otworzPlik(QString::fromStdString(x));
    // The user's own changes stay unsaved through it all.
    biezacaCentrala->strefy[5]->ustalKomunikat("NIEZAPISANA");
    biezacaCentrala->ustalZmiany(1);
    // x2.ctr holds the configuration with that change; the flag is set again after the save, so
    // the later check for 1 tests the comparison rather than the save.
    ASSERT_EQ(zapiszKonfiguracje(sciezka("x2.ctr"), *otoczenie), WynikPliku::ok);
    biezacaCentrala->ustalZmiany(1);
    const std::vector<std::uint8_t> przed = obrazKonfiguracji();

    // The simulated panel is loaded from y.ctr.
    Symulator sym({"--model", "7200", "--from", y});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    // Refreshed after connecting, so that the panel command is enabled.
    oknoGlowne().odswiez();
    ASSERT_TRUE(akcja("PorownajZCentrala1")->isEnabled());
    dialogi.zapis.clear();
    QString wOknie, zrodloA;
    // The transfer window is run through first, then the comparison window is read and closed.
    dialogi.okna = {przeprowadz(), [&](QDialog& okno) {
                        wOknie = tekstOkna(okno);
                        zrodloA = okno.findChild<QLabel*>("ZrodloALabel")->text();
                        return kliknij("ZamknijButton")(okno);
                    }};
    akcja("PorownajZCentrala1")->trigger();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "okno: TPorownanieForm"}));
    // The panel holds y.ctr: the panel is A, the configuration B.
    EXPECT_EQ(utf8(wOknie), uruchom("diff " + y + " " + sciezka("x2.ctr")).wyjscie);
    EXPECT_TRUE(zrodloA.endsWith(tekstQ(77009)));
    EXPECT_EQ(obrazKonfiguracji(), przed);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    // The transmission type is back to Test once the read is over.
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);

    // A read ended part way: no comparison, the end window says how far it got.
    dialogi.zapis.clear();
    // The stop is clicked only on the first call, even if the handler runs again.
    bool przerwany = false;
    dialogi.okna = {przeprowadz([&przerwany](QDialog& okno) {
                        if (!przerwany) okno.findChild<QPushButton*>("ZakonczButton")->click();
                        przerwany = true;
                    }),
                    kliknij("ZakonczButton"), [](QDialog& okno) {
                        EXPECT_TRUE(tekstDopisku(okno).startsWith(tekstQ(18002)));
                        EXPECT_TRUE(
                            okno.findChild<QPushButton*>("ZakonczZZapisemButton")->isHidden());
                        return kliknij("OKButton")(okno);
                    }};
    akcja("PorownajZCentrala1")->trigger();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "okno: TTransPrzerwanaForm",
                                          "okno: TTransKoniecForm"}));
    EXPECT_EQ(obrazKonfiguracji(), przed);
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test);

    // A panel of another model is not read.
    dialogi.zapis.clear();
    // The detected model no longer matches the configuration's, so the read is refused before any
    // window opens and both model names are given.
    biezacaCentrala->ustalTypWykryty(4);
    akcja("PorownajZCentrala1")->trigger();
    EXPECT_EQ(utf8(dialogi.zapis.join('|')),
              utf8("blad: " + formatujQ(52013, "CENTRALA MERAK 7800", "CENTRALA MERAK 7200")));
}

TEST_F(PrzegladTest, ClosingTheApplicationDuringThePanelsReadEndsItAndAsksAboutTheUsersChanges) {
    uruchomZCentrala(6);
    plikKonfiguracji("x.ctr");
    Centrala* uzytkownika = biezacaCentrala;
    uzytkownika->ustalZmiany(1);
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    bool zamkniete = false;
    Centrala* pytanaO = nullptr;
    // Yes to the question asked when closing during the read (text 56005).
    dialogi.odpowiedzi = {true};
    // The first call closes the main window in the middle of the transfer.
    dialogi.okna = {przeprowadz([&](QDialog&) {
                        if (!zamkniete) oknoGlowne().close();
                        zamkniete = true;
                    }),
                    [&](QDialog& okno) {
                        pytanaO = biezacaCentrala;
                        return kliknij("BezZapisuButton")(okno);
                    }};
    akcja("PorownajZCentrala1")->trigger();
    // Waits up to 10000 ms for the main window to go.
    ASSERT_TRUE(czekajNa([this] { return !oknoGlowne().isVisible(); }, 10000));
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "pytanie: " + tekstQ(56005),
                                          "okno: TZapiszForm"}));
    // The question about unsaved changes is about the user's configuration.
    EXPECT_EQ(pytanaO, uzytkownika);
    EXPECT_EQ(biezacaCentrala, uzytkownika);
}

TEST_F(PrzegladTest, CsvExportsWriteWhatTheToolWrites) {
    dwaPliki(4);
    for (const char* co : {"devices", "zones"}) {
        SCOPED_TRACE(co);
        const bool urzadzenia = std::string(co) == "devices";
        const std::string cli = sciezka(urzadzenia ? "cli-u.csv" : "cli-s.csv");
        // The tool's own export, used as the reference file.
        ASSERT_EQ(uruchom("csv " + x + " --what " + co + " -o " + cli).kod, 0);
        dialogi.zapis.clear();
        // Typed without an extension; the file checked is the name plus ".csv".
        dialogi.pliki = {sciezkaQ(co)}; // typed without an extension
        akcja(urzadzenia ? "EksportUrzadzenCSV1" : "EksportStrefCSV1")->trigger();
        EXPECT_EQ(dialogi.zapis, QStringList({"zapisz: " + tekstQ(urzadzenia ? 77030 : 77031)}));
        EXPECT_TRUE(identyczne(sciezka(co) + ".csv", cli)) << "byte for byte";
    }
    // A target that cannot be made: the system's reason.
    dialogi.zapis.clear();
    // The "brak" directory does not exist, so the export cannot create the file.
    dialogi.pliki = {sciezkaQ("brak/strefy.csv")};
    akcja("EksportStrefCSV1")->trigger();
    ASSERT_EQ(dialogi.zapis.size(), 2);
    EXPECT_EQ(dialogi.zapis[1], "blad: " + tekstQ(78002) + '\n' + sciezkaQ("brak/strefy.csv") +
                                    "\nNo such file or directory");
}

TEST_F(PrzegladTest, AWriteWithErrorsIsAskedOnceMore) {
    uruchomZCentrala(6);
    // Two WIO with one logical number: an error of the check.
    for (int i : {0, 1}) {
        biezacaCentrala->elementyLinii[i]->ustalTypZKodu(64);
        biezacaCentrala->elementyLinii[i]->podajTyp().ustalNumer(5);
    }
    QBrush kolor;
    dialogi.okna = {[&](QDialog& okno) {
        // Shown so that the table's visibility can be checked.
        okno.show();
        okno.findChild<QPushButton*>("UstawieniaButton")->click();
        auto* tabela = okno.findChild<TabelaUwag*>("KontrolaTabela");
        EXPECT_TRUE(tabela->isVisible());
        EXPECT_EQ(tabela->rowCount(), 1);
        EXPECT_TRUE(tabela->czyBlad(0));
        kolor = tabela->item(0, TabelaUwag::kolumnaOpisu)->foreground();
        return kliknij("TakButton")(okno);
    }};
    // No to the second question: nothing is sent.
    dialogi.odpowiedzi = {false};
    polecenia().zapisz();
    // In red.
    EXPECT_EQ(kolor.style(), Qt::SolidPattern);
    // Red, with green at 0.
    EXPECT_GT(kolor.color().red(), 150);
    EXPECT_EQ(kolor.color().green(), 0);
    EXPECT_EQ(dialogi.zapis,
              QStringList({"okno: TWyslKonfForm", "pytanie: " + formatujQ(78001, 1)}));
    EXPECT_EQ(transmisja->podajTypTransmisji(), typTransmisji::Test) << "nothing was sent";

    // Yes: the write goes on to the transmission window.
    dialogi.zapis.clear();
    // The findings window gets Yes, the transmission window is rejected, and the end window gets
    // OK.
    dialogi.okna = {kliknij("TakButton"), [](QDialog&) { return int(QDialog::Rejected); },
                    kliknij("OKButton")};
    dialogi.odpowiedzi = {true};
    polecenia().zapisz();
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TWyslKonfForm", "pytanie: " + formatujQ(78001, 1),
                                          "okno: TTransmisjaForm", "okno: TTransKoniecForm"}));
}

} // namespace
