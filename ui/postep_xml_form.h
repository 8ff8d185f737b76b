// The borderless progress window of the XML export: the gauge `Pasek` from 0 to 100, centred on
// the main window while the export runs.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class TPostepXMLForm : public QDialog {
    Q_OBJECT

public:
    explicit TPostepXMLForm(QWidget* rodzic = nullptr);

    // Shows the window with the gauge at 0, centred on `oknoGlowne` (on the screen without it).
    void pokaz(QWidget* oknoGlowne);
    // Values above 100 show as 100. The window is repainted at once: the export runs on this
    // thread and gives the event loop no other chance.
    void ustalPostep(int wartosc);
    int podajPostep() const;

    void przetlumacz();

private:
    QLabel* napis;
    QProgressBar* pasek;
};
