// How the main window names the panel model: the label's text number and its colour.
#pragma once

#include <QColor>
#include <optional>

// The text number of the model's label (1038 "MERAK 7800", ...); 0 for the generic root.
int numerEtykietyCentrali(int typ);
// The label's colour; nothing for the generic root, which leaves the colour as it is.
std::optional<QColor> kolorEtykietyCentrali(int typ);
