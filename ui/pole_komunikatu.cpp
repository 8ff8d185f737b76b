/*
 * Both widgets work on 32-character lines, converted between code-page bytes and QString by
 * naQString and zQString. PoleKomunikatu keeps przyjety, the last text zQString accepted. It
 * restores that text after any edit that fails the conversion and emits each accepted edit padded
 * to full width. WidokKomunikatu holds its lines already padded and rewrites the whole document
 * after every change.
 */
#include "ui/pole_komunikatu.h"

#include "ui/teksty_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace {

QFont czcionkaStala() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Exactly 32 characters: cut or padded with blanks.
QString wypelnij(QString tekst) {
    tekst.truncate(PoleKomunikatu::dlugoscLinii);
    return tekst.leftJustified(PoleKomunikatu::dlugoscLinii, QLatin1Char(' '));
}

int szerokoscLinii(const QFont& czcionka) {
    // The width of 32 'W' characters in the given font.
    return QFontMetrics(czcionka).horizontalAdvance(QString(PoleKomunikatu::dlugoscLinii, 'W'));
}

} // namespace

PoleKomunikatu::PoleKomunikatu(QWidget* rodzic) : QLineEdit(rodzic) {
    setFont(czcionkaStala());
    setMaxLength(dlugoscLinii);
    setMinimumWidth(szerokoscLinii(font()) + 12);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!zQString(t)) {
            // Not in the code page: the field keeps what it had, the caret where it was.
            const int kursor = std::max(0, cursorPosition() - 1);
            setText(przyjety);
            setCursorPosition(std::min(kursor, static_cast<int>(przyjety.size())));
            return;
        }
        przyjety = t;
        emit zmienionoLinie(podajLinie());
    });
}

void PoleKomunikatu::ustalLinie(const std::string& bajty) {
    QString t = naQString(bajty);
    // The line is cut to 32 characters and stripped of trailing blanks, so the field and przyjety
    // hold the same text; e.g. "ALARM" followed by 27 blanks shows as "ALARM".
    t.truncate(dlugoscLinii);
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    przyjety = t;
    setText(t);
}

std::string PoleKomunikatu::podajLinie() const {
    // If the padded text cannot be converted, 32 blanks are returned instead.
    return zQString(wypelnij(przyjety)).value_or(std::string(dlugoscLinii, ' '));
}

WidokKomunikatu::WidokKomunikatu(int liczbaLinii, QWidget* rodzic)
    : QPlainTextEdit(rodzic), linie(static_cast<std::size_t>(std::max(liczbaLinii, 1))) {
    setReadOnly(true);
    setFont(czcionkaStala());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics miary(font());
    // The frame on both sides plus the document margin on both sides.
    const int ramka = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
    setFixedSize(szerokoscLinii(font()) + ramka + 4,
                 miary.lineSpacing() * static_cast<int>(linie.size()) + ramka + 2);
    wyczysc();
}

void WidokKomunikatu::ustalKomunikat(const std::string& bajty) {
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const std::size_t od = i * PoleKomunikatu::dlugoscLinii;
        linie[i] = wypelnij(
            naQString(od < bajty.size() ? bajty.substr(od, PoleKomunikatu::dlugoscLinii) : ""));
    }
    pokaz();
}

void WidokKomunikatu::ustalLinie(int linia, const std::string& bajty) {
    // A line number outside the view is ignored.
    if (linia < 0 || linia >= static_cast<int>(linie.size())) return;
    linie[static_cast<std::size_t>(linia)] = wypelnij(naQString(bajty));
    pokaz();
}

void WidokKomunikatu::wyczysc() {
    for (QString& l : linie) l = wypelnij(QString());
    pokaz();
}

QString WidokKomunikatu::linia(int linia) const {
    return linia >= 0 && linia < static_cast<int>(linie.size())
               ? linie[static_cast<std::size_t>(linia)]
               : QString();
}

void WidokKomunikatu::pokaz() {
    QStringList wszystkie;
    for (const QString& l : linie) wszystkie << l;
    // Lines are joined with newlines, and with wrapping off each stays on one row.
    setPlainText(wszystkie.join(QLatin1Char('\n')));
}
