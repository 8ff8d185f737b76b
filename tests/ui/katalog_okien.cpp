/*
 * Makes every window of the program in a state worth looking at, paired with its class name, from
 * one shared sample panel and event memory. KontekstOkien points the program's globals (language,
 * file, current panel, event memory) at its own objects while it lives and clears them when it is
 * destroyed, so every window made from it has to be gone first. Panels of other models are built
 * on demand by centrala and kept for later calls. Each factory returns a unique_ptr<QWidget>. Some
 * factories change the shared sample in place, and windows made after them see those changes.
 */
#include "katalog_okien.h"

#include "archiwum_testowe.h"

#include <cstring>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <type_traits>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/blc.h"
#include "elements/outputs/pk.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "report/flagi_wydruku.h"
#include "report/kontrola.h"
#include "report/zrodla_przypisan.h"
#include "ui/about_form.h"
#include "ui/animacja_laczenia.h"
#include "ui/bfy_form.h"
#include "ui/bhu_form.h"
#include "ui/bkv_form.h"
#include "ui/blad_danych_form.h"
#include "ui/blad_laczenia_form.h"
#include "ui/blad_pliku_form.h"
#include "ui/blad_trans_form.h"
#include "ui/blc_form.h"
#include "ui/bqa_form.h"
#include "ui/brak_dost_form.h"
#include "ui/brak_kom_form.h"
#include "ui/brak_portu_form.h"
#include "ui/brx_form.h"
#include "ui/brx_lk_form.h"
#include "ui/brx_pk_form.h"
#include "ui/btz_form.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/historia_zdarzen_form.h"
#include "ui/hrn_form.h"
#include "ui/hva_form.h"
#include "ui/ile_zdarzen_form.h"
#include "ui/import_csv_form.h"
#include "ui/komunikat_form.h"
#include "ui/konf_rs_form.h"
#include "ui/kontrola_form.h"
#include "ui/laczenie_form.h"
#include "ui/lista_stref_form.h"
#include "ui/lista_wio_form.h"
#include "ui/lista_wmi_form.h"
#include "ui/lk_form.h"
#include "ui/ls_form.h"
#include "ui/main_form.h"
#include "ui/nazwa_miejsca_form.h"
#include "ui/pk_form.h"
#include "ui/polecenia_przegladu.h"
#include "ui/porownanie_form.h"
#include "ui/postep_xml_form.h"
#include "ui/powt_nr_logiczny_form.h"
#include "ui/raport_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/strefy_form.h"
#include "ui/trans_koniec_form.h"
#include "ui/trans_przerwana_form.h"
#include "ui/transmisja_form.h"
#include "ui/wejscie_lk_form.h"
#include "ui/wersja_form.h"
#include "ui/wio_dodaj_form.h"
#include "ui/wio_form.h"
#include "ui/wmi_dodaj_form.h"
#include "ui/wmi_form.h"
#include "ui/wou_form.h"
#include "ui/wybor_centrali_form.h"
#include "ui/wybor_lang_form.h"
#include "ui/wybor_zakresu_zapisu.h"
#include "ui/wydruk_form.h"
#include "ui/wydruk_pamieci_form.h"
#include "ui/wyjscie_pk_form.h"
#include "ui/wysl_konf_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "ui/zapisz_form.h"
#include "wspolne/konfiguracja_pelna.h"

// The panel is made current before it is sized, its element tables are built and it is filled, so
// those steps find it through biezacaCentrala. The sizing and the tables come before the fill.
KontekstOkien::KontekstOkien() : c(utworzCentrale(4)) {
    jezyk = &j;
    plik = &p;
    p.ustalKatalogProgramu(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);
    // Entries 48..50 of 50, as a read of the three newest events leaves them.
    pamiecZdarzen = &pamiec;
    pamiec.ustalLiczbeZdarzen(50);
    pamiec.ustalZakres(1, 3);
    pamiec.ustalLiczbeOdczytanych(0);
    const char* teksty[] = {"ALARM I st.\rStrefa 12: Hala produkcyjna\r2024-03-18 08:14:02\r",
                            "USZKODZENIE\rLinia 2 element 17\r2024-03-18 09:40:51\r",
                            "KASOWANIE\rOperator 1\r2024-03-18 09:41:30\r"};
    for (int i = 0; i < 3; ++i) {
        const int numer = 48 + i;
        Bajty rekord = {0, 0, static_cast<std::uint8_t>(numer), 0, 50};
        rekord.insert(rekord.end(), teksty[i], teksty[i] + std::strlen(teksty[i]));
        rekord.push_back(0);
        pamiec.dodajZdarzenie(rekord);
    }
}

// Builds a panel of the given model on the first call and keeps it. It is made current only while
// it is built, the same way as in the constructor, and the sample stays current afterwards. Later
// calls return the same object, along with any changes made to it since.
Centrala& KontekstOkien::centrala(int typ) {
    auto& inna = inne[typ];
    if (!inna) {
        Centrala* glowna = biezacaCentrala;
        inna = utworzCentrale(typ);
        biezacaCentrala = inna.get();
        inna->ustawRozmiary();
        inna->budujTabliceElementow();
        wypelnijKonfiguracje(*inna);
        biezacaCentrala = glowna;
    }
    return *inna;
}

// The globals are cleared so nothing keeps pointing at the context's members after they are gone.
KontekstOkien::~KontekstOkien() {
    pamiecZdarzen = nullptr;
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
}

namespace {

// For windows that are built with no arguments and need nothing from the context.
template <class Okno>
std::unique_ptr<QWidget> zwykle(KontekstOkien&) {
    return std::make_unique<Okno>();
}

// The three named boxes are ticked, so the report window opens with those parts chosen.
std::unique_ptr<QWidget> raport(KontekstOkien& k) {
    auto okno = std::make_unique<TRaportForm>(k.dialogi());
    for (const char* nazwa : {"StrefyCheckBox", "WioCheckBox", "PkCheckBox"})
        okno->findChild<QAbstractButton*>(nazwa)->setChecked(true);
    return okno;
}

// The print flags are set to everything before the window is built.
std::unique_ptr<QWidget> wydruk(KontekstOkien& k) {
    WyborWydruku w;
    w.zaznaczWszystkie(true);
    ustalFlagiDrukowania(w);
    return std::make_unique<TWydrukForm>(k.dialogi());
}

std::unique_ptr<QWidget> postepXML(KontekstOkien&) {
    auto okno = std::make_unique<TPostepXMLForm>();
    okno->ustalPostep(40);
    return okno;
}

// A fixed size gives the same layout on every run.
std::unique_ptr<QWidget> oknoGlowne(KontekstOkien& k) {
    auto okno = std::make_unique<TMainForm>(nullptr, k.dialogi());
    okno->ustalPierwszaAktywacje(false);
    okno->resize(900, 500);
    return okno;
}

std::unique_ptr<QWidget> bladDanych(KontekstOkien&) {
    auto okno = std::make_unique<TBladDanychForm>();
    okno->ustalElement(QStringLiteral("Strefa nr 12"), true);
    return okno;
}

// The port list is fixed to three names, so the window does not depend on the machine's ports. It
// is shown first and then advanced six drawing ticks.
std::unique_ptr<QWidget> laczenie(KontekstOkien& k) {
    auto okno = std::make_unique<TLaczenieForm>(k.otoczenie());
    okno->ustalZrodloPortow([] { return std::vector<std::string>{"ttyS0", "ttyUSB0", "pts/3"}; });
    okno->show();
    for (int i = 0; i < 6; ++i) okno->tikRysowania();
    return okno;
}

// The context keeps the connection window, because the settings window is given a reference to it
// and must not outlive it.
std::unique_ptr<QWidget> konfRs(KontekstOkien& k) {
    // In the program the connection window opens it and takes its choice.
    auto& laczenie = k.zachowaj(std::make_unique<TLaczenieForm>(k.otoczenie()));
    auto okno = std::make_unique<TKonfRsForm>(laczenie, k.dialogi());
    okno->findChild<QComboBox*>("RSCBox")->setEditText(QStringLiteral("ttyUSB0"));
    return okno;
}

std::unique_ptr<QWidget> bladLaczenia(KontekstOkien&) {
    auto okno = std::make_unique<TBladLaczeniaForm>();
    okno->ustalKomunikat(16002);
    return okno;
}

std::unique_ptr<QWidget> wyslKonf(KontekstOkien&) {
    // Built on the sample's current check findings, and shown before the long form is chosen.
    auto okno = std::make_unique<TWyslKonfForm>(sprawdzKonfiguracje(*biezacaCentrala));
    okno->show();
    okno->ustalDlugaForma(true);
    return okno;
}

// The sample as a file held it before a few changes (configuration A) beside the sample (B).
std::unique_ptr<QWidget> porownanie(KontekstOkien& k) {
    // A is the kept panel of the same model, separate from the sample. It is current only inside
    // the block, for the six changes; the zone message is encoded in code page 1250.
    Centrala& a = k.centrala(4);
    {
        CentralaNaCzas naCzas(a);
        a.strefy[9]->ustalKomunikat(utf8NaStronaKodowa("Kotłownia", 1250));
        a.strefy[11]->ustalWariant(3);
        a.pk[2]->ustalTyp(2);
        a.blc->ustalZadeklarowany(2, true);
        a.stos->dodajPrzypisanie(Stos::kodPk, 4, 0, Stos::trybStrefy, 77, 1, 0);
        a.stos->usunPrzypisania(Stos::kodLs, 2, 0, 0);
    }
    // Compares A, described by a file path, against the current sample, described as the current
    // configuration.
    auto okno = std::make_unique<TPorownanieForm>(k.dialogi());
    okno->porownaj(
        a, QStringLiteral("/home/serwis/obiekty/hala-2024-03.ctr"), *biezacaCentrala,
        PoleceniaPrzegladu::opisBiezacej(QStringLiteral("/home/serwis/obiekty/hala.ctr")));
    return okno;
}

// A schedule of devices typed in a spreadsheet (semicolons, a byte order mark): a few devices
// declared anew, moved to other zones and cleared, shown before they are applied.
std::unique_ptr<QWidget> importCsv(KontekstOkien&) {
    return std::make_unique<TImportCsvForm>(
        "\xEF\xBB\xBFLinia;Adres;Kod typu;Strefa lub numer logiczny;Grupa\n"
        "1;9;2;12;B\n1;10;1;12;\n2;20;2;40;\n3;127;0;;\n",
        QStringLiteral("/home/serwis/obiekty/hala-urzadzenia.csv"),
        PoleceniaPrzegladu::opisBiezacej(QStringLiteral("/home/serwis/obiekty/hala.ctr")));
}

// The same schedule with mistakes: nothing can be applied, each one is listed.
std::unique_ptr<QWidget> importCsvOdmowy(KontekstOkien&) {
    return std::make_unique<TImportCsvForm>(
        "Linia,Adres,Typ,Kod typu,Numer fabryczny,Strefa lub numer logiczny\r\n"
        "9,1,,2,,12\r\n1,9,KFX-999,,,12\r\n1,10,,1,,2000\r\n1,10,,1,,12\r\n"
        "2,20,,2,00112233445G,40\r\n",
        QStringLiteral("/home/serwis/obiekty/hala-urzadzenia.csv"),
        PoleceniaPrzegladu::opisBiezacej(QStringLiteral("/home/serwis/obiekty/hala.ctr")));
}

// The check of a 7400 where two WIO share a logical number and a device has none.
std::unique_ptr<QWidget> kontrola(KontekstOkien& k) {
    Centrala& c = k.centrala(5);
    // The CentralaNaCzas lasts to the end of the function, so the two numbering changes and the
    // check both work on the kept panel rather than the sample. The changed entries are at index
    // liczbaAdresow and at 2 × liczbaAdresow + 1.
    auto okno = std::make_unique<TKontrolaForm>([](int) {});
    CentralaNaCzas naCzas(c);
    c.elementyLinii[static_cast<std::size_t>(c.liczbaAdresow)]->podajTyp().ustalNumer(1);
    c.elementyLinii[static_cast<std::size_t>(2 * c.liczbaAdresow + 1)]->podajTyp().ustalNumer(0);
    okno->sprawdz();
    return okno;
}

// The write window when it is known what the panel holds for the file: the whole configuration
// or only the changes.
std::unique_ptr<QWidget> wyslKonfZmiany(KontekstOkien&) {
    using namespace std::chrono_literals;
    // The range choice is created with the window as its parent, so Qt deletes it together with
    // the window.
    auto okno = std::make_unique<TWyslKonfForm>(sprawdzKonfiguracje(*biezacaCentrala));
    okno->dodajWyborZakresu(
        new TWyborZakresuZapisu({8797, 10112, 463s}, {3, 17, 4200ms}, okno.get()));
    okno->show();
    return okno;
}

std::unique_ptr<QWidget> transmisjaOkno(KontekstOkien& k) {
    // Shown before the progress is set; 40 is the amount of progress shown, and the edit gets the
    // name of a last element.
    auto okno = std::make_unique<TTransmisjaForm>(k.otoczenie());
    okno->ustalTytul(2002);
    okno->show();
    okno->pokazPostep(40);
    okno->findChild<QLineEdit*>("PostepEdit")->setText(QStringLiteral("Strefa nr 112"));
    return okno;
}

std::unique_ptr<QWidget> koniecNiedokonczony(KontekstOkien&) {
    auto okno = std::make_unique<TTransKoniecForm>();
    okno->ustalTyp(2);
    okno->ustalNiedokonczona(
        QStringLiteral("Przesłano 40% danych. Ostatni element: Strefa nr 112"));
    return okno;
}

std::unique_ptr<QWidget> ileZdarzen(KontekstOkien&) {
    // The status flag is set on the shared event memory after the window is shown, and one tick
    // lets the window pick it up. The flag stays set for windows made later.
    auto okno = std::make_unique<TIleZdarzenForm>(PamiecZdarzen::pamiecZdarzenRodzaj);
    okno->show();
    // The count as the panel's status reply gives it.
    pamiecZdarzen->ustalStatusOdebrany(1);
    okno->tik();
    return okno;
}

std::unique_ptr<QWidget> wydrukPamieci(KontekstOkien& k) {
    return std::make_unique<TWydrukPamieciForm>(k.dialogi());
}

// A site's history of a few thousand events. The window holds its results, so the archive's
// folder may go once it is made.
std::unique_ptr<QWidget> historiaZdarzen(KontekstOkien& k) {
    // The folder and the archive in it are removed when this function returns.
    QTemporaryDir katalog;
    const std::string sciezka =
        QFile::encodeName(katalog.filePath("historia.sqlite")).toStdString();
    wypelnijArchiwum(sciezka, 3000);
    return std::make_unique<THistoriaZdarzenForm>(k.dialogi(), sciezka);
}

std::unique_ptr<QWidget> wyborJezyka(KontekstOkien&) {
    // Given the program's directory.
    return std::make_unique<TWyborLangForm>(
        nullptr, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

std::unique_ptr<QWidget> elementyLiniowe(KontekstOkien& k) {
    return std::make_unique<TElementyLinioweForm>(nullptr, k.dialogi());
}

std::unique_ptr<QWidget> powtNrLogiczny(KontekstOkien&) {
    auto okno = std::make_unique<TPowtNrLogicznyForm>();
    okno->ustal(3, "WIO-201", 1, 1);
    return okno;
}

std::unique_ptr<QWidget> strefy(KontekstOkien& k) {
    return std::make_unique<TStrefyForm>(nullptr, k.dialogi());
}

std::unique_ptr<QWidget> komunikat(KontekstOkien&) {
    auto okno = std::make_unique<TKomunikatForm>();
    okno->ustalRodzajKomunikatu(TKomunikatForm::komunikatStrefy);
    okno->ustalNrObiektu(1);
    // The kind, number and zone are set before wczytaj, which loads the window from them.
    okno->ustalStrefe(biezacaCentrala->strefy[0]);
    okno->wczytaj();
    return okno;
}

std::unique_ptr<QWidget> listaStref(KontekstOkien& k) {
    // Works on the sample's live stack.
    auto okno = std::make_unique<TListaStrefForm>(nullptr, k.dialogi(), *biezacaCentrala->stos);
    okno->ustalPokazK(true);
    okno->ustalK(2);
    okno->ustalZrodlo(Stos::kodPk, 2, 0, 0);
    okno->wczytaj();
    return okno;
}

std::unique_ptr<QWidget> strefyDodaj(KontekstOkien&) {
    auto okno = std::make_unique<TStrefyDodajForm>();
    okno->ustalStrefe(1);
    return okno;
}

// An editor made on another model; the sample's 7800 is current again afterwards (the editor
// keeps copies and reads nothing more of the configuration while it is looked at).
template <class Okno, int typ>
std::unique_ptr<QWidget> naModelu(KontekstOkien& k) {
    // The panel of the given model is current only while the constructor runs.
    Centrala* glowna = biezacaCentrala;
    biezacaCentrala = &k.centrala(typ);
    auto okno = std::make_unique<Okno>(nullptr, k.dialogi());
    biezacaCentrala = glowna;
    return okno;
}

template <class Okno>
std::unique_ptr<QWidget> edytor(KontekstOkien& k) {
    return std::make_unique<Okno>(nullptr, k.dialogi());
}

// A WIO-input list of signal line 1 with a few more WIO chosen, and a WMI-input list of relay
// 2, on their own copies of the stack.
template <class Lista>
std::unique_ptr<QWidget> listaWejsc(KontekstOkien&, int kod, int numer) {
    // A copy of the sample stack, so the choices made here never reach the sample.
    auto stos = std::make_shared<Stos>(*biezacaCentrala->stos);
    auto okno = std::make_unique<Lista>(nullptr, *stos);
    okno->ustalZrodlo({kod, numer, 0, 0});
    okno->wczytaj();
    // Three choices are set after wczytaj has loaded the list.
    okno->ustalWybor(3, 0x02);
    okno->ustalWybor(5, 0x05);
    okno->ustalWybor(2, 0x00);
    // The stack copy lives as long as the window.
    QObject::connect(okno.get(), &QObject::destroyed, [stos] {});
    return okno;
}

std::unique_ptr<QWidget> listaWio(KontekstOkien& k) {
    return listaWejsc<TListaWioForm>(k, Stos::kodLs, 1);
}

std::unique_ptr<QWidget> listaWmi(KontekstOkien& k) {
    return listaWejsc<TListaWmiForm>(k, Stos::kodPk, 2);
}

// The adding window as "Dodaj" opens it, its details shown; it lives with its list.
template <class Lista, class Dodaj>
std::unique_ptr<QWidget> dodawanie(KontekstOkien& k) {
    // The list is moved into a shared_ptr held by the connection to the adding window's destroyed
    // signal. Because the adding window keeps a reference to the list, the list is deleted only
    // after the adding window is destroyed.
    auto lista = listaWejsc<Lista>(k, Stos::kodWio, 1);
    auto* okno = new Dodaj(static_cast<Lista&>(*lista));
    okno->ustaw(3, 0x03);
    okno->template findChild<QAbstractButton*>("SzczegolyButton")->click();
    // Made a top-level dialog, so it can be shown on its own.
    okno->setParent(nullptr, Qt::Dialog);
    QObject::connect(okno, &QObject::destroyed,
                     [l = std::shared_ptr<QWidget>(std::move(lista))] {});
    return std::unique_ptr<QWidget>(okno);
}

std::unique_ptr<QWidget> przekaznikiBrx(KontekstOkien& k) {
    // Takes the first liczbaPrzekaznikow relays, so the sample must have at least that many.
    std::vector<BrxPk*> przekazniki(biezacaCentrala->brxPk.begin(),
                                    biezacaCentrala->brxPk.begin() +
                                        TBrxPkForm::liczbaPrzekaznikow);
    return std::make_unique<TBrxPkForm>(nullptr, k.dialogi(), przekazniki);
}

std::unique_ptr<QWidget> linieBrx(KontekstOkien& k) {
    std::vector<BrxLk*> linie(biezacaCentrala->brxLk.begin(),
                              biezacaCentrala->brxLk.begin() + TBrxLkForm::liczbaLinii);
    return std::make_unique<TBrxLkForm>(nullptr, k.dialogi(), linie);
}

// The module and sub-panel part windows edit records their parent window owns; the sample's
// live records stand in for those copies, and the windows are only shown, never confirmed.
template <class Okno>
std::unique_ptr<QWidget> modul(KontekstOkien& k) {
    // TBkvForm is built without a number, and the other module windows get number 1 of the first
    // module.
    Xgn30& j = *biezacaCentrala->xgn30[0];
    if constexpr (std::is_same_v<Okno, TBkvForm>)
        return std::make_unique<Okno>(nullptr, k.dialogi(), j);
    else
        return std::make_unique<Okno>(nullptr, k.dialogi(), j, 1);
}

std::unique_ptr<QWidget> wyjsciePk(KontekstOkien& k) {
    return std::make_unique<TWyjsciePkForm>(nullptr, k.dialogi(), *biezacaCentrala->xrm[0],
                                            *biezacaCentrala->stos);
}

std::unique_ptr<QWidget> bhu(KontekstOkien& k) {
    // These changes to the first xrm of the sample are made before the window reads them, and they
    // stay for windows made later.
    biezacaCentrala->xrm[0]->ustalBhu(1);
    biezacaCentrala->xrm[0]->ustalTypLs(1, 3);
    biezacaCentrala->xrm[0]->ustalWariantLs(1, 5);
    return std::make_unique<TBhuForm>(nullptr, k.dialogi(), *biezacaCentrala->xrm[0],
                                      *biezacaCentrala->stos);
}

std::unique_ptr<QWidget> wejscieLk(KontekstOkien& k) {
    return std::make_unique<TWejscieLkForm>(nullptr, k.dialogi(), *biezacaCentrala->xrm[0], 1);
}

} // namespace

const std::vector<OpisOkna>& katalogOkien() {
    // Built once on the first call. The names are unique: two entries reuse a window class under a
    // changed name, for a second state of the same window.
    static const std::vector<OpisOkna> okna = {
        {"TMainForm", oknoGlowne},
        {"TAboutForm", zwykle<TAboutForm>},
        {"TWersjaForm", zwykle<TWersjaForm>},
        {"TRaportForm", raport},
        {"TWydrukForm", wydruk},
        {"TPostepXMLForm", postepXML},
        {"TWyborCentraliForm", zwykle<TWyborCentraliForm>},
        {"TWyborLangForm", wyborJezyka},
        {"TBladDanychForm", bladDanych},
        {"TBladPlikuForm", zwykle<TBladPlikuForm>},
        {"TZapiszForm", zwykle<TZapiszForm>},
        {"TElementyLinioweForm", elementyLiniowe},
        {"TPowtNrLogicznyForm", powtNrLogiczny},
        {"TStrefyForm", strefy},
        {"TKomunikatForm", komunikat},
        {"TListaStrefForm", listaStref},
        {"TStrefyDodajForm", strefyDodaj},
        {"TWioForm", edytor<TWioForm>},
        {"TListaWioForm", listaWio},
        {"TWioDodajForm", dodawanie<TListaWioForm, TWioDodajForm>},
        {"TWouForm", edytor<TWouForm>},
        {"TWmiForm", edytor<TWmiForm>},
        {"TListaWmiForm", listaWmi},
        {"TWmiDodajForm", dodawanie<TListaWmiForm, TWmiDodajForm>},
        {"THrnForm", edytor<THrnForm>},
        {"THvaForm", edytor<THvaForm>},
        {"TPkForm", edytor<TPkForm>},
        {"TLsForm", edytor<TLsForm>},
        {"TLkForm", edytor<TLkForm>},
        {"TBlcForm", edytor<TBlcForm>},
        {"TBfyForm", naModelu<TBfyForm, 6>},
        {"TBrxForm", naModelu<TBrxForm, 3>},
        {"TBrxPkForm", przekaznikiBrx},
        {"TBrxLkForm", linieBrx},
        {"TXgnForm", edytor<TXgnForm>},
        {"TXgn30Form", edytor<TXgn30Form>},
        {"TBqaForm", modul<TBqaForm>},
        {"TBtzForm", modul<TBtzForm>},
        {"TBkvForm", modul<TBkvForm>},
        {"TXrmForm", edytor<TXrmForm>},
        {"TWyjsciePkForm", wyjsciePk},
        {"TWejscieLkForm", wejscieLk},
        {"TBhuForm", bhu},
        {"TLaczenieForm", laczenie},
        {"TKonfRsForm", konfRs},
        {"TBladLaczeniaForm", bladLaczenia},
        {"TWyslKonfForm", wyslKonf},
        {"TPorownanieForm", porownanie},
        {"TKontrolaForm", kontrola},
        {"TWyslKonfFormZmiany", wyslKonfZmiany},
        {"TImportCsvForm", importCsv},
        {"TImportCsvForm-odmowy", importCsvOdmowy},
        {"TTransmisjaForm", transmisjaOkno},
        {"TBrakKomForm", zwykle<TBrakKomForm>},
        {"TBrakDostForm", zwykle<TBrakDostForm>},
        {"TBladTransForm", zwykle<TBladTransForm>},
        {"TBrakPortuForm", zwykle<TBrakPortuForm>},
        {"TTransPrzerwanaForm", zwykle<TTransPrzerwanaForm>},
        {"TTransKoniecForm", koniecNiedokonczony},
        {"TIleZdarzenForm", ileZdarzen},
        {"TWydrukPamieciForm", wydrukPamieci},
        {"THistoriaZdarzenForm", historiaZdarzen},
        {"TNazwaMiejscaForm",
         [](KontekstOkien&) {
             // Opened with "Hala A" as the proposed site name.
             return std::make_unique<TNazwaMiejscaForm>(QStringLiteral("Hala A"));
         }},
    };
    return okna;
}
