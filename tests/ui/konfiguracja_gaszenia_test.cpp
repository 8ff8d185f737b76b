// Extinguishing units and sub-panels made only through their windows save to the same .ctr bytes
// as the same configuration made through the records' setters.
#include <QCheckBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "core/plik_konfiguracji.h"
#include "dialogi_skryptowane.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn.h"
#include "elements/outputs/xgn30.h"
#include "elements/outputs/xrm.h"
#include "lang/formatowanie.h"
#include "skrypty_edytorow.h"
#include "ui/bhu_form.h"
#include "ui/bqa_form.h"
#include "ui/okno_modulu_pk.h"
#include "ui/panel_wyjscia_modulu.h"
#include "ui/panel_wyjscia_xrm.h"
#include "ui/pole_komunikatu.h"
#include "ui/przypisane_strefy.h"
#include "ui/wyjscie_pk_form.h"
#include "ui/xgn30_form.h"
#include "ui/xgn_form.h"
#include "ui/xrm_form.h"
#include "wspolne/katalog_testu.h"
#include "wspolne/otoczenie_testowe.h"
#include "wspolne/srodowisko.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty vector.
std::vector<char> bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Each window lives in its own block, so it is destroyed after OK and before the next one is
// built. Handlers must be queued in d.okna in the order the windows open.
void przezOkna() {
    DialogiSkryptowane d;
    {
        TXgnForm okno(nullptr, d);
        // Number 3 in the combo is xgn[2] on the setter side. Variant index 7 is saved as variant
        // 7.
        wpiszLiczbe(okno.findChild<QComboBox*>("NumerComboBox"), 3);
        wybierz(okno.findChild<QComboBox*>("WariantComboBox"), 7);
        // Queued before the click, because the click opens the zone picker. Zones 3 and 4 with 2
        // are matched by ustalStrefyK(2) and two zone assignments for source 3 in przezSettery.
        d.okna.push_back(wybierzStrefy({3, 4}, 2));
        okno.findChild<PrzypisaneStrefy*>()->przycisk()->click();
        wpiszTekst(okno.findChild<PoleKomunikatu*>("Komunikat1Edit"), "Pompa");
        wpiszLiczbe(okno.findChild<QComboBox*>("StrefaComboBox"), 12);
        // The signal is emitted directly with item 1, and the setter side writes it as
        // ustalGrupeB(1).
        okno.findChild<QComboBox*>("GrupaStrefyComboBox")->activated(1);
        kliknij(okno, "OkButton");
    }
    {
        TXgn30Form okno(nullptr, d);
        // Ticking the second BQA box becomes mask 0x02, and ticking BKV becomes ustalBkv(1).
        kliknij(okno, "Bqa2CheckBox");
        kliknij(okno, "BkvCheckBox");
        wpiszLiczbe(okno.findChild<QComboBox*>("StrefaComboBox"), 5);
        // The zone picker opens only while the BQA window is open, so its handler is queued from
        // inside this handler rather than up front. d is captured by reference because the handler
        // runs while d is alive.
        d.okna.push_back([&d](QDialog& o) {
            auto& bqa = dynamic_cast<TBqaForm&>(o);
            wybierz(bqa.wyjscie()->wariant(), 2);
            d.okna.push_back(wybierzStrefy({9}));
            bqa.wyjscie()->strefy()->przycisk()->click();
            kliknij(bqa, "OkButton");
            return bqa.result();
        });
        // Opens the BQA window, which takes the handler just queued.
        kliknij(okno, "Bqa2UstawieniaButton");
        d.okna.push_back([&d](QDialog& o) {
            auto& bkv = dynamic_cast<OknoModuluPk&>(o);
            // Output 2 with variant 3 and zone 6 is matched by a kodBtz assignment with subnumber
            // 2 at ModulBkv::adres.
            wybierz(bkv.wyjscie(2)->wariant(), 3);
            d.okna.push_back(wybierzStrefy({6}));
            bkv.wyjscie(2)->strefy()->przycisk()->click();
            kliknij(bkv, "OkButton");
            return bkv.result();
        });
        kliknij(okno, "BkvUstawieniaButton");
        kliknij(okno, "OkButton");
    }
    {
        TXrmForm okno(nullptr, d);
        kliknij(okno, "PuCheckBox");
        d.okna.push_back([&d](QDialog& o) {
            auto& pk = dynamic_cast<TWyjsciePkForm&>(o);
            // Type 3, variant 5 and zone 7 become ustalTypPk(3), ustalWariantPk(5) and an
            // assignment under Xrm::podnumerPk.
            wybierz(pk.panel()->typ(), 3);
            wybierz(pk.panel()->wariant(), 5);
            d.okna.push_back(wybierzStrefy({7}));
            pk.panel()->strefy()->przycisk()->click();
            kliknij(pk, "OkButton");
            return pk.result();
        });
        kliknij(okno, "PkUstawieniaButton");
        // Needs no cast, because it reaches its controls by object name. It becomes
        // ustalWariantLk(2, 3), and the setter side pads "Drzwi" to 32 characters with
        // naSzerokosc.
        d.okna.push_back([](QDialog& o) {
            wybierz(o.findChild<QComboBox*>("WariantComboBox"), 3);
            wpiszTekst(o.findChild<PoleKomunikatu*>("KomunikatUszkodzeniaEdit"), "Drzwi");
            kliknij(o, "OkButton");
            return o.result();
        });
        kliknij(okno, "Lk2UstawieniaButton");
        kliknij(okno, "BhuCheckBox");
        d.okna.push_back([&d](QDialog& o) {
            auto& bhu = dynamic_cast<TBhuForm&>(o);
            // Type 1, variant 2 and zone 4 land on the first LS: ustalTypLs(1, 1),
            // ustalWariantLs(1, 2) and an assignment under Xrm::podnumerPierwszegoLs.
            wybierz(bhu.panel()->typ(), 1);
            wybierz(bhu.panel()->wariant(), 2);
            d.okna.push_back(wybierzStrefy({4}));
            bhu.panel()->strefy()->przycisk()->click();
            kliknij(bhu, "OkButton");
            return bhu.result();
        });
        kliknij(okno, "BhuUstawieniaButton");
        kliknij(okno, "OkButton");
    }
    // An empty queue shows that every expected window opened and nothing queued was left unused.
    EXPECT_TRUE(d.okna.empty());
    EXPECT_TRUE(d.odpowiedzi.empty());
}

void przezSettery(Centrala& c) {
    Stos& s = *c.stos;
    Xgn& x = *c.xgn[2];
    x.ustalWariant(7);
    x.ustalStrefyK(2);
    x.ustalKomunikat(0, "Pompa");
    x.ustalStrefe(12);
    x.ustalGrupeB(1);
    // The source number here is 3, counted from one, while the record is xgn[2], counted from
    // zero.
    for (int z : {3, 4}) s.dodajPrzypisanie(Stos::kodXgn, 3, 0, Stos::trybStrefy, z, 0, 0);
    Xgn30& j = *c.xgn30[0];
    j.ustalMaskeBqa(0x02);
    j.ustalBkv(1);
    j.ustalStrefe(5);
    j.podajModulBqa(2)->wyjscie().ustalWariant(2);
    s.dodajPrzypisanie(Stos::kodBqa, 1, 0, Stos::trybStrefy, 9, 0, 2);
    j.podajModulBkv(1)->wyjscie(2)->ustalWariant(3);
    s.dodajPrzypisanie(Stos::kodBtz, 1, 2, Stos::trybStrefy, 6, 0, ModulBkv::adres);
    Xrm& r = *c.xrm[0];
    r.ustalPu(1);
    r.ustalTypPk(3);
    r.ustalWariantPk(5);
    s.dodajPrzypisanie(Stos::kodXrm, 1, Xrm::podnumerPk, Stos::trybStrefy, 7, 0, 0);
    r.ustalWariantLk(2, 3);
    r.ustalKomunikatUszkodzenia(2, naSzerokosc("Drzwi", 32));
    r.ustalBhu(1);
    r.ustalTypLs(1, 1);
    r.ustalWariantLs(1, 2);
    s.dodajPrzypisanie(Stos::kodXrm, 1, Xrm::podnumerPierwszegoLs, Stos::trybStrefy, 4, 0, 0);
    // Matches the change counter that the window path leaves at 1, as checked after przezOkna.
    c.ustalZmiany(1);
}

} // namespace

TEST(KonfiguracjaOkien, ExtinguishingUnitsAndSubPanelsFromWindowsAndSettersSaveTheSameFile) {
    const fs::path katalog = nowyKatalogTestu("panelcfg-gaszenie");
    OtoczenieTestowe o;
    {
        // zapiszKonfiguracje gets no Centrala, so each save runs inside the scope of the
        // Srodowisko whose configuration it writes. Each scope ends before the next one starts.
        Srodowisko s(4);
        przezOkna();
        EXPECT_EQ(s.c().podajZmiany(), 1);
        ASSERT_EQ(zapiszKonfiguracje(katalog / "okna.ctr", o), WynikPliku::ok);
    }
    {
        Srodowisko s(4);
        przezSettery(s.c());
        ASSERT_EQ(zapiszKonfiguracje(katalog / "settery.ctr", o), WynikPliku::ok);
    }
    const auto a = bajty(katalog / "okna.ctr"), b = bajty(katalog / "settery.ctr");
    // The size check keeps two empty or failed files from passing as equal.
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "the files differ";
    fs::remove_all(katalog);
}
