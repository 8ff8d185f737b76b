/*
 * Writes a Centrala's configuration as one XML file through ZapisZastepujacy, committed only at
 * the end. eksportujXML writes the declaration and <setup>, then the five sections in the order of
 * sekcje. przebieg fills each section by walking the element table and asking every element for
 * its XML of that group; the modules section first receives the panel module's entry. Everything
 * from <system> to </system> feeds a CRC32, and its value closes the file inside <crc>. Wskaznik
 * reports progress, and WstrzymaniePonawiania keeps the retry timer stopped throughout.
 */
#include "report/eksport_xml.h"

#include <array>

#include "core/centrala.h"
#include "core/element_systemu.h"
#include "core/globalne.h"
#include "core/otoczenie.h"
#include "core/xml.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xgn30.h"
#include "report/crc32.h"
#include "report/modul_centrali.h"
#include "report/utf8_xml.h"

namespace {

// Holds the group number passed to each element's zapiszXML, together with the section's opening
// and closing tags.
struct Sekcja {
    std::uint8_t grupa;
    std::string_view otwarcie;
    std::string_view zamkniecie;
};
constexpr std::array<Sekcja, 5> sekcje = {{
    {grupaXML::strefy, "<zones>", "</zones>"},
    {grupaXML::elementyLinii, "<line_elements>", "</line_elements>"},
    {grupaXML::moduly, "<modules>", "</modules>"},
    {grupaXML::wejscia, "<inputs>", "</inputs>"},
    {grupaXML::wyjscia, "<outputs>", "</outputs>"},
}};
// The index in sekcje of <modules>, where the panel module's entry comes before the elements.
constexpr int sekcjaModulow = 2;

// The file being written and the CRC of the part of it that is checksummed.
class Dokument {
public:
    explicit Dokument(ZapisZastepujacy& z) : zapis(z) {}
    void pisz(std::string_view bajty) {
        // Bytes that failed to be written are not added to the CRC.
        if (!zapis.zapisz(bajty)) return;
        if (liczCrc) crc.dodaj(bajty);
    }
    void ustalLiczenieCrc(bool l) { liczCrc = l; }
    std::uint32_t podajCrc() const { return crc.wynik(); }

private:
    ZapisZastepujacy& zapis;
    Crc32 crc;
    bool liczCrc = false;
};

class Wskaznik {
public:
    explicit Wskaznik(const PostepEksportu& p) : postep(p) {}
    void ustal(int wartosc) {
        // Repeated values and an empty callback are skipped. ostatnia starts at -1, so the first
        // call, with 0, always reaches the callback.
        if (wartosc == ostatnia || !postep) return;
        ostatnia = wartosc;
        postep(wartosc);
    }

private:
    const PostepEksportu& postep;
    int ostatnia = -1;
};

// The retry timer stays stopped for the whole export, also when a fragment throws.
class WstrzymaniePonawiania {
public:
    explicit WstrzymaniePonawiania(Otoczenie* o) : otoczenie(o) {
        if (otoczenie != nullptr) otoczenie->zatrzymajPonawianie();
    }
    ~WstrzymaniePonawiania() {
        if (otoczenie != nullptr) otoczenie->wznowPonawianie();
    }
    WstrzymaniePonawiania(const WstrzymaniePonawiania&) = delete;
    WstrzymaniePonawiania& operator=(const WstrzymaniePonawiania&) = delete;

private:
    Otoczenie* otoczenie;
};

// Units of several blocks start their walk at their first block, as for a file save.
void zerujKursory(Centrala& c) {
    for (int n = 0; n < c.liczbaXgn30; ++n) {
        // Null slots in the table are skipped.
        if (c.xgn30[n] != nullptr) c.xgn30[n]->zerujKursor();
    }
    if (c.stos != nullptr) c.stos->zerujKursor();
}

// One section: the block walk of the table, every entry asked once per block, whatever the
// transfer flags say.
void przebieg(Centrala& c, int p, Dokument& d, Wskaznik& w) {
    const int n = c.liczbaElementowSystemu;
    std::string fragment;
    // i advances only when the element has no further block. Each continue below asks the same
    // element again, which gives its next part.
    for (int i = c.poczElementyLinii; i < n;) {
        ElementSystemu& e = *c.tablicaElementow[i];
        w.ustal(postepEksportu(p, i, n));
        fragment.clear();
        e.zapiszXML(fragment, sekcje[p].grupa);
        if (!fragment.empty()) d.pisz(kodujUTF8(fragment));
        // Units from poczXgn30 up to indStos are repeated while czyKolejnyBlok says another block
        // follows.
        if (i >= c.poczXgn30 && i < c.indStos && e.czyKolejnyBlok()) continue;
        // The stos element is repeated while it has a next page or a next block.
        if (i == c.indStos && c.stos != nullptr &&
            (c.stos->nastepnaStrona() || c.stos->czyKolejnyBlok()))
            continue;
        ++i;
    }
}

} // namespace

int postepEksportu(int przebieg, int indeks, int liczbaElementow) {
    // With an empty table, only the section's base value is reported.
    if (liczbaElementow <= 0) return 20 * przebieg;
    // Each of the five passes spans 20 points, giving 0 to 100 overall. For example, with 200
    // elements, pass 2 at index 100 gives 40 + (5000 × 100) / 50000 = 50.
    return 20 * przebieg + ((1000000 / liczbaElementow) * indeks) / 50000;
}

WynikZapisu eksportujXML(Centrala& c, const std::string& nazwaPliku, const PostepEksportu& postep,
                         Otoczenie* otoczenie, std::string* powod) {
    // Without an element table, no file is created at all.
    if (!c.czyTablicaZbudowana()) return WynikZapisu::brakKonfiguracji;
    Wskaznik w(postep);
    w.ustal(0);
    ZapisZastepujacy zapis(nazwaPliku);
    const auto wynik = [&](WynikZapisu z) {
        if (powod != nullptr) *powod = zapis.podajPowod();
        return z;
    };
    // The failure reason is copied from zapis, as it is for every outcome that goes through wynik.
    if (!zapis.czyOtwarty()) return wynik(WynikZapisu::nieMoznaUtworzyc);
    // The timer is stopped only once the file is open. The destructor resumes it on any return, or
    // when an exception is thrown.
    WstrzymaniePonawiania wstrzymanie(otoczenie);
    // The cursors are reset once, before the first section.
    zerujKursory(c);

    Dokument d(zapis);
    d.pisz(deklaracjaXML);
    d.pisz("<setup>");
    // Counting starts after <setup>, so the checksum covers exactly the text from "<system>"
    // through "</system>".
    d.ustalLiczenieCrc(true);
    d.pisz("<system>");
    for (int p = 0; p < static_cast<int>(sekcje.size()); ++p) {
        d.pisz(sekcje[p].otwarcie);
        if (p == sekcjaModulow) {
            std::string modul;
            dopiszModulCentrali(modul, c);
            d.pisz(kodujUTF8(modul));
        }
        przebieg(c, p, d, w);
        d.pisz(sekcje[p].zamkniecie);
    }
    d.pisz("</system>");
    // Counting stops before the <crc> element itself, which is therefore not part of its own
    // checksum.
    d.ustalLiczenieCrc(false);
    d.pisz("<crc>" + kluczXML(d.podajCrc()) + "</crc></setup>");
    return wynik(zapis.zatwierdz());
}

WynikZapisu eksportujXML(const std::string& nazwaPliku, const PostepEksportu& postep,
                         Otoczenie* otoczenie, std::string* powod) {
    // Without a current panel, there is nothing to export and no file is created.
    if (biezacaCentrala == nullptr) return WynikZapisu::brakKonfiguracji;
    return eksportujXML(*biezacaCentrala, nazwaPliku, postep, otoczenie, powod);
}
