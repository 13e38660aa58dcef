/*
 * Prints the provisional start list. It takes each event that is not left out and has competitor
 * or reserve entries, ordered by id. For each it sets a heading with the event title and the heat
 * and lane labels. Then come the event's competitors with their drawn heat and lane, then its
 * reserves without them, and a 4 mm spacer. seznam runs its own query per event and status, and
 * closes each non-empty list with a thin line.
 */
#include "reports/TQRPredbRozl.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
constexpr Sloupec Poradi{0, 8};
constexpr Sloupec Jmeno{10, 76};
constexpr Sloupec Rocnik{88, 12};
constexpr Sloupec Klub{102, 24};
constexpr Sloupec Cas{126, 20};
constexpr Sloupec Rozplavba{150, 18};
// Draha ends at 170 + 14 = 184 mm. The event title is limited to 140 mm so it stays clear of the
// labels from 150 mm on.
constexpr Sloupec Draha{170, 14};
const Pismo Radek = Pismo::velikost(8);
} // namespace

void TQRPredbRozl::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavTitulek(pasNadpisu(sirka, QStringLiteral("Předběžná startovní listina")));
    sazec.nastavPaticku(pasPaticky(sirka));

    // Taking either status means an event with only reserves still gets its heading, followed by
    // the reserve list alone.
    Dotaz udalosti(
        m_data.cestaZavodu(),
        QStringLiteral("SELECT DISTINCT RozpDiscID "
                       "FROM Prihlasky P, RozpisDisciplin RD "
                       "WHERE P.RozpDiscID = RD.ID AND RD.Vynechat = 0 AND ") +
            RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik}) +
            QStringLiteral(" ORDER BY RozpDiscID"));
    udalosti.otevri();
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi()) {
        const int id = udalosti.cislo("RozpDiscID");
        Pas hlavicka(7, QStringLiteral("Skupina"));
        hlavicka.text(0, 0, 140, 6, m_ciselniky.nadpisUdalosti(id), Pismo::velikost(10, true));
        hlavicka.text(Rozplavba.x, 1.5, Rozplavba.sirka, 4.5, QStringLiteral("Rozplavba"),
                      Pismo::velikost(8), Qt::AlignRight);
        hlavicka.text(Draha.x, 1.5, Draha.sirka, 4.5, QStringLiteral("Dráha"), Pismo::velikost(8),
                      Qt::AlignRight);
        hlavicka.vodorovna(6.3, 0, sirka, DruhCary::CarkaTecka);
        sazec.pridejHlavickuSkupiny(hlavicka);
        // The competitors come before the reserves because of this call order.
        seznam(sazec, id, StavPrihlasky::Zavodnik, true);
        seznam(sazec, id, StavPrihlasky::Nahradnik, false);
        sazec.pridej(Pas(4, QStringLiteral("Mezera")));
    }
}

// Sorting by Cas and then ID breaks ties in equal times by entry id. The counter restarts in each
// call, so reserves are numbered from 1 again.
void TQRPredbRozl::seznam(Sazec& sazec, int udalost, StavPrihlasky stav, bool sRozplavbou) {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT KlubID, Prijmeni, Jmeno, Rocnik, Cas, Rozplavba, Draha "
                           "FROM Prihlasky WHERE RozpDiscID = :RozpDiscID AND ") +
                RepozitarPrihlasek::podminkaStavu({stav}) + QStringLiteral(" ORDER BY Cas, ID"));
    q.nastavParametr("RozpDiscID", udalost);
    q.otevri();
    // An empty status returns before anything is added, so it leaves no closing line under the
    // heading.
    if (q.prazdny())
        return;
    int poradi = 0;
    // The loop may start at true because the empty case has already returned, so the first row is
    // already current.
    for (bool ok = true; ok; ok = q.dalsi()) {
        const Plavec p = plavec(q.text("Prijmeni"), q.text("Jmeno"), q.text("Rocnik"));
        Pas pas(vyskaRadku(p.jmena, Radek, Jmeno.sirka, 4.2));
        pas.text(Poradi.x, 0, Poradi.sirka, 4.2, QString::number(++poradi) + QLatin1Char('.'),
                 Radek, Qt::AlignRight);
        pas.text(Jmeno.x, 0, Jmeno.sirka, pas.vyska(), p.jmena, Radek, Qt::AlignLeft,
                 pas.vyska() > 4.2);
        pas.text(Rocnik.x, 0, Rocnik.sirka, 4.2, p.rocnik, Radek);
        pas.text(Klub.x, 0, Klub.sirka, 4.2, m_ciselniky.zkratkaKlubu(q.cislo("KlubID")), Radek);
        pas.text(Cas.x, 0, Cas.sirka, 4.2, casPrihlasky(q.desetinne("Cas")), Radek, Qt::AlignRight);
        // Only the competitor list fills the heat and lane columns. The reserves leave them blank
        // under the heading's labels.
        if (sRozplavbou) {
            pas.text(Rozplavba.x, 0, Rozplavba.sirka, 4.2, QString::number(q.cislo("Rozplavba")),
                     Radek, Qt::AlignRight);
            pas.text(Draha.x, 0, Draha.sirka, 4.2, QString::number(q.cislo("Draha")), Radek,
                     Qt::AlignRight);
        }
        sazec.pridej(pas);
    }
    Pas konec(2, QStringLiteral("Cara"));
    konec.vodorovna(1, 0, sazec.sirkaStrany(), DruhCary::Tenka);
    sazec.pridej(konec);
}
