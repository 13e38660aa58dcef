/*
 * Builds the meet described in ZavodSFinale.h through the fixture helpers and the program's own
 * evaluation and advancement code. Each round first goes through plavou, which writes times, lanes
 * and heat places, then through vyhodnot, which evaluates it. For heats, postup then moves the
 * best swimmers into a final's event. That order matters because a final's entries come from
 * advancement, and plavou then finds them by surname.
 */
#include "ZavodSFinale.h"

#include "Fixture.h"
#include "running/PomocVysledku.h"
#include "running/PostupDoKola.h"
#include "running/Vyhodnoceni.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QtTest>

namespace ZavodSFinale {

namespace {

struct Plavba {
    QString prijmeni, jmeno;
    int klub = 0;
    double cas = 0; // packed; negative a disqualification
    double wp = 0;
};

// The results of a round in one heat, places in the heat by time.
void plavou(TData& d, int udalost, const QList<Plavba>& plavby, const QString& rocnik) {
    // Lanes are handed out 1, 2, and so on in list order, all in heat 1.
    int draha = 1;
    for (const Plavba& p : plavby) {
        // An entry already in the event with status 'Z', as advancement leaves it, is reused;
        // otherwise a new one is made.
        QVariant id = Dotaz::hodnota(d.cestaZavodu(),
                                     "SELECT ID FROM Prihlasky WHERE RozpDiscID = :u AND "
                                     "Prijmeni = :p AND VyslRozlos = 'Z'",
                                     {{"u", udalost}, {"p", p.prijmeni}});
        if (!id.isValid())
            id = Fixture::pridejPrihlasku(d, udalost, p.klub, p.prijmeni, p.jmeno, rocnik, 100);
        Fixture::nastavStav(d, id.toInt(), "Z", 1, draha++, p.cas);
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET WP = :wp WHERE ID = :id",
                      {{"wp", p.wp}, {"id", id}});
    }
    // The heat place is 1 plus the number of strictly faster valid times; zero or negative times
    // get 0. Times 100, 100.5 and -2 give places 1, 2 and 0, and equal times share a place.
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET RozplPoradi = CASE WHEN VyslCas > 0 THEN 1 + "
                  "(SELECT COUNT(*) FROM Prihlasky J WHERE J.RozpDiscID = Prihlasky.RozpDiscID "
                  "AND J.VyslCas > 0 AND J.VyslCas < Prihlasky.VyslCas) ELSE 0 END "
                  "WHERE RozpDiscID = :u",
                  {{"u", udalost}});
}

void vyhodnot(TData& d, int udalost, int rocnik) {
    const VysledekVyhodnoceni v =
        VyhodnotUdalost(d.cestaZavodu(), Udalost(udalost, false, 1, rocnik));
    QVERIFY2(v.uspech, qPrintable(v.zprava));
}

// The best of the evaluated event advance into the next round's event cil.
void postup(TData& d, int udalost, int cil) {
    using namespace PostupDoKola;
    // Picks, from the options DalsiKola lists for the event, the next-round event whose id is cil.
    DalsiKolo k;
    for (const DalsiKolo& x : DalsiKola(d, udalost))
        if (x.id == cil)
            k = x;
    const Navrh n = Navrhni(d, udalost, k);
    QVERIFY2(n.chyba.isEmpty(), qPrintable(n.chyba));
    const Rozhodnuti r = Rozhodni(n, 0, {});
    QVERIFY2(r.chyba.isEmpty(), qPrintable(r.chyba));
    const VysledekPostupu v = Proved(d, udalost, cil, r);
    QVERIFY2(v.uspech, qPrintable(v.zprava));
}

} // namespace

Zavod zaloz(TData& d) {
    const int kom = Fixture::pridejKlub(d, "KOM", "Kometa Brno");
    const int sla = Fixture::pridejKlub(d, "SLA", "Slavia Praha");
    Zavod z;
    z.starsi = Fixture::pridejKategorii(d, "Starší žákyně", 1, 2010, "Z");
    z.mladsi = Fixture::pridejKategorii(d, "Mladší žákyně", 1, 2012, "Z");
    const int vz = Fixture::pridejDisciplinu(d, 100, 1);
    const int znak50 = Fixture::pridejDisciplinu(d, 50, 2);
    const int znak100 = Fixture::pridejDisciplinu(d, 100, 2);
    Fixture::zalozZavod(d, "Velká cena");
    // Points for places 1 to 8.
    NastavBodyZaMista(d.cestaZavodu(), {9, 7, 6, 5, 4, 3, 2, 1});

    // Creates an event of the older category with the given round type; mist goes into zav[0] and
    // is 2 for the finals.
    auto kolo = [&](int disciplina, int typ, int mist) {
        Fixture::Udalost u;
        u.disciplinaId = disciplina;
        u.kategorieId = z.starsi;
        u.typDiscipliny = typ;
        u.zav[0] = mist;
        return Fixture::pridejUdalost(d, u);
    };
    const int rozplavby = kolo(vz, 1, 0);
    const int finaleA = kolo(vz, 15, 2);
    const int finaleB = kolo(vz, 14, 2);
    const int jedine = Fixture::pridejUdalost(d, znak50, z.starsi);
    const int rozplavbyZ = kolo(znak100, 1, 0);
    const int finaleZ = kolo(znak100, 15, 2);
    const int mladsi = Fixture::pridejUdalost(d, znak50, z.mladsi);

    plavou(d, rozplavby,
           {{"Nováková", "Eva", kom, 100, 500},
            {"Svobodová", "Jana", sla, 100.5, 490},
            {"Dvořáková", "Petra", kom, 101, 480},
            {"Černá", "Lucie", sla, 101.5, 470},
            {"Malá", "Tereza", kom, 102, 460},
            {"Veselá", "Anna", sla, -2, 0}},
           "2010");
    vyhodnot(d, rozplavby, 2010);
    postup(d, rozplavby, finaleA);
    postup(d, rozplavby, finaleB);
    // The finalists' entries were made by postup, so plavou only updates them.
    plavou(d, finaleA, {{"Svobodová", "Jana", sla, 59.8, 530}, {"Nováková", "Eva", kom, 59.9, 520}},
           "2010");
    vyhodnot(d, finaleA, 2010);
    plavou(d, finaleB, {{"Černá", "Lucie", sla, 101.5, 470}, {"Dvořáková", "Petra", kom, -1, 0}},
           "2010");
    vyhodnot(d, finaleB, 2010);

    plavou(d, jedine, {{"Nováková", "Eva", kom, 35, 400}, {"Svobodová", "Jana", sla, 35.5, 390}},
           "2010");
    vyhodnot(d, jedine, 2010);

    plavou(d, rozplavbyZ,
           {{"Nováková", "Eva", kom, 110, 300}, {"Svobodová", "Jana", sla, 110.5, 290}}, "2010");
    vyhodnot(d, rozplavbyZ, 2010);
    postup(d, rozplavbyZ, finaleZ);
    // No vyhodnot follows this final, so only plavou's heat places are set for it.
    plavou(d, finaleZ, {{"Svobodová", "Jana", sla, 109, 310}, {"Nováková", "Eva", kom, 109.5, 295}},
           "2010");

    // The younger category is evaluated with its own year, 2012.
    plavou(d, mladsi, {{"Horáková", "Klára", kom, 40, 350}}, "2012");
    vyhodnot(d, mladsi, 2012);
    return z;
}

} // namespace ZavodSFinale
