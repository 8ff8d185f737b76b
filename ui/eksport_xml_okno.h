// The main window's command "Zapis konfiguracji do pliku XML": the save dialog, then the export
// of the current configuration with its progress window.
#pragma once

class Otoczenie;
class QWidget;
class TPostepXMLForm;
class UslugiDialogow;

// Asks for the target (XML files, default extension "xml", starting in the last-used folder),
// shows `postep` centred on `oknoGlowne` while the document is written, and stops the protocol
// engine's retry timer through `otoczenie` meanwhile. A file that cannot be written is reported
// with the reason; the previous file of that name is then left as it was.
void eksportujXML(QWidget* oknoGlowne, UslugiDialogow& dialogi, TPostepXMLForm& postep,
                  Otoczenie& otoczenie);
