/*
 * Shows the findings of the configuration check in a table with a count summary, and lets the user
 * jump to the object of a finding. sprawdz fills uwagi from the current configuration, hands the
 * list to the table and refreshes the summary. otworz calls the callback given at construction and
 * then checks again, so the table shows the state left by the editor that just closed.
 */
#include "ui/kontrola_form.h"

#include "core/globalne.h"
#include "ui/tabela_uwag.h"
#include "ui/teksty_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int tTytul = 77020, tOtworz = 77025, tSprawdz = 77026, tZamknij = 77027,
              tWskazowka = 77029, tPodsumowanie = 53013, tBezUwag = 56008;

} // namespace

TKontrolaForm::TKontrolaForm(OtworzObiekt o, QWidget* rodzic)
    : QDialog(rodzic), otworzObiekt(std::move(o)), podsumowanie(new QLabel(this)),
      tabelaUwag(new TabelaUwag(this)), wskazowka(new QLabel(this)),
      otworzButton(new QPushButton(this)), sprawdzButton(new QPushButton(this)),
      zamknijButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TKontrolaForm"));
    podsumowanie->setObjectName(QStringLiteral("PodsumowanieLabel"));
    wskazowka->setObjectName(QStringLiteral("WskazowkaLabel"));
    otworzButton->setObjectName(QStringLiteral("OtworzButton"));
    sprawdzButton->setObjectName(QStringLiteral("SprawdzButton"));
    zamknijButton->setObjectName(QStringLiteral("ZamknijButton"));
    // None of the three buttons becomes the default button when it gets focus, so Enter does not
    // trigger open, re-check or close.
    for (QPushButton* b : {otworzButton, sprawdzButton, zamknijButton}) b->setAutoDefault(false);
    connect(tabelaUwag, &TabelaUwag::wybrano, this, &TKontrolaForm::otworz);
    connect(otworzButton, &QPushButton::clicked, this, [this] {
        // The current visible row is mapped to an index with indeksWiersza; a negative result
        // opens nothing.
        if (const int i = tabelaUwag->indeksWiersza(tabelaUwag->currentRow()); i >= 0) otworz(i);
    });
    connect(sprawdzButton, &QPushButton::clicked, this, &TKontrolaForm::sprawdz);
    connect(zamknijButton, &QPushButton::clicked, this, &QDialog::close);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(wskazowka, 1);
    przyciski->addWidget(otworzButton);
    przyciski->addWidget(sprawdzButton);
    przyciski->addWidget(zamknijButton);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(podsumowanie);
    uklad->addWidget(tabelaUwag, 1);
    uklad->addLayout(przyciski);
    resize(900, 480);
    przetlumacz();
}

void TKontrolaForm::przetlumacz() {
    setWindowTitle(tekstQ(tTytul));
    wskazowka->setText(tekstQ(tWskazowka));
    otworzButton->setText(tekstQ(tOtworz));
    sprawdzButton->setText(tekstQ(tSprawdz));
    zamknijButton->setText(tekstQ(tZamknij));
    for (QPushButton* b : {otworzButton, sprawdzButton, zamknijButton})
        b->setAccessibleName(bezAkceleratora(b->text()).trimmed());
    wskazowka->setAccessibleName(wskazowka->text());
    tabelaUwag->przetlumacz();
    // Re-renders the summary in the new language. At construction uwagi is still empty, so the
    // no-findings text shows and the open button starts disabled.
    pokazPodsumowanie();
}

void TKontrolaForm::pokazPodsumowanie() {
    int bledy = 0;
    for (const Uwaga& u : uwagi)
        if (u.waga == Uwaga::Waga::blad) ++bledy;
    podsumowanie->setText(
        uwagi.empty() ? tekstQ(tBezUwag)
                      : formatujQ(tPodsumowanie, bledy, static_cast<int>(uwagi.size()) - bledy));
    podsumowanie->setAccessibleName(podsumowanie->text());
    otworzButton->setEnabled(!uwagi.empty());
}

void TKontrolaForm::sprawdz() {
    uwagi =
        biezacaCentrala != nullptr ? sprawdzKonfiguracje(*biezacaCentrala) : std::vector<Uwaga>{};
    tabelaUwag->pokaz(uwagi);
    pokazPodsumowanie();
}

void TKontrolaForm::otworz(int indeks) {
    if (otworzObiekt) otworzObiekt(indeks);
    // A modal editor has closed by now: what it changed is checked at once.
    sprawdz();
}
