/*
 * Implements the core's Otoczenie by routing questions, messages and the two error windows through
 * UslugiDialogow, using the main window as parent. The refresh calls are forwarded to that window
 * once ustalOknoGlowne has set it. Until then rodzic returns null, and the refresh calls do
 * nothing.
 */
#include "ui/otoczenie_okien.h"

#include "ui/blad_danych_form.h"
#include "ui/blad_pliku_form.h"
#include "ui/dzwieki.h"
#include "ui/main_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

OtoczenieOkien::OtoczenieOkien(UslugiDialogow& d) : dialogi(d) {}

OtoczenieOkien::~OtoczenieOkien() = default;

Dzwieki& OtoczenieOkien::podajDzwieki() {
    // Created on the first request and kept for the object's lifetime.
    if (!dzwieki) dzwieki = std::make_unique<Dzwieki>();
    return *dzwieki;
}

QWidget* OtoczenieOkien::rodzic() const {
    return oknoGlowne;
}

bool OtoczenieOkien::pytanie(const std::string& tekst) {
    return dialogi.pytanie(rodzic(), naQString(tekst));
}

void OtoczenieOkien::blad(const std::string& tekst) {
    dialogi.blad(rodzic(), naQString(tekst));
}

void OtoczenieOkien::komunikat(const std::string& tekst) {
    dialogi.komunikat(rodzic(), naQString(tekst));
}

void OtoczenieOkien::bladPliku() {
    TBladPlikuForm okno(rodzic());
    dialogi.wykonaj(okno);
}

WyborBleduDanych OtoczenieOkien::bladDanych(int, const std::string& nazwa, int, bool zPonowieniem) {
    TBladDanychForm okno(rodzic());
    okno.ustalElement(naQString(nazwa), zPonowieniem);
    // A retry answer becomes skip when the caller offered no retry. Any other result, such as
    // closing the window, also means skip.
    switch (dialogi.wykonaj(okno)) {
    case TBladDanychForm::wynikPonow:
        return zPonowieniem ? WyborBleduDanych::ponow : WyborBleduDanych::pomin;
    case TBladDanychForm::wynikZakoncz:
        return WyborBleduDanych::zakoncz;
    default:
        return WyborBleduDanych::pomin;
    }
}

void OtoczenieOkien::zatrzymajOdswiezanie() {
    if (oknoGlowne != nullptr) oknoGlowne->zatrzymajOdswiezanie();
}

void OtoczenieOkien::wznowOdswiezanie() {
    if (oknoGlowne != nullptr) oknoGlowne->wznowOdswiezanie();
}

void OtoczenieOkien::odswiezOknoGlowne() {
    if (oknoGlowne != nullptr) oknoGlowne->odswiezPoZmianie();
}
