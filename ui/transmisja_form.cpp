/*
 * Runs the modal transmission window. Showing it prepares the port and engine and sends the first
 * frame; a 100 ms timer then polls the engine for its end, its error counters and its progress. A
 * non-zero error code stops the poll and opens that code's window through the dialog service, and
 * the answer resumes, skips the block or ends the run. pokazOkno remembers the open sub-window so
 * przerwij can close it with its ending answer. The window closes Accepted only from tik, when the
 * engine reports its end.
 */
#include "ui/transmisja_form.h"

#include "comm/port_rs.h"
#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "core/globalne.h"
#include "memory/pamiec_zdarzen.h"
#include "ui/blad_danych_form.h"
#include "ui/blad_trans_form.h"
#include "ui/brak_dost_form.h"
#include "ui/brak_kom_form.h"
#include "ui/brak_portu_form.h"
#include "ui/dzwieki.h"
#include "ui/otoczenie_okien.h"
#include "ui/teksty_qt.h"
#include "ui/trans_przerwana_form.h"
#include "ui/uslugi_dialogow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

TTransmisjaForm::TTransmisjaForm(OtoczenieOkien& o, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), otoczenie(o),
      Gauge1(new QProgressBar(this)), PostepEdit(new QLineEdit(this)),
      ZakonczButton(new QPushButton(this)), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("TTransmisjaForm"));
    // No other window may change the configuration while the worker reads or writes it.
    setWindowModality(Qt::ApplicationModal);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // The range matches the clamp in pokazPostep.
    Gauge1->setRange(0, 100);
    Gauge1->setMinimumWidth(420);
    PostepEdit->setObjectName(QStringLiteral("PostepEdit"));
    PostepEdit->setReadOnly(true);
    PostepEdit->setFocusPolicy(Qt::NoFocus);
    ZakonczButton->setObjectName(QStringLiteral("ZakonczButton"));
    // Enter presses this button, which goes to reject and asks before anything ends.
    ZakonczButton->setDefault(true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(okresObserwacji);
    connect(Timer1, &QTimer::timeout, this, &TTransmisjaForm::tik);
    connect(ZakonczButton, &QPushButton::clicked, this, &TTransmisjaForm::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ZakonczButton);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Gauge1);
    uklad->addWidget(PostepEdit);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    // The engine's end signal plays the end sound through a captured pointer. The destructor
    // clears the signal again, so the engine never calls it after the window is gone.
    if (transmisja != nullptr) {
        Dzwieki* d = &otoczenie.podajDzwieki();
        transmisja->ustalSygnalKonca([d] { d->koniecTransmisji(); });
    }
    przetlumacz();
}

TTransmisjaForm::~TTransmisjaForm() {
    if (transmisja != nullptr) transmisja->ustalSygnalKonca({});
}

void TTransmisjaForm::ustalTytul(int numer) {
    tytul = numer;
    setWindowTitle(tekstQ(tytul));
}

void TTransmisjaForm::przetlumacz() {
    setWindowTitle(tekstQ(tytul));
    ZakonczButton->setText(tekstQ(41004));
    ZakonczButton->setAccessibleName(bezAkceleratora(ZakonczButton->text()));
    Gauge1->setAccessibleName(tekstQ(tytul));
    PostepEdit->setAccessibleName(tekstQ(tytul));
}

void TTransmisjaForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    // Each showing re-enables the button and restarts the run from zero.
    ZakonczButton->setEnabled(true);
    QDialog::showEvent(zdarzenie);
    // Without an engine or a port the window only shows itself: no timer starts, so nothing polls.
    if (transmisja == nullptr || portRS == nullptr) return;
    const bool zapis = transmisja->podajTypTransmisji() == typTransmisji::Zapis;
    // A write gets a 30 ms read interval and every other type gets 35 ms. The port applies the new
    // time-outs now only when it is already open.
    portRS->ustalReadIntervalTimeout(zapis ? odstepOdczytuZapis : odstepOdczytuInne);
    if (portRS->czyOtwarty()) portRS->ustawTimeouty();
    pokazPostep(0);
    // The stop flag and error counters are cleared before retries resume, so a previous run's
    // errors cannot end this one at the first poll.
    transmisja->ustalStop(0);
    transmisja->zerujLicznikiBledow();
    otoczenie.wznowPonawianie();
    Timer1->start();
    // The first frame goes out at once, not at the retry timer's next tick.
    portRS->zglos(PortRS::zadanieWysylki);
}

void TTransmisjaForm::tik() {
    if (transmisja == nullptr) return;
    // The end check comes first, so a finished run closes Accepted with the gauge at 100 even when
    // error counters are set.
    if (transmisja->czyKoniec()) {
        Timer1->stop();
        zakonczona = true;
        pokazPostep(100);
        transmisja->ustalStop(1);
        QDialog::done(QDialog::Accepted);
        return;
    }
    // The timer and the engine stop before the error window opens. obsluzBlad runs that window's
    // event loop inside this tick, so the gauge refreshes afterwards only if this window is still
    // visible.
    if (const int e = transmisja->sprawdzLicznikiBledow(); e != 0) {
        Timer1->stop();
        transmisja->ustalStop(1);
        transmisja->ustalBlad(1);
        obsluzBlad(e);
    }
    if (isVisible()) pokazPostep(transmisja->podajPostep());
}

void TTransmisjaForm::pokazPostep(int procent) {
    // Blocks sent again may count twice: the gauge never passes its end.
    const int p = std::clamp(procent, 0, 100);
    Gauge1->setValue(p);
    if (p >= 100)
        PostepEdit->setText(tekstQ(17001));
    else
        PostepEdit->setText(transmisja != nullptr ? naQString(transmisja->podajNazweElementu())
                                                  : QString());
}

int TTransmisjaForm::podajPostep() const {
    return Gauge1->value();
}

QString TTransmisjaForm::podajTekstPostepu() const {
    return PostepEdit->text();
}

QString TTransmisjaForm::nazwaBiezacego() const {
    if (transmisja->podajTypTransmisji() != typTransmisji::Pamiec)
        return naQString(transmisja->podajNazweElementu());
    // The user counts events from the newest (1 = newest) and alarms from the oldest (1 = the
    // panel's entry 0), as the range window does.
    const int wpis = transmisja->podajElement();
    const bool alarmy = pamiecZdarzen != nullptr && pamiecZdarzen->czyAlarmy();
    const int liczba = pamiecZdarzen != nullptr ? pamiecZdarzen->podajLiczbeZdarzen() : 0;
    // With 50 events, entry 50 shows as 1 and entry 1 shows as 50. Among alarms, entry 0 shows as
    // 1. Without the event memory the count is taken as 0.
    return tekstQ(372) + QString::number(alarmy ? wpis + 1 : liczba - wpis + 1);
}

// otwarte is set only for the length of the modal run. After an interruption the caller gets the
// ending answer, whatever the window itself returned.
int TTransmisjaForm::pokazOkno(QDialog& okno, int wynikKonca) {
    otwarte = &okno;
    wynikKoncaOtwartego = wynikKonca;
    const int wynik = otoczenie.podajDialogi().wykonaj(okno);
    otwarte = nullptr;
    return przerwana ? wynikKonca : wynik;
}

// Every code first plays the error sound. Codes 3 and 4 share one window, and so do 5 and 6. An
// unknown code only shows text 364, and the timer, already stopped by tik, stays stopped.
void TTransmisjaForm::obsluzBlad(int kod) {
    otoczenie.podajDzwieki().bladTransmisji();
    switch (kod) {
    case 1: {
        TBrakKomForm okno(this);
        if (pokazOkno(okno, TBrakKomForm::wynikZakoncz) == TBrakKomForm::wynikWznow)
            wznow();
        else
            zakoncz();
        break;
    }
    case 2: {
        TBrakDostForm okno(this);
        if (pokazOkno(okno, TBrakDostForm::wynikZakoncz) == TBrakDostForm::wynikPonow)
            wznow();
        else
            zakoncz();
        break;
    }
    case 3:
    case 4: {
        TBladTransForm okno(this);
        if (pokazOkno(okno, TBladTransForm::wynikZakoncz) == TBladTransForm::wynikWznow)
            wznow();
        else
            zakoncz();
        break;
    }
    case 5:
    case 6: {
        TBladDanychForm okno(this);
        okno.ustalElement(nazwaBiezacego(), true);
        // The data error window has a third answer: anything other than retry or end skips the
        // block.
        switch (pokazOkno(okno, TBladDanychForm::wynikZakoncz)) {
        case TBladDanychForm::wynikPonow:
            wznow();
            break;
        case TBladDanychForm::wynikZakoncz:
            zakoncz();
            break;
        default:
            pomin();
            break;
        }
        break;
    }
    case 7: {
        TBrakPortuForm okno(this);
        // The answer is not used. Counters reset, the window closes Rejected, retries stop and the
        // port closes, in that order.
        pokazOkno(okno, TBrakPortuForm::wynikPracaBezCentrali);
        transmisja->zerujLicznikiBledow();
        zakoncz();
        otoczenie.zatrzymajPonawianie();
        portRS->zamknijPort();
        break;
    }
    default:
        PostepEdit->setText(tekstQ(364));
        break;
    }
}

// Clears the stop flag, calls dopalLicznikPonowienia and resets the error counters before polling
// restarts.
void TTransmisjaForm::wznow() {
    transmisja->ustalStop(0);
    transmisja->dopalLicznikPonowienia();
    transmisja->zerujLicznikiBledow();
    Timer1->start();
}

// Moves to the next block. When sprawdzNrBloku rejects the new number the engine is marked ended,
// so the next poll closes the window as finished.
void TTransmisjaForm::pomin() {
    transmisja->ustalStop(0);
    transmisja->zerujLicznikiBledow();
    transmisja->zwiekszNrBloku();
    if (transmisja->sprawdzNrBloku())
        transmisja->dopalLicznikPonowienia();
    else
        transmisja->ustalKoniec(1);
    Timer1->start();
}

// Closing Rejected leaves zakonczona false, so the caller sees the run as not having reached its
// end.
void TTransmisjaForm::zakoncz() {
    Timer1->stop();
    if (transmisja != nullptr) transmisja->ustalStop(1);
    QDialog::done(QDialog::Rejected);
}

// The timer and the engine halt before the question is asked. Resume is taken only while an engine
// exists; any other answer ends the run.
void TTransmisjaForm::reject() {
    Timer1->stop();
    if (transmisja != nullptr) transmisja->ustalStop(1);
    TTransPrzerwanaForm okno(this);
    if (pokazOkno(okno, TTransPrzerwanaForm::wynikZakoncz) == TTransPrzerwanaForm::wynikWznow &&
        transmisja != nullptr)
        wznow();
    else
        zakoncz();
}

// The flag is set first, so the pokazOkno in progress returns the ending answer and its caller
// ends the transfer. With no sub-window open, the window ends directly.
void TTransmisjaForm::przerwij() {
    przerwana = true;
    if (otwarte != nullptr)
        otwarte->done(wynikKoncaOtwartego);
    else
        zakoncz();
}
