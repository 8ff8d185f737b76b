// The core's view of the user interface: its questions, messages, the file and data error windows
// and the two timers, all through the dialog service so that tests can answer them.
#pragma once

#include "core/otoczenie.h"
#include "ui/timer_ponowienia.h"

#include <memory>

class Dzwieki;
class QWidget;
class TMainForm;
class UslugiDialogow;

class OtoczenieOkien : public Otoczenie {
public:
    explicit OtoczenieOkien(UslugiDialogow& dialogi);
    ~OtoczenieOkien() override;

    // The main window, once it exists: owner of the message windows and of the refresh timer.
    void ustalOknoGlowne(TMainForm* okno) { oknoGlowne = okno; }
    TMainForm* podajOknoGlowne() const { return oknoGlowne; }
    UslugiDialogow& podajDialogi() const { return dialogi; }
    TimerPonowienia& podajTimerPonowienia() { return timerPonowienia; }
    // The transfer's error and end sounds, made when first played.
    Dzwieki& podajDzwieki();

    bool pytanie(const std::string& tekst) override;
    void blad(const std::string& tekst) override;
    void komunikat(const std::string& tekst) override;
    void bladPliku() override;
    WyborBleduDanych bladDanych(int indeks, const std::string& nazwa, int kod,
                                bool zPonowieniem) override;

    void zatrzymajOdswiezanie() override;
    void wznowOdswiezanie() override;
    void zatrzymajPonawianie() override { timerPonowienia.zatrzymaj(); }
    void wznowPonawianie() override { timerPonowienia.wznow(); }
    void odswiezOknoGlowne() override;

private:
    QWidget* rodzic() const;

    UslugiDialogow& dialogi;
    TMainForm* oknoGlowne = nullptr;
    TimerPonowienia timerPonowienia;
    std::unique_ptr<Dzwieki> dzwieki;
};
