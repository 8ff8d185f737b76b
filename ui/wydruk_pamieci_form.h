// The listing of what a memory read brought: the panel's name, the memory, the date and time of
// the read and the records, in a read-only fixed-pitch box; printed page by page, saved as text
// or exported as XML, or added to the event history archive.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "ui/miejsca_archiwum.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class UslugiDialogow;

class TWydrukPamieciForm : public QDialog {
    Q_OBJECT

public:
    explicit TWydrukPamieciForm(UslugiDialogow& dialogi, QWidget* rodzic = nullptr);

    void przetlumacz();
    // The listing's lines in the core's code page, as saved.
    const std::vector<std::string>& podajLinie() const { return linie; }

    // "&Drukuj": saved as text when "Drukuj do &pliku" is ticked, printed otherwise.
    void drukuj();
    // "Zapisz do pliku &XML".
    void zapiszXML();
    // The configuration file the read belongs to and the run's remembered site names; without
    // them the window remembers names by itself.
    void ustalArchiwizacje(MiejscaArchiwum& miejsca, const QString& plikKonfiguracji);
    // Merges the read into the archive under the configuration file's site, asked the first
    // time. A failure is reported and the listing stays as it is.
    void dodajDoArchiwum();

protected:
    // The listing is made afresh every time the window is shown.
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokazLinie();
    void drukujNaDrukarce();
    void zapiszTekst();

    UslugiDialogow& dialogi;
    QPlainTextEdit* RichEdit1;
    QCheckBox* DoPlikuCheckBox;
    QPushButton* DrukujButton;
    QPushButton* XmlButton;
    QPushButton* ArchiwumButton;
    QPushButton* AnulujButton;
    std::vector<std::string> linie;
    MiejscaArchiwum wlasneMiejsca;
    MiejscaArchiwum* miejsca = &wlasneMiejsca;
    QString plikKonfiguracji;
    std::string czasOdczytu; // when the window was made, just after the read
};
