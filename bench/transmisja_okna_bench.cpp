// A fully populated configuration written to the panel simulator and read back through the
// transmission window, with the simulator pacing its replies as a line at 19200 bit/s would.
// Prints each transfer's time from the window's showing to its closing, the wire time of its
// frames and their ratio, to set beside bench_transfer's figures for the engine alone: the
// window's 100 ms look at the engine should add nothing to them. Runs on the display it is given
// (xvfb-run) or on the offscreen platform.
//   bench_transmisja_okna [7800|7400|7600|7200]   (default 7800)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/bajty_na_linii.h"
#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/zmiana_centrali.h"
#include "startup/uruchomienie.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "tests/wspolne/proces_symulatora.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/polecenia_transmisji.h"
#include "ui/trans_koniec_form.h"
#include "ui/uslugi_dialogow.h"

namespace {

constexpr int predkosc = 19200;

// The write window says Yes, the transmission window runs for real and is timed, the end window
// saves nothing; an error window ends the transfer and is reported.
class DialogiPomiaru : public UslugiDialogow {
public:
    double sekundy = 0;
    bool przerwany = false;

    bool pytanie(QWidget*, const QString&) override { return true; }
    bool ostrzezenie(QWidget*, const QString&) override { return true; }
    void blad(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    void komunikat(QWidget*, const QString&) override {}
    QString plikDoOtwarcia(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString plikDoZapisu(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool drukowanie(QWidget*, QPrinter&) override { return false; }
    int wykonaj(QDialog& okno) override {
        const QString nazwa = okno.objectName();
        if (nazwa == "TWyslKonfForm") return QDialog::Accepted;
        if (nazwa == "TTransKoniecForm") return TTransKoniecForm::wynikBezZapisu;
        if (nazwa == "TTransmisjaForm") {
            QElapsedTimer zegar;
            zegar.start();
            const int wynik = okno.exec();
            sekundy = zegar.nsecsElapsed() / 1e9;
            return wynik;
        }
        std::fprintf(stderr, "the transfer stopped in %s\n", qPrintable(nazwa));
        przerwany = true;
        return QDialog::Rejected;
    }
};

int typModelu(const std::string& m) {
    if (m == "7400") return 5;
    if (m == "7600") return 3;
    if (m == "7200") return 6;
    return 4;
}

void wypisz(const char* co, double czas, double bajty) {
    const double naLinii = bajty * bitowNaBajt / predkosc;
    std::printf("%-6s %8.2f s   wire %8.2f s (%9.0f bytes)   ratio %.3f\n", co, czas, naLinii,
                bajty, czas / naLinii);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const std::string model = argc > 1 ? argv[1] : "7800";
    DialogiPomiaru dialogi;
    OtoczenieOkien otoczenie(dialogi);
    uruchom(otoczenie);
    zmienTypCentrali(typModelu(model), otoczenie);
    Centrala& c = *biezacaCentrala;
    wypelnijKonfiguracje(c);
    const BajtyNaLinii bajty = policzBajty(c);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%s through the transmission window, every kind in use, %d assignments, "
                "%d bit/s: wire time %.0f s to write, %.0f s to read\n",
                model.c_str(), c.stos->podajLiczbeWpisow(), predkosc,
                bajty.zapis * bitowNaBajt / predkosc, bajty.odczyt * bitowNaBajt / predkosc);

    Symulator sym({"--model", model, "--pace", "--speed", std::to_string(predkosc)});
    const std::string port = sym.pierwszaLinia();
    if (port.empty()) {
        std::fprintf(stderr, "%s did not start\n", SCIEZKA_SYMULATORA);
        return 1;
    }
    int wynik = 0;
    {
        TMainForm okno(nullptr, dialogi, &otoczenie);
        okno.ustalPierwszaAktywacje(false);
        // Connected as the connection window leaves it: the port open and the panel's identity in.
        portRS->ustalNazwePortu(port.c_str());
        portRS->ustalPredkosc(predkosc);
        if (portRS->otworzPort() != 0 || !portRS->ustawKonfiguracje() || !portRS->ustawTimeouty()) {
            std::fprintf(stderr, "cannot open %s\n", port.c_str());
            return 1;
        }
        transmisja->zerujLicznikiBledow();
        transmisja->ustalBlad(1);
        otoczenie.wznowPonawianie();
        portRS->zglos(PortRS::zadanieWysylki);
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (transmisja->czyBlad() && std::chrono::steady_clock::now() < koniec)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (transmisja->czyBlad()) {
            std::fprintf(stderr, "no panel on %s\n", port.c_str());
            return 1;
        }
        PoleceniaTransmisji& polecenia = okno.podajPoleceniaTransmisji();
        polecenia.zapisz();
        const double zapis = dialogi.sekundy;
        wypisz("write", zapis, bajty.zapis);
        polecenia.odczytaj();
        const double odczyt = dialogi.sekundy;
        wypisz("read", odczyt, bajty.odczyt);
        wypisz("total", zapis + odczyt, bajty.zapis + bajty.odczyt);
        wynik = dialogi.przerwany ? 1 : 0;
        otoczenie.zatrzymajPonawianie();
        portRS->zamknijPort();
    }
    zakoncz();
    return wynik;
}
