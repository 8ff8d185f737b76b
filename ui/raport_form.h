// The printout's selection window: which kinds the configuration printout lists and, for most,
// whether only the used elements or all of them. OK sets the print flags and opens the printout
// window; the selection stays open behind it.
#pragma once

#include <QDialog>
#include <vector>

#include "report/flagi_wydruku.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TWydrukForm;
class UslugiDialogow;

class TRaportForm : public QDialog {
    Q_OBJECT

public:
    explicit TRaportForm(UslugiDialogow& dialogi, QWidget* rodzic = nullptr);
    ~TRaportForm() override;

    void przetlumacz();
    // What the boxes say now.
    WyborWydruku podajWybor() const;

protected:
    // Every pair back to its first choice; the ticks stay from the last use.
    void showEvent(QShowEvent* zdarzenie) override;

private:
    struct Rodzaj;
    void ok();

    UslugiDialogow& dialogi;
    std::vector<Rodzaj> rodzaje;
    QGroupBox* grupa;
    QCheckBox* wszystkie;
    QPushButton* przyciskOk;
    QPushButton* anuluj;
    TWydrukForm* wydruk = nullptr; // made on first use
};
