#include "katalog_okien.h"

#include <cstring>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>

#include "core/centrala.h"
#include "core/globalne.h"
#include "core/modele.h"
#include "report/flagi_wydruku.h"
#include "report/kontrola.h"
#include "ui/about_form.h"
#include "ui/animacja_laczenia.h"
#include "ui/blad_danych_form.h"
#include "ui/blad_laczenia_form.h"
#include "ui/blad_pliku_form.h"
#include "ui/blad_trans_form.h"
#include "ui/brak_dost_form.h"
#include "ui/brak_kom_form.h"
#include "ui/brak_portu_form.h"
#include "ui/ile_zdarzen_form.h"
#include "ui/konf_rs_form.h"
#include "ui/laczenie_form.h"
#include "ui/main_form.h"
#include "ui/postep_xml_form.h"
#include "ui/raport_form.h"
#include "ui/trans_koniec_form.h"
#include "ui/trans_przerwana_form.h"
#include "ui/transmisja_form.h"
#include "ui/wersja_form.h"
#include "ui/wybor_centrali_form.h"
#include "ui/wybor_lang_form.h"
#include "ui/wydruk_form.h"
#include "ui/wydruk_pamieci_form.h"
#include "ui/wysl_konf_form.h"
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

KontekstOkien::~KontekstOkien() {
    pamiecZdarzen = nullptr;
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

std::unique_ptr<QWidget> laczenie(KontekstOkien& k) {
    auto okno = std::make_unique<TLaczenieForm>(k.otoczenie());
    okno->ustalZrodloPortow([] { return std::vector<std::string>{"ttyS0", "ttyUSB0", "pts/3"}; });
    okno->show();
    for (int i = 0; i < 6; ++i) okno->tikRysowania();
    return okno;
}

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
    auto okno = std::make_unique<TWyslKonfForm>(sprawdzKonfiguracje(*biezacaCentrala));
    okno->show();
    okno->ustalDlugaForma(true);
    return okno;
}

std::unique_ptr<QWidget> transmisjaOkno(KontekstOkien& k) {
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

std::unique_ptr<QWidget> wyborJezyka(KontekstOkien&) {
    return std::make_unique<TWyborLangForm>(
        nullptr, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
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
        {"TLaczenieForm", laczenie},
        {"TKonfRsForm", konfRs},
        {"TBladLaczeniaForm", bladLaczenia},
        {"TWyslKonfForm", wyslKonf},
        {"TTransmisjaForm", transmisjaOkno},
        {"TBrakKomForm", zwykle<TBrakKomForm>},
        {"TBrakDostForm", zwykle<TBrakDostForm>},
        {"TBladTransForm", zwykle<TBladTransForm>},
        {"TBrakPortuForm", zwykle<TBrakPortuForm>},
        {"TTransPrzerwanaForm", zwykle<TTransPrzerwanaForm>},
        {"TTransKoniecForm", koniecNiedokonczony},
        {"TIleZdarzenForm", ileZdarzen},
        {"TWydrukPamieciForm", wydrukPamieci},
    };
    return okna;
}
