// The last files opened or saved, newest first, kept in a file of their own in the user's
// settings folder (one full name a line, UTF-8), so the settings file keeps its byte format.
#pragma once

#include <QString>
#include <QStringList>

class OstatniePliki {
public:
    static constexpr int maksLiczba = 5;

    // `sciezkaListy`: the list's file; it is read here.
    explicit OstatniePliki(QString sciezkaListy);
    // ostatnie_pliki.txt in the user's settings folder.
    static QString domyslnaSciezka();

    const QStringList& lista() const { return pliki; }
    // Puts the file first (once), drops the oldest beyond five and writes the list.
    void dodaj(const QString& pelnaNazwa);
    void usun(const QString& pelnaNazwa);

private:
    void zapisz() const;

    QString sciezka;
    QStringList pliki;
};
