/*
 * Lays out the printed event schedule. rozvrhni sets the title and footer bands and builds one
 * column heading band. It then walks the rows of RozpisDisciplin that are not omitted, in ID
 * order, adding one row band per event. The session times loaded through CasyRozpisu decide the
 * layout: if any session has a valid start, the name column narrows, a start column appears, and a
 * session heading band goes in whenever an event's session differs from the one before. The static
 * helpers pocty and textLimitu turn a row's raw counts and limit into column text and keep no
 * state.
 */
#include "reports/TQRRozpisDisc.h"

#include "entries/CasyRozpisu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/NazvyKol.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
// Each Sloupec gives the x position, the width and the alignment, and the same value places both
// the heading title and the row cells of a column.
constexpr Sloupec Cislo{0, 10, Qt::AlignRight};
constexpr Sloupec Nazev{13, 85, Qt::AlignLeft};
// With start times the name gives the time its room.
constexpr Sloupec NazevSCasem{13, 65, Qt::AlignLeft};
// Zacatek starts at 79, inside the span Nazev covers (13 to 98), so it is only drawn together with
// the narrower NazevSCasem, which ends at 78.
constexpr Sloupec Zacatek{79, 17, Qt::AlignRight};
constexpr Sloupec Zavodniku{98, 32, Qt::AlignHCenter};
constexpr Sloupec Nahradniku{131, 33, Qt::AlignHCenter};
constexpr Sloupec Limit{165, 25, Qt::AlignRight};
// "1. část — 17.09.2002, rozcvičení 8:00, začátek 9:00".
QString nadpisCasti(const CastZavodu& c) {
    // Each time is appended only when it is valid, so a session with neither time prints just the
    // part text with its date.
    QString text = TextCastiSDatem(c);
    if (c.rozcvicka.isValid())
        text += QStringLiteral(", rozcvičení ") + c.rozcvicka.toString(QStringLiteral("H:mm"));
    if (c.zacatek.isValid())
        text += QStringLiteral(", začátek ") + c.zacatek.toString(QStringLiteral("H:mm"));
    return text;
}

} // namespace

// With a positive time limit both count columns stay empty. Otherwise the three competitor fields
// and the three reserve fields are summed: for example 8+8+0 and 2+0+0 give "16" and "2".
TQRRozpisDisc::Pocty TQRRozpisDisc::pocty(double casLimit, int zav1, int zav2, int zav3, int nahr1,
                                          int nahr2, int nahr3) {
    if (casLimit > 0)
        return {};
    const int zav = zav1 + zav2 + zav3;
    // A zero competitor total prints "Všichni" with reserves "0", whatever the reserve fields
    // hold.
    if (zav == 0)
        return {QStringLiteral("Všichni"), QStringLiteral("0")};
    return {QString::number(zav), QString::number(nahr1 + nahr2 + nahr3)};
}

// Zero gives an empty cell and the BezCasu value gives "Neomezený". Any other value is formatted
// as a time with the meet's number of decimal places.
QString TQRRozpisDisc::textLimitu(double casLimit, int desetinnaMista) {
    if (casLimit == 0)
        return {};
    if (casLimit == BezCasu)
        return QStringLiteral("Neomezený");
    return FormatujCas(desetinnaMista, casLimit);
}

void TQRRozpisDisc::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavTitulek(pasNadpisu(sirka, QStringLiteral("Rozpis disciplín")));
    sazec.nastavPaticku(pasPaticky(sirka));

    // A meet given its sessions' times shows them; one without prints as it always did.
    const CasyRozpisu casy = CasyRozpisu::nacti(m_data.zavod(), m_data.cestaObecne());
    // The || keeps sCasy true once any session has a valid start.
    bool sCasy = false;
    for (const CastZavodu& c : casy.casti())
        sCasy = sCasy || c.zacatek.isValid();
    const Sloupec& nazevSloupec = sCasy ? NazevSCasem : Nazev;

    // The titles take the top 6 of the 7-high band, and the rule under them sits at 6.3.
    Pas hlavicka(7);
    const Pismo tucne = Pismo::velikost(10, true);
    auto titulek = [&](const Sloupec& s, const QString& text) {
        hlavicka.text(s.x, 0, s.sirka, 6, text, tucne, s.zarovnani);
    };
    titulek(Cislo, QStringLiteral("Č.d."));
    titulek(nazevSloupec, QStringLiteral("Název"));
    if (sCasy)
        titulek(Zacatek, QStringLiteral("Začátek"));
    titulek(Zavodniku, QStringLiteral("Počet závodníků"));
    titulek(Nahradniku, QStringLiteral("Počet náhradníků"));
    titulek(Limit, QStringLiteral("Časový limit"));
    hlavicka.vodorovna(6.3, 0, sirka);
    sazec.nastavHlavickuSloupcu(hlavicka);

    // Ordering by ID keeps the event numbers ascending, and it makes the session headings appear
    // at each change of session.
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT * FROM RozpisDisciplin WHERE Vynechat = 0 ORDER BY ID"));
    q.otevri();
    const Pismo pismo = Pismo::velikost(9);
    // cast holds the session of the previous row. Starting at 0, a heading goes in before the
    // first row whose session number is not 0, and again at every later change.
    int cast = 0;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        if (sCasy && casy.castUdalosti(q.cislo("ID")) != cast) {
            cast = casy.castUdalosti(q.cislo("ID"));
            // When casy.cast yields null, no heading band is added, but cast has still recorded
            // the new session number.
            if (const CastZavodu* c = casy.cast(cast)) {
                Pas nadpis(8, QStringLiteral("Cast"));
                nadpis.text(0, 1.5, sirka, 6, nadpisCasti(*c), Pismo::velikost(10, true));
                sazec.pridej(nadpis, true);
            }
        }
        // The name is the discipline text plus the category name, with " - " and the round name
        // added when TypDiscipliny is not 0.
        QString nazev = m_ciselniky.textDiscipliny(q.cislo("DisciplinaID")) + QLatin1Char(' ') +
                        m_ciselniky.nazevKategorie(q.cislo("KategorieID"));
        const int typ = q.cislo("TypDiscipliny");
        if (typ != 0)
            nazev += QStringLiteral(" - ") + NazevKola(typ, true);
        // The limit is read once and passed to both pocty and textLimitu, so an event with a
        // positive limit shows empty counts beside its limit.
        const double limit = q.desetinne("CasLimit");
        const Pocty p =
            pocty(limit, q.cislo("PocetZav1"), q.cislo("PocetZav2"), q.cislo("PocetZav3"),
                  q.cislo("PocetNahr1"), q.cislo("PocetNahr2"), q.cislo("PocetNahr3"));
        Pas radek(5);
        auto bunka = [&](const Sloupec& s, const QString& text) {
            radek.text(s.x, s.sirka, text, pismo, s.zarovnani);
        };
        // The event number carries a trailing dot, as in "12.".
        bunka(Cislo, QString::number(q.cislo("ID")) + QLatin1Char('.'));
        bunka(nazevSloupec, nazev);
        if (sCasy)
            bunka(Zacatek, casy.zacatek(q.cislo("ID")));
        bunka(Zavodniku, p.zavodniku);
        bunka(Nahradniku, p.nahradniku);
        bunka(Limit, textLimitu(limit, m_data.desetinnaMista()));
        sazec.pridej(radek);
    }
}
