// The configuration check window: its findings sorted by a column head, a finding opened by a
// double-click or Enter in the editor of its object at that object, and the check run again
// after the editor's OK; every editor the main window opens reached at the right object.
#include "okna_testowe.h"

#include "core/modele.h"
#include "elements/lines/element.h"
#include "elements/lines/typ_elementu.h"
#include "ui/brx_form.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/kontrola_form.h"
#include "ui/nawigator_numerow.h"
#include "ui/okno_edytora.h"
#include "ui/polecenia_przegladu.h"
#include "ui/skok_do_obiektu.h"
#include "ui/tabela_uwag.h"
#include "ui/teksty_qt.h"
#include "wspolne/konfiguracja_pelna.h"

#include <QHeaderView>
#include <QTest>

namespace {

struct Otwarte {
    QString okno;
    int grupa = 0, numer = 0;
};

// A scripted editor: what it shows is noted, and it is closed without writing.
std::function<int(QDialog&)> zanotuj(Otwarte& o) {
    return [&o](QDialog& okno) {
        o.okno = okno.objectName();
        if (auto* n = okno.findChild<NawigatorNumerow*>(QString(), Qt::FindDirectChildrenOnly)) {
            o.grupa = n->podajGrupe();
            o.numer = n->podajNumer();
        }
        static_cast<OknoEdytora&>(okno).porzuc();
        return okno.result();
    };
}

class KontrolaTest : public OknaTest {
protected:
    // The modeless window of that name beside the main window, shown.
    QDialog* niemodalne(const char* nazwa) {
        auto* o = oknoGlowne().findChild<QDialog*>(nazwa);
        return o != nullptr && o->isVisible() ? o : nullptr;
    }
};

TEST_F(KontrolaTest, EveryEditorOpensAtTheObjectOfItsIndex) {
    uruchomZCentrala(4);
    wypelnijKonfiguracje(*biezacaCentrala);
    const Centrala& c = *biezacaCentrala;
    const struct {
        int indeks;
        const char* okno;
        int grupa, numer;
    } przypadki[] = {
        {c.poczElementyLinii, "TElementyLinioweForm", 1, 1},
        {c.poczElementyLinii + 2 * c.liczbaAdresow + 5, "TElementyLinioweForm", 3, 6},
        {c.poczStrefy + c.liczbaStref - 1, "TStrefyForm", 1, c.liczbaStref},
        {c.poczStrefy + 11, "TStrefyForm", 1, 12},
        {c.poczWio + 4, "TWioForm", 1, 5},
        {c.poczPk + 2, "TPkForm", 1, 3},
        {c.poczLs + 1, "TLsForm", 1, 2},
        {c.poczLk + 3, "TLkForm", 1, 4},
        {c.poczWou + 8 * 3 + 5, "TWouForm", 1, 4},
        {c.poczWou + 8 * c.liczbaGrupWou - 1, "TWouForm", 1, c.liczbaGrupWou},
        {c.poczHrn + 6, "THrnForm", 1, 7},
        {c.poczHva + 7, "THvaForm", 1, 8},
        {c.poczWmi + 8 * 2 + 1, "TWmiForm", 1, 3},
        {c.poczXgn + 9, "TXgnForm", 1, 10},
        {c.poczXgn30 + 4, "TXgn30Form", 1, 5},
        {c.poczXrm + c.liczbaXrm - 1, "TXrmForm", 1, c.liczbaXrm},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.okno + std::string(" ") + std::to_string(p.indeks));
        Otwarte o;
        dialogi.okna = {zanotuj(o)};
        otworzObiekt(oknoGlowne(), dialogi, p.indeks);
        EXPECT_EQ(o.okno, p.okno);
        EXPECT_EQ(o.grupa, p.grupa);
        EXPECT_EQ(o.numer, p.numer);
    }

    // The line packages stay open beside the main window; the stack has no window.
    otworzObiekt(oknoGlowne(), dialogi, c.indBlc);
    EXPECT_NE(niemodalne("TBlcForm"), nullptr);
    dialogi.zapis.clear();
    otworzObiekt(oknoGlowne(), dialogi, c.indStos);
    EXPECT_EQ(dialogi.zapis, QStringList({"komunikat: " + tekstQ(78005)}));
}

TEST_F(KontrolaTest, ThePackagesOfThe7200AndThe7600OpenTheirWindows) {
    uruchomZCentrala(6);
    otworzObiekt(oknoGlowne(), dialogi, biezacaCentrala->indBlc);
    EXPECT_NE(niemodalne("TBfyForm"), nullptr);

    dialogi.odpowiedzi = {true};
    zmienTypCentrali(3, *otoczenie);
    const Centrala& c = *biezacaCentrala;
    const struct {
        int indeks, pakiet;
    } przypadki[] = {{c.indBrx, 1},
                     {c.poczBrxPk + 16 * 2 + 3, 3},
                     {c.poczBrxLk + 11 + 10, 2},
                     {c.poczBrxPar + 3, 4},
                     {c.poczBrxPk, 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.indeks);
        otworzObiekt(oknoGlowne(), dialogi, p.indeks);
        auto* brx = static_cast<TBrxForm*>(niemodalne("TBrxForm"));
        ASSERT_NE(brx, nullptr);
        EXPECT_EQ(brx->podajPakiet(), p.pakiet);
    }
}

TEST_F(KontrolaTest, EveryObjectOfEveryModelHasItsEditor) {
    for (int typ : {0, 3, 4, 5, 6}) {
        const auto c = utworzCentrale(typ);
        c->ustawRozmiary();
        for (int i = 0; i < c->liczbaElementowSystemu; ++i)
            EXPECT_NE(celSkoku(*c, i).edytor, CelSkoku::Edytor::brak) << typ << " " << i;
        EXPECT_EQ(celSkoku(*c, -1).edytor, CelSkoku::Edytor::brak);
        EXPECT_EQ(celSkoku(*c, c->liczbaElementowSystemu).edytor, CelSkoku::Edytor::brak);
    }
}

TEST_F(KontrolaTest, AFindingOpensItsObjectAndTheCheckRunsAgainAfterTheEditor) {
    uruchomZCentrala(4);
    wypelnijKonfiguracje(*biezacaCentrala);
    Centrala& c = *biezacaCentrala;
    // The WIO of line 2 takes the logical number of the WIO of line 1: an error.
    c.elementyLinii[static_cast<std::size_t>(c.liczbaAdresow)]->podajTyp().ustalNumer(1);
    akcja("SprawdzKonfiguracje1")->trigger();
    TKontrolaForm* k = oknoGlowne().podajPoleceniaPrzegladu().podajKontrole();
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isVisible());
    TabelaUwag& t = *k->tabela();
    ASSERT_GE(t.rowCount(), 2);
    ASSERT_TRUE(t.czyBlad(0));
    EXPECT_FALSE(t.czyBlad(1));
    EXPECT_EQ(t.indeksWiersza(0), c.poczElementyLinii + c.liczbaAdresow);

    // Double-click: the element of line 2 at address 1, its number mended and confirmed.
    Otwarte o;
    dialogi.okna = {[&o](QDialog& okno) {
        auto& e = dynamic_cast<TElementyLinioweForm&>(okno);
        o.okno = okno.objectName();
        o.grupa = okno.findChild<NawigatorNumerow*>()->podajGrupe();
        o.numer = okno.findChild<NawigatorNumerow*>()->podajNumer();
        EXPECT_EQ(e.biezacy(), e.kopia(2, 1));
        e.biezacy()->podajTyp().ustalNumer(2);
        return kliknij("OkButton")(okno);
    }};
    // As the mouse does it: a press and release, then the second press as the double-click.
    const QPoint komorka = t.visualItemRect(t.item(0, TabelaUwag::kolumnaObiektu)).center();
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, komorka);
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, komorka);
    ASSERT_TRUE(dialogi.okna.empty());
    EXPECT_EQ(o.okno, "TElementyLinioweForm");
    EXPECT_EQ(o.grupa, 2);
    EXPECT_EQ(o.numer, 1);
    EXPECT_FALSE(czySaBledy(k->podajUwagi(), false)) << "checked again";
    EXPECT_FALSE(t.czyBlad(0));

    // Enter on a finding about a relay.
    int wiersz = -1;
    for (int w = 0; w < t.rowCount(); ++w)
        if (t.indeksWiersza(w) >= c.poczPk && t.indeksWiersza(w) < c.poczPk + c.liczbaPk)
            wiersz = w;
    ASSERT_GE(wiersz, 0);
    t.setFocus();
    t.setCurrentCell(wiersz, 0);
    Otwarte pk;
    dialogi.okna = {zanotuj(pk)};
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(pk.okno, "TPkForm");
    EXPECT_EQ(pk.numer, t.indeksWiersza(wiersz) - c.poczPk + 1);
}

TEST_F(KontrolaTest, FindingsSortByTheColumnHeadClickedAndStaySortedWhenCheckedAgain) {
    uruchomZCentrala(4);
    wypelnijKonfiguracje(*biezacaCentrala);
    Centrala& c = *biezacaCentrala;
    c.elementyLinii[static_cast<std::size_t>(c.liczbaAdresow)]->podajTyp().ustalNumer(1);
    akcja("SprawdzKonfiguracje1")->trigger();
    TKontrolaForm& k = *oknoGlowne().podajPoleceniaPrzegladu().podajKontrole();
    TabelaUwag& t = *k.tabela();
    QHeaderView& naglowek = *t.horizontalHeader();
    const auto kliknijNaglowek = [&](int kolumna) {
        QTest::mouseClick(naglowek.viewport(), Qt::LeftButton, {},
                          QPoint(naglowek.sectionViewportPosition(kolumna) + 5, 5));
    };
    const auto indeksy = [&t] {
        std::vector<int> w;
        for (int i = 0; i < t.rowCount(); ++i) w.push_back(t.indeksWiersza(i));
        return w;
    };
    // The object column sorts in table order, not by the names' letters.
    kliknijNaglowek(TabelaUwag::kolumnaObiektu);
    std::vector<int> w = indeksy();
    EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));
    kliknijNaglowek(TabelaUwag::kolumnaObiektu);
    w = indeksy();
    EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));
    k.sprawdz();
    EXPECT_EQ(indeksy(), w);
    // Severity: the error first.
    kliknijNaglowek(TabelaUwag::kolumnaWagi);
    EXPECT_TRUE(t.czyBlad(0));
    EXPECT_EQ(t.horizontalHeaderItem(TabelaUwag::kolumnaWagi)->text(), tekstQ(77021));
}

} // namespace
