// The connection window: the monitored serial ports are tried in turn, at both speeds, until a
// panel answers on one of them or too many attempts have failed. The search itself is the core's
// (`Laczenie`); this window drives it with its connection timer, keeps the engine's retry timer
// in step, shows the animation and offers the port settings and work without a panel.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comm/laczenie.h"

class AnimacjaLaczenia;
class OtoczenieOkien;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TKonfRsForm;

class TLaczenieForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int okresLaczenia = 1000; // ms
    static constexpr int okresAnimacji = 200;  // ms

    explicit TLaczenieForm(OtoczenieOkien& otoczenie, QWidget* rodzic = nullptr);
    ~TLaczenieForm() override;

    // Where the monitored list comes from each time the window is shown: the system's port list
    // unless a caller gives its own.
    void ustalZrodloPortow(std::function<std::vector<std::string>()> zrodlo);

    // The port settings window's choice.
    void ustalWybranyPort(const std::string& nazwa);
    void ustalWybranaPredkosc(const std::string& predkosc);
    void ograniczListe();
    // Counts afresh and runs both timers again.
    void wznowLaczenie();

    // "Ustawienia": both timers stop while the port settings window is open.
    void otworzUstawienia();
    TKonfRsForm* podajUstawienia() const { return ustawienia; }

    // One tick of `LaczTimer` and of `RysujTimer`.
    void tikLaczenia();
    void tikRysowania();

    // Whether a panel answered three ticks in a row before the window closed.
    bool czyPolaczono() const;
    const Laczenie* podajLaczenie() const { return laczenie ? &*laczenie : nullptr; }
    int podajKrokAnimacji() const { return krokAnimacji; }
    QStringList podajPorty() const;

    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void zatrzymajTimery();
    void uruchomTimery();
    void pokazPorty(const std::vector<std::string>& porty);
    // The search gave up: the connection error window.
    void niepowodzenie();

    OtoczenieOkien& otoczenie;
    std::optional<Laczenie> laczenie;
    std::function<std::vector<std::string>()> zrodloPortow;
    QLabel* PortyLabel;
    QPlainTextEdit* PortyMemo;
    QPushButton* UstawieniaButton;
    QLabel* LaczenieLabel;
    AnimacjaLaczenia* Animacja;
    QPushButton* PracaBezCentraliButton;
    QTimer* LaczTimer;
    QTimer* RysujTimer;
    TKonfRsForm* ustawienia = nullptr;
    int krokAnimacji = 0;
};
