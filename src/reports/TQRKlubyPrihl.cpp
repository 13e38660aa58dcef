/*
 * Lists, numbered from 1, every club that has at least one entry whose P.VyslRozlos status is
 * Zavodnik, ordered by club abbreviation in Czech collation. The list needs no grouping, so each
 * club is one 5 mm band with its number, its abbreviation in bold and its full name.
 */
#include "reports/TQRKlubyPrihl.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

void TQRKlubyPrihl::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavTitulek(
        pasNadpisu(sirka, QStringLiteral("Seznam zúčastněných klubů"), false, true));
    sazec.nastavPaticku(pasPaticky(sirka));

    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT DISTINCT P.KlubID, K.Zkratka, K.Nazev "
                           "FROM Prihlasky P, Obecne.Kluby K WHERE ") +
                RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik},
                                                  QStringLiteral("P.VyslRozlos")) +
                QStringLiteral(" AND P.KlubID = K.ID ORDER BY K.Zkratka COLLATE CZ"));
    // The statement joins Obecne.Kluby, so the register database must be attached under that alias
    // before otevri runs the query.
    q.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    q.otevri();
    const Pismo pismo = Pismo::velikost(10);
    int poradi = 0;
    // The number comes from a counter rather than the query, so it always runs 1, 2, 3 in the
    // sorted order.
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        Pas pas(5);
        pas.text(0, 10, QString::number(++poradi) + QLatin1Char('.'), pismo, Qt::AlignRight);
        pas.text(13, 25, q.text("Zkratka"), pismo.tucnym());
        pas.text(40, sirka - 40, q.text("Nazev"), pismo);
        sazec.pridej(pas);
    }
}
