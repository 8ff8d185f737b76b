// Reading and saving configuration files from the main window, and the save-before-exit window.
#include "tests/ui/okna_testowe.h"
#include "tests/wspolne/konfiguracja_pelna.h"

#include "core/modele.h"
#include "core/plik_konfiguracji.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/pk.h"
#include "platform/pliki.h"
#include "ui/teksty_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Returns the file's bytes, or an empty vector when the read fails, so a missing file and an empty
// one look alike to the checks that use this.
std::vector<std::uint8_t> bajty(const std::string& sciezka) {
    return platform::czytajPlik(sciezka).value_or(std::vector<std::uint8_t>{});
}

// Recomputes the two-byte trailer over every byte but the last two and stores it high byte first,
// e.g. a sum of 0x1234 leaves 0x12 then 0x34 at the end; the vector needs at least two bytes.
void poprawSume(std::vector<std::uint8_t>& d) {
    const std::uint16_t s = sumaKontrolna(std::span(d).first(d.size() - 2));
    d[d.size() - 2] = static_cast<std::uint8_t>(s >> 8);
    d[d.size() - 1] = static_cast<std::uint8_t>(s & 0xFF);
}

// A file of model `typ` with one zone message, written without any window.
void zapiszPlikModelu(int typ, const std::string& sciezka, const char* komunikat) {
    // The save writes whatever `biezacaCentrala` points at, so the test's own panel is set aside
    // while the new one is made current, and put back afterwards.
    Centrala* poprzednia = biezacaCentrala;
    // Owned here and destroyed on return, after the current-panel pointer has already been
    // restored, so that pointer never refers to it once it is gone.
    auto c = utworzCentrale(typ);
    c->ustawRozmiary();
    c->budujTabliceElementow();
    // Zone 0 is addressed only after the sizes and the element table have been built.
    c->strefy[0]->ustalKomunikat(komunikat);
    biezacaCentrala = c.get();
    OtoczenieBezOkien o;
    EXPECT_EQ(zapiszKonfiguracje(sciezka, o), WynikPliku::ok);
    biezacaCentrala = poprzednia;
    poprzednia->ustawRozmiary(); // the class-wide flags of the current model
}

// Only the first six characters are compared, e.g. "Z pliku" reads back as "Z plik" and "Hala A"
// as itself.
std::string komunikatStrefy1() {
    return biezacaCentrala->strefy[0]->podajKomunikat().substr(0, 6);
}

} // namespace

TEST_F(OknaTest, SavedFileReadsBackWithItsNameInTheCaption) {
    uruchomZCentrala(4);
    wypelnijKonfiguracje(*biezacaCentrala);
    // The change flag is set so that the save can be seen to clear it.
    biezacaCentrala->ustalZmiany(1);
    TMainForm& o = oknoGlowne();

    // The dialog's default extension is added to a name without one.
    dialogi.pliki = {sciezkaQ("obiekt")};
    akcja("Zapisdopliku2")->trigger();
    const QString tytul = "Konfiguracja central systemu Merak 7000 - " + sciezkaQ("obiekt.ctr");
    EXPECT_EQ(o.windowTitle(), tytul);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
    // The directory of the saved file is remembered for the next dialog.
    EXPECT_EQ(plik->podajOstatniKatalog(), katalog.string());
    const auto zapisany = bajty(sciezka("obiekt.ctr"));
    ASSERT_FALSE(zapisany.empty());

    // Each switch of model asks a question, answered yes here; both show up as the two "pytanie"
    // entries in the record below, and together they leave a fresh model-4 configuration for the
    // read.
    dialogi.odpowiedzi = {true};
    zmienTypCentrali(5, *otoczenie);
    dialogi.odpowiedzi = {true};
    zmienTypCentrali(4, *otoczenie);
    dialogi.pliki = {sciezkaQ("obiekt.ctr")};
    akcja("Otwrzzpliku1")->trigger();
    EXPECT_EQ(o.windowTitle(), tytul);
    // Reading the file leaves the change flag at 1, unlike the save.
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    OtoczenieBezOkien cicho;
    // Saving what was read gives the same bytes as the first save, so nothing written was lost on
    // the way back.
    ASSERT_EQ(zapiszKonfiguracje(sciezka("znowu.ctr"), cicho), WynikPliku::ok);
    EXPECT_EQ(bajty(sciezka("znowu.ctr")), zapisany);
    EXPECT_EQ(dialogi.zapis, QStringList({"zapisz: " + tekstQ(1036), "pytanie: " + tekstQ(371),
                                          "pytanie: " + tekstQ(371), "otworz: " + tekstQ(1035)}));

    // A cancelled dialog changes nothing; the open command still sets the sub-panel item by the
    // firmware (sub-panels need 4.0).
    biezacaCentrala->ustalZmiany(1);
    // Firmware "V3.7" is read as 37, below the 4.0 that sub-panels need.
    ASSERT_EQ(biezacaCentrala->odczytajIdentyfikacje("PSC0000V3.7"), 37);
    EXPECT_TRUE(akcja("CentraleXRM1")->isEnabled());
    // No path is queued any more, so both the open and the save dialogs come back cancelled.
    akcja("Otwrzzpliku1")->trigger();
    akcja("Zapisdopliku2")->trigger();
    EXPECT_EQ(o.windowTitle(), tytul);
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    EXPECT_FALSE(akcja("CentraleXRM1")->isEnabled());
}

TEST_F(OknaTest, DamagedFileShowsTheFileErrorWindowAndChangesNothing) {
    uruchomZCentrala(4);
    // A valid model-4 file is written first; its copy is then damaged.
    zapiszPlikModelu(4, sciezka("a.ctr"), "Z pliku");
    auto d = bajty(sciezka("a.ctr"));
    d[100] ^= 0x01; // the trailer no longer matches
    ASSERT_TRUE(platform::zapiszPlik(sciezka("uszkodzony.ctr"), d));
    // Model 0 is no panel model, so this file is refused as well instead of offering a switch.
    zapiszPlikModelu(0, sciezka("ogolny.ctr"), "Ogolny");

    // A message of the test's own, checked after each open to show that the refused file wrote
    // nothing.
    biezacaCentrala->strefy[0]->ustalKomunikat("Hala A");
    TMainForm& o = oknoGlowne();
    for (const char* nazwa : {"uszkodzony.ctr", "ogolny.ctr"}) {
        // A file of no panel model is no offer to switch either.
        dialogi.pliki = {sciezkaQ(nazwa)};
        // The file error window is answered by its button, which ends the open.
        dialogi.okna = {kliknij("Button1")};
        akcja("Otwrzzpliku1")->trigger();
        EXPECT_EQ(dialogi.zapis.last(), "okno: TBladPlikuForm") << nazwa;
        EXPECT_EQ(komunikatStrefy1(), "Hala A");
        EXPECT_EQ(biezacaCentrala->podajZmiany(), 0);
        EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000");
    }
}

TEST_F(OknaTest, RefusedRecordOffersSkipOrStop) {
    uruchomZCentrala(4);
    zapiszPlikModelu(4, sciezka("a.ctr"), "Z pliku");
    auto d = bajty(sciezka("a.ctr"));
    // The first relay record: the length byte 74 and the relay kind 1 at the start of the PK range.
    const std::vector<std::uint8_t> poczatek = {74, 1, 1};
    // The first occurrence of the three-byte prefix is taken; the relay type byte follows it.
    const auto it = std::search(d.begin(), d.end(), poczatek.begin(), poczatek.end());
    ASSERT_NE(it, d.end());
    *(it + 3) = 9; // relay type 9 does not exist
    // With the trailer fixed, the file passes the sum check and fails only at the relay record,
    // unlike the damaged file above.
    poprawSume(d);
    ASSERT_TRUE(platform::zapiszPlik(sciezka("zly.ctr"), d));

    TMainForm& o = oknoGlowne();
    // Returns one window handler for each button: it checks the window and then clicks the given
    // button.
    const auto sprawdzOkno = [](const char* przycisk) {
        return [przycisk](QDialog& okno) {
            // The file reader's own instance: no "try again", "skip" has the focus.
            EXPECT_TRUE(okno.findChild<QPushButton*>("PonowButton")->isHidden());
            EXPECT_TRUE(okno.findChild<QPushButton*>("PominButton")->isDefault());
            // The window names the record being refused; it is the first relay, `pk[0]`.
            EXPECT_EQ(okno.findChild<QLineEdit*>("NazwaEdit")->text(),
                      naQString(biezacaCentrala->pk[0]->podajNazwe()));
            return kliknij(przycisk)(okno);
        };
    };
    dialogi.pliki = {sciezkaQ("zly.ctr")};
    dialogi.okna = {sprawdzOkno("ZakonczButton")};
    akcja("Otwrzzpliku1")->trigger();
    EXPECT_EQ(komunikatStrefy1(), "Z plik"); // zones come before the relays
    // A read stopped part way still counts as a change, because the zones were already taken in.
    EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
    // After stopping, the title gets no file name.
    EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000");

    dialogi.pliki = {sciezkaQ("zly.ctr")};
    dialogi.okna = {sprawdzOkno("PominButton")};
    // Skipping the bad record finishes the read, so the title now names the file.
    akcja("Otwrzzpliku1")->trigger();
    EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000 - " + sciezkaQ("zly.ctr"));
}

TEST_F(OknaTest, FileOfAnotherModelOffersToSwitchToIt) {
    uruchomZCentrala(4);
    zapiszPlikModelu(5, sciezka("7400.ctr"), "Z pliku");
    biezacaCentrala->strefy[0]->ustalKomunikat("Hala A");
    // Kept to show that refusing the offer leaves the same panel object in place.
    Centrala* przed = biezacaCentrala;
    TMainForm& o = oknoGlowne();
    const QString oferta = "pytanie: " + sciezkaQ("7400.ctr") +
                           "\n\nTen plik zawiera konfigurację centrali MERAK 7400.\nPrzełączyć "
                           "program na centralę MERAK 7400 i odczytać plik?";

    // No to the offer, then No to the switch's own question: everything stays as it was.
    for (const std::deque<bool>& odpowiedzi : {std::deque<bool>{false}, {true, false}}) {
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ("7400.ctr")};
        dialogi.odpowiedzi = odpowiedzi;
        akcja("Otwrzzpliku1")->trigger();
        // `value(1)` gives an empty string rather than failing when fewer than two entries were
        // recorded.
        EXPECT_EQ(dialogi.zapis.value(1), oferta);
        EXPECT_EQ(biezacaCentrala, przed);
        EXPECT_EQ(komunikatStrefy1(), "Hala A");
        EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000");
        // Every queued answer is used in both cases.
        EXPECT_TRUE(dialogi.odpowiedzi.empty());
    }

    dialogi.pliki = {sciezkaQ("7400.ctr")};
    // Yes to the offer and yes to the switch: the model changes to 5 and the file is read into it.
    dialogi.odpowiedzi = {true, true};
    akcja("Otwrzzpliku1")->trigger();
    EXPECT_EQ(biezacaCentrala->podajTypCentrali(), 5);
    EXPECT_EQ(komunikatStrefy1(), "Z plik");
    EXPECT_EQ(o.findChild<QLabel*>("NazwaPanel")->text(), "MERAK 7400");
    EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000 - " + sciezkaQ("7400.ctr"));
}

TEST_F(OknaTest, FilesThatCannotBeReadOrWrittenAreReportedWithTheReason) {
    uruchomZCentrala(4);
    biezacaCentrala->strefy[0]->ustalKomunikat("Hala A");
    biezacaCentrala->ustalZmiany(1);
    TMainForm& o = oknoGlowne();
    // A directory named like a configuration file, so that opening and saving it fail with a
    // directory reason.
    std::filesystem::create_directory(katalog / "folder.ctr");

    struct Przypadek {
        const char* polecenie;
        const char* plik;
        const char* powod;
    };
    const Przypadek przypadki[] = {
        {"Otwrzzpliku1", "brak.ctr", "No such file"},
        {"Otwrzzpliku1", "folder.ctr", "directory"},
        {"Zapisdopliku2", "brak/a.ctr", "No such file"},
        {"Zapisdopliku2", "folder.ctr", "directory"},
    };
    for (const Przypadek& p : przypadki) {
        dialogi.zapis.clear();
        dialogi.pliki = {sciezkaQ(p.plik)};
        akcja(p.polecenie)->trigger();
        // Exactly two entries: the file dialog and then the error.
        ASSERT_EQ(dialogi.zapis.size(), 2) << p.plik;
        const QString blad = dialogi.zapis[1];
        // The message starts with the fixed text, the path and a newline; the system's reason
        // comes after it, e.g. "No such file" for a file in the missing "brak" directory.
        EXPECT_TRUE(blad.startsWith("blad: Nie znaleziono pliku" + sciezkaQ(p.plik) + "\n"))
            << blad.toStdString();
        EXPECT_TRUE(blad.contains(p.powod)) << blad.toStdString();
        // A failed read or write keeps the message, the change flag and the untitled caption.
        EXPECT_EQ(komunikatStrefy1(), "Hala A");
        EXPECT_EQ(biezacaCentrala->podajZmiany(), 1);
        EXPECT_EQ(o.windowTitle(), "Konfiguracja central systemu Merak 7000");
    }
}

TEST_F(OknaTest, UnsavedChangesAreSavedDroppedOrKeptOnExit) {
    // Made once for all the cases; only "save failed" uses it.
    std::filesystem::create_directory(katalog / "folder.ctr");
    struct Przypadek {
        const char* nazwa;
        const char* przycisk; // in the save-before-exit window
        const char* plik;     // chosen in the save dialog; none cancels it
        bool zamknieto;
    };
    const Przypadek przypadki[] = {
        {"save", "ZapiszButton", "zapis.ctr", true},
        {"save cancelled", "ZapiszButton", nullptr, false},
        {"save failed", "ZapiszButton", "folder.ctr", false},
        {"without saving", "BezZapisuButton", nullptr, true},
        {"cancel", "AnulujButton", nullptr, false},
    };
    // Each case starts its own main window and shuts it down at the end, so no state carries over
    // from one case to the next.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        uruchomZCentrala(4);
        biezacaCentrala->strefy[0]->ustalKomunikat("Hala A");
        biezacaCentrala->ustalZmiany(1);
        TMainForm& o = oknoGlowne();
        dialogi.okna = {kliknij(p.przycisk)};
        // With no path queued, the save dialog is cancelled.
        if (p.plik != nullptr) dialogi.pliki = {sciezkaQ(p.plik)};
        akcja("Zakoncz1")->trigger();
        // The window stays visible exactly when the exit did not go through.
        EXPECT_EQ(o.isVisible(), !p.zamknieto);
        EXPECT_EQ(dialogi.zapis.first(), "okno: TZapiszForm");
        // Every queued window and path was used, so no case stopped before its last step.
        EXPECT_TRUE(dialogi.okna.empty());
        EXPECT_TRUE(dialogi.pliki.empty());
        // Back in the main window the configuration is all there.
        if (!p.zamknieto) {
            EXPECT_EQ(komunikatStrefy1(), "Hala A");
        }
        if (std::string(p.nazwa) == "save") {
            EXPECT_FALSE(bajty(sciezka("zapis.ctr")).empty());
        }
        // The window is dropped and everything is shut down before the next case starts a new one.
        okno.reset();
        zakoncz();
        dialogi.zapis.clear();
        dialogi.pliki.clear();
    }

    // Without changes the window closes at once.
    uruchomZCentrala(4);
    TMainForm& o = oknoGlowne();
    // `close()` returns true when the close is accepted.
    EXPECT_TRUE(o.close());
    EXPECT_TRUE(dialogi.zapis.isEmpty());
}
