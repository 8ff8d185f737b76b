// The program version window: the text file wersja.txt from the program's folder, as it stands.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class TWersjaForm : public QDialog {
    Q_OBJECT

public:
    explicit TWersjaForm(QWidget* rodzic = nullptr);

    void przetlumacz();
    // The file shown: wersja.txt in the program's folder.
    static QString sciezkaPliku();

protected:
    // The file is read afresh on every show; text 362 stands in for one that cannot be read.
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void wczytaj();

    QPlainTextEdit* tekst;
    QPushButton* przyciskOk;
    QStatusBar* pasekStanu;
};
