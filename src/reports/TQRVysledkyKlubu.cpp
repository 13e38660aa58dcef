/*
 * Prints one club's results. rozvrhni fetches them through VysledkyKlubu and groups them in one of
 * two ways: by event in the order returned, or by swimmer after a stable sort by Czech-collated
 * surname, first name and year. It prints a group heading at each change of key, then one line per
 * result through radek. radek prints the place, the time or the disqualification text, WP and,
 * when present, a wrapped split line. A club without results gets a single message line instead.
 */
#include "reports/TQRVysledkyKlubu.h"

#include "reports/Formaty.h"
#include "reports/VysledkyKlubu.h"
#include "store/Cesky.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin; A4 leaves 190 mm.
constexpr Sloupec Misto{0, 10, Qt::AlignRight};
// Prvni holds the swimmer's names when grouping by event and the event heading when grouping by
// swimmer. Body, titled FINA, shows WP and ends at 166 + 24 = 190.
constexpr Sloupec Prvni{13, 105};
constexpr Sloupec Rocnik{119, 13};
constexpr Sloupec Cas{132, 34, Qt::AlignRight};
constexpr Sloupec Body{166, 24, Qt::AlignRight};
// Split lines are indented 13, the same as the Prvni column.
constexpr double OdsazeniMezicasu = 13;

const Pismo Radek = Pismo::velikost(10);
constexpr double VyskaRadku = 5;
} // namespace

TQRVysledkyKlubu::TQRVysledkyKlubu(TData& data, int klubId, Seskupeni seskupeni)
    : Sestava(data), m_klub(klubId), m_seskupeni(seskupeni),
      m_duvody(NactiDiskvalifikace(data.cestaProgramu())) {}

// The title carries the club's abbreviation, so the page heading names the club.
QString TQRVysledkyKlubu::nazev() const {
    return QStringLiteral("Výsledky klubu ") + m_ciselniky.zkratkaKlubu(m_klub);
}

Pas TQRVysledkyKlubu::hlavicka(double sirka, const QString& text) const {
    Pas pas(9, QStringLiteral("Skupina"));
    pas.text(0, 2, sirka, 6, text, Pismo::velikost(11, true));
    return pas;
}

void TQRVysledkyKlubu::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    const bool podlePlavcu = m_seskupeni == Seskupeni::PodlePlavcu;
    sazec.nastavZahlavi(pasNadpisu(sirka, nazev(), false, true));
    sazec.nastavPaticku(pasPaticky(sirka));
    sazec.nastavNazvySloupcu(pasNazvuSloupcu(
        sirka,
        {{Misto, QStringLiteral("Poř.")},
         {Prvni, podlePlavcu ? QStringLiteral("Disciplína") : QStringLiteral("Příjmení a jméno")},
         {Rocnik, podlePlavcu ? QString() : QStringLiteral("Roč.")},
         {Cas, QStringLiteral("Čas")},
         {Body, QStringLiteral("FINA")}}));

    // An empty list prints the message and returns before any sorting or grouping.
    QList<VysledekKlubu> vysledky = VysledkyKlubu(m_data.cestaZavodu(), m_klub);
    if (vysledky.isEmpty()) {
        Pas pas(8, QStringLiteral("Mezera"));
        pas.text(0, 2, sirka, 6, QStringLiteral("Klub nemá v závodě žádný výsledek."), Radek);
        sazec.pridej(pas);
        return;
    }
    if (podlePlavcu) {
        // Each swimmer (a relay as its members) once, by name; his events by number.
        std::stable_sort(vysledky.begin(), vysledky.end(),
                         [](const VysledekKlubu& a, const VysledekKlubu& b) {
                             if (const int c = Cesky::porovnej(a.prijmeni, b.prijmeni))
                                 return c < 0;
                             if (const int c = Cesky::porovnej(a.jmeno, b.jmeno))
                                 return c < 0;
                             // Years compare as strings once the surname and first name tie.
                             return a.rocnik < b.rocnik;
                         });
    }
    QString skupina;
    bool prvniSkupina = true;
    for (const VysledekKlubu& v : vysledky) {
        const Plavec p = plavec(v.prijmeni, v.jmeno, v.rocnik);
        // The names plus a newline plus the year form the key, so two swimmers with the same names
        // but different years get separate groups. By event, the key is the event number.
        const QString klic =
            podlePlavcu ? p.jmena + QLatin1Char('\n') + v.rocnik : QString::number(v.udalost);
        // prvniSkupina forces a heading before the first row. A 2-high gap goes in before every
        // later heading.
        if (prvniSkupina || klic != skupina) {
            if (!prvniSkupina)
                sazec.pridej(Pas(2, QStringLiteral("Mezera")));
            prvniSkupina = false;
            skupina = klic;
            // By swimmer, the heading is the names followed by the year in parentheses, or the
            // names alone when the year is empty.
            const QString text =
                podlePlavcu ? (p.rocnik.isEmpty()
                                   ? p.jmena
                                   : p.jmena + QStringLiteral(" (") + p.rocnik + QLatin1Char(')'))
                            : m_ciselniky.nadpisUdalosti(v.udalost);
            sazec.pridejHlavickuSkupiny(hlavicka(sirka, text));
        }
        // By swimmer, the line shows the event heading and leaves the year empty, since the year
        // is in the group heading. By event, it shows the swimmer's names and year.
        if (podlePlavcu)
            radek(sazec, m_ciselniky.nadpisUdalosti(v.udalost), QString(), v.misto, v.cas, v.wp,
                  v.mezicasy);
        else
            radek(sazec, p.jmena, p.rocnik, v.misto, v.cas, v.wp, v.mezicasy);
    }
}

void TQRVysledkyKlubu::radek(Sazec& sazec, const QString& prvni, const QString& rocnik, int misto,
                             double cas, double wp, const QString& mezicasy) {
    // A positive time is formatted as a result. Zero or a negative value goes to
    // TextDiskvalifikace with m_duvody.
    const QString textCasu = cas > 0 ? casVysledku(cas) : TextDiskvalifikace(cas, m_duvody);
    Pas pas(vyskaRadku(prvni, Radek, Prvni.sirka, VyskaRadku));
    // The place is printed only when above 0, so a line without a place leaves the column empty.
    if (misto > 0)
        pas.text(Misto.x, 0, Misto.sirka, VyskaRadku, QString::number(misto) + QLatin1Char('.'),
                 Radek, Misto.zarovnani);
    pas.text(Prvni.x, 0, Prvni.sirka, pas.vyska(), prvni, Radek, Qt::AlignLeft,
             pas.vyska() > VyskaRadku);
    pas.text(Rocnik.x, 0, Rocnik.sirka, VyskaRadku, rocnik, Radek);
    pas.textVeRamecku(Cas.x, 0, Cas.sirka, VyskaRadku, textCasu, Radek, 6, Cas.zarovnani);
    // WP is printed only when positive.
    if (wp > 0)
        pas.text(Body.x, 0, Body.sirka, VyskaRadku, FormatujVzorem(wp, QStringLiteral("#,##0.00")),
                 Radek, Body.zarovnani);
    sazec.pridej(pas, !mezicasy.isEmpty());
    if (mezicasy.isEmpty())
        return;
    const QString text = QStringLiteral("(Mezičasy: ") + mezicasy + QLatin1Char(')');
    // The split text runs from the indent to the page edge, and it wraps and grows the band when
    // longer than one row.
    const double sirka = sazec.sirkaStrany() - OdsazeniMezicasu;
    Pas radekMezicasu(vyskaRadku(text, Radek, sirka, VyskaRadku), QStringLiteral("Mezicasy"));
    radekMezicasu.text(OdsazeniMezicasu, 0, sirka, radekMezicasu.vyska(), text, Radek,
                       Qt::AlignLeft, radekMezicasu.vyska() > VyskaRadku);
    sazec.pridej(radekMezicasu);
}
