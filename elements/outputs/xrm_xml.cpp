// The sub-panel's fragments of the XML export: its outputs, its inputs and its BHU module.
#include "core/xml.h"
#include "elements/outputs/stos.h"
#include "elements/outputs/xrm.h"

namespace {

// Bits tested against the `grupy` argument of zapiszXML: 8 selects inputs, 16 selects outputs and
// the BHU module.
constexpr std::uint8_t grupaWejsc = 8;
constexpr std::uint8_t grupaWyjsc = 16;
constexpr int sprzetPlyty = 1; // outputs on the sub-panel's own board
constexpr int sprzetBhu = 2;   // outputs on the BHU module
constexpr int nrPu = 1;
constexpr int nrPk = 2;

// Puts n into bits 28..31, which podajKlucz always leaves zero. For example, key 0x02056703 with n
// = 2 gives 0x22056703.
std::uint32_t kanal(std::uint32_t klucz, int n) {
    return klucz | static_cast<std::uint32_t>(n) << 28;
}

} // namespace

void Xrm::xmlWyjscie(std::string& bufor, std::uint32_t klucz, int rodzajSprzetu, int nr, int typ,
                     int wariant, int podnumer, bool strefy) const {
    bufor += "<output>";
    dopiszIdXML(bufor, klucz);
    dopiszXML(bufor, "hardware_type", rodzajSprzetu);
    dopiszXML(bufor, "nr", nr);
    dopiszXML(bufor, "type", typ);
    dopiszXML(bufor, "variant", wariant);
    // Zones are listed only for an output in zone mode. Each assignment pair is written as a zone
    // number, then a panel number.
    if (strefy) {
        bufor += "<zones>";
        for (const auto& [strefa, centrala] : podajPrzypisania(podnumer)) {
            bufor += "<zone>";
            dopiszXML(bufor, "zone_nr", strefa);
            dopiszXML(bufor, "control_panel_nr", centrala);
            bufor += "</zone>";
        }
        bufor += "</zones>";
    }
    bufor += "</output>";
}

void Xrm::xmlWejscie(std::string& bufor, const XrmWejscie& w) const {
    const int wariant = w.podajWariant();
    bufor += "<input>";
    dopiszIdXML(bufor, kanal(podajKlucz(), w.podajNumer()));
    dopiszXML(bufor, "nr", w.podajNumer());
    dopiszXML(bufor, "variant", wariant);
    // The variant chooses the fields: 1 gives both messages, 2 gives the zone and the fault
    // message, and 3 gives the alarm message only. Any other variant writes just the number and
    // variant.
    switch (wariant) {
    case XrmWejscie::wariantAlarmuTechnicznego:
        dopiszTekstXML(bufor, "fault_message", w.tekstUszkodzenia());
        dopiszTekstXML(bufor, "tech_alarm_message", w.tekstAlarmu());
        break;
    case XrmWejscie::wariantPozarowy:
        dopiszXML(bufor, "zone", w.podajStrefe());
        dopiszTekstXML(bufor, "fault_message", w.tekstUszkodzenia());
        break;
    case XrmWejscie::wariantKontroli:
        dopiszTekstXML(bufor, "tech_alarm_message", w.tekstAlarmu());
        break;
    default:
        break;
    }
    bufor += "</input>";
}

void Xrm::zapiszXML(std::string& bufor, std::uint8_t grupy) {
    // An undeclared unit contributes nothing, whatever groups are asked for.
    if (!czyZadeklarowany()) return;
    const std::uint32_t klucz = podajKlucz();
    if ((grupy & grupaWyjsc) != 0) {
        if (wyjsciePu != 0)
            xmlWyjscie(bufor, klucz, sprzetPlyty, nrPu, wyjsciePu, wariantPu, 0, false);
        if (pk.podajTyp() > 0)
            xmlWyjscie(bufor, klucz, sprzetPlyty, nrPk, pk.podajTyp(), pk.podajWariant(),
                       podnumerPk, pk.trybPrzypisania() == Stos::trybStrefy);
    }
    if ((grupy & grupaWejsc) != 0) {
        for (const XrmWejscie& w : lk)
            if (w.podajWariant() > 0) xmlWejscie(bufor, w);
    }
    // The module element appears only when outputs are requested and the BHU is present. Its
    // subnumbers follow the same mapping as trybPodnumeru.
    if ((grupy & grupaWyjsc) != 0 && bhu.czyObecny()) {
        bufor += "<module>";
        dopiszIdXML(bufor, klucz);
        for (int n = 1; n <= XrmBhu::liczbaWyjsc; ++n) {
            const XrmWyjscie& w = bhu.wyjscie(n);
            // An output with variant 0 is skipped, although its type is not checked.
            if (w.podajWariant() == 0) continue;
            xmlWyjscie(bufor, kanal(klucz, n), sprzetBhu, n, w.podajTyp(), w.podajWariant(),
                       podnumerPierwszegoLs + n - 1, w.trybPrzypisania() == Stos::trybStrefy);
        }
        bufor += "</module>";
    }
}
