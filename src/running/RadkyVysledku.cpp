/*
 * Supplies the results window with an event's competitors and the texts and states it shows. One
 * query, built in the constructor and bound to an event in nastav, holds the Z entries with their
 * club abbreviation. nastavRozplavbu filters it to one heat, and the navigation methods move
 * within the rows that remain. The counts run their own one-off queries over the whole event,
 * ignoring the heat filter. Each count gives 0 until nastav has set a meet directory. The free
 * functions turn stored values into display texts and enabled states.
 */
#include "running/RadkyVysledku.h"

#include "entries/DruhVysledku.h"
#include "entries/RepozitarPrihlasek.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/Seznamy.h"

namespace {

// A competitor of the event :paramRozpDiscID.
QString zavodnikUdalosti() {
    // The condition uses :paramRozpDiscID, so each caller binds it.
    return QStringLiteral("RozpDiscID = :paramRozpDiscID AND ") +
           RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik});
}

} // namespace

// The query is parented to this object. Rows come ordered by heat, lane and ID.
RadkyVysledku::RadkyVysledku(QObject* parent) : QObject(parent), m_dotaz(new Dotaz(this)) {
    // An entry whose club is gone from the register still swims and still needs its result.
    m_dotaz->nastavSql(
        QStringLiteral("SELECT P.*, K.Zkratka FROM Prihlasky P LEFT JOIN Obecne.Kluby K "
                       "ON P.KlubID = K.ID WHERE P.RozpDiscID = :paramRozpDiscID AND ") +
        RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik},
                                          QStringLiteral("P.VyslRozlos")) +
        QStringLiteral(" ORDER BY P.Rozplavba, P.Draha, P.ID"));
}

void RadkyVysledku::nastav(const QString& adresarZavodu, const QString& adresarObecne,
                           int rozpDiscId) {
    m_adresarZavodu = adresarZavodu;
    m_rozpDiscId = rozpDiscId;
    m_rozplavba = 0;
    // Closing and dropping the filter first keeps a heat filter of the previous event from
    // applying to the new one.
    m_dotaz->zavri();
    m_dotaz->zrusFiltr();
    m_dotaz->nastavAdresar(adresarZavodu);
    m_dotaz->pripoj(QStringLiteral("Obecne"), adresarObecne);
    m_dotaz->nastavParametr(QStringLiteral("paramRozpDiscID"), rozpDiscId);
    m_dotaz->otevri();
}

void RadkyVysledku::nastavRozplavbu(int rozplavba) {
    // A heat of 0 or less shows every heat.
    m_rozplavba = rozplavba;
    if (rozplavba > 0)
        m_dotaz->nastavFiltr(QStringLiteral("Rozplavba"), rozplavba);
    else
        m_dotaz->zrusFiltr();
}

int RadkyVysledku::aktualniId() const {
    // Without a current row this gives 0.
    return m_dotaz->prazdny() ? 0 : m_dotaz->cislo(QStringLiteral("ID"));
}

bool RadkyVysledku::obnov(int id) {
    // After rereading, the cursor returns to id. The result is false when id is 0 or less or no
    // longer among the rows.
    m_dotaz->znovu();
    return naId(id);
}

bool RadkyVysledku::naId(int id) {
    return id > 0 && m_dotaz->najdi(QStringLiteral("ID"), id);
}

// Only the rows left by the heat filter are searched, and only a time of exactly 0 counts as
// missing.
bool RadkyVysledku::naPrvniBezVysledku() {
    for (int r = 0; r < m_dotaz->pocet(); ++r)
        if (m_dotaz->hodnota(r, QStringLiteral("VyslCas")).toDouble() == 0)
            return m_dotaz->naRadek(r);
    return false;
}

// An empty row set counts as fully entered.
bool RadkyVysledku::vseZadano() const {
    for (int r = 0; r < m_dotaz->pocet(); ++r)
        if (m_dotaz->hodnota(r, QStringLiteral("VyslCas")).toDouble() == 0)
            return false;
    return true;
}

int RadkyVysledku::pocetRozplaveb() const {
    if (m_adresarZavodu.isEmpty())
        return 0;
    // This is the highest heat among the event's competitors. A null MAX, when none are drawn,
    // reads as 0.
    return Dotaz::hodnota(m_adresarZavodu,
                          QStringLiteral("SELECT MAX(Rozplavba) FROM Prihlasky WHERE ") +
                              zavodnikUdalosti(),
                          {{"paramRozpDiscID", m_rozpDiscId}})
        .toInt();
}

int RadkyVysledku::prvniNezadanaRozplavba() const {
    if (m_adresarZavodu.isEmpty())
        return 0;
    // Undrawn entries (heat 0) are left out, so the result is the first drawn heat with a missing
    // time, or 0 when there is none.
    return Dotaz::hodnota(m_adresarZavodu,
                          QStringLiteral("SELECT MIN(Rozplavba) AS Rozplavba FROM Prihlasky "
                                         "WHERE ") +
                              zavodnikUdalosti() +
                              QStringLiteral(" AND VyslCas = 0 AND Rozplavba > 0"),
                          {{"paramRozpDiscID", m_rozpDiscId}})
        .toInt();
}

int RadkyVysledku::pocetBezVysledku() const {
    if (m_adresarZavodu.isEmpty())
        return 0;
    return Dotaz::hodnota(m_adresarZavodu,
                          QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE ") +
                              zavodnikUdalosti() + QStringLiteral(" AND VyslCas = 0"),
                          {{"paramRozpDiscID", m_rozpDiscId}})
        .toInt();
}

int RadkyVysledku::pocetZavodniku() const {
    if (m_adresarZavodu.isEmpty())
        return 0;
    return Dotaz::hodnota(m_adresarZavodu,
                          QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE ") +
                              zavodnikUdalosti(),
                          {{"paramRozpDiscID", m_rozpDiscId}})
        .toInt();
}

QStringList TextyRozplaveb(int pocet) {
    // Index 0 stands for all heats, so index k of the list is heat k, just as nastavRozplavbu(0)
    // shows them all.
    QStringList texty{QStringLiteral("<Všichni>")};
    for (int k = 1; k <= pocet; ++k)
        texty.append(QStringLiteral("%1. rozplavba").arg(k));
    return texty;
}

QString TextVysledku(double vyslCas, int desetinnaMista) {
    switch (DruhVyslCasu(vyslCas)) {
    case DruhVysledku::Diskvalifikace:
        return QString::fromUtf8(TextDiskvalifikace);
    case DruhVysledku::Nenastoupil:
        return QString::fromUtf8(TextNenastoupil);
    case DruhVysledku::Nedokoncil:
        return QString::fromUtf8(TextNedokoncil);
    default:
        return FormatujCas(desetinnaMista, vyslCas);
    }
}

QString PoznamkaUpravy(const QVariant& zadanyCas, double vyslCas, int desetinnaMista) {
    // A note appears only when both times are positive and differ at their comparison key. A typed
    // 58,00 stored as 58,10 gives "upraveno z 58,00", in the meet's decimals.
    if (zadanyCas.isNull() || vyslCas <= 0 || zadanyCas.toDouble() <= 0 ||
        KlicCasu(zadanyCas.toDouble()) == KlicCasu(vyslCas))
        return {};
    return QStringLiteral("upraveno z ") + FormatujCas(desetinnaMista, zadanyCas.toDouble());
}

JmenaRadku TextJmenRadku(const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                         const QString& zkratka) {
    int pocet = 0;
    JmenaRadku j;
    j.text = TextJmen(prijmeni, jmeno, rocnik, &pocet) + QStringLiteral(", ") + zkratka;
    // Lists that do not match (0) and a faulty surname list (-1) both need checking.
    j.chyba = pocet < 1;
    return j;
}

StavOvladaniVysledku StavOvladani(int rozplavba, int radkuZobrazeno, int pocetZavodniku,
                                  int pocetBezVysledku) {
    StavOvladaniVysledku s;
    // Saving and the entry panel need a chosen heat with rows shown; loading from Omega needs only
    // the heat. Evaluation and printing need at least one competitor and no missing time.
    const bool naRozplavbe = rozplavba > 0 && radkuZobrazeno > 0;
    s.panel = s.ulozADalsi = s.uloz = naRozplavbe;
    s.nactiZOmegy = rozplavba > 0;
    s.vyhodnoceni = s.tisk = pocetZavodniku > 0 && pocetBezVysledku == 0;
    return s;
}
