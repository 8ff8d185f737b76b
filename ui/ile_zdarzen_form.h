// The range window of a memory read: waits for the panel's count of stored entries (the engine's
// idle polling asks for it), then offers the range to read, numbered as the user counts entries.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TIleZdarzenForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int okres = 1000; // ms

    // `rodzaj`: 0 the event memory, 2 the alarm memory.
    explicit TIleZdarzenForm(std::uint8_t rodzaj, QWidget* rodzic = nullptr);

    // One tick of the window's timer.
    void tik();
    // "&Odczyt": the range into the event memory; a refused number puts the focus in its edit
    // and the window stays open.
    void odczyt();
    bool czyCzeka() const { return czeka; }

    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    std::uint8_t rodzaj;
    bool czeka = true;
    QLabel* LiczbaOpisLabel;
    QLabel* LiczbaLabel;
    QLabel* ZakresLabel;
    QLabel* OstatnieLabel;
    QLineEdit* OstatnieEdit;
    QLabel* PierwszeLabel;
    QLineEdit* PierwszeEdit;
    QPushButton* OdczytButton;
    QPushButton* AnulujButton;
    QTimer* Timer1;
};
