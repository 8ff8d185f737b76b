// The end window, shown whenever the transmission window closes. After a read it offers to save
// the configuration just read; after a transfer that did not finish it says how far it got.
#pragma once

#include "ui/okno_komunikatu.h"

class TTransKoniecForm : public OknoKomunikatu {
    Q_OBJECT

public:
    // "OK" and "Zakończ"; the title bar's close saves nothing either.
    static constexpr int wynikBezZapisu = QDialog::Accepted;
    // "Zakończ z zapisem": the main window's save command follows.
    static constexpr int wynikZZapisem = 2;

    explicit TTransKoniecForm(QWidget* rodzic = nullptr);
    // The buttons of the transmission type that ended: a read offers the save.
    void ustalTyp(int typTransmisji);
    // A transfer that stopped before its end: the warning and what it had reached.
    void ustalNiedokonczona(const QString& opis);
};
