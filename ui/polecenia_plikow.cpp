/*
 * Carries the main window's open and save commands from the file dialogs to the core's
 * configuration reader and writer. Reading goes through odczytaj, then odczytajPlik, then
 * wczytajBajty. The file is opened, size-checked and read whole, and its directory is remembered.
 * Its signature is then checked against the current panel model, and a switch is offered or made
 * before the bytes are parsed. A cancelled open dialog, a failed open, size check or read, and a
 * model left unswitched each call wznowPonawianie.
 */
#include "ui/polecenia_plikow.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "core/plik_konfiguracji.h"
#include "core/zmiana_centrali.h"
#include "lang/formatowanie.h"
#include "ui/etykieta_centrali.h"
#include "ui/otoczenie_okien.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <span>

namespace {

// Length in bytes of the signature at the start of the file.
constexpr int dlugoscSygnatury = 9;
// No configuration file comes near this; a larger file is not one.
constexpr qint64 maksRozmiarPliku = 64 << 20;

QString katalogPoczatkowy() {
    // Without a plik object the dialogs get an empty start directory.
    return plik != nullptr ? QString::fromStdString(plik->podajOstatniKatalog()) : QString();
}

QString pelnaNazwa(const QString& sciezka) {
    return QDir::toNativeSeparators(QFileInfo(sciezka).absoluteFilePath());
}

// The panel type the file names in its signature when its trailer matches its bytes; -1 for a
// file of no known model or a damaged one, which the reader itself then refuses.
int typZapisanyWPliku(std::span<const std::uint8_t> dane) {
    // A file must hold at least the signature and the two trailer bytes.
    if (dane.size() < dlugoscSygnatury + 2) return -1;
    const std::size_t n = dane.size() - 2;
    // The last two bytes, high byte first, must equal the checksum of all bytes before them; e.g.
    // trailer bytes 0x12 0x34 must match a sumaKontrolna of 0x1234.
    if (sumaKontrolna(dane.first(n)) != static_cast<std::uint16_t>(dane[n] << 8 | dane[n + 1]))
        return -1;
    // The first nine bytes go to typZSygnatury as a string.
    return typZSygnatury(std::string(dane.begin(), dane.begin() + dlugoscSygnatury));
}

} // namespace

PoleceniaPlikow::PoleceniaPlikow(QWidget* o, OtoczenieOkien& ot) : okno(o), otoczenie(ot) {}

QString PoleceniaPlikow::filtr() {
    return QStringLiteral("(*.ctr);;(*)");
}

std::optional<QString> PoleceniaPlikow::zapisz() {
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    QString sciezka = dialogi.plikDoZapisu(okno, tekstQ(1036), katalogPoczatkowy(), filtr());
    // An empty path means the dialog was cancelled.
    if (sciezka.isEmpty()) return std::nullopt;
    // The dialog's default extension.
    if (QFileInfo(sciezka).suffix().isEmpty()) sciezka += QStringLiteral(".ctr");
    if (zapiszKonfiguracje(QFile::encodeName(sciezka).toStdString(), otoczenie) != WynikPliku::ok)
        return std::nullopt;
    return pelnaNazwa(sciezka);
}

std::optional<QString> PoleceniaPlikow::odczytaj() {
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    const QString sciezka =
        dialogi.plikDoOtwarcia(okno, tekstQ(1035), katalogPoczatkowy(), filtr());
    if (sciezka.isEmpty()) {
        otoczenie.wznowPonawianie();
        return std::nullopt;
    }
    return odczytajPlik(sciezka);
}

std::optional<QString> PoleceniaPlikow::odczytajPlik(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        otoczenie.podajDialogi().blad(okno, tekstQ(100) + QDir::toNativeSeparators(sciezka) +
                                                QLatin1Char('\n') + f.errorString());
        otoczenie.wznowPonawianie();
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (f.size() > maksRozmiarPliku) {
        otoczenie.bladPliku();
        otoczenie.wznowPonawianie();
        return std::nullopt;
    }
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        otoczenie.podajDialogi().blad(okno, tekstQ(100) + QDir::toNativeSeparators(sciezka) +
                                                QLatin1Char('\n') + f.errorString());
        otoczenie.wznowPonawianie();
        return std::nullopt;
    }
    // The directory is remembered once the file is read, even if the model check or the parsing
    // then refuses it.
    if (plik != nullptr)
        plik->ustalOstatniKatalog(
            QFile::encodeName(QFileInfo(sciezka).absolutePath()).toStdString());
    if (!wczytajBajty(bajty, sciezka, true)) return std::nullopt;
    return pelnaNazwa(sciezka);
}

bool PoleceniaPlikow::wczytajBajty(const QByteArray& bajty, const QString& sciezka,
                                   bool pytajOModel) {
    const std::span<const std::uint8_t> dane(reinterpret_cast<const std::uint8_t*>(bajty.data()),
                                             static_cast<std::size_t>(bajty.size()));
    const int typPliku = typZapisanyWPliku(dane);
    // Only types 3..6 that differ from the current panel lead to the model step. An unknown or
    // damaged file (-1), or any other type, goes straight to the reader.
    if (typPliku >= 3 && typPliku <= 6 && typPliku != biezacaCentrala->podajTypCentrali()) {
        // Without asking, the switch is made first and then checked; with asking,
        // przelaczNaModelPliku asks and switches. Either way, if the current model is still not
        // the file's, the reading stops.
        if (!pytajOModel) zmienTypCentrali(typPliku, otoczenie);
        if (pytajOModel ? !przelaczNaModelPliku(sciezka, typPliku)
                        : biezacaCentrala->podajTypCentrali() != typPliku) {
            otoczenie.wznowPonawianie();
            return false;
        }
    }
    // True only when the core reader reports ok.
    return odczytajKonfiguracje(dane, otoczenie) == WynikPliku::ok;
}

bool PoleceniaPlikow::przelaczNaModelPliku(const QString& sciezka, int typPliku) {
    // The model's label text fills both placeholders of the question.
    const std::string model = tekst(numerEtykietyCentrali(typPliku));
    const QString pytanie = QDir::toNativeSeparators(sciezka) + QStringLiteral("\n\n") +
                            naQString(formatujTekst(55001, model.c_str(), model.c_str()));
    if (!otoczenie.podajDialogi().pytanie(okno, pytanie)) return false;
    // The switch asks once more before a configuration is lost.
    zmienTypCentrali(typPliku, otoczenie);
    // The switch itself may still be declined, so the result is read from the current panel.
    return biezacaCentrala->podajTypCentrali() == typPliku;
}
