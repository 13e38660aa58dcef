/*
 * Prints the results list. rozvrhni sets the heading, footer and column titles. It then queries
 * the distinct events among the chosen ones not marked Vynechat, or event and year pairs in the
 * by-year variant, each with a flag from PodminkaNevyhodnoceneUdalosti, and calls blok for each.
 * blok prints a group heading, then the ranked results of that event or year, then the
 * disqualified with their reasons. mezicasy adds a wrapped split line under any row that has
 * splits. m_podleRocniku switches the page to Letter and the columns to the Roc set, which has no
 * Body1. m_duvody supplies the disqualification texts.
 */
#include "reports/TQRVysledky.h"

#include "entries/RepozitarPrihlasek.h"
#include "reports/Formaty.h"
#include "reports/NadpisUdalosti.h"
#include "reports/TextyPoradi.h"
#include "running/Vyhodnoceni.h"
#include "store/Dotaz.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin. A4 leaves 190 mm: the point columns end at the margin.
constexpr Sloupec Misto{2, 9};
// Worked width: Body2 ends at 181.5 + 8.5 = 190, which is the A4 margin.
constexpr Sloupec Jmeno{12, 86};
constexpr Sloupec Rocnik{107, 13};
constexpr Sloupec Klub{121, 20};
// Only the x of Mezicasy is used; the split line's width is the page width minus that x.
constexpr Sloupec Mezicasy{11, 0};
constexpr Sloupec Cas{141, 18, Qt::AlignRight};
constexpr Sloupec Wp{159, 14, Qt::AlignRight};
constexpr Sloupec Body1{173, 8.5, Qt::AlignRight};
constexpr Sloupec Body2{181.5, 8.5, Qt::AlignRight};
// Only the x of Duvod is used; blok gives the reason column the page width minus 143.
constexpr Sloupec Duvod{143, 0};
// By years, on Letter (195.9 mm): no Body1, WP and Body2 further right.
constexpr Sloupec CasRoc{143, 18, Qt::AlignRight};
constexpr Sloupec WpRoc{161, 14, Qt::AlignRight};
// Body2Roc ends at 183 + 9 = 192, inside the 195.9 of Letter.
constexpr Sloupec Body2Roc{183, 9, Qt::AlignRight};

const Pismo Radek = Pismo::velikost(10);
// This is the height of one unwrapped row. A band grows past it only when a wrapped name, reason
// or split text needs more lines.
constexpr double VyskaRadku = 5;

// Zero or negative points print as an empty cell rather than "0".
QString TextBoduMista(double body) {
    return body > 0 ? ProsteCislo(body) : QString();
}
} // namespace

TQRVysledky::TQRVysledky(TData& data, const SeznamVyberu& udalosti, bool podleRocniku)
    : Sestava(data), m_podleRocniku(podleRocniku), m_vyber(NormalizujVyber(udalosti)),
      m_duvody(NactiDiskvalifikace(data.cestaProgramu())) {}

NastaveniStranky TQRVysledky::stranka() const {
    NastaveniStranky s;
    // Only the by-year variant changes the page. Otherwise the default NastaveniStranky is used.
    if (m_podleRocniku)
        s.velikost = QPageSize::Letter;
    return s;
}

void TQRVysledky::rozvrhni(Sazec& sazec) {
    sazec.nastavZahlavi(pasNadpisu(sazec.sirkaStrany(), nazev()));
    sazec.nastavPaticku(pasPaticky(sazec.sirkaStrany()));
    QList<NazevSloupce> nazvy{{Misto, QStringLiteral("Poř.")},
                              {Jmeno, QStringLiteral("Příjmení a jméno")},
                              {Rocnik, QStringLiteral("Roč.")},
                              {Klub, QStringLiteral("Klub")}};
    if (m_podleRocniku)
        nazvy << NazevSloupce{CasRoc, QStringLiteral("Čas")}
              << NazevSloupce{WpRoc, QStringLiteral("FINA")}
              << NazevSloupce{Body2Roc, QStringLiteral("Body (roč.)")};
    else
        nazvy << NazevSloupce{Cas, QStringLiteral("Čas")}
              << NazevSloupce{Wp, QStringLiteral("FINA")}
              << NazevSloupce{Body1, QStringLiteral("Body")}
              << NazevSloupce{Body2, QStringLiteral("Body (roč.)")};
    sazec.nastavNazvySloupcu(pasNazvuSloupcu(sazec.sirkaStrany(), nazvy));

    // Only the by-year event query applies the Zavodnik condition. The plain query opens a block
    // for every chosen event with any entry, and blok then filters its rows by Zavodnik.
    const QString podminka = PodminkaVyberu(QStringLiteral("RozpDiscID"), m_vyber);
    const QString zavodnik = RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik});
    // Whether each event is evaluated, by the evaluation's own rule.
    const QString nevyhodnocena = QStringLiteral(", (") + PodminkaNevyhodnoceneUdalosti() +
                                  QStringLiteral(") AS Nevyhodnocena ");
    // The Dotaz is built empty and then given its directory and SQL, because the SQL differs
    // between the two variants.
    Dotaz udalosti;
    udalosti.nastavAdresar(m_data.cestaZavodu());
    if (m_podleRocniku)
        udalosti.nastavSql(QStringLiteral("SELECT DISTINCT P.RozpDiscID, P.Rocnik") +
                           nevyhodnocena +
                           QStringLiteral("FROM Prihlasky P, RozpisDisciplin RD "
                                          "WHERE P.RozpDiscID = RD.ID AND RD.Vynechat = 0 "
                                          "AND ") +
                           zavodnik + QStringLiteral(" AND ") + podminka +
                           QStringLiteral(" ORDER BY P.RozpDiscID, P.Rocnik"));
    else
        udalosti.nastavSql(QStringLiteral("SELECT DISTINCT P.RozpDiscID") + nevyhodnocena +
                           QStringLiteral("FROM Prihlasky P, RozpisDisciplin RD "
                                          "WHERE P.RozpDiscID = RD.ID AND RD.Vynechat = 0 AND ") +
                           podminka + QStringLiteral(" ORDER BY P.RozpDiscID"));
    udalosti.otevri();
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi()) {
        // A null year pointer tells blok to add no year filter. The pointer refers to this
        // iteration's local and is used only during the call.
        const QString rocnik = m_podleRocniku ? udalosti.text("Rocnik") : QString();
        blok(sazec, udalosti.cislo("RozpDiscID"), m_podleRocniku ? &rocnik : nullptr,
             udalosti.cislo("Nevyhodnocena") != 0);
    }
}

// The heading is the event text, with " - ročník " and the year appended when a year is given,
// passed through NadpisUdalosti together with the event type and the not-evaluated flag.
void TQRVysledky::blok(Sazec& sazec, int udalost, const QString* rocnik, bool nevyhodnocena) {
    const double sirka = sazec.sirkaStrany();
    Pas hlavicka(10, QStringLiteral("Skupina"));
    QString text = m_ciselniky.textUdalosti(udalost);
    if (rocnik)
        text += QStringLiteral(" - ročník ") + *rocnik;
    const QString titul = NadpisUdalosti(text, m_ciselniky.typUdalosti(udalost), nevyhodnocena);
    hlavicka.text(0, 2, sirka, 6.5, titul, Pismo::velikost(12, true));
    hlavicka.vodorovna(8.8, 0, sirka);
    sazec.pridejHlavickuSkupiny(hlavicka);

    // podRocnikem adds the same :Rocnik filter to both the results query and the disqualification
    // query, and the parameter is bound only when the filter is present.
    const QString podRocnikem = rocnik ? QStringLiteral(" AND Rocnik = :Rocnik") : QString();
    const QString zavodnik = RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik});
    // Only positive times are ranked here. Equal places are ordered by surname, first name and
    // then ID, which gives a fixed order for ties.
    Dotaz vysledky(m_data.cestaZavodu(),
                   QStringLiteral("SELECT Prijmeni, Jmeno, Rocnik, KlubID, DiscPoradi, VyslCas, "
                                  "Mezicasy, WP, Body1, Body2 FROM Prihlasky "
                                  "WHERE RozpDiscID = :RozpDiscID AND VyslCas > 0 AND ") +
                       zavodnik + podRocnikem +
                       QStringLiteral(" ORDER BY DiscPoradi, Prijmeni COLLATE CZ, "
                                      "Jmeno COLLATE CZ, ID"));
    vysledky.nastavParametr("RozpDiscID", udalost);
    if (rocnik)
        vysledky.nastavParametr("Rocnik", *rocnik);
    vysledky.otevri();
    const Sloupec& cas = m_podleRocniku ? CasRoc : Cas;
    const Sloupec& wp = m_podleRocniku ? WpRoc : Wp;
    const Sloupec& body2 = m_podleRocniku ? Body2Roc : Body2;
    // poradi.dalsi runs on every row, before the nevyhodnocena check decides whether the place is
    // printed.
    PoradiVysledku poradi;
    for (bool ok = !vysledky.prazdny(); ok; ok = vysledky.dalsi()) {
        const Plavec p =
            plavec(vysledky.text("Prijmeni"), vysledky.text("Jmeno"), vysledky.text("Rocnik"));
        // The band height comes from wrapping the names into the Jmeno width. The other cells keep
        // the single-row height, and word wrap is switched on only when the band is taller.
        Pas pas(vyskaRadku(p.jmena, Radek, Jmeno.sirka, VyskaRadku));
        // Until the event is evaluated its places are heat places at best: none is printed.
        const QString misto = poradi.dalsi(vysledky.cislo("DiscPoradi"));
        pas.text(Misto.x, 0, Misto.sirka, VyskaRadku, nevyhodnocena ? QString() : misto, Radek);
        pas.text(Jmeno.x, 0, Jmeno.sirka, pas.vyska(), p.jmena, Radek, Qt::AlignLeft,
                 pas.vyska() > VyskaRadku);
        pas.text(Rocnik.x, 0, Rocnik.sirka, VyskaRadku, p.rocnik, Radek);
        pas.text(Klub.x, 0, Klub.sirka, VyskaRadku,
                 m_ciselniky.zkratkaKlubu(vysledky.cislo("KlubID")), Radek);
        pas.text(cas.x, 0, cas.sirka, VyskaRadku, casVysledku(vysledky.desetinne("VyslCas")), Radek,
                 cas.zarovnani);
        pas.text(wp.x, 0, wp.sirka, VyskaRadku,
                 FormatujVzorem(vysledky.desetinne("WP"), QStringLiteral("#,##0.00")), Radek,
                 wp.zarovnani);
        if (!m_podleRocniku)
            pas.text(Body1.x, 0, Body1.sirka, VyskaRadku,
                     TextBoduMista(vysledky.desetinne("Body1")), Radek, Body1.zarovnani);
        pas.text(body2.x, 0, body2.sirka, VyskaRadku, TextBoduMista(vysledky.desetinne("Body2")),
                 Radek, body2.zarovnani);
        const QString mezi = vysledky.text("Mezicasy");
        // pridej is told whether splits follow, and mezicasy adds the split band straight after
        // the row.
        sazec.pridej(pas, !mezi.isEmpty());
        mezicasy(sazec, mezi);
    }

    // A negative VyslCas marks a disqualification, and TextDiskvalifikace maps it to a reason
    // through m_duvody. With no place to rank by, the order is by name. A row whose VyslCas is 0
    // appears in neither query.
    Dotaz diskvalifikace(m_data.cestaZavodu(),
                         QStringLiteral("SELECT Prijmeni, Jmeno, Rocnik, KlubID, VyslCas, Mezicasy "
                                        "FROM Prihlasky WHERE RozpDiscID = :RozpDiscID "
                                        "AND VyslCas < 0 AND ") +
                             zavodnik + podRocnikem +
                             QStringLiteral(" ORDER BY Prijmeni COLLATE CZ, Jmeno COLLATE CZ, ID"));
    diskvalifikace.nastavParametr("RozpDiscID", udalost);
    if (rocnik)
        diskvalifikace.nastavParametr("Rocnik", *rocnik);
    diskvalifikace.otevri();
    // The 1.3 gap before and the 2.6 gap after are added only when the event has disqualified
    // swimmers.
    if (!diskvalifikace.prazdny())
        sazec.pridej(Pas(1.3, QStringLiteral("Mezera")));
    // The reason column runs from 143 to the page edge, which on A4 is 190 - 143 = 47.
    const double sirkaDuvodu = sirka - Duvod.x;
    for (bool ok = !diskvalifikace.prazdny(); ok; ok = diskvalifikace.dalsi()) {
        const Plavec p = plavec(diskvalifikace.text("Prijmeni"), diskvalifikace.text("Jmeno"),
                                diskvalifikace.text("Rocnik"));
        const QString duvod = TextDiskvalifikace(diskvalifikace.desetinne("VyslCas"), m_duvody);
        // A long reason wraps rather than being cut off.
        Pas pas(qMax(vyskaRadku(p.jmena, Radek, Jmeno.sirka, VyskaRadku),
                     vyskaRadku(duvod, Radek, sirkaDuvodu, VyskaRadku)));
        // The names and the reason both wrap to the shared band height, while year and club stay
        // on the first row.
        pas.text(Jmeno.x, 0, Jmeno.sirka, pas.vyska(), p.jmena, Radek, Qt::AlignLeft,
                 pas.vyska() > VyskaRadku);
        pas.text(Rocnik.x, 0, Rocnik.sirka, VyskaRadku, p.rocnik, Radek);
        pas.text(Klub.x, 0, Klub.sirka, VyskaRadku,
                 m_ciselniky.zkratkaKlubu(diskvalifikace.cislo("KlubID")), Radek);
        pas.text(Duvod.x, 0, sirkaDuvodu, pas.vyska(), duvod, Radek, Qt::AlignLeft,
                 pas.vyska() > VyskaRadku);
        const QString mezi = diskvalifikace.text("Mezicasy");
        sazec.pridej(pas, !mezi.isEmpty());
        mezicasy(sazec, mezi);
    }
    if (!diskvalifikace.prazdny())
        sazec.pridej(Pas(2.6, QStringLiteral("Mezera")));
}

// Empty splits add nothing. Otherwise "(Mezičasy: …)" is printed from x 11 to the page edge and
// wraps when longer.
void TQRVysledky::mezicasy(Sazec& sazec, const QString& mezicasy) {
    if (mezicasy.isEmpty())
        return;
    const QString text = QStringLiteral("(Mezičasy: ") + mezicasy + QLatin1Char(')');
    const double sirka = sazec.sirkaStrany() - Mezicasy.x;
    Pas pas(vyskaRadku(text, Radek, sirka, VyskaRadku), QStringLiteral("Mezicasy"));
    pas.text(Mezicasy.x, 0, sirka, pas.vyska(), text, Radek, Qt::AlignLeft,
             pas.vyska() > VyskaRadku);
    sazec.pridej(pas);
}
