// The recovery copy of unsaved changes: while the configuration has changes nobody saved, its
// file bytes are kept in the user's state folder, so a crash or a flat battery loses at most the
// last minute. The copy is refreshed every minute and at once after an editor's OK, and removed
// once there is nothing unsaved. One running program owns the copy; a second one leaves it alone.
// Nothing is touched before the start-up has looked for a copy left by an earlier run.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QTimer;

class KopiaOdzyskiwania : public QObject {
    Q_OBJECT
public:
    static constexpr int odstepMs = 60 * 1000;

    // `katalog`: the state folder; created when needed.
    KopiaOdzyskiwania(QString katalog, QObject* rodzic = nullptr);
    ~KopiaOdzyskiwania() override;
    // $XDG_STATE_HOME/panelcfg, else ~/.local/state/panelcfg.
    static QString domyslnyKatalog();

    QString sciezkaKopii() const;
    bool czyWlasciciel() const { return wlasciciel; }

    // The file the configuration came from or was last saved to; named with the copy.
    void ustalPlikZrodlowy(const QString& pelnaNazwa);
    // Writes the copy when there are unsaved changes and no transfer walks the table, removes it
    // when there are none. A copy that cannot be written is reported once.
    void odswiez();
    // After a save, or when the changes were given up.
    void usun();
    // The program ends with nothing unsaved: a copy older than this is no longer offered.
    void zapiszCzysteZakonczenie();

    // What the start-up finds.
    struct Znaleziona {
        enum class Stan { brak, dobra, uszkodzona } stan = Stan::brak;
        QByteArray bajty; // dobra: the file bytes
        QString plik;     // the file it came from; empty for a new configuration
        QDateTime czas;   // when it was written
        QString odlozona; // uszkodzona: where it was set aside
    };
    // Takes the copy over for this run (none when another running program holds it). A copy
    // newer than the last clean end, checked whole; a damaged one is set aside, never
    // handed out. An older one is removed.
    Znaleziona znajdz();

signals:
    // A copy could not be written: the reason, once a run.
    void bladZapisu(const QString& powod);

private:
    QString sciezka(const char* nazwa) const;
    bool zapiszBajty(const QString& cel, const QByteArray& bajty, std::string* powod) const;

    QString katalog;
    std::unique_ptr<QLockFile> blokada;
    bool wlasciciel = false;
    bool bladZgloszony = false;
    QString plikZrodlowy;
    QTimer* zegar;
};
