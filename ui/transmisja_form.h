// The transmission window: modal while a write, a read or a memory read runs. The engine's
// worker does the exchange; this window only looks at the engine every 100 ms, shows how far it
// got, and answers each error code with its window (resume, skip or end).
#pragma once

#include <QDialog>

class OtoczenieOkien;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TTransmisjaForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int okresObserwacji = 100; // ms
    // Read interval time-outs while the window is open: a write's reply is one status byte.
    static constexpr int odstepOdczytuZapis = 30;
    static constexpr int odstepOdczytuInne = 35;

    explicit TTransmisjaForm(OtoczenieOkien& otoczenie, QWidget* rodzic = nullptr);
    ~TTransmisjaForm() override;

    // The caption by its text number: reading (2001) or sending (2002).
    void ustalTytul(int numer);

    // One tick of `Timer1`.
    void tik();
    // "&Zakończ" (also Escape and the title bar's close): the transfer is held and the
    // interruption window asks whether to end it.
    void reject() override;
    // The application is closing: the transfer ends now, whatever window of it is open.
    void przerwij();

    // Whether the run reached its end (rather than being ended by the user or an error).
    bool czyZakonczona() const { return zakonczona; }
    // The percentage shown and the progress text, as the end window repeats them.
    int podajPostep() const;
    QString podajTekstPostepu() const;

    // Shows a percentage (held to 0..100) and its progress text.
    void pokazPostep(int procent);

    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void obsluzBlad(int kod);
    // Runs a window of the transfer; `wynikKonca` is its answer that ends the transfer, given
    // when the application closes meanwhile.
    int pokazOkno(QDialog& okno, int wynikKonca);
    void wznow();
    void pomin();
    void zakoncz();
    // The name the data error window shows: the element at the current block, or in the memory
    // type the entry's number as the user counts it.
    QString nazwaBiezacego() const;

    OtoczenieOkien& otoczenie;
    QProgressBar* Gauge1;
    QLineEdit* PostepEdit;
    QPushButton* ZakonczButton;
    QTimer* Timer1;
    int tytul = 2001;
    bool zakonczona = false;
    bool przerwana = false;
    QDialog* otwarte = nullptr;
    int wynikKoncaOtwartego = 0;
};
