// The CSV import of the main window: the preview shows what the tool's diff reports between the
// file before and after the import, applying it gives the bytes the tool's import writes, and
// cancelling, a refused table or a table that changes nothing leave the configuration and its
// changed flag as they were. Nothing is imported while a transfer runs.
#include "tests/ui/transfer_testowy.h"

#include "elements/lines/element.h"
#include "report/kontrola.h"
#include "srodowisko_okien.h"
#include "ui/kontrola_form.h"
#include "ui/kopia_odzyskiwania.h"
#include "ui/polecenia_przegladu.h"
#include "ui/tabela_odmow.h"
#include "ui/tabela_uwag.h"
#include "ui/teksty_qt.h"
#include "wspolne/uruchom_cli.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <fstream>

namespace {

// The comparison tree as the diff report words it: each changed object with its lines and a blank
// line, then the kinds' counts under the summary heading.
QString tekstDrzewa(QDialog& okno) {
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
    if (drzewo->topLevelItemCount() > 0) {
        t += tekstQ(52009) + '\n';
        for (int r = 0; r < drzewo->topLevelItemCount(); ++r)
            t += drzewo->topLevelItem(r)->text(0) + '\n';
    }
    return t;
}

QString napis(QDialog& okno, const char* etykieta) {
    return okno.findChild<QLabel*>(etykieta)->text();
}

bool wybrane(QDialog& okno, const char* radio) {
    return okno.findChild<QRadioButton*>(radio)->isChecked();
}

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// A schedule of devices as a spreadsheet in English writes it: semicolons, a byte order mark. It
// clears the WIO at line 1 address 1, gives a detector another zone and group, and a call point
// another zone.
const std::string urzadzenia = "\xEF\xBB\xBF"
                               "Line;Address;Type code;Zone or logical number;Group\n"
                               "1;1;0;;\n"
                               "1;9;2;12;B\n"
                               "2;20;1;40;\n";
// Zones with Polish columns and commas: a variant and a message.
const std::string strefy = "Strefa,Wariant,\"Komunikat, wiersz 1\",\"Komunikat, wiersz 2\"\r\n"
                           "12,3,KOTŁOWNIA,Piętro -1\r\n"
                           "40,,Hala B,\r\n";

class ImportOknoTest : public TransferTest {
protected:
    void zapiszTekst(const char* nazwa, const std::string& tekst) {
        std::ofstream(sciezka(nazwa), std::ios::binary) << tekst;
    }
    PoleceniaPrzegladu& przeglad() { return oknoGlowne().podajPoleceniaPrzegladu(); }

    // A populated 7800 in x.ctr, open, with nothing unsaved; the recovery copy is this run's.
    void otwartyPlik() {
        uruchomZCentrala(4);
        dodajBiblioteke();
        x = plikKonfiguracji("x.ctr");
        oknoGlowne().otworzPlik(QString::fromStdString(x));
        biezacaCentrala->ustalZmiany(0);
        oknoGlowne().zaproponujOdzyskanie();
        dialogi.zapis.clear();
    }

    std::string x;
};

TEST_F(ImportOknoTest, ThePreviewShowsTheToolsDiffAndApplyingWritesWhatTheToolsImportWrites) {
    otwartyPlik();
    const struct {
        const char* plik;
        const std::string& csv;
        const char* opcja;
        const char* radio;
        int rodzaj; // the kind's name in the count line
        int zmienione;
    } tabele[] = {
        {"urzadzenia.csv", urzadzenia, "--devices", "UrzadzeniaRadio", 52030, 3},
        {"strefy.csv", strefy, "--zones", "StrefyRadio", 52031, 2},
    };
    for (const auto& t : tabele) {
        SCOPED_TRACE(t.plik);
        // Each table against the file as it is on disk.
        oknoGlowne().otworzPlik(QString::fromStdString(x));
        biezacaCentrala->ustalZmiany(0);
        przeglad().sprawdz();
        zapiszTekst(t.plik, t.csv);
        const std::string po = sciezka("po.ctr");
        const Wynik cli =
            uruchom("import " + x + " " + t.opcja + " " + sciezka(t.plik) + " -o " + po);
        ASSERT_EQ(cli.kod, 0) << cli.wyjscie;
        EXPECT_EQ(cli.wyjscie,
                  utf8(formatujQ(52010, ::tekst(t.rodzaj).c_str(), t.zmienione)) + '\n');
        const Wynik diff = uruchom("diff " + x + " " + po);
        ASSERT_EQ(diff.kod, 1) << diff.wyjscie;

        QString wOknie, podsumowanie, zrodloB;
        bool radio = false, bezNapisuZamknij = false;
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ(t.plik)};
        dialogi.okna = {[&](QDialog& okno) {
            radio = wybrane(okno, t.radio);
            EXPECT_EQ(napis(okno, "RozpoznanieLabel"), tekstQ(79008));
            wOknie = tekstDrzewa(okno);
            podsumowanie = napis(okno, "PodsumowanieLabel");
            zrodloB = napis(okno, "ZrodloBLabel");
            bezNapisuZamknij =
                okno.findChild<QPushButton*>("AnulujButton")->text() == tekstQ(79011);
            // Nothing changes while the preview is shown.
            EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
            return kliknij("ZastosujButton")(okno);
        }};
        akcja("ImportCSV1")->trigger();
        EXPECT_EQ(dialogi.zapis, QStringList({"otworz: " + tekstQ(79002), "okno: TImportCsvForm"}));
        EXPECT_TRUE(radio) << "the table told by its header";
        EXPECT_TRUE(bezNapisuZamknij);
        // The tool's diff closes with its verdict, which the preview's summary stands in for.
        EXPECT_EQ(utf8(wOknie + tekstQ(52012) + '\n'), diff.wyjscie);
        EXPECT_EQ(podsumowanie, formatujQ(79013, t.zmienione));
        EXPECT_TRUE(zrodloB.endsWith(sciezkaQ(t.plik))) << zrodloB.toStdString();

        // Applied: the bytes the tool saved, the configuration changed and kept for recovery,
        // the open check window showing the findings of the configuration as it is now.
        EXPECT_EQ(obrazKonfiguracji(), *platform::czytajPlik(po));
        EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
        EXPECT_EQ(platform::czytajPlik(
                      QFile::encodeName(oknoGlowne().podajKopie().sciezkaKopii()).toStdString()),
                  obrazKonfiguracji());
        const auto* uwagi = przeglad().podajKontrole()->findChild<TabelaUwag*>();
        EXPECT_EQ(uwagi->rowCount(),
                  static_cast<int>(sprawdzKonfiguracje(*biezacaCentrala).size()));
    }
    // The cleared WIO left its record without a device: the check window says so at once.
    oknoGlowne().otworzPlik(QString::fromStdString(x));
    const int przed = przeglad().podajKontrole()->findChild<TabelaUwag*>()->rowCount();
    dialogi.pliki = {sciezkaQ("urzadzenia.csv")};
    dialogi.okna = {kliknij("ZastosujButton")};
    akcja("ImportCSV1")->trigger();
    EXPECT_GT(przeglad().podajKontrole()->findChild<TabelaUwag*>()->rowCount(), przed);
}

TEST_F(ImportOknoTest, CancellingOrARefusedTableChangesNothing) {
    otwartyPlik();
    const std::vector<std::uint8_t> obraz = obrazKonfiguracji();
    zapiszTekst("urzadzenia.csv", urzadzenia);
    // A line outside the model, an unknown type, a zone outside the model, an address twice and
    // a factory number of another type.
    const std::string bledna =
        "Linia,Adres,Typ,Kod typu,Numer fabryczny,Strefa lub numer logiczny\r\n"
        "9,1,,2,,12\r\n1,9,KFX-999,,,12\r\n1,10,,1,,2000\r\n1,10,,1,,12\r\n"
        "2,20,,2,01000Y000000,40\r\n";
    zapiszTekst("bledna.csv", bledna);
    const Wynik cli = uruchom("import " + x + " --devices " + sciezka("bledna.csv"));
    ASSERT_EQ(cli.kod, 1) << cli.wyjscie;

    for (bool zmiany : {false, true}) {
        SCOPED_TRACE(zmiany);
        biezacaCentrala->ustalZmiany(zmiany ? 1 : 0);
        // Cancelled after the preview.
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ("urzadzenia.csv")};
        dialogi.okna = {kliknij("AnulujButton")};
        akcja("ImportCSV1")->trigger();
        EXPECT_EQ(dialogi.zapis, QStringList({"otworz: " + tekstQ(79002), "okno: TImportCsvForm"}));
        EXPECT_EQ(obrazKonfiguracji(), obraz);
        EXPECT_EQ(biezacaCentrala->podajZmiany(), zmiany ? 1 : 0);

        // Refused: every refusal listed as the tool lists it, nothing to apply.
        QStringList wierszeCli;
        for (const QString& l : QString::fromStdString(cli.wyjscie).split('\n'))
            if (l.startsWith(sciezkaQ("bledna.csv") + ": ")) wierszeCli << l;
        ASSERT_EQ(wierszeCli.size(), 5) << cli.wyjscie;
        dialogi.pliki = {sciezkaQ("bledna.csv")};
        dialogi.okna = {[&](QDialog& okno) {
            auto* tabela = okno.findChild<TabelaOdmow*>();
            EXPECT_TRUE(tabela->isVisibleTo(&okno));
            EXPECT_FALSE(okno.findChild<QTreeWidget*>("DrzewoPorownania")->isVisibleTo(&okno));
            EXPECT_FALSE(okno.findChild<QPushButton*>("ZastosujButton")->isVisibleTo(&okno));
            EXPECT_EQ(okno.findChild<QPushButton*>("AnulujButton")->text(), tekstQ(77012));
            EXPECT_EQ(napis(okno, "PodsumowanieLabel"), formatujQ(79015, 5));
            EXPECT_EQ(tabela->rowCount(), 5);
            for (int w = 0; w < tabela->rowCount() && w < wierszeCli.size(); ++w) {
                // Row, column, its name and the reason; the whole as the tool prints it.
                const QString opis = tabela->item(w, TabelaOdmow::kolumnaWiersza)->toolTip();
                EXPECT_EQ(sciezkaQ("bledna.csv") + ": " + opis, wierszeCli[w]);
                const auto komorka = [&](int k) {
                    return zQString(tabela->item(w, k)->text()).value_or("");
                };
                EXPECT_EQ(opis, formatujQ(58001, std::stoi(komorka(TabelaOdmow::kolumnaWiersza)),
                                          std::stoi(komorka(TabelaOdmow::kolumnaNumeru)),
                                          komorka(TabelaOdmow::kolumnaNazwy).c_str(),
                                          komorka(TabelaOdmow::kolumnaPowodu).c_str()));
            }
            // Even a click on the hidden button applies nothing.
            okno.findChild<QPushButton*>("ZastosujButton")->click();
            EXPECT_FALSE(okno.result() == QDialog::Accepted);
            return kliknij("AnulujButton")(okno);
        }};
        akcja("ImportCSV1")->trigger();
        EXPECT_TRUE(dialogi.okna.empty());
        EXPECT_EQ(obrazKonfiguracji(), obraz);
        EXPECT_EQ(biezacaCentrala->podajZmiany(), zmiany ? 1 : 0);
    }

    // A file that cannot be read: the system's reason, and no preview.
    dialogi.zapis.clear();
    dialogi.pliki = {sciezkaQ("brak.csv")};
    akcja("ImportCSV1")->trigger();
    EXPECT_EQ(dialogi.zapis, QStringList({"otworz: " + tekstQ(79002),
                                          "blad: " + tekstQ(100) + sciezkaQ("brak.csv") +
                                              "\nNo such file or directory"}));
    EXPECT_EQ(obrazKonfiguracji(), obraz);
}

TEST_F(ImportOknoTest, AnExportedTableImportedAgainChangesNothing) {
    otwartyPlik();
    const std::vector<std::uint8_t> obraz = obrazKonfiguracji();
    for (const char* eksport : {"EksportUrzadzenCSV1", "EksportStrefCSV1"}) {
        SCOPED_TRACE(eksport);
        dialogi.pliki = {sciezkaQ("tabela.csv")};
        akcja(eksport)->trigger();
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ("tabela.csv")};
        dialogi.okna = {[&](QDialog& okno) {
            EXPECT_EQ(napis(okno, "PodsumowanieLabel"), tekstQ(79014));
            EXPECT_FALSE(okno.findChild<QPushButton*>("ZastosujButton")->isVisibleTo(&okno));
            EXPECT_EQ(okno.findChild<QTreeWidget*>("DrzewoPorownania")->topLevelItemCount(), 0);
            return kliknij("AnulujButton")(okno);
        }};
        akcja("ImportCSV1")->trigger();
        EXPECT_EQ(dialogi.zapis, QStringList({"otworz: " + tekstQ(79002), "okno: TImportCsvForm"}));
    }
    EXPECT_EQ(obrazKonfiguracji(), obraz);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
}

TEST_F(ImportOknoTest, TheTableIsToldByItsHeaderAndMayBeChosen) {
    otwartyPlik();
    zapiszTekst("strefy.csv", strefy);
    zapiszTekst("nieznana.csv", "Numer;Opis\n1;x\n");
    dialogi.pliki = {sciezkaQ("strefy.csv")};
    dialogi.okna = {[&](QDialog& okno) {
        EXPECT_TRUE(wybrane(okno, "StrefyRadio"));
        const QString zmiany = tekstDrzewa(okno);
        // Read as a table of devices its columns are refused; as zones again, the same changes.
        okno.findChild<QRadioButton*>("UrzadzeniaRadio")->click();
        EXPECT_FALSE(okno.findChild<QLabel*>("RozpoznanieLabel")->isVisibleTo(&okno));
        EXPECT_TRUE(okno.findChild<TabelaOdmow*>()->isVisibleTo(&okno));
        EXPECT_GT(okno.findChild<TabelaOdmow*>()->rowCount(), 0);
        EXPECT_FALSE(okno.findChild<QPushButton*>("ZastosujButton")->isVisibleTo(&okno));
        okno.findChild<QRadioButton*>("StrefyRadio")->click();
        EXPECT_TRUE(okno.findChild<QPushButton*>("ZastosujButton")->isVisibleTo(&okno));
        EXPECT_EQ(tekstDrzewa(okno), zmiany);
        return kliknij("AnulujButton")(okno);
    }};
    akcja("ImportCSV1")->trigger();
    // A header of neither table: the window asks for the choice.
    dialogi.pliki = {sciezkaQ("nieznana.csv")};
    dialogi.okna = {[&](QDialog& okno) {
        EXPECT_EQ(napis(okno, "RozpoznanieLabel"), tekstQ(79009));
        EXPECT_TRUE(wybrane(okno, "UrzadzeniaRadio"));
        return kliknij("AnulujButton")(okno);
    }};
    akcja("ImportCSV1")->trigger();
    EXPECT_TRUE(dialogi.okna.empty());
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
}

// A configuration built in the editors and never saved keeps records a file would give back
// otherwise (an empty address's mode): the preview still shows the import's changes alone.
TEST_F(ImportOknoTest, ThePreviewOfAnUnsavedConfigurationShowsOnlyTheImportsChanges) {
    uruchomZCentrala(4);
    Element& e = *biezacaCentrala->elementyLinii[3];
    ASSERT_EQ(e.ustalTypZKodu(2), 0);
    e.podajTyp().ustalNumer(7);
    ASSERT_EQ(biezacaCentrala->elementyLinii[5]->ustalTypZKodu(0), 0);
    biezacaCentrala->ustalZmiany(1);
    zapiszTekst("jeden.csv", "Linia;Adres;Kod typu;Strefa lub numer logiczny\n1;4;2;8\n");
    int rodzaje = -1, obiekty = -1;
    dialogi.pliki = {sciezkaQ("jeden.csv")};
    dialogi.okna = {[&](QDialog& okno) {
        const auto* drzewo = okno.findChild<QTreeWidget*>("DrzewoPorownania");
        rodzaje = drzewo->topLevelItemCount();
        obiekty = rodzaje > 0 ? drzewo->topLevelItem(0)->childCount() : 0;
        EXPECT_EQ(napis(okno, "PodsumowanieLabel"), formatujQ(79013, 1));
        return kliknij("ZastosujButton")(okno);
    }};
    akcja("ImportCSV1")->trigger();
    EXPECT_EQ(rodzaje, 1);
    EXPECT_EQ(obiekty, 1);
    EXPECT_EQ(e.podajTyp().podajNumer(), 8);
}

TEST_F(ImportOknoTest, NothingIsImportedWhileATransferRuns) {
    uruchomZCentrala(6);
    plikKonfiguracji("x.ctr");
    biezacaCentrala->ustalZmiany(0);
    const std::vector<std::uint8_t> obraz = obrazKonfiguracji();
    Symulator sym({"--model", "7200"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    oknoGlowne().odswiez();
    EXPECT_TRUE(akcja("ImportCSV1")->isEnabled());
    bool sprawdzone = false, wlaczona = true;
    dialogi.okna = {przeprowadz([&](QDialog& okno) {
                        if (sprawdzone) return;
                        sprawdzone = true;
                        oknoGlowne().odswiez();
                        wlaczona = akcja("ImportCSV1")->isEnabled();
                        // Reached some other way, the command refuses before asking for a file.
                        przeglad().importujCsv();
                        okno.findChild<QPushButton*>("ZakonczButton")->click();
                    }),
                    kliknij("ZakonczButton"), kliknij("OKButton")};
    akcja("PorownajZCentrala1")->trigger();
    EXPECT_FALSE(wlaczona);
    EXPECT_EQ(dialogi.zapis, QStringList({"okno: TTransmisjaForm", "blad: " + tekstQ(79021),
                                          "okno: TTransPrzerwanaForm", "okno: TTransKoniecForm"}));
    EXPECT_EQ(obrazKonfiguracji(), obraz);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
    oknoGlowne().odswiez();
    EXPECT_TRUE(akcja("ImportCSV1")->isEnabled());
}

} // namespace
