/*
 * Builds the per-club entry statistics. kluby reads each club that has any entry, ordered by
 * abbreviation in Czech collation. For each club it runs two parameterised counting queries, one
 * over all entries and one over accepted entries only, once per sex, to fill a twelve-number
 * Radek. rozvrhni prints the title with the first column heading, a heading band repeated on later
 * pages, one numbered line per club, and a bold total line summed from the club lines. Each of the
 * three queries attaches the general database as Obecne, which its SQL uses for Kluby and
 * Kategorie.
 */
#include "reports/TQRStatistika.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {

// A swimmer is counted once per surname, first name and the first four characters of the
// year (the first member's year of a relay); the separators keep "Nová"+"kJana" apart from
// "Novák"+"Jana".
QString sqlPoctu(bool prijati) {
    // Both variants share the same join. prijati adds the Zavodnik condition on VyslRozlos, so the
    // accepted counts can never exceed the entered ones. The sex is chosen through the category's
    // BodTabulka, which is bound as "M" or "Z".
    return QStringLiteral(
               "SELECT COUNT(*) AS PocetStartu, "
               "COUNT(DISTINCT P.Prijmeni || '|' || P.Jmeno || '|' || substr(P.Rocnik, 1, 4)) "
               "AS PocetZav FROM Prihlasky AS P, RozpisDisciplin AS RD, Obecne.Kategorie K "
               "WHERE P.KlubID = :KlubID AND P.RozpDiscID = RD.ID ") +
           (prijati ? QStringLiteral("AND ") +
                          RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik},
                                                            QStringLiteral("P.VyslRozlos")) +
                          QLatin1Char(' ')
                    : QString()) +
           QStringLiteral("AND RD.KategorieID = K.ID AND K.BodTabulka = :BodTabulka");
}

// The club column is 38 wide, and the rest of the width is split into 12 equal number columns. For
// a width of 190, w = 152 / 12 ≈ 12.67.
constexpr double SirkaKlubu = 38;

// The column headings over the twelve number columns.
Pas pasHlavicky(double sirka, bool prvni) {
    // prvni picks the band kind "Titulek" or "Zahlavi" and the spaced "K l u b" or the plain
    // "Klub".
    Pas p(17, prvni ? QStringLiteral("Titulek") : QStringLiteral("Zahlavi"));
    const double w = (sirka - SirkaKlubu) / 12;
    const Pismo maly = Pismo::velikost(8);
    const Pismo skupina = Pismo::velikost(9, true);
    // Each group title spans 6 columns: entered over columns 0 to 5, accepted over columns 6 to
    // 11.
    p.text(SirkaKlubu, 0, 6 * w, 5, QStringLiteral("P  ř  i  h  l  á  š  e  n  o"), skupina,
           Qt::AlignHCenter);
    p.text(SirkaKlubu + 6 * w, 0, 6 * w, 5, QStringLiteral("P  ř  i  j  a  t  o"), skupina,
           Qt::AlignHCenter);
    // There are four triples of 3 columns. Even i is swimmers and odd i is starts, matching the
    // Radek order. For example, i = 2 gives x = 38 + 6w, the first accepted column.
    for (int i = 0; i < 4; ++i) {
        const double x = SirkaKlubu + 3 * i * w;
        p.text(x, 5, 3 * w, 5,
               i % 2 == 0 ? QStringLiteral("Z á v o d n í k ů") : QStringLiteral("S t a r t ů"),
               maly, Qt::AlignHCenter);
        p.text(x, 10, w, 5, QStringLiteral("Muži"), maly, Qt::AlignRight);
        p.text(x + w, 10, w, 5, QStringLiteral("Ženy"), maly, Qt::AlignRight);
        p.text(x + 2 * w, 10, w, 5, QStringLiteral("Celkem"), maly, Qt::AlignRight);
        // Lines between the groups run from the top, inside a group under its title.
        p.cara(x, i % 2 == 0 ? 0.5 : 5, x, 15.5, DruhCary::Tenka);
    }
    p.text(0, 10, SirkaKlubu, 5, prvni ? QStringLiteral("K l u b") : QStringLiteral("Klub"),
           Pismo::velikost(10, true));
    p.vodorovna(5, SirkaKlubu, sirka - SirkaKlubu, DruhCary::Tenka);
    p.vodorovna(15.8, 0, sirka);
    return p;
}

// The label runs from x to the club column's edge, and the twelve numbers sit right-aligned on the
// heading's grid. Club lines pass x = 9 to leave 0 to 8 for the order number, while the total line
// passes 0.
Pas pasCisel(double sirka, const QString& popis, const TQRStatistika::Radek& cisla,
             const Pismo& pismo, const Pismo& pismoPopisu, double x, const QString& druh) {
    Pas p(5, druh);
    const double w = (sirka - SirkaKlubu) / 12;
    p.text(x, SirkaKlubu - x, popis, pismoPopisu);
    for (int i = 0; i < 12; ++i)
        p.text(SirkaKlubu + i * w, w, QString::number(cisla[i]), pismo, Qt::AlignRight);
    return p;
}

} // namespace

// DISTINCT runs over all entries whatever their state, so a club with entries but none accepted
// still appears, with zeros in the accepted half.
QList<TQRStatistika::Klub> TQRStatistika::kluby() const {
    Dotaz kluby(m_data.cestaZavodu(),
                QStringLiteral("SELECT DISTINCT P.KlubID, K.Zkratka FROM Prihlasky P, "
                               "Obecne.Kluby K WHERE P.KlubID = K.ID "
                               "ORDER BY K.Zkratka COLLATE CZ"));
    kluby.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    kluby.otevri();
    Dotaz prihlaseni(m_data.cestaZavodu(), sqlPoctu(false));
    prihlaseni.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    Dotaz prijati(m_data.cestaZavodu(), sqlPoctu(true));
    prijati.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());

    QList<Klub> vysledek;
    for (bool ok = !kluby.prazdny(); ok; ok = kluby.dalsi()) {
        Klub k;
        k.zkratka = kluby.text("Zkratka");
        // Group g: 0 entered, 1 accepted; the swimmers' triple first, then the starts'.
        for (int g = 0; g < 2; ++g) {
            Dotaz& q = g == 0 ? prihlaseni : prijati;
            for (int pohlavi = 0; pohlavi < 2; ++pohlavi) {
                // The parameters are set before each otevri and zavri follows the read, so the two
                // counting queries are reused for every club and sex.
                q.nastavParametr("KlubID", kluby.cislo("KlubID"));
                q.nastavParametr("BodTabulka",
                                 pohlavi == 0 ? QStringLiteral("M") : QStringLiteral("Z"));
                q.otevri();
                // Worked index: g = 1 and pohlavi = 1 store accepted women swimmers at 7 and
                // accepted women starts at 10.
                k.cisla[g * 6 + pohlavi] = q.cislo("PocetZav");
                k.cisla[g * 6 + 3 + pohlavi] = q.cislo("PocetStartu");
                q.zavri();
            }
            // The sums fill positions 2 and 5 of each half, which for the accepted half means
            // positions 8 and 11.
            k.cisla[g * 6 + 2] = k.cisla[g * 6] + k.cisla[g * 6 + 1];
            k.cisla[g * 6 + 5] = k.cisla[g * 6 + 3] + k.cisla[g * 6 + 4];
        }
        vysledek << k;
    }
    return vysledek;
}

void TQRStatistika::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    Pas titulek = pasNadpisu(sirka, nazev());
    titulek.pridejPod(pasHlavicky(sirka, true));
    sazec.nastavTitulek(titulek);
    sazec.nastavZahlavi(pasHlavicky(sirka, false), false);
    sazec.nastavPaticku(pasPaticky(sirka));

    const Pismo pismo = Pismo::velikost(9);
    // The {} starts all twelve totals at zero. Each index is summed over the clubs, so the sum
    // columns of the total line equal the sums of the club sums.
    Radek soucty{};
    int poradi = 0;
    for (const Klub& k : kluby()) {
        Pas radek = pasCisel(sirka, k.zkratka, k.cisla, pismo, pismo, 9, QStringLiteral("Detail"));
        // The order number is right-aligned in 0 to 8, just before the abbreviation that starts at
        // 9.
        radek.text(0, 8, QString::number(++poradi) + QLatin1Char('.'), pismo, Qt::AlignRight);
        sazec.pridej(radek);
        for (int i = 0; i < 12; ++i)
            soucty[i] += k.cisla[i];
    }
    Pas souhrn = pasCisel(sirka, QStringLiteral("Celkem :"), soucty, pismo.tucnym(), pismo.tucnym(),
                          0, QStringLiteral("Souhrn"));
    // A thin rule at the top of the band separates the total from the club lines.
    souhrn.vodorovna(0, 0, sirka, DruhCary::Tenka);
    sazec.pridej(souhrn);
}
