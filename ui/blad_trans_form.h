// The transfer's frame error window: the panel's replies came damaged. The transfer can be
// resumed from the same block or ended.
#pragma once

#include "ui/okno_komunikatu.h"

class TBladTransForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikWznow = QDialog::Accepted;
    static constexpr int wynikZakoncz = QDialog::Rejected;

    explicit TBladTransForm(QWidget* rodzic = nullptr);
};
