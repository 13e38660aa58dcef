/*
 * Ranks clubs by summed points. One grouped query sums the chosen point field per club over the
 * chosen categories' entries, and radkyKlubu lays the sums out as the club lines.
 */
#include "reports/TQRBodyDruzstva.h"

#include "store/Dotaz.h"
#include "zavod/TData.h"

// Only entries with VyslCas above zero count, so an entry without a time or with a negative
// (disqualified) time adds no points; no matching rows give an empty list.
QList<BodyDruzstev::SoucetKlubu> TQRBodyDruzstva::soucty() const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT P.KlubID, SUM(P.") + NazevPole(m_pole) +
                QStringLiteral(") AS Soucet FROM ") + PrihlaskyBodu(m_pole) +
                QStringLiteral(" AS P, RozpisDisciplin RD "
                               "WHERE P.RozpDiscID = RD.ID AND P.VyslCas > 0 AND ") +
                podminka(QStringLiteral("RD.KategorieID")) + QStringLiteral(" GROUP BY P.KlubID"));
    q.otevri();
    QList<SoucetKlubu> vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << SoucetKlubu{q.cislo("KlubID"), q.desetinne("Soucet")};
    return vysledek;
}

void TQRBodyDruzstva::rozvrhni(Sazec& sazec) {
    ramec(sazec);
    // A heading without text carries the column headings over the pages.
    sazec.pridejHlavickuSkupiny(Pas(2, QStringLiteral("Mezera")));
    radkyKlubu(sazec, soucty());
}
