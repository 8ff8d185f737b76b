#include "katalog_okien.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <type_traits>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "report/flagi_wydruku.h"
#include "ui/about_form.h"
#include "ui/bhu_form.h"
#include "ui/bkv_form.h"
#include "ui/blad_danych_form.h"
#include "ui/blad_pliku_form.h"
#include "ui/bqa_form.h"
#include "ui/btz_form.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/komunikat_form.h"
#include "ui/lista_stref_form.h"
#include "ui/main_form.h"
#include "ui/postep_xml_form.h"
#include "ui/powt_nr_logiczny_form.h"
#include "ui/raport_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/strefy_form.h"
#include "ui/wejscie_lk_form.h"
#include "ui/wersja_form.h"
#include "ui/wybor_centrali_form.h"
#include "ui/wybor_lang_form.h"
#include "ui/wydruk_form.h"
#include "ui/wyjscie_pk_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "ui/zapisz_form.h"
#include "wspolne/konfiguracja_pelna.h"

KontekstOkien::KontekstOkien() : c(utworzCentrale(4)) {
    jezyk = &j;
    plik = &p;
    p.ustalKatalogProgramu(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    biezacaCentrala = c.get();
    c->ustawRozmiary();
    c->budujTabliceElementow();
    wypelnijKonfiguracje(*c);
}

KontekstOkien::~KontekstOkien() {
    biezacaCentrala = nullptr;
    plik = nullptr;
    jezyk = nullptr;
}

namespace {

template <class Okno>
std::unique_ptr<QWidget> zwykle(KontekstOkien&) {
    return std::make_unique<Okno>();
}

std::unique_ptr<QWidget> raport(KontekstOkien& k) {
    auto okno = std::make_unique<TRaportForm>(k.dialogi());
    for (const char* nazwa : {"StrefyCheckBox", "WioCheckBox", "PkCheckBox"})
        okno->findChild<QAbstractButton*>(nazwa)->setChecked(true);
    return okno;
}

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

std::unique_ptr<QWidget> wyborJezyka(KontekstOkien&) {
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
    okno->ustalStrefe(biezacaCentrala->strefy[0]);
    okno->wczytaj();
    return okno;
}

std::unique_ptr<QWidget> listaStref(KontekstOkien& k) {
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

template <class Okno>
std::unique_ptr<QWidget> edytor(KontekstOkien& k) {
    return std::make_unique<Okno>(nullptr, k.dialogi());
}

// The module and sub-panel part windows edit records their parent window owns; the sample's
// live records stand in for those copies, and the windows are only shown, never confirmed.
template <class Okno>
std::unique_ptr<QWidget> modul(KontekstOkien& k) {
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
        {"TXgnForm", edytor<TXgnForm>},
        {"TXgn30Form", edytor<TXgn30Form>},
        {"TBqaForm", modul<TBqaForm>},
        {"TBtzForm", modul<TBtzForm>},
        {"TBkvForm", modul<TBkvForm>},
        {"TXrmForm", edytor<TXrmForm>},
        {"TWyjsciePkForm", wyjsciePk},
        {"TWejscieLkForm", wejscieLk},
        {"TBhuForm", bhu},
    };
    return okna;
}
