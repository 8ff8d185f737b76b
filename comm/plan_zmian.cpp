/*
 * Plans a write of what changed. It walks the reference root and the current root into object
 * lists, then compares them by IdObiektu and by block bytes. Current objects that are new or
 * differ are kept whole, and their reference entries are flagged as changed. probka picks
 * unchanged reference objects to read back, favouring in-use stack sources and then objects in
 * use, spread over kinds.
 */
#include "comm/plan_zmian.h"

#include <algorithm>
#include <map>

namespace {

// Two objects are equal only with the same number of blocks and the same written bytes in each
// pair. Function numbers and read requests are not compared.
bool teSameBloki(const ObiektKonfiguracji& a, const ObiektKonfiguracji& b) {
    return std::equal(
        a.bloki.begin(), a.bloki.end(), b.bloki.begin(), b.bloki.end(),
        [](const BlokKonfiguracji& x, const BlokKonfiguracji& y) { return x.dane == y.dane; });
}

// Takes up to `ile` of the candidates (positions in table order), spread over their kinds: each
// kind in turn gets one more while it has any left, and within a kind they lie evenly from its
// first to its last.
void rozloz(const std::vector<ObiektKonfiguracji>& obiekty,
            const std::vector<std::size_t>& kandydaci, std::size_t ile,
            std::vector<std::size_t>& wybrane) {
    std::map<int, std::vector<std::size_t>> wgRodzaju;
    for (std::size_t i : kandydaci) wgRodzaju[obiekty[i].rodzaj].push_back(i);
    std::map<int, std::size_t> przydzial;
    // In each round, every kind with candidates left gets one more, until ile is used up or no
    // kind has any left. For example, kind A with 5 candidates, kind B with 1 and ile 4: A gets 3
    // and B gets 1.
    for (bool dalej = true; dalej && ile > 0;) {
        dalej = false;
        for (const auto& [rodzaj, lista] : wgRodzaju) {
            if (ile == 0) break;
            if (przydzial[rodzaj] >= lista.size()) continue;
            ++przydzial[rodzaj];
            --ile;
            dalej = true;
        }
    }
    for (const auto& [rodzaj, lista] : wgRodzaju) {
        const std::size_t q = przydzial[rodzaj];
        for (std::size_t j = 0; j < q; ++j)
            wybrane.push_back(lista[q == 1 ? 0 : j * (lista.size() - 1) / (q - 1)]);
    }
}

} // namespace

PlanZmian::PlanZmian(Centrala& r, Centrala& c) : odniesienie(obiektyKonfiguracji(r)) {
    std::vector<ObiektKonfiguracji> biezace = obiektyKonfiguracji(c);
    std::map<IdObiektu, std::size_t> wOdniesieniu;
    for (std::size_t i = 0; i < odniesienie.size(); ++i) wOdniesieniu[odniesienie[i].id] = i;
    zmieniony.assign(odniesienie.size(), false);
    // The whole-write figures count every current object, changed or not.
    obiektyCalosci = static_cast<int>(biezace.size());
    calosc = ::ruchZapisu(biezace);
    for (ObiektKonfiguracji& o : biezace) {
        const auto it = wOdniesieniu.find(o.id);
        // An object whose id is absent from the reference is new: it always goes into the plan but
        // flags nothing. An object with a matching id and equal blocks is skipped.
        if (it != wOdniesieniu.end() && teSameBloki(odniesienie[it->second], o)) continue;
        if (it != wOdniesieniu.end()) zmieniony[it->second] = true;
        zmienione.push_back(std::move(o));
    }
}

int PlanZmian::liczbaBlokow() const {
    int n = 0;
    for (const ObiektKonfiguracji& o : zmienione) n += static_cast<int>(o.bloki.size());
    return n;
}

RuchNaLinii PlanZmian::ruchZapisu() const {
    return ::ruchZapisu(zmienione);
}

std::vector<const ObiektKonfiguracji*> PlanZmian::probka(int n) const {
    std::vector<std::size_t> wybrane;
    std::vector<std::size_t> zrodlaStosu;
    // Stack sources are the objects with a nonzero key, and only those marked in use qualify.
    for (std::size_t i = 0; i < odniesienie.size(); ++i)
        if (odniesienie[i].id.klucz != 0 && odniesienie[i].wUzyciu) zrodlaStosu.push_back(i);
    if (!zrodlaStosu.empty()) {
        wybrane.push_back(zrodlaStosu.front());
        // When there is only one such source, it is taken once.
        if (zrodlaStosu.back() != zrodlaStosu.front()) wybrane.push_back(zrodlaStosu.back());
    }
    // The remainder is recomputed at each use, because wybrane grows between the two spreads. A
    // negative n asks for nothing beyond the stack sources.
    const auto reszta = [&] {
        const std::size_t razem = static_cast<std::size_t>(std::max(n, 0));
        return razem > wybrane.size() ? razem - wybrane.size() : 0;
    };
    std::vector<std::size_t> wUzyciu, pozostale;
    for (std::size_t i = 0; i < odniesienie.size(); ++i) {
        // Changed objects are never read back, and stack sources already taken are not taken
        // twice.
        if (zmieniony[i] || std::find(wybrane.begin(), wybrane.end(), i) != wybrane.end()) continue;
        (odniesienie[i].wUzyciu ? wUzyciu : pozostale).push_back(i);
    }
    rozloz(odniesienie, wUzyciu, reszta(), wybrane);
    // In-use objects are spread first; the others only fill what remains of n.
    rozloz(odniesienie, pozostale, reszta(), wybrane);
    // Sorting puts the picks back into table order.
    std::sort(wybrane.begin(), wybrane.end());
    std::vector<const ObiektKonfiguracji*> p;
    // These pointers refer into odniesienie and stay valid only as long as the plan does.
    for (std::size_t i : wybrane) p.push_back(&odniesienie[i]);
    return p;
}
