/*
 * The zones editor. The constructor copies the variant and message of every live zone into kopie
 * and records those starting values in poczatkowe. All editing then works on the copies: the
 * navigator chooses the zone, and pokazStrefe fills the groups from its copy. The variant field is
 * bound to the copy through PowiazaniaPol, and Modyfikuj opens the message window on the copy.
 * zapiszKopie writes back to the live zones only the fields that differ from poczatkowe, so the
 * live configuration is untouched until then.
 */
#include "ui/strefy_form.h"

#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/lines/strefa.h"
#include "ui/komunikat_form.h"
#include "ui/nawigator_numerow.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/punkty_strefy.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <algorithm>

TStrefyForm::TStrefyForm(QWidget* rodzic, UslugiDialogow& dialogi) : OknoEdytora(rodzic, dialogi) {
    setObjectName("TStrefyForm");
    setWindowTitle(tekstQ(3001));
    const Centrala& c = *biezacaCentrala;

    // The working copies: variant and whole message of every zone.
    kopie.reserve(static_cast<std::size_t>(c.liczbaStref));
    // Each copy gets zone number n and the message of the live zone's description 0. The starting
    // values are read back from the copy after its setters have run, so zapiszKopie compares like
    // with like.
    for (int n = 1; n <= c.liczbaStref; ++n) {
        const Strefa& zywa = *c.strefy[static_cast<std::size_t>(n - 1)];
        auto k = std::make_unique<Strefa>(n);
        k->ustalWariant(zywa.podajWariant());
        k->ustalKomunikat(*zywa.podajOpis(0));
        poczatkowe.emplace_back(k->podajWariant(), k->podajKomunikat());
        kopie.push_back(std::move(k));
    }

    nawigator = new NawigatorNumerow({0, 3002, 3009, 3008, 3010}, this);
    nawigator->setObjectName("NawigatorStref");
    nawigator->listaNumerow()->setObjectName("NumerStrefyComboBox");
    nawigator->filtr()->setObjectName("TylkoNiepusteCheckBox");

    grupaKomunikatu = new QGroupBox(tekstQ(3005), this);
    komunikat = new WidokKomunikatu(2, grupaKomunikatu);
    komunikat->setObjectName("KomunikatMemo");
    komunikat->setAccessibleName(grupaKomunikatu->title());
    modyfikujButton = new QPushButton(tekstQ(3012), grupaKomunikatu);
    modyfikujButton->setObjectName("ModyfikujButton");
    auto* ukladKomunikatu = new QHBoxLayout(grupaKomunikatu);
    ukladKomunikatu->addWidget(komunikat);
    ukladKomunikatu->addWidget(modyfikujButton, 0, Qt::AlignTop);
    ukladKomunikatu->addStretch(1);

    grupaWariantu = new QGroupBox(tekstQ(3004), this);
    wariant = new QComboBox(grupaWariantu);
    wariant->setObjectName("WariantComboBox");
    wariant->setEditable(true);
    wariant->setInsertPolicy(QComboBox::NoInsert);
    wariant->setCompleter(nullptr);
    wariant->setAccessibleName(grupaWariantu->title());
    wariant->setMinimumContentsLength(4);
    opisWariantu = new QPlainTextEdit(grupaWariantu);
    opisWariantu->setObjectName("OpisWariantuMemo");
    opisWariantu->setReadOnly(true);
    opisWariantu->setAccessibleName(grupaWariantu->title());
    // The variant description is given three text lines plus 12 pixels of frame.
    opisWariantu->setFixedHeight(opisWariantu->fontMetrics().lineSpacing() * 3 + 12);
    auto* ukladWariantu = new QHBoxLayout(grupaWariantu);
    ukladWariantu->addWidget(wariant, 0, Qt::AlignTop);
    ukladWariantu->addWidget(opisWariantu, 1);

    grupaElementow = new QGroupBox(tekstQ(3003), this);
    elementy = new QListWidget(grupaElementow);
    elementy->setObjectName("ElementyListBox");
    elementy->setAccessibleName(grupaElementow->title());
    auto* liczbaEtykieta = new QLabel(tekstQ(3011), grupaElementow);
    liczbaElementow = new QLabel(grupaElementow);
    liczbaElementow->setObjectName("LiczbaElementowLabel");
    liczbaElementow->setAccessibleName(liczbaEtykieta->text());
    auto* wierszLiczby = new QHBoxLayout;
    wierszLiczby->addWidget(liczbaEtykieta);
    wierszLiczby->addWidget(liczbaElementow);
    wierszLiczby->addStretch(1);
    auto* ukladElementow = new QVBoxLayout(grupaElementow);
    ukladElementow->addWidget(elementy);
    ukladElementow->addLayout(wierszLiczby);

    auto* okButton = new QPushButton(tekstQ(3006), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(3007), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);

    pasekStanu = new QStatusBar(this);
    pasekStanu->setObjectName("StatusBar1");
    pasekStanu->setSizeGripEnabled(false);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(nawigator);
    uklad->addWidget(grupaKomunikatu);
    uklad->addWidget(grupaWariantu);
    uklad->addWidget(grupaElementow, 1);
    uklad->addLayout(przyciski);
    uklad->addWidget(pasekStanu);

    // The status line shows what the control under the mouse is.
    QWidget* const podpowiadane[] = {nawigator->listaNumerow(),
                                     nawigator->filtr(),
                                     nawigator->przyciskNastepny(),
                                     nawigator->przyciskPoprzedni(),
                                     komunikat,
                                     modyfikujButton,
                                     wariant,
                                     elementy,
                                     okButton,
                                     anulujButton};
    // Each tip is the control's accessible name, or, where it has none (as with the buttons), its
    // "text" property.
    for (QWidget* w : podpowiadane)
        w->setStatusTip(w->accessibleName().isEmpty() ? w->property("text").toString()
                                                      : w->accessibleName());

    powiazania = new PowiazaniaPol(this);
    // The variant field reads the current copy's variant, or nothing when no zone is shown.
    // Writing returns 1 when there is no zone or when the value is not in biezaceWarianty;
    // otherwise it returns whatever ustalWariant returns. An accepted change calls pokazStrefe,
    // which refreshes the description, and a rejected one clears the description.
    powiazania->liczba(
        wariant,
        [this]() -> std::optional<int> {
            const Strefa* s = kopia(podajBiezacaStrefe());
            return s != nullptr ? std::optional<int>(s->podajWariant()) : std::nullopt;
        },
        [this](int v) {
            Strefa* s = kopia(podajBiezacaStrefe());
            // Only the variants the list offers: the 7600's first zones take 13..16 only.
            if (s == nullptr || std::find(biezaceWarianty.begin(), biezaceWarianty.end(), v) ==
                                    biezaceWarianty.end())
                return 1;
            return s->ustalWariant(v);
        });
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TStrefyForm::pokazStrefe);
    connect(powiazania, &PowiazaniaPol::odrzucono, opisWariantu, &QPlainTextEdit::clear);

    connect(nawigator, &NawigatorNumerow::zmieniono, this, &TStrefyForm::pokazStrefe);
    connect(modyfikujButton, &QPushButton::clicked, this, &TStrefyForm::modyfikuj);
    connect(okButton, &QPushButton::clicked, this, &TStrefyForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);

    // The line elements do not change while the editor is open: the zones' counts are taken
    // once, when the filter first needs them.
    nawigator->ustalZakres(1, c.liczbaStref, [this](int, int n) {
        // The counts are indexed by zone number, and the filter only checks zones 1 and up. A zone
        // beyond the vector counts as empty, so the "only non-empty" filter hides it.
        if (liczbyPunktow.empty()) liczbyPunktow = Strefa::liczbyElementowStref();
        return n >= 1 && n < static_cast<int>(liczbyPunktow.size()) &&
               liczbyPunktow[static_cast<std::size_t>(n)] > 0;
    });
    resize(560, 600);
}

TStrefyForm::~TStrefyForm() = default;

int TStrefyForm::otworz(QWidget* rodzic, UslugiDialogow& dialogi) {
    // The editor lives on the stack for the length of the modal run, and the result of wykonaj is
    // returned unchanged.
    TStrefyForm okno(rodzic, dialogi);
    return dialogi.wykonaj(okno);
}

int TStrefyForm::podajBiezacaStrefe() const {
    return nawigator->podajNumer();
}

Strefa* TStrefyForm::kopia(int numer) const {
    // Zone n is kopie[n - 1]. Any number outside 1..size, such as 0 when no zone is selected,
    // gives nullptr.
    return numer >= 1 && numer <= static_cast<int>(kopie.size())
               ? kopie[static_cast<std::size_t>(numer - 1)].get()
               : nullptr;
}

std::vector<int> TStrefyForm::warianty(int strefa) const {
    const auto [od, doW] = Strefa::zakresWariantow(strefa);
    std::vector<int> wynik;
    // The range is inclusive, so a range of 13 to 16 gives {13, 14, 15, 16}.
    for (int v = od; v <= doW; ++v) wynik.push_back(v);
    return wynik;
}

void TStrefyForm::wypelnijWarianty(int strefa) {
    std::vector<int> nowe = warianty(strefa);
    // The list is refilled only when the allowed variants change, so moving between zones with the
    // same range leaves it alone. Blocking signals keeps clear and addItem from reaching the
    // handlers connected to the field.
    if (nowe == biezaceWarianty) return;
    biezaceWarianty = std::move(nowe);
    const QSignalBlocker blokada(wariant);
    wariant->clear();
    for (int v : biezaceWarianty) wariant->addItem(QString::number(v));
}

void TStrefyForm::pokazStrefe() {
    const Strefa* s = kopia(podajBiezacaStrefe());
    // The three groups are disabled when no zone is selected and enabled otherwise.
    for (QWidget* w : {static_cast<QWidget*>(grupaKomunikatu), static_cast<QWidget*>(grupaWariantu),
                       static_cast<QWidget*>(grupaElementow)})
        w->setEnabled(s != nullptr);
    if (s == nullptr) {
        komunikat->wyczysc();
        powiazania->odswiez();
        opisWariantu->clear();
        elementy->clear();
        liczbaElementow->clear();
        return;
    }
    komunikat->ustalKomunikat(s->podajKomunikat());
    // The list of allowed variants must be in place before odswiez shows the copy's value in it.
    wypelnijWarianty(s->podajNumer());
    powiazania->odswiez();
    std::string opis;
    s->opisWariantu(opis);
    opisWariantu->setPlainText(naQString(opis));
    const QStringList punkty = punktyDetekcjiStrefy(*s);
    elementy->clear();
    elementy->addItems(punkty);
    liczbaElementow->setText(QString::number(punkty.size()));
}

void TStrefyForm::modyfikuj() {
    Strefa* s = kopia(podajBiezacaStrefe());
    if (s == nullptr) return;
    // The message window edits the copy in place, and its callback refreshes the view afterwards.
    TKomunikatForm::otworzDlaStrefy(this, dialogi, *s, [this] { pokazStrefe(); });
}

void TStrefyForm::zapiszKopie() {
    const Centrala& c = *biezacaCentrala;
    for (int n = 1; n <= c.liczbaStref; ++n) {
        // Only what the user changed is written: a zone left alone keeps its record exactly,
        // whatever bytes its message was read with.
        Strefa& zywa = *c.strefy[static_cast<std::size_t>(n - 1)];
        // kopia(n) is never null here as long as liczbaStref is still the count the constructor
        // copied.
        const Strefa& k = *kopia(n);
        const auto& [wariant, komunikat] = poczatkowe[static_cast<std::size_t>(n - 1)];
        if (k.podajWariant() != wariant) zywa.ustalWariant(k.podajWariant());
        if (k.podajKomunikat() != komunikat) zywa.ustalKomunikat(k.podajKomunikat());
    }
}

void TStrefyForm::showEvent(QShowEvent* zdarzenie) {
    OknoEdytora::showEvent(zdarzenie);
    // Focus starts on Anuluj, so pressing a key by accident does not confirm the changes.
    anulujButton->setFocus();
}

bool TStrefyForm::event(QEvent* zdarzenie) {
    // Status tips from the child controls arrive at the window. They are shown in its own status
    // bar and consumed there, so they go no further up.
    if (zdarzenie->type() == QEvent::StatusTip) {
        pasekStanu->showMessage(static_cast<QStatusTipEvent*>(zdarzenie)->tip());
        return true;
    }
    return OknoEdytora::event(zdarzenie);
}
