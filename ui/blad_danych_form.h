// The data error window: a record was refused at a table index. The file reader's instance
// offers skip and stop; the panel transfer's also offers to try again.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TBladDanychForm : public QDialog {
    Q_OBJECT
public:
    // Results besides QDialog::Rejected, which skips the element (also the title bar's close).
    static constexpr int wynikPonow = 2;
    static constexpr int wynikZakoncz = 3;

    explicit TBladDanychForm(QWidget* rodzic = nullptr);
    // The refused object's name; `zPonowieniem` shows "try again" (the transfer's instance).
    void ustalElement(const QString& nazwa, bool zPonowieniem);
    void przetlumacz();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QLabel* Label1;
    QLineEdit* NazwaEdit;
    QPushButton* PonowButton;
    QPushButton* PominButton;
    QPushButton* ZakonczButton;
};
