/*
 * Drives the building of one report. sestav sets up a Sazec from the page settings, adds the
 * running meet line when asked for, lets rozvrhni add the bands, and packs the pages and warnings
 * into a Dokument. Helpers build the common bands (title, column names, footer) and format names
 * and times from the open meet's data. plavec appends warnings to m_upozorneni, which sestav
 * clears at the start of each run.
 */
#include "reports/Sestava.h"

#include "reports/Formaty.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"
#include "store/Seznamy.h"
#include "store/Verze.h"
#include "store/VykladCasu.h"
#include "zavod/TData.h"

// Appended once for every swimmer entry that yields no name, so it may repeat in the warnings.
const QString ChybaJmenPlavce = QStringLiteral(
    "Při sestavování jména(jmen) plavce(ů) se objevila chyba. Zkontrolujte zadání jména, "
    "příjmení a ročníku v přihláškách");

Sestava::Sestava(TData& data) : m_data(data), m_ciselniky(data) {}

Sestava::~Sestava() = default;

Dokument Sestava::sestav() {
    const NastaveniStranky nastaveni = stranka();
    Sazec sazec(nastaveni);
    m_upozorneni.clear();
    // Only when the report asks for the line and the meet has a name.
    if (radekZavodu() && !nazevZavodu().isEmpty()) {
        Pas radek(5.5, QStringLiteral("RadekZavodu"));
        QString text = nazevZavodu();
        if (!udajeZavodu().isEmpty())
            text += QStringLiteral(", ") + udajeZavodu();
        // A 4.5 mm line of text with a thin rule at 4.8 mm, inside a 5.5 mm band.
        radek.text(0, 0, sazec.sirkaStrany(), 4.5, text, Pismo::velikost(8), Qt::AlignHCenter);
        radek.vodorovna(4.8, 0, sazec.sirkaStrany(), DruhCary::Tenka);
        sazec.nastavRadekZavodu(radek, nazevZavodu());
    }
    rozvrhni(sazec);
    Dokument d;
    d.nazev = nazev();
    d.velikost = nastaveni.velikost;
    d.orientace = nastaveni.orientace;
    d.okraj = nastaveni.okraj;
    d.zoom = zoom();
    d.textovyExport = textovyExport();
    // dokonci must come after rozvrhni, because it flushes any group or bands still waiting.
    d.strany = sazec.dokonci();
    d.upozorneni = m_upozorneni;
    return d;
}

QString Sestava::nazevZavodu() const {
    return m_data.zavod().nazev;
}

QString Sestava::udajeZavodu() const {
    const OtevrenyZavod& z = m_data.zavod();
    // An invalid start date leaves out the date part.
    const QString datum = z.datumOd.isValid() ? z.datumKonani() : QString();
    // The comma goes in only when both parts exist, for example "Brno" alone or "Brno, " followed
    // by the date.
    if (z.misto.isEmpty() || datum.isEmpty())
        return z.misto + datum;
    return z.misto + QStringLiteral(", ") + datum;
}

Pas Sestava::pasNazvuSloupcu(double sirka, const QList<NazevSloupce>& nazvy) {
    const Pismo pismo = Pismo::velikost(8, true);
    // A heading wider than its narrow column ("Body (roč.)") wraps onto a second line.
    bool dvaRadky = false;
    // A single heading wider than its column makes the whole band two lines high, so every heading
    // sits on the same bottom line.
    for (const NazevSloupce& n : nazvy)
        dvaRadky = dvaRadky || Mereni::sirka(n.text, pismo) > n.sloupec.sirka;
    // 8 mm for two lines or 4.5 mm for one; the band is 1 mm taller to hold the rule at vyska +
    // 0.3.
    const double vyska = dvaRadky ? 8 : 4.5;
    Pas pas(vyska + 1, QStringLiteral("NazvySloupcu"));
    for (const NazevSloupce& n : nazvy) {
        const bool zalomit = Mereni::sirka(n.text, pismo) > n.sloupec.sirka;
        pas.text(n.sloupec.x, 0, n.sloupec.sirka, vyska, n.text, pismo,
                 n.sloupec.zarovnani | Qt::AlignBottom, zalomit);
    }
    pas.vodorovna(vyska + 0.3, 0, sirka, DruhCary::Tenka);
    return pas;
}

Pas Sestava::pasNadpisu(double sirka, const QString& titul, bool tucnyNazev, bool cara,
                        bool sNazvemZavodu) const {
    Pas pas(0, QStringLiteral("Titulek"));
    // Running height; for example, with the meet's name and a rule it reaches 8 + 7.5 + 4 + 1.5 =
    // 21, and the band is 22.5 mm high.
    double y = 0;
    if (sNazvemZavodu) {
        pas.text(0, y, sirka, 8, nazevZavodu(), Pismo::velikost(16, tucnyNazev), Qt::AlignHCenter);
        y += 8;
    }
    pas.text(0, y, sirka, 6.5, titul, Pismo::velikost(12), Qt::AlignHCenter);
    y += 7.5;
    if (sNazvemZavodu) {
        // Moved up 0.8 mm to sit close under the title.
        pas.text(0, y - 0.8, sirka, 4.5, udajeZavodu(), Pismo::velikost(9), Qt::AlignHCenter);
        y += 4;
    }
    if (cara) {
        pas.vodorovna(y, 0, sirka);
        y += 1.5;
    }
    pas.nastavVysku(y + 1.5);
    return pas;
}

Pas Sestava::pasPaticky(double sirka) const {
    Pas pas(6, QStringLiteral("Paticka"));
    const Pismo pismo = Pismo::velikost(8);
    pas.text(0, 2, sirka, 4, TextPaticky(), pismo, Qt::AlignHCenter);
    // The print date takes the right 40 mm of the footer.
    pas.text(sirka - 40, 2, 40, 4, TextDataTisku(Hodiny::ted()), pismo, Qt::AlignRight);
    return pas;
}

Sestava::Plavec Sestava::plavec(const QString& prijmeni, const QString& jmeno,
                                const QString& rocnik) {
    int pocet = 0;
    Plavec p;
    p.jmena = TextJmen(prijmeni, jmeno, rocnik, &pocet);
    // TextJmen reports how many names it built. The year is shown only for a single swimmer, not
    // for a relay; no name at all adds a warning.
    if (pocet == 1)
        p.rocnik = rocnik;
    else if (pocet < 1)
        m_upozorneni.append(ChybaJmenPlavce);
    return p;
}

QString Sestava::casPrihlasky(double cas) const {
    return CasPrihlaskyVSeznamu(m_data.desetinnaMista(), cas);
}

QString Sestava::casVysledku(double cas) const {
    return FormatujCas(m_data.desetinnaMista(), cas);
}

double Sestava::vyskaRadku(const QString& text, const Pismo& pismo, double sirka, double minimum) {
    // A text that fits on one line gets the minimum height; otherwise it gets the wrapped height
    // plus 0.8 mm, but never less than the minimum.
    if (Mereni::sirka(text, pismo) <= sirka)
        return minimum;
    return qMax(minimum, Mereni::vyskaZalomeneho(text, pismo, sirka) + 0.8);
}
