// The interruption window: the user asked to end a transfer that has not finished. Resuming
// is the default answer, so a stray Enter loses nothing.
#pragma once

#include "ui/okno_komunikatu.h"

class TTransPrzerwanaForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikWznow = QDialog::Accepted;
    static constexpr int wynikZakoncz = QDialog::Rejected;

    explicit TTransPrzerwanaForm(QWidget* rodzic = nullptr);
};
