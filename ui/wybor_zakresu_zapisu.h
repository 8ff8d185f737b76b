// The write window's choice when it is known what the panel holds for the configuration's file:
// the whole configuration (the default) or only what changed since, each with its objects, its
// blocks and the time it takes. While only the changes are chosen the kinds are not chosen: every
// kind's changes go.
#pragma once

#include <QGroupBox>
#include <chrono>

class QLabel;
class QRadioButton;

class TWyborZakresuZapisu : public QGroupBox {
    Q_OBJECT

public:
    struct Zakres {
        int obiekty = 0;
        int bloki = 0;
        std::chrono::milliseconds czas{0};
    };

    TWyborZakresuZapisu(const Zakres& calosc, const Zakres& zmiany, QWidget* rodzic = nullptr);

    bool czyTylkoZmiany() const;
    void przetlumacz();

    // "7 min 43 s", "2 s": whole seconds, at least one.
    static QString czasTekstem(std::chrono::milliseconds czas);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // The window's choice of kinds means nothing for the changes.
    void uzgodnijRodzaje();

    Zakres calosc, zmiany;
    QRadioButton* CaloscRadioButton;
    QLabel* CaloscLabel;
    QRadioButton* TylkoZmianyRadioButton;
    QLabel* ZmianyLabel;
};
