// The default extension of a save dialog: a name typed without one gets it, as the system's save
// dialogs do.
#pragma once

#include <QString>

QString zDomyslnymRozszerzeniem(const QString& sciezka, const QString& rozszerzenie);
