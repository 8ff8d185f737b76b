/*
 * A line edit for mm:ss times that reports only the user's own edits, with minutes and seconds
 * read from either side of the colon.
 */
#include "ui/pole_czasu.h"

#include <QFontDatabase>

PoleCzasu::PoleCzasu(QWidget* rodzic) : QLineEdit(rodzic) {
    // Two digits of minutes (the first may stay blank), two of seconds.
    setInputMask(QStringLiteral("90:00;_"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide enough for six fixed-pitch digits plus 16 pixels of frame.
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    ustalCzas(0, 0);
    // The modified flag is cleared after each end of editing, so leaving the field again without
    // typing emits nothing.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (isModified()) emit zmienionoCzas(podajMinuty(), podajSekundy());
        setModified(false);
    });
}

void PoleCzasu::ustalCzas(int minuty, int sekundy) {
    setText(QStringLiteral("%1:%2")
                .arg(minuty, 2, 10, QLatin1Char('0'))
                .arg(sekundy, 2, 10, QLatin1Char('0')));
    // A time set by code does not count as a user change.
    setModified(false);
}

int PoleCzasu::podajMinuty() const {
    // A blank first digit is trimmed away, and toInt gives 0 for empty text.
    return text().section(QLatin1Char(':'), 0, 0).trimmed().toInt();
}

int PoleCzasu::podajSekundy() const {
    return text().section(QLatin1Char(':'), 1, 1).trimmed().toInt();
}
