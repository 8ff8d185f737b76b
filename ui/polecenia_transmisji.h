// The main window's panel commands: connecting and disconnecting, reading the configuration from
// the panel, writing it to the panel, and reading the event or alarm memory. Each sets the
// engine up through the core and runs the transfer in the transmission window, then the end
// window.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/miejsca_archiwum.h"

struct Uwaga;
class OtoczenieOkien;
class ZapisZmian;
class TMainForm;
class TTransmisjaForm;

class PoleceniaTransmisji {
public:
    PoleceniaTransmisji(TMainForm& okno, OtoczenieOkien& otoczenie);

    // "&Połącz z centralą" and the start-up: the connection window, then the model of the panel
    // found (or the remembered or chosen one). True when a panel answered.
    bool polacz();
    // "Odłącz od centrali".
    void odlacz();
    // "Odczyt z centrali".
    void odczytaj();
    // "Zapis do centrali".
    void zapisz();
    // "Porównaj z centralą": the panel's whole configuration read into a configuration of its
    // own (the user's stays as it is), then compared with the current one in the comparison
    // window, the panel's being A.
    void porownajZCentrala();
    // "Odczyt pamięci zdarzeń" (0) and "Odczyt pamięci alarmów" (2).
    void odczytajPamiec(std::uint8_t rodzaj);

    // Whether a transmission window is open.
    bool czyTransmisja() const { return aktywna != nullptr; }
    // The application is closing during a transfer: the transfer ends (its end window says how
    // far it got) and the main window is closed again once it has.
    void przerwijIZamknij();

private:
    // The transmission window for the transfer set up in the engine, then the end window; after
    // a read the configuration counts as changed before the end window's save may run. True when
    // the transfer reached its end.
    bool przeslij(int tytul);
    // The transmission window alone; true when the run reached its end, else `opis` says how far
    // it got.
    bool pokazTransmisje(int tytul, QString& opis);
    // The end window of a transfer of type `typ`, what follows it, and the application's close
    // when it was asked for during the transfer.
    void zakonczTransfer(int typ, bool zakonczona, const QString& opis);
    // Only the changes, as the write window chose (ui/zapis_zmian_okna.cpp): the panel checked,
    // the changes written, the write checked, each run in the transmission window, then the end
    // window.
    void zapiszZmiany(ZapisZmian& zmiany);
    // The configuration's file, by which what the panel holds is kept; empty when there is none.
    std::string plikMigawki() const;
    // After the write window: a configuration with errors is written only when the user says so
    // once more.
    bool potwierdzZapisZBledami(const std::vector<Uwaga>& uwagi);
    // Back to idle polling of the panel's identity and memory status.
    void wrocDoTestu();

    TMainForm& okno;
    OtoczenieOkien& otoczenie;
    TTransmisjaForm* aktywna = nullptr;
    bool zamknijPoTransmisji = false;
    MiejscaArchiwum miejscaArchiwum; // sites of the reads archived in this run, by file
};
