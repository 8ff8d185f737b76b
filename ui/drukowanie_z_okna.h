// Printing a window's listing: the print dialog, then the lines page by page in the given font
// with the wait cursor shown.
#pragma once

#include <QStringList>

class QFont;
class QWidget;
class UslugiDialogow;

// Nothing happens when the dialog is cancelled. A printer (or PDF file) that could not be
// started or finished is reported, with the file's name when printing to one.
void drukujZOkna(QWidget* okno, UslugiDialogow& dialogi, const QString& nazwaDokumentu,
                 const QFont& czcionka, const QStringList& linie);
