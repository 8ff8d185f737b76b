// The main window: which panel model is configured, the state of the link in the status bar,
// and the menu from which every command is reached. Closing it with unsaved changes asks first.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OknoEdytora;
class KopiaOdzyskiwania;
class OstatniePliki;
class OtoczenieOkien;
class PoleceniaPlikow;
class PoleceniaPrzegladu;
class PoleceniaTransmisji;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class TPostepXMLForm;
class TRaportForm;
class UslugiDialogow;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Without `otoczenie` the window makes its own and hands it to the language object and the
    // port.
    TMainForm(QWidget* rodzic, UslugiDialogow& dialogi, OtoczenieOkien* otoczenie = nullptr);
    ~TMainForm() override;

    // The refresh step of the status bar and the link commands, once a second.
    void odswiez();
    // The model label and the model-dependent menu items.
    void ustawEtykieteCentrali();
    // Caption and every menu caption in the current language.
    void przetlumacz();
    // The language menu from the language libraries beside the program.
    void zbudujMenuJezykow();
    // After the model or the language changed: label, menus, captions and the check mark.
    void odswiezPoZmianie();

    // After a command changed records of the configuration in place (an editor's OK, an import):
    // the recovery copy and the check window follow.
    void poZmianieKonfiguracji();

    void zatrzymajOdswiezanie();
    void wznowOdswiezanie();

    // The commands of the menu.
    void odczytajKonfiguracje();
    bool zapiszKonfiguracje();
    void zmienCentrale();
    void zmienJezyk(const std::string& nazwa);
    void odlacz();
    PoleceniaTransmisji& podajPoleceniaTransmisji() { return *transmisje; }
    PoleceniaPrzegladu& podajPoleceniaPrzegladu() { return *przeglad; }
    // The editors that stay open beside the main window: the line packages (BLC, or BFY on the
    // 7200) and the extension packages, at package `pakiet` (0: as the window shows it).
    void otworzPakiety();
    void otworzBrx(int pakiet = 0);

    // Opens a configuration file by name: from the command line or the recent files.
    void otworzPlik(const QString& sciezka);
    // The file named on the command line, opened at the end of the start-up.
    void ustalPlikStartowy(const QString& sciezka) { plikStartowy = sciezka; }
    // A recovery copy left by a run that did not end properly is offered (a damaged one is
    // reported and set aside). True when it was restored.
    bool zaproponujOdzyskanie();
    // The recent files as the file menu lists them.
    void odswiezOstatnie();
    OstatniePliki& podajOstatnie() { return *ostatnie; }
    KopiaOdzyskiwania& podajKopie() { return *kopia; }

    // The file-name part of the caption: empty, or " - " and the full name of the file.
    const QString& podajPrzyrostek() const { return przyrostek; }
    // The configuration file last opened or saved; empty before the first.
    const QString& podajPlikKonfiguracji() const { return plikKonfiguracji; }
    OtoczenieOkien& podajOtoczenie() { return otoczenie; }
    // Whether the first activation still has to show the about window and adopt the model.
    void ustalPierwszaAktywacje(bool p) { pierwszaAktywacja = p; }
    bool czyPierwszaAktywacja() const { return pierwszaAktywacja; }

    // The text of panel 0 for the engine's error code.
    static int tekstBleduLacza(int kod);

    // Shows an editor that stays open beside the main window: the one in `okno` when it is still
    // open, else the one `utworz` makes. Such an editor is dropped, without writing anything,
    // when the element table is replaced or reloaded (`tablicaZastapiona`).
    void pokazNiemodalne(QPointer<OknoEdytora>& okno, const std::function<OknoEdytora*()>& utworz);

signals:
    // The element table was replaced or its records were read anew (a model change, a language
    // change, a configuration read from a file or the panel): every window that keeps records
    // or copies of them must let them go.
    void tablicaZastapiona();

protected:
    bool event(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private slots:
    void naEksportXml(); // the XML export with its progress window
    void naWydruk();     // the printout choice window
    void naOProgramie(); // the about window
    void naWersje();     // the program version window

private:
    struct Przeklad {
        QAction* akcja;
        int numer;
    };

    void zbudujMenu();
    QMenu* dodajMenu(const char* nazwa, int numer);
    QAction* dodajPozycje(QMenu* menu, const char* nazwa, int numer);
    QAction* akcja(const char* nazwa) const;
    // The start-up as the user sees it, after the first activation.
    void powitanie();
    void ustawPrzyrostek(const QString& pelnaNazwa);
    // What follows reading a file, named or chosen.
    void poOdczycie(const std::optional<QString>& nazwa);
    void naOstatni(int i);
    // The check mark on the current language's item.
    void zaznaczJezyk();
    void ustawPanel(int nr, const QString& tekst);

    UslugiDialogow& dialogi;
    std::unique_ptr<OtoczenieOkien> wlasneOtoczenie;
    OtoczenieOkien& otoczenie;
    std::unique_ptr<PoleceniaPlikow> polecenia;
    std::unique_ptr<PoleceniaTransmisji> transmisje;
    std::unique_ptr<PoleceniaPrzegladu> przeglad;
    std::unique_ptr<TPostepXMLForm> postepXml;
    std::unique_ptr<TRaportForm> raport;
    QLabel* NazwaPanel;
    std::array<QLabel*, 4> panele{};
    QTimer* OdswiezTimer;
    QMenu* Jzyk1 = nullptr;
    std::unique_ptr<OstatniePliki> ostatnie;
    KopiaOdzyskiwania* kopia;
    std::vector<QAction*> akcjeOstatnich;
    QAction* separatorOstatnich = nullptr;
    QString plikStartowy;
    std::vector<Przeklad> przeklady;
    QString przyrostek;
    QString plikKonfiguracji;
    bool pierwszaAktywacja = true;
    QPointer<OknoEdytora> oknoPakietow; // BLC, or BFY on the 7200
    QPointer<OknoEdytora> oknoBrx;
};
