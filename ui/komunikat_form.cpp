/*
 * Builds the message editor. The constructor makes two line fields and a two-line preview, and
 * each field's change updates both linie and the preview. The static openers set the mode, number
 * and object, register the refresh callback, call wczytaj and run the window through
 * UslugiDialogow. wczytaj chooses the caption and lines by mode and pads each line to the fixed
 * width. zatwierdz writes the joined lines to the object for the mode, and done runs the callback
 * however the window closes.
 */
#include "ui/komunikat_form.h"

#include "elements/lines/strefa.h"
#include "elements/outputs/brx_lk.h"
#include "elements/outputs/lk.h"
#include "ui/pole_komunikatu.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::size_t dlugoscLinii = PoleKomunikatu::dlugoscLinii;

// resize pads a shorter string with spaces up to dlugoscLinii and cuts a longer one down to it.
std::string naSzerokoscLinii(std::string s) {
    s.resize(dlugoscLinii, ' ');
    return s;
}

} // namespace

TKomunikatForm::TKomunikatForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("TKomunikatForm");
    auto* grupa = new QGroupBox(tekstQ(22005), this);
    grupa->setObjectName("KomunikatGroupBox");
    // These names are indexed by the field number, so there is exactly one name for each of the
    // two fields.
    const char* nazwy[] = {"KomPart1Edit", "KomPart2Edit"};
    auto* formularz = new QFormLayout(grupa);
    for (std::size_t i = 0; i < pola.size(); ++i) {
        pola[i] = new PoleKomunikatu(grupa);
        pola[i]->setObjectName(nazwy[i]);
        // The labels use consecutive text numbers: field i takes 22008 + i.
        auto* etykieta = new QLabel(tekstQ(22008 + static_cast<int>(i)), grupa);
        etykieta->setBuddy(pola[i]);
        pola[i]->setAccessibleName(etykieta->text());
        formularz->addRow(etykieta, pola[i]);
        // i is captured by value so that each field updates only its own line, and linie is kept
        // current so podajKomunikat needs no reading from the fields.
        connect(pola[i], &PoleKomunikatu::zmienionoLinie, this,
                [this, i](const std::string& linia) {
                    linie[i] = linia;
                    podglad->ustalLinie(static_cast<int>(i), linia);
                });
    }
    podglad = new WidokKomunikatu(2, grupa);
    podglad->setObjectName("KomunikatMemo");
    auto* etykietaPodgladu = new QLabel(tekstQ(22010), grupa);
    podglad->setAccessibleName(etykietaPodgladu->text());
    formularz->addRow(etykietaPodgladu, podglad);

    auto* okButton = new QPushButton(tekstQ(22006), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(22007), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &TKomunikatForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {
// The callback is set before the window runs because done calls it on close.
int otworz(TKomunikatForm& okno, UslugiDialogow& dialogi, std::function<void()> odswiez) {
    okno.ustalOdswiezenie(std::move(odswiez));
    okno.wczytaj();
    return dialogi.wykonaj(okno);
}
} // namespace

int TKomunikatForm::otworzDlaStrefy(QWidget* rodzic, UslugiDialogow& dialogi, Strefa& s,
                                    std::function<void()> odswiez) {
    TKomunikatForm okno(rodzic);
    okno.ustalRodzajKomunikatu(komunikatStrefy);
    okno.ustalNrObiektu(s.podajNumer());
    okno.ustalStrefe(&s);
    return otworz(okno, dialogi, std::move(odswiez));
}

int TKomunikatForm::otworzDlaLk(QWidget* rodzic, UslugiDialogow& dialogi, Lk& l, int rodzaj,
                                std::function<void()> odswiez) {
    TKomunikatForm okno(rodzic);
    // Any rodzaj other than alarmLk is treated as uszkodzenieLk.
    okno.ustalRodzajKomunikatu(rodzaj == alarmLk ? alarmLk : uszkodzenieLk);
    okno.ustalNrObiektu(l.podajNumer());
    okno.ustalLk(&l);
    return otworz(okno, dialogi, std::move(odswiez));
}

int TKomunikatForm::otworzDlaBrxLk(QWidget* rodzic, UslugiDialogow& dialogi, BrxLk& l,
                                   std::function<void()> odswiez) {
    TKomunikatForm okno(rodzic);
    okno.ustalRodzajKomunikatu(alarmBrxLk);
    okno.ustalNrObiektu(l.podajNumer());
    okno.ustalBrxLk(&l);
    return otworz(okno, dialogi, std::move(odswiez));
}

void TKomunikatForm::wczytaj() {
    switch (rodzajKomunikatu) {
    case komunikatStrefy:
        setWindowTitle(formatujQ(22001, nrObiektu));
        // Lines are loaded only when the object is set; otherwise linie keeps its earlier
        // contents, which on a new window pad to spaces.
        if (strefa != nullptr) linie = {*strefa->podajOpis(1), *strefa->podajOpis(2)};
        break;
    case uszkodzenieLk:
    case alarmLk: {
        setWindowTitle(formatujQ(rodzajKomunikatu == uszkodzenieLk ? 22002 : 22003, nrObiektu));
        // ktory is 0 for the fault message and 1 for the alarm message, and its display lines are
        // 1 and 2.
        const int ktory = rodzajKomunikatu == uszkodzenieLk ? 0 : 1;
        if (lk != nullptr)
            linie = {lk->podajLinieKomunikatu(ktory, 1), lk->podajLinieKomunikatu(ktory, 2)};
        break;
    }
    // Every mode other than 1, 2 and 3 edits the extension package line.
    default:
        setWindowTitle(tekstQ(22004));
        if (brxLk != nullptr) linie = {*brxLk->podajOpis(1), *brxLk->podajOpis(2)};
        break;
    }
    // Padding makes each line exactly dlugoscLinii characters, so the joined message is always
    // twice that length.
    for (std::size_t i = 0; i < linie.size(); ++i) {
        linie[i] = naSzerokoscLinii(linie[i]);
        pola[i]->ustalLinie(linie[i]);
        podglad->ustalLinie(static_cast<int>(i), linie[i]);
    }
}

void TKomunikatForm::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    // The focus starts on Anuluj rather than on the first field.
    anulujButton->setFocus();
}

// Stores the padded lines joined together into the object the mode names; a null object skips the
// store but the window is still accepted.
void TKomunikatForm::zatwierdz() {
    const std::string komunikat = podajKomunikat();
    switch (rodzajKomunikatu) {
    case komunikatStrefy:
        if (strefa != nullptr) strefa->ustalKomunikat(komunikat);
        break;
    case uszkodzenieLk:
        if (lk != nullptr) lk->ustalKomunikatUszkodzenia(komunikat);
        break;
    case alarmLk:
        if (lk != nullptr) lk->ustalKomunikatAlarmu(komunikat);
        break;
    default:
        if (brxLk != nullptr) brxLk->ustalKomunikat(komunikat);
        break;
    }
    accept();
}

// The callback runs after QDialog::done, on accept, on reject and on any other close alike.
void TKomunikatForm::done(int wynik) {
    QDialog::done(wynik);
    if (odswiezWywolujacego) odswiezWywolujacego();
}
