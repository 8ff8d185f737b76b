/*
 * Edits one package's control lines on private copies of the given line records. Each row has a
 * function combo bound through PowiazaniaPol, a two-line message view, and a button that opens the
 * message editor on that row's copy. A combo change or a finished message edit calls pokaz, which
 * refreshes the combos and reloads every message view. zapiszKopie writes the functions that
 * differ first, then the messages that differ, into the given records.
 */
#include "ui/brx_lk_form.h"

#include "elements/outputs/brx_lk.h"
#include "ui/komunikat_form.h"
#include "ui/pole_komunikatu.h"
#include "ui/powiazania_pol.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Function f is listed with text 63110+f; for example, function 3 shows text 63113.
constexpr int tekstPierwszejFunkcji = 63110;

} // namespace

TBrxLkForm::TBrxLkForm(QWidget* rodzic, UslugiDialogow& dialogi, std::vector<BrxLk*> linie)
    : OknoEdytora(rodzic, dialogi), cele(std::move(linie)) {
    setObjectName("TBrxLkForm");
    setWindowTitle(tekstQ(63101));
    ustalZagniezdzone(true);
    // The copies are made in the order of `cele`, so kopie[i] always pairs with cele[i].
    for (const BrxLk* z : cele) {
        auto k = std::make_unique<BrxLk>(z->podajPakiet(), z->podajNumer());
        k->ustalFunkcje(z->podajFunkcje());
        k->ustalKomunikat(z->podajKomunikat());
        kopie.push_back(std::move(k));
    }

    powiazania = new PowiazaniaPol(this);
    auto* wnetrze = new QWidget(this);
    auto* siatka = new QGridLayout(wnetrze);
    siatka->addWidget(new QLabel(tekstQ(63102), wnetrze), 0, 0);
    siatka->addWidget(new QLabel(tekstQ(63103), wnetrze), 0, 1);
    siatka->addWidget(new QLabel(tekstQ(63104), wnetrze), 0, 2);
    // At most 11 rows, and fewer if fewer lines were given.
    for (int n = 1; n <= liczbaLinii && n <= static_cast<int>(kopie.size()); ++n) {
        BrxLk* k = kopie[static_cast<std::size_t>(n - 1)].get();
        const QString nazwa = formatujQ(63108, n);
        auto* lista = new QComboBox(wnetrze);
        lista->setObjectName(QStringLiteral("FunkcjaComboBox%1").arg(n));
        lista->setAccessibleName(nazwa + QStringLiteral(": ") + tekstQ(63103));
        // Items cover 0 to maksFunkcja inclusive, and each item's data is its function number for
        // the binding to match.
        for (int f = 0; f <= BrxLk::maksFunkcja; ++f)
            lista->addItem(tekstQ(tekstPierwszejFunkcji + f), f);
        auto* widok = new WidokKomunikatu(2, wnetrze);
        widok->setObjectName(QStringLiteral("KomunikatMemo%1").arg(n));
        widok->setAccessibleName(nazwa + QStringLiteral(": ") + tekstQ(63104));
        auto* przycisk = new QPushButton(tekstQ(63105), wnetrze);
        przycisk->setObjectName(QStringLiteral("ModyfikujButton%1").arg(n));
        przycisk->setAccessibleName(nazwa + QStringLiteral(": ") +
                                    bezAkceleratora(przycisk->text()));
        funkcje[static_cast<std::size_t>(n - 1)] = lista;
        komunikaty[static_cast<std::size_t>(n - 1)] = widok;
        powiazania->liczba(
            lista, [k]() -> std::optional<int> { return k->podajFunkcje(); },
            [k](int f) {
                k->ustalFunkcje(f);
                return 0;
            });
        connect(przycisk, &QPushButton::clicked, this, [this, k] {
            // The message editor works on the copy k, and the callback reloads the views after an
            // edit.
            TKomunikatForm::otworzDlaBrxLk(this, this->dialogi, *k, [this] { pokaz(); });
        });
        siatka->addWidget(new QLabel(nazwa, wnetrze), n, 0, Qt::AlignTop);
        siatka->addWidget(lista, n, 1, Qt::AlignTop);
        siatka->addWidget(widok, n, 2);
        siatka->addWidget(przycisk, n, 3, Qt::AlignTop);
    }
    // A function change can replace the line's message, so every combo change reloads the message
    // views.
    connect(powiazania, &PowiazaniaPol::zmieniono, this, &TBrxLkForm::pokaz);
    // Eleven lines of two-line messages are taller than a small screen.
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setWidget(wnetrze);
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);

    auto* okButton = new QPushButton(tekstQ(63106), this);
    okButton->setObjectName("OkButton");
    auto* anulujButton = new QPushButton(tekstQ(63107), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(przewijanie, 1);
    uklad->addLayout(przyciski);
    connect(okButton, &QPushButton::clicked, this, &TBrxLkForm::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    pokaz();
    // The width fits the rows plus 40 pixels. The height is fixed at 640, and the scroll area
    // handles the rest.
    resize(wnetrze->sizeHint().width() + 40, 640);
}

TBrxLkForm::~TBrxLkForm() = default;

void TBrxLkForm::pokaz() {
    powiazania->odswiez();
    for (int n = 1; n <= static_cast<int>(kopie.size()) && n <= liczbaLinii; ++n)
        komunikat(n)->ustalKomunikat(kopia(n)->podajKomunikat());
}

void TBrxLkForm::zapiszKopie() {
    // Stops at the shorter of the two vectors.
    for (std::size_t i = 0; i < cele.size() && i < kopie.size(); ++i) {
        // The function first: setting it gives the line its standard message.
        if (cele[i]->podajFunkcje() != kopie[i]->podajFunkcje())
            cele[i]->ustalFunkcje(kopie[i]->podajFunkcje());
        if (cele[i]->podajKomunikat() != kopie[i]->podajKomunikat())
            cele[i]->ustalKomunikat(kopie[i]->podajKomunikat());
    }
}
