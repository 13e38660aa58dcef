/*
 * Lists, for each event with entries, the number of entries and the number accepted as swimmers,
 * then a total line. One grouped query over Prihlasky gives both counts. The title band is the
 * heading with the column headings under it; the page header is a second copy of the column
 * headings band.
 */
#include "reports/TQRDiscPrihl.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
constexpr Sloupec Cislo{0, 10, Qt::AlignRight};
constexpr Sloupec Nazev{13, 100, Qt::AlignLeft};
constexpr Sloupec Prihlasenych{115, 36, Qt::AlignRight};
constexpr Sloupec Prijatych{155, 35, Qt::AlignRight};

// The band is 7 mm high with a thin rule at 6.3 mm. It is built twice, with different band kinds
// for the title and the header.
Pas pasHlavicky(double sirka, const QString& druh) {
    Pas p(7, druh);
    const Pismo pismo = Pismo::velikost(10);
    p.text(Cislo.x, 0, Cislo.sirka, 6, QStringLiteral("Č.d."), pismo.tucnym(), Cislo.zarovnani);
    p.text(Nazev.x, 0, Nazev.sirka, 6, QStringLiteral("Název"), pismo, Nazev.zarovnani);
    p.text(Prihlasenych.x, 0, Prihlasenych.sirka, 6, QStringLiteral("Počet přihlášených"), pismo,
           Prihlasenych.zarovnani);
    p.text(Prijatych.x, 0, Prijatych.sirka, 6, QStringLiteral("Počet přijatých"), pismo,
           Prijatych.zarovnani);
    p.vodorovna(6.3, 0, sirka, DruhCary::Tenka);
    return p;
}
} // namespace

void TQRDiscPrihl::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    Pas titulek = pasNadpisu(sirka, QStringLiteral("Přehled o přihláškách podle disciplín"));
    titulek.pridejPod(pasHlavicky(sirka, QStringLiteral("Titulek")));
    sazec.nastavTitulek(titulek);
    sazec.nastavZahlavi(pasHlavicky(sirka, QStringLiteral("Zahlavi")), false);
    sazec.nastavPaticku(pasPaticky(sirka));

    // PocetPrijatych counts only entries in the Zavodnik state, through the CASE; every entry
    // counts in PocetPrihlasenych. The grouping runs over Prihlasky, so an event without entries
    // gets no row.
    Dotaz udalosti(m_data.cestaZavodu(),
                   QStringLiteral("SELECT RozpDiscID, COUNT(*) AS PocetPrihlasenych, "
                                  "SUM(CASE WHEN ") +
                       RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik}) +
                       QStringLiteral(" THEN 1 ELSE 0 END) AS PocetPrijatych FROM Prihlasky "
                                      "GROUP BY RozpDiscID ORDER BY RozpDiscID"));
    udalosti.otevri();
    const Pismo pismo = Pismo::velikost(10);
    int prihlasenych = 0, prijatych = 0;
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi()) {
        const int id = udalosti.cislo("RozpDiscID");
        // The rows are 5 mm high; this text overload takes no vertical position or height.
        Pas radek(5);
        radek.text(Cislo.x, Cislo.sirka, QString::number(id) + QLatin1Char('.'), pismo,
                   Cislo.zarovnani);
        radek.text(Nazev.x, Nazev.sirka,
                   m_ciselniky.discTextUdalosti(id) + QLatin1Char(' ') +
                       m_ciselniky.kategorieUdalosti(id),
                   pismo);
        radek.text(Prihlasenych.x, Prihlasenych.sirka,
                   QString::number(udalosti.cislo("PocetPrihlasenych")), pismo,
                   Prihlasenych.zarovnani);
        radek.text(Prijatych.x, Prijatych.sirka, QString::number(udalosti.cislo("PocetPrijatych")),
                   pismo, Prijatych.zarovnani);
        sazec.pridej(radek);
        // The totals add up the same rows' counts. With no rows both stay 0 and only the total
        // line prints.
        prihlasenych += udalosti.cislo("PocetPrihlasenych");
        prijatych += udalosti.cislo("PocetPrijatych");
    }
    Pas souhrn(7, QStringLiteral("Souhrn"));
    // The rule sits 0.5 mm below the band's top, above the bold totals.
    souhrn.vodorovna(0.5, 0, sirka);
    souhrn.text(Nazev.x, 1, Nazev.sirka, 6, QStringLiteral("Celkem :"), pismo.tucnym());
    souhrn.text(Prihlasenych.x, 1, Prihlasenych.sirka, 6, QString::number(prihlasenych),
                pismo.tucnym(), Prihlasenych.zarovnani);
    souhrn.text(Prijatych.x, 1, Prijatych.sirka, 6, QString::number(prijatych), pismo.tucnym(),
                Prijatych.zarovnani);
    sazec.pridej(souhrn);
}
