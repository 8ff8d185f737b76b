// A configuration made only through the windows saves to the same .ctr bytes as the same
// configuration made through the records' setters.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "core/plik_konfiguracji.h"
#include "dialogi_skryptowane.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/wio.h"
#include "lang/formatowanie.h"
#include "lang/kodowanie.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/okno_edytora.h"
#include "ui/przypisane_strefy.h"
#include "ui/strefy_dodaj2_form.h"
#include "ui/strefy_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"

namespace fs = std::filesystem;

namespace {

// Contains Polish letters and & < >. On the setter side the text goes through utf8NaStronaKodowa
// to code page 1250, so equal bytes show that the window encodes it the same way.
const QString linia1 = QString::fromUtf8("Hala Łódź & <sprężarki>");
const QString linia2 = QString::fromUtf8("Wejście B");

std::vector<char> bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Selecting all makes the typed text replace the current entry. editingFinished is emitted by hand
// because key clicks alone emit it only on Return or loss of focus.
void wpisz(QComboBox* k, const QString& tekst) {
    k->lineEdit()->selectAll();
    QTest::keyClicks(k->lineEdit(), tekst);
    emit k->lineEdit()->editingFinished();
}

// Typed character by character, Polish letters included.
void wpiszTekst(QLineEdit* pole, const QString& tekst) {
    pole->setFocus();
    for (QChar z : tekst) {
        // Key code 0 with the character as text delivers letters such as Ł that have no key of
        // their own.
        QKeyEvent wcisniecie(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
        QApplication::sendEvent(pole, &wcisniecie);
    }
}

void klik(QWidget& okno, const char* nazwa) {
    auto* b = okno.findChild<QPushButton*>(nazwa);
    // An ASSERT in a void helper ends only this helper. The test goes on and records the failure.
    ASSERT_NE(b, nullptr) << nazwa;
    b->click();
}

// An output editor's part that this test needs: the working stack with one source's zones.
class EdytorWyjscia : public OknoEdytora {
public:
    EdytorWyjscia(UslugiDialogow& d) : OknoEdytora(nullptr, d), strefy(d, stosRoboczy(), this) {
        // The source key kodWio, 4, 0, 0 is the same one przezSettery passes to dodajPrzypisanie,
        // so both sides edit the same stack entries.
        strefy.ustal(PrzypisaneStrefy::Zrodlo{.klucz = {Stos::kodWio, 4, 0, 0}}, true);
    }
    // Commits the working stack to the configuration.
    void ok() { zatwierdz(); }
    PrzypisaneStrefy strefy;

protected:
    void zapiszKopie() override {}
};

void przezOkna(Centrala& c) {
    DialogiSkryptowane d;
    {
        TElementyLinioweForm okno(nullptr, d);
        // Element "3" is elementyLinii[2]. KFB-210 is type code 2, and mode item 1 is stored as
        // mode 2.
        wpisz(okno.findChild<QComboBox*>("ElementComboBox"), "3");
        auto* typ = okno.findChild<QComboBox*>("TypComboBox");
        typ->activated(typ->findText("KFB-210"));
        wpisz(okno.findChild<QComboBox*>("StrefaComboBox"), "12");
        okno.findChild<QComboBox*>("GrupaComboBox")->activated(1);
        okno.findChild<QComboBox*>("TrybComboBox")->activated(1); // mode 2
        wpisz(okno.findChild<QComboBox*>("LiniaComboBox"), "2");
        // On the setter side this WIO-201 is elementyLinii[liczbaAdresow] with type code 64, reset
        // to defaults before number 4 is set.
        typ->activated(typ->findText("WIO-201"));
        wpisz(okno.findChild<QComboBox*>("NumerLogicznyComboBox"), "4");
        // The click turns continuity checking off, which is written as ustalKontroleCiaglosci(0)
        // after ustawDomyslne.
        okno.findChild<QCheckBox*>("KontrolaCiaglosciCheckBox")->click();
        okno.findChild<QComboBox*>("OpoznienieComboBox")->activated(2);
        klik(okno, "OkButton");
    }
    {
        TStrefyForm okno(nullptr, d);
        wpisz(okno.findChild<QComboBox*>("NumerStrefyComboBox"), "12");
        // Zone "12" is strefy[11], and variant item 8 is stored as variant 9.
        okno.findChild<QComboBox*>("WariantComboBox")->activated(8);
        // Each half is cleared and then typed character by character. The setter side pads the
        // converted first line to 32 bytes and appends the second line as is.
        d.okna.push_back([](QDialog& o) {
            for (auto [nazwa, tekst] :
                 {std::pair{"KomPart1Edit", linia1}, {"KomPart2Edit", linia2}}) {
                auto* pole = o.findChild<QLineEdit*>(nazwa);
                pole->clear();
                wpiszTekst(pole, tekst);
            }
            o.findChild<QPushButton*>("OkButton")->click();
            return o.result();
        });
        klik(okno, "ModyfikujButton");
        klik(okno, "OkButton");
    }
    // Set directly on both sides, because this test drives only the zone part of the WIO editor.
    c.wio[3]->ustalWariant(2); // the WIO editor's part: its output follows zones
    {
        EdytorWyjscia edytor(d);
        d.okna.push_back([](QDialog& o) {
            // Each pass ticks network operation, opens the add window, fills it and confirms it.
            // That add window is found as a child of the zone window instead of being answered
            // through the queue.
            auto dodaj = [&o](const char* pierwsza, const char* ostatnia, int centrala) {
                o.findChild<QCheckBox*>("PracaWSieciCheckBox")->setChecked(true);
                o.findChild<QPushButton*>("DodajButton")->click();
                auto* okno = o.findChild<TStrefyDodaj2Form*>();
                wpisz(okno->findChild<QComboBox*>("PierwszaComboBox"), pierwsza);
                wpisz(okno->findChild<QComboBox*>("OstatniaComboBox"), ostatnia);
                okno->findChild<QComboBox*>("CentralaComboBox")->activated(centrala);
                okno->findChild<QPushButton*>("OkButton")->click();
            };
            // Zones 12 to 14 on panel item 0 give three assignments, and "0","0" on item 2 gives
            // zone 0 of panel 2. These are the four pairs in przezSettery.
            dodaj("12", "14", 0);
            dodaj("0", "0", 2);
            o.findChild<QPushButton*>("OkButton")->click();
            return o.result();
        });
        // Opens the zone window handled above. ok() then commits what it added.
        edytor.strefy.przycisk()->click();
        edytor.ok();
    }
    EXPECT_TRUE(d.okna.empty());
}

void przezSettery(Centrala& c) {
    Element& czujka = *c.elementyLinii[2];
    czujka.ustalTypZKodu(2);
    czujka.podajTyp().ustalNumer(12);
    czujka.podajTyp().ustalGrupe(1);
    czujka.podajTyp().ustalTryb(2);
    // The WIO element sits at index liczbaAdresow.
    Element& wio = *c.elementyLinii[static_cast<std::size_t>(c.liczbaAdresow)];
    wio.ustalTypZKodu(64);
    wio.podajTyp().ustawDomyslne();
    wio.podajTyp().ustalNumer(4);
    wio.podajTyp().ustalKontroleCiaglosci(0);
    wio.podajTyp().ustalOpoznieniePk(2);
    Strefa& z = *c.strefy[11];
    z.ustalWariant(9);
    z.ustalKomunikat(naSzerokosc(utf8NaStronaKodowa(linia1.toStdString(), 1250), 32) +
                     utf8NaStronaKodowa(linia2.toStdString(), 1250));
    c.wio[3]->ustalWariant(2);
    for (auto [strefa, centrala] : {std::pair{12, 0}, {13, 0}, {14, 0}, {0, 2}})
        c.stos->dodajPrzypisanie(Stos::kodWio, 4, 0, Stos::trybStrefy, strefa, centrala, 0);
    c.ustalZmiany(1);
}

} // namespace

TEST(KonfiguracjaOkien, WindowsAndSettersSaveTheSameFile) {
    const fs::path katalog = nowyKatalogTestu("panelcfg-okna");
    OtoczenieTestowe o;
    {
        Srodowisko s(4);
        przezOkna(s.c());
        EXPECT_EQ(s.c().podajZmiany(), 1);
        ASSERT_EQ(zapiszKonfiguracje(katalog / "okna.ctr", o), WynikPliku::ok);
    }
    {
        Srodowisko s(4);
        przezSettery(s.c());
        ASSERT_EQ(zapiszKonfiguracje(katalog / "settery.ctr", o), WynikPliku::ok);
    }
    const auto a = bajty(katalog / "okna.ctr"), b = bajty(katalog / "settery.ctr");
    EXPECT_GT(a.size(), 1000u);
    // The files must match byte for byte.
    EXPECT_TRUE(a == b) << "the files differ";
    fs::remove_all(katalog);
}

// OK in both editors with nothing edited leaves every record as it was: empty addresses keep the
// mode 1 they are built with and the mode 0 they are read with, zones their message bytes.
TEST(KonfiguracjaOkien, OkWithoutEditsChangesNoRecord) {
    const fs::path katalog = nowyKatalogTestu("panelcfg-okna");
    OtoczenieTestowe o;
    // Opens each of the five editors in turn and closes it with OK without touching anything.
    auto okBezZmian = [] {
        DialogiSkryptowane d;
        TElementyLinioweForm elementy(nullptr, d);
        klik(elementy, "OkButton");
        TStrefyForm strefy(nullptr, d);
        klik(strefy, "OkButton");
        TXgnForm xgn(nullptr, d);
        klik(xgn, "OkButton");
        TXgn30Form xgn30(nullptr, d);
        klik(xgn30, "OkButton");
        TXrmForm xrm(nullptr, d);
        klik(xrm, "OkButton");
        EXPECT_TRUE(d.zapis.isEmpty());
    };
    // Runs once on the default configuration and once on one filled by wypelnijKonfiguracje.
    for (bool pelna : {false, true}) {
        Srodowisko s(4);
        if (pelna) wypelnijKonfiguracje(s.c());
        ASSERT_EQ(zapiszKonfiguracje(katalog / "przed.ctr", o), WynikPliku::ok);
        okBezZmian();
        ASSERT_EQ(zapiszKonfiguracje(katalog / "po.ctr", o), WynikPliku::ok);
        // Bytes saved before and after must be equal, so an untouched OK writes nothing new.
        EXPECT_TRUE(bajty(katalog / "przed.ctr") == bajty(katalog / "po.ctr")) << pelna;

        // Records read from a file start in a different state (mode 0 for empty addresses). This
        // round OKs the editors on the loaded state.
        ASSERT_EQ(odczytajKonfiguracje(katalog / "po.ctr", o), WynikPliku::ok);
        okBezZmian();
        ASSERT_EQ(zapiszKonfiguracje(katalog / "po_odczycie.ctr", o), WynikPliku::ok);
        // Reloading the same file and saving with no windows gives the reference. Comparing it
        // with po_odczycie.ctr shows only what the windows changed.
        ASSERT_EQ(odczytajKonfiguracje(katalog / "po.ctr", o), WynikPliku::ok);
        ASSERT_EQ(zapiszKonfiguracje(katalog / "odczyt.ctr", o), WynikPliku::ok);
        EXPECT_TRUE(bajty(katalog / "odczyt.ctr") == bajty(katalog / "po_odczycie.ctr")) << pelna;
    }
    fs::remove_all(katalog);
}
