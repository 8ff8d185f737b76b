#include "ui/wybor_lang_form.h"

#include "platform/katalogi.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct JezykWyboru {
    const char* przycisk;   // the radio button's object name
    const char* nazwa;      // the language name it makes current
    const char* wlasna;     // the language's name in itself, drawn beside the button
    const char* biblioteka; // the library it needs; none for the built-in Polish
};

constexpr JezykWyboru jezyki[] = {
    {"PolskiRadioButton", "polish", "Polski", nullptr},
    {"UkrainskiRadioButton", "ukrainian", "Українська", "Ukrainian_lang.dll"},
    {"AngielskiRadioButton", "english", "English", "English_lang.dll"},
    {"RosyjskiRadioButton", "russian", "Русский", "Russian_lang.dll"},
    {"PortugalskiRadioButton", "portugal", "Português", "Portugal_lang.dll"},
    {"WegierskiRadioButton", "hungary", "Magyar", "Hungary_lang.dll"},
    {"HiszpanskiRadioButton", "spanish", "Español", "Spanish_lang.dll"},
};

} // namespace

TWyborLangForm::TWyborLangForm(QWidget* rodzic, std::string katalogBibliotek)
    : QDialog(rodzic), katalog(std::move(katalogBibliotek)), GroupBox1(new QGroupBox(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("TWyborLangForm"));
    // Shown before any language is chosen, so its texts are the same in every language.
    setWindowTitle(QStringLiteral("MERAK 7000 - Versions"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleName(QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // One group for all seven: exactly one language is chosen at any time.
    auto* grupa = new QButtonGroup(this);
    auto* uklad = new QVBoxLayout(GroupBox1);
    QFont duza = font();
    duza.setPointSizeF(duza.pointSizeF() * 1.5);
    duza.setBold(true);
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        QRadioButton* p = new QRadioButton(QString::fromUtf8(jezyki[i].wlasna), GroupBox1);
        p->setObjectName(QString::fromLatin1(jezyki[i].przycisk));
        p->setAccessibleName(p->text());
        p->setFont(duza);
        grupa->addButton(p);
        uklad->addWidget(p);
        przyciski[i] = p;
    }
    przyciski[0]->setChecked(true);

    auto* przycisk = new QHBoxLayout;
    przycisk->addStretch();
    przycisk->addWidget(OKButton);
    przycisk->addStretch();
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(GroupBox1);
    okno->addLayout(przycisk);
    setMinimumWidth(280);
}

void TWyborLangForm::showEvent(QShowEvent* zdarzenie) {
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        if (jezyki[i].biblioteka == nullptr) continue;
        const bool jest = !platform::znajdzPlik(katalog, jezyki[i].biblioteka).empty();
        przyciski[i]->setEnabled(jest);
        // A language whose library went away cannot stay chosen.
        if (!jest && przyciski[i]->isChecked()) przyciski[0]->setChecked(true);
    }
    QDialog::showEvent(zdarzenie);
}

std::string TWyborLangForm::podajNazweJezyka() const {
    for (std::size_t i = 0; i < przyciski.size(); ++i)
        if (przyciski[i]->isChecked()) return jezyki[i].nazwa;
    return "polish";
}
