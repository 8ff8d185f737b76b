/*
 * Specialises `ListaWejsc` for WIO inputs. `rodzaj` describes two inputs per WIO element, the WIO
 * stack mode and its texts, and it reads the element count and details from the current panel when
 * they are called. `otworz` sets the source and the callback and loads the list before running the
 * dialog modally.
 */
#include "ui/lista_wio_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/wio.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wio_dodaj_form.h"

#include <QStringList>

TListaWioForm::TListaWioForm(QWidget* rodzic, Stos& stosRoboczy)
    : ListaWejsc(rodzic, rodzaj(), stosRoboczy) {
    setObjectName("TListaWioForm");
}

RodzajWejsc TListaWioForm::rodzaj() {
    // A positional aggregate: the values must follow the field order of `RodzajWejsc`. The three
    // function fields start empty and are filled below.
    RodzajWejsc r{{Wio::kodTypu, Wio::kodTypu},
                  Stos::trybWio,
                  2,
                  32001,
                  32002,
                  32003,
                  337,
                  65101,
                  65103,
                  {},
                  {},
                  {}};
    // Read at call time; 0 without a panel, which leaves the mask table with only its unused slot.
    r.liczbaElementow = [] { return biezacaCentrala != nullptr ? biezacaCentrala->liczbaWio : 0; };
    r.nazwaWejscia = [](int i) { return tekstQ(339 + i); }; // 340, 341
    r.szczegoly = [](int numer) {
        const Centrala* c = biezacaCentrala;
        // Returns an empty text with no panel or with a number outside 1..liczbaWio; element n is
        // stored at index n - 1.
        if (c == nullptr || numer < 1 || numer > c->liczbaWio) return QString();
        const Wio& w = *c->wio[static_cast<std::size_t>(numer - 1)];
        std::string opis;
        w.opisWariantu(opis, 0);
        QStringList linie{formatujQ(65114, w.podajWariant(), opis.c_str()), tekstQ(65115)};
        for (int i = 0; i < Wio::liczbaKomunikatow; ++i) linie << naQString(w.podajKomunikat(i));
        return linie.join(QLatin1Char('\n'));
    };
    return r;
}

int TListaWioForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi, Stos& stosRoboczy,
                          const Stos::Klucz& zrodlo, std::function<void()> odswiez) {
    TListaWioForm okno(rodzic, stosRoboczy);
    okno.ustalZrodlo(zrodlo);
    okno.ustalOdswiezenie(std::move(odswiez));
    okno.wczytaj();
    return dialogi.wykonaj(okno);
}

DodajWejscie* TListaWioForm::utworzOknoDodawania() {
    return new TWioDodajForm(*this);
}
