/*
 * Prints the final start list of the chosen events that are not left out, in two columns 5 mm
 * apart. It uses one query over the competitor entries, ordered by event, heat and lane. The loop
 * breaks on a change of event to start a group heading with the event title and its start time. It
 * breaks on a change of heat to print the heat heading with that heat's start time. CasyRozpisu is
 * loaded once and supplies both times.
 */
#include "reports/TQRKonecRozl.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/CasyRozpisu.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
// Columns of a swimmer row within a column 92.5 mm wide.
constexpr Sloupec Draha{0, 6};
// Positions and widths are in mm. Cas ends at 77 + 15 = 92 mm, so every column fits inside the
// column width.
constexpr Sloupec Jmeno{8, 43};
constexpr Sloupec Rocnik{52, 9};
constexpr Sloupec Klub{62, 15};
constexpr Sloupec Cas{77, 15};
const Pismo Radek = Pismo::velikost(8);
} // namespace

NastaveniStranky TQRKonecRozl::stranka() const {
    NastaveniStranky s;
    s.sloupcu = 2;
    s.mezera = 5;
    return s;
}

void TQRKonecRozl::rozvrhni(Sazec& sazec) {
    sazec.nastavZahlavi(pasNadpisu(sazec.sirkaStrany(), QStringLiteral("Rozlosování"), true, true));
    sazec.nastavPaticku(pasPaticky(sazec.sirkaStrany()));

    // Every swimmer of the chosen events in one statement, in the order of the list.
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT DISTINCT P.RozpDiscID, P.Rozplavba, P.KlubID, P.Prijmeni, "
                           "P.Jmeno, P.Rocnik, P.Cas, P.Draha "
                           "FROM Prihlasky P, RozpisDisciplin RD "
                           "WHERE P.RozpDiscID = RD.ID AND ") +
                RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik},
                                                  QStringLiteral("P.VyslRozlos")) +
                QStringLiteral(" AND RD.Vynechat = 0 AND ") +
                PodminkaVyberu(QStringLiteral("RozpDiscID"), m_vyber) +
                QStringLiteral(" ORDER BY P.RozpDiscID, P.Rozplavba, P.Draha"));
    q.otevri();
    const CasyRozpisu casy = CasyRozpisu::nacti(m_data.zavod(), m_data.cestaObecne());
    int udalost = 0;
    int cislo = -1; // no heat yet: heat 0 holds swimmers accepted but not seeded
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        const int id = q.cislo("RozpDiscID");
        // udalost 0 means no event has been seen yet, so the spacing pair is added only between
        // events. Resetting cislo to -1 forces a heat heading for the new event's first heat even
        // when its number equals the previous event's last heat, for example heat 1 after heat 1.
        if (id != udalost) {
            if (udalost != 0) {
                sazec.pridej(Pas(2, QStringLiteral("Mezera")));
                sazec.pridej(Pas(3, QStringLiteral("Mezera")));
            }
            udalost = id;
            cislo = -1;
            Pas hlavicka(7, QStringLiteral("Skupina"));
            // A long heading with its round gets smaller rather than cut off in the column.
            hlavicka.textVeRamecku(0, 0, sazec.sirkaSloupce(), 6,
                                   SCasem(m_ciselniky.nadpisUdalosti(id), casy.zacatek(id)),
                                   Pismo::velikost(10, true), 8);
            hlavicka.vodorovna(6.3, 0, sazec.sirkaSloupce(), DruhCary::CarkaTecka);
            sazec.pridejHlavickuSkupiny(hlavicka);
        }
        // The 2 mm spacer goes only between heats of the same event. The first heat after an event
        // heading follows it directly, because cislo is -1 there.
        if (q.cislo("Rozplavba") != cislo) {
            if (cislo >= 0)
                sazec.pridej(Pas(2, QStringLiteral("Mezera")));
            cislo = q.cislo("Rozplavba");
            Pas hlavicka(5.5, QStringLiteral("Rozplavba"));
            hlavicka.text(
                0, 0.5, sazec.sirkaSloupce(), 5,
                SCasem(QString::number(cislo) + ". rozplavba", casy.zacatekRozplavby(id, cislo)),
                Pismo::velikost(9, true));
            sazec.pridej(hlavicka, true);
        }
        const Plavec p = plavec(q.text("Prijmeni"), q.text("Jmeno"), q.text("Rocnik"));
        // Only the name may wrap, in its 43 mm column, so the row height follows the name. The
        // other columns stay one 4.2 mm line at the top.
        Pas pas(vyskaRadku(p.jmena, Radek, Jmeno.sirka, 4.2));
        pas.text(Draha.x, 0, Draha.sirka, 4.2, QString::number(q.cislo("Draha")) + '.', Radek,
                 Qt::AlignRight);
        pas.text(Jmeno.x, 0, Jmeno.sirka, pas.vyska(), p.jmena, Radek, Qt::AlignLeft,
                 pas.vyska() > 4.2);
        pas.text(Rocnik.x, 0, Rocnik.sirka, 4.2, p.rocnik, Radek);
        pas.text(Klub.x, 0, Klub.sirka, 4.2, m_ciselniky.zkratkaKlubu(q.cislo("KlubID")), Radek);
        pas.text(Cas.x, 0, Cas.sirka, 4.2, casPrihlasky(q.desetinne("Cas")), Radek, Qt::AlignRight);
        sazec.pridej(pas);
    }
    // The same closing spacing follows the last event, so every event ends alike. With no rows at
    // all, nothing but the header and footer is set.
    if (udalost != 0) {
        sazec.pridej(Pas(2, QStringLiteral("Mezera")));
        sazec.pridej(Pas(3, QStringLiteral("Mezera")));
    }
}
