// "Konfiguracja Przekaźników", the relays editor. Relay 1 is the panel's fault relay, fixed in the
// panel: it is shown with its description and nothing of it can be changed.
#pragma once

#include "ui/okno_wyjscia.h"

class TPkForm : public OknoWyjscia {
    Q_OBJECT
public:
    TPkForm(QWidget* rodzic, UslugiDialogow& dialogi);

    // The "Przekaźniki PK" menu entry: opens the editor modally at relay 1.
    static int otworz(QWidget* rodzic, UslugiDialogow& dialogi);
};
