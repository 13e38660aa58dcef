/*
 * Collects the prize places of a meet. It first lists the chosen events that are not left out,
 * then walks them race by race. A single event reads its placed entries straight from Prihlasky. A
 * race in rounds waits until every round is evaluated, then takes its ranking from
 * VyhodnoceniZavodu and re-reads each entry by id. All rounds of a race go into videne, so each
 * race is handled once.
 */
#include "reports/UmisteniZavodu.h"

#include "entries/RepozitarPrihlasek.h"
#include "running/Vyhodnoceni.h"
#include "running/VyhodnoceniZavodu.h"
#include "store/Dotaz.h"

#include <QSet>

namespace {
// The shared column list; each caller appends the rest of the WHERE clause after the trailing "AND
// ".
const QString PoleUmisteni =
    QStringLiteral("SELECT P.ID, P.KlubID, P.Prijmeni, P.Jmeno, P.Rocnik, P.VyslCas, "
                   "P.DiscPoradi, RD.KategorieID FROM Prihlasky P, RozpisDisciplin RD "
                   "WHERE P.RozpDiscID = RD.ID AND ");

// Builds one place from the current row of q. The event and the place come from the caller,
// because a race in rounds reports under its last round and its overall place.
UmisteniVZavode umisteni(const Dotaz& q, int udalost, int misto) {
    UmisteniVZavode u;
    u.prihlaska = q.cislo("ID");
    u.udalost = udalost;
    u.kategorie = q.cislo("KategorieID");
    u.klub = q.cislo("KlubID");
    u.misto = misto;
    u.prijmeni = q.text("Prijmeni");
    u.jmeno = q.text("Jmeno");
    u.rocnik = q.text("Rocnik");
    u.cas = q.desetinne("VyslCas");
    return u;
}
} // namespace

QList<UmisteniVZavode> UmisteniZavodu(const QString& adresarZavodu, const QString& podminkaRozpisu,
                                      int doMista) {
    Dotaz udalosti(adresarZavodu,
                   QStringLiteral("SELECT RD.ID FROM RozpisDisciplin RD WHERE RD.Vynechat = 0 "
                                  "AND ") +
                       podminkaRozpisu + QStringLiteral(" ORDER BY RD.ID"));
    udalosti.otevri();
    QList<int> ids;
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi())
        ids << udalosti.cislo("ID");

    // Prepared once and reopened per event with new parameters. It keeps only competing entries
    // with a positive time and a place from 1 to doMista, in an event that is evaluated.
    Dotaz jedna(adresarZavodu, PoleUmisteni + QStringLiteral("P.RozpDiscID = :ID AND ") +
                                   RepozitarPrihlasek::podminkaStavu(
                                       {StavPrihlasky::Zavodnik}, QStringLiteral("P.VyslRozlos")) +
                                   QStringLiteral(" AND P.VyslCas > 0 AND P.DiscPoradi BETWEEN 1 "
                                                  "AND :Do AND NOT ") +
                                   PodminkaNevyhodnoceneUdalosti() +
                                   QStringLiteral(" ORDER BY P.DiscPoradi, P.ID"));
    Dotaz prihlaska(adresarZavodu, PoleUmisteni + QStringLiteral("P.ID = :ID"));
    QList<UmisteniVZavode> vysledek;
    QSet<int> videne;
    for (int id : ids) {
        if (videne.contains(id))
            continue;
        const QList<VyhodnoceniZavodu::KoloVRozpisu> kola =
            VyhodnoceniZavodu::KolaZavodu(adresarZavodu, id);
        for (const VyhodnoceniZavodu::KoloVRozpisu& k : kola)
            videne.insert(k.id);
        // Fewer than two rounds means a single event, whose stored places are final.
        if (kola.size() < 2) {
            jedna.nastavParametr("ID", id);
            jedna.nastavParametr("Do", doMista);
            jedna.otevri();
            for (bool ok = !jedna.prazdny(); ok; ok = jedna.dalsi())
                vysledek << umisteni(jedna, id, jedna.cislo("DiscPoradi"));
            jedna.zavri();
            continue;
        }
        if (!VyhodnoceniZavodu::JeZavodVyhodnocen(adresarZavodu, kola))
            continue;
        // The highest id among the last rounds becomes the event of every place in the race.
        int posledni = 0;
        for (const VyhodnoceniZavodu::KoloVRozpisu& k : VyhodnoceniZavodu::PosledniKola(kola))
            posledni = qMax(posledni, k.id);
        for (const MistoVZavode& m :
             VyhodnoceniZavodu::PoradiZavodu(adresarZavodu, id, {}, 1, {})) {
            // Places outside 1 to doMista are dropped: with doMista 3, a place 4 is skipped.
            if (m.misto < 1 || m.misto > doMista)
                continue;
            prihlaska.nastavParametr("ID", m.id);
            prihlaska.otevri();
            // An entry id that no longer reads yields no place.
            if (!prihlaska.prazdny())
                vysledek << umisteni(prihlaska, posledni, m.misto);
            prihlaska.zavri();
        }
    }
    return vysledek;
}
