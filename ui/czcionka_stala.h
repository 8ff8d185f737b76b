// The fixed-pitch font of the long texts (printout, version text, event listing): their tables
// line up by character columns.
#pragma once

#include <QFont>

QFont czcionkaStalejSzerokosci();
