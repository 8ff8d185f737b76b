/*
 * Keeps the recent-file list in memory and mirrors it to a single text file. The constructor reads
 * that file once, and dodaj and usun rewrite the whole file after each change. Reading skips blank
 * lines and duplicates, and stops collecting after maksLiczba names.
 */
#include "ui/ostatnie_pliki.h"

#include "platform/katalogi.h"
#include "platform/pliki.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace {

// Five names never come near this; a larger file is not our list.
constexpr std::uint64_t maksRozmiarListy = 64 * 1024;

} // namespace

OstatniePliki::OstatniePliki(QString s) : sciezka(std::move(s)) {
    const auto dane =
        platform::czytajPlik(QFile::encodeName(sciezka).toStdString(), maksRozmiarListy);
    // When czytajPlik yields nothing, the list starts empty.
    if (!dane) return;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(dane->data()),
                                            static_cast<qsizetype>(dane->size()));
    for (const QString& wiersz : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString nazwa = wiersz.trimmed();
        // Names are compared after trimming, so lines that differ only in surrounding spaces count
        // as duplicates. The first occurrence wins, which keeps the newest-first order.
        if (!nazwa.isEmpty() && !pliki.contains(nazwa) && pliki.size() < maksLiczba) pliki << nazwa;
    }
}

QString OstatniePliki::domyslnaSciezka() {
    return QDir(QFile::decodeName(platform::katalogUstawien().c_str()))
        .filePath(QStringLiteral("ostatnie_pliki.txt"));
}

void OstatniePliki::dodaj(const QString& pelnaNazwa) {
    // Removing before prepending moves a name already listed to the front instead of listing it
    // twice. With five names, adding a new one drops the fifth.
    pliki.removeAll(pelnaNazwa);
    pliki.prepend(pelnaNazwa);
    while (pliki.size() > maksLiczba) pliki.removeLast();
    zapisz();
}

void OstatniePliki::usun(const QString& pelnaNazwa) {
    // The file is rewritten only when a name was actually removed.
    if (pliki.removeAll(pelnaNazwa) > 0) zapisz();
}

void OstatniePliki::zapisz() const {
    // Every name ends with a newline, so an empty list writes a single newline, which reads back
    // as an empty list.
    const QByteArray bajty = (pliki.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    const std::string cel = QFile::encodeName(sciezka).toStdString();
    std::error_code blad;
    // A folder creation error is kept in blad and not acted on; the write that follows is
    // attempted anyway.
    std::filesystem::create_directories(platform::katalogPliku(cel), blad);
    // The list is a convenience: a folder that cannot be written only loses it.
    platform::zapiszPlik(cel, std::span(reinterpret_cast<const std::uint8_t*>(bajty.constData()),
                                        static_cast<std::size_t>(bajty.size())));
}
