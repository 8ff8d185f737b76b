/*
 * Carries out the main window's review commands: comparing the configuration with a file, the
 * check window, CSV export and CSV import. Each file command asks for a path through the dialog
 * services of OtoczenieOkien, starting in the directory kept by the global `plik`. It reads or
 * writes the file through the platform calls and remembers the directory only after that succeeds.
 * Comparison reads the file into a DrugaKonfiguracja beside the current configuration and shows it
 * in TPorownanieForm. Import shows TImportCsvForm and applies its preview to biezacaCentrala only
 * while no transfer runs. The check window is kept through a QPointer and is built again once it
 * has been deleted.
 */
#include "ui/polecenia_przegladu.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "core/plik_konfiguracji.h"
#include "lang/formatowanie.h"
#include "platform/pliki.h"
#include "report/csv.h"
#include "report/import_csv.h"
#include "ui/domyslne_rozszerzenie.h"
#include "ui/druga_konfiguracja.h"
#include "ui/import_csv_form.h"
#include "ui/kontrola_form.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/polecenia_plikow.h"
#include "ui/polecenia_transmisji.h"
#include "ui/porownanie_form.h"
#include "ui/skok_do_obiektu.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Numbers of the texts passed to tekstQ, formatujQ and formatujTekst.
constexpr int tBrakPliku = 100, tInneModele = 52013, tBiezaca = 77007, tBiezacaZPliku = 77008,
              tTytulPorownania = 77015, tTytulUrzadzen = 77030, tTytulStref = 77031,
              tBladCsv = 78002, tOdrzucony = 78004, tTytulImportu = 79002,
              tWTrakcieTransmisji = 79021;
// The signature is the file's first 9 bytes, and typPliku needs the 2-byte trailer as well, so the
// shortest file it accepts has 11 bytes.
constexpr std::size_t dlugoscSygnatury = 9;

// Empty when the global `plik` is null.
QString katalogPoczatkowy() {
    return plik != nullptr ? QFile::decodeName(plik->podajOstatniKatalog().c_str()) : QString();
}

// Keeps the path's directory, not the file itself. Nothing is kept when `plik` is null.
void zapamietajKatalog(const QString& sciezka) {
    if (plik != nullptr)
        plik->ustalOstatniKatalog(
            QFile::encodeName(QFileInfo(sciezka).absolutePath()).toStdString());
}

// The model the file's signature names when its trailer matches its bytes; -1 otherwise (the
// reader then refuses the file itself).
int typPliku(const std::vector<std::uint8_t>& dane) {
    if (dane.size() < dlugoscSygnatury + 2) return -1;
    // The last two bytes hold a big-endian checksum of every byte before them. For example, in a
    // 100-byte file bytes 0..97 are summed and compared with dane[98] << 8 | dane[99].
    const std::size_t n = dane.size() - 2;
    if (sumaKontrolna(std::span(dane).first(n)) != (dane[n] << 8 | dane[n + 1])) return -1;
    // The first dlugoscSygnatury bytes, taken as text, are mapped to a model number by
    // typZSygnatury.
    return typZSygnatury(std::string(dane.begin(), dane.begin() + dlugoscSygnatury));
}

} // namespace

PoleceniaPrzegladu::PoleceniaPrzegladu(TMainForm& o, OtoczenieOkien& ot) : okno(o), otoczenie(ot) {}

QString PoleceniaPrzegladu::opisBiezacej(const QString& plikKonfiguracji) {
    // An empty name means the configuration has no file.
    if (plikKonfiguracji.isEmpty()) return tekstQ(tBiezaca);
    // The file's name stays as the system gives it, whatever the code page holds.
    return naQString(bezpiecznySzablon(tBiezacaZPliku))
        .replace(QStringLiteral("%s"), plikKonfiguracji);
}

void PoleceniaPrzegladu::porownajZPlikiem() {
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    const QString sciezka = dialogi.plikDoOtwarcia(&okno, tekstQ(tTytulPorownania),
                                                   katalogPoczatkowy(), PoleceniaPlikow::filtr());
    // An empty path means the dialog was cancelled.
    if (sciezka.isEmpty()) return;
    // The name shown in messages and as side A: absolute, with the platform's separators.
    const QString nazwa = QDir::toNativeSeparators(QFileInfo(sciezka).absoluteFilePath());
    std::string powod;
    // Reads at most platform::maksRozmiarPliku bytes. On failure `powod` holds the reason shown
    // below.
    const auto dane = platform::czytajPlik(QFile::encodeName(sciezka).toStdString(),
                                           platform::maksRozmiarPliku, &powod);
    if (!dane) {
        dialogi.blad(&okno,
                     tekstQ(tBrakPliku) + nazwa + '\n' + QString::fromLocal8Bit(powod.c_str()));
        return;
    }
    // The directory is remembered only once the file has been read.
    zapamietajKatalog(sciezka);

    Centrala& biezaca = *biezacaCentrala;
    const int typ = typPliku(*dane);
    // A file naming another model is refused before it is read. When typ is -1 (a short file or a
    // trailer mismatch), the check is skipped, so the reader's own refusal reports the file.
    if (typ >= 0 && typ != biezaca.podajTypCentrali()) {
        // A configuration of the file's model is made only to take its name for the message.
        const std::string modelPliku = utworzCentrale(typ)->podajNazweCentrali();
        dialogi.blad(&okno, naQString(formatujTekst(tInneModele, modelPliku.c_str(),
                                                    biezaca.podajNazweCentrali().c_str())));
        return;
    }
    // The file's configuration is built beside `biezaca`, which is left as it is.
    DrugaKonfiguracja druga(biezaca);
    const DrugaKonfiguracja::Odczyt odczyt = druga.wczytaj(*dane);
    // Told only now that the user's configuration is the current one again.
    if (!odczyt.odrzucony.empty()) {
        dialogi.blad(&okno,
                     nazwa + '\n' + formatujQ(tOdrzucony, odczyt.odrzucony.c_str(), odczyt.pole));
        return;
    }
    // Any other failed result is reported by the environment's file error.
    if (odczyt.wynik != WynikPliku::ok) {
        otoczenie.bladPliku();
        return;
    }
    // The file is side A, the current configuration side B.
    TPorownanieForm porownanie(dialogi, &okno);
    porownanie.porownaj(druga.centrala(), nazwa, biezaca,
                        opisBiezacej(okno.podajPlikKonfiguracji()));
    // The form is a local, so the comparison ends with this call.
    dialogi.wykonaj(porownanie);
}

void PoleceniaPrzegladu::sprawdz() {
    // The QPointer becomes null once the window deletes itself on close, so the next call builds a
    // new window.
    if (kontrola.isNull()) {
        kontrola = new TKontrolaForm(
            [this](int indeks) { otworzObiekt(okno, otoczenie.podajDialogi(), indeks); }, &okno);
        kontrola->setAttribute(Qt::WA_DeleteOnClose);
        // Findings name objects by their index: a table replaced (another model, a file or the
        // panel read, another language) is checked again, in the language now chosen.
        TKontrolaForm* k = kontrola.data();
        // `k` is the connection's context, so the connection ends when the window is deleted.
        QObject::connect(&okno, &TMainForm::tablicaZastapiona, k, [k] {
            k->przetlumacz();
            k->sprawdz();
        });
    }
    // Every call checks again and brings the window forward, whether it is new or was already
    // open.
    kontrola->sprawdz();
    kontrola->show();
    kontrola->raise();
    kontrola->activateWindow();
}

TKontrolaForm* PoleceniaPrzegladu::podajKontrole() const {
    return kontrola.data();
}

// `urzadzenia` true exports the devices' table, false the zones'.
void PoleceniaPrzegladu::eksportujCsv(bool urzadzenia) {
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    const QString wybrany =
        dialogi.plikDoZapisu(&okno, tekstQ(urzadzenia ? tTytulUrzadzen : tTytulStref),
                             katalogPoczatkowy(), QStringLiteral("(*.csv);;(*)"));
    if (wybrany.isEmpty()) return;
    // This adjusted path is the one written and remembered, not the one the dialog returned.
    const QString sciezka = zDomyslnymRozszerzeniem(wybrany, QStringLiteral("csv"));
    const std::string csv =
        urzadzenia ? csvElementow(*biezacaCentrala) : csvStref(*biezacaCentrala);
    std::string powod;
    // The CSV text is written as its raw bytes.
    if (platform::zapiszPlik(
            QFile::encodeName(sciezka).toStdString(),
            std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()), &powod)) {
        zapamietajKatalog(sciezka);
        return;
    }
    dialogi.blad(&okno, tekstQ(tBladCsv) + '\n' + QDir::toNativeSeparators(sciezka) + '\n' +
                            QString::fromLocal8Bit(powod.c_str()));
}

void PoleceniaPrzegladu::importujCsv() {
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    // A transfer walks the table the import would change.
    const auto wTrakcieTransmisji = [&] {
        if (!okno.podajPoleceniaTransmisji().czyTransmisja()) return false;
        dialogi.blad(&okno, tekstQ(tWTrakcieTransmisji));
        return true;
    };
    if (wTrakcieTransmisji()) return;
    const QString sciezka = dialogi.plikDoOtwarcia(
        &okno, tekstQ(tTytulImportu), katalogPoczatkowy(), QStringLiteral("(*.csv);;(*)"));
    if (sciezka.isEmpty()) return;
    const QString nazwa = QDir::toNativeSeparators(QFileInfo(sciezka).absoluteFilePath());
    std::string powod;
    const auto dane = platform::czytajPlik(QFile::encodeName(sciezka).toStdString(),
                                           platform::maksRozmiarPliku, &powod);
    if (!dane) {
        dialogi.blad(&okno,
                     tekstQ(tBrakPliku) + nazwa + '\n' + QString::fromLocal8Bit(powod.c_str()));
        return;
    }
    zapamietajKatalog(sciezka);

    // The preview gets the file's bytes as text, the file's name and the current configuration's
    // description.
    TImportCsvForm podglad(std::string(dane->begin(), dane->end()), nazwa,
                           opisBiezacej(okno.podajPlikKonfiguracji()), &okno);
    // Nothing changes unless the preview was accepted and reports that its import can be applied.
    if (dialogi.wykonaj(podglad) != QDialog::Accepted ||
        !podglad.podajPodglad().czyDoZastosowania())
        return;
    if (wTrakcieTransmisji()) return;
    {
        // The scope ends the WstrzymanieTransmisji before poZmianieKonfiguracji runs.
        const WstrzymanieTransmisji wstrzymanie;
        zastosujImport(*biezacaCentrala, podglad.podajPodglad().import);
    }
    okno.poZmianieKonfiguracji();
}
