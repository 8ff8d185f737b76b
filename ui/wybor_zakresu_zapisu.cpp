/*
 * A group box offers the whole configuration or only the changes, each beside a label with its
 * object count, block count and time. The changes button is disabled when the changes hold no
 * objects. Toggling that button enables or disables the group box named "GroupBox1" anywhere in
 * the same top-level window, so it has an effect only in a window with such a child. Each showing
 * reselects the whole.
 */
#include "ui/wybor_zakresu_zapisu.h"

#include "ui/teksty_qt.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

TWyborZakresuZapisu::TWyborZakresuZapisu(const Zakres& c, const Zakres& z, QWidget* rodzic)
    : QGroupBox(rodzic), calosc(c), zmiany(z), CaloscRadioButton(new QRadioButton(this)),
      CaloscLabel(new QLabel(this)), TylkoZmianyRadioButton(new QRadioButton(this)),
      ZmianyLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("ZakresGroupBox"));
    CaloscRadioButton->setObjectName(QStringLiteral("CaloscRadioButton"));
    CaloscLabel->setObjectName(QStringLiteral("CaloscLabel"));
    TylkoZmianyRadioButton->setObjectName(QStringLiteral("TylkoZmianyRadioButton"));
    ZmianyLabel->setObjectName(QStringLiteral("ZmianyLabel"));
    ZmianyLabel->setWordWrap(true);
    // Nothing changed: there is nothing to send but the whole.
    TylkoZmianyRadioButton->setEnabled(zmiany.obiekty > 0);
    CaloscRadioButton->setChecked(true);
    connect(TylkoZmianyRadioButton, &QRadioButton::toggled, this,
            &TWyborZakresuZapisu::uzgodnijRodzaje);

    auto* siatka = new QGridLayout(this);
    siatka->addWidget(CaloscRadioButton, 0, 0);
    siatka->addWidget(CaloscLabel, 0, 1);
    siatka->addWidget(TylkoZmianyRadioButton, 1, 0);
    siatka->addWidget(ZmianyLabel, 1, 1);
    siatka->setColumnStretch(1, 1);
    przetlumacz();
}

bool TWyborZakresuZapisu::czyTylkoZmiany() const {
    return TylkoZmianyRadioButton->isChecked();
}

QString TWyborZakresuZapisu::czasTekstem(std::chrono::milliseconds czas) {
    // The time is rounded up to whole seconds, with a minimum of one. 0 ms gives 1 s, and 1001 ms
    // gives 2 s. 463000 ms gives 463 s, which passes 76011 the values 7 and 43.
    const long long s = std::max<long long>(1, (czas.count() + 999) / 1000);
    if (s < 60) return formatujQ(76012, static_cast<int>(s));
    return formatujQ(76011, static_cast<int>(s / 60), static_cast<int>(s % 60));
}

void TWyborZakresuZapisu::przetlumacz() {
    setTitle(tekstQ(76001));
    CaloscRadioButton->setText(tekstQ(76002));
    TylkoZmianyRadioButton->setText(tekstQ(76003));
    const auto opis = [](int numer, const Zakres& z) {
        return formatujQ(numer, z.obiekty, z.bloki,
                         zQString(czasTekstem(z.czas)).value_or("").c_str());
    };
    CaloscLabel->setText(opis(76004, calosc));
    // With no changed objects, the label shows text 76006 instead of counts.
    ZmianyLabel->setText(zmiany.obiekty > 0 ? opis(76005, zmiany) : tekstQ(76006));
    // A screen reader says what each choice sends.
    CaloscRadioButton->setAccessibleDescription(CaloscLabel->text());
    TylkoZmianyRadioButton->setAccessibleDescription(ZmianyLabel->text());
}

void TWyborZakresuZapisu::showEvent(QShowEvent* zdarzenie) {
    // Every showing starts from the default, as the window's kinds do.
    CaloscRadioButton->setChecked(true);
    QGroupBox::showEvent(zdarzenie);
}

void TWyborZakresuZapisu::uzgodnijRodzaje() {
    // Runs on every toggle, on and off. findChild searches the whole window's tree, and nothing
    // happens if no box of that name exists.
    if (auto* rodzaje = window()->findChild<QGroupBox*>(QStringLiteral("GroupBox1")))
        rodzaje->setEnabled(!czyTylkoZmiany());
}
