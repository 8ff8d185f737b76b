// "Linie kontrolne modułu BRX": the 11 control lines of one extension package, each with its
// extinguishing function and its technical-alarm message, edited in the user message window. A
// function change gives the line the message that goes with the function. The window works on its
// own copies, taken from the packages window's copies, and writes them back into those on OK.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/okno_edytora.h"

class BrxLk;
class PowiazaniaPol;
class QComboBox;
class WidokKomunikatu;

class TBrxLkForm : public OknoEdytora {
    Q_OBJECT
public:
    static constexpr int liczbaLinii = 11;

    // `linie`: the packages window's copies of the package's 11 lines, in order.
    TBrxLkForm(QWidget* rodzic, UslugiDialogow& dialogi, std::vector<BrxLk*> linie);
    ~TBrxLkForm() override;

    QComboBox* funkcja(int numer) const { return funkcje[static_cast<std::size_t>(numer - 1)]; }
    WidokKomunikatu* komunikat(int numer) const {
        return komunikaty[static_cast<std::size_t>(numer - 1)];
    }
    BrxLk* kopia(int numer) const { return kopie[static_cast<std::size_t>(numer - 1)].get(); }

protected:
    void zapiszKopie() override;

private:
    void pokaz();

    std::vector<BrxLk*> cele;
    std::vector<std::unique_ptr<BrxLk>> kopie;
    PowiazaniaPol* powiazania = nullptr;
    std::array<QComboBox*, liczbaLinii> funkcje{};
    std::array<WidokKomunikatu*, liczbaLinii> komunikaty{};
};
