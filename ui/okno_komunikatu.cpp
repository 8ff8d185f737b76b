/*
 * Implements the message window from a title number, line numbers and button descriptions. The
 * numbers are kept rather than the texts, and przetlumacz looks each one up again on construction
 * and on every show. Each button closes the window with its own result. The default button is
 * tracked in domyslny; ustalDomyslny moves it and showEvent gives it the focus.
 */
#include "ui/okno_komunikatu.h"

#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OknoKomunikatu::OknoKomunikatu(const char* nazwa, int t, std::vector<int> numery,
                               std::vector<Przycisk> opisy, const char* nazwaDomyslnego,
                               QStyle::StandardPixmap ikona, QWidget* rodzic)
    : QDialog(rodzic), tytul(t), numeryLinii(std::move(numery)), dopisek(new QLabel(this)) {
    setObjectName(QString::fromLatin1(nazwa));
    auto* obrazek = new QLabel(this);
    obrazek->setObjectName(QStringLiteral("Ikona"));
    // The icon is drawn at the style's message box icon size.
    const int rozmiar = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    obrazek->setPixmap(style()->standardIcon(ikona, nullptr, this).pixmap(rozmiar, rozmiar));
    obrazek->setAlignment(Qt::AlignTop);

    auto* teksty = new QVBoxLayout;
    // One label per text number, named Label1, Label2 and so on in order, each filled by
    // przetlumacz.
    for (std::size_t i = 0; i < numeryLinii.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        teksty->addWidget(l);
        linie.push_back(l);
    }
    dopisek->setObjectName(QStringLiteral("DopisekLabel"));
    // Only this text may be long (a file name, an element's name); a fixed-size window would
    // otherwise wrap it to the width of its buttons.
    dopisek->setWordWrap(true);
    dopisek->setMinimumWidth(360);
    dopisek->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dopisek->hide();
    teksty->addWidget(dopisek);
    teksty->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addWidget(obrazek);
    gora->addSpacing(8);
    gora->addLayout(teksty, 1);

    auto* rzad = new QHBoxLayout;
    rzad->addStretch();
    for (const Przycisk& p : opisy) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        // With auto-default off, Enter goes only to the button set by ustalDomyslny rather than
        // following the focus.
        b->setAutoDefault(false);
        const int wynik = p.wynik;
        // The result is captured by value, so each button ends the window with its own
        // Przycisk::wynik.
        connect(b, &QPushButton::clicked, this, [this, wynik] { done(wynik); });
        rzad->addWidget(b);
        przyciski.emplace_back(b, p.numer);
    }
    rzad->addStretch();

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addSpacing(6);
    uklad->addLayout(rzad);
    // The window takes the size of its contents and cannot be resized; the 360 minimum on the
    // extra line keeps long text wrapping at a readable width.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(380);
    ustalDomyslny(nazwaDomyslnego);
    przetlumacz();
}

void OknoKomunikatu::przetlumacz() {
    setWindowTitle(tekstQ(tytul));
    // Titles, lines and captions are looked up again by number, so a change of language shows on
    // the next call.
    for (std::size_t i = 0; i < linie.size(); ++i) linie[i]->setText(tekstQ(numeryLinii[i]));
    for (auto& [b, numer] : przyciski) {
        b->setText(tekstQ(numer));
        // The accessible name is the caption passed through bezAkceleratora.
        b->setAccessibleName(bezAkceleratora(b->text()));
    }
}

void OknoKomunikatu::ustalDopisek(const QString& tekst) {
    dopisek->setText(tekst);
    dopisek->setVisible(!tekst.isEmpty());
}

QString OknoKomunikatu::podajDopisek() const {
    return dopisek->text();
}

QPushButton* OknoKomunikatu::przycisk(const char* nazwa) const {
    for (const auto& [b, numer] : przyciski)
        if (b->objectName() == QLatin1String(nazwa)) return b;
    return nullptr;
}

void OknoKomunikatu::ustalDomyslny(const char* nazwa) {
    // The old default loses its flag first, so at most one button is default; an unknown name
    // leaves none.
    if (domyslny != nullptr) domyslny->setDefault(false);
    domyslny = przycisk(nazwa);
    if (domyslny != nullptr) domyslny->setDefault(true);
}

void OknoKomunikatu::showEvent(QShowEvent* zdarzenie) {
    // Texts are refreshed before the base shows the window, so it never appears with stale texts.
    przetlumacz();
    QDialog::showEvent(zdarzenie);
    if (domyslny != nullptr) domyslny->setFocus();
}
