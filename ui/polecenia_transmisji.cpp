#include "ui/polecenia_transmisji.h"

#include "comm/port_rs.h"
#include "comm/przygotowanie_transmisji.h"
#include "comm/stan_transmisji.h"
#include "comm/transmisja.h"
#include "comm/zapis_zmian.h"
#include "core/centrala.h"
#include "core/globalne.h"
#include "core/migawka_panelu.h"
#include "core/modele.h"
#include "core/zmiana_centrali.h"
#include "lang/formatowanie.h"
#include "memory/pamiec_zdarzen.h"
#include "report/kontrola.h"
#include "ui/druga_konfiguracja.h"
#include "ui/etykieta_centrali.h"
#include "ui/ile_zdarzen_form.h"
#include "ui/laczenie_form.h"
#include "ui/main_form.h"
#include "ui/otoczenie_okien.h"
#include "ui/polecenia_przegladu.h"
#include "ui/porownanie_form.h"
#include "ui/przyjecie_centrali.h"
#include "ui/teksty_qt.h"
#include "ui/trans_koniec_form.h"
#include "ui/transmisja_form.h"
#include "ui/uslugi_dialogow.h"
#include "ui/wybor_zakresu_zapisu.h"
#include "ui/wydruk_pamieci_form.h"
#include "ui/wysl_konf_form.h"

#include <QFile>
#include <QTimer>
#include <memory>

PoleceniaTransmisji::PoleceniaTransmisji(TMainForm& o, OtoczenieOkien& ot)
    : okno(o), otoczenie(ot) {}

bool PoleceniaTransmisji::potwierdzZapisZBledami(const std::vector<Uwaga>& uwagi) {
    int bledy = 0;
    for (const Uwaga& u : uwagi)
        if (u.waga == Uwaga::Waga::blad) ++bledy;
    // Errors are named in the write window; a write with them is asked once more.
    return bledy == 0 || otoczenie.podajDialogi().pytanie(&okno, formatujQ(78001, bledy));
}

bool PoleceniaTransmisji::polacz() {
    TLaczenieForm laczenie(otoczenie, &okno);
    otoczenie.podajDialogi().wykonaj(laczenie);
    const bool polaczono = laczenie.czyPolaczono();
    przyjmijCentrale(polaczono, &okno, otoczenie);
    // The status bar goes on whatever the model did: it stopped when the window opened.
    otoczenie.wznowOdswiezanie();
    okno.odswiez();
    return polaczono;
}

void PoleceniaTransmisji::odlacz() {
    otoczenie.zatrzymajPonawianie();
    if (portRS != nullptr) portRS->zamknijPort();
}

void PoleceniaTransmisji::wrocDoTestu() {
    transmisja->ustalTypTransmisji(typTransmisji::Test);
    const int pocz = biezacaCentrala != nullptr ? biezacaCentrala->poczPk : 0;
    transmisja->ustalBlokDanych(pocz, pocz + 1);
}

bool PoleceniaTransmisji::pokazTransmisje(int tytul, QString& opis) {
    TTransmisjaForm transmisjaForm(otoczenie, &okno);
    transmisjaForm.ustalTytul(tytul);
    aktywna = &transmisjaForm;
    otoczenie.podajDialogi().wykonaj(transmisjaForm);
    aktywna = nullptr;
    opis = naQString(formatujTekst(
        56006, transmisjaForm.podajPostep(),
        zQString(transmisjaForm.podajTekstPostepu()).value_or(std::string()).c_str()));
    return transmisjaForm.czyZakonczona();
}

bool PoleceniaTransmisji::przeslij(int tytul) {
    const int typ = transmisja->podajTypTransmisji();
    QString opis;
    const bool zakonczona = pokazTransmisje(tytul, opis);
    // Even a read that stopped part way has replaced part of the configuration.
    if (typ == typTransmisji::Odczyt) biezacaCentrala->ustalZmiany(1);
    wrocDoTestu();
    zakonczTransfer(typ, zakonczona, opis);
    return zakonczona;
}

void PoleceniaTransmisji::zakonczTransfer(int typ, bool zakonczona, const QString& opis) {
    TTransKoniecForm koniec(&okno);
    koniec.ustalTyp(typ);
    if (!zakonczona) koniec.ustalNiedokonczona(opis);
    const int wynik = otoczenie.podajDialogi().wykonaj(koniec);
    transmisja->ustalZapis(wynik == TTransKoniecForm::wynikZZapisem ? 1 : 0);
    if (transmisja->czyZapis()) okno.zapiszKonfiguracje();
    if (typ == typTransmisji::Pamiec) {
        TWydrukPamieciForm wydruk(otoczenie.podajDialogi(), &okno);
        wydruk.ustalArchiwizacje(miejscaArchiwum, okno.podajPlikKonfiguracji());
        otoczenie.podajDialogi().wykonaj(wydruk);
    }
    okno.odswiez();
    if (zamknijPoTransmisji) {
        zamknijPoTransmisji = false;
        QTimer::singleShot(0, &okno, &QWidget::close);
    }
}

void PoleceniaTransmisji::przerwijIZamknij() {
    if (aktywna == nullptr) return;
    zamknijPoTransmisji = true;
    aktywna->przerwij();
}

void PoleceniaTransmisji::odczytaj() {
    Centrala* c = biezacaCentrala;
    // A read replaces the whole configuration: the model becomes the panel's first (the switch
    // asks before a configuration is lost).
    if (czyInnyModelPanelu(*c)) {
        zmienTypCentrali(c->podajTypWykryty(), otoczenie);
        otoczenie.wznowPonawianie();
        c = biezacaCentrala;
        if (czyInnyModelPanelu(*c)) return;
    }
    przygotujOdczyt(*c, *transmisja);
    // A whole read: the configuration is what the panel holds (for the file it is saved to).
    if (przeslij(2001) && !plikMigawki().empty()) zapiszMigawke(plikMigawki());
}

std::string PoleceniaTransmisji::plikMigawki() const {
    return QFile::encodeName(okno.podajPlikKonfiguracji()).toStdString();
}

void PoleceniaTransmisji::porownajZCentrala() {
    Centrala& c = *biezacaCentrala;
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    if (czyInnyModelPanelu(c)) {
        const std::string panel = utworzCentrale(c.podajTypWykryty())->podajNazweCentrali();
        dialogi.blad(
            &okno, naQString(formatujTekst(52013, panel.c_str(), c.podajNazweCentrali().c_str())));
        return;
    }
    DrugaKonfiguracja odczytana(c);
    QString opis;
    bool zakonczona = false;
    {
        // The records read take their fields as parts of the current root: the other root is
        // current for the whole read, which the modal transmission window keeps from the user.
        const ZachowaneFlagi flagi;
        const ZamianaCentrali zamiana(odczytana.centrala());
        przygotujOdczyt(odczytana.centrala(), *transmisja);
        zakonczona = pokazTransmisje(2001, opis);
        // Idle polling again before the user's root is current: no reply of the read can reach it.
        wrocDoTestu();
    }
    if (zamknijPoTransmisji) {
        zamknijPoTransmisji = false;
        QTimer::singleShot(0, &okno, &QWidget::close);
        return;
    }
    if (!zakonczona) {
        // A part of the panel's configuration would show differences that are not there.
        TTransKoniecForm koniec(&okno);
        koniec.ustalNiedokonczona(opis);
        dialogi.wykonaj(koniec);
    } else {
        TPorownanieForm porownanie(dialogi, &okno);
        porownanie.porownaj(odczytana.centrala(), tekstQ(77009), c,
                            PoleceniaPrzegladu::opisBiezacej(okno.podajPlikKonfiguracji()));
        dialogi.wykonaj(porownanie);
    }
    okno.odswiez();
}

void PoleceniaTransmisji::zapisz() {
    Centrala& c = *biezacaCentrala;
    UslugiDialogow& dialogi = otoczenie.podajDialogi();
    if (czyStosZaDuzy(c)) {
        dialogi.blad(&okno, tekstQ(390));
        c.ustalZmiany(1);
        return;
    }
    if (czyInnyModelPanelu(c)) {
        const std::string panel = tekst(numerEtykietyCentrali(c.podajTypWykryty()));
        const std::string konfiguracja = tekst(numerEtykietyCentrali(c.podajTypCentrali()));
        dialogi.blad(&okno, naQString(formatujTekst(56004, panel.c_str(), konfiguracja.c_str(),
                                                    panel.c_str())));
        return;
    }
    const std::vector<Uwaga> uwagi = sprawdzKonfiguracje(c);
    TWyslKonfForm wysylanie(uwagi, &okno);
    // When it is known what the panel holds for this file, only the changes may go.
    const std::string plik = plikMigawki();
    std::unique_ptr<Centrala> odniesienie = plik.empty() ? nullptr : wczytajMigawke(plik);
    std::unique_ptr<ZapisZmian> zmiany;
    TWyborZakresuZapisu* zakres = nullptr;
    if (odniesienie) {
        zmiany = std::make_unique<ZapisZmian>(*odniesienie, c);
        const PlanZmian& p = zmiany->podajPlan();
        const int predkosc = QString::fromStdString(portRS->podajPredkosc()).toInt();
        zakres = new TWyborZakresuZapisu({p.liczbaObiektowCalosci(), p.liczbaBlokowCalosci(),
                                          czasNaLinii(p.ruchCalosci(), predkosc)},
                                         {static_cast<int>(p.podajZmienione().size()),
                                          p.liczbaBlokow(), zmiany->podajCzas(predkosc)},
                                         &wysylanie);
        wysylanie.dodajWyborZakresu(zakres);
    }
    const bool tak =
        dialogi.wykonaj(wysylanie) == QDialog::Accepted && potwierdzZapisZBledami(uwagi);
    c.ustalZmiany(1);
    if (tak && zakres != nullptr && zakres->czyTylkoZmiany()) {
        zapiszZmiany(*zmiany);
        return;
    }
    if (!tak || !przygotujZapis(c, *transmisja, wysylanie.podajWybor())) return;
    const bool calosc = przeslij(2002) && czyWszystkieRodzaje(wysylanie.podajWybor());
    // Only a whole write that ended leaves the panel holding the configuration; any other may
    // leave a mixture.
    if (plik.empty()) return;
    if (calosc)
        zapiszMigawke(plik);
    else
        usunMigawke(plik);
}

void PoleceniaTransmisji::odczytajPamiec(std::uint8_t rodzaj) {
    TIleZdarzenForm zakres(rodzaj, &okno);
    if (otoczenie.podajDialogi().wykonaj(zakres) != QDialog::Accepted) return;
    PamiecZdarzen& p = *pamiecZdarzen;
    p.ustalLiczbeOdczytanych(0);
    transmisja->ustalTypTransmisji(typTransmisji::Pamiec);
    transmisja->ustalBlokPamieci(p.podajPierwsze(), p.podajOstatnie() + 1);
    przeslij(2001);
}
