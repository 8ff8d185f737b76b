// The detection points of a zone as the zone windows list them.
#pragma once

#include <QStringList>

class Strefa;

// One text 387 "Linia %d  Element %d  %s" per detection point (line, address and the type's
// display name), in line and address order; a WMI device is listed once per fire input in the
// zone. The count equals the zone's `liczbaElementow`.
QStringList punktyDetekcjiStrefy(const Strefa& strefa);
