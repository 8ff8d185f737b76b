// The configuration printout window: the report composed from the current configuration and the
// print flags, shown in a read-only fixed-pitch box, printed page by page or saved as text.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class UslugiDialogow;

class TWydrukForm : public QDialog {
    Q_OBJECT

public:
    explicit TWydrukForm(UslugiDialogow& dialogi, QWidget* rodzic = nullptr);

    void przetlumacz();
    // The composed report while the window is shown; nothing when it could not be held in memory.
    const std::optional<std::string>& podajRaport() const { return raport; }

protected:
    // The report is composed afresh every time the window is shown, and released when it closes.
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void pokazRaport();
    // "&Drukuj": saves when "Drukuj do &pliku" is ticked, prints otherwise.
    void drukuj();
    void drukujNaDrukarce();
    void zapiszDoPliku();

    UslugiDialogow& dialogi;
    QPlainTextEdit* tekst;
    QCheckBox* doPliku;
    QPushButton* przyciskDrukuj;
    QPushButton* anuluj;
    std::optional<std::string> raport;
};
