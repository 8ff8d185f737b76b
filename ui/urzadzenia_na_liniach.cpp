/*
 * Turns a record's position lookup on the loop lines into text: the line and address when the
 * record is declared, otherwise text 109.
 */
#include "ui/urzadzenia_na_liniach.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "elements/outputs/xgn_wspolne.h"
#include "ui/teksty_qt.h"

QString polozenieNaLinii(int kodLinii, int numer) {
    const xgn::Polozenie p = xgn::znajdzNaLinii(kodLinii, numer);
    return p.zadeklarowany ? formatujQ(108, p.linia, p.adres) : tekstQ(109);
}
