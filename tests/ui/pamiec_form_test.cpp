// Reading the event and alarm memory through the windows: the range window's numbering from the
// newest event and its refusals, the read of the chosen entries, the listing saved as text and
// exported as XML, the alarm memory newest first, and an entry the panel answers wrongly, named
// by its event number and skipped.
#include "tests/ui/panel_w_tescie.h"
#include "tests/ui/transfer_testowy.h"

#include "comm/ramka.h"
#include "memory/pamiec_zdarzen.h"
#include "sim/ramka_odpowiedzi.h"
#include "ui/ile_zdarzen_form.h"
#include "ui/teksty_qt.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Finds a line edit of the dialog by object name; gives null when there is none.
QLineEdit* pole(QDialog& okno, const char* nazwa) {
    return okno.findChild<QLineEdit*>(nazwa);
}

// The range window once the panel's count is in: `pierwsze` in the lower edit, `ostatnie` in
// the upper one, then "&Odczyt".
std::function<int(QDialog&)> zakres(QString pierwsze = {}, QString ostatnie = {}) {
    // The strings are captured by value because the lambda runs later, when the range window
    // opens. An empty argument leaves that edit's own text.
    return [pierwsze, ostatnie](QDialog& d) {
        auto& okno = dynamic_cast<TIleZdarzenForm&>(d);
        okno.show();
        // The read button stays disabled while the window waits for the panel's count; czekajNa
        // allows up to 30000 ms for the wait to end.
        EXPECT_FALSE(okno.findChild<QPushButton*>("OdczytButton")->isEnabled());
        EXPECT_TRUE(czekajNa([&] { return !okno.czyCzeka(); }, 30000));
        if (!pierwsze.isEmpty()) pole(okno, "PierwszeEdit")->setText(pierwsze);
        if (!ostatnie.isEmpty()) pole(okno, "OstatnieEdit")->setText(ostatnie);
        okno.findChild<QPushButton*>("OdczytButton")->click();
        okno.hide();
        return okno.result();
    };
}

// A file's text: the XML is UTF-8, the listing is in the code page of the texts.
QString czytaj(const QString& sciezka, bool utf8 = true) {
    // An unreadable file gives an empty string, so the comparison fails instead of the test
    // stopping.
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return utf8 ? QString::fromUtf8(b) : naQString(b.toStdString());
}

// Reuses TransferTest, which supplies polacz, przeprowadz and the simulator connection.
class PamiecTest : public TransferTest {};

// Events are numbered from the newest, so with 50 entries event n is entry 51 - n. Events 3 to 10
// are therefore entries 48 down to 41, read from 41 upward.
TEST_F(PamiecTest, EventsThreeToTenOfFiftyAreEntries41To48) {
    uruchomZCentrala(4);
    Symulator sym({"--model", "7800", "--events", "50", "--alarms", "20"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    oknoGlowne().odswiez();
    ASSERT_TRUE(akcja("OdczytPamieciZdarzen")->isEnabled());
    QString listing;
    // File answers are used in order: first the listing's base name, which becomes zdarzenia.txt,
    // then the XML path.
    dialogi.pliki = {sciezkaQ("zdarzenia"), sciezkaQ("zdarzenia.xml")};
    dialogi.okna = {[](QDialog& d) {
                        auto& okno = dynamic_cast<TIleZdarzenForm&>(d);
                        okno.show();
                        EXPECT_EQ(okno.windowTitle(), tekstQ(21001));
                        // Before the count arrives the lower edit holds 0; once it is in, 1 to 50
                        // fills the whole range.
                        EXPECT_EQ(pole(okno, "PierwszeEdit")->text(), "0");
                        EXPECT_TRUE(czekajNa([&] { return !okno.czyCzeka(); }, 30000));
                        EXPECT_EQ(okno.findChild<QLabel*>("LiczbaLabel")->text(), "50");
                        EXPECT_EQ(pole(okno, "PierwszeEdit")->text(), "1");
                        EXPECT_EQ(pole(okno, "OstatnieEdit")->text(), "50");
                        // A refused number keeps the window, with the focus in its edit.
                        const struct {
                            const char *pierwsze, *ostatnie, *odrzucone;
                        } zle[] = {{"0", "10", "PierwszeEdit"},
                                   {"3", "51", "OstatnieEdit"},
                                   {"11", "10", "PierwszeEdit"},
                                   {"", "10", "PierwszeEdit"}};
                        for (const auto& z : zle) {
                            pole(okno, "PierwszeEdit")->setText(z.pierwsze);
                            pole(okno, "OstatnieEdit")->setText(z.ostatnie);
                            okno.findChild<QPushButton*>("OdczytButton")->click();
                            EXPECT_TRUE(okno.isVisible()) << z.pierwsze << " " << z.ostatnie;
                            EXPECT_EQ(okno.focusWidget(), pole(okno, z.odrzucone))
                                << z.pierwsze << " " << z.ostatnie;
                        }
                        pole(okno, "PierwszeEdit")->setText("3");
                        pole(okno, "OstatnieEdit")->setText("10");
                        okno.findChild<QPushButton*>("OdczytButton")->click();
                        EXPECT_FALSE(okno.isVisible());
                        return okno.result();
                    },
                    przeprowadz(), kliknij("OKButton"),
                    [&listing](QDialog& okno) {
                        okno.show();
                        listing = okno.findChild<QPlainTextEdit*>("RichEdit1")->toPlainText();
                        // With DoPlikuCheckBox checked, DrukujButton writes the text file that is
                        // compared with the listing below.
                        okno.findChild<QCheckBox*>("DoPlikuCheckBox")->setChecked(true);
                        okno.findChild<QPushButton*>("DrukujButton")->click();
                        okno.findChild<QPushButton*>("XmlButton")->click();
                        return kliknij("AnulujButton")(okno);
                    }};
    akcja("OdczytPamieciZdarzen")->trigger();
    // An empty script means every expected window appeared and used up its handler.
    ASSERT_TRUE(dialogi.okna.empty());
    ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pamiecZdarzen->podajZdarzenie(i)->podajNumer(), 41 + i);

    const QStringList linie = listing.split('\n');
    ASSERT_GT(linie.size(), 4);
    // The header lines are the panel name, text 373, a line starting with text 375 and a blank
    // line. Event 10, the oldest chosen, comes first.
    EXPECT_EQ(linie[0], naQString(biezacaCentrala->podajNazweCentrali()));
    EXPECT_EQ(linie[1], tekstQ(373));
    EXPECT_TRUE(linie[2].startsWith(tekstQ(375)));
    EXPECT_EQ(linie[3], "");
    EXPECT_EQ(linie[4], "---10---");
    for (int n = 3; n <= 10; ++n) EXPECT_TRUE(linie.contains(QString("---%1---").arg(n))) << n;
    EXPECT_FALSE(linie.contains("---2---"));
    EXPECT_FALSE(linie.contains("---11---"));

    // The text file holds the listing line for line; the XML lists the events in reading order.
    EXPECT_EQ(czytaj(sciezkaQ("zdarzenia.txt"), false), listing + '\n');
    const QString xml = czytaj(sciezkaQ("zdarzenia.xml"));
    EXPECT_TRUE(xml.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><event_memory><event><nr>10</nr>"))
        << xml.left(120).toStdString();
    EXPECT_EQ(xml.count("<event>"), 8);
    EXPECT_TRUE(xml.endsWith("</event_memory>"));
    // The file dialogs leave the test directory as the last directory used.
    EXPECT_EQ(plik->podajOstatniKatalog(), katalog.string());
}

// A range window left untouched reads the whole alarm memory, all 20 entries here.
TEST_F(PamiecTest, AlarmsAreReadWholeByDefaultAndListedNewestFirst) {
    uruchomZCentrala(4);
    Symulator sym({"--model", "7800", "--events", "50", "--alarms", "20"});
    ASSERT_TRUE(polacz(sym.pierwszaLinia()));
    oknoGlowne().odswiez();
    ASSERT_TRUE(akcja("OdczytPamieciAlarmow")->isEnabled());
    dialogi.pliki = {sciezkaQ("alarmy.xml")};
    QString listing;
    dialogi.okna = {zakres(), przeprowadz(), kliknij("OKButton"), [&listing](QDialog& okno) {
                        okno.show();
                        listing = okno.findChild<QPlainTextEdit*>("RichEdit1")->toPlainText();
                        okno.findChild<QPushButton*>("XmlButton")->click();
                        return kliknij("AnulujButton")(okno);
                    }};
    akcja("OdczytPamieciAlarmow")->trigger();
    ASSERT_TRUE(dialogi.okna.empty());
    ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 20);
    EXPECT_EQ(pamiecZdarzen->podajZdarzenie(0)->podajNumer(), 0);
    const QStringList linie = listing.split('\n');
    ASSERT_GT(linie.size(), 4);
    EXPECT_EQ(linie[1], tekstQ(374));
    EXPECT_EQ(linie[4], "20"); // the newest alarm's first line is its number
    const QString xml = czytaj(sciezkaQ("alarmy.xml"));
    EXPECT_TRUE(xml.contains("<alarm_memory><event><nr>20</nr>")) << xml.left(120).toStdString();
    EXPECT_EQ(xml.count("<event>"), 20);
    // Alarm 20 comes before alarm 1 in the XML, so the export keeps newest-first order.
    EXPECT_LT(xml.indexOf("<nr>20</nr>"), xml.indexOf("<nr>1</nr>"));
}

// The test panel answers normally except for the memory query on entry 45, which gets a
// substituted record.
TEST_F(PamiecTest, AnEntryAnsweredWronglyIsNamedByItsEventNumberAndSkipped) {
    uruchomZCentrala(4);
    sim::UstawieniaPanelu u;
    u.liczbaZdarzen = 50;
    PanelWTescie panel(u);
    ASSERT_TRUE(polacz(panel.port()));
    // Entry 45 (event 6 counted from the newest) comes back under another number.
    panel.ustalPodmiane([](std::span<const std::uint8_t> z) -> std::optional<Bajty> {
        // Returning nullopt leaves the frame to the panel's normal answer; only memory queries are
        // inspected.
        if (z[ramka::offNrFunkcji] != ramka::nrZapytaniaPamieci) return std::nullopt;
        const auto d = z.subspan(ramka::offDane);
        // The entry number is read big-endian from data bytes 1 and 2: 0 and 45 give entry 45.
        if ((d[1] << 8 | d[2]) != 45) return std::nullopt;
        const Bajty rekord = {0, 0, 7, 0, 50, 'x', 0};
        // The substitute answer is built with model 4's flags under the memory-state reply number.
        return sim::zbudujOdpowiedz(sim::flagiTypuCentrali(4), ramka::nrOdpowiedziStanuPamieci,
                                    rekord);
    });
    QElapsedTimer odTiku;
    odTiku.start();
    // Range errors wait seven retry ticks: they come at once here.
    const auto przyspiesz = [&](QDialog&) {
        // While an error counter is non-zero and more than 100 ms have passed since the last tick,
        // the retry timer is ticked by hand; przeprowadz receives this callback.
        if (transmisja->sprawdzLicznikiBledowMin() != 0 && odTiku.elapsed() > 100) {
            otoczenie->podajTimerPonowienia().tik();
            odTiku.restart();
        }
    };
    QString listing;
    dialogi.okna = {zakres("3", "10"), przeprowadz(przyspiesz),
                    [&panel](QDialog& okno) {
                        // The error window names entry 45 by its event number: 51 - 45 = 6.
                        EXPECT_EQ(okno.findChild<QLineEdit*>("NazwaEdit")->text(),
                                  tekstQ(372) + "6");
                        // The substitution is removed before skipping, so the remaining entries
                        // are answered normally.
                        panel.ustalPodmiane({});
                        return kliknij("PominButton")(okno);
                    },
                    kliknij("OKButton"),
                    [&listing](QDialog& okno) {
                        okno.show();
                        listing = okno.findChild<QPlainTextEdit*>("RichEdit1")->toPlainText();
                        return kliknij("AnulujButton")(okno);
                    }};
    // The read is started through polecenia directly instead of the menu action.
    polecenia().odczytajPamiec(PamiecZdarzen::pamiecZdarzenRodzaj);
    ASSERT_TRUE(dialogi.okna.empty()) << dialogi.zapis.join(", ").toStdString();
    // Eight entries were asked for and one was skipped, which leaves 7. Indices 3 and 4 therefore
    // jump from entry 44 to entry 46.
    ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 7);
    EXPECT_EQ(pamiecZdarzen->podajZdarzenie(3)->podajNumer(), 44);
    EXPECT_EQ(pamiecZdarzen->podajZdarzenie(4)->podajNumer(), 46);
    EXPECT_FALSE(listing.contains("---6---"));
    EXPECT_TRUE(listing.contains("---5---"));
    EXPECT_TRUE(listing.contains("---7---"));
}

} // namespace
