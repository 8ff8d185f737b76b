/*
 * Shows a Porownanie as a three-level tree. porownaj computes the comparison with the engine held
 * and hands it to pokaz. pokaz keeps the comparison and rebuilds every item: kinds in bold, their
 * changed objects, and under each object the lines of linieZmiany tagged with rolaRodzaju.
 * Printout rows that differ carry their character ranges in rolaZakresow, and DelegatZakresow
 * paints those ranges on the change colour. Field, removed and added lines get a background chosen
 * by their kind.
 */
#include "ui/drzewo_porownania.h"

#include "ui/czcionka_stala.h"
#include "ui/druga_konfiguracja.h"
#include "ui/teksty_qt.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int tZmiany = 77013;
// Beyond this many changed objects only the kinds are opened: the user opens what to look at.
constexpr int maksOtwartychObiektow = 50;

// Highlighted cells and field lines share this colour, so both read as one sort of difference.
const QColor kolorZmiany(255, 224, 138);
const QColor kolorUsunietego(248, 200, 200);
const QColor kolorDodanego(200, 240, 200);

// Paints a printout row with its differing cells on a coloured ground; every other line as usual.
class DelegatZakresow : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcja,
               const QModelIndex& indeks) const override {
        // Lines without ranges are painted by the base delegate, unchanged.
        const QVariantList zakresy = indeks.data(DrzewoPorownania::rolaZakresow).toList();
        if (zakresy.isEmpty()) return QStyledItemDelegate::paint(p, opcja, indeks);
        QStyleOptionViewItem o = opcja;
        initStyleOption(&o, indeks);
        const QString tekst = o.text;
        // The item is drawn without its text, so background, selection and focus come from the
        // style. The text is then drawn by hand, so that its ranges can be coloured.
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* styl = w != nullptr ? w->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        // The text rectangle is inset by the style's focus-frame margin plus one pixel on each
        // side. Both the text and its ranges are measured from its left edge.
        const int margines = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect obszar = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, w)
                                 .adjusted(margines, 0, -margines, 0);
        const QFontMetrics miary(o.font);
        const auto pisz = [&](QPalette::ColorRole kolor) {
            p->setPen(o.palette.color(kolor));
            p->drawText(obszar, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tekst);
        };
        p->save();
        p->setFont(o.font);
        p->setClipRect(obszar);
        const bool wybrany = (o.state & QStyle::State_Selected) != 0;
        // The whole row is first drawn in the normal or selected colour, and each range is
        // repainted over it.
        pisz(wybrany ? QPalette::HighlightedText : QPalette::Text);
        // The differing cells on their ground, the text on it in its own colour.
        for (const QVariant& z : zakresy) {
            const QPoint od = z.toPoint();
            // Range ends are character counts, turned into pixels by measuring the text before
            // them. At 10 pixels a character, QPoint(4, 7) spans pixels 40 to 70 from the left
            // edge.
            const int x0 = obszar.left() + miary.horizontalAdvance(tekst.left(od.x()));
            const int x1 = obszar.left() + miary.horizontalAdvance(tekst.left(od.y()));
            const QRect komorka(x0, obszar.top(), x1 - x0, obszar.height());
            // Clipping to the cell means the full text, redrawn in the normal colour, appears only
            // inside the cell over its fill, even on a selected row.
            p->setClipRect(komorka.intersected(obszar));
            p->fillRect(komorka, kolorZmiany);
            pisz(QPalette::Text);
        }
        p->restore();
    }
};

// Each line item records its Linia kind. Field, removed and added lines get a row background;
// headers and printout rows get none.
QTreeWidgetItem* linia(QTreeWidgetItem* obiekt, const std::string& tekst,
                       DrzewoPorownania::Linia rodzaj) {
    auto* l = new QTreeWidgetItem(obiekt, {naQString(tekst)});
    l->setData(0, DrzewoPorownania::rolaRodzaju, static_cast<int>(rodzaj));
    switch (rodzaj) {
    case DrzewoPorownania::Linia::pole:
        l->setBackground(0, kolorZmiany);
        break;
    case DrzewoPorownania::Linia::usuniete:
        l->setBackground(0, kolorUsunietego);
        break;
    case DrzewoPorownania::Linia::dodane:
        l->setBackground(0, kolorDodanego);
        break;
    default:
        break;
    }
    return l;
}

// The object's lines as the report gives them (linieZmiany), each marked with what it is.
void dodajLinie(QTreeWidgetItem* obiekt, const ZmianaObiektu& z) {
    // `n` indexes these lines in the order they are laid out below. For each side there is one
    // header, a second header line when the side has no rows, then one line per row.
    const std::vector<std::string> linie = linieZmiany(z);
    std::size_t n = 0;
    switch (z.rodzaj) {
    case ZmianaObiektu::Rodzaj::wiersze:
        for (const auto* strona : {&z.wierszeA, &z.wierszeB}) {
            linia(obiekt, linie[n++], DrzewoPorownania::Linia::naglowek);
            if (strona->empty()) linia(obiekt, linie[n++], DrzewoPorownania::Linia::naglowek);
            for (const WierszPorownania& w : *strona) {
                QTreeWidgetItem* l = linia(obiekt, linie[n++], DrzewoPorownania::Linia::wiersz);
                // Rows without changes keep no ranges and fall to the base delegate.
                if (w.zmiany.empty()) continue;
                QVariantList zakresy;
                for (const auto& [od, koniec] : w.zmiany) zakresy << QPoint(od, koniec);
                l->setData(0, DrzewoPorownania::rolaZakresow, zakresy);
            }
        }
        break;
    case ZmianaObiektu::Rodzaj::pola:
        for (const std::string& t : linie) linia(obiekt, t, DrzewoPorownania::Linia::pole);
        break;
    case ZmianaObiektu::Rodzaj::przypisania:
        for (const std::string& t : linie)
            linia(obiekt, t,
                  n++ < z.usuniete.size() ? DrzewoPorownania::Linia::usuniete
                                          : DrzewoPorownania::Linia::dodane);
        break;
    }
}

} // namespace

DrzewoPorownania::DrzewoPorownania(QWidget* rodzic) : QTreeWidget(rodzic) {
    setObjectName(QStringLiteral("DrzewoPorownania"));
    setColumnCount(1);
    setHeaderHidden(true);
    setFont(czcionkaStalejSzerokosci());
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new DelegatZakresow(this));
    // Printout rows are wider than most windows; cutting them would hide their cells.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // przetlumacz only sets the accessible name, so calling it again after a language change
    // refreshes that name.
    przetlumacz();
}

void DrzewoPorownania::przetlumacz() {
    setAccessibleName(tekstQ(tZmiany));
}

// The comparison runs under its own engine hold, which is released before the tree is rebuilt. The
// reference returned is to the stored comparison, which the next pokaz replaces.
const Porownanie& DrzewoPorownania::porownaj(Centrala& a, Centrala& b) {
    Porownanie p;
    {
        const WstrzymanieTransmisji wstrzymanie;
        p = porownajKonfiguracje(a, b);
    }
    pokaz(std::move(p));
    return porownanie;
}

void DrzewoPorownania::pokaz(Porownanie p) {
    porownanie = std::move(p);
    // Repainting is suspended while every item is replaced, and is enabled again at the end.
    setUpdatesEnabled(false);
    clear();
    // The object count over all kinds decides how much is opened. With 30 + 25 = 55 objects, more
    // than maksOtwartychObiektow, only the kinds are expanded.
    int obiektow = 0;
    for (const ZmianyRodzaju& r : porownanie.rodzaje)
        obiektow += static_cast<int>(r.obiekty.size());
    QList<QTreeWidgetItem*> rodzaje;
    for (const ZmianyRodzaju& r : porownanie.rodzaje) {
        auto* rodzaj = new QTreeWidgetItem({naQString(liniaRodzaju(r))});
        QFont pogrubiona = font();
        pogrubiona.setBold(true);
        rodzaj->setFont(0, pogrubiona);
        for (const ZmianaObiektu& z : r.obiekty) {
            auto* obiekt = new QTreeWidgetItem(rodzaj, {naQString(z.nazwa)});
            dodajLinie(obiekt, z);
        }
        rodzaje << rodzaj;
    }
    // The kinds are added in one call and expanded only afterwards.
    addTopLevelItems(rodzaje);
    for (QTreeWidgetItem* r : rodzaje) {
        r->setExpanded(true);
        if (obiektow <= maksOtwartychObiektow)
            for (int i = 0; i < r->childCount(); ++i) r->child(i)->setExpanded(true);
    }
    setUpdatesEnabled(true);
}
