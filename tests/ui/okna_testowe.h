// The application's process-wide objects for a window test, started as the application starts
// them and ended after the test, with the settings and the program folder in a fresh folder.
#pragma once

#include "tests/ui/dialogi_skryptowane.h"
#include "tests/wspolne/katalog_testu.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "core/zmiana_centrali.h"
#include "lang/language.h"
#include "startup/uruchomienie.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <memory>

class OknaTest : public testing::Test {
protected:
    void SetUp() override {
        katalog = nowyKatalogTestu("panelcfg-ui");
        ::setenv("XDG_CONFIG_HOME", (katalog / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (katalog / "state").c_str(), 1);
        otoczenie = std::make_unique<OtoczenieOkien>(dialogi);
    }
    void TearDown() override {
        okno.reset();
        zakoncz();
        std::filesystem::remove_all(katalog);
    }

    // The objects as at start-up, the program folder in the test's folder, the model `typ` chosen.
    void uruchomZCentrala(int typ) {
        uruchom(*otoczenie);
        ustalKatalogProgramu(katalog.string());
        zmienTypCentrali(typ, *otoczenie);
    }
    static void ustalKatalogProgramu(const std::string& k) {
        plik->ustalKatalogProgramu(k);
        jezyk->ustalKatalogProgramu(k);
    }
    // The English library beside the program.
    void dodajBiblioteke() const {
        std::filesystem::copy_file(ENGLISH_LANG_DLL, katalog / "English_Lang.dll");
    }

    // The main window, shown; its first activation has nothing left to do.
    TMainForm& oknoGlowne() {
        if (!okno) {
            okno = std::make_unique<TMainForm>(nullptr, dialogi, otoczenie.get());
            okno->ustalPierwszaAktywacje(false);
            okno->show();
        }
        return *okno;
    }
    QAction* akcja(const char* nazwa) { return oknoGlowne().findChild<QAction*>(nazwa); }

    std::string sciezka(const char* nazwa) const { return (katalog / nazwa).string(); }
    QString sciezkaQ(const char* nazwa) const { return QString::fromStdString(sciezka(nazwa)); }

    std::filesystem::path katalog;
    DialogiSkryptowane dialogi;
    std::unique_ptr<OtoczenieOkien> otoczenie;
    std::unique_ptr<TMainForm> okno;
};

// Scripted answers to modal windows: the radio button (when given) is chosen and the button
// clicked, and the window's result returned.
inline std::function<int(QDialog&)> kliknij(const char* przycisk, const char* wybor = nullptr) {
    return [przycisk, wybor](QDialog& okno) {
        if (wybor != nullptr) {
            auto* r = okno.findChild<QRadioButton*>(wybor);
            EXPECT_NE(r, nullptr) << wybor;
            if (r != nullptr) r->setChecked(true);
        }
        auto* b = okno.findChild<QAbstractButton*>(przycisk);
        EXPECT_NE(b, nullptr) << przycisk;
        if (b != nullptr) b->click();
        return okno.result();
    };
}
// The window closed by its title bar.
inline int zamknij(QDialog& okno) {
    okno.reject();
    return okno.result();
}
