/*
 * Builds the panel choice dialog. It holds four radio buttons in one exclusive group inside a
 * titled box, an OK button that accepts the dialog, and a status bar. Each button's caption comes
 * from tekstyPozycji and its result from typyPozycji at the same index, so both arrays must stay
 * in step with pozycje. Every showing checks and focuses the top item and re-applies the texts.
 * After accept, the caller reads podajWybranyTyp.
 */
#include "ui/wybor_centrali_form.h"

#include "ui/teksty_qt.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// The items top to bottom: their text numbers and the panel types they choose.
constexpr int tekstyPozycji[] = {38002, 38003, 38004, 38005};
// Index i of both arrays belongs to pozycje[i]. For example, the third button shows text 38004 and
// yields type 3.
constexpr int typyPozycji[] = {4, 5, 3, 6};
} // namespace

TWyborCentraliForm::TWyborCentraliForm(QWidget* rodzic)
    : QDialog(rodzic), CentralaRadioGroup(new QGroupBox(this)), Button1(new QPushButton(this)),
      StatusBar1(new QStatusBar(this)) {
    setObjectName(QStringLiteral("TWyborCentraliForm"));
    CentralaRadioGroup->setObjectName(QStringLiteral("CentralaRadioGroup"));
    Button1->setObjectName(QStringLiteral("Button1"));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* grupa = new QButtonGroup(this);
    auto* uklad = new QVBoxLayout(CentralaRadioGroup);
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        pozycje[i] = new QRadioButton(CentralaRadioGroup);
        pozycje[i]->setObjectName(QStringLiteral("CentralaRadioGroup%1").arg(i));
        // The group belongs to the dialog and makes the four buttons exclusive. Its ids 0..3 equal
        // the array indices.
        grupa->addButton(pozycje[i], static_cast<int>(i));
        uklad->addWidget(pozycje[i]);
    }
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button1->setDefault(true);

    auto* przycisk = new QHBoxLayout;
    przycisk->addStretch();
    przycisk->addWidget(Button1);
    przycisk->addStretch();
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(CentralaRadioGroup);
    okno->addLayout(przycisk);
    okno->addWidget(StatusBar1);
    setMinimumWidth(300);
    // Checking the top item here means one item is always checked, even before the first showing.
    pozycje[0]->setChecked(true);
    przetlumacz();
}

void TWyborCentraliForm::przetlumacz() {
    setWindowTitle(tekstQ(38001));
    CentralaRadioGroup->setTitle(tekstQ(38001));
    CentralaRadioGroup->setAccessibleName(CentralaRadioGroup->title());
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        pozycje[i]->setText(tekstKontrolki(tekstyPozycji[i], pozycje[i]->text()));
        // The accessible name is built from the caption just set, so it follows every
        // re-translation.
        pozycje[i]->setAccessibleName(bezAkceleratora(pozycje[i]->text()));
    }
    Button1->setText(tekstQ(38006));
    Button1->setAccessibleName(bezAkceleratora(Button1->text()));
}

int TWyborCentraliForm::podajWybranyTyp() const {
    for (std::size_t i = 0; i < pozycje.size(); ++i)
        if (pozycje[i]->isChecked()) return typyPozycji[i];
    // Reached only when no button is checked. The constructor and showEvent both check the top
    // item, so in practice one of 4, 5, 3 or 6 is returned.
    return 0;
}

void TWyborCentraliForm::showEvent(QShowEvent* zdarzenie) {
    // Each opening starts again from the top item, so a choice from an earlier showing does not
    // carry over.
    pozycje[0]->setChecked(true);
    pozycje[0]->setFocus();
    przetlumacz();
    QDialog::showEvent(zdarzenie);
}
