/*
 * Turns Lenex XML into a LenexSoubor in one streaming pass with QXmlStreamReader. Parser keeps the
 * names of the open elements in m_cesta, and zacatek dispatches each start element by its own name
 * and those of its parent and grandparent, appending it to the session, event, club, athlete or
 * relay appended last. This way the file's nesting decides where each record goes. Relay positions
 * reach their entry through the indices kept in m_stafetova, which are cleared when any ENTRY
 * closes. A refused file (a DTD, a wrong root, a version other than 3, bad XML, no elements)
 * yields chyba set, with whatever was read before the refusal still in soubor.
 */
#include "exchange/ParserLenexu.h"

#include "exchange/ObsahLenexu.h"
#include "exchange/TypyLenexu.h"

#include <QStringList>
#include <QXmlStreamReader>

// Sums the entries of every athlete and relay over all clubs; results are not counted.
int LenexSoubor::pocetPrihlasek() const {
    int n = 0;
    for (const LenexKlub& k : kluby) {
        for (const LenexSportovec& s : k.sportovci)
            n += int(s.prihlasky.size());
        for (const LenexStafeta& s : k.stafety)
            n += int(s.prihlasky.size());
    }
    return n;
}

namespace {

class Parser {
public:
    Parser(const QByteArray& xml, const QString& cesta)
        : m_xml(xml), m_jmeno(JmenoVeZprave(cesta)) {}

    CteniLenexu cti();

private:
    // A missing attribute gives an empty text; surrounding blanks are dropped.
    QString atribut(const char* jmeno) const {
        return m_xml.attributes().value(QLatin1StringView(jmeno)).toString().trimmed();
    }
    // A missing or non-numeric attribute gives the default: " 12 " reads as 12, "12a" as vychozi.
    int cislo(const char* jmeno, int vychozi) const {
        bool ok = false;
        const int n = m_xml.attributes().value(QLatin1StringView(jmeno)).trimmed().toInt(&ok);
        return ok ? n : vychozi;
    }
    // uroven 1 is the parent, 2 the grandparent: with m_cesta LENEX, MEETS, MEET, SESSIONS,
    // SESSION, rodic(u"SESSIONS") and rodic(u"MEET", 2) both hold. The size test keeps the root
    // from having a parent.
    bool rodic(QStringView jmeno, qsizetype uroven = 1) const {
        return m_cesta.size() > uroven && m_cesta[m_cesta.size() - 1 - uroven] == jmeno;
    }
    void zacatek();
    QString chybaXml() const;

    QXmlStreamReader m_xml;
    QString m_jmeno;
    QStringList m_cesta; // open elements, the current one last
    CteniLenexu m_vysledek;
    // The earliest readable session year, used when the file gives no AGEDATE.
    int m_rokZasedani = 0;
    // The entry whose relay positions are being read: club, relay and entry by index (the
    // lists may grow while it is open, so no pointer is kept).
    struct OtevrenaPrihlaska {
        qsizetype klub = -1;
        qsizetype stafeta = -1;
        qsizetype prihlaska = -1;
    } m_stafetova;
};

CteniLenexu Parser::cti() {
    bool koren = false;
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType t = m_xml.readNext();
        // Returns at the DTD token itself, before the reader expands any entity the DTD declares.
        if (t == QXmlStreamReader::DTD) {
            // A DTD may declare entities whose expansion floods memory; entries files need none.
            m_vysledek.chyba =
                QStringLiteral("Soubor %1 obsahuje definici typu dokumentu (DTD) nebo deklarace "
                               "entit (řádek %2). Takový soubor se z bezpečnostních důvodů "
                               "nenačítá.")
                    .arg(m_jmeno)
                    .arg(m_xml.lineNumber());
            return m_vysledek;
        }
        if (t == QXmlStreamReader::StartElement) {
            // Only the first start element is checked as the root; the version check takes any
            // text starting with "3", so "3.0" passes while "2.1" or a missing version is refused.
            if (!koren) {
                koren = true;
                if (m_xml.name() != QLatin1String("LENEX")) {
                    m_vysledek.chyba =
                        QStringLiteral("Soubor %1 není soubor Lenex (jeho kořenový prvek je "
                                       "„%2“, ne „LENEX“).")
                            .arg(m_jmeno, m_xml.name().toString());
                    return m_vysledek;
                }
                m_vysledek.soubor.verze = atribut("version");
                if (!m_vysledek.soubor.verze.startsWith(QLatin1Char('3'))) {
                    m_vysledek.chyba =
                        QStringLiteral("Soubor %1 je ve verzi Lenex „%2“; načíst lze jen "
                                       "verzi 3.")
                            .arg(m_jmeno, m_vysledek.soubor.verze);
                    return m_vysledek;
                }
            }
            // Pushed before zacatek(), so m_cesta.last() is the element being opened.
            m_cesta.append(m_xml.name().toString());
            zacatek();
        } else if (t == QXmlStreamReader::EndElement) {
            // An athlete's ENTRY never sets m_stafetova, so without this reset relay positions
            // under it would be added to the relay entry read before it.
            if (m_xml.name() == QLatin1String("ENTRY"))
                m_stafetova = {};
            m_cesta.removeLast();
        }
    }
    // atEnd() also becomes true on a parse error, so the error is checked only after the loop.
    if (m_xml.hasError()) {
        m_vysledek.chyba = chybaXml();
        return m_vysledek;
    }
    // Input with no element at all, for example only comments, gets the same message CtiLenex
    // gives for blank input.
    if (!koren) {
        m_vysledek.chyba = QStringLiteral("Soubor %1 je prázdný.").arg(m_jmeno);
        return m_vysledek;
    }
    // AGEDATE wins; otherwise the earliest session year; 0 when neither gave a year.
    if (m_vysledek.soubor.referencniRok == 0)
        m_vysledek.soubor.referencniRok = m_rokZasedani;
    return m_vysledek;
}

QString Parser::chybaXml() const {
    if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QStringLiteral("Soubor %1 je neúplný: končí uprostřed dokumentu (řádek %2).")
            .arg(m_jmeno)
            .arg(m_xml.lineNumber());
    return QStringLiteral("Soubor %1 není správně utvořený dokument XML: chyba na řádku %2, "
                          "ve sloupci %3.")
        .arg(m_jmeno)
        .arg(m_xml.lineNumber())
        .arg(m_xml.columnNumber());
}

void Parser::zacatek() {
    LenexSoubor& s = m_vysledek.soubor;
    const QStringView prvek = m_cesta.last();

    // Only the first meet's name is kept.
    if (prvek == u"MEET" && rodic(u"MEETS")) {
        if (s.nazevZavodu.isEmpty())
            s.nazevZavodu = atribut("name");
    } else if (prvek == u"AGEDATE" && rodic(u"MEET")) {
        // A year of 0 from Rok leaves any earlier value in place.
        if (const int rok = TypyLenexu::Rok(atribut("value")))
            s.referencniRok = rok;
    } else if (prvek == u"SESSION" && rodic(u"SESSIONS")) {
        const int rok = TypyLenexu::Rok(atribut("date"));
        // The first session always sets the year, even to 0; later ones replace it only with a
        // non-zero, earlier year. For example, sessions dated unreadably, then 2025, then 2024
        // give 2024.
        if (m_rokZasedani == 0 || (rok != 0 && rok < m_rokZasedani))
            m_rokZasedani = rok;
        LenexZasedani z;
        // A session without a number gets its position: the third session read becomes 3.
        z.cislo = cislo("number", int(s.zasedani.size()) + 1);
        // left(10) keeps the "YYYY-MM-DD" part of a longer value and left(5) keeps "HH:MM" without
        // seconds; a missing or unreadable value leaves the date or time invalid.
        z.datum = QDate::fromString(atribut("date").left(10), Qt::ISODate);
        z.zacatek = QTime::fromString(atribut("daytime").left(5), QStringLiteral("HH:mm"));
        z.rozcvicka = QTime::fromString(atribut("warmupfrom").left(5), QStringLiteral("HH:mm"));
        z.nazev = atribut("name");
        s.zasedani.append(z);
    } else if (prvek == u"EVENT" && rodic(u"EVENTS") && rodic(u"SESSION", 2)) {
        LenexUdalost u;
        u.id = cislo("eventid", 0);
        u.cislo = cislo("number", 0);
        u.pohlavi = atribut("gender").toUpper();
        u.kolo = atribut("round");
        u.predchoziId = cislo("preveventid", -1);
        // An event takes the number of the session appended last, which is the SESSION it sits in
        // when that session was under SESSIONS.
        u.zasedani = s.zasedani.isEmpty() ? 0 : s.zasedani.last().cislo;
        u.zacatek = QTime::fromString(atribut("daytime").left(5), QStringLiteral("HH:mm"));
        s.udalosti.append(u);
    } else if (prvek == u"SWIMSTYLE" && rodic(u"EVENT") && rodic(u"EVENTS", 2)) {
        // The style belongs to the event appended last; with no event yet it is dropped.
        if (!s.udalosti.isEmpty()) {
            LenexUdalost& u = s.udalosti.last();
            u.delka = cislo("distance", 0);
            u.pocetUseku = cislo("relaycount", 1);
            u.zpusob = atribut("stroke").toUpper();
        }
    } else if (prvek == u"AGEGROUP" && rodic(u"AGEGROUPS") && rodic(u"EVENT", 2)) {
        if (!s.udalosti.isEmpty()) {
            LenexVekovaSkupina g;
            g.id = cislo("agegroupid", 0);
            g.vekOd = cislo("agemin", -1);
            g.vekDo = cislo("agemax", -1);
            // "TOTAL" marks a relay group whose limits bound the sum of the ages.
            g.soucetVeku = atribut("calculate").toUpper() == QLatin1String("TOTAL");
            s.udalosti.last().skupiny.append(g);
        }
    } else if (prvek == u"CLUB" && rodic(u"CLUBS")) {
        LenexKlub k;
        k.nazev = atribut("name");
        k.kod = atribut("code");
        k.zkratka = atribut("shortname");
        k.narod = atribut("nation").toUpper();
        s.kluby.append(k);
    } else if (prvek == u"CONTACT" && rodic(u"CLUB")) {
        if (!s.kluby.isEmpty()) {
            LenexKlub& k = s.kluby.last();
            k.mesto = atribut("city");
            k.email = atribut("email");
            k.kontakt = atribut("name");
            k.telefon = atribut("phone");
        }
    } else if (prvek == u"ATHLETE" && rodic(u"ATHLETES") && rodic(u"CLUB", 2)) {
        if (!s.kluby.isEmpty()) {
            LenexSportovec a;
            a.id = cislo("athleteid", 0);
            const QString predpona = atribut("nameprefix");
            a.prijmeni = atribut("lastname");
            if (!predpona.isEmpty())
                a.prijmeni = predpona + QLatin1Char(' ') + a.prijmeni;
            a.jmeno = atribut("firstname");
            a.pohlavi = atribut("gender").toUpper();
            // The birthdate is read twice, as a year and as a full date, so a value holding only
            // the year can still give the year.
            a.rokNarozeni = TypyLenexu::Rok(atribut("birthdate"));
            a.datumNarozeni = QDate::fromString(atribut("birthdate").left(10), Qt::ISODate);
            a.licence = atribut("license");
            a.narod = atribut("nation").toUpper();
            s.kluby.last().sportovci.append(a);
        }
    } else if (prvek == u"RELAY" && rodic(u"RELAYS") && rodic(u"CLUB", 2)) {
        if (!s.kluby.isEmpty()) {
            LenexStafeta r;
            r.cislo = cislo("number", 1);
            r.pohlavi = atribut("gender").toUpper();
            r.vekOd = cislo("agemin", -1);
            r.vekDo = cislo("agemax", -1);
            r.nazev = atribut("name");
            s.kluby.last().stafety.append(r);
        }
    } else if (prvek == u"ENTRY" && rodic(u"ENTRIES") && !s.kluby.isEmpty()) {
        LenexPrihlaska p;
        p.udalostId = cislo("eventid", 0);
        p.cas = atribut("entrytime");
        p.stav = atribut("status").toUpper();
        p.skupinaId = cislo("agegroupid", -1);
        p.radek = int(m_xml.lineNumber());
        LenexKlub& k = s.kluby.last();
        if (rodic(u"ATHLETE", 2) && rodic(u"ATHLETES", 3) && !k.sportovci.isEmpty()) {
            k.sportovci.last().prihlasky.append(p);
        } else if (rodic(u"RELAY", 2) && rodic(u"RELAYS", 3) && !k.stafety.isEmpty()) {
            k.stafety.last().prihlasky.append(p);
            m_stafetova = {s.kluby.size() - 1, k.stafety.size() - 1,
                           k.stafety.last().prihlasky.size() - 1};
        }
    } else if (prvek == u"RESULT" && rodic(u"RESULTS") &&
               (rodic(u"ATHLETE", 2) || rodic(u"RELAY", 2))) {
        // Counted before the club check, so pocetVysledku can exceed the results actually stored.
        ++s.pocetVysledku;
        LenexVysledek v;
        v.udalostId = cislo("eventid", 0);
        v.cas = atribut("swimtime");
        v.stav = atribut("status").toUpper();
        v.komentar = atribut("comment");
        if (s.kluby.isEmpty())
            return;
        LenexKlub& k = s.kluby.last();
        if (rodic(u"ATHLETE", 2) && !k.sportovci.isEmpty())
            k.sportovci.last().vysledky.append(v);
        else if (rodic(u"RELAY", 2) && !k.stafety.isEmpty())
            k.stafety.last().vysledky.append(v);
    } else if (prvek == u"RELAYPOSITION" && rodic(u"RELAYPOSITIONS") && rodic(u"ENTRY", 2)) {
        const OtevrenaPrihlaska& o = m_stafetova;
        // The indices are -1 outside a relay entry, and every index is tested against the lists
        // before use; a position without a number is stored as leg 0.
        if (o.klub >= 0 && o.klub < s.kluby.size() && o.stafeta < s.kluby[o.klub].stafety.size()) {
            LenexStafeta& r = s.kluby[o.klub].stafety[o.stafeta];
            if (o.prihlaska < r.prihlasky.size())
                r.prihlasky[o.prihlaska].useky.append({cislo("number", 0), cislo("athleteid", 0)});
        }
    }
}

} // namespace

// Blank input is refused here, before the reader sees it.
CteniLenexu CtiLenex(const QByteArray& xml, const QString& cesta) {
    if (xml.trimmed().isEmpty()) {
        CteniLenexu v;
        v.chyba = QStringLiteral("Soubor %1 je prázdný.").arg(JmenoVeZprave(cesta));
        return v;
    }
    return Parser(xml, cesta).cti();
}

// Reading and parsing chained; an archive's entry names are carried over only when the file was
// read successfully.
CteniLenexu NactiLenex(const QString& cesta) {
    const ObsahLenexu obsah = NactiObsahLenexu(cesta);
    if (!obsah.ok()) {
        CteniLenexu v;
        v.chyba = obsah.chyba;
        return v;
    }
    CteniLenexu v = CtiLenex(obsah.xml, cesta);
    v.polozka = obsah.polozka;
    v.preskocene = obsah.preskocene;
    return v;
}
