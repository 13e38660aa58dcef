/*
 * Prints the combined ranking of races swum in several rounds. zavody() takes the chosen
 * categories' scheduled events and groups them into races through VyhodnoceniZavodu::KolaZavodu.
 * It keeps races of two or more rounds and orders them by their last round. rozvrhni sets the
 * frame and column headings once and calls zavod() for each race. zavod() takes the order from
 * PoradiZavodu and reads each entry's name, time and points. When no race prints anything, a
 * single line says the meet has no events swum in several rounds.
 */
#include "reports/TQRCelkovePoradi.h"

#include "reports/Formaty.h"
#include "reports/NadpisUdalosti.h"
#include "store/Dotaz.h"
#include "store/NazvyKol.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

#include <QSet>
#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin, the place and the points where the results list has them.
constexpr Sloupec Misto{2, 9};
constexpr Sloupec Jmeno{12, 62};
constexpr Sloupec Rocnik{75, 12};
constexpr Sloupec Klub{88, 18};
// Wide enough for a disqualification's reason in a smaller font.
constexpr Sloupec Cas{106, 36, Qt::AlignRight};
constexpr Sloupec Kolo{145, 27};
constexpr Sloupec Body1{173, 8.5, Qt::AlignRight};
// The last column ends at 181.5 + 8.5 = 190 mm from the margin.
constexpr Sloupec Body2{181.5, 8.5, Qt::AlignRight};

const Pismo Radek = Pismo::velikost(10);
// This is the base row height in mm; a row grows only when the name wraps.
constexpr double VyskaRadku = 5;

// Zero or negative points give an empty cell, so entries that were awarded no points show nothing.
QString TextBoduMista(double body) {
    return body > 0 ? ProsteCislo(body) : QString();
}
} // namespace

// The disqualification texts are read once here, from the program's path, and reused for every row
// of every race.
TQRCelkovePoradi::TQRCelkovePoradi(TData& data, const SeznamVyberu& kategorie)
    : Sestava(data), m_vyber(NormalizujVyber(kategorie)),
      m_duvody(NactiDiskvalifikace(data.cestaProgramu())) {}

// Only events with TypDiscipliny above 0 that are not left out are taken, in ID order.
QList<TQRCelkovePoradi::Kola> TQRCelkovePoradi::zavody() const {
    Dotaz q(m_data.cestaZavodu(),
            QStringLiteral("SELECT RD.ID FROM RozpisDisciplin RD WHERE RD.TypDiscipliny > 0 "
                           "AND RD.Vynechat = 0 AND ") +
                PodminkaVyberu(QStringLiteral("RD.KategorieID"), m_vyber) +
                QStringLiteral(" ORDER BY RD.ID"));
    q.otevri();
    QList<int> udalosti;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        udalosti << q.cislo("ID");

    QList<Kola> vysledek;
    QList<int> posledni; // the ID of each race's last round, for the order
    QSet<int> videne;
    // Every round of a race is marked as seen, so each race is built once, from whichever of its
    // rounds comes first in ID order.
    for (int id : udalosti) {
        if (videne.contains(id))
            continue;
        const Kola kola = VyhodnoceniZavodu::KolaZavodu(m_data.cestaZavodu(), id);
        for (const VyhodnoceniZavodu::KoloVRozpisu& k : kola)
            videne.insert(k.id);
        // A single-round race is dropped, but its IDs stay in videne, so it is not looked up
        // again.
        if (kola.size() < 2)
            continue;
        // konec is the highest ID among the race's last rounds.
        int konec = 0;
        for (const VyhodnoceniZavodu::KoloVRozpisu& k : VyhodnoceniZavodu::PosledniKola(kola))
            konec = qMax(konec, k.id);
        // upper_bound keeps posledni sorted and puts a race after any with the same last round.
        // With posledni {5, 9} and konec 7 the index is 1, giving {5, 7, 9}; vysledek gets the
        // race at the same index.
        const auto kam = std::upper_bound(posledni.begin(), posledni.end(), konec);
        vysledek.insert(kam - posledni.begin(), kola);
        posledni.insert(kam, konec);
    }
    return vysledek;
}

void TQRCelkovePoradi::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavZahlavi(pasNadpisu(sirka, nazev()));
    sazec.nastavPaticku(pasPaticky(sirka));
    sazec.nastavNazvySloupcu(pasNazvuSloupcu(sirka, {{Misto, QStringLiteral("Poř.")},
                                                     {Jmeno, QStringLiteral("Příjmení a jméno")},
                                                     {Rocnik, QStringLiteral("Roč.")},
                                                     {Klub, QStringLiteral("Klub")},
                                                     {Cas, QStringLiteral("Čas")},
                                                     {Kolo, QStringLiteral("Kolo")},
                                                     {Body1, QStringLiteral("Body")},
                                                     {Body2, QStringLiteral("Body (roč.)")}}));

    // zavod() is evaluated before the OR, so every race is laid out even after one has printed.
    bool nejaky = false;
    for (const Kola& kola : zavody())
        nejaky = zavod(sazec, kola) || nejaky;
    if (nejaky)
        return;
    Pas pas(8, QStringLiteral("Mezera"));
    pas.text(0, 2, sirka, 6, QStringLiteral("V závodě nejsou disciplíny plavané na více kol."),
             Radek);
    sazec.pridej(pas);
}

bool TQRCelkovePoradi::zavod(Sazec& sazec, const Kola& kola) {
    const QString adresar = m_data.cestaZavodu();
    // The ranking's places and blocks depend on the rounds' places alone; its points are
    // read from the entries, where the evaluation awarded them (none before the race is
    // evaluated), as the team points sum them.
    const QList<MistoVZavode> poradi =
        VyhodnoceniZavodu::PoradiZavodu(adresar, kola.first().id, {}, 1, {});
    // An empty ranking means nobody is entered; the race prints nothing and does not count as
    // printed.
    if (poradi.isEmpty())
        return false;
    const bool vyhodnocen = VyhodnoceniZavodu::JeZavodVyhodnocen(adresar, kola);

    const double sirka = sazec.sirkaStrany();
    const int posledni = kola.last().id;
    // The race is named after its last round's event and category. The heading has a rule at 8.8
    // mm and repeats as the group heading.
    Pas hlavicka(10, QStringLiteral("Skupina"));
    hlavicka.text(0, 2, sirka, 6.5,
                  NadpisZavodu(m_ciselniky.discTextUdalosti(posledni) + QLatin1Char(' ') +
                                   m_ciselniky.kategorieUdalosti(posledni),
                               !vyhodnocen),
                  Pismo::velikost(12, true));
    hlavicka.vodorovna(8.8, 0, sirka);
    sazec.pridejHlavickuSkupiny(hlavicka);

    // One query object is reopened for each ranked entry ID.
    Dotaz prihlaska(adresar, QStringLiteral("SELECT Prijmeni, Jmeno, Rocnik, KlubID, VyslCas, "
                                            "Body1, Body2 FROM Prihlasky WHERE ID = :ID"));
    int predchozi = 0;
    for (const MistoVZavode& m : poradi) {
        prihlaska.nastavParametr("ID", m.id);
        prihlaska.otevri();
        // A ranked ID without an entry row is skipped without updating predchozi.
        if (prihlaska.prazdny()) {
            prihlaska.zavri();
            continue;
        }
        const Plavec p =
            plavec(prihlaska.text("Prijmeni"), prihlaska.text("Jmeno"), prihlaska.text("Rocnik"));
        // A shared place prints once, as in the results list; until the race is evaluated
        // the rounds' places are no race places and none is printed.
        QString misto;
        // Places 1, 2, 2, 4 print "1.", "2.", "", "4."; a place of 0 or less prints nothing.
        if (vyhodnocen && m.misto > 0 && m.misto != predchozi)
            misto = QString::number(m.misto) + QLatin1Char('.');
        predchozi = m.misto;
        const double vyslCas = prihlaska.desetinne("VyslCas");
        // A positive time is formatted, a negative one becomes its disqualification text from
        // m_duvody, and zero leaves the cell empty.
        const QString cas = vyslCas > 0   ? casVysledku(vyslCas)
                            : vyslCas < 0 ? TextDiskvalifikace(vyslCas, m_duvody)
                                          : QString();

        // The row height comes from wrapping the name in 62 mm, at least 5 mm. The other columns
        // stay on the first 5 mm line, and the name wraps only in a taller row.
        Pas pas(vyskaRadku(p.jmena, Radek, Jmeno.sirka, VyskaRadku));
        pas.text(Misto.x, 0, Misto.sirka, VyskaRadku, misto, Radek);
        pas.text(Jmeno.x, 0, Jmeno.sirka, pas.vyska(), p.jmena, Radek, Qt::AlignLeft,
                 pas.vyska() > VyskaRadku);
        pas.text(Rocnik.x, 0, Rocnik.sirka, VyskaRadku, p.rocnik, Radek);
        pas.text(Klub.x, 0, Klub.sirka, VyskaRadku,
                 m_ciselniky.zkratkaKlubu(prihlaska.cislo("KlubID")), Radek);
        // A disqualification's reason may be long: it gets smaller rather than cut off.
        pas.textVeRamecku(Cas.x, 0, Cas.sirka, VyskaRadku, cas, Radek, 6, Cas.zarovnani);
        // The round named is the one the place comes from, taken from the ranking.
        pas.text(Kolo.x, 0, Kolo.sirka, VyskaRadku, NazevKola(m.typKola, false), Radek);
        pas.text(Body1.x, 0, Body1.sirka, VyskaRadku, TextBoduMista(prihlaska.desetinne("Body1")),
                 Radek, Body1.zarovnani);
        pas.text(Body2.x, 0, Body2.sirka, VyskaRadku, TextBoduMista(prihlaska.desetinne("Body2")),
                 Radek, Body2.zarovnani);
        // The query is closed before the next ID is set.
        prihlaska.zavri();
        sazec.pridej(pas);
    }
    sazec.pridej(Pas(2.6, QStringLiteral("Mezera")));
    return true;
}
