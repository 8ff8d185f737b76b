/*
 * Specialises `ListaWejsc` for WMI groups. Each listed element is a group of eight WMI modules,
 * its mask carries one bit per module, and the details text has one line per module with its
 * variant. Counts and details are read from the current panel when they are called, and `otworz`
 * loads before running the dialog modally.
 */
#include "ui/lista_wmi_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/wmi.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wmi_dodaj_form.h"

#include <QStringList>

namespace {
// This is both the number of inputs per group and the stride into the panel's WMI array.
constexpr int wejscNaUrzadzenie = 8;
}

TListaWmiForm::TListaWmiForm(QWidget* rodzic, Stos& stosRoboczy)
    : ListaWejsc(rodzic, rodzaj(), stosRoboczy) {
    setObjectName("TListaWmiForm");
}

RodzajWejsc TListaWmiForm::rodzaj() {
    RodzajWejsc r{{Wmi::kodTypu, Wmi::kodTypu},
                  Stos::trybWmi,
                  wejscNaUrzadzenie,
                  65001,
                  65002,
                  65003,
                  65004,
                  65102,
                  65104,
                  {},
                  {},
                  {}};
    r.liczbaElementow = [] {
        // The element count is the number of groups, not of modules.
        return biezacaCentrala != nullptr ? biezacaCentrala->liczbaGrupWmi : 0;
    };
    r.nazwaWejscia = [](int i) { return formatujQ(65005, i); };
    r.szczegoly = [](int numer) {
        const Centrala* c = biezacaCentrala;
        if (c == nullptr || numer < 1 || numer > c->liczbaGrupWmi) return QString();
        QStringList linie;
        for (int i = 0; i < wejscNaUrzadzenie; ++i) {
            // Example: group 3, module 0 reads index (3 - 1) × 8 + 0 = 16.
            const Wmi& w = *c->wmi[static_cast<std::size_t>((numer - 1) * wejscNaUrzadzenie + i)];
            std::string opis;
            w.opisWariantu(opis, 0);
            linie << formatujQ(65116, i + 1, w.podajWariant(), opis.c_str());
        }
        return linie.join(QLatin1Char('\n'));
    };
    return r;
}

int TListaWmiForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy,
                          const Stos::Klucz& zrodlo, std::function<void()> odswiez) {
    TListaWmiForm okno(rodzic, stosRoboczy);
    okno.ustalZrodlo(zrodlo);
    okno.ustalOdswiezenie(std::move(odswiez));
    okno.wczytaj();
    return dialogi.wykonaj(okno);
}

DodajWejscie* TListaWmiForm::utworzOknoDodawania() {
    return new TWmiDodajForm(*this);
}
