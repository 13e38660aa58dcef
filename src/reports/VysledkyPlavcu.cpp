/*
 * Collects a register swimmer's starts in two passes. The first takes the entries linked to any of
 * the swimmer's IDs. The second adds the club's unlinked entries whose member matches by name and
 * year. The set of found IDs keeps the first pass's entries from being added again, and a final
 * sort orders everything by event, then entry ID.
 */
#include "reports/VysledkyPlavcu.h"

#include "entries/RepozitarPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "store/Cesky.h"

#include <QSet>
#include <algorithm>

namespace {
bool stejne(const QString& a, const QString& b) {
    // Both sides are trimmed and upper-cased with the Czech locale, so " novák" equals "NOVÁK".
    return Cesky::locale().toUpper(a.trimmed()) == Cesky::locale().toUpper(b.trimmed());
}
} // namespace

QList<Prihlaska> StartyPlavce(const RepozitarPrihlasek& prihlasky, const RepozitarPlavcu& plavci,
                              const Plavec& plavec) {
    QList<Prihlaska> starty = prihlasky.sPlavci(plavci.totozni(plavec.id));
    QSet<int> nalezene;
    for (const Prihlaska& p : std::as_const(starty))
        nalezene.insert(p.id);
    // The year is compared as text with the member's trimmed year, e.g. 2010 becomes "2010".
    const QString rok = QString::number(plavec.rocnik);
    for (const Prihlaska& p : prihlasky.klubu(plavec.klubId)) {
        if (nalezene.contains(p.id))
            continue;
        // Only members with plavecId 0 are matched. The break stops at the first match, so a relay
        // naming the swimmer is appended once.
        for (const ClenPrihlasky& c : p.clenove())
            if (c.plavecId == 0 && c.rocnik.trimmed() == rok &&
                stejne(c.prijmeni, plavec.prijmeni) && stejne(c.jmeno, plavec.jmeno)) {
                starty.append(p);
                break;
            }
    }
    std::sort(starty.begin(), starty.end(), [](const Prihlaska& a, const Prihlaska& b) {
        // Event first, entry ID second, so starts of one event stay in order of entry.
        return std::pair(a.rozpDiscId, a.id) < std::pair(b.rozpDiscId, b.id);
    });
    return starty;
}
