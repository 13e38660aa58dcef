/*
 * Builds a reproducible large meet for benchmarks. The constructor makes a TData over the
 * temporary directory and fills the shared database with clubs, categories and disciplines. It
 * then founds and opens one meet and writes its event schedule and entries in one transaction. The
 * generator has a fixed seed, so every construction yields the same rows. vratPredLosovani and
 * zapisVysledky rewrite entry rows in place so benchmarks can reset or prepare state between runs,
 * and both rely on the meet the constructor opened.
 */
#include "VelkyZavod.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

// With PlavcuNaKlub this gives a pool of 30 × 10 = 300 swimmers per category, from which each
// event takes PrihlaskyNaUdalost.
constexpr int PocetKlubu = 30;
constexpr int PlavcuNaKlub = 10;

// typ is the kind (0 to 5), rocnik the year the category is based on, and pocetRocniku how many
// distinct birth years its swimmers get.
struct Kategorie {
    int typ;
    int rocnik;
    int pocetRocniku;
};

// Kinds 0 to 5: any age, upper limit, lower limit, one, two and three years.
const Kategorie Kategorie_[] = {{0, 1990, 15}, {1, 1995, 10}, {2, 2005, 5},
                                {3, 2008, 1},  {4, 2006, 2},  {5, 2003, 3}};

struct Plavec {
    int klub;
    QString prijmeni;
    QString jmeno;
    QString rocnik;
};

} // namespace

VelkyZavod::VelkyZavod() {
    const QString cesta = m_adresar.path() + "/";
    m_data = std::make_unique<TData>(cesta);
    TData& d = *m_data;
    // The fixed seed makes shuffles, times and withdrawals identical on every run, so timings of
    // separate runs compare.
    QRandomGenerator nahoda(2002);

    QList<int> kluby;
    {
        // Inserts all 30 clubs in one transaction, which is committed only after the loop.
        Transakce t(d.cestaObecne());
        Dotaz klub(d.cestaObecne(),
                   "INSERT INTO Kluby (Zkratka, Nazev, Odstranen) VALUES (:z, :n, 0)");
        for (int i = 1; i <= PocetKlubu; ++i) {
            klub("z", QString("KL%1").arg(i))("n", QString("Plavecký klub %1").arg(i)).proved();
            // NejvyssiID right after each insert gives that club's ID, so kluby[i] is the ID of
            // club i + 1.
            kluby << NejvyssiID(d.cestaObecne(), "Kluby");
        }
        t.potvrd();
    }
    QList<int> kategorie;
    for (const Kategorie& k : Kategorie_) {
        Dotaz::proved(d.cestaObecne(),
                      "INSERT INTO Kategorie (Nazev, Typ, Rocnik, RocnikText, BodTabulka, "
                      "Odstranena) VALUES (:n, :t, :r, :rt, 'M', 0)",
                      {{"n", QString("Kat%1").arg(k.typ)},
                       {"t", k.typ},
                       {"r", k.rocnik},
                       {"rt", QString::number(k.rocnik)}});
        // kategorie[k] is the ID of Kategorie_[k], because both are filled in the same order.
        kategorie << NejvyssiID(d.cestaObecne(), "Kategorie");
    }
    QList<int> discipliny;
    // i / 5 gives length 100 for i 0 to 4 and 200 for i 5 to 9, and i % 5 gives styles 1 to 5; for
    // example, i = 7 gives 200 m of style 3.
    for (int i = 0; i < 10; ++i) {
        Dotaz::proved(d.cestaObecne(),
                      "INSERT INTO Discipliny (Delka, DelkaText, StylID, PocetMezicasu, "
                      "PocetBodovanych, Mezicasy, StafetaPocet, Odstranena) "
                      "VALUES (:d, :dt, :s, 0, 0, '', 0, 0)",
                      {{"d", 100 * (1 + i / 5)},
                       {"dt", QString::number(100 * (1 + i / 5))},
                       {"s", 1 + i % 5}});
        discipliny << NejvyssiID(d.cestaObecne(), "Discipliny");
    }

    ParametryZavodu p;
    p.nazev = "Velká cena";
    p.datumOd = QDate(2024, 6, 1);
    p.datumDo = QDate(2024, 6, 2);
    p.pocetDrah = 8;
    p.prednostRocniku = 1;
    const int id = ZalozZavod(d, p);
    // Everything below writes to the meet's database, so an unopened meet aborts the process.
    if (!d.otevriZavod(id))
        qFatal("Závod nelze založit");

    // Ten swimmers of each club in each category.
    QList<QList<Plavec>> plavci(int(std::size(Kategorie_)));
    for (int k = 0; k < int(std::size(Kategorie_)); ++k) {
        const Kategorie& kat = Kategorie_[k];
        // Kind 1 counts years down from rocnik: 1995 with 10 years gives 1986 to 1995. The other
        // kinds count up, so kind 5 gives 2003 to 2005.
        const int prvniRok = kat.typ == 1 ? kat.rocnik - kat.pocetRocniku + 1 : kat.rocnik;
        // Swimmer i of a club gets year prvniRok + i % pocetRocniku, so each club's ten swimmers
        // cycle through the category's years.
        for (int klub = 0; klub < PocetKlubu; ++klub)
            for (int i = 0; i < PlavcuNaKlub; ++i)
                plavci[k].append({kluby[klub], QString("Příjmení%1_%2").arg(klub).arg(i),
                                  QString("Jméno%1").arg(k),
                                  QString::number(prvniRok + i % kat.pocetRocniku)});
    }

    // One transaction for all 120 events and 6,000 entries; the two prepared queries are reused
    // for every row.
    Transakce t(d.cestaZavodu());
    Dotaz udalost(d.cestaZavodu(),
                  "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID, PocetZav1, "
                  "PocetZav2, PocetZav3, PocetNahr1, PocetNahr2, PocetNahr3, TypDiscipliny, "
                  "Rozlosovani, CasLimit, PocetMezicasu, PocetBodovanych, Mezicasy, Vynechat) "
                  "VALUES (:id, :d, :k, :z1, :z2, :z3, :n1, :n2, :n3, 0, :roz, :limit, 0, 0, "
                  "'', 0)");
    Dotaz prihlaska(d.cestaZavodu(),
                    "INSERT INTO Prihlasky (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                    "RozpDiscID, VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi, "
                    "DiscPoradi, WP, Body1, Body2) VALUES (:k, :p, :j, :r, :c, :s, :rd, :rd, 0, "
                    "0, 0, '', 0, 0, 0, 0, 0)");
    for (int u = 1; u <= PocetUdalosti; ++u) {
        // Events cycle through the six categories: u = 1, 7, 13 … use category 0.
        const int k = (u - 1) % int(std::size(Kategorie_));
        const Kategorie& kat = Kategorie_[k];
        // Every 20th event (20, 40, …) is a club-team event and gets draw type -1.
        const bool druzstva = u % 20 == 0;
        int zav[3] = {0, 0, 0}, nahr[3] = {0, 0, 0};
        // Events with u % 10 == 9 (9, 19, …) get draw type 3; none of them is a team event,
        // because those have u % 10 == 0.
        int rozlosovani = druzstva ? -1 : (u % 10 == 9 ? 3 : 0);
        double limit = 0;
        // u % 10 picks the acceptance rule. Rests 5 and 6 get a 65.00 time limit, 7 gets a limit
        // of 1000000, and 8 gets neither quotas nor limit. The rest get quotas.
        switch (u % 10) {
        case 5:
        case 6:
            limit = 65.00; // about half the entries are within it
            break;
        case 7:
            limit = 1000000;
            break;
        case 8:
            break; // everybody
        default:
            // There are only three quota columns, so at most three years get places. A 15-year
            // category gets 8 + 2 reserves in each of three years, and a one-year category gets 24
            // + 2.
            for (int r = 0; r < qMin(kat.pocetRocniku, 3); ++r) {
                zav[r] = 24 / qMin(kat.pocetRocniku, 3);
                nahr[r] = 2;
            }
        }
        // (u - 1) / 12 assigns disciplines in blocks of 12: events 1 to 12 use discipline 0, and
        // events 109 to 120 use discipline 9.
        udalost("id", u)("d", discipliny[(u - 1) / 12])("k", kategorie[k]);
        udalost("z1", zav[0])("z2", zav[1])("z3", zav[2]);
        udalost("n1", nahr[0])("n2", nahr[1])("n3", nahr[2]);
        udalost("roz", rozlosovani)("limit", limit).proved();

        // Fifty swimmers of the category; a club team is numbered 1, 2, ... within its club.
        QList<Plavec> vyber = plavci[k];
        // Shuffles a copy of the category's 300 swimmers; only the first PrihlaskyNaUdalost are
        // entered.
        std::shuffle(vyber.begin(), vyber.end(), nahoda);
        // Only the chosen entries are sorted, so that each club's teams come one after another.
        if (druzstva)
            std::sort(vyber.begin(), vyber.begin() + PrihlaskyNaUdalost,
                      [](const Plavec& a, const Plavec& b) { return a.klub < b.klub; });
        // In team events cas holds the team's number within its club (1, 2, …) rather than a time.
        QHash<int, int> cisloVKlubu;
        for (int i = 0; i < PrihlaskyNaUdalost; ++i) {
            const Plavec& pl = vyber[i];
            double cas;
            if (druzstva)
                cas = ++cisloVKlubu[pl.klub];
            else if (nahoda.bounded(50) == 0)
                cas = 1000000;
            else
                cas = 50 + nahoda.bounded(2000) / 100.0;
            // About one entry in 50 is marked "O", the rest "*".
            const QString stav = nahoda.bounded(50) == 0 ? "O" : "*";
            prihlaska("k", pl.klub)("p", pl.prijmeni)("j", pl.jmeno)("r", pl.rocnik);
            // :rd is bound to u and fills both RozpDiscID and VyssiKolo.
            prihlaska("c", cas)("s", stav)("rd", u).proved();
        }
    }
    t.potvrd();
}

VelkyZavod::~VelkyZavod() {
    // Releases the TData before disconnecting every database. m_adresar is destroyed after this
    // body, so the directory is removed only after both.
    m_data.reset();
    Databaze::odpojVse();
}

// Entries marked "O" keep their status.
void VelkyZavod::vratPredLosovani() {
    Dotaz::proved(m_data->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = '*', Rozplavba = 0, Draha = 0 "
                  "WHERE VyslRozlos <> 'O'");
}

// ROW_NUMBER numbers each event's entries 1 to 50 by ID. With n = 25, rn 1 to 25 become "Z", and
// rn 40 gets no result because it exceeds n. rn 25 gets 100 + 25 × 0.37 = 109.25 and WP 800 − 25 ×
// 7.31 = 617.25. Body1 (9 − rn for rn ≤ 8) and Body2 (4 − rn for rn ≤ 3) do not depend on n.
void VelkyZavod::zapisVysledky(int naUdalost) {
    Dotaz::proved(m_data->cestaZavodu(),
                  "UPDATE Prihlasky SET "
                  "VyslRozlos = CASE WHEN r.rn <= :n THEN 'Z' ELSE '*' END, "
                  "VyslCas = CASE WHEN r.rn > :n THEN 0 WHEN r.rn % 40 = 0 THEN -(r.rn % 18 + 1) "
                  "ELSE 100 + r.rn * 0.37 END, "
                  "DiscPoradi = CASE WHEN r.rn <= :n AND r.rn % 40 <> 0 THEN r.rn ELSE 0 END, "
                  "WP = CASE WHEN r.rn <= :n AND r.rn % 40 <> 0 THEN 800 - r.rn * 7.31 ELSE 0 END, "
                  "Body1 = CASE WHEN r.rn <= 8 THEN 9 - r.rn ELSE 0 END, "
                  "Body2 = CASE WHEN r.rn <= 3 THEN 4 - r.rn ELSE 0 END, "
                  "Mezicasy = CASE WHEN r.rn <= :n AND r.rn % 3 = 0 THEN '29,85; 1:02,11' "
                  "ELSE '' END "
                  "FROM (SELECT ID, ROW_NUMBER() OVER (PARTITION BY RozpDiscID ORDER BY ID) AS rn "
                  "FROM Prihlasky) AS r WHERE Prihlasky.ID = r.ID",
                  {{"n", naUdalost}});
}
