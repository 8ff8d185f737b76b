// Saving a window's export to a file the user chooses: the save dialog starting in the
// remembered folder, then a write that leaves the previous file whole when it fails.
#pragma once

#include <QString>
#include <string>

class QWidget;
class UslugiDialogow;

// The chosen path with `rozszerzenie` added when it has none; empty when cancelled.
QString wybierzPlikDoZapisu(QWidget* okno, UslugiDialogow& dialogi, const QString& tytul,
                            const QString& filtr, const QString& rozszerzenie);
// Writes the bytes whole or not at all. A failure is reported as text `tekstBledu`, the path and
// the system's reason; false then.
bool zapiszPlikZOkna(QWidget* okno, UslugiDialogow& dialogi, const QString& sciezka,
                     const std::string& bajty, int tekstBledu);
