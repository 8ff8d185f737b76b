// A time edit "mm:ss" of the editors (output delays, the extension packages' times). The user types
// over a fixed "00:00" mask; when editing ends the window hands minutes and seconds to the
// record's setters and shows the record's value again, so a refused or trimmed time is seen at
// once.
#pragma once

#include <QLineEdit>

class PoleCzasu : public QLineEdit {
    Q_OBJECT
public:
    explicit PoleCzasu(QWidget* rodzic = nullptr);

    // Shows the time as "%.2d:%.2d".
    void ustalCzas(int minuty, int sekundy);
    int podajMinuty() const;
    int podajSekundy() const;

signals:
    // Editing ended with a changed text.
    void zmienionoCzas(int minuty, int sekundy);
};
