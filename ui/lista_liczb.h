// The number combos of the editors (variants, zones): an editable list of the numbers od..doL
// where a typed number is taken as typed, sized for a few digits rather than by measuring every
// entry (a zone list holds up to a thousand).
#pragma once

class QComboBox;
class QWidget;

QComboBox* utworzListeLiczb(QWidget* rodzic, const char* nazwa, int od, int doL);
// Fills the list with od..doL again (nothing when doL < od).
void wypelnijListeLiczb(QComboBox& lista, int od, int doL);
