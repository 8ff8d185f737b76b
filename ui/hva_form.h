// "HVA", the editor of the HVA sounders.
#pragma once

#include "ui/edytor_sygnalizatora.h"

class THvaForm : public EdytorSygnalizatora {
    Q_OBJECT
public:
    THvaForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // The "Elementy HVA" menu entry: opens the editor modally at sounder 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);
};
