/*
 * Constructs the WMI variant of the input-assignment dialog for the given list.
 */
#include "ui/wmi_dodaj_form.h"

TWmiDodajForm::TWmiDodajForm(ListaWejsc& lista) : DodajWejscie(lista) {
    setObjectName("TWmiDodajForm");
}
