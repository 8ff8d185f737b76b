// The one place where a window asks the user something or shows a modal window. The
// application uses the real dialogs; tests give a scripted service, so no test ever blocks on a
// modal window. Windows receive the service from whoever opens them.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

class UslugiDialogow {
public:
    virtual ~UslugiDialogow() = default;

    // Confirmation with Yes and No; true for Yes.
    virtual bool pytanie(QWidget* rodzic, const QString& tekst) = 0;
    // Warning with OK and Cancel; true for OK.
    virtual bool ostrzezenie(QWidget* rodzic, const QString& tekst) = 0;
    // Error window with an OK button.
    virtual void blad(QWidget* rodzic, const QString& tekst) = 0;
    // Plain message window with an OK button.
    virtual void komunikat(QWidget* rodzic, const QString& tekst) = 0;

    // File dialogs: the chosen path, or an empty text when the user cancelled. `filtr` is a Qt
    // name filter list ("Pliki konfiguracji (*.ctr);;Wszystkie pliki (*)").
    virtual QString plikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog,
                                   const QString& filtr) = 0;
    virtual QString plikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& sciezka,
                                 const QString& filtr) = 0;

    // The print dialog for `drukarka`: true when the user chose to print, with the printer (or
    // the PDF file) set up as chosen.
    virtual bool drukowanie(QWidget* rodzic, QPrinter& drukarka) = 0;

    // Runs a modal window and returns its result (QDialog::Accepted or Rejected). Every modal
    // window of the application is run through here.
    virtual int wykonaj(QDialog& okno) = 0;
};

// The real dialogs of the desktop.
class UslugiDialogowPulpitu : public UslugiDialogow {
public:
    bool pytanie(QWidget* rodzic, const QString& tekst) override;
    bool ostrzezenie(QWidget* rodzic, const QString& tekst) override;
    void blad(QWidget* rodzic, const QString& tekst) override;
    void komunikat(QWidget* rodzic, const QString& tekst) override;
    QString plikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog,
                           const QString& filtr) override;
    QString plikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& sciezka,
                         const QString& filtr) override;
    bool drukowanie(QWidget* rodzic, QPrinter& drukarka) override;
    int wykonaj(QDialog& okno) override;
};
