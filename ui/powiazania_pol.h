// Widgets bound to one field of a working copy each. A user's change goes straight to the field's
// setter; a value the setter refuses (answer not 0) blanks the widget and leaves the field as it
// was, so the user sees at once that the value was not taken. `odswiez` shows every bound field
// again after the copy changed elsewhere (another record chosen, a type change).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class PowiazaniaPol : public QObject {
    Q_OBJECT
public:
    // The field's value; nothing when there is no record to show (the widget is then blank).
    using Podaj = std::function<std::optional<int>()>;
    // Stores a value: 0 accepted, anything else refused.
    using Ustal = std::function<int(int)>;
    using PodajTekst = std::function<std::optional<QString>()>;
    using UstalTekst = std::function<int(const QString&)>;

    explicit PowiazaniaPol(QObject* rodzic = nullptr);

    // A combo box of numbers: each entry's number is its item data (else its text). In an
    // editable one a typed text is taken when editing ends; a text that is not a number is refused.
    void liczba(QComboBox* pole, Podaj podaj, Ustal ustal);
    // A combo box whose entry position is the value.
    void pozycja(QComboBox* pole, Podaj podaj, Ustal ustal);
    // A check box: 0 clear, 1 ticked.
    void znacznik(QCheckBox* pole, Podaj podaj, Ustal ustal);
    // A line edit; the setter sees the text on every change the user makes.
    void tekst(QLineEdit* pole, PodajTekst podaj, UstalTekst ustal);

    // Every bound widget shows its field again.
    void odswiez();

    // The number an entry of a number combo stands for.
    static std::optional<int> liczbaPozycji(const QComboBox& pole, int pozycja);
    // Selects the entry of a number combo; blank when it has none (an editable one shows the
    // number typed out instead).
    static void pokazLiczbe(QComboBox& pole, std::optional<int> wartosc);

signals:
    // The user's value was accepted.
    void zmieniono(QWidget* pole);
    // The user's value was refused and the widget blanked.
    void odrzucono(QWidget* pole);

private:
    struct Wiazanie {
        QPointer<QWidget> pole;
        std::function<void()> pokaz;
    };
    void dodaj(QWidget* pole, std::function<void()> pokaz);
    // Hands a value to the setter; blanks the widget when refused.
    void przyjmij(QComboBox* pole, const Ustal& ustal, std::optional<int> wartosc);

    std::vector<Wiazanie> wiazania;
};
