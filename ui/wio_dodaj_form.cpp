/*
 * Constructs the WIO variant of the input-assignment dialog for the given list.
 */
#include "ui/wio_dodaj_form.h"

TWioDodajForm::TWioDodajForm(ListaWejsc& lista) : DodajWejscie(lista) {
    setObjectName("TWioDodajForm");
}
