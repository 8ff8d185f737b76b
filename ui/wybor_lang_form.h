// The language choice window, shown at the first start when language libraries lie beside the
// program. A language is offered only when its library is there; Polish always is.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TWyborLangForm : public QDialog {
    Q_OBJECT
public:
    // `katalog` is the folder that holds the language libraries.
    explicit TWyborLangForm(QWidget* rodzic = nullptr, std::string katalog = {});
    // The name of the chosen language ("polish", "english", ...).
    std::string podajNazweJezyka() const;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    std::string katalog;
    QGroupBox* GroupBox1;
    // Polish, Ukrainian, English, Russian, Portuguese, Hungarian, Spanish, top to bottom.
    std::array<QRadioButton*, 7> przyciski{};
    QPushButton* OKButton;
};
