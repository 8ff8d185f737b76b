// The lifetime of an editor's working copies. An editor copies the records of its kind (and, when
// the kind has assignment lists, the whole assignment stack) when it opens, edits only the copies,
// and on OK copies them back with the protocol engine held and marks the configuration changed.
// Closing it any other way asks text 51001 "Uwaga! Zmiany będą anulowane!" with OK and Cancel:
// Cancel keeps the window open, OK throws the copies away.
#pragma once

#include <QDialog>
#include <QEvent>
#include <memory>

class QHBoxLayout;
class QPushButton;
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

    // The editor's copy of the assignment stack, taken from the live stack (or the stack set by
    // `ustalStosZrodlowy`) on first use and copied back into it on OK.
    Stos& stosRoboczy();
    // A window nested in another editor works on a copy of that editor's stack copy instead of
    // the live stack. Set before the first use of `stosRoboczy`.
    void ustalStosZrodlowy(Stos* zrodlowy) { stosZrodlowy = zrodlowy; }
    bool czyZatwierdzone() const { return zatwierdzone; }

    void done(int wynik) override;
    // Closes without asking and without writing anything: the records the copies came from are
    // gone or were overwritten (a model change, a file read).
    void porzuc();
    // Shows object `numer` of group `grupa` as the editor's number navigator counts them (the
    // configuration check's jump to an object); an editor without a navigator stays as it is.
    void pokazNumer(int grupa, int numer);

protected:
    // A window nested in another editor works on that editor's copies: its OK writes its own
    // copies into them and leaves the configuration alone.
    void ustalZagniezdzone(bool z) { zagniezdzone = z; }
    // Copies every working record back into the configuration through the records' setters.
    virtual void zapiszKopie() = 0;
    // OK: copies back, marks the configuration changed and closes.
    void zatwierdz();
    // The row of buttons "OkButton" (`zatwierdz`) and "AnulujButton" (closes as the window's
    // close button does) at the right. Cancel takes the focus when the window opens, so that
    // Enter does not write the copies back unasked.
    QHBoxLayout* przyciskiOkAnuluj(int tekstOk, int tekstAnuluj);
    void showEvent(QShowEvent* zdarzenie) override;

    UslugiDialogow& dialogi;

private:
    // The stack the copy comes from and goes back to: the live stack when none.
    Stos* zrodlo() const;

    std::unique_ptr<Stos> stos;
    Stos* stosZrodlowy = nullptr;
    QPushButton* anulujButton = nullptr;
    bool zatwierdzone = false;
    bool zagniezdzone = false;
    bool porzucone = false;
};
