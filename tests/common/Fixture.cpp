/*
 * Test helpers that insert rows straight into the program's databases through Dotaz, bypassing the
 * application's own forms and checks. Clubs, categories and disciplines go into the common
 * database at cestaObecne; events and entries go into the open meet at cestaZavodu, so zalozZavod,
 * which opens the meet, must run before pridejUdalost or pridejPrihlasku. Most inserters return
 * the new row's id read back as the table's highest ID, and malyZavod combines them into a small
 * sample meet.
 */
#include "Fixture.h"

#include "store/Dotaz.h"
#include "store/Seznamy.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

namespace Fixture {

// An empty name falls back to the abbreviation. The id returned is the highest in Kluby, so it is
// the new row only while inserts get the largest ID.
int pridejKlub(TData& d, const QString& zkratka, const QString& nazev) {
    Dotaz::proved(d.cestaObecne(),
                  "INSERT INTO Kluby (Zkratka, Nazev, Odstranen) VALUES (:z, :n, 0)",
                  {{"z", zkratka}, {"n", nazev.isEmpty() ? zkratka : nazev}});
    return NejvyssiID(d.cestaObecne(), "Kluby");
}

int pridejKategorii(TData& d, const QString& nazev, int typ, int rocnik,
                    const QString& bodTabulka) {
    // RocnikText stays empty for typ 0 and otherwise holds the year as text, for example typ 1
    // with rocnik 1990 gives "1990".
    Dotaz::proved(d.cestaObecne(),
                  "INSERT INTO Kategorie (Nazev, Typ, Rocnik, RocnikText, BodTabulka, Odstranena) "
                  "VALUES (:n, :t, :r, :rt, :b, 0)",
                  {{"n", nazev},
                   {"t", typ},
                   {"r", rocnik},
                   {"rt", typ == 0 ? QString() : QString::number(rocnik)},
                   {"b", bodTabulka}});
    return NejvyssiID(d.cestaObecne(), "Kategorie");
}

int pridejDisciplinu(TData& d, int delka, int stylId, int stafeta, const QString& mezicasy) {
    // A relay is written as count times leg length by integer division: 400 with stafeta 4 gives
    // "4x100", while 200 without a relay gives "200".
    const QString text =
        stafeta > 0 ? QString("%1x%2").arg(stafeta).arg(delka / stafeta) : QString::number(delka);
    const RozdelenySeznam seznam = RozdelSeznam(mezicasy);
    // A split list that RozdelSeznam cannot parse is still stored, but with a split count of 0.
    const int pocet = seznam.ok() ? seznam.pocet() : 0;
    Dotaz::proved(
        d.cestaObecne(),
        "INSERT INTO Discipliny (Delka, DelkaText, StylID, PocetMezicasu, PocetBodovanych, "
        "Mezicasy, StafetaPocet, Odstranena) VALUES (:d, :dt, :s, :pm, 0, :m, :st, 0)",
        {{"d", delka},
         {"dt", text},
         {"s", stylId},
         {"pm", pocet},
         {"m", mezicasy},
         {"st", stafeta}});
    return NejvyssiID(d.cestaObecne(), "Discipliny");
}

int zalozZavod(TData& d, const QString& nazev, int pocetDrah, int prednostRocniku, int delkaBazenu,
               int desetinnaMista) {
    ParametryZavodu p;
    p.nazev = nazev;
    // Every fixture meet gets the same dates, 17 to 19 September 2002.
    p.datumOd = QDate(2002, 9, 17);
    p.datumDo = QDate(2002, 9, 19);
    p.pocetDrah = pocetDrah;
    p.prednostRocniku = prednostRocniku;
    p.delkaBazenu = delkaBazenu;
    p.pocetDesMist = desetinnaMista;
    const int id = ZalozZavod(d, p);
    // Returns 0 when the new meet cannot be opened, so a caller gets a non-zero id only for a meet
    // ready for meet-level inserts.
    if (!d.otevriZavod(id))
        return 0;
    return id;
}

int pridejUdalost(TData& d, const Udalost& u) {
    // The id is the row count plus one, so successive calls on an empty RozpisDisciplin give 1, 2,
    // 3 in call order.
    const int id =
        Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM RozpisDisciplin").toInt() + 1;
    Dotaz q(
        d.cestaZavodu(),
        "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID, PocetZav1, PocetZav2, "
        "PocetZav3, "
        "PocetNahr1, PocetNahr2, PocetNahr3, TypDiscipliny, Rozlosovani, CasLimit, PocetMezicasu, "
        "PocetBodovanych, Mezicasy, Vynechat) VALUES (:id, :d, :k, :z1, :z2, :z3, :n1, :n2, :n3, "
        ":typ, "
        ":roz, :limit, 0, 0, '', :vyn)");
    // Parameters are bound through chained call operators, and the statement runs only at proved()
    // below.
    q("id", id)("d", u.disciplinaId)("k", u.kategorieId)("z1", u.zav[0])("z2", u.zav[1])("z3",
                                                                                         u.zav[2]);
    q("n1", u.nahr[0])("n2", u.nahr[1])("n3", u.nahr[2])("typ", u.typDiscipliny)("roz",
                                                                                 u.rozlosovani);
    q("limit", u.casLimit)("vyn", u.vynechat);
    q.proved();
    return id;
}

// Every other field takes the default value of a fresh Udalost.
int pridejUdalost(TData& d, int disciplinaId, int kategorieId) {
    Udalost u;
    u.disciplinaId = disciplinaId;
    u.kategorieId = kategorieId;
    return pridejUdalost(d, u);
}

void nastavStav(TData& d, int prihlaska, const QString& stav, int rozplavba, int draha,
                double vyslCas) {
    // Sets the state, heat, lane and result time of the entry whose ID is prihlaska.
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = :stav, Rozplavba = :rozplavba,"
                  " Draha = :draha, VyslCas = :cas WHERE ID = :ID",
                  {{"stav", stav},
                   {"rozplavba", rozplavba},
                   {"draha", draha},
                   {"cas", vyslCas},
                   {"ID", prihlaska}});
}

QStringList seznamVzoru(TData& d) {
    // Returns one "ID|Nazev|FileName" line per RDList row in ascending ID order, so tests can
    // compare whole lists.
    Dotaz q(d.cestaDiscList(), "SELECT ID, Nazev, FileName FROM RDList ORDER BY ID");
    QStringList v;
    for (q.otevri(); !q.konec(); q.dalsi())
        v << QStringLiteral("%1|%2|%3").arg(q.cislo("ID")).arg(q.text("Nazev"), q.text("FileName"));
    return v;
}

int pridejPrihlasku(TData& d, int rozpDiscId, int klubId, const QString& prijmeni,
                    const QString& jmeno, const QString& rocnik, double cas) {
    // A new entry starts with VyslRozlos '*', VyssiKolo equal to its event id, and every result
    // field zeroed or empty.
    Dotaz::proved(
        d.cestaZavodu(),
        "INSERT INTO Prihlasky (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, RozpDiscID, "
        "VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi, DiscPoradi, WP, Body1, "
        "Body2) "
        "VALUES (:k, :p, :j, :r, :c, '*', :rd, :rd, 0, 0, 0, '', 0, 0, 0, 0, 0)",
        {{"k", klubId},
         {"p", prijmeni},
         {"j", jmeno},
         {"r", rocnik},
         {"c", cas},
         {"rd", rozpDiscId}});
    return NejvyssiID(d.cestaZavodu(), "Prihlasky");
}

// Builds three clubs, two categories, three disciplines (100 in style 1, 200 in style 3 with
// splits, a 4x100 relay), one meet with three events and ten entries. It returns the meet id, or 0
// if the meet could not be opened.
int malyZavod(TData& d) {
    const int kometa = pridejKlub(d, "KOM", "Kometa Brno");
    const int slavia = pridejKlub(d, "SLA", "Slavia Praha");
    const int cesky = pridejKlub(d, "ČBU", "Plavecký klub České Budějovice");
    const int muzi = pridejKategorii(d, "Muži", 1, 1990, "M");
    const int zeny = pridejKategorii(d, "Ženy", 1, 1990, "Z");
    const int vz100 = pridejDisciplinu(d, 100, 1);
    const int p200 = pridejDisciplinu(d, 200, 3, 0, "50;100;150");
    const int stafeta = pridejDisciplinu(d, 400, 1, 4);
    // The meet is created and opened only after the common rows, and before any event or entry is
    // written to it.
    const int zavod = zalozZavod(d);
    const int e1 = pridejUdalost(d, vz100, muzi);
    const int e2 = pridejUdalost(d, p200, zeny);
    const int e3 = pridejUdalost(d, stafeta, muzi);
    pridejPrihlasku(d, e1, kometa, "Novák", "Jan", "1985", 55.12);
    pridejPrihlasku(d, e1, slavia, "Dvořák", "Petr", "1987", 54.30);
    pridejPrihlasku(d, e1, cesky, "Černý", "Tomáš", "1986", 57.01);
    // This entry is given an entry time of 1000000, far above all the others.
    pridejPrihlasku(d, e1, kometa, "Horák", "Martin", "1989", 1000000);
    pridejPrihlasku(d, e1, slavia, "Chalupa", "Karel", "1984", 56.45);
    pridejPrihlasku(d, e2, kometa, "Svobodová", "Eva", "1988", 238.50);
    pridejPrihlasku(d, e2, slavia, "Čermáková", "Lucie", "1990", 241.10);
    pridejPrihlasku(d, e2, cesky, "Malá", "Jana", "1987", 236.95);
    // A relay entry lists its four swimmers' surnames, first names and years as matching
    // ';'-separated lists.
    pridejPrihlasku(d, e3, kometa, "Novák;Horák;Beneš;Král", "Jan;Martin;Pavel;Jiří",
                    "1985;1989;1986;1988", 341.20);
    pridejPrihlasku(d, e3, slavia, "Dvořák;Chalupa;Fiala;Kříž", "Petr;Karel;Ondřej;Adam",
                    "1987;1984;1985;1986", 338.75);
    return zavod;
}

} // namespace Fixture
