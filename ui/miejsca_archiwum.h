// The site each configuration file's reads were archived under during this run, so the name is
// asked once per file.
#pragma once

#include <QString>
#include <map>

class MiejscaArchiwum {
public:
    // Empty when nothing is remembered for the file.
    QString podaj(const QString& plikKonfiguracji) const {
        const auto it = miejsca.find(plikKonfiguracji);
        return it != miejsca.end() ? it->second : QString();
    }
    void ustal(const QString& plikKonfiguracji, const QString& miejsce) {
        miejsca[plikKonfiguracji] = miejsce;
    }

private:
    std::map<QString, QString> miejsca;
};
