// The transfer's access error window: the panel refuses configuration writes from a computer.
// The write can be tried again once the panel is unlocked, or ended.
#pragma once

#include "ui/okno_komunikatu.h"

class TBrakDostForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikPonow = QDialog::Accepted;
    static constexpr int wynikZakoncz = QDialog::Rejected;

    explicit TBrakDostForm(QWidget* rodzic = nullptr);
};
