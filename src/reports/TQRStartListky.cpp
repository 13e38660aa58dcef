/*
 * Prints start cards. rozvrhni queries the entries of the chosen events that are in the Zavodnik
 * state and have both a heat and a lane, ordered by event, heat and lane. It fills a Listek from
 * each row and hands it to pasListku, which draws one framed card as a band. stranka asks for two
 * columns with a gap of 5, so the Sazec places cards side by side. The session times are loaded
 * once before the loop and supply each card's estimated heat start.
 */
#include "reports/TQRStartListky.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/CasyRozpisu.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

NastaveniStranky TQRStartListky::stranka() const {
    NastaveniStranky s;
    // With two columns the Sazec sets the card bands side by side rather than one under another.
    s.sloupcu = 2;
    s.mezera = 5;
    // Two cards and the gap between them just fill an A4 page.
    s.okraj = 9.9;
    return s;
}

namespace {

// These fonts are shared by every card: labels, values and the split labels.
const Pismo Popisek = Pismo::velikost(9);
const Pismo Hodnota = Pismo::velikost(10, true);
const Pismo Mezicasy = Pismo::velikost(8);

// Listek holds the text of one card. rozplavba and draha default to 0, but the query only returns
// rows where both are above 0.
struct Listek {
    QString udalost, prijmeni, jmeno, rocnik, klub;
    int rozplavba = 0, draha = 0;
    QString zacatek; // the heat's estimated start, "10:42"; empty without one
};

// The band is 2 higher than the frame of s by v, leaving space under each card. Horizontal rules
// divide the card at 6, 12, 24, 31, 38 and 52. From 24 down, the vertical line at leva splits off
// the splits column on the right, so the rules below 24 stop at leva.
Pas pasListku(const Listek& l) {
    const double s = TQRStartListky::SirkaListku;
    const double v = TQRStartListky::VyskaListku;
    const double leva = 60; // the splits column starts here
    Pas p(v + 2, QStringLiteral("Detail"));
    p.ramecek(0, 0, s, v);

    p.text(0, 0.5, s, 5.5, QStringLiteral("S t a r t o v n í    l í s t e k"),
           Pismo::velikost(11, true), Qt::AlignHCenter);
    // The estimated start shares the title's row, right-aligned 1.5 in from the edge. A card
    // without one shows only the centred title.
    if (!l.zacatek.isEmpty())
        p.text(0, 0.5, s - 1.5, 5.5, QStringLiteral("cca ") + l.zacatek, Popisek, Qt::AlignRight);
    p.vodorovna(6, 0, s);

    p.text(1.5, 6, 18, 6, QStringLiteral("Disciplína:"), Popisek);
    p.textVeRamecku(20, 6, s - 21.5, 6, l.udalost, Hodnota, 8);
    p.vodorovna(12, 0, s);

    // A relay's lists wrap, in a smaller size when they must, to stay off the lines.
    const double pul = s / 2;
    p.text(1.5, 12.3, pul - 3, 3.6, QStringLiteral("Příjmení:"), Popisek);
    p.textVeRamecku(1.5, 15.9, pul - 3, 7.5, l.prijmeni, Hodnota, 6);
    p.cara(pul, 12, pul, 24);
    p.text(pul + 1.5, 12.3, pul - 3, 3.6, QStringLiteral("Jméno:"), Popisek);
    p.textVeRamecku(pul + 1.5, 15.9, pul - 3, 7.5, l.jmeno, Hodnota, 6);
    p.vodorovna(24, 0, s);

    // The years take what the club leaves of the row; each label is as wide as its text.
    const QString rocnik = QStringLiteral("Ročník:");
    const QString klub = QStringLiteral("Klub:");
    // Worked example: a club text 14 wide gives sirkaKlubu 14.5 and klubX = 60 - 1.5 - 14.5 = 44,
    // and the club label ends 1 before that. The years box runs from zaRocnikem to 2 before the
    // club label, so a wide club, capped at 24, narrows the years.
    const double zaRocnikem = 1.5 + Mereni::sirka(rocnik, Popisek) + 1.5;
    const double sirkaKlubu = qMin(Mereni::sirka(l.klub, Hodnota) + 0.5, 24.0);
    const double klubX = leva - 1.5 - sirkaKlubu;
    const double popisekKlubuX = klubX - 1 - Mereni::sirka(klub, Popisek);
    p.text(1.5, 24, zaRocnikem - 1.5, 7, rocnik, Popisek);
    p.textVeRamecku(zaRocnikem, 24.4, popisekKlubuX - 2 - zaRocnikem, 6.2, l.rocnik, Hodnota, 6);
    p.text(popisekKlubuX, 24, klubX - popisekKlubuX, 7, klub, Popisek);
    p.textVeRamecku(klubX, 24, sirkaKlubu, 7, l.klub, Hodnota, 7);
    // Below 24 the rules span only 0 to leva, because the splits column occupies the right part of
    // the card.
    p.vodorovna(31, 0, leva);

    p.text(1.5, 31, 17, 7, QStringLiteral("Rozplavba:"), Popisek);
    p.text(18.5, 31, 10, 7, QString::number(l.rozplavba), Hodnota);
    p.text(30, 31, 11, 7, QStringLiteral("Dráha:"), Popisek);
    p.text(41, 31, leva - 42, 7, QString::number(l.draha), Hodnota);
    p.vodorovna(38, 0, leva);

    p.text(1.5, 38.5, 27, 4, QStringLiteral("Čas:"), Popisek, Qt::AlignLeft | Qt::AlignTop);
    p.cara(leva / 2, 38, leva / 2, 52);
    p.text(leva / 2 + 1.5, 38.5, 27, 4, QStringLiteral("Podpis:"), Popisek,
           Qt::AlignLeft | Qt::AlignTop);
    p.vodorovna(52, 0, leva);
    p.text(1.5, 52.5, leva - 3, 4, QStringLiteral("Poznámka:"), Popisek,
           Qt::AlignLeft | Qt::AlignTop);

    p.cara(leva, 24, leva, v);
    p.text(leva + 1.5, 24.5, s - leva - 3, 4.5, QStringLiteral("Mezičasy:"), Mezicasy);
    // Four split lines sit at y 36, 44, 52 and 60, below the 63.5 height. Each is numbered in the
    // 4.5 above it and is drawn thin from leva + 6.
    for (int i = 0; i < 4; ++i) {
        const double y = 36 + i * 8;
        p.text(leva + 1.5, y - 4.5, 5, 4.5, QString::number(i + 1) + '.', Mezicasy);
        p.vodorovna(y, leva + 6, s - leva - 8, DruhCary::Tenka);
    }
    return p;
}

} // namespace

void TQRStartListky::rozvrhni(Sazec& sazec) {
    // A condition containing " IN (" is wrapped in parentheses before being joined with AND to the
    // other terms. Other forms are used as they are.
    QString podminka = PodminkaVyberu(QStringLiteral("RozpDiscID"), m_vyber);
    if (podminka.contains(QStringLiteral(" IN (")))
        podminka = QLatin1Char('(') + podminka + QLatin1Char(')');
    // Rows with a lane and heat above 0 in the Zavodnik state are printed, and the ORDER BY sets
    // the card order: event, heat, lane.
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT Prijmeni, Jmeno, Rocnik, KlubID, RozpDiscID, Rozplavba, "
                           "Draha FROM Prihlasky "
                           "WHERE Draha > 0 AND Rozplavba > 0 AND ") +
                RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik}) +
                QStringLiteral(" AND ") + podminka +
                QStringLiteral(" ORDER BY RozpDiscID, Rozplavba, Draha"));
    q.otevri();
    // The session times are loaded once, and zacatekRozplavby looks up each row's heat start from
    // them.
    const CasyRozpisu casy = CasyRozpisu::nacti(m_data.zavod(), m_data.cestaObecne());
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        Listek l;
        l.udalost = m_ciselniky.nadpisUdalosti(q.cislo("RozpDiscID"));
        // A relay's lists wrap between the members.
        l.prijmeni = q.text("Prijmeni").replace(QLatin1Char(';'), QStringLiteral("; "));
        l.jmeno = q.text("Jmeno").replace(QLatin1Char(';'), QStringLiteral("; "));
        l.rocnik = q.text("Rocnik").replace(QLatin1Char(';'), QStringLiteral("; "));
        // The club appears as its abbreviation from the codebooks, not by its ID.
        l.klub = m_ciselniky.zkratkaKlubu(q.cislo("KlubID"));
        l.rozplavba = q.cislo("Rozplavba");
        l.draha = q.cislo("Draha");
        l.zacatek = casy.zacatekRozplavby(q.cislo("RozpDiscID"), l.rozplavba);
        sazec.pridej(pasListku(l));
    }
}
