// Every window of the application with a factory that opens it on a populated sample
// configuration. The screenshot program and the window tests walk this one table; a new window
// is one more line in it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/plik.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"
#include "ui/otoczenie_okien.h"
#include "ui/uslugi_dialogow.h"

class Centrala;

// A dialog service for windows nobody answers: every question is No, every file dialog and
// print dialog cancelled, and no modal window is run.
class DialogiCiche : public UslugiDialogow {
public:
    bool pytanie(QWidget*, const QString&) override { return false; }
    bool ostrzezenie(QWidget*, const QString&) override { return false; }
    void blad(QWidget*, const QString&) override {}
    void komunikat(QWidget*, const QString&) override {}
    QString plikDoOtwarcia(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString plikDoZapisu(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool drukowanie(QWidget*, QPrinter&) override { return false; }
    int wykonaj(QDialog&) override { return 0; }
};

// The process-wide objects of the sample for as long as it lives: Polish texts, a MERAK 7800
// with every kind in use, the settings with the program's folder, and an event memory holding a
// few records read.
class KontekstOkien {
public:
    KontekstOkien();
    ~KontekstOkien();
    KontekstOkien(const KontekstOkien&) = delete;
    KontekstOkien& operator=(const KontekstOkien&) = delete;

    UslugiDialogow& dialogi() { return cisza; }
    // A populated configuration of another model (the 7600's extension packages, the 7200's
    // lines), made on first use and kept for the sample's life.
    Centrala& centrala(int typ);
    OtoczenieOkien& otoczenie() { return otoczenieOkien; }
    // Keeps a window that another window of the table needs for as long as the sample lives.
    template <class Okno>
    Okno& zachowaj(std::unique_ptr<Okno> okno) {
        Okno& o = *okno;
        pomocnicze.push_back(std::move(okno));
        return o;
    }

private:
    Language j;
    Plik p;
    std::unique_ptr<Centrala> c;
    std::map<int, std::unique_ptr<Centrala>> inne;
    PamiecZdarzen pamiec;
    DialogiCiche cisza;
    OtoczenieOkien otoczenieOkien{cisza};
    std::vector<std::unique_ptr<QWidget>> pomocnicze;
};

struct OpisOkna {
    QString klasa; // the window's class name; the screenshot is <klasa>.png
    std::function<std::unique_ptr<QWidget>(KontekstOkien&)> utworz;
};

const std::vector<OpisOkna>& katalogOkien();
