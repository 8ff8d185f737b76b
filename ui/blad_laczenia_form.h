// The connection error window: the search for a panel gave up, with the reason of its last
// failed attempt. The user searches again or works without a panel.
#pragma once

#include "ui/okno_komunikatu.h"

class TBladLaczeniaForm : public OknoKomunikatu {
    Q_OBJECT

public:
    static constexpr int wynikPolacz = QDialog::Accepted;
    static constexpr int wynikPracaBezCentrali = QDialog::Rejected;

    explicit TBladLaczeniaForm(QWidget* rodzic = nullptr);
    // The reason by its text number.
    void ustalKomunikat(int numer);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    int komunikat = 0;
};
