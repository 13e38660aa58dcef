/*
 * Converts a meet's data into Lenex XML and saves it either as plain XML or zipped. Zapisovac
 * first groups every entry under its club in rozdelDoKlubu, so that a swimmer's individual and
 * relay entries meet in one athlete with a running ID. zapis() then writes the meet, its sessions
 * and events with their age groups and rankings, and each club's athletes and relays with their
 * entries and, in results mode, their results. Athletes, relays and rankings keep pointers into
 * the VysledkyZavodu passed in, so that data must outlive the writer and stay unchanged while it
 * writes. neuplni() reuses the same grouping to report athletes lacking a gender or a birth year.
 */
#include "exchange/ExportLenexu.h"

#include "entries/DruhVysledku.h"
#include "exchange/ObsahLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "store/Casy.h"
#include "store/Hodiny.h"
#include "store/Verze.h"
#include "store/ZapisSouboru.h"

#include <QBuffer>
#include <QCollator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QXmlStreamWriter>
#include <algorithm>
#include <limits>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

// Whether a stored relay names all its swimmers (surnames, first names and years alike).
QStringList Clenove(const QString& seznam) {
    // Splits a field that holds one value per relay leg at ';' and trims each part, e.g. " A; B "
    // gives ["A", "B"]; a field with no ';' gives a single part.
    QStringList casti = seznam.split(QLatin1Char(';'));
    for (QString& c : casti)
        c = c.trimmed();
    return casti;
}

int RokNarozeni(const QString& rocnik) {
    bool ok = false;
    const int rok = rocnik.trimmed().toInt(&ok);
    // Anything other than a four-digit number, e.g. "99" or "abc", becomes 0, which the rest of
    // the writer treats as no known birth year.
    return ok && rok >= 1000 && rok <= 9999 ? rok : 0;
}

// "M", "F" from the category's points table; empty when it admits both.
QString PohlaviKategorie(const UdalostVysledku& u) {
    // Only the points tables "M" and "Z" fix a gender; any other value counts as a mixed category.
    if (u.bodTabulka == QLatin1String("M"))
        return QStringLiteral("M");
    if (u.bodTabulka == QLatin1String("Z"))
        return QStringLiteral("F");
    return {};
}

QString ZpusobLenexu(const QString& zkratka) {
    if (zkratka == QLatin1String("VZ"))
        return QStringLiteral("FREE");
    if (zkratka == QLatin1String("Z"))
        return QStringLiteral("BACK");
    if (zkratka == QLatin1String("P"))
        return QStringLiteral("BREAST");
    if (zkratka == QLatin1String("M"))
        return QStringLiteral("FLY");
    if (zkratka == QLatin1String("PZ"))
        return QStringLiteral("MEDLEY");
    // Any other abbreviation is reported as UNKNOWN; udalost then adds swimstyleid 0 and the
    // event's own name so the style stays identifiable.
    return QStringLiteral("UNKNOWN");
}

// Round types 0..15 as Lenex rounds: heats and numbered rounds, their repechages, the
// semifinal and both finals.
QString KoloLenexu(int typ) {
    // Traced values: 0 gives TIM, 1 and 3 give PRE, 5, 7, 9 and 11 give QUA, the even 2 to 12 give
    // SOP, 13 gives SEM, and every other value, 14 and 15 included, gives FIN.
    if (typ == 0)
        return QStringLiteral("TIM");
    if (typ == 1 || typ == 3)
        return QStringLiteral("PRE");
    if (typ >= 5 && typ <= 11 && typ % 2 == 1)
        return QStringLiteral("QUA");
    if (typ >= 2 && typ <= 12 && typ % 2 == 0)
        return QStringLiteral("SOP");
    if (typ == 13)
        return QStringLiteral("SEM");
    return QStringLiteral("FIN");
}

int IdRozplavby(const UdalostVysledku& u, int rozplavba) {
    // Both HEAT and every ENTRY and RESULT use this formula, so their heat IDs match; e.g. event
    // 12, heat 3 gives 12003, unique while heat numbers stay below 1000.
    return u.id * 1000 + rozplavba;
}

// XML 1.0 admits no control characters but tab and line breaks.
QString BezRidicichZnaku(const QString& text) {
    QString t = text;
    // Every string attribute passes through atribut(), so no text from the meet can put a
    // forbidden control character into the file.
    t.removeIf(
        [](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    return t;
}

struct Sportovec {
    int id = 0;
    QString prijmeni;
    QString jmeno;
    int rok = 0;
    QDate datum; // the full date of birth from the register, else null
    QString pohlavi;
    QString licence;
    QString narod;
    // Entries of the athlete's own (not relays), in programme order.
    QList<QPair<const UdalostVysledku*, const PrihlaskaVysledku*>> starty;
};

struct Stafeta {
    // Numbered from 1 within its club, in the programme order of the relay entries.
    int cislo = 0;
    const UdalostVysledku* udalost = nullptr;
    const PrihlaskaVysledku* prihlaska = nullptr;
    QList<int> clenove; // athlete IDs in leg order; empty when the team is not named
};

struct Klub {
    int klubId = 0;
    KlubVysledku udaje;
    QList<Sportovec> sportovci;
    // Maps the key built in sportovec() to the athlete's position in sportovci, so repeat entries
    // find the same athlete.
    QHash<QString, qsizetype> indexSportovce;
    QList<Stafeta> stafety;
};

class Zapisovac {
public:
    // m_rok is the year of the meet's first day; all ages and the AGEDATE are counted against it.
    Zapisovac(const VysledkyZavodu& z, DruhExportu druh)
        : m_z(z), m_vysledky(druh == DruhExportu::Vysledky), m_rok(z.zavod.datumOd.year()) {}

    QByteArray zapis();
    // Athletes the file would write without a gender or a birth date, as "Novák Jan (KOM)"
    // followed by what is missing.
    QStringList neuplni();

private:
    void rozdelDoKlubu();
    Sportovec& sportovec(Klub& k, const QString& prijmeni, const QString& jmeno,
                         const QString& rocnik, const QString& pohlavi, int plavecId);
    void udalost(const UdalostVysledku& u, int poradi);
    void vekoveSkupiny(const UdalostVysledku& u);
    void klub(const Klub& k);
    void prihlaska(const UdalostVysledku& u, const PrihlaskaVysledku& p, const QList<int>& clenove);
    void vysledek(const UdalostVysledku& u, const PrihlaskaVysledku& p, const QList<int>& clenove);
    void useky(const QList<int>& clenove);
    bool maVysledek(const UdalostVysledku& u, const PrihlaskaVysledku& p) const;
    void atribut(const char* jmeno, const QString& hodnota) {
        m_xml.writeAttribute(QLatin1String(jmeno), BezRidicichZnaku(hodnota));
    }
    void atribut(const char* jmeno, qint64 hodnota) {
        m_xml.writeAttribute(QLatin1String(jmeno), QString::number(hodnota));
    }
    // Age reached in the meet's year, never negative: a meet in 2024 and a birth in 2010 give 14.
    int vek(qint64 rok) const { return int(std::max<qint64>(0, m_rok - rok)); }
    QString narodZavodu() const {
        return m_z.zavod.stat.isEmpty() ? QStringLiteral("CZE") : m_z.zavod.stat;
    }

    const VysledkyZavodu& m_z;
    bool m_vysledky;
    int m_rok;
    QXmlStreamWriter m_xml;
    QList<Klub> m_kluby;
    // One counter for all clubs, so athlete IDs are unique across the file and follow the order in
    // which athletes are first met.
    int m_dalsiSportovec = 1;
};

Sportovec& Zapisovac::sportovec(Klub& k, const QString& prijmeni, const QString& jmeno,
                                const QString& rocnik, const QString& pohlavi, int plavecId) {
    const QChar oddelovac(0x1f);
    // Upper-casing makes the match case-blind, and the separator keeps "AB"+"C" and "A"+"BC" from
    // producing the same key.
    const QString klic =
        prijmeni.toUpper() + oddelovac + jmeno.toUpper() + oddelovac + rocnik.trimmed();
    qsizetype i = k.indexSportovce.value(klic, -1);
    if (i < 0) {
        Sportovec s;
        s.id = m_dalsiSportovec++;
        s.prijmeni = prijmeni;
        s.jmeno = jmeno;
        // The year is parsed once, when the athlete is created; later entries can share it only
        // because the trimmed year is part of the key.
        s.rok = RokNarozeni(rocnik);
        i = k.sportovci.size();
        k.sportovci.append(s);
        k.indexSportovce.insert(klic, i);
    }
    Sportovec& s = k.sportovci[i];
    // The register knows the swimmer better than a category does.
    if (const auto plavec = m_z.plavci.constFind(plavecId); plavec != m_z.plavci.constEnd()) {
        if (const QString kod = KodPohlavi(plavec->pohlavi); !kod.isEmpty())
            s.pohlavi = kod;
        // The register's date is taken only when its year agrees with the entry's, so a written
        // birthdate never contradicts the year used by the key and the age groups.
        if (plavec->datumNarozeni.isValid() && plavec->datumNarozeni.year() == s.rok)
            s.datum = plavec->datumNarozeni;
        if (!plavec->regCislo.isEmpty())
            s.licence = plavec->regCislo;
        if (!plavec->narodnost.isEmpty())
            s.narod = plavec->narodnost;
    }
    // The category's gender fills in only when no register record gave one; a later register hit
    // for the same athlete still replaces a gender taken from a category.
    if (s.pohlavi.isEmpty())
        s.pohlavi = pohlavi;
    return s;
}

QStringList Zapisovac::neuplni() {
    // The grouping is appended to m_kluby, so one Zapisovac serves a single neuplni() or zapis()
    // call; the functions outside the class each build a fresh one.
    rozdelDoKlubu();
    QStringList seznam;
    for (const Klub& k : std::as_const(m_kluby))
        for (const Sportovec& s : k.sportovci) {
            QStringList chybi;
            if (s.pohlavi.isEmpty())
                chybi.append(QStringLiteral("pohlaví"));
            // A year of 0 covers both a missing year and one RokNarozeni could not parse.
            if (s.rok <= 0)
                chybi.append(QStringLiteral("rok narození"));
            if (!chybi.isEmpty())
                seznam.append(QStringLiteral("%1 %2 (%3): chybí %4")
                                  .arg(s.prijmeni, s.jmeno,
                                       k.udaje.zkratka.isEmpty() ? k.udaje.nazev : k.udaje.zkratka,
                                       chybi.join(QStringLiteral(" a "))));
        }
    return seznam;
}

// A swimmer is one athlete across events: club, surname, first name and year.
void Zapisovac::rozdelDoKlubu() {
    // -1 marks a club that has been seen but not yet placed; the real index is stored once the
    // clubs are sorted.
    QHash<int, qsizetype> indexKlubu;
    QList<int> klubIds;
    for (const UdalostVysledku& u : m_z.udalosti)
        for (const PrihlaskaVysledku& p : u.prihlasky)
            if (!indexKlubu.contains(p.klubId)) {
                indexKlubu.insert(p.klubId, -1);
                klubIds.append(p.klubId);
            }
    QCollator cesky{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    const auto zkratka = [this](int id) {
        const KlubVysledku k = m_z.kluby.value(id);
        return k.zkratka.isEmpty() ? k.nazev : k.zkratka;
    };
    // Clubs are ordered by short name (the full name when there is none) under Czech collation,
    // and ties by ID, so the CLUBS order does not depend on the order of the entries.
    std::sort(klubIds.begin(), klubIds.end(), [&](int a, int b) {
        const int c = cesky.compare(zkratka(a), zkratka(b));
        return c != 0 ? c < 0 : a < b;
    });
    for (int id : klubIds) {
        Klub k;
        k.klubId = id;
        k.udaje = m_z.kluby.value(id);
        if (k.udaje.nazev.isEmpty())
            k.udaje.nazev = k.udaje.zkratka;
        indexKlubu.insert(id, m_kluby.size());
        m_kluby.append(k);
    }

    for (const UdalostVysledku& u : m_z.udalosti) {
        const QString pohlavi = PohlaviKategorie(u);
        for (const PrihlaskaVysledku& p : u.prihlasky) {
            Klub& k = m_kluby[indexKlubu.value(p.klubId)];
            if (!u.stafeta()) {
                // An individual entry links to its first register ID; value(0) gives 0 when the
                // entry lists none, and then no register data is found.
                sportovec(k, p.prijmeni, p.jmeno, p.rocnik, pohlavi, p.plavci.value(0))
                    .starty.append({&u, &p});
                continue;
            }
            Stafeta s;
            s.cislo = int(k.stafety.size()) + 1;
            s.udalost = &u;
            s.prihlaska = &p;
            const QStringList prijmeni = Clenove(p.prijmeni);
            const QStringList jmena = Clenove(p.jmeno);
            const QStringList roky = Clenove(p.rocnik);
            // A relay is named only when surnames, first names and years each give exactly
            // stafetaPocet parts and no name part is empty; years may be empty and then give year
            // 0. Otherwise clenove stays empty and the relay is written under its team name.
            const bool pojmenovana = prijmeni.size() == u.stafetaPocet &&
                                     jmena.size() == u.stafetaPocet &&
                                     roky.size() == u.stafetaPocet &&
                                     !prijmeni.contains(QString()) && !jmena.contains(QString());
            if (pojmenovana)
                for (qsizetype i = 0; i < prijmeni.size(); ++i)
                    s.clenove.append(
                        sportovec(k, prijmeni[i], jmena[i], roky[i], pohlavi, p.plavci.value(i))
                            .id);
            k.stafety.append(s);
        }
    }
}

QByteArray Zapisovac::zapis() {
    rozdelDoKlubu();
    QByteArray xml;
    // The writer is detached from any earlier device before it is pointed at this call's local
    // buffer, which must stay open until writeEndDocument.
    m_xml.setDevice(nullptr);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    m_xml.setDevice(&buffer);
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(2);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("LENEX"));
    atribut("version", QStringLiteral("3.0"));

    m_xml.writeStartElement(QStringLiteral("CONSTRUCTOR"));
    atribut("name", QStringLiteral("Zelvon"));
    atribut("registration", QStringLiteral("Zelvon"));
    atribut("version", VerzeProgramu());
    m_xml.writeEmptyElement(QStringLiteral("CONTACT"));
    atribut("name", QStringLiteral("Tým projektu Zelvon"));
    atribut("email", QStringLiteral("info@zelvon.example"));
    m_xml.writeEndElement();

    const OtevrenyZavod& z = m_z.zavod;
    m_xml.writeStartElement(QStringLiteral("MEETS"));
    m_xml.writeStartElement(QStringLiteral("MEET"));
    atribut("name", z.nazev);
    atribut("city", z.misto);
    atribut("nation", z.stat.isEmpty() ? QStringLiteral("CZE") : z.stat);
    // Only a length of 50 gives long course; any other value, 25 or 0 included, is written as
    // short course.
    atribut("course", z.delkaBazenu == 50 ? QStringLiteral("LCM") : QStringLiteral("SCM"));
    atribut("timing", m_z.poradatel.casomira.isEmpty() ? QStringLiteral("AUTOMATIC")
                                                       : m_z.poradatel.casomira);
    if (!m_z.poradatel.nazev.trimmed().isEmpty())
        atribut("organizer", m_z.poradatel.nazev.trimmed());
    // Ages count by the year of birth against the meet's year, as the categories do.
    m_xml.writeEmptyElement(QStringLiteral("AGEDATE"));
    atribut("type", QStringLiteral("YEAR"));
    // With type YEAR, a meet in 2024 writes 2024-01-01, matching the year arithmetic in vek().
    atribut("value", QDate(m_rok, 1, 1).toString(Qt::ISODate));
    m_xml.writeEmptyElement(QStringLiteral("POOL"));
    atribut("lanemin", 1);
    atribut("lanemax", z.pocetDrah);

    // One session per session of the meet, each with its events in programme order.
    m_xml.writeStartElement(QStringLiteral("SESSIONS"));
    // Sessions are written in the order casti() returns them, and each event goes into the session
    // whose number castUdalosti reports for it.
    for (const CastZavodu& c : m_z.casy.casti()) {
        m_xml.writeStartElement(QStringLiteral("SESSION"));
        atribut("number", c.cislo);
        atribut("date", (c.datum.isValid() ? c.datum : z.datumOd).toString(Qt::ISODate));
        if (c.zacatek.isValid())
            atribut("daytime", c.zacatek.toString(QStringLiteral("HH:mm")));
        if (c.rozcvicka.isValid())
            atribut("warmupfrom", c.rozcvicka.toString(QStringLiteral("HH:mm")));
        if (!c.nazev.trimmed().isEmpty())
            atribut("name", c.nazev.trimmed());
        m_xml.writeStartElement(QStringLiteral("EVENTS"));
        for (qsizetype i = 0; i < m_z.udalosti.size(); ++i)
            if (m_z.casy.castUdalosti(m_z.udalosti[i].id) == c.cislo)
                udalost(m_z.udalosti[i], int(i) + 1);
        m_xml.writeEndElement(); // EVENTS
        m_xml.writeEndElement(); // SESSION
    }
    m_xml.writeEndElement(); // SESSIONS

    m_xml.writeStartElement(QStringLiteral("CLUBS"));
    for (const Klub& k : m_kluby)
        klub(k);
    m_xml.writeEndElement(); // CLUBS
    m_xml.writeEndElement(); // MEET
    m_xml.writeEndElement(); // MEETS
    m_xml.writeEndElement(); // LENEX
    m_xml.writeEndDocument();
    return xml;
}

void Zapisovac::udalost(const UdalostVysledku& u, int poradi) {
    m_xml.writeStartElement(QStringLiteral("EVENT"));
    atribut("eventid", u.id);
    // Both eventid and number come from u.id, and ENTRY and RESULT refer to events by that same
    // ID.
    atribut("number", u.id);
    atribut("order", poradi);
    const QString pohlavi = PohlaviKategorie(u);
    // A category without a fixed gender is written as X for a relay and as A for an individual
    // event.
    atribut("gender", !pohlavi.isEmpty() ? pohlavi
                      : u.stafeta()      ? QStringLiteral("X")
                                         : QStringLiteral("A"));
    atribut("round", KoloLenexu(u.typDiscipliny));
    // Links a later round to the event it follows.
    if (u.predchoziId > 0)
        atribut("preveventid", u.predchoziId);
    if (const OdhadUdalosti* o = m_z.casy.odhad(u.id); o && o->maCas())
        atribut("daytime", o->zacatek.toString(QStringLiteral("HH:mm")));

    m_xml.writeEmptyElement(QStringLiteral("SWIMSTYLE"));
    const int clenu = u.stafeta() ? u.stafetaPocet : 1;
    // Lenex wants the distance of one leg: a relay with delka 400 and stafetaPocet 4 gives 100,
    // and an individual event divides by 1.
    atribut("distance", u.delka / clenu);
    atribut("relaycount", clenu);
    const QString zpusob = ZpusobLenexu(u.zkratkaStylu);
    atribut("stroke", zpusob);
    if (zpusob == QLatin1String("UNKNOWN")) {
        atribut("swimstyleid", 0);
        atribut("name", u.discText);
    }

    vekoveSkupiny(u);

    QList<int> rozplavby;
    // Heats are collected from competitors and withdrawn entries only, each number once, then
    // sorted, so HEAT elements are unique and ascending.
    for (const PrihlaskaVysledku& p : u.prihlasky)
        if (p.rozplavba > 0 && (p.zavodnik() || p.odhlasena()) && !rozplavby.contains(p.rozplavba))
            rozplavby.append(p.rozplavba);
    std::sort(rozplavby.begin(), rozplavby.end());
    if (!rozplavby.isEmpty()) {
        m_xml.writeStartElement(QStringLiteral("HEATS"));
        for (int r : rozplavby) {
            m_xml.writeEmptyElement(QStringLiteral("HEAT"));
            atribut("heatid", IdRozplavby(u, r));
            atribut("number", r);
            const OdhadUdalosti* o = m_z.casy.odhad(u.id);
            // Heat times count from heat 1 at index 0, so heat r is written only when the estimate
            // lists at least r times.
            if (o && o->maCas() && r <= o->rozplavby.size())
                atribut("daytime", o->rozplavby.at(r - 1).toString(QStringLiteral("HH:mm")));
            // Round type 15 is marked as final A and 14 as final B; other rounds get no final
            // attribute.
            if (u.typDiscipliny == 15)
                atribut("final", QStringLiteral("A"));
            else if (u.typDiscipliny == 14)
                atribut("final", QStringLiteral("B"));
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement(); // EVENT
}

// The category as one age group (ages against the meet's year, -1 an open bound); for a
// category of two or three years, one more group per year, each with its own ranking.
void Zapisovac::vekoveSkupiny(const UdalostVysledku& u) {
    m_xml.writeStartElement(QStringLiteral("AGEGROUPS"));
    m_xml.writeStartElement(QStringLiteral("AGEGROUP"));
    atribut("agegroupid", 1);
    const qint64 od = u.rokOd();
    const qint64 doRoku = u.rokDo();
    // The earliest year gives the highest age: years 2010 to 2012 in a 2024 meet give agemax 14
    // and agemin 12, and an unbounded side is written as -1.
    atribut("agemax", od > 0 ? vek(od) : -1);
    atribut("agemin", doRoku < std::numeric_limits<int>::max() ? vek(doRoku) : -1);
    if (!u.katNazev.isEmpty())
        atribut("name", u.katNazev);
    // Ranked swims with their places; the event that closes a race swum in rounds ranks the
    // race (each place pointing at the swim it comes from, in whichever round), every other
    // event ranks its own results.
    QList<QPair<const PrihlaskaVysledku*, int>> hodnoceni;
    QList<const PrihlaskaVysledku*> diskvalifikovani;
    // When the event closes a race swum in rounds, its evaluated race order supplies the places; a
    // listed entry without a place goes in as disqualified only when it is one.
    if (m_vysledky && u.konciZavod && u.zavodVyhodnocen) {
        for (const MistoZavodu& m : u.poradiZavodu) {
            if (m.misto > 0)
                hodnoceni.append({&m.prihlaska, m.misto});
            else if (m.prihlaska.diskvalifikace())
                diskvalifikovani.append(&m.prihlaska);
        }
    } else if (m_vysledky) {
        // Otherwise only competitors count: placed entries with a time are ranked, and entries
        // without both are listed as disqualified only when they were disqualified.
        for (const PrihlaskaVysledku& p : u.prihlasky) {
            if (!p.zavodnik())
                continue;
            if (p.poradi > 0 && p.maCas())
                hodnoceni.append({&p, p.poradi});
            else if (p.diskvalifikace())
                diskvalifikovani.append(&p);
        }
        // The stable sort keeps entries that share a place in their original order.
        std::stable_sort(hodnoceni.begin(), hodnoceni.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    // Writes RANKINGS only when there is something to rank: placed entries first, then
    // disqualified ones with place -1, and order keeps counting across both lists.
    const auto poradi = [this](const QList<QPair<const PrihlaskaVysledku*, int>>& seznam,
                               const QList<const PrihlaskaVysledku*>& dsq) {
        if (seznam.isEmpty() && dsq.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("RANKINGS"));
        int order = 1;
        for (const auto& [p, misto] : seznam) {
            m_xml.writeEmptyElement(QStringLiteral("RANKING"));
            atribut("order", order++);
            atribut("place", misto);
            atribut("resultid", p->id);
        }
        for (const PrihlaskaVysledku* p : dsq) {
            m_xml.writeEmptyElement(QStringLiteral("RANKING"));
            atribut("order", order++);
            atribut("place", -1);
            atribut("resultid", p->id);
        }
        m_xml.writeEndElement();
    };
    poradi(hodnoceni, diskvalifikovani);
    m_xml.writeEndElement(); // AGEGROUP

    // The per-year groups take IDs from 2, since 1 is the whole category that every ENTRY refers
    // to.
    const QList<int> rocniky = u.rocnikyHodnoceni();
    for (qsizetype i = 0; i < rocniky.size(); ++i) {
        const int rok = rocniky[i];
        m_xml.writeStartElement(QStringLiteral("AGEGROUP"));
        atribut("agegroupid", int(i) + 2);
        atribut("agemax", vek(rok));
        atribut("agemin", vek(rok));
        atribut("name", u.katNazev + QStringLiteral(" - ročník ") + QString::number(rok));
        QList<QPair<const PrihlaskaVysledku*, int>> roku;
        QList<const PrihlaskaVysledku*> dsqRoku;
        // An entry goes into the year group whose year equals the parsed year of birth; entries
        // with an unparsable year appear only in group 1.
        for (const auto& [p, misto] : hodnoceni)
            if (RokNarozeni(p->rocnik) == rok)
                roku.append({p, misto});
        for (const PrihlaskaVysledku* p : diskvalifikovani)
            if (RokNarozeni(p->rocnik) == rok)
                dsqRoku.append(p);
        // A place within the year: one more than those of the year ranked before.
        QList<QPair<const PrihlaskaVysledku*, int>> mistaRoku;
        // Ties keep sharing a place: overall places 2, 5, 5, 9 within one year become 1, 2, 2, 4.
        for (const auto& [p, misto] : roku)
            mistaRoku.append(
                {p, 1 + int(std::count_if(roku.begin(), roku.end(),
                                          [misto](const auto& q) { return q.second < misto; }))});
        poradi(mistaRoku, dsqRoku);
        m_xml.writeEndElement(); // AGEGROUP
    }
    m_xml.writeEndElement(); // AGEGROUPS
}

bool Zapisovac::maVysledek(const UdalostVysledku& u, const PrihlaskaVysledku& p) const {
    // A result is written only in results mode, for a competitor or a withdrawn entry, and only in
    // an event that has been swum.
    return m_vysledky && (p.zavodnik() || p.odhlasena()) && u.plavana();
}

void Zapisovac::klub(const Klub& k) {
    m_xml.writeStartElement(QStringLiteral("CLUB"));
    atribut("name", k.udaje.nazev);
    if (!k.udaje.zkratka.isEmpty())
        atribut("shortname", k.udaje.zkratka);
    if (!k.udaje.kod.isEmpty())
        atribut("code", k.udaje.kod);
    // Club and athlete nations fall back to the meet's nation, and that nation falls back to CZE.
    atribut("nation", k.udaje.narod.isEmpty() ? narodZavodu() : k.udaje.narod);

    m_xml.writeStartElement(QStringLiteral("ATHLETES"));
    for (const Sportovec& s : k.sportovci) {
        m_xml.writeStartElement(QStringLiteral("ATHLETE"));
        atribut("athleteid", s.id);
        atribut("lastname", s.prijmeni);
        atribut("firstname", s.jmeno);
        if (!s.pohlavi.isEmpty())
            atribut("gender", s.pohlavi);
        // The full birthdate from the register is preferred; a known year alone is written as 1
        // January of that year; with neither, the attribute is omitted.
        if (s.datum.isValid())
            atribut("birthdate", s.datum.toString(Qt::ISODate));
        else if (s.rok > 0)
            atribut("birthdate", QStringLiteral("%1-01-01").arg(s.rok));
        if (!s.licence.isEmpty())
            atribut("license", s.licence);
        atribut("nation", s.narod.isEmpty() ? narodZavodu() : s.narod);
        // ENTRIES is written only for athletes with individual starts, and RESULTS only when at
        // least one of those starts has a result.
        if (!s.starty.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("ENTRIES"));
            for (const auto& [u, p] : s.starty)
                prihlaska(*u, *p, {});
            m_xml.writeEndElement();
            bool vysledky = false;
            for (const auto& [u, p] : s.starty)
                vysledky = vysledky || maVysledek(*u, *p);
            if (vysledky) {
                m_xml.writeStartElement(QStringLiteral("RESULTS"));
                for (const auto& [u, p] : s.starty)
                    if (maVysledek(*u, *p))
                        vysledek(*u, *p, {});
                m_xml.writeEndElement();
            }
        }
        m_xml.writeEndElement(); // ATHLETE
    }
    m_xml.writeEndElement(); // ATHLETES

    if (!k.stafety.isEmpty()) {
        m_xml.writeStartElement(QStringLiteral("RELAYS"));
        for (const Stafeta& s : k.stafety) {
            m_xml.writeStartElement(QStringLiteral("RELAY"));
            atribut("number", s.cislo);
            const QString pohlavi = PohlaviKategorie(*s.udalost);
            // Relays take their gender from the category alone, with X for a mixed one, and carry
            // no age limits (-1 throughout).
            atribut("gender", pohlavi.isEmpty() ? QStringLiteral("X") : pohlavi);
            atribut("agemin", -1);
            atribut("agemax", -1);
            atribut("agetotalmin", -1);
            atribut("agetotalmax", -1);
            // An unnamed relay keeps the whole surname field as its team name; a named one is
            // identified by its RELAYPOSITIONS instead.
            if (s.clenove.isEmpty() && !s.prihlaska->prijmeni.isEmpty())
                atribut("name", s.prihlaska->prijmeni);
            m_xml.writeStartElement(QStringLiteral("ENTRIES"));
            prihlaska(*s.udalost, *s.prihlaska, s.clenove);
            m_xml.writeEndElement();
            // A relay uses the same result rule as an athlete and writes at most one RESULT, since
            // each relay holds exactly one entry.
            if (maVysledek(*s.udalost, *s.prihlaska)) {
                m_xml.writeStartElement(QStringLiteral("RESULTS"));
                vysledek(*s.udalost, *s.prihlaska, s.clenove);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement(); // RELAY
        }
        m_xml.writeEndElement(); // RELAYS
    }
    m_xml.writeEndElement(); // CLUB
}

void Zapisovac::prihlaska(const UdalostVysledku& u, const PrihlaskaVysledku& p,
                          const QList<int>& clenove) {
    // An empty ENTRY cannot take children, so a named relay opens a full element, which is closed
    // after its RELAYPOSITIONS below.
    if (clenove.isEmpty())
        m_xml.writeEmptyElement(QStringLiteral("ENTRY"));
    else
        m_xml.writeStartElement(QStringLiteral("ENTRY"));
    atribut("eventid", u.id);
    // The entry time is written as NT when none is known.
    atribut("entrytime", CasLenexu(p.cas));
    // Every entry refers to age group 1, the whole category.
    atribut("agegroupid", 1);
    if (p.odhlasena())
        atribut("status", QStringLiteral("WDR"));
    // Heat and lane are written only when both are set and the entry is a competitor or withdrawn,
    // the same entries udalost used to build the HEAT list.
    if (p.rozplavba > 0 && p.draha > 0 && (p.zavodnik() || p.odhlasena())) {
        atribut("heatid", IdRozplavby(u, p.rozplavba));
        atribut("lane", p.draha);
    }
    if (!clenove.isEmpty()) {
        useky(clenove);
        m_xml.writeEndElement();
    }
}

void Zapisovac::vysledek(const UdalostVysledku& u, const PrihlaskaVysledku& p,
                         const QList<int>& clenove) {
    m_xml.writeStartElement(QStringLiteral("RESULT"));
    atribut("resultid", p.id);
    atribut("eventid", u.id);
    // A time and points are written only for a competitor with a time; points are rounded to a
    // whole number and left out unless positive.
    if (p.maCas() && p.zavodnik()) {
        atribut("swimtime", CasLenexu(p.vyslCas));
        if (p.wp > 0)
            atribut("points", qRound(p.wp));
    } else {
        atribut("swimtime", QStringLiteral("NT"));
        // The result kind is read from vyslCas itself; when there is no time, the status is chosen
        // in the order withdrawn, disqualified, did not finish, and DNS.
        const DruhVysledku druh = DruhVyslCasu(p.vyslCas);
        // A competitor without any result in a swum event did not start either.
        atribut("status", p.odhlasena()                          ? QStringLiteral("WDR")
                          : druh == DruhVysledku::Diskvalifikace ? QStringLiteral("DSQ")
                          : druh == DruhVysledku::Nedokoncil     ? QStringLiteral("DNF")
                                                                 : QStringLiteral("DNS"));
        // The reason for a disqualification is written only for a competitor.
        if (druh == DruhVysledku::Diskvalifikace && p.zavodnik())
            atribut("comment", DuvodDiskvalifikace(m_z, p));
    }
    // Heat and lane are written whenever both are set.
    if (p.rozplavba > 0 && p.draha > 0) {
        atribut("heatid", IdRozplavby(u, p.rozplavba));
        atribut("lane", p.draha);
    }
    // Splits are written only for a competitor with a non-zero result, and only when
    // MezicasyPrihlasky returns at least one.
    if (p.zavodnik() && p.vyslCas != 0) {
        const QList<QPair<int, double>> mezicasy = MezicasyPrihlasky(u, p);
        if (!mezicasy.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("SPLITS"));
            for (const auto& [vzdalenost, cas] : mezicasy) {
                m_xml.writeEmptyElement(QStringLiteral("SPLIT"));
                atribut("distance", vzdalenost);
                atribut("swimtime", CasLenexu(cas));
            }
            m_xml.writeEndElement();
        }
    }
    // Relay legs come after the splits, pointing at the athlete IDs that rozdelDoKlubu assigned.
    if (!clenove.isEmpty())
        useky(clenove);
    m_xml.writeEndElement(); // RESULT
}

void Zapisovac::useky(const QList<int>& clenove) {
    m_xml.writeStartElement(QStringLiteral("RELAYPOSITIONS"));
    for (qsizetype i = 0; i < clenove.size(); ++i) {
        m_xml.writeEmptyElement(QStringLiteral("RELAYPOSITION"));
        atribut("athleteid", clenove[i]);
        // Legs are numbered from 1 in the order of the names in the entry.
        atribut("number", int(i) + 1);
    }
    m_xml.writeEndElement();
}

} // namespace

QString CasLenexu(double cas) {
    // Zero, negative values and values at or above BezCasu all mean no time.
    if (cas <= 0 || cas >= BezCasu)
        return QStringLiteral("NT");
    // Thousandths are cut to hundredths: 3723456 ms gives 372345, which is written as 01:02:03.45.
    const qint64 setiny = NaTisicinySekundy(cas) / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(setiny / 360000, 2, 10, QLatin1Char('0'))
        .arg(setiny / 6000 % 60, 2, 10, QLatin1Char('0'))
        .arg(setiny / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(setiny % 100, 2, 10, QLatin1Char('0'));
}

QByteArray ZapisLenex(const VysledkyZavodu& zavod, DruhExportu druh) {
    // A fresh writer for each export, since the grouping is built only once per instance.
    return Zapisovac(zavod, druh).zapis();
}

QString ChybaExportuLenexu(const VysledkyZavodu& zavod) {
    // The check reads no results, so the start-list mode serves both kinds of export.
    const QStringList neuplni = Zapisovac(zavod, DruhExportu::StartovniListina).neuplni();
    if (neuplni.isEmpty())
        return {};
    // At most 15 athletes are listed: with 20 incomplete ones, 15 lines are followed by "a dalších
    // 5."
    constexpr qsizetype Nejvys = 15;
    QString text = QStringLiteral("Soubor Lenex nelze zapsat: každý plavec v něm musí mít "
                                  "pohlaví a datum (aspoň rok) narození. Doplňte je v registru "
                                  "plavců, u nepropojené přihlášky ročník v přihlášce, nebo "
                                  "přihlášku propojte s plavcem registru:");
    for (qsizetype i = 0; i < std::min(neuplni.size(), Nejvys); ++i)
        text += QStringLiteral("\n– ") + neuplni[i];
    if (neuplni.size() > Nejvys)
        text += QStringLiteral("\na dalších %1.").arg(neuplni.size() - Nejvys);
    return text;
}

QString UlozLenex(const QString& cesta, const QByteArray& xml) {
    const QString jmeno = JmenoVeZprave(cesta);
    const QFileInfo info(cesta);
    QByteArray obsah = xml;
    // The suffix decides the format without regard to case, so both .LXF and .lxf are zipped.
    if (info.suffix().compare(QStringLiteral("lxf"), Qt::CaseInsensitive) == 0) {
        obsah.clear();
        QBuffer archiv(&obsah);
        // The archive is built in memory into obsah, so nothing reaches the disk before the whole
        // archive exists.
        QuaZip zip(&archiv);
        if (!zip.open(QuaZip::mdCreate))
            return QStringLiteral("Archiv %1 nelze vytvořit.").arg(jmeno);
        QuaZipFile polozka(&zip);
        // The single entry takes the file's base name: "meet.lxf" holds "meet.lef".
        QuaZipNewInfo novaPolozka(info.completeBaseName() + QStringLiteral(".lef"));
        // Without a mode the unpacked file cannot be read by its owner; without a time
        // the unpacker shows none.
        novaPolozka.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
        novaPolozka.dateTime = Hodiny::ted();
        // A write shorter than the XML counts as a failure, just like an entry that cannot be
        // opened.
        if (!polozka.open(QIODevice::WriteOnly, novaPolozka) || polozka.write(xml) != xml.size()) {
            return QStringLiteral("Archiv %1 nelze vytvořit.").arg(jmeno);
        }
        polozka.close();
        // The archive in obsah is complete only after zip.close() has written its directory, so
        // the error checks and the file write must come after it.
        zip.close();
        if (polozka.getZipError() != UNZ_OK || zip.getZipError() != UNZ_OK)
            return QStringLiteral("Archiv %1 nelze vytvořit.").arg(jmeno);
    }
    // The same call writes the zipped or the plain content, and its error text is passed on inside
    // the message.
    const QString chyba = ZapisCelySoubor(cesta, obsah);
    if (!chyba.isEmpty())
        return QStringLiteral("Soubor %1 se nepodařilo zapsat (%2).").arg(jmeno, chyba);
    return {};
}
