// The user message window: edits one 64-character message, two display lines of 32 characters,
// of a zone (mode 1), of a control line LK (mode 2 its non-maskable fault message, mode 3 its
// technical alarm message) or of an extension package's control line (mode 4). Each line is
// edited in its own field with a fixed-width preview of what the panel will show; OK stores the
// 64 characters into the caller's object and the caller shows itself again however it closes.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class BrxLk;
class Lk;
class PoleKomunikatu;
class QPushButton;
class Strefa;
class UslugiDialogow;
class WidokKomunikatu;

class TKomunikatForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int komunikatStrefy = 1;
    static constexpr int uszkodzenieLk = 2;
    static constexpr int alarmLk = 3;
    static constexpr int alarmBrxLk = 4;

    explicit TKomunikatForm(QWidget* rodzic = nullptr);

    // Opening modally for one object; `odswiez` (may be empty) runs when the window closes.
    static int otworzDlaStrefy(QWidget* rodzic, UslugiDialogow& dialogi, Strefa& strefa,
                               std::function<void()> odswiez);
    // `rodzaj` is uszkodzenieLk or alarmLk.
    static int otworzDlaLk(QWidget* rodzic, UslugiDialogow& dialogi, Lk& lk, int rodzaj,
                           std::function<void()> odswiez);
    static int otworzDlaBrxLk(QWidget* rodzic, UslugiDialogow& dialogi, BrxLk& linia,
                              std::function<void()> odswiez);

    // Set by the caller before the window is shown: the mode 1..4, the object's number and the
    // object itself (the one the mode names), then `wczytaj`.
    void ustalRodzajKomunikatu(int rodzaj) { rodzajKomunikatu = rodzaj; }
    void ustalNrObiektu(int numer) { nrObiektu = numer; }
    void ustalStrefe(Strefa* s) { strefa = s; }
    void ustalLk(Lk* l) { lk = l; }
    void ustalBrxLk(BrxLk* l) { brxLk = l; }
    void ustalOdswiezenie(std::function<void()> odswiez) {
        odswiezWywolujacego = std::move(odswiez);
    }
    // Caption, fields and preview from the object.
    void wczytaj();

    // The 64 characters OK would store.
    std::string podajKomunikat() const { return linie[0] + linie[1]; }

    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void zatwierdz();

    int rodzajKomunikatu = komunikatStrefy;
    int nrObiektu = 0;
    Strefa* strefa = nullptr;
    Lk* lk = nullptr;
    BrxLk* brxLk = nullptr;
    std::function<void()> odswiezWywolujacego;
    std::array<std::string, 2> linie; // the preview's lines, exactly 32 characters each
    std::array<PoleKomunikatu*, 2> pola{};
    WidokKomunikatu* podglad = nullptr;
    QPushButton* anulujButton = nullptr;
};
