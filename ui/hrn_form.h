// "HRN", the editor of the HRN sounders.
#pragma once

#include "ui/edytor_sygnalizatora.h"

class THrnForm : public EdytorSygnalizatora {
    Q_OBJECT
public:
    THrnForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // The "Elementy HRN" menu entry: opens the editor modally at sounder 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);
};
