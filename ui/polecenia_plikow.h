// The main window's file commands: reading and saving a configuration file through the file
// dialogs, with the core's reader and writer doing the work.
#pragma once

#include <QString>
#include <optional>

class OtoczenieOkien;
class QWidget;

class PoleceniaPlikow {
public:
    PoleceniaPlikow(QWidget* okno, OtoczenieOkien& otoczenie);

    // "Odczyt konfiguracji z pliku": the full name of the file when it was read whole, nothing
    // when the user cancelled, it was refused or the reading was stopped.
    std::optional<QString> odczytaj();
    // "Zapis konfiguracji do pliku": the full name of the saved file, nothing when the user
    // cancelled or the file could not be written (then nothing changed).
    std::optional<QString> zapisz();

    // Reading a chosen file, as after the open dialog.
    std::optional<QString> odczytajPlik(const QString& sciezka);

    // The bytes of a file already read: the model switch the file asks for (offered when
    // `pytajOModel`, else made), then the reading itself. True when read whole.
    bool wczytajBajty(const QByteArray& bajty, const QString& sciezka, bool pytajOModel);

    static QString filtr();

private:
    // A file of another model: offers to switch to it. True when the current model is now the
    // file's, false when the user kept the current one.
    bool przelaczNaModelPliku(const QString& sciezka, int typPliku);

    QWidget* okno;
    OtoczenieOkien& otoczenie;
};
