// A pair of radio buttons for one yes/no setting of the package windows ("Zadeklarowany" /
// "Oddeklarowany", "Pętlowa" / "Promieniowa"): `wartosc` is true when the second one is chosen.
#pragma once

#include <QWidget>

class QRadioButton;

class WyborDwustanowy : public QWidget {
    Q_OBJECT
public:
    WyborDwustanowy(const QString& pierwszy, const QString& drugi, const QString& nazwa,
                    QWidget* rodzic = nullptr);

    bool wartosc() const;
    void ustalWartosc(bool drugi);
    QRadioButton* przycisk(bool drugi) const { return drugi ? przyciskDrugi : przyciskPierwszy; }

signals:
    void zmieniono(bool drugi);

private:
    QRadioButton* przyciskPierwszy = nullptr;
    QRadioButton* przyciskDrugi = nullptr;
};
