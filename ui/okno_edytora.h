// The lifetime of an editor's working copies. An editor copies the records of its kind (and, when
// the kind has assignment lists, the whole assignment stack) when it opens, edits only the copies,
// and on OK copies them back with the protocol engine held and marks the configuration changed.
// Closing it any other way asks text 51001 "Uwaga! Zmiany będą anulowane!" with OK and Cancel:
// Cancel keeps the window open, OK throws the copies away.
#pragma once

#include <QDialog>
#include <QEvent>
#include <memory>

class Stos;
class UslugiDialogow;

// Sent to the windows an editor stands on after its OK changed the configuration: the main window
// refreshes the recovery copy of unsaved changes.
class ZdarzenieZatwierdzenia : public QEvent {
public:
    ZdarzenieZatwierdzenia() : QEvent(typ()) {}
    static QEvent::Type typ();
};

class OknoEdytora : public QDialog {
    Q_OBJECT
public:
    OknoEdytora(QWidget* rodzic, UslugiDialogow& dialogi);
    ~OknoEdytora() override;

    // The editor's copy of the assignment stack, taken from the live stack on first use and
    // copied back on OK.
    Stos& stosRoboczy();
    bool czyZatwierdzone() const { return zatwierdzone; }

    void done(int wynik) override;

protected:
    // Copies every working record back into the configuration through the records' setters.
    virtual void zapiszKopie() = 0;
    // OK: copies back, marks the configuration changed and closes.
    void zatwierdz();

    UslugiDialogow& dialogi;

private:
    std::unique_ptr<Stos> stos;
    bool zatwierdzone = false;
};
