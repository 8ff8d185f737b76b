// "Przekaźniki modułu BRX": the 16 relays of one extension package, each with its extinguishing
// function (from the list that relay offers) and its control of operation. The window works on
// its own copies of the package's relays, taken from the packages window's copies, and writes
// them back into those on OK.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/okno_edytora.h"

class BrxPk;
class QCheckBox;
class QComboBox;

class TBrxPkForm : public OknoEdytora {
    Q_OBJECT
public:
    static constexpr int liczbaPrzekaznikow = 16;

    // `przekazniki`: the packages window's copies of the package's 16 relays, in order.
    TBrxPkForm(QWidget* rodzic, UslugiDialogow& dialogi, std::vector<BrxPk*> przekazniki);
    ~TBrxPkForm() override;

    // The functions relay 1..16 offers, in list order.
    static std::vector<int> funkcjePrzekaznika(int numer);

    QComboBox* funkcja(int numer) const { return funkcje[static_cast<std::size_t>(numer - 1)]; }
    QCheckBox* kontrola(int numer) const { return kontrole[static_cast<std::size_t>(numer - 1)]; }

protected:
    void zapiszKopie() override;

private:
    std::vector<BrxPk*> cele;
    std::vector<std::unique_ptr<BrxPk>> kopie;
    std::array<QComboBox*, liczbaPrzekaznikow> funkcje{};
    std::array<QCheckBox*, liczbaPrzekaznikow> kontrole{};
};
