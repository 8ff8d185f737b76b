/*
 * Binds widgets to values through callbacks. Each binding connects the widget's user signal to its
 * Ustal callback, which accepts with 0, and registers through dodaj a lambda that shows the stored
 * value from Podaj. Accepted input emits zmieniono. Refused input blanks or restores the widget
 * and emits odrzucono. Showing a value blocks the widget's signals, so odswiez never counts as
 * user input.
 */
#include "ui/powiazania_pol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

PowiazaniaPol::PowiazaniaPol(QObject* rodzic) : QObject(rodzic) {}

// The item's data comes first, and an item without data gives its trimmed text read as a number,
// so " 12 " gives 12. A position out of range or text that is not a number gives nullopt.
std::optional<int> PowiazaniaPol::liczbaPozycji(const QComboBox& pole, int pozycja) {
    if (pozycja < 0 || pozycja >= pole.count()) return std::nullopt;
    const QVariant dane = pole.itemData(pozycja);
    bool ok = false;
    const int n = dane.isValid() ? dane.toInt(&ok) : pole.itemText(pozycja).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

void PowiazaniaPol::pokazLiczbe(QComboBox& pole, std::optional<int> wartosc) {
    const QSignalBlocker blokada(pole);
    int pozycja = -1;
    if (wartosc) {
        // Looked up first by data, then by the number's text, the same order liczbaPozycji reads
        // them.
        pozycja = pole.findData(*wartosc);
        if (pozycja < 0) pozycja = pole.findText(QString::number(*wartosc));
    }
    pole.setCurrentIndex(pozycja);
    // An editable box still shows a value that is not listed: 37 with no matching item leaves
    // index -1 and the text "37". No value leaves the text blank.
    if (pole.isEditable())
        pole.setEditText(pozycja < 0 && wartosc ? QString::number(*wartosc)
                                                : pole.itemText(pozycja));
}

void PowiazaniaPol::dodaj(QWidget* pole, std::function<void()> pokaz) {
    wiazania.push_back({pole, std::move(pokaz)});
}

void PowiazaniaPol::przyjmij(QComboBox* pole, const Ustal& ustal, std::optional<int> wartosc) {
    // A missing value counts as refused without calling `ustal`.
    if (wartosc && ustal(*wartosc) == 0) {
        emit zmieniono(pole);
        return;
    }
    const QSignalBlocker blokada(pole);
    pole->setCurrentIndex(-1);
    if (pole->isEditable()) pole->clearEditText();
    emit odrzucono(pole);
}

void PowiazaniaPol::liczba(QComboBox* pole, Podaj podaj, Ustal ustal) {
    connect(pole, &QComboBox::activated, this, [this, pole, ustal](int pozycja) {
        przyjmij(pole, ustal, liczbaPozycji(*pole, pozycja));
    });
    if (QLineEdit* edycja = pole->lineEdit()) {
        // A typed number is taken when the user leaves the field or presses Enter; an entry
        // chosen from the list arrives through `activated` and leaves the text unmodified.
        connect(edycja, &QLineEdit::editingFinished, this, [this, pole, edycja, ustal] {
            // Cleared so that a second editingFinished for the same text (Enter, then leaving the
            // field) does not pass it to `ustal` again.
            if (!edycja->isModified()) return;
            edycja->setModified(false);
            bool ok = false;
            const int n = edycja->text().trimmed().toInt(&ok);
            przyjmij(pole, ustal, ok ? std::optional<int>(n) : std::nullopt);
        });
    }
    dodaj(pole, [pole, podaj] { pokazLiczbe(*pole, podaj()); });
}

void PowiazaniaPol::pozycja(QComboBox* pole, Podaj podaj, Ustal ustal) {
    connect(pole, &QComboBox::activated, this,
            [this, pole, ustal](int pozycja) { przyjmij(pole, ustal, pozycja); });
    dodaj(pole, [pole, podaj] {
        const QSignalBlocker blokada(pole);
        const auto w = podaj();
        // A stored position that is missing or out of range shows no entry.
        pole->setCurrentIndex(w && *w >= 0 && *w < pole->count() ? *w : -1);
    });
}

void PowiazaniaPol::znacznik(QCheckBox* pole, Podaj podaj, Ustal ustal) {
    auto pokaz = [pole, podaj] {
        const QSignalBlocker blokada(pole);
        // A missing value shows the box unchecked.
        pole->setChecked(podaj().value_or(0) != 0);
    };
    connect(pole, &QCheckBox::clicked, this, [this, pole, ustal, pokaz](bool zaznaczony) {
        if (ustal(zaznaczony ? 1 : 0) == 0) {
            emit zmieniono(pole);
        } else {
            pokaz(); // a box cannot be blank: it shows the stored state again
            emit odrzucono(pole);
        }
    });
    dodaj(pole, pokaz);
}

void PowiazaniaPol::tekst(QLineEdit* pole, PodajTekst podaj, UstalTekst ustal) {
    connect(pole, &QLineEdit::textEdited, this, [this, pole, ustal](const QString& t) {
        if (ustal(t) == 0) {
            emit zmieniono(pole);
        } else {
            // Refused text empties the field.
            pole->clear();
            emit odrzucono(pole);
        }
    });
    dodaj(pole, [pole, podaj] {
        const QSignalBlocker blokada(pole);
        pole->setText(podaj().value_or(QString()));
    });
}

void PowiazaniaPol::odswiez() {
    // Bindings whose `pole` tests false are skipped.
    for (const Wiazanie& w : wiazania)
        if (w.pole) w.pokaz();
}
