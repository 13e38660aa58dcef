/*
 * Tests the Lenex export of a meet. A meet built by ZavodKExportu::zaloz is written with
 * ZapisLenex and parsed back with QDomDocument, and its elements are checked one by one. The file
 * is then saved with UlozLenex and read back as raw bytes, through NactiObsahLenexu, through the
 * import's CtiLenex reader and through ImportPrihlasek, and it is checked against the strict
 * checker ChybyLenexu. Static helpers find elements by tag and attribute, so each slot reads as a
 * walk down the tree, and CentralniAdresar reads a .lxf zip's central directory straight from its
 * bytes. Each slot that needs a meet builds its own DocasnyProgram, and edits made through Dotaz
 * SQL or the register before the export are what the export then reads.
 */
#include "KontrolaLenexu.h"
#include "TestProstredi.h"
#include "ZavodKExportu.h"
#include "entries/DruhVysledku.h"
#include "entries/RepozitarPrihlasek.h"
#include "exchange/ExportLenexu.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/ObsahLenexu.h"
#include "exchange/ParserLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "programme/UlozeniCasti.h"
#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/TextoveSoubory.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <optional>

namespace {

// An entry of a zip archive's central directory, read from its bytes past any zip library.
struct PolozkaZipu {
    // The entry's stored path, decoded as UTF-8 from the name field that follows the fixed header.
    QString nazev;
    int system = -1;      // the host system of "version made by": 3 for Unix
    quint32 atributy = 0; // external attributes; Unix mode and file type in the high half
    QDateTime cas;        // the DOS date and time, local
};

// Finds the end-of-central-directory record by its signature, searching from the end, then walks
// the central headers it points at. It returns an empty list when there is no record, when the
// record is cut short, or when any header lacks its signature or would run past the data, so a
// partial list never comes back.
QList<PolozkaZipu> CentralniAdresar(const QByteArray& zip) {
    // Every zip header field is little-endian; these readers take a byte offset and leave bounds
    // checks to the caller.
    const auto u16 = [&zip](qsizetype i) {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(zip.constData() + i));
    };
    const auto u32 = [&zip](qsizetype i) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(zip.constData() + i));
    };
    QList<PolozkaZipu> polozky;
    // The end record is at least 22 bytes: offset 10 holds the total entry count and offset 16 the
    // offset of the first central header.
    const qsizetype konec = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (konec < 0 || konec + 22 > zip.size())
        return polozky;
    qsizetype i = u32(konec + 16);
    // One pass per counted entry; each central header is a 46-byte fixed part followed by the
    // name, the extra field and the comment.
    for (int n = u16(konec + 10); n > 0; --n) {
        if (i + 46 > zip.size() || zip.mid(i, 4) != QByteArray("PK\x01\x02", 4))
            return {};
        PolozkaZipu p;
        // The high byte of the "version made by" field names the host system, which decides how
        // the external attributes are read.
        p.system = u16(i + 4) >> 8;
        const quint16 cas = u16(i + 12);
        const quint16 datum = u16(i + 14);
        // The DOS date packs years since 1980 in bits 9 to 15, the month in bits 5 to 8 and the
        // day in bits 0 to 4; the time packs hours, minutes and halved seconds. Example: date
        // 0x5ACE gives 1980+45 = 2025, month 6, day 14, and time 0x8D52 gives 17:42 with 18*2 = 36
        // seconds.
        p.cas = QDateTime(QDate(1980 + (datum >> 9), (datum >> 5) & 0x0f, datum & 0x1f),
                          QTime(cas >> 11, (cas >> 5) & 0x3f, (cas & 0x1f) * 2));
        // The external attributes sit at offset 38; for Unix-made entries the upper 16 bits carry
        // the file mode, as polozkaArchivu checks.
        p.atributy = u32(i + 38);
        const int delkaJmena = u16(i + 28);
        p.nazev = QString::fromUtf8(zip.mid(i + 46, delkaJmena));
        polozky.append(p);
        // Skips the fixed part plus the name, extra and comment lengths read from offsets 28, 30
        // and 32 to reach the next header.
        i += 46 + delkaJmena + u16(i + 30) + u16(i + 32);
    }
    return polozky;
}

} // namespace

// The meet as a Lenex file, read back by an independent parser (the DOM, not the import's
// stream reader), element by element; and the round trip through the entries import.
class TestExportLenexu : public QObject {
    Q_OBJECT

    static QList<QDomElement> prvky(const QDomNode& rodic, const QString& jmeno) {
        // Collects descendants at any depth, in document order, not only direct children; a node
        // that is not an element gives an empty list.
        QList<QDomElement> vysledek;
        const QDomNodeList seznam = rodic.toElement().elementsByTagName(jmeno);
        for (int i = 0; i < seznam.size(); ++i)
            vysledek.append(seznam.at(i).toElement());
        return vysledek;
    }
    // The only child element of that name (a failed check when there is not exactly one).
    static QDomElement jediny(const QDomElement& rodic, const QString& jmeno) {
        // Only direct children count here, unlike prvky. With none it warns and returns a null
        // element, whose attributes read as empty strings, so the following comparison fails; with
        // several it warns and returns the first.
        QList<QDomElement> deti;
        for (QDomElement e = rodic.firstChildElement(jmeno); !e.isNull();
             e = e.nextSiblingElement(jmeno))
            deti.append(e);
        if (deti.size() != 1)
            qWarning("%s: %d prvků %s", qPrintable(rodic.tagName()), int(deti.size()),
                     qPrintable(jmeno));
        return deti.value(0);
    }
    static QDomElement udalost(const QDomDocument& doc, int id) {
        // Returns the first EVENT anywhere in the document whose eventid matches, or a null
        // element when none does.
        for (const QDomElement& e : prvky(doc.documentElement(), "EVENT"))
            if (e.attribute("eventid") == QString::number(id))
                return e;
        return {};
    }
    static QDomElement sportovec(const QDomDocument& doc, const QString& prijmeni) {
        // Searches all clubs and returns the first match only, so a second athlete with the same
        // surname would never be seen.
        for (const QDomElement& e : prvky(doc.documentElement(), "ATHLETE"))
            if (e.attribute("lastname") == prijmeni)
                return e;
        return {};
    }
    // The ranking of an age group as "place:resultid" in order.
    static QStringList poradi(const QDomElement& skupina) {
        // Each RANKING gives place and result id. Example: a swimmer placed first and a
        // disqualified one give "1:<id>" and "-1:<id>", the id being the entry's result id.
        QStringList p;
        for (const QDomElement& r : prvky(skupina, "RANKING"))
            p << r.attribute("place") + ":" + r.attribute("resultid");
        return p;
    }
    static QDomDocument dokument(const QByteArray& xml) {
        QDomDocument doc;
        QString chyba;
        int radek = 0;
        // A parse error is only warned about; the document then stays empty and every later lookup
        // yields null elements.
        if (!doc.setContent(xml, &chyba, &radek))
            qWarning("XML: %s, řádek %d", qPrintable(chyba), radek);
        return doc;
    }
    static QByteArray export_(TData& d, DruhExportu druh) {
        // Reads the stored meet, with disqualifications taken from the programme path, and writes
        // it straight away; this is the same read as vysledky followed by ZapisLenex.
        return ZapisLenex(
            NactiVysledkyZavodu(d.cestaObecne(), d.zavod(), NactiDiskvalifikace(d.cestaProgramu())),
            druh);
    }
    static VysledkyZavodu vysledky(TData& d) {
        // Returns the read meet unwritten, for tests that edit fields such as the organizer before
        // ZapisLenex or pass it to ChybaExportuLenexu.
        return NactiVysledkyZavodu(d.cestaObecne(), d.zavod(),
                                   NactiDiskvalifikace(d.cestaProgramu()));
    }
    // The meet as a ranking site expects it filled in: the session's start time, the clubs'
    // federation codes and nations.
    static void doplnProZebricky(TData& d) {
        // The session start is saved through UlozCasti; if that QVERIFY fails it returns from this
        // helper only, and the caller carries on.
        NastaveniCasti n = NactiNastaveniCasti(d.zavod());
        n.casti.first().zacatek = QTime(9, 0);
        QVERIFY(UlozCasti(d.zavod(), n).hotovo());
        // Clubs are matched by short name, so the meet must hold KOM and SLA for these updates to
        // change anything; only KOM gets a nation.
        Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Kod = '0602', Narodnost = 'CZE' "
                                       "WHERE Zkratka = 'KOM'");
        Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Kod = '0101' WHERE Zkratka = 'SLA'");
    }
    // A swimmer of the register linked to the entry.
    static int propoj(TData& d, int prihlaska, const Plavec& plavec) {
        // Each call inserts a new register row, even for a Plavec inserted before, and points the
        // entry at that one id.
        const int id = RepozitarPlavcu(d.cestaObecne()).vloz(plavec);
        RepozitarPrihlasek(d.cestaZavodu()).nastavPlavce(prihlaska, {id});
        return id;
    }

private slots:
    void casLenexu_data() {
        // The expected texts read the value's digits as hours, minutes and seconds. Example:
        // 112.23 is 1 minute 12.23 seconds, and 12959.07 is 1 hour, 29 minutes, 59.07 seconds.
        // Zero, the negative value and 1000000 all give NT.
        QTest::addColumn<double>("cas");
        QTest::addColumn<QString>("text");
        QTest::newRow("bez času") << 0.0 << "NT";
        QTest::newRow("bez času přihlášky") << 1000000.0 << "NT";
        QTest::newRow("diskvalifikace") << -2.0 << "NT";
        QTest::newRow("minuta") << 112.23 << "00:01:12.23";
        QTest::newRow("desetiny") << 28.1 << "00:00:28.10";
        // Hundredths are cut, not rounded: rounding would turn 59.999 into a full minute.
        QTest::newRow("tisíciny se utínají") << 59.999 << "00:00:59.99";
        QTest::newRow("hodina") << 10000.5 << "01:00:00.50";
        QTest::newRow("dlouhý") << 12959.07 << "01:29:59.07";
    }
    void casLenexu() {
        QFETCH(double, cas);
        QFETCH(QString, text);
        QCOMPARE(CasLenexu(cas), text);
    }

    void vysledkyPrvekPoPrvku() {
        // The entry ids returned by zaloz are what the result and ranking ids are compared against
        // below.
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodKExportu::Prihlasky p = ZavodKExportu::zaloz(d);
        const QByteArray xml = export_(d, DruhExportu::Vysledky);
        // The file must start with no UTF-8 byte-order mark, the XML declaration coming first.
        QVERIFY(!xml.startsWith("\xEF\xBB\xBF"));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        const QDomDocument doc = dokument(xml);
        const QDomElement lenex = doc.documentElement();
        QCOMPARE(lenex.tagName(), QString("LENEX"));
        QCOMPARE(lenex.attribute("version"), QString("3.0"));
        const QDomElement autor = jediny(lenex, "CONSTRUCTOR");
        QCOMPARE(autor.attribute("name"), QString("Zelvon"));
        QCOMPARE(autor.attribute("version"), VerzeProgramu());
        QVERIFY(!autor.attribute("registration").isEmpty());
        QVERIFY(jediny(autor, "CONTACT").attribute("email").contains('@'));

        const QDomElement meet = jediny(jediny(lenex, "MEETS"), "MEET");
        QCOMPARE(meet.attribute("name"), QString("Velká cena"));
        QCOMPARE(meet.attribute("city"), QString("Brno"));
        QCOMPARE(meet.attribute("nation"), QString("CZE"));
        QCOMPARE(meet.attribute("course"), QString("SCM"));
        // Ages count from the AGEDATE of 2002-01-01: a swimmer born in 1990 is 12 and one born in
        // 1991 is 11, which gives agemin 11 and agemax 12.
        QCOMPARE(jediny(meet, "AGEDATE").attribute("type"), QString("YEAR"));
        QCOMPARE(jediny(meet, "AGEDATE").attribute("value"), QString("2002-01-01"));
        QCOMPARE(jediny(meet, "POOL").attribute("lanemin"), QString("1"));
        QCOMPARE(jediny(meet, "POOL").attribute("lanemax"), QString("8"));
        const QDomElement session = jediny(jediny(meet, "SESSIONS"), "SESSION");
        QCOMPARE(session.attribute("number"), QString("1"));
        QCOMPARE(session.attribute("date"), QString("2002-09-17"));
        QCOMPARE(prvky(session, "EVENT").size(), 4);

        // 1. 100 VZ Žáci, 1990-1991, by year too.
        const QDomElement e1 = udalost(doc, 1);
        QCOMPARE(e1.attribute("number"), QString("1"));
        QCOMPARE(e1.attribute("gender"), QString("M"));
        QCOMPARE(e1.attribute("round"), QString("TIM"));
        QVERIFY(!e1.hasAttribute("preveventid"));
        const QDomElement styl1 = jediny(e1, "SWIMSTYLE");
        QCOMPARE(styl1.attribute("distance"), QString("100"));
        QCOMPARE(styl1.attribute("relaycount"), QString("1"));
        QCOMPARE(styl1.attribute("stroke"), QString("FREE"));
        // Event 1 holds the whole category plus one group per birth year, each ranked on its own:
        // O'Brien, second overall, is first among those born in 1991, and the unranked place -1
        // comes last.
        const QList<QDomElement> skupiny = prvky(e1, "AGEGROUP");
        QCOMPARE(skupiny.size(), 3);
        QCOMPARE(skupiny[0].attribute("agegroupid"), QString("1"));
        QCOMPARE(skupiny[0].attribute("agemin"), QString("11"));
        QCOMPARE(skupiny[0].attribute("agemax"), QString("12"));
        QCOMPARE(skupiny[0].attribute("name"), QString("Žáci"));
        const auto id = [](int i) { return QString::number(i); };
        QCOMPARE(poradi(skupiny[0]), (QStringList{"1:" + id(p.novak), "2:" + id(p.obrien),
                                                  "3:" + id(p.benes), "-1:" + id(p.dvorak)}));
        QCOMPARE(skupiny[1].attribute("agemin"), QString("12"));
        QCOMPARE(skupiny[1].attribute("agemax"), QString("12"));
        QCOMPARE(poradi(skupiny[1]), (QStringList{"1:" + id(p.novak)}));
        QCOMPARE(skupiny[2].attribute("agemin"), QString("11"));
        QCOMPARE(poradi(skupiny[2]),
                 (QStringList{"1:" + id(p.obrien), "2:" + id(p.benes), "-1:" + id(p.dvorak)}));
        // The ids 1001 and 1002 reappear as heatid on entries and results, tying each start to its
        // heat.
        const QList<QDomElement> rozplavby = prvky(e1, "HEAT");
        QCOMPARE(rozplavby.size(), 2);
        QCOMPARE(rozplavby[0].attribute("heatid"), QString("1001"));
        QCOMPARE(rozplavby[0].attribute("number"), QString("1"));
        QCOMPARE(rozplavby[1].attribute("heatid"), QString("1002"));

        // 2. 100 Z Ženy, 1989 and older, not swum: no ranking.
        const QDomElement e2 = udalost(doc, 2);
        QCOMPARE(e2.attribute("gender"), QString("F"));
        QCOMPARE(jediny(e2, "SWIMSTYLE").attribute("stroke"), QString("BACK"));
        QCOMPARE(prvky(e2, "AGEGROUP").size(), 1);
        // With 2002 minus 1989 as the lower age 13, agemax -1 leaves the group open upwards.
        QCOMPARE(prvky(e2, "AGEGROUP")[0].attribute("agemin"), QString("13"));
        QCOMPARE(prvky(e2, "AGEGROUP")[0].attribute("agemax"), QString("-1"));
        QVERIFY(prvky(e2, "RANKINGS").isEmpty());

        // 3. 4x50 VZ, both genders, no limit.
        const QDomElement e3 = udalost(doc, 3);
        QCOMPARE(e3.attribute("gender"), QString("X"));
        QCOMPARE(jediny(e3, "SWIMSTYLE").attribute("distance"), QString("50"));
        QCOMPARE(jediny(e3, "SWIMSTYLE").attribute("relaycount"), QString("4"));
        QCOMPARE(prvky(e3, "AGEGROUP")[0].attribute("agemin"), QString("-1"));
        QCOMPARE(prvky(e3, "AGEGROUP")[0].attribute("agemax"), QString("-1"));
        QCOMPARE(poradi(prvky(e3, "AGEGROUP")[0]),
                 (QStringList{"1:" + id(p.stafetaKom), "2:" + id(p.stafetaSla)}));

        // 4. The final A, reached from event 1.
        const QDomElement e4 = udalost(doc, 4);
        QCOMPARE(e4.attribute("round"), QString("FIN"));
        // preveventid ties the final to event 1, the round that leads into it.
        QCOMPARE(e4.attribute("preveventid"), QString("1"));
        QCOMPARE(jediny(jediny(e4, "HEATS"), "HEAT").attribute("final"), QString("A"));

        // Clubs: names with quotes and an ampersand survive.
        const QList<QDomElement> kluby = prvky(meet, "CLUB");
        QCOMPARE(kluby.size(), 2);
        QCOMPARE(kluby[0].attribute("name"), QString("Kometa \"Delfín\" & syn Brno"));
        QCOMPARE(kluby[0].attribute("shortname"), QString("KOM"));
        QCOMPARE(kluby[0].attribute("nation"), QString("CZE"));
        QCOMPARE(kluby[1].attribute("name"), QString("Slavia Praha"));
        // A swimmer is one athlete across events and relays.
        QCOMPARE(prvky(kluby[0], "ATHLETE").size(), 5);
        QCOMPARE(prvky(kluby[1], "ATHLETE").size(), 4);

        const QDomElement novak = sportovec(doc, "Novák");
        QCOMPARE(novak.attribute("firstname"), QString("Jan"));
        QCOMPARE(novak.attribute("gender"), QString("M"));
        QCOMPARE(novak.attribute("birthdate"), QString("1990-01-01"));
        // Entries follow event order; the final's entry time of 00:01:04.12 equals his swim time
        // in event 1 below.
        const QList<QDomElement> starty = prvky(jediny(novak, "ENTRIES"), "ENTRY");
        QCOMPARE(starty.size(), 2);
        QCOMPARE(starty[0].attribute("eventid"), QString("1"));
        QCOMPARE(starty[0].attribute("entrytime"), QString("00:01:05.50"));
        QCOMPARE(starty[0].attribute("heatid"), QString("1001"));
        QCOMPARE(starty[0].attribute("lane"), QString("4"));
        QCOMPARE(starty[1].attribute("eventid"), QString("4"));
        QCOMPARE(starty[1].attribute("entrytime"), QString("00:01:04.12"));
        // The final is not swum yet: one result.
        const QDomElement vysledek = jediny(jediny(novak, "RESULTS"), "RESULT");
        QCOMPARE(vysledek.attribute("resultid"), id(p.novak));
        QCOMPARE(vysledek.attribute("eventid"), QString("1"));
        QCOMPARE(vysledek.attribute("swimtime"), QString("00:01:04.12"));
        QCOMPARE(vysledek.attribute("points"), QString("513"));
        QVERIFY(!vysledek.hasAttribute("status"));
        QCOMPARE(vysledek.attribute("heatid"), QString("1001"));
        QCOMPARE(vysledek.attribute("lane"), QString("4"));
        // A 100 m swim has a single split at 50 m; the finish time is not repeated as a split.
        const QDomElement split = jediny(jediny(vysledek, "SPLITS"), "SPLIT");
        QCOMPARE(split.attribute("distance"), QString("50"));
        QCOMPARE(split.attribute("swimtime"), QString("00:00:31.05"));

        // Quotes, an ampersand and angle brackets in names must come back unchanged through the
        // DOM, so the writer has to escape them.
        const QDomElement obrien = sportovec(doc, "O'Brien & \"Kid\"");
        QCOMPARE(obrien.attribute("firstname"), QString("Šimon <Š>"));
        QCOMPARE(jediny(jediny(obrien, "ENTRIES"), "ENTRY").attribute("entrytime"), QString("NT"));

        // A disqualified result keeps NT as its time, the reason as its comment and its one split.
        const QDomElement dsq = jediny(jediny(sportovec(doc, "Dvořák"), "RESULTS"), "RESULT");
        QCOMPARE(dsq.attribute("status"), QString("DSQ"));
        QCOMPARE(dsq.attribute("swimtime"), QString("NT"));
        QCOMPARE(dsq.attribute("comment"), QString("Nedohmátnutí obrátky"));
        QCOMPARE(prvky(dsq, "SPLIT").size(), 1);

        // A swimmer who did not start still keeps the heat he was drawn into.
        const QDomElement dns = jediny(jediny(sportovec(doc, "Černý"), "RESULTS"), "RESULT");
        QCOMPARE(dns.attribute("status"), QString("DNS"));
        QCOMPARE(dns.attribute("swimtime"), QString("NT"));
        QCOMPARE(dns.attribute("heatid"), QString("1002"));

        const QDomElement kral = sportovec(doc, "Král");
        // A withdrawn start carries WDR on both the entry and the result.
        QCOMPARE(jediny(jediny(kral, "ENTRIES"), "ENTRY").attribute("status"), QString("WDR"));
        QCOMPARE(jediny(jediny(kral, "RESULTS"), "RESULT").attribute("status"), QString("WDR"));

        // A reserve has an entry without heat, and no result.
        const QDomElement maly = sportovec(doc, "Malý");
        QVERIFY(!jediny(jediny(maly, "ENTRIES"), "ENTRY").hasAttribute("heatid"));
        QVERIFY(prvky(maly, "RESULT").isEmpty());

        // Not swum: the entry with its heat and lane, no result.
        const QDomElement svobodova = sportovec(doc, "Svobodová");
        QCOMPARE(svobodova.attribute("gender"), QString("F"));
        QCOMPARE(jediny(jediny(svobodova, "ENTRIES"), "ENTRY").attribute("heatid"),
                 QString("2001"));
        QVERIFY(prvky(svobodova, "RESULTS").isEmpty());

        // Relays: the named team's swimmers by leg, in the entry and in the result.
        const QList<QDomElement> stafetyKom = prvky(kluby[0], "RELAY");
        QCOMPARE(stafetyKom.size(), 1);
        QCOMPARE(stafetyKom[0].attribute("gender"), QString("X"));
        QStringList useky;
        // Legs are expected in the order Novák, Dvořák, Beneš, Král; their athlete ids are looked
        // up so that positions compare as number:athleteid.
        for (const char* jmeno : {"Novák", "Dvořák", "Beneš", "Král"})
            useky << sportovec(doc, jmeno).attribute("athleteid");
        const auto plavci = [](const QDomElement& e) {
            QStringList s;
            for (const QDomElement& u : prvky(jediny(e, "RELAYPOSITIONS"), "RELAYPOSITION"))
                s << u.attribute("number") + ":" + u.attribute("athleteid");
            return s;
        };
        QStringList ocekavane;
        for (int i = 0; i < useky.size(); ++i)
            ocekavane << QString::number(i + 1) + ":" + useky[i];
        const QDomElement prihlaskaStafety = jediny(jediny(stafetyKom[0], "ENTRIES"), "ENTRY");
        QCOMPARE(prihlaskaStafety.attribute("entrytime"), QString("00:02:12.00"));
        QCOMPARE(plavci(prihlaskaStafety), ocekavane);
        const QDomElement vysledekStafety = jediny(jediny(stafetyKom[0], "RESULTS"), "RESULT");
        QCOMPARE(vysledekStafety.attribute("swimtime"), QString("00:03:30.50"));
        QCOMPARE(plavci(vysledekStafety), ocekavane);
        QStringList mezicasy;
        // A 4x50 relay lists splits at 50, 100 and 150; the 200 is the swimtime itself.
        for (const QDomElement& s : prvky(vysledekStafety, "SPLIT"))
            mezicasy << s.attribute("distance") + "=" + s.attribute("swimtime");
        QCOMPARE(mezicasy, (QStringList{"50=00:00:30.10", "100=00:01:02.50", "150=00:01:35.70"}));
        // A team not named: under its name, without swimmers.
        const QDomElement stafetaSla = jediny(jediny(kluby[1], "RELAYS"), "RELAY");
        QCOMPARE(stafetaSla.attribute("name"), QString("Slavia Praha"));
        QVERIFY(prvky(stafetaSla, "RELAYPOSITION").isEmpty());
        QCOMPARE(jediny(jediny(stafetaSla, "RESULTS"), "RESULT").attribute("swimtime"),
                 QString("00:03:35.00"));
    }

    // The start list: the same entries with heats and lanes, no result and no ranking.
    // One SESSION per session with its date, start and warm-up; each event in its own
    // session with its estimated start, and its heats'.
    void castiZavodu() {
        // The edited sessions must pass UlozCasti before the export; on failure the first message
        // is printed.
        DocasnyProgram program;
        TData& d = program.data();
        ZavodKExportu::zaloz(d);
        NastaveniCasti n = NactiNastaveniCasti(d.zavod());
        n.casti.first().rozcvicka = QTime(8, 0);
        n.casti.first().zacatek = QTime(9, 0);
        n.casti.first().nazev = "sobota dopoledne";
        // A second session on the next day with a start but no warm-up, so its SESSION must lack
        // warmupfrom.
        CastZavodu druha;
        druha.cislo = 2;
        druha.datum = QDate(2002, 9, 18);
        druha.zacatek = QTime(15, 30);
        n.casti.append(druha);
        // castUdalosti moves event 2 into session 2; events not listed stay in the first session,
        // as the expected 1, 3, 4 shows.
        n.castUdalosti[2] = 2;
        const VysledekOperace ulozeno = UlozCasti(d.zavod(), n);
        QVERIFY2(ulozeno.hotovo(), qPrintable(ulozeno.hlaseni().value(0).text));

        const QDomDocument doc = dokument(export_(d, DruhExportu::Vysledky));
        const QList<QDomElement> session = prvky(doc.documentElement(), "SESSION");
        QCOMPARE(session.size(), 2);
        QCOMPARE(session[0].attribute("number"), QString("1"));
        QCOMPARE(session[0].attribute("date"), QString("2002-09-17"));
        QCOMPARE(session[0].attribute("daytime"), QString("09:00"));
        QCOMPARE(session[0].attribute("warmupfrom"), QString("08:00"));
        QCOMPARE(session[0].attribute("name"), QString("sobota dopoledne"));
        QCOMPARE(session[1].attribute("number"), QString("2"));
        QCOMPARE(session[1].attribute("date"), QString("2002-09-18"));
        QCOMPARE(session[1].attribute("daytime"), QString("15:30"));
        QVERIFY(!session[1].hasAttribute("warmupfrom"));
        const auto udalosti = [&](const QDomElement& s) {
            QStringList id;
            for (const QDomElement& e : prvky(s, "EVENT"))
                id << e.attribute("eventid");
            return id;
        };
        QCOMPARE(udalosti(session[0]), (QStringList{"1", "3", "4"}));
        QCOMPARE(udalosti(session[1]), QStringList{"2"});
        // The first event of a session starts at the session's daytime, and so does the only heat
        // of event 2.
        QCOMPARE(udalost(doc, 1).attribute("daytime"), QString("09:00"));
        QCOMPARE(udalost(doc, 2).attribute("daytime"), QString("15:30"));
        const QList<QDomElement> rozplavby = prvky(udalost(doc, 2), "HEAT");
        QCOMPARE(rozplavby.size(), 1);
        QCOMPARE(rozplavby[0].attribute("daytime"), QString("15:30"));
        // Event 3 follows event 1 in the same session, so its estimated start is after 09:00;
        // zero-padded HH:MM strings compare in time order.
        QVERIFY(udalost(doc, 3).attribute("daytime") > QString("09:00"));
    }

    void startovniListina() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        // The start list holds twelve ENTRY elements and five HEAT elements in all, with no result
        // or ranking anywhere.
        const QDomDocument doc = dokument(export_(d, DruhExportu::StartovniListina));
        QCOMPARE(prvky(doc.documentElement(), "EVENT").size(), 4);
        QCOMPARE(prvky(doc.documentElement(), "ENTRY").size(), 12);
        QVERIFY(prvky(doc.documentElement(), "RESULT").isEmpty());
        QVERIFY(prvky(doc.documentElement(), "RANKINGS").isEmpty());
        QCOMPARE(prvky(doc.documentElement(), "HEAT").size(), 5);
        const QDomElement start = jediny(jediny(sportovec(doc, "Beneš"), "ENTRIES"), "ENTRY");
        QCOMPARE(start.attribute("heatid"), QString("1002"));
        QCOMPARE(start.attribute("lane"), QString("5"));
    }

    // .lxf is a zip with one .lef of the file's name, .lef plain XML; both read back whole.
    void soubor_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<bool>("archiv");
        QTest::newRow("lxf") << "Velká cena.lxf" << true;
        QTest::newRow("lef") << "vysledky.lef" << false;
    }
    void soubor() {
        QFETCH(QString, jmeno);
        QFETCH(bool, archiv);
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        const QByteArray xml = export_(d, DruhExportu::Vysledky);
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath(jmeno);
        // UlozLenex returns an empty string on success and a message otherwise.
        QCOMPARE(UlozLenex(cesta, xml), QString());
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A zip opens with the local file header signature PK\x03\x04: .lxf must begin with it and
        // .lef must not.
        QCOMPARE(f.peek(4) == QByteArray("PK\x03\x04", 4), archiv);
        const ObsahLenexu obsah = NactiObsahLenexu(cesta);
        QVERIFY2(obsah.ok(), qPrintable(obsah.chyba));
        // Read back, and unzipped in the .lxf case, the content must match the exported bytes
        // exactly.
        QCOMPARE(obsah.xml, xml);
        // Nothing is left beside the file.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{jmeno});
    }

    // The .lef inside a .lxf unpacks as a regular file its owner may write and anyone may
    // read, with the time of the export (DOS time: two seconds apart at most).
    void polozkaArchivu_data() {
        QTest::addColumn<bool>("pevneHodiny");
        QTest::newRow("hodiny programu") << true;
        QTest::newRow("hodiny systému") << false;
    }
    void polozkaArchivu() {
        QFETCH(bool, pevneHodiny);
        const QDateTime pevne(QDate(2025, 6, 14), QTime(17, 42, 36));
        // When the row asks for it, a PevneHodiny built from the fixed time lives from here until
        // the slot returns, covering the export; otherwise none is made.
        std::optional<PevneHodiny> hodiny;
        if (pevneHodiny)
            hodiny.emplace(pevne);
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("vysledky.lxf");
        // pred and po bracket the export; with the fixed clock both are the fixed time.
        const QDateTime pred = pevneHodiny ? pevne : QDateTime::currentDateTime();
        QCOMPARE(UlozLenex(cesta, export_(d, DruhExportu::Vysledky)), QString());
        const QDateTime po = pevneHodiny ? pevne : QDateTime::currentDateTime();
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<PolozkaZipu> polozky = CentralniAdresar(f.readAll());
        QCOMPARE(polozky.size(), 1);
        const PolozkaZipu& p = polozky.first();
        QCOMPARE(p.nazev, QStringLiteral("vysledky.lef"));
        QCOMPARE(p.system, 3);
        // 0100644 in octal is the mode of a regular file with rw-r--r-- permissions.
        QCOMPARE(p.atributy >> 16, 0100644u);
        QVERIFY2(p.cas.isValid(), qPrintable(p.cas.toString()));
        // The stored time may be up to 2 seconds before pred, since DOS time keeps only even
        // seconds, and never after po. Example: an export at 17:42:37 can be stored as 17:42:36,
        // one second before, which passes.
        QVERIFY2(p.cas.secsTo(pred) <= 2 && p.cas.secsTo(po) >= 0,
                 qPrintable(p.cas.toString(Qt::ISODate) + " / " + pred.toString(Qt::ISODate)));
    }

    void souborNelzeZapsat() {
        QTemporaryDir tmp;
        // The subdirectory chybí is never created, so the write must fail, name the file in Czech
        // quotation marks and leave nothing behind.
        const QString chyba = UlozLenex(tmp.filePath("chybí/vysledky.lxf"), "<LENEX/>");
        QVERIFY(chyba.contains("„vysledky.lxf“"));
        QVERIFY(!QFile::exists(tmp.filePath("chybí/vysledky.lxf")));
    }

    // Control characters would make the XML unreadable: they are left out.
    void ridiciZnaky() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodKExportu::Prihlasky p = ZavodKExportu::zaloz(d);
        // 0x01 and 0x1b are control characters that XML 1.0 does not allow; the exported first
        // name must read Jan.
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET Jmeno = :j WHERE ID = :id",
                      {{"j", QString("Jan\x01\x1b")}, {"id", p.cerny}});
        const QDomDocument doc = dokument(export_(d, DruhExportu::Vysledky));
        QVERIFY(!doc.isNull());
        QCOMPARE(sportovec(doc, "Černý").attribute("firstname"), QString("Jan"));
    }

    // Exported and imported into a meet with the same schedule, the entries come back: the
    // same clubs, names, years, events and entry times. Withdrawn entries and entries of a
    // final do not go into a first round.
    // Every exported file passes the strict reading of the format's rules, for ranking sites.
    void prisnaKontrola_data() {
        QTest::addColumn<int>("druh");
        QTest::newRow("startovní listina") << int(DruhExportu::StartovniListina);
        QTest::newRow("výsledky") << int(DruhExportu::Vysledky);
    }
    void prisnaKontrola() {
        // The export kind travels through the data table as int and is cast back for ZapisLenex.
        QFETCH(int, druh);
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodKExportu::Prihlasky p = ZavodKExportu::zaloz(d);
        // Fills in the session start and the club codes a strict reader needs; the linked swimmer
        // supplies a full birth date and a license.
        doplnProZebricky(d);
        Plavec novak;
        novak.klubId = p.kom;
        novak.prijmeni = "Novák";
        novak.jmeno = "Jan";
        novak.rocnik = 1990;
        novak.datumNarozeni = QDate(1990, 4, 12);
        novak.pohlavi = Pohlavi::Muz;
        novak.regCislo = "0602-1990-17";
        propoj(d, p.novak, novak);
        // A did-not-start result is added so the checker also sees a result with a status.
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :v WHERE ID = :id",
                      {{"v", VyslNenastoupil}, {"id", p.cerny}});
        VysledkyZavodu z = vysledky(d);
        // The organizer and timing are set only on the data read back, so they appear in this
        // export and are not stored.
        z.poradatel = {"Plavecký klub Kometa", "SEMIAUTOMATIC"};
        // ChybaExportuLenexu must find nothing before writing; ChybyLenexu then checks the bytes
        // written.
        QCOMPARE(ChybaExportuLenexu(z), QString());
        const QByteArray xml = ZapisLenex(z, DruhExportu(druh));
        const QStringList chyby = ChybyLenexu(xml);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join('\n')));

        const QDomDocument doc = dokument(xml);
        const QDomElement meet = prvky(doc.documentElement(), "MEET").value(0);
        QCOMPARE(meet.attribute("timing"), QString("SEMIAUTOMATIC"));
        QCOMPARE(meet.attribute("organizer"), QString("Plavecký klub Kometa"));
        QCOMPARE(meet.attribute("city"), QString("Brno"));
        const QList<QDomElement> kluby = prvky(doc.documentElement(), "CLUB");
        QCOMPARE(kluby.size(), 2);
        QCOMPARE(kluby[0].attribute("code"), QString("0602"));
        QCOMPARE(kluby[0].attribute("nation"), QString("CZE"));
        QCOMPARE(kluby[1].attribute("code"), QString("0101"));
        const QDomElement a = sportovec(doc, "Novák");
        // The register's full date replaces the year-only 1990-01-01 that vysledkyPrvekPoPrvku
        // expects without a linked swimmer.
        QCOMPARE(a.attribute("birthdate"), QString("1990-04-12"));
        QCOMPARE(a.attribute("license"), QString("0602-1990-17"));
        QCOMPARE(a.attribute("gender"), QString("M"));
        // The relay's members point at athletes of their club, in results too.
        for (const QDomElement& r : prvky(doc.documentElement(), "RELAYPOSITION"))
            QVERIFY(!r.attribute("athleteid").isEmpty());
    }

    // The checker itself finds what a strict reader refuses: each fault made in a valid file.
    void kontrolaNajdeChyby_data() {
        // Each row gives a text from a valid export, its replacement and part of the expected
        // message; an empty replacement deletes the text.
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("naCo");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("pohlaví plavce") << " gender=\"M\" birthdate="
                                        << " birthdate="
                                        << "chybí povinný atribut gender";
        QTest::newRow("čas plavání") << "swimtime=\"00:01:04.12\""
                                     << "swimtime=\"1:04,12\""
                                     << "atribut swimtime má neplatnou hodnotu";
        QTest::newRow("časomíra") << "timing=\"AUTOMATIC\""
                                  << ""
                                  << "chybí povinný atribut timing";
        QTest::newRow("neznámá disciplína") << "eventid=\"2\" entrytime"
                                            << "eventid=\"77\" entrytime"
                                            << "eventid 77 neexistuje";
        QTest::newRow("začátek zasedání") << "daytime=\"09:00\""
                                          << ""
                                          << "chybí povinný atribut daytime";
        QTest::newRow("výsledek bez statusu") << "status=\"DSQ\""
                                              << ""
                                              << "výsledek bez času nemá status";
    }
    void kontrolaNajdeChyby() {
        QFETCH(QString, co);
        QFETCH(QString, naCo);
        QFETCH(QString, chyba);
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        doplnProZebricky(d);
        // The unchanged file must pass first, so any message after the edit comes from the edit.
        QString xml = QString::fromUtf8(export_(d, DruhExportu::Vysledky));
        QVERIFY2(ChybyLenexu(xml.toUtf8()).isEmpty(),
                 qPrintable(ChybyLenexu(xml.toUtf8()).join('\n')));
        QVERIFY2(xml.contains(co), qPrintable(co));
        // Only the first occurrence is replaced, the first in document order.
        xml.replace(xml.indexOf(co), co.size(), naCo);
        const QStringList chyby = ChybyLenexu(xml.toUtf8());
        // The message is looked for within all messages joined, so other messages may come with
        // it.
        QVERIFY2(chyby.size() >= 1 && chyby.join('\n').contains(chyba),
                 qPrintable(chyby.join('\n')));
    }

    // Did not start and did not finish as their own statuses beside a disqualification with
    // its reason, unranked (place -1), and read back so by the import's reader.
    void nenastoupilNedokoncil() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodKExportu::Prihlasky p = ZavodKExportu::zaloz(d);
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :v WHERE ID = :id",
                      {{"v", VyslNenastoupil}, {"id", p.cerny}});
        // The did-not-finish result gets DiscPoradi 0, and the expected output has no comment for
        // it.
        Dotaz::proved(d.cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = :v, DiscPoradi = 0 "
                      "WHERE ID = :id",
                      {{"v", VyslNedokoncil}, {"id", p.benes}});
        const QByteArray xml = export_(d, DruhExportu::Vysledky);
        const QDomDocument doc = dokument(xml);
        const auto vysledek = [&](const QString& prijmeni) {
            return jediny(jediny(sportovec(doc, prijmeni), "RESULTS"), "RESULT");
        };
        QCOMPARE(vysledek("Černý").attribute("status"), QString("DNS"));
        QCOMPARE(vysledek("Beneš").attribute("status"), QString("DNF"));
        QCOMPARE(vysledek("Dvořák").attribute("status"), QString("DSQ"));
        QVERIFY(!vysledek("Černý").hasAttribute("comment"));
        QVERIFY(!vysledek("Beneš").hasAttribute("comment"));
        QVERIFY(!vysledek("Dvořák").attribute("comment").isEmpty());
        QCOMPARE(vysledek("Beneš").attribute("swimtime"), QString("NT"));
        // The DNS and DNF swimmers must both rank with place -1 in event 1's first age group.
        QStringList mista;
        for (const QDomElement& r :
             prvky(udalost(doc, 1).firstChildElement("AGEGROUPS").firstChildElement("AGEGROUP"),
                   "RANKING"))
            if (r.attribute("place") == "-1")
                mista << r.attribute("resultid");
        QVERIFY(mista.contains(QString::number(p.cerny)));
        QVERIFY(mista.contains(QString::number(p.benes)));

        // CtiLenex is the import's own reader; status and comment must survive it.
        const CteniLenexu cteni = CtiLenex(xml, "vysledky.lef");
        QVERIFY2(cteni.ok(), qPrintable(cteni.chyba));
        QHash<QString, QString> stavy;
        for (const LenexKlub& k : cteni.soubor.kluby)
            for (const LenexSportovec& a : k.sportovci)
                for (const LenexVysledek& v : a.vysledky)
                    if (v.udalostId == 1)
                        stavy.insert(a.prijmeni, v.stav + "|" + v.komentar);
        QCOMPARE(stavy.value("Černý"), QString("DNS|"));
        QCOMPARE(stavy.value("Beneš"), QString("DNF|"));
        QVERIFY(stavy.value("Dvořák").startsWith("DSQ|"));
        QVERIFY(stavy.value("Dvořák").size() > 4);
        QCOMPARE(stavy.value("Novák"), QString("|"));
    }

    // An athlete needs a gender: from the linked swimmer, else from the category. Without
    // either the export names the swimmers and writes nothing.
    void pohlaviPlavcu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodKExportu::Prihlasky p = ZavodKExportu::zaloz(d);
        // The women's category turned into one for both: Svobodová and Nová lose their gender.
        Dotaz::proved(d.cestaObecne(),
                      "UPDATE Kategorie SET BodTabulka = 'V' WHERE Nazev = 'Ženy'");
        // ChybaExportuLenexu names every athlete left without a gender; Novák, in a men's
        // category, is not among them.
        QString chyba = ChybaExportuLenexu(vysledky(d));
        QVERIFY(chyba.contains("Svobodová"));
        QVERIFY(chyba.contains("Nová"));
        QVERIFY(chyba.contains("chybí pohlaví"));
        QVERIFY(!chyba.contains("Novák"));

        Plavec svobodova;
        svobodova.klubId = p.kom;
        svobodova.prijmeni = "Svobodová";
        svobodova.jmeno = "Eva";
        svobodova.rocnik = 1988;
        svobodova.pohlavi = Pohlavi::Zena;
        svobodova.narodnost = "SVK";
        // Linking Svobodová to a register swimmer with a gender removes her from the message,
        // while Nová stays.
        propoj(d, p.svobodova, svobodova);
        chyba = ChybaExportuLenexu(vysledky(d));
        QVERIFY(!chyba.contains("Svobodová"));
        QVERIFY(chyba.contains("Nová"));

        // The same Plavec is reused under a new surname; propoj inserts it as another register
        // row, so Nová gets her own link.
        svobodova.prijmeni = "Nová";
        svobodova.narodnost = "CZE";
        propoj(d, p.nova, svobodova);
        QCOMPARE(ChybaExportuLenexu(vysledky(d)), QString());
        // nation comes from the linked swimmer: SVK for one and CZE for the other.
        const QDomDocument doc = dokument(export_(d, DruhExportu::StartovniListina));
        QCOMPARE(sportovec(doc, "Svobodová").attribute("gender"), QString("F"));
        QCOMPARE(sportovec(doc, "Svobodová").attribute("nation"), QString("SVK"));
        QCOMPARE(sportovec(doc, "Nová").attribute("nation"), QString("CZE"));
    }

    // The results file goes through the project's own import as the start list does: the
    // same entries come back.
    void kruhovaCestaVysledku() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        // The first meet's path is kept, since zalozRozpis points d at a new meet.
        const QString prvni = d.cestaZavodu();
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("vysledky.lxf");
        QCOMPARE(UlozLenex(cesta, export_(d, DruhExportu::Vysledky)), QString());
        ZavodKExportu::zalozRozpis(d, "Kontrolní závody");
        ImportPrihlasek import(d.cestaObecne(), d.cestaZavodu());
        QVERIFY2(import.nacti(cesta), qPrintable(import.chyba()));
        // The import preview must report nothing under bezPrihlasek before saving.
        QCOMPARE(import.nahled().bezPrihlasek, QString());
        const VysledekImportu v = import.uloz();
        QVERIFY2(v.ulozeno, qPrintable(v.chyba));
        const auto prihlasky = [](const QString& adresar) {
            // Entries compare by content rather than by id. Rows with VyslRozlos 'O' and the event
            // 4 entries are left out, Cas is printed with two decimals, and the rows are sorted so
            // their order does not matter.
            Dotaz q(adresar, "SELECT KlubID, Prijmeni, Jmeno, Rocnik, RozpDiscID, Cas "
                             "FROM Prihlasky WHERE VyslRozlos <> 'O' AND RozpDiscID <> 4");
            q.otevri();
            QStringList radky;
            for (bool je = q.prvni(); je; je = q.dalsi())
                radky << QStringList{q.text("KlubID"),
                                     q.text("Prijmeni"),
                                     q.text("Jmeno"),
                                     q.text("Rocnik"),
                                     q.text("RozpDiscID"),
                                     QString::number(q.desetinne("Cas"), 'f', 2)}
                             .join('|');
            radky.sort();
            return radky;
        };
        QCOMPARE(prihlasky(d.cestaZavodu()), prihlasky(prvni));
    }

    void kruhovaCesta() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKExportu::zaloz(d);
        const QString prvni = d.cestaZavodu();
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("startovka.lxf");
        // The start list, not the results, is what goes through the import here.
        QCOMPARE(UlozLenex(cesta, export_(d, DruhExportu::StartovniListina)), QString());

        ZavodKExportu::zalozRozpis(d, "Kontrolní závody");
        // zalozRozpis must switch d to a new meet, or the comparison would read one database
        // twice.
        QVERIFY(d.cestaZavodu() != prvni);
        ImportPrihlasek import(d.cestaObecne(), d.cestaZavodu());
        QVERIFY2(import.nacti(cesta), qPrintable(import.chyba()));
        // The preview offers no choices (volby) to resolve before saving.
        QVERIFY(import.nahled().volby.isEmpty());
        const VysledekImportu v = import.uloz();
        QVERIFY2(v.ulozeno, qPrintable(v.chyba));
        // Both clubs already exist in the common data, so none is created, and the two relay teams
        // come back.
        QCOMPARE(v.novychKlubu, 0);
        QCOMPARE(v.stafet, 2);

        const auto prihlasky = [](const QString& adresar) {
            Dotaz q(adresar, "SELECT KlubID, Prijmeni, Jmeno, Rocnik, RozpDiscID, Cas "
                             "FROM Prihlasky WHERE VyslRozlos <> 'O' AND RozpDiscID <> 4");
            q.otevri();
            QStringList radky;
            for (bool je = q.prvni(); je; je = q.dalsi())
                radky << QStringList{q.text("KlubID"),
                                     q.text("Prijmeni"),
                                     q.text("Jmeno"),
                                     q.text("Rocnik"),
                                     q.text("RozpDiscID"),
                                     QString::number(q.desetinne("Cas"), 'f', 2)}
                             .join('|');
            radky.sort();
            return radky;
        };
        const QStringList puvodni = prihlasky(prvni);
        // Ten entries of the original pass the filter, and the imported meet must hold the same
        // ten.
        QCOMPARE(puvodni.size(), 10);
        QCOMPARE(prihlasky(d.cestaZavodu()), puvodni);
    }
};

// The moc output included below provides the meta-object for this Q_OBJECT class, which is
// declared only in this source file.
ZELVON_TEST_MAIN(TestExportLenexu)
#include "test_export_lenexu.moc"
