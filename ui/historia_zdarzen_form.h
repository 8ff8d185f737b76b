// The event history: the archived records of a site and memory, filtered by days and words, in
// a table; saved as CSV or as the memory's XML document, or printed as the read's listing is.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

#include "archive/archiwum.h"

class ModelHistorii;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class UslugiDialogow;

class THistoriaZdarzenForm : public QDialog {
    Q_OBJECT

public:
    // Opens the archive at `sciezkaArchiwum` for reading; one that cannot be read is reported
    // and left as it is, and the window stays empty.
    THistoriaZdarzenForm(UslugiDialogow& dialogi, const std::string& sciezkaArchiwum,
                         QWidget* rodzic = nullptr);
    // The window over the user's archive, run modally.
    static void otworz(QWidget* rodzic, UslugiDialogow& dialogi);

    void przetlumacz();
    // Runs the search the filters describe; a day that is not YYYY-MM-DD is reported.
    void szukaj();
    void zapiszCSV();
    void zapiszXML();
    void drukuj();

    const ModelHistorii& podajModel() const { return *model; }
    // The printout's lines: the site, the memory, and the records as the read's listing has them.
    QStringList linieWydruku() const;

private:
    void wczytajMiejsca();
    int wybranyRodzaj() const;
    void pokazLiczbe();

    UslugiDialogow& dialogi;
    archiwum::Archiwum archiwum;
    bool otwarte = false;
    QString stan; // why there is nothing to search, when so
    ModelHistorii* model;
    QLabel* MiejsceLabel;
    QComboBox* MiejsceCombo;
    QLabel* RodzajLabel;
    QComboBox* RodzajCombo;
    QLabel* OdLabel;
    QLineEdit* OdEdit;
    QLabel* DoLabel;
    QLineEdit* DoEdit;
    QLabel* SlowaLabel;
    QLineEdit* SlowaEdit;
    QPushButton* SzukajButton;
    QTableView* Tabela;
    QLabel* LiczbaLabel;
    QPushButton* CsvButton;
    QPushButton* XmlButton;
    QPushButton* DrukujButton;
    QPushButton* ZamknijButton;
    int rodzajWynikow = archiwum::rodzajZdarzenia;
    std::string miejsceWynikow;
};
