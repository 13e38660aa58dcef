/*
 * Builds a small meet with two clubs, one category and three events, then enters the same two
 * swimmers in each event. Clubs, category, disciplines and the meet are created first; the events
 * and entries are then written under one Transakce that is confirmed only after the last entry.
 * The first two events share discipline and category and differ only in their round type (1, then
 * 15). The `plave` helper creates an entry, seeds it in heat 1 and writes its place and WP.
 */
#include "ZavodSKoly.h"

#include "Fixture.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace ZavodSKoly {

int zaloz(TData& d) {
    const int kom = Fixture::pridejKlub(d, "KOM", "Kometa Brno");
    const int sla = Fixture::pridejKlub(d, "SLA", "Slavia Praha");
    const int kategorie = Fixture::pridejKategorii(d, "Starší žákyně", 1, 2010, "Z");
    const int vz = Fixture::pridejDisciplinu(d, 100, 1);
    const int znak = Fixture::pridejDisciplinu(d, 50, 2);
    Fixture::zalozZavod(d, "Velká cena");

    // The entries below refer to events by the literal IDs 1, 2 and 3, so the events must be added
    // in this order.
    Transakce t(d.cestaZavodu());
    Fixture::Udalost u;
    u.disciplinaId = vz;
    u.kategorieId = kategorie;
    u.typDiscipliny = 1;
    Fixture::pridejUdalost(d, u);
    // `u` is reused, so the second event keeps the first one's discipline and category and changes
    // only its round type.
    u.typDiscipliny = 15;
    Fixture::pridejUdalost(d, u);
    Fixture::pridejUdalost(d, znak, kategorie);

    auto plave = [&](int udalost, int klub, const QString& prijmeni, const QString& jmeno,
                     int draha, double cas, int discPoradi, double wp) {
        const int id = Fixture::pridejPrihlasku(d, udalost, klub, prijmeni, jmeno, "2010", cas);
        Fixture::nastavStav(d, id, "Z", 1, draha, cas);
        Dotaz::proved(d.cestaZavodu(),
                      "UPDATE Prihlasky SET DiscPoradi = :dp, WP = :wp WHERE ID = :id",
                      {{"dp", discPoradi}, {"wp", wp}, {"id", id}});
    };
    plave(1, kom, "Nováková", "Eva", 4, 110.5, 1, 520);
    plave(1, sla, "Svobodová", "Jana", 5, 111, 2, 510);
    // Place 0 for both swimmers here, although their WP is the highest of all entries.
    plave(2, kom, "Nováková", "Eva", 4, 109.9, 0, 540);
    plave(2, sla, "Svobodová", "Jana", 5, 110.2, 0, 530);
    plave(3, kom, "Nováková", "Eva", 4, 35, 1, 500);
    plave(3, sla, "Svobodová", "Jana", 5, 35.5, 2, 490);
    t.potvrd();
    return kategorie;
}

} // namespace ZavodSKoly
