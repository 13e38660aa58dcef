/*
 * Holds what the team points reports share. The page frame and the column layout come from one set
 * of column constants, so the headings and the club lines line up. Category names, years of birth
 * and per-club sums come from SQL statements over the register and the open meet. The club lines
 * are ranked in hundredths of a point. PrihlaskyBodu gives the entries source that the sums read,
 * so that WP of a race swum in rounds is counted once per swimmer.
 */
#include "reports/BodyDruzstev.h"

#include "reports/Formaty.h"
#include "reports/KlicZavodu.h"
#include "reports/TextyPoradi.h"
#include "store/Cesky.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// Each column is x, width and alignment on a band. The headings in ramec and the club lines in
// radkyKlubu both use these columns.
constexpr Sloupec Misto{1, 10, Qt::AlignRight};
constexpr Sloupec Zkratka{14, 20};
constexpr Sloupec Nazev{35, 114};
constexpr Sloupec Soucet{151, 18, Qt::AlignRight};
const Pismo Radek = Pismo::velikost(10);
} // namespace

QString NazevPole(PoleBodu pole) {
    return pole == PoleBodu::WP ? QStringLiteral("WP") : QStringLiteral("Body1");
}

QString TitulBoduDruzstev(PoleBodu pole) {
    return pole == PoleBodu::WP
               ? QStringLiteral("Bodové hodnocení družstev podle FINA bodů")
               : QStringLiteral("Bodové hodnocení družstev podle umístění v disciplínách");
}

QString PrihlaskyBodu(PoleBodu pole) {
    // For WP, the subquery numbers one swimmer's swims of one race, best first: a swim with a
    // result, then higher WP, higher round type, later event. Only row 1 keeps its WP. The key is
    // built over P.ID, so an entry outside a race of rounds forms its own partition and keeps its
    // WP.
    if (pole == PoleBodu::Body1)
        return QStringLiteral("Prihlasky");
    // A swimmer is club, names and year, as the rounds after the first copy them.
    return QStringLiteral("(SELECT P.ID, P.RozpDiscID, P.KlubID, P.VyslCas, "
                          "CASE WHEN ROW_NUMBER() OVER (PARTITION BY P.KlubID, P.Prijmeni, "
                          "P.Jmeno, P.Rocnik, ") +
           KlicZavodu(QStringLiteral("P.ID")) +
           QStringLiteral(" ORDER BY P.VyslCas > 0 DESC, P.WP DESC, RD.TypDiscipliny DESC, "
                          "RD.ID DESC) = 1 THEN P.WP ELSE 0 END AS WP "
                          "FROM Prihlasky P LEFT JOIN RozpisDisciplin RD ON RD.ID = P.RozpDiscID)");
}

// The chosen categories are normalized once here, and every podminka call then uses them.
BodyDruzstev::BodyDruzstev(TData& data, const SeznamVyberu& kategorie)
    : Sestava(data), m_vyber(NormalizujVyber(kategorie)) {}

// Letter paper; everything else keeps the NastaveniStranky defaults.
NastaveniStranky BodyDruzstev::stranka() const {
    NastaveniStranky s;
    s.velikost = QPageSize::Letter;
    return s;
}

void BodyDruzstev::ramec(Sazec& sazec) {
    sazec.nastavZahlavi(pasNadpisu(sazec.sirkaStrany(), nazev(), false, true));
    sazec.nastavPaticku(pasPaticky(sazec.sirkaStrany()));
    sazec.nastavNazvySloupcu(
        pasNazvuSloupcu(sazec.sirkaStrany(), {{Misto, QStringLiteral("Poř.")},
                                              {Zkratka, QStringLiteral("Klub")},
                                              {Nazev, QStringLiteral("Název klubu")},
                                              {Soucet, QStringLiteral("Body")}}));
}

// No removed filter here, so any chosen category is listed. Ordering by ID after the Czech name
// gives equal names a fixed order.
QList<BodyDruzstev::Kategorie> BodyDruzstev::kategorie() const {
    Dotaz q(m_data.cestaObecne(),
            QStringLiteral("SELECT DISTINCT ID, Nazev, RocnikText FROM Kategorie WHERE ") +
                podminka(QStringLiteral("ID")) + QStringLiteral(" ORDER BY Nazev COLLATE CZ, ID"));
    q.otevri();
    QList<Kategorie> vysledek;
    // An empty result never calls dalsi and returns an empty list; every loop in these reports
    // works the same way.
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << Kategorie{q.cislo("ID"),
                              q.text("Nazev") + QLatin1Char(' ') + q.text("RocnikText")};
    return vysledek;
}

// The condition is pasted into the statement as it stands, so it must name RD.KategorieID. Only
// individual swims (StafetaPocet = 0) with a result above 0 count. Years are text, so they sort as
// text.
QStringList BodyDruzstev::rocniky(const QString& podminkaKategorii) const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT DISTINCT P.Rocnik "
                           "FROM Prihlasky P, RozpisDisciplin RD, Obecne.Discipliny D "
                           "WHERE P.RozpDiscID = RD.ID AND RD.DisciplinaID = D.ID "
                           "AND D.StafetaPocet = 0 AND P.VyslCas > 0 AND ") +
                podminkaKategorii + QStringLiteral(" ORDER BY P.Rocnik"));
    // The statement reads Obecne.Discipliny, so the register must be attached before the query
    // opens.
    q.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    q.otevri();
    QStringList vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << q.text("Rocnik");
    return vysledek;
}

// Sums Body2 of every result above 0 of the year in the whole meet, with no category condition;
// clubs with no such result get no line.
QList<BodyDruzstev::SoucetKlubu> BodyDruzstev::souctyRocniku(const QString& rocnik) const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT KlubID, SUM(Body2) AS Soucet FROM Prihlasky "
                           "WHERE Rocnik = :Rocnik AND VyslCas > 0 GROUP BY KlubID"));
    q.nastavParametr("Rocnik", rocnik);
    q.otevri();
    QList<SoucetKlubu> vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << SoucetKlubu{q.cislo("KlubID"), q.desetinne("Soucet")};
    return vysledek;
}

void BodyDruzstev::radkyKlubu(Sazec& sazec, QList<SoucetKlubu> soucty) const {
    // Sums are compared in hundredths, so 12.004 and 11.996 (both 1200) tie. A tie goes by the
    // Czech order of the abbreviations, and the stable sort keeps the incoming order when the
    // abbreviations are equal too.
    std::stable_sort(soucty.begin(), soucty.end(), [&](const SoucetKlubu& a, const SoucetKlubu& b) {
        const qint64 sa = Setiny(a.soucet), sb = Setiny(b.soucet);
        if (sa != sb)
            return sa > sb;
        return Cesky::porovnej(m_ciselniky.zkratkaKlubu(a.klubId),
                               m_ciselniky.zkratkaKlubu(b.klubId)) < 0;
    });
    // It is fed the sums in rank order, which lets equal sums share a place.
    PoradiDruzstev poradi;
    for (const SoucetKlubu& s : soucty) {
        Pas pas(5);
        pas.text(Misto.x, Misto.sirka, poradi.dalsi(s.soucet), Radek, Misto.zarovnani);
        pas.text(Zkratka.x, Zkratka.sirka, m_ciselniky.zkratkaKlubu(s.klubId), Radek);
        pas.text(Nazev.x, Nazev.sirka, m_ciselniky.nazevKlubu(s.klubId), Radek);
        // Two decimals with grouping: 1234.5 prints "1 234,50".
        pas.text(Soucet.x, Soucet.sirka, FormatujVzorem(s.soucet, QStringLiteral("#,##0.00")),
                 Radek, Soucet.zarovnani);
        sazec.pridej(pas);
    }
}

// A "Skupina" band: the bold text fills a 6-high box from 1.5 down, and a rule runs at 7.8 across
// the page width.
Pas BodyDruzstev::pasNadpisuSkupiny(double sirka, const QString& text, double body) {
    Pas pas(9, QStringLiteral("Skupina"));
    pas.text(0, 1.5, sirka, 6, text, Pismo::velikost(body, true));
    pas.vodorovna(7.8, 0, sirka);
    return pas;
}

// The second argument keeps the heading with the band after it, as the header describes.
void BodyDruzstev::nadpisSkupiny(Sazec& sazec, const QString& text, double body) const {
    sazec.pridej(pasNadpisuSkupiny(sazec.sirkaStrany(), text, body), true);
}

// Passed as a group header, so the block's heading repeats where the block continues.
void BodyDruzstev::nadpisBloku(Sazec& sazec, const QString& text) const {
    sazec.pridejHlavickuSkupiny(pasNadpisuSkupiny(sazec.sirkaStrany(), text, 10));
}
