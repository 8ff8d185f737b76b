// The write window: asks whether to send the configuration, and in its long form lets the user
// choose the kinds sent and shows what the configuration check found, errors in red (the write
// stays possible).
#pragma once

#include <QDialog>
#include <vector>

#include "comm/przygotowanie_transmisji.h"
#include "report/kontrola.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TabelaUwag;

class TWyslKonfForm : public QDialog {
    Q_OBJECT

public:
    explicit TWyslKonfForm(std::vector<Uwaga> uwagi, QWidget* rodzic = nullptr);

    // The kinds ticked, for the engine's flags.
    WyborRodzajow podajWybor() const;
    // The long form shows the check boxes and the check's findings.
    void ustalDlugaForma(bool dluga);
    bool czyDlugaForma() const { return dluga; }

    void przetlumacz();
    // The choice of what to send (ui/wybor_zakresu_zapisu.h), shown under the question.
    void dodajWyborZakresu(QWidget* wybor);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    struct Rodzaj {
        QCheckBox* pole;
        int numer; // caption; 0 for a device name that is the same in every language
        bool WyborRodzajow::*wybor;
    };

    void zaznaczWszystkie(bool zaznacz);
    // "Wszystkie" shows whether every kind is ticked.
    void uzgodnijWszystkie();

    std::vector<Uwaga> uwagi;
    QLabel* Label1;
    QLabel* PodsumowanieLabel;
    QPushButton* TakButton;
    QPushButton* NieButton;
    QPushButton* UstawieniaButton;
    QGroupBox* GroupBox1;
    std::vector<Rodzaj> rodzaje;
    QCheckBox* WszystkieCheckBox;
    QLabel* KontrolaLabel;
    TabelaUwag* KontrolaTabela;
    bool dluga = false;
};
