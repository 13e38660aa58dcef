/*
 * Reads and writes a meet's sessions, change-over intervals, standard times and per-event timing
 * columns in the tables of the meet's directory. Sessions always come back as at least one.
 * Standard times fall back to the defaults when none are stored, and the intervals fall back when
 * their row is missing. Saving sessions first moves each event whose session disappears, and only
 * then replaces the session table, because the events are resolved against the old sessions.
 */
#include "programme/RepozitarCasti.h"

#include "programme/OdhadCasu.h"
#include "store/Dotaz.h"

namespace {

// Times of day are stored as "HH:mm" text, so any seconds are dropped.
const QString FormatCasu = QStringLiteral("HH:mm");
// The save moment is stored as text with seconds and no time zone.
const QString FormatOkamziku = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QTime ctiCas(const QString& text) {
    return QTime::fromString(text, FormatCasu);
}

QVariant ulozCas(const QTime& cas) {
    // An invalid time is stored as a null string rather than as empty text.
    return cas.isValid() ? QVariant(cas.toString(FormatCasu))
                         : QVariant(QMetaType(QMetaType::QString));
}

} // namespace

RepozitarCasti::RepozitarCasti(const QString& adresarZavodu) : m_adresar(adresarZavodu) {}

bool RepozitarCasti::maUlozeneCasti() const {
    return Dotaz::hodnota(m_adresar, QStringLiteral("SELECT COUNT(*) FROM CastiZavodu")).toInt() >
           0;
}

QList<CastZavodu> RepozitarCasti::casti(const QDate& prvniDen) const {
    Dotaz q(m_adresar, QStringLiteral("SELECT Cislo, Datum, Rozcvicka, Zacatek, Nazev FROM "
                                      "CastiZavodu ORDER BY Cislo"));
    q.otevri();
    QList<CastZavodu> casti;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        CastZavodu c;
        c.cislo = q.cislo(QStringLiteral("Cislo"));
        c.datum = q.datum(QStringLiteral("Datum"));
        c.rozcvicka = ctiCas(q.text(QStringLiteral("Rozcvicka")));
        c.zacatek = ctiCas(q.text(QStringLiteral("Zacatek")));
        c.nazev = q.text(QStringLiteral("Nazev"));
        casti.append(c);
    }
    // With nothing stored, a single session numbered 1 on prvniDen is offered.
    if (casti.isEmpty()) {
        CastZavodu jedina;
        jedina.datum = prvniDen;
        casti.append(jedina);
    }
    return casti;
}

void RepozitarCasti::ulozCasti(const QList<CastZavodu>& casti, const QDate& prvniDen) {
    // The old sessions are read before any change because CastUdalosti needs them to resolve the
    // stored numbers, and the table is deleted below.
    const QList<CastZavodu> stare = this->casti(prvniDen);
    Dotaz presun(m_adresar,
                 QStringLiteral("UPDATE RozpisDisciplin SET CastZavodu = :nova WHERE ID = :id"));
    for (const CasovaniUdalosti& u : udalosti()) {
        // The event keeps the session it resolves to when the new list still has that number.
        const int stara = CastUdalosti(stare, u.cast);
        int nova = 0;
        for (const CastZavodu& c : casti)
            if (c.cislo == stara)
                nova = stara;
        if (nova == 0) {
            // The nearest earlier session left, or the first one.
            for (const CastZavodu& c : casti)
                if (c.cislo < stara && c.cislo > nova)
                    nova = c.cislo;
            // Example: with old sessions 1, 2 and 3, an event in 2 moves to 1 when the new list is
            // 1 and 3, and to 3, the smallest, when it is 3 and 4.
            if (nova == 0)
                for (const CastZavodu& c : casti)
                    if (nova == 0 || c.cislo < nova)
                        nova = c.cislo;
        }
        // Only changed numbers are written. An event stored as 0 thus receives the number of the
        // session it resolved to.
        if (nova != u.cast)
            presun("nova", nova)("id", u.id).proved();
    }
    Dotaz::proved(m_adresar, QStringLiteral("DELETE FROM CastiZavodu"));
    Dotaz vloz(m_adresar, QStringLiteral("INSERT INTO CastiZavodu (Cislo, Datum, Rozcvicka, "
                                         "Zacatek, Nazev) VALUES (:cislo, :datum, :rozcvicka, "
                                         ":zacatek, COALESCE(:nazev, ''))"));
    for (const CastZavodu& c : casti)
        vloz("cislo", c.cislo)("datum", c.datum)("rozcvicka", ulozCas(c.rozcvicka))(
            "zacatek", ulozCas(c.zacatek))("nazev", c.nazev.trimmed())
            .proved();
}

IntervalyZavodu RepozitarCasti::intervaly() const {
    Dotaz q(m_adresar, QStringLiteral("SELECT MeziRozplavbami, MeziDisciplinami FROM "
                                      "IntervalyZavodu WHERE ID = 1"));
    q.otevri();
    IntervalyZavodu i;
    // With no row ID 1, the defaults of the struct apply.
    if (q.prvni()) {
        i.meziRozplavbami = q.cislo(QStringLiteral("MeziRozplavbami"));
        i.meziDisciplinami = q.cislo(QStringLiteral("MeziDisciplinami"));
    }
    return i;
}

void RepozitarCasti::ulozIntervaly(const IntervalyZavodu& intervaly) {
    // INSERT OR REPLACE keeps a single row, ID 1, and creates it on the first save.
    Dotaz::proved(m_adresar,
                  QStringLiteral("INSERT OR REPLACE INTO IntervalyZavodu (ID, MeziRozplavbami, "
                                 "MeziDisciplinami) VALUES (1, :rozplavby, :discipliny)"),
                  {{QStringLiteral("rozplavby"), intervaly.meziRozplavbami},
                   {QStringLiteral("discipliny"), intervaly.meziDisciplinami}});
}

QList<StandardniCas> RepozitarCasti::standardniCasy() const {
    Dotaz q(m_adresar, QStringLiteral("SELECT Delka, Sekundy FROM StandardniCasy ORDER BY Delka"));
    q.otevri();
    QList<StandardniCas> casy;
    for (bool je = q.prvni(); je; je = q.dalsi())
        casy.append({q.cislo(QStringLiteral("Delka")), q.cislo(QStringLiteral("Sekundy"))});
    // An empty table reads as the defaults, so saving an empty list restores them on the next
    // read.
    return casy.isEmpty() ? VychoziStandardniCasy() : casy;
}

void RepozitarCasti::ulozStandardniCasy(const QList<StandardniCas>& casy) {
    Dotaz::proved(m_adresar, QStringLiteral("DELETE FROM StandardniCasy"));
    Dotaz vloz(m_adresar, QStringLiteral("INSERT OR REPLACE INTO StandardniCasy (Delka, Sekundy) "
                                         "VALUES (:delka, :sekundy)"));
    for (const StandardniCas& c : casy)
        vloz("delka", c.delka)("sekundy", c.sekundy).proved();
}

QList<CasovaniUdalosti> RepozitarCasti::udalosti() const {
    Dotaz q(m_adresar, QStringLiteral("SELECT ID, CastZavodu, Prestavka, Odplavano FROM "
                                      "RozpisDisciplin ORDER BY ID"));
    q.otevri();
    QList<CasovaniUdalosti> udalosti;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        CasovaniUdalosti u;
        u.id = q.cislo(QStringLiteral("ID"));
        u.cast = q.cislo(QStringLiteral("CastZavodu"));
        u.prestavka = q.cislo(QStringLiteral("Prestavka"));
        const QString odplavano = q.text(QStringLiteral("Odplavano"));
        // An empty Odplavano leaves the moment invalid, which means never saved. Text that does
        // not match the format is also invalid.
        if (!odplavano.isEmpty())
            u.odplavano = QDateTime::fromString(odplavano, FormatOkamziku);
        udalosti.append(u);
    }
    return udalosti;
}

bool RepozitarCasti::prirad(int udalostId, int cast) {
    // True only when a row with the id was updated.
    return Dotaz::proved(m_adresar,
                         QStringLiteral("UPDATE RozpisDisciplin SET CastZavodu = :cast "
                                        "WHERE ID = :id"),
                         {{QStringLiteral("cast"), cast}, {QStringLiteral("id"), udalostId}}) > 0;
}

bool RepozitarCasti::nastavPrestavku(int udalostId, int sekundy) {
    return Dotaz::proved(
               m_adresar,
               QStringLiteral("UPDATE RozpisDisciplin SET Prestavka = :sekundy "
                              "WHERE ID = :id"),
               {{QStringLiteral("sekundy"), sekundy}, {QStringLiteral("id"), udalostId}}) > 0;
}

// The moment is written in the same format that udalosti() parses back.
void RepozitarCasti::zaznamenejOdplavani(int udalostId, const QDateTime& kdy) {
    Dotaz::proved(
        m_adresar, QStringLiteral("UPDATE RozpisDisciplin SET Odplavano = :kdy WHERE ID = :id"),
        {{QStringLiteral("kdy"), kdy.toString(FormatOkamziku)}, {QStringLiteral("id"), udalostId}});
}
