// User messages on the panel's display: lines of exactly 32 characters in the language's code page.
// `PoleKomunikatu` edits one line in a fixed-pitch font, showing it without its trailing blanks and
// giving it back padded to the full width; a character the code page cannot hold is not taken.
// `WidokKomunikatu` shows a whole message read-only, line under line, blanks kept.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <vector>

class PoleKomunikatu : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int dlugoscLinii = 32;

    explicit PoleKomunikatu(QWidget* rodzic = nullptr);

    // Shows a line given in code-page bytes, trailing blanks removed.
    void ustalLinie(const std::string& bajty);
    // The line in code-page bytes, padded with blanks to exactly 32 characters.
    std::string podajLinie() const;

signals:
    // After each change the user made, with the padded line.
    void zmienionoLinie(const std::string& linia);

private:
    QString przyjety; // the last text the code page could hold
};

class WidokKomunikatu : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit WidokKomunikatu(int liczbaLinii = 2, QWidget* rodzic = nullptr);

    // A message in code-page bytes, split into lines of 32 characters (shorter ones are padded).
    void ustalKomunikat(const std::string& bajty);
    // One line (0-based) in code-page bytes, padded to 32 characters.
    void ustalLinie(int linia, const std::string& bajty);
    // Every line blank (32 blanks each).
    void wyczysc();
    QString linia(int linia) const;

private:
    void pokaz();

    std::vector<QString> linie;
};
