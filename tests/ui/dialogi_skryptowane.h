// A dialog service whose answers a test scripts in advance; every question, message and modal
// window is recorded, and a window run with no scripted answer fails the test instead of blocking.
#pragma once

#include "ui/uslugi_dialogow.h"

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class DialogiSkryptowane : public UslugiDialogow {
public:
    std::deque<bool> odpowiedzi;                   // pytanie and ostrzezenie, in order
    std::deque<QString> pliki;                     // plikDoOtwarcia and plikDoZapisu, in order
    std::deque<std::function<int(QDialog&)>> okna; // modal windows, in order
    // Print dialogs, in order: each sets the printer up and answers; none left means Cancel.
    std::deque<std::function<bool(QPrinter&)>> drukarki;
    QStringList zapis; // what was asked or shown, in order

    bool pytanie(QWidget*, const QString& tekst) override { return odpowiedz("pytanie", tekst); }
    bool ostrzezenie(QWidget*, const QString& tekst) override {
        return odpowiedz("ostrzezenie", tekst);
    }
    void blad(QWidget*, const QString& tekst) override { zapis << "blad: " + tekst; }
    void komunikat(QWidget*, const QString& tekst) override { zapis << "komunikat: " + tekst; }
    QString plikDoOtwarcia(QWidget*, const QString& tytul, const QString&,
                           const QString&) override {
        return plik("otworz: " + tytul);
    }
    QString plikDoZapisu(QWidget*, const QString& tytul, const QString&, const QString&) override {
        return plik("zapisz: " + tytul);
    }
    bool drukowanie(QWidget*, QPrinter& drukarka) override {
        zapis << "drukowanie";
        if (drukarki.empty()) return false;
        auto krok = std::move(drukarki.front());
        drukarki.pop_front();
        return krok(drukarka);
    }
    int wykonaj(QDialog& okno) override {
        zapis << "okno: " + okno.objectName();
        if (okna.empty()) {
            ADD_FAILURE() << "no scripted answer for window " << okno.objectName().toStdString();
            return QDialog::Rejected;
        }
        auto krok = std::move(okna.front());
        okna.pop_front();
        return krok(okno);
    }

private:
    bool odpowiedz(const char* rodzaj, const QString& tekst) {
        zapis << QString(rodzaj) + ": " + tekst;
        if (odpowiedzi.empty()) {
            ADD_FAILURE() << "no scripted answer for " << rodzaj << ": " << tekst.toStdString();
            return false;
        }
        bool wynik = odpowiedzi.front();
        odpowiedzi.pop_front();
        return wynik;
    }
    QString plik(const QString& opis) {
        zapis << opis;
        if (pliki.empty()) return {};
        QString wynik = pliki.front();
        pliki.pop_front();
        return wynik;
    }
};
