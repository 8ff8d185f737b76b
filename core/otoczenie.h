// What the configuration core asks of the user interface: the language object's questions,
// messages and timers (lang/otoczenie_jezyka.h), and the file and data error windows of a
// configuration being read. The windows implement it; tests script it. Texts are in the active
// language's code page.
#pragma once

#include <string>

#include "lang/otoczenie_jezyka.h"

// The user's answer to a record that was refused while a configuration was read.
enum class WyborBleduDanych {
    ponow,   // try the same block again (panel transfer only)
    pomin,   // go on with the next block; the object keeps what it took
    zakoncz, // stop reading at once
};

class Otoczenie : public OtoczenieJezyka {
public:
    // The file error window: wrong checksum, signature or version stamp, or a damaged file.
    virtual void bladPliku() = 0;
    // The data error window for the object at a table index whose record was refused at field
    // `kod`; `zPonowieniem` offers "try again" too (the panel transfer's instance).
    virtual WyborBleduDanych bladDanych(int indeks, const std::string& nazwa, int kod,
                                        bool zPonowieniem) = 0;
};

// Used where nobody can be asked: every question is answered No, messages go nowhere.
class OtoczenieBezOkien : public Otoczenie {
public:
    bool pytanie(const std::string&) override { return false; }
    void blad(const std::string&) override {}
    void komunikat(const std::string&) override {}
    void bladPliku() override {}
    WyborBleduDanych bladDanych(int, const std::string&, int, bool) override {
        return WyborBleduDanych::zakoncz;
    }
};
