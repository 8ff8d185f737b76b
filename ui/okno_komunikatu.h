// The shape shared by the transfer's message windows (the error windows, the interruption, the
// missing port, the connection error and the end of a transfer): an icon, lines of text and a
// row of buttons, each ending the window with its own result. Every text comes by number and is
// fetched again whenever the window is shown, so a language change reaches it.
#pragma once

#include <QDialog>
#include <QStyle>
#include <vector>

class QLabel;
class QPushButton;

class OknoKomunikatu : public QDialog {
    Q_OBJECT

public:
    struct Przycisk {
        const char* nazwa; // objectName, by which tests press it
        int numer;         // caption
        int wynik;         // the window's result when pressed
    };

    // `domyslny` names the button that has the focus and answers Enter. Closing the window by
    // its title bar ends it with QDialog::Rejected.
    OknoKomunikatu(const char* nazwa, int tytul, std::vector<int> linie,
                   std::vector<Przycisk> przyciski, const char* domyslny,
                   QStyle::StandardPixmap ikona, QWidget* rodzic);

    void przetlumacz();
    // A further line below the numbered ones (what only the moment knows); hidden when empty.
    void ustalDopisek(const QString& tekst);
    QString podajDopisek() const;
    QPushButton* przycisk(const char* nazwa) const;
    // The button that has the focus when the window is shown.
    void ustalDomyslny(const char* nazwa);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    int tytul;
    std::vector<int> numeryLinii;
    std::vector<QLabel*> linie;
    QLabel* dopisek;
    std::vector<std::pair<QPushButton*, int>> przyciski;
    QPushButton* domyslny = nullptr;
};
