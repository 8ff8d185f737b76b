// The main window's review commands: comparing the configuration with a file, the configuration
// check window with its jump to the objects, the CSV exports of the devices and the zones, and
// the CSV import with its preview.
#pragma once

#include <QPointer>
#include <QString>

class OtoczenieOkien;
class TKontrolaForm;
class TMainForm;

class PoleceniaPrzegladu {
public:
    PoleceniaPrzegladu(TMainForm& okno, OtoczenieOkien& otoczenie);

    // "Porównaj z plikiem...": the chosen file is configuration A, the current one B (the file
    // is read beside the current configuration, which stays as it is).
    void porownajZPlikiem();
    // "Sprawdź konfigurację": the check window, which stays open beside the main window.
    void sprawdz();
    TKontrolaForm* podajKontrole() const;
    // "Eksport urządzeń do pliku CSV..." and "Eksport stref do pliku CSV...".
    void eksportujCsv(bool urzadzenia);
    // "Import z pliku CSV...": the chosen table's changes shown in the preview window and applied
    // to the configuration only when the user applies them there. Refused while a transfer runs.
    void importujCsv();

    // How the comparison windows name the current configuration: with its file, if it has one.
    static QString opisBiezacej(const QString& plikKonfiguracji);

private:
    TMainForm& okno;
    OtoczenieOkien& otoczenie;
    QPointer<TKontrolaForm> kontrola;
};
