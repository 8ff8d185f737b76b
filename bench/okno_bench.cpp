// The application's windows: from the start of the process to the main window shown, and opening
// a fully populated 7800 configuration (every kind in use, 64000 assignments) from the file
// dialog to the refreshed main window. Prints each time in milliseconds. Runs on the display
// it is given (xvfb-run) or on the offscreen platform.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrinter>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik_konfiguracji.h"
#include "core/ustawienia.h"
#include "core/zmiana_centrali.h"
#include "elements/outputs/stos.h"
#include "tests/wspolne/konfiguracja_pelna.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/start_aplikacji.h"
#include "ui/uslugi_dialogow.h"

namespace {

// Milliseconds since the process started, from the kernel's record of its start.
double odStartuProcesu() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the command name in parentheses.
    std::size_t i = s.rfind(')');
    for (int pole = 2; pole < 22 && i != std::string::npos; ++pole) i = s.find(' ', i + 1);
    const double start = std::strtod(s.c_str() + i + 1, nullptr) / sysconf(_SC_CLK_TCK);
    timespec teraz{};
    clock_gettime(CLOCK_BOOTTIME, &teraz);
    return (teraz.tv_sec + teraz.tv_nsec / 1e9 - start) * 1000.0;
}

// Every question answered Yes, the file dialogs give one path, modal windows are cancelled.
class DialogiStale : public UslugiDialogow {
public:
    QString sciezka;
    bool pytanie(QWidget*, const QString&) override { return true; }
    bool ostrzezenie(QWidget*, const QString&) override { return true; }
    void blad(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    void komunikat(QWidget*, const QString&) override {}
    QString plikDoOtwarcia(QWidget*, const QString&, const QString&, const QString&) override {
        return sciezka;
    }
    QString plikDoZapisu(QWidget*, const QString&, const QString&, const QString&) override {
        return sciezka;
    }
    bool drukowanie(QWidget*, QPrinter&) override { return false; }
    int wykonaj(QDialog&) override { return QDialog::Rejected; }
};

void wypelnij(Centrala& c) {
    wypelnijKonfiguracje(c);
    for (int i = 0; c.stos->podajLiczbeWpisow() < 64000; ++i)
        c.stos->dodajPrzypisanie(Stos::kodPk, 2 + i % (c.liczbaPk - 1), 0, Stos::trybStrefy,
                                 1 + i % c.liczbaStref, 0, 0);
}

void czekajNaPokazanie(QWidget& okno) {
    while (okno.windowHandle() == nullptr || !okno.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv) {
    // A settings file of an earlier run, so the start asks nothing, as on every start but the
    // first.
    const auto katalog = std::filesystem::temp_directory_path() / "panelcfg-bench-okno";
    std::filesystem::create_directories(katalog / "panelcfg");
    {
        // Port field, no folder, the marker, "polish", the 7800.
        std::ofstream ustawienia(katalog / "panelcfg/panelcfg.ini", std::ios::binary);
        ustawienia.write("\\\\.\\\0\1\6polish\4", 14);
    }
    ::setenv("XDG_CONFIG_HOME", katalog.c_str(), 1);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QApplication aplikacja(argc, argv);
    DialogiStale dialogi;
    OtoczenieOkien otoczenie(dialogi);
    uruchomAplikacje(otoczenie);
    double tStart = 0;
    {
        TMainForm okno(nullptr, dialogi, &otoczenie);
        okno.ustalPierwszaAktywacje(false);
        okno.show();
        czekajNaPokazanie(okno);
        tStart = odStartuProcesu();
        // The remembered model is adopted at the first activation.
        zmienTypCentrali(biezacaCentrala->podajTypZapamietany(), otoczenie);

        wypelnij(*biezacaCentrala);
        const std::string plikCtr = (katalog / "pelna.ctr").string();
        if (zapiszKonfiguracje(plikCtr, otoczenie) != WynikPliku::ok) return 1;
        dialogi.sciezka = QString::fromStdString(plikCtr);
        std::vector<double> czasy;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer zegar;
            zegar.start();
            okno.odczytajKonfiguracje();
            okno.repaint();
            QCoreApplication::processEvents();
            czasy.push_back(static_cast<double>(zegar.nsecsElapsed()) / 1e6);
        }
        if (okno.podajPrzyrostek().isEmpty() ||
            biezacaCentrala->stos->podajLiczbeWpisow() != 64000) {
            std::fprintf(stderr, "the file was not read\n");
            return 1;
        }
        std::sort(czasy.begin(), czasy.end());
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        std::printf("process start to main window shown: %.1f ms (goal < 500)\n", tStart);
        std::printf("open populated 7800 (%ju bytes) to refreshed window: min %.1f ms, median "
                    "%.1f ms, max %.1f ms (goal < 300)\n",
                    static_cast<std::uintmax_t>(std::filesystem::file_size(plikCtr)), czasy.front(),
                    czasy[czasy.size() / 2], czasy.back());
    }
    zakonczAplikacje(otoczenie);
    std::filesystem::remove_all(katalog);
    return 0;
}
