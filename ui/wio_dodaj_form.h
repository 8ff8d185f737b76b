// "Przypisywanie elementu WIO": one WIO and its inputs for the list that opened it.
#pragma once

#include "ui/dodaj_wejscie.h"

class TWioDodajForm : public DodajWejscie {
    Q_OBJECT
public:
    explicit TWioDodajForm(ListaWejsc& lista);
};
