// Walking the element table block by block: the order shared by file save and read, the panel
// transfer and the XML export. Objects of several blocks are visited again while they say so.
#pragma once

class Centrala;
class ElementSystemu;

// What advancing through the element table asks of it.
class WidokBlokow {
public:
    virtual ~WidokBlokow() = default;
    virtual bool czyKolejnyBlok(int indeks) = 0;
    virtual bool czyPrzesylac(int indeks) = 0;
    // The assignment stack: moves on by one block of entries; true while the current source has
    // further entries.
    virtual bool nastepnaStrona() = 0;
    virtual int podajPoczXgn30() const = 0;
    virtual int podajIndStos() const = 0;
};

// The element table of a root; an index outside the table, or an empty entry, answers false.
class WidokTablicy : public WidokBlokow {
public:
    explicit WidokTablicy(Centrala& c) : c(c) {}
    bool czyKolejnyBlok(int indeks) override;
    bool czyPrzesylac(int indeks) override;
    bool nastepnaStrona() override;
    int podajPoczXgn30() const override;
    int podajIndStos() const override;

private:
    Centrala& c;
};

// Where the walk goes once one block of the entry at an index has been processed.
enum class PoBloku {
    nastepnaStrona, // the stack: the next page of the same source
    kolejnyBlok,    // the same object again: its next block (XGN 300, the stack's next source)
    nastepnyWpis,   // the next entry of the table
};

// The one rule for objects of several blocks: the extinguishing units and sub-panels before the
// stack say whether they have another block; the stack pages through its current source first,
// then moves to its next source.
PoBloku poBloku(WidokBlokow& t, int indeks);

class PrzejscieTablicy {
public:
    // Starts at the first line element, or at `od` when given, and stops before `do_` (default:
    // the end of the walked table); entries whose kind is not transferred are skipped.
    explicit PrzejscieTablicy(Centrala& centrala, int od = -1, int doIndeksu = -1);

    bool koniec() const { return indeks >= granica; }
    int podajIndeks() const { return indeks; }
    ElementSystemu& biezacy() const;
    // After one block of the current entry was processed: the same entry again when it has a
    // further block, else the next transferred entry.
    void dalej();

private:
    void pominNieprzesylane();

    Centrala& centrala;
    WidokTablicy widok;
    int indeks;
    int granica;
};
