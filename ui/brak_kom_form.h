// The transfer's no-communication window: the panel stopped answering. The transfer can be
// resumed from the same block or ended.
#pragma once

#include "ui/okno_komunikatu.h"

class TBrakKomForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikWznow = QDialog::Accepted;
    static constexpr int wynikZakoncz = QDialog::Rejected;

    explicit TBrakKomForm(QWidget* rodzic = nullptr);
};
