/*
 * Implements the editor base. It lazily copies the assignment stack into a working copy, and on OK
 * it writes the copies back while the protocol engine is held, then tells the parent windows. It
 * guards every other way of closing with a warning. zatwierdz and done share the zatwierdzone and
 * porzucone flags: done skips the warning only after zatwierdz has run with an Accepted result, or
 * after porzuc.
 */
#include "ui/okno_edytora.h"

#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "elements/outputs/stos.h"
#include "ui/nawigator_numerow.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Holds the protocol engine while the configuration is written, so that no reply handler of
// the worker sees a record half copied.
class WstrzymanaTransmisja {
public:
    // Does nothing when no protocol engine exists; the destructor resumes it on every exit from
    // the scope.
    WstrzymanaTransmisja() {
        if (transmisja != nullptr) transmisja->wstrzymaj();
    }
    ~WstrzymanaTransmisja() {
        if (transmisja != nullptr) transmisja->wznow();
    }
    WstrzymanaTransmisja(const WstrzymanaTransmisja&) = delete;
    WstrzymanaTransmisja& operator=(const WstrzymanaTransmisja&) = delete;
};

} // namespace

// Registered once on first call; the static local gives every ZdarzenieZatwierdzenia the same type
// id.
QEvent::Type ZdarzenieZatwierdzenia::typ() {
    static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
    return t;
}

OknoEdytora::OknoEdytora(QWidget* rodzic, UslugiDialogow& dialogi)
    : QDialog(rodzic), dialogi(dialogi) {}

OknoEdytora::~OknoEdytora() = default;

Stos* OknoEdytora::zrodlo() const {
    if (stosZrodlowy != nullptr) return stosZrodlowy;
    return biezacaCentrala != nullptr ? biezacaCentrala->stos : nullptr;
}

// Copied on first call only; with no source stack an empty one is made, so the result is never
// null.
Stos& OknoEdytora::stosRoboczy() {
    if (!stos) {
        const Stos* z = zrodlo();
        stos = z != nullptr ? std::make_unique<Stos>(*z) : std::make_unique<Stos>();
    }
    return *stos;
}

void OknoEdytora::zatwierdz() {
    // A nested window writes only into its parent editor's copies; with no current panel nothing
    // is written at all, yet the window still closes as accepted.
    if (zagniezdzone) {
        zapiszKopie();
    } else if (biezacaCentrala != nullptr) {
        const WstrzymanaTransmisja wstrzymana;
        zapiszKopie();
        // The stack is copied back only when stosRoboczy made a working copy.
        if (Stos* z = zrodlo(); stos && z != nullptr) *z = *stos;
        biezacaCentrala->ustalZmiany(1);
    }
    // Set before accept(), because accept() reaches done(), which uses this flag to close without
    // the warning.
    zatwierdzone = true;
    accept();
    // Each window below, up to the one that takes it (the main window).
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        // A fresh event is used for each window and ignored first, so isAccepted is true only if
        // that window's handler accepted it.
        ZdarzenieZatwierdzenia z;
        z.ignore();
        QCoreApplication::sendEvent(w, &z);
        if (z.isAccepted()) break;
    }
}

QHBoxLayout* OknoEdytora::przyciskiOkAnuluj(int tekstOk, int tekstAnuluj) {
    auto* okButton = new QPushButton(tekstQ(tekstOk), this);
    okButton->setObjectName("OkButton");
    anulujButton = new QPushButton(tekstQ(tekstAnuluj), this);
    anulujButton->setObjectName("AnulujButton");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(okButton);
    przyciski->addWidget(anulujButton);
    connect(okButton, &QPushButton::clicked, this, &OknoEdytora::zatwierdz);
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);
    return przyciski;
}

void OknoEdytora::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (anulujButton != nullptr) anulujButton->setFocus();
}

void OknoEdytora::pokazNumer(int grupa, int numer) {
    // The editor's own navigator, not one of a window nested in it.
    if (auto* n = findChild<NawigatorNumerow*>(QString(), Qt::FindDirectChildrenOnly))
        n->wybierz(grupa, numer);
}

void OknoEdytora::porzuc() {
    porzucone = true;
    QDialog::done(QDialog::Rejected);
}

// Close requests after porzuc pass straight through.
void OknoEdytora::done(int wynik) {
    if (porzucone) {
        QDialog::done(wynik);
        return;
    }
    // Anything but an accept after zatwierdz asks first; when the warning returns false the window
    // stays open.
    if (!(zatwierdzone && wynik == QDialog::Accepted) && !dialogi.ostrzezenie(this, tekstQ(51001)))
        return; // the user keeps working
    QDialog::done(wynik);
}
