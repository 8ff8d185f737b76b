// The listing of what a memory read brought: the panel's name, the memory, the date and time of
// the read and the records, in a read-only fixed-pitch box; printed page by page, saved as text
// or exported as XML.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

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

protected:
    // The listing is made afresh every time the window is shown.
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void pokazLinie();
    void drukujNaDrukarce();
    void zapiszTekst();
    // A save dialog starting in the remembered folder; the chosen path with its default
    // extension, empty when cancelled.
    QString wybierzPlik(const QString& tytul, const QString& filtr, const QString& rozszerzenie);
    // Writes the bytes whole or not at all; a failure is reported with the system's reason.
    bool zapiszPlik(const QString& sciezka, const std::string& bajty, int tekstBledu);

    UslugiDialogow& dialogi;
    QPlainTextEdit* RichEdit1;
    QCheckBox* DoPlikuCheckBox;
    QPushButton* DrukujButton;
    QPushButton* XmlButton;
    QPushButton* AnulujButton;
    std::vector<std::string> linie;
};
