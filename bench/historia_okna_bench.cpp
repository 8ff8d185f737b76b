// The event history window over 100,000 archived events of one site: the time from opening the
// window (archive opened, whole history searched, table filled) to it shown and painted, and of
// a search by a word found in a tenth of them, in milliseconds. Runs on the offscreen platform
// unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "archive/archiwum.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "lang/language.h"
#include "ui/historia_zdarzen_form.h"
#include "ui/model_historii.h"
#include "ui/uslugi_dialogow.h"

namespace {

// main returns 1 unless the window shows exactly this many rows, so the search of the whole
// history must return every record.
constexpr int liczbaRekordow = 100000;

// Dialog answers that never wait for a user: questions and warnings get no, errors go to stderr so
// a failure in the timed part is seen, file choices give an empty name, printing is refused and
// every dialog returns 0.
class DialogiCiche : public UslugiDialogow {
public:
    bool pytanie(QWidget*, const QString&) override { return false; }
    bool ostrzezenie(QWidget*, const QString&) override { return false; }
    void blad(QWidget*, const QString& t) override {
        std::fprintf(stderr, "%s\n", t.toLocal8Bit().constData());
    }
    void komunikat(QWidget*, const QString&) override {}
    QString plikDoOtwarcia(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString plikDoZapisu(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool drukowanie(QWidget*, QPrinter&) override { return false; }
    int wykonaj(QDialog&) override { return 0; }
};

// One read of `liczbaRekordow` events a quarter of an hour apart, every tenth a fire alarm.
bool wypelnij(const std::string& sciezka) {
    archiwum::Archiwum a;
    if (a.otworz(sciezka, archiwum::Archiwum::Tryb::zapis) != archiwum::KodArchiwum::ok)
        return false;
    archiwum::OdczytDoArchiwum o;
    o.czas = "2024-05-01 10:00:00";
    o.model = "MERAK 7800";
    o.oprogramowanie = "4.0";
    o.pierwszy = 1;
    // Asked range 1..N and the panel's count all equal N.
    o.ostatni = o.liczbaWPamieci = liczbaRekordow;
    const QDateTime poczatek(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < liczbaRekordow; ++i) {
        // Records are 900 s apart: i = 4 gives "2020-01-01 01:00:00", and i = 99999 falls
        // 89,999,100 s after the start, so the history spans a little under three years.
        const std::string czas = poczatek.addSecs(i * 900LL)
                                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                     .toStdString();
        // Each record ends with its time line. Every tenth one (i % 10 == 0, 10,000 in all) is a
        // fire alarm. The rest name element i % 127 + 1, so 1..127.
        o.rekordy.push_back(
            (i % 10 == 0 ? std::string("ALARM I st.\nStrefa 12: Hala produkcyjna\n")
                         : "USZKODZENIE\nLinia 2 element " + std::to_string(i % 127 + 1) + "\n") +
            czas);
    }
    // All records go in with one merge; the fill counts as done only when the merge gives a
    // result.
    return a.dolacz("Hala A", o).has_value();
}

// Nanoseconds to milliseconds, keeping the fraction.
double ms(const QElapsedTimer& z) {
    return static_cast<double>(z.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    // A platform the caller set is kept, so the window can also be timed on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Language j;
    jezyk = &j;
    Plik p;
    // The global language and file objects are set before the window is built, and cleared before
    // exit.
    plik = &p;
    QTemporaryDir katalog;
    // The archive takes its path as bytes, so the temporary name is put in the local file-name
    // encoding.
    const std::string sciezka =
        QFile::encodeName(katalog.filePath("historia.sqlite")).toStdString();
    // Validity is tested first, so nothing is written when the temporary folder could not be made.
    if (!katalog.isValid() || !wypelnij(sciezka)) {
        std::fprintf(stderr, "cannot fill the archive %s\n", sciezka.c_str());
        return 1;
    }
    DialogiCiche dialogi;

    QElapsedTimer zegar;
    zegar.start();
    // The open time covers building the window, the archive opening and the full search together
    // with the table filling.
    THistoriaZdarzenForm okno(dialogi, sciezka);
    okno.show();
    // Processing the pending events lets the window paint within the measured time.
    QApplication::processEvents();
    const double otwarcie = ms(zegar);
    const int wszystkie = okno.podajModel().rowCount();

    // Every tenth record begins "ALARM", so the search should find 10,000 of them.
    okno.findChild<QLineEdit*>("SlowaEdit")->setText(QStringLiteral("alarm"));
    zegar.restart();
    okno.findChild<QPushButton*>("SzukajButton")->click();
    // As for the opening, the results must be shown before the clock is read.
    QApplication::processEvents();
    const double szukanie = ms(zegar);

    std::printf("history window, %d results: opened and painted in %.1f ms\n", wszystkie, otwarcie);
    std::printf("search by a word, %d results: %.1f ms\n", okno.podajModel().rowCount(), szukanie);
    jezyk = nullptr;
    plik = nullptr;
    // Only the opening count decides the exit code; the search count is just printed.
    return wszystkie == liczbaRekordow ? 0 : 1;
}
