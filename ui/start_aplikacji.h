// The application's start-up before its main window opens, and its shut-down after the window
// closed, in the fixed order of the process-wide objects.
#pragma once

#include <optional>
#include <string>

class OtoczenieOkien;

// Creates the process-wide objects (the communication worker runs from here on), then takes the
// settings of the last run, or lets the user choose the language when there are none and
// language libraries lie in the program folder. `katalogProgramu` stands in for the program's
// own folder.
void uruchomAplikacje(OtoczenieOkien& otoczenie,
                      const std::optional<std::string>& katalogProgramu = std::nullopt);

// The settings file, or the language choice window when there is none.
void wczytajUstawienia(OtoczenieOkien& otoczenie);

// Stops the communication worker, writes the settings file and destroys the process-wide
// objects. A settings file that cannot be written is reported with the reason.
void zakonczAplikacje(OtoczenieOkien& otoczenie);
