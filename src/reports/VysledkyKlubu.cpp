/*
 * Reads one club's swum results straight from the meet's database. A single query joins the
 * entries with the event schedule and binds the club. Each row then becomes a VysledekKlubu, kept
 * in query order.
 */
#include "reports/VysledkyKlubu.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"

QList<VysledekKlubu> VysledkyKlubu(const QString& adresarZavodu, int klubId) {
    // VyslCas <> 0 keeps only swum starts: a time above 0, or a disqualification below 0. In ORDER
    // BY, "VyslCas < 0" is 0 for a time and 1 for a disqualification, so timed swimmers come
    // before disqualified ones within an event.
    Dotaz q(
        adresarZavodu,
        QStringLiteral("SELECT P.ID, P.RozpDiscID, P.Prijmeni, P.Jmeno, P.Rocnik, P.VyslCas, "
                       "P.DiscPoradi, P.WP, P.Mezicasy FROM Prihlasky P, RozpisDisciplin RD "
                       "WHERE P.RozpDiscID = RD.ID AND RD.Vynechat = 0 AND P.KlubID = :Klub "
                       "AND P.VyslCas <> 0 AND ") +
            // A swimmer who went on to the next round keeps the result of this one.
            RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici},
                                              QStringLiteral("P.VyslRozlos")) +
            QStringLiteral(" ORDER BY P.RozpDiscID, P.VyslCas < 0, P.DiscPoradi, "
                           "P.Prijmeni COLLATE CZ, P.Jmeno COLLATE CZ, P.ID"));
    q.nastavParametr("Klub", klubId);
    q.otevri();
    QList<VysledekKlubu> vysledek;
    // ok starts false on an empty result, so the body never runs; otherwise each pass reads the
    // current row and dalsi() tells whether another follows.
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << VysledekKlubu{
            q.cislo("ID"),         q.cislo("RozpDiscID"), q.text("Prijmeni"),
            q.text("Jmeno"),       q.text("Rocnik"),      q.desetinne("VyslCas"),
            q.cislo("DiscPoradi"), q.desetinne("WP"),     q.text("Mezicasy")};
    return vysledek;
}
