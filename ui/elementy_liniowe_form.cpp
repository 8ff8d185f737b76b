/*
 * Edits every line element on working copies kept in element-table order. The navigator picks a
 * line and address, and each change calls odswiez, which fills the widgets from the current copy.
 * Type and factory-number edits write into that copy and then refresh. The navigator runs
 * sprawdzDuplikat as a guard before moving, and OK runs it again before zatwierdz. zapiszKopie
 * copies each working element back over the live one at the same index.
 */
#include "ui/elementy_liniowe_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/element.h"
#include "ui/nawigator_numerow.h"
#include "ui/obszar_ostrzegacza.h"
#include "ui/obszar_urzadzenia.h"
#include "ui/powt_nr_logiczny_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Kinds whose logical numbers must not repeat: devices by their own code, the HVA/HLT
// sounders as one family.
bool czyUrzadzenie(int kod) {
    return kod == 64 || kod == 65 || kod == 66 || kod == 80 || kod == 96 || kod == 97 || kod == 103;
}
bool czySygnalizator(int kod) {
    return kod >= 81 && kod <= 88;
}

// Twelve zeros fill the field when there is no element or the type code is 0; the length matches
// the twelve-place input mask.
const QString zerowyNrFabryczny = QStringLiteral("000000000000");

} // namespace

// The list offered and the codes stored as item data both come from this one call, so they stay in
// step.
std::vector<int> TElementyLinioweForm::kodyTypow(int typCentrali) {
    return TypElementu::kodyDoWyboru(typCentrali);
}

TElementyLinioweForm::TElementyLinioweForm(QWidget* rodzic, UslugiDialogow& dialogi)
    : OknoEdytora(rodzic, dialogi) {
    setObjectName("TElementyLinioweForm");
    setWindowTitle(tekstQ(42001));
    // The copies, kopia() and zapiszKopie() all take their counts from biezacaCentrala, so it must
    // be the same panel for the window's whole life.
    const Centrala& c = *biezacaCentrala;

    // The working copy of every line element.
    kopie.reserve(static_cast<std::size_t>(c.liczbaElementowLinii));
    for (int i = 0; i < c.liczbaElementowLinii; ++i) {
        const Element& zywy = *c.elementyLinii[static_cast<std::size_t>(i)];
        // Each copy keeps the live element's line and address; kopiujUstawienia brings over the
        // rest, the same call zapiszKopie uses in the other direction.
        auto k = std::make_unique<Element>(zywy.podajLinie(), zywy.podajAdres());
        kopiujUstawienia(zywy, *k);
        kopie.push_back(std::move(k));
    }

    nawigator = new NawigatorNumerow({42002, 42003, 42004, 42005, 42006}, this);
    nawigator->listaGrup()->setObjectName("LiniaComboBox");
    nawigator->listaNumerow()->setObjectName("ElementComboBox");
    nawigator->filtr()->setObjectName("TylkoZadeklarowaneCheckBox");
    nawigator->ustalPierwszyPoFiltrze(false);

    typ = new QComboBox(this);
    typ->setObjectName("TypComboBox");
    typ->setMaxVisibleItems(20);
    // Each entry's name comes from a temporary type object made for that code, and the code is
    // kept as item data for wybranoTyp.
    for (int kod : kodyTypow(c.podajTypCentrali())) {
        std::string nazwa;
        TypElementu::utworz(kod, 1)->podajNazweTypu(nazwa);
        typ->addItem(naQString(nazwa), kod);
    }
    nrFabryczny = new QLineEdit(this);
    nrFabryczny->setObjectName("NrFabrycznyEdit");
    // Twelve letters or digits typed over the shown number, upper case.
    nrFabryczny->setInputMask(QStringLiteral(">NNNNNNNNNNNN"));
    nrFabryczny->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edycjaNrFabrycznego = new QCheckBox(tekstQ(42009), this);
    edycjaNrFabrycznego->setObjectName("EdycjaNrFabrycznegoCheckBox");
    auto* gora = new QGridLayout;
    auto* etykietaTypu = new QLabel(tekstQ(42007), this);
    etykietaTypu->setBuddy(typ);
    typ->setAccessibleName(etykietaTypu->text());
    auto* etykietaNr = new QLabel(tekstQ(42008), this);
    etykietaNr->setBuddy(nrFabryczny);
    nrFabryczny->setAccessibleName(etykietaNr->text());
    gora->addWidget(etykietaTypu, 0, 0);
    gora->addWidget(typ, 1, 0);
    gora->addWidget(etykietaNr, 0, 1);
    gora->addWidget(nrFabryczny, 1, 1);
    gora->addWidget(edycjaNrFabrycznego, 1, 2);
    gora->setColumnStretch(3, 1);

    // Both settings areas fetch the current element through this callback on each use, so they
    // follow the navigator without holding a pointer.
    auto biezacyElement = [this] { return biezacy(); };
    ostrzegacz = new ObszarOstrzegacza(biezacyElement, this);
    ostrzegacz->setObjectName("ObszarOstrzegacza");
    urzadzenie = new ObszarUrzadzenia(biezacyElement, this);
    urzadzenie->setObjectName("ObszarUrzadzenia");

    auto* okButton = new QPushButton(tekstQ(42063), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(42064), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addLayout(gora);
    uklad->addWidget(ostrzegacz);
    uklad->addWidget(urzadzenie);
    uklad->addLayout(przyciski);
    // The window's height follows the settings area of the element shown.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // Before returning true, the guard may set another element's logical number to 0.
    nawigator->ustalStraznika([this] { return sprawdzDuplikat(); });
    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TElementyLinioweForm::odswiez);
    connect(typ, &QComboBox::activated, this, &TElementyLinioweForm::wybranoTyp);
    connect(nrFabryczny, &QLineEdit::textEdited, this, &TElementyLinioweForm::zmienionyNrFabryczny);
    connect(edycjaNrFabrycznego, &QCheckBox::toggled, this, &TElementyLinioweForm::odswiez);
    connect(okButton, &QPushButton::clicked, this, &TElementyLinioweForm::ok);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    // Page Up and Page Down go through the elements from wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, nawigator,
            &NawigatorNumerow::nastepny);
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, nawigator,
            &NawigatorNumerow::poprzedni);

    // The predicate is true for an address whose copy has a nonzero type code; because it reads
    // the copies, a type chosen here counts at once.
    nawigator->ustalZakres(c.liczbaLinii, c.liczbaAdresow, [this](int linia, int adres) {
        const Element* e = kopia(linia, adres);
        return e != nullptr && e->podajTyp().podajKod() != 0;
    });
}

TElementyLinioweForm::~TElementyLinioweForm() = default;

int TElementyLinioweForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    TElementyLinioweForm okno(rodzic, dialogi);
    // The editor lives on the stack for the modal run; the result code of dialogi.wykonaj is
    // returned.
    return dialogi.wykonaj(okno);
}

Element* TElementyLinioweForm::kopia(int linia, int adres) const {
    const Centrala& c = *biezacaCentrala;
    if (linia < 1 || linia > c.liczbaLinii || adres < 1 || adres > c.liczbaAdresow) return nullptr;
    return kopie[static_cast<std::size_t>((linia - 1) * c.liczbaAdresow + adres - 1)].get();
}

Element* TElementyLinioweForm::biezacy() const {
    return kopia(nawigator->podajGrupe(), nawigator->podajNumer());
}

void TElementyLinioweForm::odswiez() {
    Element* e = biezacy();
    // A null element is treated as code 0, so the tests below can rely on kod alone.
    const int kod = e != nullptr ? e->podajTyp().podajKod() : 0;
    typ->setEnabled(e != nullptr);
    edycjaNrFabrycznego->setEnabled(e != nullptr);
    // The factory number is typed only while its box is ticked, so that no number is changed
    // by a stray key press.
    nrFabryczny->setEnabled(e != nullptr && edycjaNrFabrycznego->isChecked());
    {
        const QSignalBlocker blokada(typ);
        // A code missing from the list falls back to the first entry; with no element nothing is
        // selected (index -1).
        typ->setCurrentIndex(e == nullptr ? -1 : std::max(typ->findData(kod), 0));
    }
    // setText moves the caret to the end, so its position is saved and restored; typing over the
    // mask then stays in place when each key press refreshes the form.
    const int kursor = nrFabryczny->cursorPosition();
    {
        const QSignalBlocker blokada(nrFabryczny);
        nrFabryczny->setText(e != nullptr && kod != 0
                                 ? QString::fromStdString(e->nrFabrycznyTekst())
                                 : zerowyNrFabryczny);
        nrFabryczny->setCursorPosition(kursor);
    }
    // An empty address, type code 0 or a type in a zone shows the warning-device area. Any other
    // type shows the device area, and only for codes ObszarUrzadzenia accepts.
    const bool jakoOstrzegacz = e == nullptr || kod == 0 || e->podajTyp().czyWStrefie();
    ostrzegacz->setVisible(jakoOstrzegacz);
    urzadzenie->setVisible(!jakoOstrzegacz && ObszarUrzadzenia::czyDlaKodu(kod));
    if (jakoOstrzegacz)
        ostrzegacz->pokaz();
    else
        urzadzenie->pokaz();
}

void TElementyLinioweForm::wybranoTyp(int pozycja) {
    Element* e = biezacy();
    if (e == nullptr || pozycja < 0) return;
    // Default settings are applied only when ustalTypZKodu returns 0; the widgets are refreshed
    // from the copy in either case.
    if (e->ustalTypZKodu(typ->itemData(pozycja).toInt()) == 0) e->podajTyp().ustawDomyslne();
    odswiez();
}

void TElementyLinioweForm::zmienionyNrFabryczny() {
    Element* e = biezacy();
    if (e == nullptr) return;
    Element::NrSeryjny bajty{};
    // displayText is read rather than text, so the mask's blank places reach czytajNrFabryczny as
    // shown.
    const std::string tekst = nrFabryczny->displayText().toStdString();
    // The number is taken only when it parses into bytes and the element accepts those bytes; both
    // calls report success with 0.
    const bool przyjety =
        Element::czytajNrFabryczny(tekst, bajty) == 0 && e->ustalNrSeryjny(bajty) == 0;
    if (!przyjety) {
        // The stored number comes back, the caret one place back where the refused character went.
        const int kursor = std::max(nrFabryczny->cursorPosition() - 1, 0);
        odswiez();
        nrFabryczny->setCursorPosition(kursor);
        return;
    }
    // On success the field is rewritten from the stored number, with the caret kept by odswiez.
    odswiez();
}

bool TElementyLinioweForm::sprawdzDuplikat() {
    const Element* e = biezacy();
    if (e == nullptr) return true; // nothing is left, nothing to check
    const int kod = e->podajTyp().podajKod();
    const int numer = e->podajTyp().podajNumer();
    // Only devices and the sounder family are checked, and logical number 0 never conflicts.
    if ((!czyUrzadzenie(kod) && !czySygnalizator(kod)) || numer == 0) return true;
    for (const auto& inny : kopie) {
        if (inny.get() == e) continue;
        TypElementu& t = inny->podajTyp();
        const int kodInny = t.podajKod();
        // Example: codes 81 and 85 with the same number conflict, since both are sounders. Codes
        // 64 and 65 with the same number do not, because device numbers clash only within one
        // code.
        const bool konflikt = kodInny == kod ? czyUrzadzenie(kod) || czySygnalizator(kod)
                                             : czySygnalizator(kod) && czySygnalizator(kodInny);
        if (!konflikt || t.podajNumer() != numer) continue;
        // The question window is created on first use and kept as a child of this editor.
        if (oknoDuplikatu == nullptr) oknoDuplikatu = new TPowtNrLogicznyForm(this);
        std::string nazwa;
        t.podajNazweTypu(nazwa);
        oknoDuplikatu->ustal(numer, naQString(nazwa), inny->podajLinie(), inny->podajAdres());
        // Refusal stops at the first conflict and keeps the current element. Acceptance clears the
        // other element's number and goes on, so each conflicting element is asked about in turn.
        if (dialogi.wykonaj(*oknoDuplikatu) != QDialog::Accepted) return false;
        t.ustalNumer(0);
    }
    return true;
}

void TElementyLinioweForm::ok() {
    // OK does not go through the navigator's guard, so the current element is checked here before
    // zatwierdz.
    if (!sprawdzDuplikat()) return;
    zatwierdz();
}

void TElementyLinioweForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    // Index i matches the live table because kopie was filled in the same order.
    for (int i = 0; i < c.liczbaElementowLinii; ++i) {
        kopiujUstawienia(*kopie[static_cast<std::size_t>(i)],
                         *c.elementyLinii[static_cast<std::size_t>(i)]);
    }
}

void TElementyLinioweForm::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // The widgets are filled when the window is shown, after the constructor has given the
    // navigator its range; focus then starts on the cancel button.
    odswiez();
    anulujButton->setFocus();
}
