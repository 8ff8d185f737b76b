// Reading the CSV tables of report/csv.h back into a configuration: the devices on the loop
// lines or the zones, from a table the export wrote or a schedule typed in a spreadsheet with the
// same columns (named as the program names them in Polish, in English or in its current
// language). All or nothing: the import either lists every refusal (row, column, reason) and
// changes nothing, or gives the changed objects as working copies, each value set through its
// record's own setter, for the caller to apply.
//
// Devices: a row declares the device at (line, address). Addresses without a row stay as they
// are, so a schedule of a few lines leaves the others alone; a row of type 0 ("Niezadeklarowany")
// clears its address. An empty cell, a column left out or a row that ends before it keeps the
// device's value (a new type takes its defaults, as in the line elements editor), except that a
// detector given a new type must be given its zone. The mode description and the zone's message
// lines are derived from the other columns and are not read. Zones: a row sets the variant and the
// two message lines of its zone; zones without a row stay as they are. An empty variant keeps the
// zone's; an empty message cell is a blank line, while a row that ends before it keeps that line.
// The variant description and the detection points are derived and are not read. A cell that reads
// as the export writes the value already held changes nothing, so an exported table imported again
// changes nothing, whatever the records hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/lines/element.h"

class Centrala;

enum class TabelaImportu { elementy, strefy };

struct OdmowaImportu {
    int wiersz = 0;           // row of the table, 1 the header
    int kolumna = 0;          // 1 the first; 0 the whole row
    std::string nazwaKolumny; // the column's name as the table has it
    std::string powod;        // texts in the current language's code page
};

struct ZmianaStrefy {
    int numer = 0;
    std::optional<int> wariant;           // set when it changes
    std::optional<std::string> komunikat; // the 64 characters, set when they change
};

struct ImportCsv {
    // In order of row and column. When any is listed, nothing is to be applied.
    std::vector<OdmowaImportu> odmowy;
    // The line elements that change, as they are to become, in table order.
    std::vector<Element> elementy;
    std::vector<ZmianaStrefy> strefy;

    bool czyPrzyjety() const { return odmowy.empty(); }
    int liczbaZmian() const { return static_cast<int>(elementy.size() + strefy.size()); }
};

// Reads the table against `c`, which is made the current root meanwhile and is not changed.
ImportCsv importujCsv(Centrala& c, std::string_view csv, TabelaImportu tabela);

// Which table the header row's known column names belong to; nullopt when it names none of
// either, or columns of both.
std::optional<TabelaImportu> rozpoznajTabele(std::string_view csv);

// Copies an accepted import into `c` through the records' setters and marks the configuration
// changed; the number of objects changed. The table must not be walked by a transfer meanwhile.
int zastosujImport(Centrala& c, const ImportCsv& import);

// One refusal as one line: row, column and its name, reason.
std::string opisOdmowy(const OdmowaImportu& odmowa);
