// Window tests of the panel transfers: the application's objects as at start-up, a panel (the
// simulator's process, or the simulator's handling inside the test), and scripted answers that
// run the transfer's own windows for real until they close.
#pragma once

#include "tests/ui/okna_testowe.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "tests/wspolne/proces_symulatora.h"

#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "core/plik_konfiguracji.h"
#include "elements/outputs/stos.h"
#include "platform/pliki.h"
#include "ui/polecenia_transmisji.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <thread>

// Runs the event loop until `warunek` holds, at most `ms`.
template <class F>
bool czekajNa(F warunek, int ms = 60000) {
    QElapsedTimer zegar;
    zegar.start();
    while (!warunek() && zegar.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return warunek();
}

// Waits without the event loop, so no timer of a window ticks meanwhile.
template <class F>
bool czekajBezZdarzen(F warunek, int ms = 30000) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!warunek() && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return warunek();
}

class TransferTest : public OknaTest {
protected:
    // Connects the port straight away, as a connection that succeeded leaves it: open, set up,
    // the engine polling, its first reply in.
    bool polacz(const std::string& port) {
        portRS->ustalNazwePortu(port.c_str());
        if (portRS->otworzPort() != 0 || !portRS->ustawKonfiguracje() || !portRS->ustawTimeouty())
            return false;
        transmisja->zerujLicznikiBledow();
        transmisja->ustalBlad(1);
        otoczenie->wznowPonawianie();
        portRS->zglos(PortRS::zadanieWysylki);
        return czekajBezZdarzen([] { return !transmisja->czyBlad(); });
    }

    // A populated configuration of the current model in a file, saved, read and saved again: its
    // bytes are what a read of it from a panel gives back.
    std::string plikKonfiguracji(const char* nazwa) {
        Centrala& c = *biezacaCentrala;
        wypelnijKonfiguracje(c);
        for (int z = 1; z <= 150; ++z)
            c.stos->dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, z, 0, 0);
        const std::string s = sciezka(nazwa);
        EXPECT_EQ(zapiszKonfiguracje(s, *otoczenie), WynikPliku::ok);
        EXPECT_EQ(odczytajKonfiguracje(s, *otoczenie), WynikPliku::ok);
        EXPECT_EQ(zapiszKonfiguracje(s, *otoczenie), WynikPliku::ok);
        return s;
    }

    bool identyczne(const std::string& a, const std::string& b) const {
        const auto x = platform::czytajPlik(a), y = platform::czytajPlik(b);
        return x && y && *x == *y;
    }

    PoleceniaTransmisji& polecenia() { return oknoGlowne().podajPoleceniaTransmisji(); }
};

// A scripted answer that shows the window and lets it run until it closes, calling `wtrakcie`
// (when given) on the way; the window's result.
inline std::function<int(QDialog&)> przeprowadz(std::function<void(QDialog&)> wtrakcie = {},
                                                int ms = 300000) {
    return [wtrakcie, ms](QDialog& okno) {
        okno.show();
        EXPECT_TRUE(czekajNa(
            [&] {
                if (wtrakcie && okno.isVisible()) wtrakcie(okno);
                return !okno.isVisible();
            },
            ms))
            << okno.objectName().toStdString() << " still open";
        return okno.result();
    };
}

inline QString tekstDopisku(QDialog& okno) {
    auto* l = okno.findChild<QLabel*>("DopisekLabel");
    return l != nullptr && !l->isHidden() ? l->text() : QString();
}
