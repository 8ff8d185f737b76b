// The process-wide objects a window test needs: Polish texts, a root of the chosen type, the
// settings object, and a fresh folder for the files the test writes, all released at its end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

#include "core/globalne.h"
#include "core/plik.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/srodowisko.h"

class SrodowiskoOkien : public Srodowisko {
public:
    explicit SrodowiskoOkien(int typ = 4) : Srodowisko(typ) {
        plik = &ustawienia;
        katalog = nowyKatalogTestu("panelcfg-ui");
    }
    ~SrodowiskoOkien() {
        plik = nullptr;
        std::error_code e;
        std::filesystem::remove_all(katalog, e);
    }
    SrodowiskoOkien(const SrodowiskoOkien&) = delete;
    SrodowiskoOkien& operator=(const SrodowiskoOkien&) = delete;

    QString sciezka(const QString& nazwa) const {
        return QString::fromStdString((katalog / nazwa.toStdString()).string());
    }
    static QByteArray czytaj(const QString& sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Plik ustawienia;
    std::filesystem::path katalog;
};
