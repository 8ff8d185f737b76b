// The WIO inputs chosen as the criterion of one output (a WIO output, a relay or a signal
// line), edited on the calling editor's working copy of the assignment stack.
#pragma once

#include <functional>

#include "ui/lista_wejsc.h"

class TListaWioForm : public ListaWejsc {
    Q_OBJECT
public:
    TListaWioForm(QWidget* rodzic, Stos& stosRoboczy);

    // What WIO inputs are: numbers, inputs, texts.
    static RodzajWejsc rodzaj();
    // Opens the list of one output modally; `odswiez` runs after it closed either way.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy,
                      const Stos::Klucz& zrodlo, std::function<void()> odswiez);

protected:
    DodajWejscie* utworzOknoDodawania() override;
};
