/*
 * Builds the group box for one module output and keeps it in step with the output record. A
 * PowiazaniaPol binding ties the variant list to the record's getter and setter. The two message
 * fields write their padded lines straight into the record, and the zone list edits the stack
 * copy. Every accepted change, and every change in the zone list, goes back through odswiez, which
 * reloads the variant text, both messages and the zone source from the record. The widgets
 * therefore show what the record holds after its setters have trimmed or refused a value.
 */
#include "ui/panel_wyjscia_modulu.h"

#include "elements/outputs/modul_xgn30.h"
#include "elements/outputs/xgn_wspolne.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/przypisane_strefy.h"
#include "ui/teksty_qt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

PanelWyjsciaModulu::PanelWyjsciaModulu(const QString& tytul, UslugiDialogow& dialogi,
                                       Stos& stosRoboczy, WyjscieModulu& wyj, const Stos::Klucz& k,
                                       QWidget* rodzic)
    : QGroupBox(tytul, rodzic), stos(stosRoboczy), wyjscie(wyj), klucz(k) {
    auto* uklad = new QFormLayout(this);

    wariantCombo = new QComboBox(this);
    wariantCombo->setObjectName("WariantComboBox");
    // The list holds every variant from 0 to xgn::maksWariant() inclusive, and each item carries
    // its number as data.
    for (int v = 0; v <= xgn::maksWariant(); ++v) wariantCombo->addItem(QString::number(v), v);
    auto* etykietaWariantu = new QLabel(tekstQ(69027), this);
    etykietaWariantu->setBuddy(wariantCombo);
    wariantCombo->setAccessibleName(etykietaWariantu->text());
    uklad->addRow(etykietaWariantu, wariantCombo);

    opis = new QPlainTextEdit(this);
    opis->setObjectName("OpisWariantuMemo");
    opis->setReadOnly(true);
    opis->setAccessibleName(tekstQ(69035));
    // Height for two lines of text plus 12 pixels of frame and margin.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * 2 + 12);
    uklad->addRow(opis);

    uszkodzenie = new PoleKomunikatu(this);
    uszkodzenie->setObjectName("KomunikatUszkodzeniaEdit");
    auto* etykietaUszkodzenia = new QLabel(tekstQ(69028), this);
    etykietaUszkodzenia->setBuddy(uszkodzenie);
    uszkodzenie->setAccessibleName(etykietaUszkodzenia->text());
    uklad->addRow(etykietaUszkodzenia, uszkodzenie);

    alarm = new PoleKomunikatu(this);
    alarm->setObjectName("KomunikatAlarmuEdit");
    auto* etykietaAlarmu = new QLabel(tekstQ(69029), this);
    etykietaAlarmu->setBuddy(alarm);
    alarm->setAccessibleName(etykietaAlarmu->text());
    uklad->addRow(etykietaAlarmu, alarm);

    przypisane = new PrzypisaneStrefy(dialogi, stos, this);
    uklad->addRow(przypisane);

    powiazania = new PowiazaniaPol(this);
    powiazania->liczba(
        wariantCombo, [this]() -> std::optional<int> { return wyjscie.wariant; },
        [this](int v) {
            // The mode is read before the setter so that a variant that moves the output to
            // another assignment mode can be told apart. Only an accepted variant (result 0) that
            // changed the mode drops the output's entries, keyed by this output's code, number,
            // subnumber and index. The setter's result is returned to the binding unchanged.
            const int stary = wyjscie.trybPrzypisania();
            const int wynik = wyjscie.ustalWariant(v);
            if (wynik == 0 && wyjscie.trybPrzypisania() != stary)
                stos.usunPrzypisania(klucz.kod, klucz.numer, klucz.podnumer, klucz.indeks);
            return wynik;
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &PanelWyjsciaModulu::odswiez);
    // A refused value leaves the variant text empty until the next refresh fills it again.
    connect(powiazania, &PowiazaniaPol::odrzucono, opis, &QPlainTextEdit::clear);
    // Index 0 takes the fault message and 1 the alarm message, the same pair odswiez reads back
    // from the record.
    connect(uszkodzenie, &PoleKomunikatu::zmienionoLinie, this,
            [this](const std::string& l) { wyjscie.ustalKomunikat(0, l); });
    connect(alarm, &PoleKomunikatu::zmienionoLinie, this,
            [this](const std::string& l) { wyjscie.ustalKomunikat(1, l); });
    connect(przypisane, &PrzypisaneStrefy::zmieniono, this, &PanelWyjsciaModulu::odswiez);
    // Filled once at construction, so the panel shows the record before any signal arrives.
    odswiez();
}

void PanelWyjsciaModulu::odswiez() {
    powiazania->odswiez();
    std::string tekst;
    wyjscie.opisWariantu(tekst, 0);
    opis->setPlainText(naQString(tekst));
    uszkodzenie->ustalLinie(wyjscie.komunikatUszkodzenia);
    alarm->ustalLinie(wyjscie.komunikatAlarmu);
    // The zone source is rebuilt on each refresh because its K-of-N flag follows the current
    // variant. Its getter and setter work on strefyK of the record itself, and the list is told
    // whether the output's assignment mode is non-zero.
    PrzypisaneStrefy::Zrodlo z{klucz, xgn::czyKzN(wyjscie.wariant),
                               [this] { return wyjscie.strefyK; },
                               [this](int k) { wyjscie.ustalStrefyK(k); }};
    przypisane->ustal(z, wyjscie.trybPrzypisania() != 0);
}
