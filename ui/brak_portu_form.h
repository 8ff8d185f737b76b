// The transfer's missing-port window: the serial port failed or went away, so the transfer ends
// and the program works without a panel.
#pragma once

#include "ui/okno_komunikatu.h"

class TBrakPortuForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikPracaBezCentrali = QDialog::Rejected;

    explicit TBrakPortuForm(QWidget* rodzic = nullptr);
};
