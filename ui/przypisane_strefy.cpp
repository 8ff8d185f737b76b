/*
 * Shows how many stack entries drive one source and opens that source's list for editing. `ustal`
 * stores the source and enables the button, then `odswiez` counts the entries with the source's
 * key in the working stack. That stack is held by reference and shared with the editor.
 * `otworzListe` gives the stack to the zone list for mode 128, or to the `otworzWejscia` callback
 * for the input modes. Both paths recount and emit `zmieniono` when their window is done.
 */
#include "ui/przypisane_strefy.h"

#include "ui/lista_stref_form.h"
#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PrzypisaneStrefy::PrzypisaneStrefy(UslugiDialogow& dialogi, Stos& stosRoboczy, QWidget* rodzic,
                                   int nrEtykiety, int nrPrzycisku)
    : QWidget(rodzic), dialogi(dialogi), stos(stosRoboczy) {
    auto* etykieta = new QLabel(tekstQ(nrEtykiety), this);
    liczba = new QLabel(this);
    liczba->setObjectName("PrzypisaneStrefyLabel");
    liczba->setAccessibleName(etykieta->text());
    // Room for six digits keeps the button from shifting as the count changes or goes blank.
    liczba->setMinimumWidth(liczba->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    przyciskZmien = new QPushButton(tekstQ(nrPrzycisku), this);
    przyciskZmien->setObjectName("PrzegladajZmienButton");
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(etykieta);
    uklad->addWidget(liczba);
    uklad->addWidget(przyciskZmien);
    uklad->addStretch(1);
    connect(przyciskZmien, &QPushButton::clicked, this, &PrzypisaneStrefy::otworzListe);
    // It starts with no source: the count is blank and the button disabled until the editor calls
    // `ustal`.
    ustal(std::nullopt, false);
}

void PrzypisaneStrefy::ustal(std::optional<Zrodlo> nowe, bool przyciskAktywny) {
    zrodlo = std::move(nowe);
    // A list of inputs needs its window; zones always have theirs.
    const bool jestOkno = zrodlo.has_value() && (zrodlo->tryb == 128 || otworzWejscia);
    // The button needs both a window for the source's mode and the caller's permission.
    przyciskZmien->setEnabled(jestOkno && przyciskAktywny);
    odswiez();
}

void PrzypisaneStrefy::odswiez() {
    if (!zrodlo) {
        liczba->clear();
        return;
    }
    const Stos::Klucz& k = zrodlo->klucz;
    liczba->setText(QString::number(stos.liczbaPrzypisan(k.kod, k.numer, k.podnumer, k.indeks)));
}

void PrzypisaneStrefy::otworzListe() {
    if (!zrodlo) return;
    const Zrodlo z = *zrodlo;
    // An input mode with no `otworzWejscia` callback does nothing.
    if (z.tryb != 128) {
        if (otworzWejscia)
            otworzWejscia(z, stos, [this] {
                odswiez();
                emit zmieniono();
            });
        return;
    }
    // A source without a k getter opens its list with k = 1.
    TListaStrefForm::otworz(window(), dialogi, stos, z.klucz, z.pokazK, z.podajK ? z.podajK() : 1,
                            z.ustalK, [this] {
                                odswiez();
                                emit zmieniono();
                            });
}
