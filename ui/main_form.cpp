/*
 * The main window of the configuration tool. It shows a large label naming the current panel
 * model, status bar panels refreshed every second from the serial port and transfer state, and a
 * menu bar whose commands go to the file, transfer and review command objects or open the editor
 * windows. Menu items are kept as action and text number pairs, so a language change retranslates
 * them all. Non-modal editors are built once and dropped when the table is replaced, and a
 * recovery copy follows committed changes and is marked clean on close.
 */
#include "ui/main_form.h"

#include "comm/port_rs.h"
#include "comm/transmisja.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/plik.h"
#include "core/zmiana_centrali.h"
#include "lang/language.h"
#include "memory/pamiec_zdarzen.h"
#include "platform/katalogi.h"
#include "ui/about_form.h"
#include "ui/bfy_form.h"
#include "ui/blc_form.h"
#include "ui/brx_form.h"
#include "ui/eksport_xml_okno.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/etykieta_centrali.h"
#include "ui/historia_zdarzen_form.h"
#include "ui/hrn_form.h"
#include "ui/hva_form.h"
#include "ui/kontrola_form.h"
#include "ui/kopia_odzyskiwania.h"
#include "ui/lk_form.h"
#include "ui/ls_form.h"
#include "ui/okno_edytora.h"
#include "ui/ostatnie_pliki.h"
#include "ui/otoczenie_okien.h"
#include "ui/pk_form.h"
#include "ui/polecenia_plikow.h"
#include "ui/polecenia_przegladu.h"
#include "ui/polecenia_transmisji.h"
#include "ui/postep_xml_form.h"
#include "ui/raport_form.h"
#include "ui/strefy_form.h"
#include "ui/teksty_qt.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wersja_form.h"
#include "ui/wio_form.h"
#include "ui/wmi_form.h"
#include "ui/wou_form.h"
#include "ui/wybor_centrali_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "ui/zapisz_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// Status bar panels: width and alignment.
constexpr int szerokosciPaneli[] = {200, 45, 50, 170};
// Indexed together with szerokosciPaneli by the status bar loop in the constructor.
constexpr Qt::Alignment wyrownaniaPaneli[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                              Qt::AlignRight};
// The commands that need a healthy link.
constexpr const char* polecenLacza[] = {"OdczytzCentrali1", "ZapisDoCentrali1",
                                        "PorownajZCentrala1", "OdczytPamieciZdarzen",
                                        "OdczytPamieciAlarmow"};

// Returns 0 when no panel is loaded, so the model checks below (3 for BRX, 6 for detection lines)
// fall to their default case.
int typCentrali() {
    return biezacaCentrala != nullptr ? biezacaCentrala->podajTypCentrali() : 0;
}

} // namespace

// otoczenie refers to the environment passed in or, when none is given, to one this window creates
// and owns.
TMainForm::TMainForm(QWidget* rodzic, UslugiDialogow& d, OtoczenieOkien* o)
    : QMainWindow(rodzic), dialogi(d),
      wlasneOtoczenie(o == nullptr ? std::make_unique<OtoczenieOkien>(d) : nullptr),
      otoczenie(o != nullptr ? *o : *wlasneOtoczenie), NazwaPanel(new QLabel(this)),
      OdswiezTimer(new QTimer(this)),
      ostatnie(std::make_unique<OstatniePliki>(OstatniePliki::domyslnaSciezka())),
      kopia(new KopiaOdzyskiwania(KopiaOdzyskiwania::domyslnyKatalog(), this)) {
    setObjectName(QStringLiteral("TMainForm"));
    // A failed write of the recovery copy is reported with text 72008 followed by the reason.
    connect(kopia, &KopiaOdzyskiwania::bladZapisu, this,
            [this](const QString& powod) { dialogi.blad(this, tekstQ(72008) + '\n' + powod); });
    // Only an owned environment is attached to the global language and port objects, and the
    // destructor detaches them under the same condition.
    if (wlasneOtoczenie) {
        if (jezyk != nullptr) jezyk->ustalOtoczenie(&otoczenie);
        if (portRS != nullptr) portRS->ustalOtoczenie(&otoczenie);
    }
    // Set before the command objects are built, since they receive the same environment.
    otoczenie.ustalOknoGlowne(this);
    polecenia = std::make_unique<PoleceniaPlikow>(this, otoczenie);
    transmisje = std::make_unique<PoleceniaTransmisji>(*this, otoczenie);
    przeglad = std::make_unique<PoleceniaPrzegladu>(*this, otoczenie);
    postepXml = std::make_unique<TPostepXMLForm>(this);

    NazwaPanel->setObjectName(QStringLiteral("NazwaPanel"));
    NazwaPanel->setAlignment(Qt::AlignCenter);
    NazwaPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont duza = NazwaPanel->font();
    duza.setPointSize(36);
    duza.setBold(true);
    NazwaPanel->setFont(duza);
    QPalette paleta = NazwaPanel->palette();
    paleta.setColor(QPalette::WindowText, Qt::blue);
    NazwaPanel->setPalette(paleta);
    // Blue is only the starting colour: ustawEtykieteCentrali replaces it when the model defines
    // one.
    setCentralWidget(NazwaPanel);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // The first panel gets stretch 1 and takes the spare width, while the others keep their
    // minimum widths from szerokosciPaneli.
    for (std::size_t i = 0; i < panele.size(); ++i) {
        auto* p = new QLabel(statusBar());
        p->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        p->setMinimumWidth(szerokosciPaneli[i]);
        p->setAlignment(wyrownaniaPaneli[i] | Qt::AlignVCenter);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(p, i == 0 ? 1 : 0);
        panele[i] = p;
    }

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    zbudujMenu();

    OdswiezTimer->setObjectName(QStringLiteral("OdswiezTimer"));
    // Each second odswiez updates the panels and enables or disables the commands that need the
    // link.
    OdswiezTimer->setInterval(1000);
    connect(OdswiezTimer, &QTimer::timeout, this, &TMainForm::odswiez);
    OdswiezTimer->start();

    resize(760, 440);
    ustawEtykieteCentrali();
    przetlumacz();
}

TMainForm::~TMainForm() {
    // A passed-in environment outlives this window, so it must stop pointing at it.
    otoczenie.ustalOknoGlowne(nullptr);
    if (wlasneOtoczenie) {
        if (jezyk != nullptr) jezyk->ustalOtoczenie(nullptr);
        if (portRS != nullptr) portRS->ustalOtoczenie(nullptr);
    }
}

// Both the menu and its action get the object name so akcja can find it, and the pair is recorded
// so przetlumacz can retranslate it later.
QMenu* TMainForm::dodajMenu(const char* nazwa, int numer) {
    QMenu* m = menuBar()->addMenu(tekstQ(numer));
    m->setObjectName(QString::fromLatin1(nazwa));
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
    przeklady.push_back({m->menuAction(), numer});
    return m;
}

// Number 0 leaves the text empty and unrecorded, because przetlumacz or ustawEtykieteCentrali set
// those texts directly.
QAction* TMainForm::dodajPozycje(QMenu* menu, const char* nazwa, int numer) {
    QAction* a = menu->addAction(numer != 0 ? tekstQ(numer) : QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    if (numer != 0) przeklady.push_back({a, numer});
    return a;
}

// Searches all descendants by object name, so callers depend on the names given in zbudujMenu.
QAction* TMainForm::akcja(const char* nazwa) const {
    return findChild<QAction*>(QString::fromLatin1(nazwa));
}

void TMainForm::zbudujMenu() {
    QMenu* m = dodajMenu("Plik1", 1004);
    connect(dodajPozycje(m, "Otwrzzpliku1", 1005), &QAction::triggered, this,
            &TMainForm::odczytajKonfiguracje);
    m->addSeparator();
    connect(dodajPozycje(m, "Zapisdopliku2", 1006), &QAction::triggered, this,
            [this] { zapiszKonfiguracje(); });
    // Its text is built in przetlumacz from the save text 1006 plus " XML".
    connect(dodajPozycje(m, "ZapiskonfiguracjidoplikuXML1", 0), &QAction::triggered, this,
            &TMainForm::naEksportXml);
    m->addSeparator();
    connect(dodajPozycje(m, "PorownajZPlikiem1", 77001), &QAction::triggered, this,
            [this] { przeglad->porownajZPlikiem(); });
    connect(dodajPozycje(m, "EksportUrzadzenCSV1", 77004), &QAction::triggered, this,
            [this] { przeglad->eksportujCsv(true); });
    connect(dodajPozycje(m, "EksportStrefCSV1", 77005), &QAction::triggered, this,
            [this] { przeglad->eksportujCsv(false); });
    connect(dodajPozycje(m, "ImportCSV1", 79001), &QAction::triggered, this,
            [this] { przeglad->importujCsv(); });
    // Nothing may change the table a transfer walks.
    connect(m, &QMenu::aboutToShow, this,
            [this] { akcja("ImportCSV1")->setEnabled(!transmisje->czyTransmisja()); });
    m->addSeparator();
    // The recent files, numbered, between the file commands and the exit.
    for (int i = 0; i < OstatniePliki::maksLiczba; ++i) {
        QAction* a = m->addAction(QString());
        a->setObjectName(QStringLiteral("OstatniPlik%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { naOstatni(i); });
        akcjeOstatnich.push_back(a);
    }
    // Kept so it can be hidden when the recent list is empty.
    separatorOstatnich = m->addSeparator();
    odswiezOstatnie();
    connect(dodajPozycje(m, "Zakoncz1", 1007), &QAction::triggered, this, &QWidget::close);

    // The editors, the transfer and the connection come with their windows.
    m = dodajMenu("KonfiguracjaCentrali", 1008);
    // Retranslated on each opening, so the packet item follows the current model.
    connect(m, &QMenu::aboutToShow, this, &TMainForm::przetlumacz);
    connect(dodajPozycje(m, "PakietylinioweBLC1", 0), &QAction::triggered, this,
            &TMainForm::otworzPakiety);
    m->addSeparator();
    connect(dodajPozycje(m, "PakietyBRX1", 1010), &QAction::triggered, this,
            [this] { otworzBrx(); });
    m->addSeparator();
    connect(dodajPozycje(m, "Elementyliniowe1", 1011), &QAction::triggered, this,
            [this] { TElementyLinioweForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "Strefy1", 1012), &QAction::triggered, this,
            [this] { TStrefyForm::otworz(this, dialogi); });
    // Each opening builds the editor anew, at its first object.
    connect(dodajPozycje(m, "ElementyWIO1", 1013), &QAction::triggered, this,
            [this] { TWioForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "ElementyWOU1", 1014), &QAction::triggered, this,
            [this] { TWouForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "ElementyWMI1", 1015), &QAction::triggered, this,
            [this] { TWmiForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "ElementyHRN1", 1016), &QAction::triggered, this,
            [this] { THrnForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "ElementyHVA1", 1017), &QAction::triggered, this,
            [this] { THvaForm::otworz(this, dialogi); });
    // A submenu inside a menu, so it is built by hand and recorded for translation in the same way
    // as dodajMenu does.
    QMenu* xgn = m->addMenu(tekstQ(1046));
    xgn->setObjectName(QStringLiteral("ElementyXGN1"));
    xgn->menuAction()->setObjectName(QStringLiteral("ElementyXGN1"));
    przeklady.push_back({xgn->menuAction(), 1046});
    // Device names, the same in every language.
    QAction* xgn200 = xgn->addAction(QStringLiteral("XGN 200"));
    xgn200->setObjectName(QStringLiteral("XGN2001"));
    connect(xgn200, &QAction::triggered, this, [this] { TXgnForm::otworz(this, dialogi); });
    QAction* xgn300 = xgn->addAction(QStringLiteral("XGN 300"));
    xgn300->setObjectName(QStringLiteral("XGN3001"));
    connect(xgn300, &QAction::triggered, this, [this] { TXgn30Form::otworz(this, dialogi); });
    connect(dodajPozycje(m, "PrzekanikiPK1", 1018), &QAction::triggered, this,
            [this] { TPkForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "LiniesygnaoweLS1", 1019), &QAction::triggered, this,
            [this] { TLsForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "LiniekontrolneLK1", 1020), &QAction::triggered, this,
            [this] { TLkForm::otworz(this, dialogi); });
    connect(dodajPozycje(m, "CentraleXRM1", 1058), &QAction::triggered, this,
            [this] { TXrmForm::otworz(this, dialogi); });
    m->addSeparator();
    // The link commands start disabled, and odswiez enables them once the link is healthy.
    QAction* a = dodajPozycje(m, "OdczytzCentrali1", 1021);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { transmisje->odczytaj(); });
    a = dodajPozycje(m, "ZapisDoCentrali1", 1022);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { transmisje->zapisz(); });
    a = dodajPozycje(m, "PorownajZCentrala1", 77002);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { transmisje->porownajZCentrala(); });
    m->addSeparator();
    connect(dodajPozycje(m, "SprawdzKonfiguracje1", 77003), &QAction::triggered, this,
            [this] { przeglad->sprawdz(); });
    connect(dodajPozycje(m, "Wydrukkonfiguracji2", 1023), &QAction::triggered, this,
            &TMainForm::naWydruk);

    m = dodajMenu("Pamizdarze1", 1024);
    a = dodajPozycje(m, "OdczytPamieciZdarzen", 1025);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this,
            [this] { transmisje->odczytajPamiec(PamiecZdarzen::pamiecZdarzenRodzaj); });
    a = dodajPozycje(m, "OdczytPamieciAlarmow", 1026);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this,
            [this] { transmisje->odczytajPamiec(PamiecZdarzen::pamiecAlarmowRodzaj); });
    m->addSeparator();
    connect(dodajPozycje(m, "HistoriaZdarzen1", 75001), &QAction::triggered, this,
            [this] { THistoriaZdarzenForm::otworz(this, dialogi); });

    m = dodajMenu("Ustawienia", 1027);
    connect(dodajPozycje(m, "PolaczZCentrala", 1028), &QAction::triggered, this,
            [this] { transmisje->polacz(); });
    connect(dodajPozycje(m, "OffLine", 1029), &QAction::triggered, this, &TMainForm::odlacz);
    connect(dodajPozycje(m, "ZmienCentrale", 1030), &QAction::triggered, this,
            &TMainForm::zmienCentrale);

    // Hidden until zbudujMenuJezykow finds language libraries.
    Jzyk1 = dodajMenu("Jzyk1", 1031);
    Jzyk1->menuAction()->setVisible(false);

    m = dodajMenu("Oprogramie1", 1032);
    connect(dodajPozycje(m, "Informacje", 1033), &QAction::triggered, this,
            &TMainForm::naOProgramie);
    connect(dodajPozycje(m, "Wersja1", 1034), &QAction::triggered, this, &TMainForm::naWersje);
}

// Does nothing while a language object exists but is not ready. Each recorded action gets its text
// number along with its current text.
void TMainForm::przetlumacz() {
    if (jezyk != nullptr && !jezyk->czyGotowy()) return;
    setWindowTitle(tekstQ(1001) + przyrostek);
    for (const Przeklad& p : przeklady) p.akcja->setText(tekstKontrolki(p.numer, p.akcja->text()));
    akcja("ZapiskonfiguracjidoplikuXML1")->setText(tekstQ(1006) + QStringLiteral(" XML"));
    QAction* blc = akcja("PakietylinioweBLC1");
    // Model 6 uses text 1047 and every other model, including none loaded, uses 1009.
    blc->setText(tekstKontrolki(typCentrali() == 6 ? 1047 : 1009, blc->text()));
    NazwaPanel->setAccessibleName(NazwaPanel->text());
}

// Text number 0 shows a single space. The colour changes only when the model has one, otherwise
// the previous colour stays.
void TMainForm::ustawEtykieteCentrali() {
    const int typ = typCentrali();
    const int numer = numerEtykietyCentrali(typ);
    NazwaPanel->setText(numer != 0 ? tekstQ(numer) : QStringLiteral(" "));
    NazwaPanel->setAccessibleName(NazwaPanel->text());
    if (const auto kolor = kolorEtykietyCentrali(typ)) {
        QPalette paleta = NazwaPanel->palette();
        paleta.setColor(QPalette::WindowText, *kolor);
        NazwaPanel->setPalette(paleta);
    }
    // BRX packets exist only on model 3.
    akcja("PakietyBRX1")->setVisible(typ == 3);
    akcja("ZmienCentrale")->setVisible(true);
    // On the 7200 the same item declares the detection lines.
    akcja("PakietylinioweBLC1")->setText(tekstQ(typ == 6 ? 1047 : 1009));
}

// Rebuilt on each show, so it is cleared first. Languages are the "_lang.dll" files in the program
// directory, each named by the text before its first underscore: "english_lang.dll" gives
// "english". "polish" is added whenever at least one library exists.
void TMainForm::zbudujMenuJezykow() {
    Jzyk1->clear();
    const std::string katalog =
        plik != nullptr ? plik->podajKatalogProgramu() : platform::katalogProgramu();
    const auto biblioteki = platform::plikiZKoncowka(katalog, "_lang.dll");
    Jzyk1->menuAction()->setVisible(!biblioteki.empty());
    if (biblioteki.empty()) return;
    std::vector<std::string> nazwy;
    for (const std::string& b : biblioteki) nazwy.push_back(b.substr(0, b.find('_')));
    nazwy.push_back("polish");
    for (const std::string& nazwa : nazwy) {
        QAction* a = Jzyk1->addAction(QString::fromStdString(nazwa));
        a->setObjectName(QStringLiteral("Jzyk1_") + QString::fromStdString(nazwa));
        a->setCheckable(true);
        // The stored name is what zaznaczJezyk compares against.
        a->setData(QByteArray::fromStdString(nazwa));
        connect(a, &QAction::triggered, this, [this, nazwa] { zmienJezyk(nazwa); });
    }
    zaznaczJezyk();
}

// After the table has been replaced, tablicaZastapiona makes every open non-modal editor drop its
// copies.
void TMainForm::odswiezPoZmianie() {
    ustawEtykieteCentrali();
    przetlumacz();
    zaznaczJezyk();
    emit tablicaZastapiona();
}

// The QPointer goes null when the editor deletes itself on close, so the next call builds a fresh
// one. The replacement signal is connected only on creation, so it is never connected twice.
void TMainForm::pokazNiemodalne(QPointer<OknoEdytora>& okno,
                                const std::function<OknoEdytora*()>& utworz) {
    if (okno.isNull()) {
        okno = utworz();
        okno->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &TMainForm::tablicaZastapiona, okno.data(), &OknoEdytora::porzuc);
    }
    okno->show();
    okno->raise();
    okno->activateWindow();
}

void TMainForm::otworzPakiety() {
    pokazNiemodalne(oknoPakietow, [this]() -> OknoEdytora* {
        // The choice is made only when the window is built, so an editor that is already open
        // keeps its kind.
        if (typCentrali() == 6) return new TBfyForm(this, dialogi);
        return new TBlcForm(this, dialogi);
    });
}

void TMainForm::otworzBrx(int pakiet) {
    pokazNiemodalne(oknoBrx, [this]() -> OknoEdytora* { return new TBrxForm(this, dialogi); });
    // Only a positive packet number is selected. The cast holds because oknoBrx is only ever
    // filled with a TBrxForm.
    if (pakiet > 0) static_cast<TBrxForm*>(oknoBrx.data())->wybierzPakiet(pakiet);
}

void TMainForm::zaznaczJezyk() {
    // With no language object the program is taken to be in Polish.
    const QByteArray obecny =
        QByteArray::fromStdString(jezyk != nullptr ? jezyk->podajJezyk() : "polish");
    for (QAction* a : Jzyk1->actions()) a->setChecked(a->data().toByteArray() == obecny);
}

// nr indexes panele directly and must lie within the panel count.
void TMainForm::ustawPanel(int nr, const QString& tekst) {
    panele[static_cast<std::size_t>(nr)]->setText(tekst);
    panele[static_cast<std::size_t>(nr)]->setAccessibleName(tekst);
}

// Maps a link error code to a text number. For example, 3 and 4 both give 105, and 0 or any
// unlisted code gives 103.
int TMainForm::tekstBleduLacza(int kod) {
    switch (kod) {
    case 2:
        return 104;
    case 3:
    case 4:
        return 105;
    case 5:
        return 107;
    case 6:
        return 106;
    case 7:
        return 404;
    default:
        return 103;
    }
}

// Covers three states. A closed port shows text 101 and blanks the port and speed. A missing or
// failed transfer shows the mapped error text and leaves panels 1 and 2 as they were. A healthy
// link shows 102 with the port and speed and enables the link commands.
void TMainForm::odswiez() {
    ustawPanel(3, biezacaCentrala != nullptr ? naQString(biezacaCentrala->podajNazweCentrali())
                                             : QString());
    const auto wlacz = [this](bool polaczono) {
        for (const char* nazwa : polecenLacza) akcja(nazwa)->setEnabled(polaczono);
    };
    // Matches the menu's aboutToShow check, because the timer also runs while the menu is closed.
    akcja("ImportCSV1")->setEnabled(!transmisje->czyTransmisja());
    if (portRS == nullptr || !portRS->czyOtwarty()) {
        wlacz(false);
        ustawPanel(0, tekstQ(101));
        ustawPanel(1, QStringLiteral(" "));
        ustawPanel(2, QStringLiteral(" "));
    } else if (transmisja == nullptr || transmisja->czyBlad()) {
        wlacz(false);
        ustawPanel(0, tekstQ(tekstBleduLacza(
                          transmisja != nullptr ? transmisja->sprawdzLicznikiBledow() : 0)));
    } else {
        ustawPanel(0, tekstQ(102));
        ustawPanel(1, naQString(portRS->podajNazwePortu()));
        ustawPanel(2, QString::fromStdString(portRS->podajPredkosc()));
        wlacz(true);
        // Older firmware of the 7800 and the 7400 keeps no alarm memory.
        const int typ = typCentrali();
        const int wersja = biezacaCentrala->podajWersjeOprogramowania();
        // Example: model 4 with firmware 19 disables the alarm memory, while model 5 with firmware
        // 11 enables it.
        akcja("OdczytPamieciAlarmow")
            ->setEnabled(!(typ == 4 && wersja < 20) && !(typ == 5 && wersja < 11));
    }
}

void TMainForm::zatrzymajOdswiezanie() {
    OdswiezTimer->stop();
}

void TMainForm::wznowOdswiezanie() {
    OdswiezTimer->start();
}

// Records the file for the recovery copy and for later saves, and shows it in the title as " -
// path".
void TMainForm::ustawPrzyrostek(const QString& pelnaNazwa) {
    kopia->ustalPlikZrodlowy(pelnaNazwa);
    przyrostek = QStringLiteral(" - ") + pelnaNazwa;
    plikKonfiguracji = pelnaNazwa;
    setWindowTitle(tekstQ(1001) + przyrostek);
}

// Slot i shows "&" plus i+1 as its mnemonic. For example, "A&B.cfg" in the first slot becomes "&1
// A&&B.cfg", which displays as "1 A&B.cfg".
void TMainForm::odswiezOstatnie() {
    const QStringList& lista = ostatnie->lista();
    for (std::size_t i = 0; i < akcjeOstatnich.size(); ++i) {
        QAction* a = akcjeOstatnich[i];
        const bool jest = static_cast<qsizetype>(i) < lista.size();
        a->setVisible(jest);
        // The ampersand of a file name is not a shortcut.
        if (jest)
            a->setText(QStringLiteral("&%1 ").arg(i + 1) +
                       QString(lista[static_cast<qsizetype>(i)]).replace('&', "&&"));
    }
    separatorOstatnich->setVisible(!lista.isEmpty());
}

void TMainForm::naOstatni(int i) {
    // Guards against the list having shrunk since the menu was built.
    if (i >= ostatnie->lista().size()) return;
    const QString nazwa = ostatnie->lista()[i];
    // A vanished file is reported, removed from the list, and the menu is rebuilt.
    if (!QFileInfo::exists(nazwa)) {
        dialogi.komunikat(this, tekstQ(72001) + '\n' + nazwa);
        ostatnie->usun(nazwa);
        odswiezOstatnie();
        return;
    }
    otworzPlik(nazwa);
}

void TMainForm::otworzPlik(const QString& sciezka) {
    poOdczycie(polecenia->odczytajPlik(sciezka));
}

// Returns true only when a copy was restored. A damaged copy is reported with the path where it
// was set aside.
bool TMainForm::zaproponujOdzyskanie() {
    const KopiaOdzyskiwania::Znaleziona z = kopia->znajdz();
    using Stan = KopiaOdzyskiwania::Znaleziona::Stan;
    if (z.stan == Stan::uszkodzona) {
        dialogi.blad(this, tekstQ(72007) + '\n' + QDir::toNativeSeparators(z.odlozona));
        return false;
    }
    if (z.stan != Stan::dobra) return false;
    // The question names the source file, or text 72006 when there is none, and the copy's time in
    // the locale's short format.
    const QString pytanie = tekstQ(72002) + QStringLiteral("\n\n") + tekstQ(72003) + ' ' +
                            (z.plik.isEmpty() ? tekstQ(72006) : z.plik) + '\n' + tekstQ(72004) +
                            ' ' + QLocale().toString(z.czas, QLocale::ShortFormat) +
                            QStringLiteral("\n\n") + tekstQ(72005);
    if (!dialogi.pytanie(this, pytanie)) {
        // Given up: the copy goes with the next refresh that finds nothing unsaved.
        kopia->usun();
        return false;
    }
    if (!polecenia->wczytajBajty(z.bajty, z.plik, false)) return false;
    if (!z.plik.isEmpty()) ustawPrzyrostek(z.plik);
    // No name is passed, so a restored copy neither joins the recent list nor changes the title
    // beyond what was set just above.
    poOdczycie(std::nullopt);
    kopia->odswiez();
    return true;
}

void TMainForm::odczytajKonfiguracje() {
    poOdczycie(polecenia->odczytaj());
}

// A name arrives only when a file was actually read, and only then are the title and recent list
// updated.
void TMainForm::poOdczycie(const std::optional<QString>& nazwa) {
    if (nazwa) {
        ustawPrzyrostek(*nazwa);
        ostatnie->dodaj(*nazwa);
        odswiezOstatnie();
    }
    // Sub-panels need firmware 4.0 or later.
    akcja("CentraleXRM1")->setEnabled(biezacaCentrala->podajWersjeOprogramowania() > 39);
    otoczenie.wznowPonawianie();
    odswiez();
}

// Returns true only when a file was written. The recovery copy is removed after a successful save
// because the file now holds the changes.
bool TMainForm::zapiszKonfiguracje() {
    const auto nazwa = polecenia->zapisz();
    if (nazwa) {
        ustawPrzyrostek(*nazwa);
        ostatnie->dodaj(*nazwa);
        odswiezOstatnie();
        kopia->usun();
    }
    otoczenie.wznowPonawianie();
    return nazwa.has_value();
}

void TMainForm::zmienCentrale() {
    TWyborCentraliForm okno(this);
    // A cancelled choice changes nothing, not even the retrying.
    if (dialogi.wykonaj(okno) != QDialog::Accepted) return;
    zmienTypCentrali(okno.podajWybranyTyp(), otoczenie);
    otoczenie.zatrzymajPonawianie();
}

void TMainForm::zmienJezyk(const std::string& nazwa) {
    if (jezyk == nullptr) return;
    // The worker must not apply a reply to the table while it is rebuilt.
    if (transmisja != nullptr) transmisja->wstrzymaj();
    jezyk->zmienJezyk(nazwa);
    if (transmisja != nullptr) transmisja->wznow();
    odswiezPoZmianie();
}

void TMainForm::odlacz() {
    transmisje->odlacz();
    odswiez();
}

// A running transfer always blocks this close. Confirming with text 56005 asks the transfer to
// stop and close the window itself.
void TMainForm::closeEvent(QCloseEvent* zdarzenie) {
    if (transmisje->czyTransmisja()) {
        // The transfer ends first, with its end window; the window closes again after it.
        zdarzenie->ignore();
        if (dialogi.pytanie(this, tekstQ(56005))) transmisje->przerwijIZamknij();
        return;
    }
    if (biezacaCentrala != nullptr && biezacaCentrala->podajZmiany() != 0) {
        TZapiszForm okno(this);
        const int wynik = dialogi.wykonaj(okno);
        // Only a save that succeeded ends the application: the configuration is never dropped.
        const bool koniec = wynik == TZapiszForm::wynikBezZapisu ||
                            (wynik == TZapiszForm::wynikZapisz && zapiszKonfiguracje());
        if (!koniec) {
            zdarzenie->ignore();
            return;
        }
    }
    // Stopped so that no refresh runs while the window is torn down.
    OdswiezTimer->stop();
    // Saved, given up or nothing changed: nothing is left to recover.
    kopia->zapiszCzysteZakonczenie();
    zdarzenie->accept();
}

// Runs on each committed edit and keeps the recovery copy and any open check window current.
void TMainForm::poZmianieKonfiguracji() {
    kopia->odswiez();
    // The findings shown follow what was changed.
    if (TKontrolaForm* k = przeglad->podajKontrole()) k->sprawdz();
}

bool TMainForm::event(QEvent* zdarzenie) {
    // The commit event is consumed here. Every other event goes to the base class.
    if (zdarzenie->type() == ZdarzenieZatwierdzenia::typ()) {
        poZmianieKonfiguracji();
        zdarzenie->accept();
        return true;
    }
    return QMainWindow::event(zdarzenie);
}

void TMainForm::changeEvent(QEvent* zdarzenie) {
    QMainWindow::changeEvent(zdarzenie);
    // The flag makes the greeting run only on the first activation.
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow() && pierwszaAktywacja) {
        pierwszaAktywacja = false;
        // Not inside the event: the start-up shows modal windows.
        QTimer::singleShot(0, this, &TMainForm::powitanie);
    }
}

// Language libraries and the model may have changed since the last show, so the menu, label and
// texts are rebuilt before the window appears.
void TMainForm::showEvent(QShowEvent* zdarzenie) {
    ustawEtykieteCentrali();
    zbudujMenuJezykow();
    przetlumacz();
    odswiez();
    QMainWindow::showEvent(zdarzenie);
}

// Runs in order: the about box, the connection, then recovery or the start-up file.
void TMainForm::powitanie() {
    naOProgramie();
    // The connection window, then the model adopted from the panel or chosen.
    transmisje->polacz();
    // Restored changes are not replaced by the file named on the command line.
    if (!zaproponujOdzyskanie() && !plikStartowy.isEmpty()) otworzPlik(plikStartowy);
}

void TMainForm::naEksportXml() {
    // The progress window is built once in the constructor and reused for each export.
    eksportujXML(this, dialogi, *postepXml, otoczenie);
}

void TMainForm::naWydruk() {
    // Kept for the run, so the ticks stay from the last use.
    if (!raport) raport = std::make_unique<TRaportForm>(dialogi, this);
    dialogi.wykonaj(*raport);
}

void TMainForm::naOProgramie() {
    TAboutForm okno(this);
    dialogi.wykonaj(okno);
}

void TMainForm::naWersje() {
    TWersjaForm okno(this);
    dialogi.wykonaj(okno);
}
