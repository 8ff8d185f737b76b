// The working-copy lifetime: OK copies back and marks the configuration changed; any other close
// asks text 51001, and only its OK throws the copies away.
#include <QHBoxLayout>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogi_skryptowane.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "ui/okno_edytora.h"
#include "ui/teksty_qt.h"
#include "wspolne/srodowisko.h"

namespace {

// An editor of zone 1's variant, with a stack entry added to its working stack.
class EdytorTestowy : public OknoEdytora {
public:
    using OknoEdytora::OknoEdytora;
    int wariant = 7;
    void ok() { zatwierdz(); }
    void dodajPrzyciski() { (new QHBoxLayout(this))->addLayout(przyciskiOkAnuluj(66113, 66114)); }

protected:
    void zapiszKopie() override { biezacaCentrala->strefy[0]->ustalWariant(wariant); }
};

} // namespace

TEST(OknoEdytora, OkCopiesBackAndMarksTheConfigurationChanged) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    EdytorTestowy e(nullptr, d);
    e.stosRoboczy().dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 9, 0, 0);
    EXPECT_EQ(s.c().stos->podajLiczbeWpisow(), 0); // the live stack waits for OK
    e.show();
    e.ok();
    EXPECT_EQ(s.c().strefy[0]->podajWariant(), 7);
    EXPECT_EQ(s.c().podajZmiany(), 1);
    EXPECT_EQ(s.c().stos->liczbaPrzypisan(Stos::kodPk, 2, 0, 0), 1);
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_TRUE(d.zapis.isEmpty()); // nothing asked
}

TEST(OknoEdytora, ClosingWithoutOkAsksAndCancelKeepsTheWindow) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    EdytorTestowy e(nullptr, d);
    e.stosRoboczy().dodajPrzypisanie(Stos::kodPk, 2, 0, Stos::trybStrefy, 9, 0, 0);
    e.show();
    d.odpowiedzi = {false, true};
    e.close(); // the window's close button
    EXPECT_TRUE(e.isVisible());
    e.reject(); // Escape
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(d.zapis,
              QStringList({"ostrzezenie: " + tekstQ(51001), "ostrzezenie: " + tekstQ(51001)}));
    EXPECT_EQ(s.c().strefy[0]->podajWariant(), 2);
    EXPECT_EQ(s.c().stos->podajLiczbeWpisow(), 0);
    EXPECT_EQ(s.c().podajZmiany(), 0);
}

// The editors' button row: Cancel has the focus when the window opens, so Enter writes nothing;
// OK copies back, Cancel closes as any other close does.
TEST(OknoEdytora, ButtonRowFocusesCancelAndClosesBothWays) {
    Srodowisko s(4);
    DialogiSkryptowane d;
    EdytorTestowy e(nullptr, d);
    e.dodajPrzyciski();
    auto* ok = e.findChild<QPushButton*>("OkButton");
    auto* anuluj = e.findChild<QPushButton*>("AnulujButton");
    ASSERT_TRUE(ok != nullptr && anuluj != nullptr);
    EXPECT_EQ(ok->text(), tekstQ(66113));
    EXPECT_EQ(anuluj->text(), tekstQ(66114));
    e.show();
    EXPECT_EQ(e.focusWidget(), anuluj);
    d.odpowiedzi = {true};
    anuluj->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(d.zapis, QStringList({"ostrzezenie: " + tekstQ(51001)}));
    EXPECT_EQ(s.c().strefy[0]->podajWariant(), 2);
    e.show();
    ok->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(s.c().strefy[0]->podajWariant(), 7);
}
