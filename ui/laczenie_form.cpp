/*
 * Drives the core's Laczenie search from a one-second timer, while a 200 ms timer steps the
 * animation. Each showing fetches the port list from zrodloPortow, displays it, and starts the
 * search and both timers; hiding stops the timers and hides the settings window. The settings
 * window stops the timers when it opens, and calls back ustalWybranyPort, ustalWybranaPredkosc,
 * ograniczListe and wznowLaczenie. A connection ends in accept; a failure opens the error window,
 * which either rejects this window or restarts the search.
 */
#include "ui/laczenie_form.h"

#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "core/globalne.h"
#include "platform/lista_portow.h"
#include "ui/animacja_laczenia.h"
#include "ui/blad_laczenia_form.h"
#include "ui/konf_rs_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TLaczenieForm::TLaczenieForm(OtoczenieOkien& o, QWidget* rodzic)
    : QDialog(rodzic), otoczenie(o), zrodloPortow([] { return platform::listaPortow(); }),
      PortyLabel(new QLabel(this)), PortyMemo(new QPlainTextEdit(this)),
      UstawieniaButton(new QPushButton(this)), LaczenieLabel(new QLabel(this)),
      Animacja(new AnimacjaLaczenia(this)), PracaBezCentraliButton(new QPushButton(this)),
      LaczTimer(new QTimer(this)), RysujTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("TLaczenieForm"));
    // Without the process-wide port and engine (the screenshot program) there is nothing to
    // search with; the window still shows.
    if (transmisja != nullptr && portRS != nullptr) laczenie.emplace(*transmisja, *portRS);

    PortyLabel->setObjectName(QStringLiteral("PortyLabel"));
    PortyMemo->setObjectName(QStringLiteral("PortyMemo"));
    PortyMemo->setReadOnly(true);
    PortyMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fixed to five lines of text plus 12 pixels, however long the list is.
    PortyMemo->setFixedHeight(PortyMemo->fontMetrics().lineSpacing() * 5 + 12);
    PortyLabel->setBuddy(PortyMemo);
    UstawieniaButton->setObjectName(QStringLiteral("UstawieniaButton"));
    UstawieniaButton->setAutoDefault(false);
    LaczenieLabel->setObjectName(QStringLiteral("LaczenieLabel"));
    Animacja->setObjectName(QStringLiteral("Animacja"));
    PracaBezCentraliButton->setObjectName(QStringLiteral("PracaBezCentraliButton"));
    PracaBezCentraliButton->setDefault(true);
    LaczTimer->setObjectName(QStringLiteral("LaczTimer"));
    LaczTimer->setInterval(okresLaczenia);
    RysujTimer->setObjectName(QStringLiteral("RysujTimer"));
    RysujTimer->setInterval(okresAnimacji);
    connect(LaczTimer, &QTimer::timeout, this, &TLaczenieForm::tikLaczenia);
    connect(RysujTimer, &QTimer::timeout, this, &TLaczenieForm::tikRysowania);
    connect(UstawieniaButton, &QPushButton::clicked, this, &TLaczenieForm::otworzUstawienia);
    connect(PracaBezCentraliButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* porty = new QHBoxLayout;
    porty->addWidget(PortyMemo, 1);
    porty->addWidget(UstawieniaButton, 0, Qt::AlignTop);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(PracaBezCentraliButton);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PortyLabel);
    uklad->addLayout(porty);
    uklad->addSpacing(8);
    uklad->addWidget(LaczenieLabel, 0, Qt::AlignHCenter);
    uklad->addWidget(Animacja, 0, Qt::AlignHCenter);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    przetlumacz();
}

TLaczenieForm::~TLaczenieForm() = default;

void TLaczenieForm::ustalZrodloPortow(std::function<std::vector<std::string>()> zrodlo) {
    zrodloPortow = std::move(zrodlo);
}

void TLaczenieForm::przetlumacz() {
    setWindowTitle(tekstQ(23001));
    PortyLabel->setText(tekstQ(23002));
    PortyMemo->setAccessibleName(PortyLabel->text());
    UstawieniaButton->setText(tekstQ(23003));
    LaczenieLabel->setText(tekstQ(23004));
    PracaBezCentraliButton->setText(tekstQ(23005));
    Animacja->setAccessibleName(tekstQ(56010));
    for (QPushButton* b : {UstawieniaButton, PracaBezCentraliButton})
        b->setAccessibleName(bezAkceleratora(b->text()));
}

void TLaczenieForm::pokazPorty(const std::vector<std::string>& porty) {
    QStringList linie;
    for (const std::string& p : porty) linie << naQString(p);
    PortyMemo->setPlainText(linie.join(QLatin1Char('\n')));
}

QStringList TLaczenieForm::podajPorty() const {
    const QString t = PortyMemo->toPlainText();
    // QString::split on an empty string yields one empty item, so an empty memo is turned into an
    // empty list instead.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TLaczenieForm::showEvent(QShowEvent* zdarzenie) {
    przetlumacz();
    const std::vector<std::string> porty =
        zrodloPortow ? zrodloPortow() : std::vector<std::string>{};
    pokazPorty(porty);
    if (laczenie) laczenie->rozpocznij(porty);
    otoczenie.zatrzymajOdswiezanie();
    // The animation restarts from step 0 on every showing.
    krokAnimacji = 0;
    Animacja->pokaz(0);
    uruchomTimery();
    QDialog::showEvent(zdarzenie);
    PracaBezCentraliButton->setFocus();
}

void TLaczenieForm::hideEvent(QHideEvent* zdarzenie) {
    zatrzymajTimery();
    // The settings window is only hidden and kept; otworzUstawienia shows the same instance again.
    if (ustawienia != nullptr) ustawienia->hide();
    QDialog::hideEvent(zdarzenie);
}

void TLaczenieForm::zatrzymajTimery() {
    LaczTimer->stop();
    RysujTimer->stop();
}

void TLaczenieForm::uruchomTimery() {
    // Nothing to search with: the window only shows.
    if (!laczenie) return;
    LaczTimer->start();
    RysujTimer->start();
}

void TLaczenieForm::ustalWybranyPort(const std::string& nazwa) {
    if (laczenie) laczenie->ustalWybranyPort(nazwa);
}

void TLaczenieForm::ustalWybranaPredkosc(const std::string& predkosc) {
    if (laczenie) laczenie->ustalWybranaPredkosc(predkosc);
}

void TLaczenieForm::ograniczListe() {
    if (!laczenie) return;
    laczenie->ograniczListe();
    // The display follows the narrowed list read back from the search, not the list the search
    // started with.
    pokazPorty(laczenie->podajPorty());
}

void TLaczenieForm::wznowLaczenie() {
    if (laczenie) laczenie->wznowLaczenie();
    // Without a search, the counter reset is skipped and uruchomTimery returns at once.
    uruchomTimery();
}

void TLaczenieForm::otworzUstawienia() {
    zatrzymajTimery();
    // Created once, with this window as parent, so Qt deletes it along with this window; later
    // clicks reuse it and its edited text.
    if (ustawienia == nullptr) ustawienia = new TKonfRsForm(*this, otoczenie.podajDialogi(), this);
    ustawienia->show();
    ustawienia->raise();
    ustawienia->activateWindow();
}

void TLaczenieForm::tikLaczenia() {
    if (!laczenie) return;
    // Taken before tik: whether this tick moves on to the next port while no correct answer has
    // been counted yet.
    const bool otwiera = laczenie->czyNastepnyPort() && laczenie->podajLiczbePoprawnych() == 0;
    const Laczenie::Wynik wynik = laczenie->tik();
    // The step may have taken the engine on-line (a port opened) or off-line (an attempt failed).
    otoczenie.podajTimerPonowienia().uzgodnij();
    // A port just opened is asked at once, not three retry ticks later.
    if (otwiera && portRS->czyOtwarty() && !transmisja->czyTrybOffLine())
        portRS->zglos(PortRS::zadanieWysylki);
    switch (wynik) {
    case Laczenie::Wynik::polaczono:
        accept();
        break;
    case Laczenie::Wynik::niepowodzenie:
        niepowodzenie();
        break;
    case Laczenie::Wynik::trwa:
        break;
    }
}

void TLaczenieForm::niepowodzenie() {
    // Reached only from tikLaczenia after its check, so laczenie and the globals exist here. The
    // timers stop so that no tick runs while the modal error window is open.
    zatrzymajTimery();
    TBladLaczeniaForm okno(this);
    okno.ustalKomunikat(laczenie->podajTekstBledu());
    // Any result other than wynikPolacz rejects the connection window.
    if (otoczenie.podajDialogi().wykonaj(okno) != TBladLaczeniaForm::wynikPolacz) {
        reject();
        return;
    }
    transmisja->zerujLicznikiBledow();
    // The error counters are cleared and the engine's error is set to 1 before the search
    // restarts; the outside retrying resumes afterwards.
    transmisja->ustalBlad(1);
    wznowLaczenie();
    otoczenie.wznowPonawianie();
}

void TLaczenieForm::tikRysowania() {
    Animacja->pokaz(AnimacjaLaczenia::obrazKroku(krokAnimacji));
    // The next step comes from AnimacjaLaczenia::nastepnyKrok, so wrapping around is left to that
    // function.
    krokAnimacji = AnimacjaLaczenia::nastepnyKrok(krokAnimacji);
}

bool TLaczenieForm::czyPolaczono() const {
    // More than 2 correct answers, that is at least 3; false when there is no search.
    return laczenie && laczenie->podajLiczbePoprawnych() > 2;
}
