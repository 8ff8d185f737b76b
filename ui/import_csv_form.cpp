/*
 * Builds the CSV import preview. The constructor reads the header to recognise the table and falls
 * back to devices when it cannot. przygotuj computes the preview against the current panel for the
 * chosen table and fills both the comparison tree and the refusals table. pokazStan then chooses
 * which of the two the stack shows and whether the apply button appears, and przetlumacz writes
 * every text from the preview's state. Choosing the other radio button computes the whole preview
 * again.
 */
#include "ui/import_csv_form.h"

#include "core/globalne.h"
#include "lang/formatowanie.h"
#include "ui/drzewo_porownania.h"
#include "ui/tabela_odmow.h"
#include "ui/teksty_qt.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These are text numbers for tekstQ and formatujQ, and tBledy, tBladObrazu and tZmienione are
// templates that get filled with a count or a name.
constexpr int tTytul = 79003, tPlik = 79004, tTabela = 79005, tUrzadzenia = 79006, tStrefy = 79007,
              tRozpoznana = 79008, tNierozpoznana = 79009, tZastosuj = 79010, tAnuluj = 79011,
              tPoImporcie = 79012, tZmienione = 79013, tBezZmian = 79014, tBledy = 79015,
              tBladObrazu = 79022, tZamknij = 77012, tStronaA = 52001, tStronaB = 52002;

} // namespace

// rozpoznana is computed from the member csv and tabela from rozpoznana, so both depend on csv and
// rozpoznana being declared before them in the class.
TImportCsvForm::TImportCsvForm(std::string c, const QString& nazwa, const QString& opis,
                               QWidget* rodzic)
    : QDialog(rodzic), csv(std::move(c)), nazwaPliku(nazwa), opisBiezacej(opis),
      rozpoznana(rozpoznajTabele(csv)), tabela(rozpoznana.value_or(TabelaImportu::elementy)),
      plikLabel(new QLabel(this)), tabelaGroupBox(new QGroupBox(this)),
      urzadzeniaRadio(new QRadioButton(tabelaGroupBox)),
      strefyRadio(new QRadioButton(tabelaGroupBox)), wyborTabeli(new QButtonGroup(this)),
      rozpoznanieLabel(new QLabel(tabelaGroupBox)), zrodloA(new QLabel(this)),
      zrodloB(new QLabel(this)), widok(new QStackedWidget(this)),
      drzewoZmian(new DrzewoPorownania(widok)), tabelaOdmow(new TabelaOdmow(widok)),
      podsumowanie(new QLabel(this)), zastosujButton(new QPushButton(this)),
      anulujButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TImportCsvForm"));
    plikLabel->setObjectName(QStringLiteral("PlikLabel"));
    tabelaGroupBox->setObjectName(QStringLiteral("TabelaGroupBox"));
    urzadzeniaRadio->setObjectName(QStringLiteral("UrzadzeniaRadio"));
    strefyRadio->setObjectName(QStringLiteral("StrefyRadio"));
    rozpoznanieLabel->setObjectName(QStringLiteral("RozpoznanieLabel"));
    zrodloA->setObjectName(QStringLiteral("ZrodloALabel"));
    zrodloB->setObjectName(QStringLiteral("ZrodloBLabel"));
    widok->setObjectName(QStringLiteral("WidokStack"));
    podsumowanie->setObjectName(QStringLiteral("PodsumowanieLabel"));
    zastosujButton->setObjectName(QStringLiteral("ZastosujButton"));
    anulujButton->setObjectName(QStringLiteral("AnulujButton"));
    // These labels can be selected with the mouse so the user can copy the file name and the
    // comparison sides.
    for (QLabel* l : {plikLabel, zrodloA, zrodloB})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    podsumowanie->setWordWrap(true);
    QFont pogrubiona = podsumowanie->font();
    pogrubiona.setBold(true);
    podsumowanie->setFont(pogrubiona);
    // Enter never applies by itself: the changes are applied only by their own button.
    zastosujButton->setAutoDefault(false);
    anulujButton->setDefault(true);

    // The button ids are the TabelaImportu values themselves, so idClicked can cast the id
    // straight back to a table.
    wyborTabeli->addButton(urzadzeniaRadio, static_cast<int>(TabelaImportu::elementy));
    wyborTabeli->addButton(strefyRadio, static_cast<int>(TabelaImportu::strefy));
    (tabela == TabelaImportu::strefy ? strefyRadio : urzadzeniaRadio)->setChecked(true);
    connect(wyborTabeli, &QButtonGroup::idClicked, this,
            [this](int id) { wybierzTabele(static_cast<TabelaImportu>(id)); });
    // The window is accepted only when the preview can be applied at the moment of the click, even
    // though the button is also hidden otherwise.
    connect(zastosujButton, &QPushButton::clicked, this, [this] {
        if (podglad.czyDoZastosowania()) accept();
    });
    connect(anulujButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* wybor = new QHBoxLayout(tabelaGroupBox);
    wybor->addWidget(urzadzeniaRadio);
    wybor->addWidget(strefyRadio);
    wybor->addWidget(rozpoznanieLabel, 1);
    widok->addWidget(drzewoZmian);
    widok->addWidget(tabelaOdmow);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(podsumowanie, 1);
    przyciski->addWidget(zastosujButton);
    przyciski->addWidget(anulujButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(plikLabel);
    uklad->addWidget(tabelaGroupBox);
    uklad->addWidget(zrodloA);
    uklad->addWidget(zrodloB);
    uklad->addWidget(widok, 1);
    uklad->addLayout(przyciski);
    resize(1000, 640);
    // Runs last because it fills the tree, the refusals table and, through pokazStan, every text,
    // so all the widgets must already exist.
    przygotuj();
}

// The radio button is checked before anything else so that a call from code keeps the buttons in
// step, and choosing the same table again returns without recomputing.
void TImportCsvForm::wybierzTabele(TabelaImportu t) {
    (t == TabelaImportu::strefy ? strefyRadio : urzadzeniaRadio)->setChecked(true);
    if (t == tabela) return;
    tabela = t;
    przygotuj();
}

void TImportCsvForm::przygotuj() {
    // The wait cursor covers the whole computation and is restored before the state is shown.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    podglad = przygotujPodglad(*biezacaCentrala, csv, tabela);
    drzewoZmian->pokaz(podglad.porownanie);
    tabelaOdmow->pokaz(podglad.import.odmowy);
    QGuiApplication::restoreOverrideCursor();
    pokazStan();
}

void TImportCsvForm::pokazStan() {
    // When the import is refused, the refusals table replaces the tree, and the two side labels
    // are hidden because there is no comparison.
    const bool odmowy = !podglad.import.czyPrzyjety();
    widok->setCurrentWidget(odmowy ? static_cast<QWidget*>(tabelaOdmow) : drzewoZmian);
    zrodloA->setVisible(!odmowy);
    zrodloB->setVisible(!odmowy);
    zastosujButton->setVisible(podglad.czyDoZastosowania());
    // Called again because the summary and the cancel button's text depend on the new preview.
    przetlumacz();
}

void TImportCsvForm::przetlumacz() {
    setWindowTitle(tekstQ(tTytul));
    plikLabel->setText(tekstQ(tPlik) + ' ' + nazwaPliku);
    tabelaGroupBox->setTitle(tekstQ(tTabela));
    urzadzeniaRadio->setText(tekstQ(tUrzadzenia));
    strefyRadio->setText(tekstQ(tStrefy));
    rozpoznanieLabel->setText(tekstQ(rozpoznana ? tRozpoznana : tNierozpoznana));
    // Said of the table the header names, not of the other one chosen instead.
    rozpoznanieLabel->setVisible(!rozpoznana || tabela == *rozpoznana);
    zrodloA->setText(tekstQ(tStronaA) + ' ' + opisBiezacej);
    // The file's name stays as the system gives it, whatever the code page holds.
    zrodloB->setText(
        tekstQ(tStronaB) + ' ' +
        naQString(bezpiecznySzablon(tPoImporcie)).replace(QStringLiteral("%s"), nazwaPliku));
    // Checked in this order: refusals first, then no changes, then a rejected name with its field,
    // and otherwise the change count. For example, an accepted import with 3 changes and an empty
    // odrzucony shows tZmienione with 3.
    const ImportCsv& import = podglad.import;
    if (!import.czyPrzyjety())
        podsumowanie->setText(formatujQ(tBledy, static_cast<int>(import.odmowy.size())));
    else if (import.liczbaZmian() == 0)
        podsumowanie->setText(tekstQ(tBezZmian));
    else if (!podglad.odrzucony.empty())
        podsumowanie->setText(formatujQ(tBladObrazu, podglad.odrzucony.c_str(), podglad.pole));
    else
        podsumowanie->setText(formatujQ(tZmienione, import.liczbaZmian()));
    zastosujButton->setText(tekstQ(tZastosuj));
    // Nothing to apply: the window only closes.
    anulujButton->setText(tekstQ(podglad.czyDoZastosowania() ? tAnuluj : tZamknij));
    // The explicit initializer_list type is needed because a braced list mixing QRadioButton* and
    // QPushButton* cannot deduce one element type.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{urzadzeniaRadio, strefyRadio,
                                                                      zastosujButton, anulujButton})
        b->setAccessibleName(bezAkceleratora(b->text()).trimmed());
    tabelaGroupBox->setAccessibleName(tabelaGroupBox->title());
    for (QLabel* l : {plikLabel, rozpoznanieLabel, zrodloA, zrodloB, podsumowanie})
        l->setAccessibleName(l->text());
    // The tree and the refusals table translate their own texts.
    drzewoZmian->przetlumacz();
    tabelaOdmow->przetlumacz();
}
