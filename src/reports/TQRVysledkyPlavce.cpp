/*
 * Lays out the results of one swimmer, or of every swimmer of a club who starts in the meet.
 * rozvrhni sets the page heading, footer and column headings on the Sazec. It then loads the
 * swimmers from the register and, for each one, their starts in the meet. Each swimmer gets a
 * group heading, one line per start and, where there are splits, an indented line of split times.
 * The two factories choose the mode by which id is non-zero, and both nazev and rozvrhni test
 * m_plavec > 0 to tell the modes apart.
 */
#include "reports/TQRVysledkyPlavce.h"

#include "entries/RepozitarPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "reports/Formaty.h"
#include "reports/VysledkyPlavcu.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin; A4 leaves 190 mm.
constexpr Sloupec SlUdalost{2, 100};
// The columns leave 2 mm gaps: Misto spans 104 to 118, Cas 120 to 160 and Body 162 to 190, so the
// last column ends at the right edge of the 190 mm line.
constexpr Sloupec Misto{104, 14, Qt::AlignRight};
constexpr Sloupec Cas{120, 40, Qt::AlignRight};
constexpr Sloupec Body{162, 28, Qt::AlignRight};
// The split-time line starts this far in, and its text may use the page width minus this indent.
constexpr double OdsazeniMezicasu = 10;

const Pismo Radek = Pismo::velikost(10);
constexpr double VyskaRadku = 5;

// What stands in the time column of a start without a time.
QString bezCasu(StavPrihlasky stav) {
    switch (stav) {
    case StavPrihlasky::Odhlaseny:
        return QStringLiteral("odhlášen");
    case StavPrihlasky::Nahradnik:
        return QStringLiteral("náhradník");
    default:
        break;
    }
    return QStringLiteral("bez výsledku");
}
} // namespace

// Private: the factories set exactly one of the two ids and leave the other at 0. The
// disqualification reasons are read once here and reused for every negative time.
TQRVysledkyPlavce::TQRVysledkyPlavce(TData& data, int plavecId, int klubId)
    : Sestava(data), m_plavec(plavecId), m_klub(klubId),
      m_duvody(NactiDiskvalifikace(data.cestaProgramu())) {}

TQRVysledkyPlavce TQRVysledkyPlavce::plavce(TData& data, int plavecId) {
    return TQRVysledkyPlavce(data, plavecId, 0);
}

TQRVysledkyPlavce TQRVysledkyPlavce::klubu(TData& data, int klubId) {
    return TQRVysledkyPlavce(data, 0, klubId);
}

QString TQRVysledkyPlavce::nazev() const {
    if (m_plavec > 0)
        return QStringLiteral("Výsledky plavce");
    // Club mode: the title ends with the club's abbreviation from the code lists.
    return QStringLiteral("Výsledky plavců klubu ") + m_ciselniky.zkratkaKlubu(m_klub);
}

void TQRVysledkyPlavce::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavZahlavi(pasNadpisu(sirka, nazev(), false, true));
    sazec.nastavPaticku(pasPaticky(sirka));
    Pas sloupce(6, QStringLiteral("HlavickaSloupcu"));
    const Pismo tucne = Radek.tucnym();
    sloupce.text(SlUdalost.x, 0, SlUdalost.sirka, 5, QStringLiteral("Disciplína"), tucne);
    sloupce.text(Misto.x, 0, Misto.sirka, 5, QStringLiteral("Místo"), tucne, Misto.zarovnani);
    sloupce.text(Cas.x, 0, Cas.sirka, 5, QStringLiteral("Čas"), tucne, Cas.zarovnani);
    sloupce.text(Body.x, 0, Body.sirka, 5, QStringLiteral("Body"), tucne, Body.zarovnani);
    sloupce.vodorovna(5.5, 0, sirka, DruhCary::Tenka);
    sazec.nastavHlavickuSloupcu(sloupce);

    RepozitarPlavcu plavci(m_data.cestaObecne());
    RepozitarPrihlasek prihlasky(m_data.cestaZavodu());
    QList<::Plavec> kdo;
    // A swimmer id the register does not know leaves kdo empty, so the report has only its
    // headings.
    if (m_plavec > 0) {
        if (const std::optional<::Plavec> p = plavci.podleId(m_plavec))
            kdo.append(*p);
    } else {
        kdo = plavci.klubu(m_klub);
    }
    for (const ::Plavec& plavec : std::as_const(kdo)) {
        const QList<Prihlaska> starty = StartyPlavce(prihlasky, plavci, plavec);
        // A club's list names only its swimmers who swim in the meet.
        if (starty.isEmpty() && m_plavec == 0)
            continue;
        Pas hlavicka(9, QStringLiteral("Skupina"));
        hlavicka.text(0, 2, sirka, 6,
                      QStringLiteral("%1 %2 (%3), %4")
                          .arg(plavec.prijmeni, plavec.jmeno, TextNarozeni(plavec),
                               m_ciselniky.zkratkaKlubu(plavec.klubId)),
                      Pismo::velikost(11, true));
        sazec.pridejHlavickuSkupiny(hlavicka);
        // Only the single-swimmer mode reaches here with no starts, since the club mode skipped
        // such swimmers above.
        if (starty.isEmpty()) {
            Pas pas(VyskaRadku);
            pas.text(SlUdalost.x, 0, sirka - SlUdalost.x, VyskaRadku,
                     QStringLiteral("V závodech nemá žádný start."), Radek);
            sazec.pridej(pas);
        }
        for (const Prihlaska& p : starty) {
            QString udalost = m_ciselniky.textUdalosti(p.rozpDiscId);
            if (p.clenove().size() > 1)
                udalost += QStringLiteral(" (štafeta)");
            QString cas;
            // The time column is chosen by the sign of vyslCas: a positive value is a time, a
            // negative one a disqualification code turned into text with m_duvody, and zero falls
            // back to the entry's state.
            if (p.vyslCas > 0)
                cas = casVysledku(p.vyslCas);
            else if (p.vyslCas < 0)
                cas = TextDiskvalifikace(p.vyslCas, m_duvody);
            else
                cas = bezCasu(p.stav);
            // The band is as tall as the event text needs in its column. Wrapping is turned on
            // only when that height exceeds one row, so a one-line event keeps its fast
            // single-line drawing.
            Pas pas(vyskaRadku(udalost, Radek, SlUdalost.sirka, VyskaRadku));
            pas.text(SlUdalost.x, 0, SlUdalost.sirka, pas.vyska(), udalost, Radek, Qt::AlignLeft,
                     pas.vyska() > VyskaRadku);
            // The place prints only when positive, with a dot: 3 gives "3.".
            if (p.discPoradi > 0)
                pas.text(Misto.x, 0, Misto.sirka, VyskaRadku, QString::number(p.discPoradi) + u'.',
                         Radek, Misto.zarovnani);
            pas.text(Cas.x, 0, Cas.sirka, VyskaRadku, cas, Radek, Cas.zarovnani);
            if (p.wp > 0)
                pas.text(Body.x, 0, Body.sirka, VyskaRadku,
                         FormatujVzorem(p.wp, QStringLiteral("#,##0.00")), Radek, Body.zarovnani);
            // The second argument tells the Sazec whether a split-times band follows this line.
            sazec.pridej(pas, !p.mezicasy.isEmpty());
            if (!p.mezicasy.isEmpty()) {
                const QString text = QStringLiteral("(Mezičasy: ") + p.mezicasy + u')';
                const double sirkaMezicasu = sirka - OdsazeniMezicasu;
                Pas mezicasy(vyskaRadku(text, Radek, sirkaMezicasu, VyskaRadku),
                             QStringLiteral("Mezicasy"));
                mezicasy.text(OdsazeniMezicasu, 0, sirkaMezicasu, mezicasy.vyska(), text, Radek,
                              Qt::AlignLeft, mezicasy.vyska() > VyskaRadku);
                sazec.pridej(mezicasy);
            }
        }
        // A 2 mm spacer closes each swimmer's group.
        sazec.pridej(Pas(2, QStringLiteral("Mezera")));
    }
}
