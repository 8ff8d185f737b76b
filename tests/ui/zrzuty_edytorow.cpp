// Screenshots of the editors' windows on a populated 7800: `zrzuty_edytorow OUTDIR` writes
// <WindowClass>.png for each window (and <WindowClass>-<state>.png for the line elements editor's
// other settings areas) under the offscreen platform, so the windows can be looked at without
// clicking through the application.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>

#include "core/centrala.h"
#include "elements/lines/element.h"
#include "elements/lines/strefa.h"
#include "elements/outputs/stos.h"
#include "ui/elementy_liniowe_form.h"
#include "ui/komunikat_form.h"
#include "ui/lista_stref_form.h"
#include "ui/powt_nr_logiczny_form.h"
#include "ui/strefy_dodaj2_form.h"
#include "ui/strefy_dodaj_form.h"
#include "ui/strefy_form.h"
#include "ui/uslugi_dialogow.h"
#include "wspolne/konfiguracja_pelna.h"
#include "wspolne/srodowisko.h"

namespace {

// The output folder is set from the argument; bledy counts screenshots that could not be saved and
// decides the exit code.
QDir katalog;
int bledy = 0;

// Showing, resizing and processing events before grabbing lets layout and painting finish, and
// hiding afterwards keeps windows from piling up.
void zapisz(QWidget& okno, const QString& nazwa) {
    okno.show();
    okno.adjustSize();
    QApplication::processEvents();
    const QString plik = katalog.filePath(nazwa + ".png");
    if (!okno.grab().save(plik)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        ++bledy;
    }
    okno.hide();
}

// Each combo gets its number typed in, is marked modified and finishes editing, as a user typing
// would, so the window moves to that line and element.
void idz(TElementyLinioweForm& okno, int linia, int adres) {
    for (auto [nazwa, n] : {std::pair{"LiniaComboBox", linia}, {"ElementComboBox", adres}}) {
        auto* k = okno.findChild<QComboBox*>(nazwa);
        k->setEditText(QString::number(n));
        k->lineEdit()->setModified(true);
        emit k->lineEdit()->editingFinished();
    }
}

// Modal windows are only shown: the screenshots need no answers.
class BezOdpowiedzi : public UslugiDialogowPulpitu {
public:
    // Warnings are answered yes and every modal window returns Rejected at once, so no script is
    // needed.
    bool ostrzezenie(QWidget*, const QString&) override { return true; }
    int wykonaj(QDialog&) override { return QDialog::Rejected; }
};

} // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zrzuty_edytorow OUTDIR\n");
        return 2;
    }
    katalog = QDir(QString::fromLocal8Bit(argv[1]));
    // The output folder is created if it is missing.
    katalog.mkpath(".");

    Srodowisko s(4);
    Centrala& c = s.c();
    wypelnijKonfiguracje(c);
    // A few detectors of the other setting kinds on line 2.
    const int linia2 = c.liczbaAdresow;
    c.elementyLinii[linia2 + 9]->ustalTypZKodu(20); // KFD, element 10
    c.elementyLinii[linia2 + 9]->podajTyp().ustalTryb(0x43);
    c.elementyLinii[linia2 + 10]->ustalTypZKodu(12); // KFE-310, element 11
    c.elementyLinii[linia2 + 10]->podajTyp().ustalTryb(0x06);
    c.elementyLinii[linia2 + 11]->ustalTypZKodu(5); // KFN, element 12
    c.elementyLinii[linia2 + 11]->podajTyp().ustalNumer(5);
    c.strefy[4]->ustalWariant(8);

    BezOdpowiedzi dialogi;
    {
        TElementyLinioweForm okno(nullptr, dialogi);
        // Each state names a line, an element address and a file suffix; the empty suffix gives
        // the plain window file.
        const struct {
            int linia, adres;
            const char* stan;
        } stany[] = {{2, 12, ""},    {2, 10, "-KFD"}, {2, 11, "-KFE"}, {2, 1, "-WIO"},
                     {2, 3, "-WMI"}, {2, 4, "-HRN"},  {2, 5, "-HVA"},  {2, 2, "-WOU"}};
        for (const auto& st : stany) {
            idz(okno, st.linia, st.adres);
            zapisz(okno, QStringLiteral("TElementyLinioweForm") + st.stan);
        }
    }
    {
        TPowtNrLogicznyForm okno;
        okno.ustal(3, "WIO-201", 1, 1);
        zapisz(okno, "TPowtNrLogicznyForm");
    }
    {
        TStrefyForm okno(nullptr, dialogi);
        auto* numer = okno.findChild<QComboBox*>("NumerStrefyComboBox");
        numer->setEditText("5");
        numer->lineEdit()->setModified(true);
        emit numer->lineEdit()->editingFinished();
        zapisz(okno, "TStrefyForm");
    }
    {
        TKomunikatForm okno;
        okno.ustalRodzajKomunikatu(TKomunikatForm::komunikatStrefy);
        okno.ustalNrObiektu(5);
        okno.ustalStrefe(c.strefy[4]);
        okno.wczytaj();
        zapisz(okno, "TKomunikatForm");
    }
    {
        Stos& stos = *c.stos;
        // Forty entries, for zones 3 to 120 with the second value cycling 1, 2, 0, plus one entry
        // for zone 0, fill the list window for its picture.
        for (int z = 1; z <= 40; ++z)
            stos.dodajPrzypisanie(Stos::kodWio, 2, 0, Stos::trybStrefy, z * 3, z % 3, 0);
        stos.dodajPrzypisanie(Stos::kodWio, 2, 0, Stos::trybStrefy, 0, 4, 0);
        TListaStrefForm okno(nullptr, dialogi, stos);
        okno.ustalPokazK(true);
        okno.ustalK(2);
        okno.ustalZrodlo(Stos::kodWio, 2, 0, 0);
        okno.wczytaj();
        zapisz(okno, "TListaStrefForm");
        // The add window opened from a selected row stays a child of the list window, so it can be
        // found and captured.
        okno.findChild<QTableView*>("StrefyGrid")->selectRow(3);
        okno.findChild<QPushButton*>("DodajButton")->click();
        zapisz(*okno.findChild<TStrefyDodaj2Form*>(), "TStrefyDodaj2Form");
    }
    {
        TStrefyDodajForm okno;
        okno.ustalStrefe(5);
        zapisz(okno, "TStrefyDodajForm");
    }
    // Any failed save makes the program exit with 1.
    return bledy == 0 ? 0 : 1;
}
