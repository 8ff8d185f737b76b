// The port settings window, opened from the connection window without blocking it: one port
// (a listed one or any name typed in) and one speed, tried on every following attempt. The
// choice lives in the connection window only; nothing is written to disk.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TLaczenieForm;
class UslugiDialogow;

class TKonfRsForm : public QDialog {
    Q_OBJECT

public:
    // `rodzic`: the connection window, in which the window stays on top.
    TKonfRsForm(TLaczenieForm& laczenie, UslugiDialogow& dialogi, QWidget* rodzic = nullptr);

    void przetlumacz();
    // "OK": the port box's name when it names a serial device, else a message and the window
    // stays open.
    void zatwierdz();
    // "&Anuluj" and the title bar's close: the search goes on as before.
    void reject() override;

    // The port name as the core takes it: a leading "/dev/" is dropped; empty when the text
    // names no serial device.
    static std::string nazwaPortu(const QString& tekst);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    TLaczenieForm& laczenie;
    UslugiDialogow& dialogi;
    QLabel* PortLabel;
    QComboBox* RSCBox;
    QLabel* SpeedLabel;
    QComboBox* SpeedComboBox;
    QPushButton* OKButton;
    QPushButton* AnulujButton;
};
