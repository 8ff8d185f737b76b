// "Konfiguracja Linii Sygnałowych", the signal lines editor: as the relays editor, with the signal
// lines' types and no continuity supervision.
#pragma once

#include "ui/okno_wyjscia.h"

class TLsForm : public OknoWyjscia {
    Q_OBJECT
public:
    TLsForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // The "Linie sygnałowe LS" menu entry: opens the editor modally at line 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);
};
