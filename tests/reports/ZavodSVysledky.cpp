/*
 * Builds a small meet with written results for the results reports, and sets result fields on
 * single entries. `zaloz` first writes a list of disqualification reasons beside the program. It
 * then adds clubs, categories, disciplines and six events, and enters swimmers under one Transakce
 * confirmed at the end. Each entry goes through `start`, which creates it and seeds it. `nastav`
 * then overwrites its time, place, WP, both point fields and split times directly with SQL,
 * bypassing any evaluation.
 */
#include "ZavodSVysledky.h"

#include "Fixture.h"
#include "PomocSestav.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QFile>

namespace ZavodSVysledky {

void nastav(TData& d, int prihlaska, double vyslCas, int discPoradi, double wp, double body1,
            double body2, const QString& mezicasy) {
    // A null `mezicasy`, the default, is stored as an empty string rather than as NULL.
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslCas = :c, DiscPoradi = :dp, WP = :wp, Body1 = :b1, "
                  "Body2 = :b2, Mezicasy = :m WHERE ID = :id",
                  {{"c", vyslCas},
                   {"dp", discPoradi},
                   {"wp", wp},
                   {"b1", body1},
                   {"b2", body2},
                   {"m", mezicasy.isNull() ? QStringLiteral("") : mezicasy},
                   {"id", prihlaska}});
}

Kategorie zaloz(TData& d) {
    // Each line of the file is one disqualification reason; Truncate replaces any earlier content.
    QFile duvody(d.cestaProgramu() + "diskvalifikace.dat");
    // If the file cannot be opened, nothing is written and setup goes on without the reasons.
    if (duvody.open(QIODevice::WriteOnly | QIODevice::Truncate))
        duvody.write("Předčasný start\n2. Nedohmátnutí obrátky\n3.Nedohmátnutí cíle\n"
                     "Nepovolená obrátka\nPonoření. Celé tělo\n");
    duvody.close();

    const int duk = Fixture::pridejKlub(d, "DUK", "Dukla Praha");
    const int kom = Fixture::pridejKlub(d, "KOM", "Kometa Brno");
    const int oly = Fixture::pridejKlub(d, "OLY", "Olymp Praha");
    const int sla = Fixture::pridejKlub(d, "SLA", "Slavia Praha");
    const int zab = Fixture::pridejKlub(d, "ZAB", "Žabiny Brno");
    Kategorie k;
    k.zaci = Fixture::pridejKategorii(d, "Žáci", 1, 2010);
    k.dorost = Fixture::pridejKategorii(d, "Dorost", 1, 2008);
    k.muzi = Fixture::pridejKategorii(d, "Muži", 1, 1990);
    const int vz = Fixture::pridejDisciplinu(d, 100, 1);
    const int prsa = Fixture::pridejDisciplinu(d, 100, 3);
    const int stafeta = Fixture::pridejDisciplinu(d, 400, 1, 4);
    const int znak = Fixture::pridejDisciplinu(d, 50, 2);
    Fixture::zalozZavod(d, "Velká cena");

    Transakce t(d.cestaZavodu());
    // The events get IDs 1 to 6 in this order, and `start` below refers to them by those numbers.
    Fixture::pridejUdalost(d, vz, k.zaci);
    Fixture::pridejUdalost(d, prsa, k.zaci);
    Fixture::pridejUdalost(d, stafeta, k.zaci);
    Fixture::pridejUdalost(d, vz, k.dorost);
    Fixture::pridejUdalost(d, znak, k.zaci);
    Fixture::Udalost vynechana;
    vynechana.disciplinaId = vz;
    vynechana.kategorieId = k.muzi;
    // This event is marked to be left out, but it still receives an entry with a full result.
    vynechana.vynechat = true;
    Fixture::pridejUdalost(d, vynechana);

    auto start = [&](int udalost, int klub, const QString& prijmeni, const QString& jmeno,
                     const QString& rocnik, const QString& status = "Z") {
        // Every entry is created with 70 as its entry time, whatever its later result.
        const int id = Fixture::pridejPrihlasku(d, udalost, klub, prijmeni, jmeno, rocnik, 70);
        PomocSestav::nastavLos(d, id, status, 1, 1);
        return id;
    };
    // 1. 100 VZ Žáci
    nastav(d, start(1, kom, "Novák", "Adam", "2010"), 102.5, 1, 512.3, 16, 9, "30,12");
    // Same time, place 1 and WP as Novák, so the two share first place.
    nastav(d, start(1, sla, "Svoboda", "Bedřich", "2011"), 102.5, 1, 512.3, 5.3, 9);
    nastav(d, start(1, zab, "Dvořák", "Cyril", "2010"), 103, 3, 500, 8.3, 7);
    nastav(d, start(1, duk, "Černý", "Emil", "2011"), 104, 4, 480, 4, 7);
    nastav(d, start(1, duk, "Hrubý", "Hugo", "2011"), 104.5, 5, 480, 6, 6);
    // The three negative times that follow get no place, WP or points; these are the three
    // disqualified entries.
    nastav(d, start(1, kom, "Král", "Dušan", "2011"), -2, 0, 0, 0, 0, "31,50");
    nastav(d, start(1, sla, "Malý", "Filip", "2010"), -99);
    nastav(d, start(1, zab, "Beneš", "Gustav", "2011"), -5);
    // Status "N" and no `nastav`: this entry keeps no result and serves as the reserve.
    start(1, oly, "Pomalý", "Olda", "2010", "N");
    // 2. 100 P Žáci, swum but not evaluated; a result without points
    nastav(d, start(2, kom, "Zelený", "Jan", "2010"), 115);
    // A WP but place 0 and no points.
    nastav(d, start(2, sla, "Adámek", "Petr", "2011"), 114, 0, 520);
    nastav(d, start(2, sla, "Malý", "Filip", "2010"), 116, 0, 470);
    // 3. 4x100 VZ Žáci
    nastav(d,
           start(3, kom, "Novák;Král;Dvořák;Beneš", "Adam;Dušan;Ota;Petr", "2010;2011;2010;2011"),
           300, 1, 300, 14, 0);
    nastav(
        d,
        start(3, sla, "Svoboda;Malý;Adámek;Horák", "Bedřich;Filip;Petr;Jan", "2011;2010;2011;2010"),
        310, 2, 250, 5.3, 0);
    // 4. 100 VZ Dorost: the same swimmer with the same points as in 1.
    nastav(d, start(4, kom, "Novák", "Adam", "2010"), 102.5, 1, 512.3, 9, 3);
    nastav(d, start(4, duk, "Dlouhý", "Karel", "2008"), 106, 2, 450, 7, 9);
    // 5. 50 Z Žáci
    nastav(d, start(5, sla, "Svoboda", "Bedřich", "2011"), 31, 1, 530, 5.3, 9);
    nastav(d, start(5, zab, "Dvořák", "Cyril", "2010"), 32, 2, 500, 7.6, 9);
    // 6. left out
    nastav(d, start(6, kom, "Vynechaný", "Jan", "1990"), 100, 1, 600, 9, 0);
    t.potvrd();
    // Returns the three category IDs; the disciplines and events are reached by their IDs.
    return k;
}

} // namespace ZavodSVysledky
