/*
 * Lays out each chosen category's team points as a landscape table: a row per event not left out,
 * a column per club and a total row. rozvrhni fixes the column count once, into m_sloupcu, from
 * the category with the most clubs. pasTabulky reads it for every band, so all categories share
 * one column grid. kategorie() runs three queries: the category's clubs and totals, which fix the
 * column order; its events; and the per-club sums of each event. The sums come from PrihlaskyBodu
 * with no time condition.
 */
#include "reports/TQRBodyDruzstvaKat.h"

#include "reports/Formaty.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {
// The table is measured in units of 1/96 inch over a band 1047 units wide.
constexpr double Jednotka = 25.4 / 96;
// SirkaPasu is 1047 units, about 277 mm. Popisek keeps the first 150 units (about 39.7 mm) for the
// event number and name; the rest is split evenly among the club columns.
constexpr int SirkaPasu = 1047;
constexpr int Popisek = 150;
// Every table band is 23 units, about 6.1 mm, high.
constexpr double VyskaPasu = 23 * Jednotka;
// The event number, right-aligned; wide enough for "120.".
constexpr double Cislo = 8;
} // namespace

// Only the orientation changes; the other page settings keep their NastaveniStranky defaults.
NastaveniStranky TQRBodyDruzstvaKat::stranka() const {
    NastaveniStranky s;
    s.orientace = QPageLayout::Landscape;
    return s;
}

// The heading has its own fixed geometry: an 18 pt bold meet name, a 14 pt bold title and 9 pt
// venue and dates, at 0, 9 and 16.5 mm. A rule sits at 21.5 mm and the band is 24 mm high.
void TQRBodyDruzstvaKat::ramec(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    Pas pas(0, QStringLiteral("Zahlavi"));
    pas.text(0, 0, sirka, 9, nazevZavodu(), Pismo::velikost(18, true), Qt::AlignHCenter);
    pas.text(0, 9, sirka, 7.5, nazev(), Pismo::velikost(14, true), Qt::AlignHCenter);
    pas.text(0, 16.5, sirka, 4.5, udajeZavodu(), Pismo::velikost(9), Qt::AlignHCenter);
    pas.vodorovna(21.5, 0, sirka);
    pas.nastavVysku(24);
    sazec.nastavZahlavi(pas);
    sazec.nastavPaticku(pasPaticky(sirka));
}

// Counts distinct clubs per category over all entries of the chosen categories. The rows are
// sorted ascending, so the last one holds the largest count. No entries at all give 0, and
// pasTabulky then draws empty bands.
int TQRBodyDruzstvaKat::pocetSloupcu() const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT RD.KategorieID, COUNT(DISTINCT P.KlubID) AS PocetKlubu "
                           "FROM Prihlasky P, RozpisDisciplin RD WHERE P.RozpDiscID = RD.ID AND ") +
                podminka(QStringLiteral("RD.KategorieID")) +
                QStringLiteral(" GROUP BY RD.KategorieID ORDER BY PocetKlubu"));
    q.otevri();
    if (q.prazdny())
        return 0;
    q.posledni();
    return q.cislo("PocetKlubu");
}

Pas TQRBodyDruzstvaKat::pasTabulky(const QStringList& sloupce, const Pismo& pismo) const {
    Pas pas(VyskaPasu);
    if (m_sloupcu == 0)
        return pas;
    // Integer division. With 8 clubs, w = (1047 - 150) / 8 = 112 units, and the 1 unit left over
    // stays unused at the right.
    const int w = (SirkaPasu - Popisek) / m_sloupcu;
    for (int i = 0; i < m_sloupcu; ++i) {
        // Every column gets its left line even when the category has fewer clubs than m_sloupcu,
        // so the grid lines up across categories.
        const double x = (Popisek + w * i) * Jednotka;
        pas.cara(x, 0, x, VyskaPasu);
        if (i >= sloupce.size())
            continue;
        // Many clubs make narrow columns: a text too wide gets a smaller font, not cut off.
        const double sirka = (w - 8) * Jednotka;
        Pismo p = pismo;
        // The font shrinks in half-point steps and stops at 6 pt even if the text still does not
        // fit.
        while (p.body > 6 && Mereni::sirka(sloupce[i], p) > sirka)
            p.body -= 0.5;
        pas.text((Popisek + 4 + w * i) * Jednotka, 2 * Jednotka, sirka, VyskaPasu - 4 * Jednotka,
                 sloupce[i], p, Qt::AlignHCenter);
    }
    return pas;
}

void TQRBodyDruzstvaKat::rozvrhni(Sazec& sazec) {
    ramec(sazec);
    // This must be set before kategorie() builds any band, since pasTabulky reads m_sloupcu.
    m_sloupcu = pocetSloupcu();
    // The call is qualified because the member kategorie(Sazec&, const Kategorie&) hides the base
    // class's kategorie() in this class.
    for (const Kategorie& k : BodyDruzstev::kategorie())
        kategorie(sazec, k);
}

void TQRBodyDruzstvaKat::kategorie(Sazec& sazec, const Kategorie& k) {
    const QString pole = NazevPole(m_pole);
    Pas nadpis(9, QStringLiteral("Skupina"));
    nadpis.text(0, 2, sazec.sirkaStrany(), 6.5, QStringLiteral("Kategorie: ") + k.text,
                Pismo::velikost(12, true));
    sazec.pridej(nadpis, true);

    // The clubs of the category take the first columns, by abbreviation.
    Dotaz kluby(m_data.cestaZavodu(),
                QStringLiteral("SELECT P.KlubID, K.Zkratka, SUM(P.") + pole +
                    QStringLiteral(") AS Soucet FROM ") + PrihlaskyBodu(m_pole) +
                    QStringLiteral(" AS P, RozpisDisciplin RD, Obecne.Kluby K "
                                   "WHERE P.RozpDiscID = RD.ID AND RD.KategorieID = :ID "
                                   "AND P.KlubID = K.ID GROUP BY P.KlubID, K.Zkratka "
                                   "ORDER BY K.Zkratka COLLATE CZ, P.KlubID"));
    // The club abbreviations are in the separate Obecne database, attached under that name for the
    // join with Obecne.Kluby.
    kluby.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    kluby.nastavParametr("ID", k.id);
    kluby.otevri();
    // The three lists stay index-aligned: column i of the header, of every event row and of the
    // total row is the same club.
    QList<int> klubIds;
    QStringList zkratky, celkem;
    for (bool ok = !kluby.prazdny(); ok; ok = kluby.dalsi()) {
        klubIds << kluby.cislo("KlubID");
        zkratky << kluby.text("Zkratka");
        celkem << ProsteCislo(kluby.desetinne("Soucet"));
    }
    // More clubs than columns cannot happen: the columns are the widest category's clubs.
    klubIds = klubIds.mid(0, m_sloupcu);

    // The header band has the club abbreviations in 10 pt bold and a thin rule along its bottom
    // edge across the whole table width.
    Pas hlavicka = pasTabulky(zkratky, Pismo::velikost(10, true));
    hlavicka.nastavDruh(QStringLiteral("HlavickaTabulky"));
    hlavicka.vodorovna(VyskaPasu, 0, SirkaPasu * Jednotka, DruhCary::Tenka);
    sazec.pridej(hlavicka, true);

    const Pismo tucne = Pismo::velikost(11, true);
    Dotaz udalosti(m_data.cestaZavodu(),
                   QStringLiteral("SELECT ID, DisciplinaID FROM RozpisDisciplin "
                                  "WHERE Vynechat = 0 AND KategorieID = :ID ORDER BY ID"));
    udalosti.nastavParametr("ID", k.id);
    udalosti.otevri();
    // One query object serves every event. Its parameter is reset and it is opened and closed once
    // per event.
    Dotaz body(m_data.cestaZavodu(),
               QStringLiteral("SELECT P.KlubID, SUM(P.") + pole +
                   QStringLiteral(") AS Soucet FROM ") + PrihlaskyBodu(m_pole) +
                   QStringLiteral(" AS P WHERE P.RozpDiscID = :ID GROUP BY P.KlubID"));
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi()) {
        const int id = udalosti.cislo("ID");
        body.nastavParametr("ID", id);
        body.otevri();
        // A club with no entry in the event is missing from soucty and prints as 0 through
        // value(klub, 0).
        QHash<int, double> soucty;
        for (bool b = !body.prazdny(); b; b = body.dalsi())
            soucty.insert(body.cislo("KlubID"), body.desetinne("Soucet"));
        body.zavri();
        QStringList sloupce;
        for (int klub : klubIds)
            sloupce << ProsteCislo(soucty.value(klub, 0));
        Pas radek = pasTabulky(sloupce, tucne);
        // The label part holds the event ID with a dot, right-aligned in 8 mm. The event name
        // follows from 1 mm after it to 1 mm short of the first column line: 39.7 - 8 - 2, about
        // 29.7 mm.
        radek.text(0, 0, Cislo, VyskaPasu, QString::number(id) + QLatin1Char('.'), tucne,
                   Qt::AlignRight);
        radek.text(Cislo + 1, 0, Popisek * Jednotka - Cislo - 2, VyskaPasu,
                   m_ciselniky.textDiscipliny(udalosti.cislo("DisciplinaID")), tucne);
        sazec.pridej(radek);
    }

    // The total row has a thin rule on its top edge, "Celkem :" in the label and each club's
    // category total in its column.
    Pas soucet = pasTabulky(celkem, tucne);
    soucet.nastavDruh(QStringLiteral("Souhrn"));
    soucet.vodorovna(0, 0, SirkaPasu * Jednotka, DruhCary::Tenka);
    soucet.text(Cislo + 1, 0, Popisek * Jednotka - Cislo - 2, VyskaPasu, QStringLiteral("Celkem :"),
                tucne);
    sazec.pridej(soucet);
    sazec.pridej(Pas(4, QStringLiteral("Mezera")));
}
