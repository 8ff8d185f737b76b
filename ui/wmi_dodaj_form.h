// "Przypisywanie elementu WMI": one WMI and its inputs for the list that opened it.
#pragma once

#include "ui/dodaj_wejscie.h"

class TWmiDodajForm : public DodajWejscie {
    Q_OBJECT
public:
    explicit TWmiDodajForm(ListaWejsc& lista);
};
