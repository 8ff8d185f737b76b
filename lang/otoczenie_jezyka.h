// What the language object asks of the user interface: its error and message windows, the
// confirmation of a language change, and the main window's timers and menus around that change.
// The configuration core asks more of it (core/otoczenie.h). Texts are in the active language's
// code page.
#pragma once

#include <string>

class OtoczenieJezyka {
public:
    virtual ~OtoczenieJezyka() = default;

    // Confirmation with Yes and No; true for Yes.
    virtual bool pytanie(const std::string& tekst) = 0;
    // Error window with an OK button.
    virtual void blad(const std::string& tekst) = 0;
    // Plain message window.
    virtual void komunikat(const std::string& tekst) = 0;

    // The main window's refresh timer and the protocol engine's retry timer, stopped while the
    // configuration is replaced or rebuilt.
    virtual void zatrzymajOdswiezanie() {}
    virtual void wznowOdswiezanie() {}
    virtual void zatrzymajPonawianie() {}
    virtual void wznowPonawianie() {}
    // Panel label and menus of the main window after the model or the language changed.
    virtual void odswiezOknoGlowne() {}
};
