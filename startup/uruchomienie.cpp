/*
 * Builds the process-wide objects in one order and takes them down in another. The port, the event
 * memory, the language object and the settings object are created around the root made by
 * utworzCentrale(0). The root's sizes and element table are then built, and last the transfer
 * engine is started on the port. zakoncz detaches and deletes the engine before it closes and
 * frees what the engine uses, and resets each pointer to null.
 */
#include "startup/uruchomienie.h"

#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "core/plik.h"
#include "core/zmiana_centrali.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"
#include "platform/katalogi.h"

void uruchom(Otoczenie& otoczenie) {
    biezacaCentrala = utworzCentrale(0).release();
    portRS = new PortRS("COM1");
    portRS->ustalOtoczenie(&otoczenie);
    pamiecZdarzen = new PamiecZdarzen();
    jezyk = new Language();
    jezyk->ustalOtoczenie(&otoczenie);
    jezyk->ustalPrzebudowe(przebudujTabliceCentrali);
    plik = new Plik();
    plik->ustalKatalogProgramu(platform::katalogDanychProgramu());
    plik->ustalKatalogUstawien(platform::katalogUstawien());
    // The language object takes the program folder from the settings object, so the folders must
    // be set first.
    jezyk->ustalKatalogProgramu(plik->podajKatalogProgramu());
    biezacaCentrala->ustawRozmiary();
    biezacaCentrala->budujTabliceElementow();
    // The engine idles in the test type; its window [poczPk, poczPk + 1) is never used there.
    transmisja = new Transmisja(*portRS, biezacaCentrala->poczPk, biezacaCentrala->poczPk + 1);
    biezacaCentrala->ustalPrace(transmisja);
    transmisja->uruchomWatek();
    transmisja->dopalLicznikPonowienia();
}

void zakoncz() {
    // The worker ends before the port, the memory and the root it works on go.
    if (biezacaCentrala != nullptr) biezacaCentrala->ustalPrace(nullptr);
    delete transmisja;
    transmisja = nullptr;
    if (portRS != nullptr) portRS->zamknijPort();
    delete pamiecZdarzen;
    pamiecZdarzen = nullptr;
    delete portRS;
    portRS = nullptr;
    delete plik;
    plik = nullptr;
    delete jezyk;
    jezyk = nullptr;
    usunCentrale();
}
