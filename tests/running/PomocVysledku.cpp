/*
 * Sets up a meet whose single event already has swum results and reads back what the evaluation
 * stored. Entries and the place points table are written straight into the meet database.
 * ZalozZavodSVysledky must run first, because NastavBodyZaMista, PridejVysledek and Vysledek all
 * work on the directory, club and event it returns. Vysledek reads one entry's time, WP, place in
 * the event and both point columns.
 */
#include "PomocVysledku.h"

#include "Fixture.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

ZavodSVysledky ZalozZavodSVysledky(TData& d, int typKategorie, int rocnik, int stafeta, int delka,
                                   int styl, const QString& bodTabulka) {
    ZavodSVysledky z;
    z.klub = Fixture::pridejKlub(d, QStringLiteral("KOM"));
    const int kategorie =
        Fixture::pridejKategorii(d, QStringLiteral("Kat"), typKategorie, rocnik, bodTabulka);
    const int disciplina = Fixture::pridejDisciplinu(d, delka, styl, stafeta);
    Fixture::zalozZavod(d, QStringLiteral("Velká cena"), 10, 0, 25, 2);
    // adresar is taken only after zalozZavod, from the meet it has just set up.
    z.adresar = d.cestaZavodu();
    z.udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    return z;
}

void NastavBodyZaMista(const QString& adresar, const QList<int>& kategorie,
                       const QList<int>& subkategorie) {
    Transakce t(adresar);
    // The old rows go first, so the table holds exactly the places given here. All writes share
    // one transaction, which potvrd commits at the end.
    Dotaz::proved(adresar, QStringLiteral("DELETE FROM UmisteniBody"));
    // The loop runs to the longer list, and QList::value gives 0 past a list's end. For example,
    // {10, 8, 6} with no subcategory points writes (1, 10, 0), (2, 8, 0), (3, 6, 0).
    for (qsizetype i = 0; i < qMax(kategorie.size(), subkategorie.size()); ++i)
        Dotaz::proved(adresar, QStringLiteral("INSERT INTO UmisteniBody VALUES (:u, :k, :s)"),
                      {{QStringLiteral("u"), int(i) + 1},
                       {QStringLiteral("k"), kategorie.value(i)},
                       {QStringLiteral("s"), subkategorie.value(i)}});
    t.potvrd();
}

int PridejVysledek(TData& d, const ZavodSVysledky& z, int rozplavba, int draha, double cas,
                   int poradi, const QString& rocnik) {
    // The counter is shared by every call in the test process, so each entry gets a new surname
    // (Plavec1, Plavec2 and so on), even across meets.
    static int cislo = 0;
    const int id =
        Fixture::pridejPrihlasku(d, z.udalost, z.klub, QStringLiteral("Plavec%1").arg(++cislo),
                                 QStringLiteral("Jan"), rocnik, 60.0);
    Dotaz::proved(z.adresar,
                  QStringLiteral("UPDATE Prihlasky SET VyslRozlos = 'Z', Rozplavba = :r, "
                                 "Draha = :d, VyslCas = :c, RozplPoradi = :p WHERE ID = :id"),
                  {{QStringLiteral("r"), rozplavba},
                   {QStringLiteral("d"), draha},
                   {QStringLiteral("c"), cas},
                   {QStringLiteral("p"), poradi},
                   {QStringLiteral("id"), id}});
    return id;
}

DisciplinaVysledku Udalost(int id, bool stafeta, int katTyp, int katRocnik) {
    DisciplinaVysledku u;
    u.id = id;
    u.stafeta = stafeta;
    u.katTyp = katTyp;
    u.katRocnik = katRocnik;
    return u;
}

StavVysledku Vysledek(const QString& adresar, int id) {
    Dotaz q(adresar, QStringLiteral("SELECT VyslCas, WP, DiscPoradi, Body1, Body2 FROM Prihlasky "
                                    "WHERE ID = :id"));
    q(QStringLiteral("id"), id).otevri();
    return {q.desetinne(QStringLiteral("VyslCas")), q.desetinne(QStringLiteral("WP")),
            q.cislo(QStringLiteral("DiscPoradi")), q.desetinne(QStringLiteral("Body1")),
            q.desetinne(QStringLiteral("Body2"))};
}
