#include "ui/teksty_qt.h"

#include "core/globalne.h"
#include "lang/kodowanie.h"
#include "lang/language.h"

namespace {
int stronaKodowa() {
    return jezyk != nullptr ? jezyk->podajStroneKodowa() : 1250;
}
} // namespace

QString naQString(const std::string& bajty) {
    return QString::fromStdString(naUtf8(bajty, stronaKodowa()));
}

QString tekstQ(int numer, const std::string& domyslny) {
    return naQString(tekst(numer, domyslny));
}

std::optional<std::string> zQString(const QString& tekst) {
    const int strona = stronaKodowa();
    for (char32_t znak : tekst.toStdU32String())
        if (!czyZnakWStronieKodowej(znak, strona)) return std::nullopt;
    return utf8NaStronaKodowa(tekst.toStdString(), strona);
}
