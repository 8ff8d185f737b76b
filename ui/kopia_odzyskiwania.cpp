/*
 * Keeps a file copy of unsaved configuration changes in a state folder, guarded by a lock file so
 * that one running program owns it. znajdz must run first: it takes the lock, starts the
 * one-minute timer and reports any copy left by an earlier run. Until it succeeds, every writer
 * and remover returns without touching files. odswiez writes the source file name and then the
 * image, usun removes both, and zapiszCzysteZakonczenie leaves a marker whose modification time
 * makes older copies stale.
 */
#include "ui/kopia_odzyskiwania.h"

#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik_konfiguracji.h"
#include "platform/katalogi.h"
#include "platform/pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdint>
#include <span>

namespace {

constexpr int dlugoscSygnatury = 9;
// 64 << 20 bytes, that is 64 MiB, passed to platform::czytajPlik as the size limit.
constexpr std::uint64_t maksRozmiar = 64u << 20;

std::string lokalna(const QString& s) {
    // QFile::encodeName gives the path in the local 8-bit file name encoding, for the platform
    // file functions.
    return QFile::encodeName(s).toStdString();
}

QByteArray czytaj(const QString& s) {
    const auto dane = platform::czytajPlik(lokalna(s), maksRozmiar);
    if (!dane) return {};
    return QByteArray(reinterpret_cast<const char*>(dane->data()),
                      static_cast<qsizetype>(dane->size()));
}

// Whole: the trailer matches the bytes and the signature names a model.
bool czyCala(const QByteArray& b) {
    if (b.size() < dlugoscSygnatury + 2) return false;
    const auto dane = std::span(reinterpret_cast<const std::uint8_t*>(b.constData()),
                                static_cast<std::size_t>(b.size()));
    const std::size_t n = dane.size() - 2;
    // The last two bytes hold the checksum of all the bytes before them, high byte first. In a
    // 100-byte file, bytes 0..97 are summed and compared with byte 98 shifted left by 8, ORed with
    // byte 99.
    if (sumaKontrolna(dane.first(n)) != static_cast<std::uint16_t>(dane[n] << 8 | dane[n + 1]))
        return false;
    // The first dlugoscSygnatury bytes are the signature; the size check above guarantees they
    // exist.
    const int typ = typZSygnatury(std::string(b.constData(), dlugoscSygnatury));
    return typ >= 3 && typ <= 6;
}

// The worker walks the table during a configuration transfer; the copy waits for its end.
bool czyTransferTrwa() {
    if (transmisja == nullptr) return false;
    const int typ = transmisja->podajTypTransmisji();
    return typ == typTransmisji::Zapis || typ == typTransmisji::Odczyt;
}

} // namespace

KopiaOdzyskiwania::KopiaOdzyskiwania(QString k, QObject* rodzic)
    : QObject(rodzic), katalog(std::move(k)), zegar(new QTimer(this)) {
    zegar->setInterval(odstepMs);
    connect(zegar, &QTimer::timeout, this, &KopiaOdzyskiwania::odswiez);
}

KopiaOdzyskiwania::~KopiaOdzyskiwania() = default;

QString KopiaOdzyskiwania::domyslnyKatalog() {
    return QFile::decodeName(platform::katalogStanu().c_str());
}

QString KopiaOdzyskiwania::sciezka(const char* nazwa) const {
    return QDir(katalog).filePath(QString::fromLatin1(nazwa));
}

QString KopiaOdzyskiwania::sciezkaKopii() const {
    return sciezka("odzyskiwanie.ctr");
}

void KopiaOdzyskiwania::ustalPlikZrodlowy(const QString& pelnaNazwa) {
    plikZrodlowy = pelnaNazwa;
}

bool KopiaOdzyskiwania::zapiszBajty(const QString& cel, const QByteArray& bajty,
                                    std::string* powod) const {
    return platform::zapiszPlik(lokalna(cel),
                                std::span(reinterpret_cast<const std::uint8_t*>(bajty.constData()),
                                          static_cast<std::size_t>(bajty.size())),
                                powod);
}

void KopiaOdzyskiwania::odswiez() {
    // Without the lock or a configuration nothing is done; with zero changes the copy is removed
    // instead of written.
    if (!wlasciciel || biezacaCentrala == nullptr || czyTransferTrwa()) return;
    if (biezacaCentrala->podajZmiany() == 0) {
        usun();
        return;
    }
    const std::vector<std::uint8_t> obraz = obrazKonfiguracji();
    const QByteArray bajty(reinterpret_cast<const char*>(obraz.data()),
                           static_cast<qsizetype>(obraz.size()));
    std::string powod;
    // The name first: a copy is never paired with another file's name.
    if (zapiszBajty(sciezka("odzyskiwanie.txt"), plikZrodlowy.toUtf8(), &powod) &&
        zapiszBajty(sciezkaKopii(), bajty, &powod))
        return;
    // bladZgloszony is never reset, so a later failure in the same run stays silent, even after a
    // success in between.
    if (!bladZgloszony) {
        bladZgloszony = true;
        emit bladZapisu(QDir::toNativeSeparators(sciezkaKopii()) + QLatin1Char('\n') +
                        QString::fromLocal8Bit(powod.c_str()));
    }
}

void KopiaOdzyskiwania::usun() {
    if (!wlasciciel) return;
    QFile::remove(sciezkaKopii());
    QFile::remove(sciezka("odzyskiwanie.txt"));
}

void KopiaOdzyskiwania::zapiszCzysteZakonczenie() {
    if (!wlasciciel) return;
    usun();
    zapiszBajty(sciezka("czyste_zakonczenie"),
                QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8(), nullptr);
}

KopiaOdzyskiwania::Znaleziona KopiaOdzyskiwania::znajdz() {
    Znaleziona z;
    if (!wlasciciel) {
        QDir().mkpath(katalog);
        blokada = std::make_unique<QLockFile>(sciezka("odzyskiwanie.lock"));
        // A lock left by a program that was killed is taken over: its process is gone.
        wlasciciel = blokada->tryLock(0);
        if (!wlasciciel) return z;
        zegar->start();
    }
    const QFileInfo kopia(sciezkaKopii());
    if (!kopia.exists()) return z;
    const QFileInfo czyste(sciezka("czyste_zakonczenie"));
    // Only the marker's modification time matters here, not its contents.
    if (czyste.exists() && kopia.lastModified() < czyste.lastModified()) {
        usun();
        return z;
    }
    z.czas = kopia.lastModified();
    z.plik = QString::fromUtf8(czytaj(sciezka("odzyskiwanie.txt")));
    z.bajty = czytaj(sciezkaKopii());
    if (czyCala(z.bajty)) {
        z.stan = Znaleziona::Stan::dobra;
        return z;
    }
    // Kept for whoever wants to look at it, under a name that is never offered again.
    z.stan = Znaleziona::Stan::uszkodzona;
    z.bajty.clear();
    z.odlozona =
        sciezka(("odzyskiwanie-uszkodzona-" +
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + ".ctr")
                    .toLatin1()
                    .constData());
    // A copy that cannot be moved stays where it is and is reported again at the next start.
    if (!QFile::rename(sciezkaKopii(), z.odlozona)) z.odlozona = sciezkaKopii();
    // The name file is removed whatever the outcome of the rename.
    QFile::remove(sciezka("odzyskiwanie.txt"));
    return z;
}
