/*
 * Builds the export fixture described in the header. It writes into the register and the open meet
 * through Fixture and direct SQL. zalozRegistr must come before zalozRozpis, because the schedule
 * looks its categories and disciplines up in the register. zaloz then places entries by event
 * numbers 1 to 4, which holds only because zalozRozpis adds the four events in that order to an
 * empty schedule. After Fixture creates each entry, UPDATE statements set its state, heat, lane,
 * time, place, points and splits.
 */
#include "ZavodKExportu.h"

#include "Fixture.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace ZavodKExportu {

namespace {
// Looks up the club's ID by its short name in the register.
int klub(TData& d, const QString& zkratka) {
    return Dotaz::hodnota(d.cestaObecne(), "SELECT ID FROM Kluby WHERE Zkratka = :z",
                          {{"z", zkratka}})
        .toInt();
}

// Heat and lane default to 0 for entries that are not drawn into a heat.
int prihlaska(TData& d, int udalost, int klubId, const QString& prijmeni, const QString& jmeno,
              const QString& rocnik, double cas, const QString& stav, int rozplavba = 0,
              int draha = 0) {
    const int id = Fixture::pridejPrihlasku(d, udalost, klubId, prijmeni, jmeno, rocnik, cas);
    // The state letter goes into VyslRozlos. Heat and lane are written in the same statement, even
    // when they are 0.
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = :s, Rozplavba = :r, Draha = :dr "
                  "WHERE ID = :id",
                  {{"s", stav}, {"r", rozplavba}, {"dr", draha}, {"id", id}});
    return id;
}

// A default, null mezicasy is stored as an empty string rather than NULL.
void vysledek(TData& d, int id, double cas, int poradi, double wp, const QString& mezicasy = {}) {
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslCas = :c, DiscPoradi = :p, WP = :wp, Mezicasy = :m "
                  "WHERE ID = :id",
                  {{"c", cas},
                   {"p", poradi},
                   {"wp", wp},
                   {"m", mezicasy.isNull() ? QStringLiteral("") : mezicasy},
                   {"id", id}});
}
} // namespace

void zalozRegistr(TData& d) {
    Fixture::pridejKlub(d, "KOM", "Kometa \"Delfín\" & syn Brno");
    Fixture::pridejKlub(d, "SLA", "Slavia Praha");
    Fixture::pridejKategorii(d, "Žáci", 4, 1990, "M");
    Fixture::pridejKategorii(d, "Ženy", 1, 1989, "Z");
    Fixture::pridejKategorii(d, "Štafety", 0, 0, "V");
    // The trailing arguments follow Fixture::pridejDisciplinu's parameter order. The relay below
    // passes 4 and the split list "50;100;150".
    Fixture::pridejDisciplinu(d, 100, 1, 0, "50");
    Fixture::pridejDisciplinu(d, 100, 2);
    Fixture::pridejDisciplinu(d, 200, 1, 4, "50;100;150");
}

int zalozRozpis(TData& d, const QString& nazev) {
    const int zavod = Fixture::zalozZavod(d, nazev, 8);
    Dotaz::proved(d.cestaZavody(), "UPDATE Zavody SET Misto = 'Brno' WHERE ID = :id",
                  {{"id", zavod}});
    d.obnovZavod();
    const auto id = [&](const QString& tabulka, const QString& sloupec, const QString& hodnota) {
        return Dotaz::hodnota(d.cestaObecne(),
                              QString("SELECT ID FROM %1 WHERE %2 = :h").arg(tabulka, sloupec),
                              {{"h", hodnota}})
            .toInt();
    };
    const int zaci = id("Kategorie", "Nazev", "Žáci");
    const int zeny = id("Kategorie", "Nazev", "Ženy");
    const int stafety = id("Kategorie", "Nazev", "Štafety");
    // The lookup concatenates DelkaText with StylID. For example, "100" with style 1 gives "1001",
    // and the relay "4x50" with style 1 gives "4x501". This works only while each such string is
    // unique in the register.
    const int vz = id("Discipliny", "DelkaText || StylID", "1001");
    const int z = id("Discipliny", "DelkaText || StylID", "1002");
    const int st = id("Discipliny", "DelkaText || StylID", "4x501");
    Fixture::pridejUdalost(d, vz, zaci);
    Fixture::pridejUdalost(d, z, zeny);
    Fixture::pridejUdalost(d, st, stafety);
    Fixture::Udalost finale;
    finale.disciplinaId = vz;
    finale.kategorieId = zaci;
    finale.typDiscipliny = 15;
    Fixture::pridejUdalost(d, finale);
    // IDs 1 and 4 are the two rounds of 100 VZ Žáci, and ID 3 is the relay. These IDs again rely
    // on the order in which the events were added.
    Dotaz::proved(d.cestaZavodu(), "UPDATE RozpisDisciplin SET Mezicasy = '50', PocetMezicasu = 1 "
                                   "WHERE ID IN (1, 4)");
    Dotaz::proved(d.cestaZavodu(), "UPDATE RozpisDisciplin SET Mezicasy = '50;100;150', "
                                   "PocetMezicasu = 3 WHERE ID = 3");
    return zavod;
}

Prihlasky zaloz(TData& d) {
    zalozRegistr(d);
    zalozRozpis(d, "Velká cena");
    Prihlasky p;
    p.kom = klub(d, "KOM");
    p.sla = klub(d, "SLA");
    p.novak = prihlaska(d, 1, p.kom, "Novák", "Jan", "1990", 105.5, "Z", 1, 4);
    // The surname and first name contain ', &, " and <, and the entry time is the large value
    // 1000000.
    p.obrien = prihlaska(d, 1, p.sla, "O'Brien & \"Kid\"", "Šimon <Š>", "1991", 1000000, "Z", 1, 5);
    p.dvorak = prihlaska(d, 1, p.kom, "Dvořák", "Petr", "1991", 107.0, "Z", 1, 3);
    p.cerny = prihlaska(d, 1, p.sla, "Černý", "Ota", "1990", 110.0, "Z", 2, 4);
    p.benes = prihlaska(d, 1, p.kom, "Beneš", "Karel", "1991", 108.0, "Z", 2, 5);
    p.kral = prihlaska(d, 1, p.kom, "Král", "Adam", "1990", 109.0, "O");
    p.maly = prihlaska(d, 1, p.sla, "Malý", "Jiří", "1991", 111.0, "N");
    vysledek(d, p.novak, 104.12, 1, 512.6, "31,05");
    vysledek(d, p.obrien, 105.00, 2, 480.4);
    vysledek(d, p.benes, 106.20, 3, 450);
    // Dvořák keeps a negative stored time, place 0 and no points, but still has a 50 m split.
    vysledek(d, p.dvorak, -2, 0, 0, "32,00");
    // VyssiKolo points Novák's heat entry at event 4, the final, where he also gets a separate
    // entry at the end.
    Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET VyssiKolo = 4 WHERE ID = :id",
                  {{"id", p.novak}});

    p.svobodova = prihlaska(d, 2, p.kom, "Svobodová", "Eva", "1985", 115.3, "Z", 1, 4);
    p.nova = prihlaska(d, 2, p.sla, "Nová", "Lucie", "1988", 120.0, "*");

    // A named relay keeps its four members as semicolon-separated lists, in the same order across
    // surnames, first names and years.
    p.stafetaKom = prihlaska(d, 3, p.kom, "Novák;Dvořák;Beneš;Král", "Jan;Petr;Karel;Adam",
                             "1990;1991;1991;1990", 212.0, "Z", 1, 3);
    // SLA's relay has only the club name as its name, with no members and no years.
    p.stafetaSla = prihlaska(d, 3, p.sla, "Slavia Praha", "", "", 1000000, "Z", 1, 4);
    vysledek(d, p.stafetaKom, 330.50, 1, 300, "30,10; 1:02,50; 1:35,70");
    vysledek(d, p.stafetaSla, 335.00, 2, 280);

    // The final entry uses Novák's heat time of 104.12 as its entry time.
    p.novakFinale = prihlaska(d, 4, p.kom, "Novák", "Jan", "1990", 104.12, "Z", 1, 4);
    return p;
}

} // namespace ZavodKExportu
