/*
 * Prints the rankings of individual swimmers by WP. rozvrhni sets the title and column names, then
 * builds either one list over all chosen categories or one section per category read from the
 * register. Each list goes through seznam to vsechny, which prints one line per performance, or to
 * nejlepsi, which prints each swimmer's maximum in the events where it was reached. Every line's
 * rank comes from a PoradiVykonu fed with the tie values that remizy reads, and radek turns each
 * line into a printed band.
 */
#include "reports/VykonyJednotlivcu.h"

#include "reports/Formaty.h"
#include "reports/KlicZavodu.h"
#include "reports/NadpisUdalosti.h"
#include "store/Cesky.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// The columns leave small gaps, and the last one, Body, ends at 168 + 22 = 190 mm, the right edge
// of the line.
constexpr Sloupec Poradi{0, 7, Qt::AlignRight};
constexpr Sloupec Jmeno{9, 58};
constexpr Sloupec Rocnik{68, 11};
constexpr Sloupec Klub{80, 18};
constexpr Sloupec Udalost{99, 52};
constexpr Sloupec Cas{151, 17, Qt::AlignRight};
constexpr Sloupec Body{168, 22, Qt::AlignRight};
const Pismo Radek = Pismo::velikost(10);
constexpr double VyskaRadku = 5;

// The meet's tables with the register's disciplines, individual events only.
const QString ZdrojeJednotlivcu =
    QStringLiteral("FROM Prihlasky P, RozpisDisciplin RD, Obecne.Discipliny D "
                   "WHERE P.RozpDiscID = RD.ID AND RD.DisciplinaID = D.ID "
                   "AND D.StafetaPocet = 0 AND ");
} // namespace

VykonyJednotlivcu::VykonyJednotlivcu(TData& data, const SeznamVyberu& kategorie, Druh druh,
                                     bool poKategoriich)
    : Sestava(data), m_vyber(NormalizujVyber(kategorie)), m_druh(druh),
      m_poKategoriich(poKategoriich) {}

void VykonyJednotlivcu::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavTitulek(pasNadpisu(sirka, nadpis(), false, !m_poKategoriich));
    sazec.nastavPaticku(pasPaticky(sirka));
    sazec.nastavNazvySloupcu(pasNazvuSloupcu(sirka, {{Poradi, QStringLiteral("Poř.")},
                                                     {Jmeno, QStringLiteral("Příjmení a jméno")},
                                                     {Rocnik, QStringLiteral("Roč.")},
                                                     {Klub, QStringLiteral("Klub")},
                                                     {Udalost, QStringLiteral("Disciplína")},
                                                     {Cas, QStringLiteral("Čas")},
                                                     {Body, QStringLiteral("FINA")}}));

    // The condition over every chosen category serves the single list, and the tie values of the
    // best performances in the sectioned list.
    const QString vsechnyKategorie = PodminkaVyberu(QStringLiteral("RD.KategorieID"), m_vyber);
    if (!m_poKategoriich) {
        // One list: a heading without text carries the column headings over its pages.
        sazec.pridejHlavickuSkupiny(Pas(1, QStringLiteral("Mezera")));
        PoradiVykonu poradi(remizy(vsechnyKategorie));
        seznam(sazec, vsechnyKategorie, poradi);
        return;
    }
    // The best performances take their tie values over every chosen category.
    const QSet<qint64> remizyVsech =
        m_druh == Druh::Nejlepsi ? remizy(vsechnyKategorie) : QSet<qint64>();
    // The categories come from the register, named by Czech collation with the id breaking ties.
    // Each one opens a section of its own.
    Dotaz kategorie(m_data.cestaObecne(),
                    QStringLiteral("SELECT DISTINCT ID, Nazev, RocnikText FROM Kategorie WHERE ") +
                        PodminkaVyberu(QStringLiteral("ID"), m_vyber) +
                        QStringLiteral(" ORDER BY Nazev COLLATE CZ, ID"));
    kategorie.otevri();
    for (bool ok = !kategorie.prazdny(); ok; ok = kategorie.dalsi()) {
        // A 5 mm spacer separates each category from the section before it.
        sazec.pridej(Pas(5, QStringLiteral("Mezera")));
        Pas hlavicka(7, QStringLiteral("Skupina"));
        hlavicka.text(0, 0, sirka, 6,
                      QStringLiteral("Kategorie: ") + kategorie.text("Nazev") + QLatin1Char(' ') +
                          kategorie.text("RocnikText"),
                      Radek.tucnym());
        hlavicka.vodorovna(6.3, 0, sirka);
        sazec.pridejHlavickuSkupiny(hlavicka);
        const QString jedna =
            PodminkaVyberu(QStringLiteral("RD.KategorieID"), {kategorie.cislo("ID")});
        // A fresh PoradiVykonu per section restarts the ranks at "1.". All performances use the
        // ties of their own category only.
        PoradiVykonu poradi(m_druh == Druh::Nejlepsi ? remizyVsech : remizy(jedna));
        seznam(sazec, jedna, poradi);
        // A section without lines keeps its heading.
        sazec.pridej(Pas(0.5, QStringLiteral("Mezera")));
    }
}

QSet<qint64> VykonyJednotlivcu::remizy(const QString& podminka) const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT WP FROM Prihlasky P, RozpisDisciplin RD "
                           "WHERE P.RozpDiscID = RD.ID AND WP > 0 AND ") +
                podminka +
                QStringLiteral(" GROUP BY WP HAVING COUNT(DISTINCT RozpDiscID) = 1 "
                               "AND COUNT(*) > 1 ORDER BY WP"));
    q.otevri();
    QSet<qint64> vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek.insert(Setiny(q.desetinne("WP")));
    return vysledek;
}

void VykonyJednotlivcu::seznam(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi) {
    if (m_druh == Druh::Vsechny)
        vsechny(sazec, podminka, poradi);
    else
        nejlepsi(sazec, podminka, poradi);
}

void VykonyJednotlivcu::vsechny(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi) {
    // Sorted by points descending, then event place, event and Czech-collated names. Equal points
    // of one event therefore sit together, with their places rising.
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT P.Prijmeni, P.Jmeno, P.Rocnik, P.KlubID, P.RozpDiscID, "
                           "P.VyslCas, P.WP, P.DiscPoradi ") +
                ZdrojeJednotlivcu + QStringLiteral("P.VyslCas > 0 AND ") + podminka +
                QStringLiteral(" ORDER BY P.WP DESC, P.DiscPoradi, P.RozpDiscID, "
                               "P.Prijmeni COLLATE CZ, P.Jmeno COLLATE CZ, P.ID"));
    // Attaches the register as "Obecne" so that Obecne.Discipliny resolves; this must come before
    // otevri.
    q.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    q.otevri();
    // r numbers the lines from 1, because each performance is a row of its own.
    int r = 0;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        const double body = q.desetinne("WP");
        sazec.pridej(radek(poradi.dalsi(++r, body, q.cislo("DiscPoradi")), q.text("Prijmeni"),
                           q.text("Jmeno"), q.text("Rocnik"), q.cislo("KlubID"),
                           q.cislo("RozpDiscID"), q.desetinne("VyslCas"), body));
    }
}

void VykonyJednotlivcu::nejlepsi(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi) {
    // Every scored performance of the categories at once; each swimmer (club, surname,
    // first name and year) gets its maximum and the events in which it was reached. Only
    // the chosen categories' events count, also for the events of the maximum.
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT P.KlubID, P.Prijmeni, P.Jmeno, P.Rocnik, P.RozpDiscID, "
                           "P.VyslCas, P.WP, P.DiscPoradi, RD.TypDiscipliny, ") +
                KlicZavodu() + QStringLiteral(" AS Zavod ") + ZdrojeJednotlivcu +
                QStringLiteral("P.WP > 0 AND ") + podminka +
                QStringLiteral(" ORDER BY P.RozpDiscID, P.ID"));
    q.pripoj(QStringLiteral("Obecne"), m_data.cestaObecne());
    q.otevri();

    struct Vykon {
        int udalost;
        double cas;
        int discPoradi;
        QString zavod;
        int typKola;
    };
    struct Plavec {
        int klubId;
        QString prijmeni, jmeno, rocnik;
        double max = 0;
        QList<Vykon> vykony; // in the events of the maximum, by event number
    };
    QList<Plavec> plavci;
    QHash<QString, int> indexy;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        // The NUL separators keep different splits of the same letters apart: surname "Ab" with
        // first name "c" gives a different key from "A" with "bc".
        const QString klic = QString::number(q.cislo("KlubID")) + QChar(0) + q.text("Prijmeni") +
                             QChar(0) + q.text("Jmeno") + QChar(0) + q.text("Rocnik");
        auto it = indexy.constFind(klic);
        if (it == indexy.constEnd()) {
            it = indexy.insert(klic, int(plavci.size()));
            plavci << Plavec{
                q.cislo("KlubID"), q.text("Prijmeni"), q.text("Jmeno"), q.text("Rocnik"), 0, {}};
        }
        Plavec& p = plavci[*it];
        const double body = q.desetinne("WP");
        const Vykon v{q.cislo("RozpDiscID"), q.desetinne("VyslCas"), q.cislo("DiscPoradi"),
                      q.text("Zavod"), q.cislo("TypDiscipliny")};
        // The first performance, or a higher one, sets the maximum and restarts the list of
        // events; a lower one is ignored.
        if (p.vykony.isEmpty() || body > p.max) {
            p.max = body;
            p.vykony = {v};
        } else if (body == p.max) {
            // The rounds of one race are one performance: the maximum reached in the heats
            // and again in the final prints once, with the later round.
            auto stejny = std::find_if(p.vykony.begin(), p.vykony.end(),
                                       [&](const Vykon& w) { return w.zavod == v.zavod; });
            if (stejny == p.vykony.end())
                p.vykony << v;
            else if (std::pair(v.typKola, v.udalost) > std::pair(stejny->typKola, stejny->udalost))
                *stejny = v;
        }
    }
    // Each swimmer's events print by event number.
    for (Plavec& p : plavci)
        std::sort(p.vykony.begin(), p.vykony.end(),
                  [](const Vykon& a, const Vykon& b) { return a.udalost < b.udalost; });
    // Sorted by maximum descending, then surname and first name in Czech order. The stable sort
    // keeps fully equal swimmers in the order they were first read, by event and entry id.
    std::stable_sort(plavci.begin(), plavci.end(), [](const Plavec& a, const Plavec& b) {
        if (a.max != b.max)
            return a.max > b.max;
        if (const int c = Cesky::porovnej(a.prijmeni, b.prijmeni))
            return c < 0;
        return Cesky::porovnej(a.jmeno, b.jmeno) < 0;
    });

    // r is the swimmer's row, so every line of one swimmer passes the same r and maximum. dalsi
    // still runs for each line, so that its state follows every printed line.
    int r = 0;
    for (const Plavec& p : plavci) {
        ++r;
        for (int i = 0; i < p.vykony.size(); ++i) {
            const Vykon& v = p.vykony[i];
            QString text = poradi.dalsi(r, p.max, v.discPoradi);
            // The swimmer's further lines share the rank of the first.
            if (i > 0)
                text.clear();
            sazec.pridej(
                radek(text, p.prijmeni, p.jmeno, p.rocnik, p.klubId, v.udalost, v.cas, p.max));
        }
    }
}

Pas VykonyJednotlivcu::radek(const QString& poradi, const QString& prijmeni, const QString& jmeno,
                             const QString& rocnik, int klubId, int udalost, double cas,
                             double body) const {
    // The short event text is used only in per-category best lists, where the section heading
    // already names the category. Otherwise the category follows the discipline.
    const bool kratkyText = m_druh == Druh::Nejlepsi && m_poKategoriich;
    // The round tells a swimmer's heat from the final of the same discipline.
    const QString textUdalosti =
        NadpisUdalosti(kratkyText ? m_ciselniky.discTextUdalosti(udalost)
                                  : m_ciselniky.discTextUdalosti(udalost) + QLatin1Char(' ') +
                                        m_ciselniky.kategorieUdalosti(udalost),
                       m_ciselniky.typUdalosti(udalost));
    Pas pas(VyskaRadku);
    pas.text(Poradi.x, Poradi.sirka, poradi, Radek, Poradi.zarovnani);
    pas.text(Jmeno.x, Jmeno.sirka, prijmeni + QLatin1Char(' ') + jmeno, Radek);
    pas.text(Rocnik.x, Rocnik.sirka, rocnik, Radek);
    pas.text(Klub.x, Klub.sirka, m_ciselniky.zkratkaKlubu(klubId), Radek);
    pas.textVeRamecku(Udalost.x, 0, Udalost.sirka, VyskaRadku, textUdalosti, Radek, 7);
    pas.text(Cas.x, Cas.sirka, casVysledku(cas), Radek, Cas.zarovnani);
    // The points print with a thousands separator and two decimals.
    pas.text(Body.x, Body.sirka, FormatujVzorem(body, QStringLiteral("#,##0.00")), Radek,
             Body.zarovnani);
    return pas;
}
