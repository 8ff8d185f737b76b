// "Wejście LK": input LK1 or LK2 of a sub-panel, its variant and, as the variant asks, its alarm
// message (technical alarm), its zone (fire alarm) or its fault message (supervision). It edits the
// XRM window's record copy directly: OK only closes, and closing otherwise asks text 51001 but
// keeps what was edited, which the XRM window's own OK or cancel then decides.
#pragma once

#include <QDialog>

class PoleKomunikatu;
class PowiazaniaPol;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class UslugiDialogow;
class Xrm;

class TWejscieLkForm : public QDialog {
    Q_OBJECT
public:
    // Opens at input `wejscie` (1 or 2).
    TWejscieLkForm(QWidget* rodzic, UslugiDialogow& dialogi, Xrm& xrm, int wejscie);

    int podajWejscie() const;

    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokaz();

    UslugiDialogow& dialogi;
    Xrm& xrm;
    bool zatwierdzone = false;
    PowiazaniaPol* powiazania = nullptr;
    QComboBox* numer = nullptr;
    QComboBox* wariant = nullptr;
    QPlainTextEdit* opisWariantu = nullptr;
    PoleKomunikatu* uszkodzenie = nullptr;
    PoleKomunikatu* alarm = nullptr;
    QComboBox* strefa = nullptr;
    QPushButton* anulujButton = nullptr;
};
