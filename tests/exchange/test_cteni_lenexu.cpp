// Reading Lenex files: plain and zipped, what is tolerated (BOM, any 3.x, unknown elements)
// and what is refused with a message naming the file (and the line of bad XML); the times.
#include "PomocLenexu.h"
#include "common/TestProstredi.h"
#include "exchange/LenexData.h"
#include "exchange/ObsahLenexu.h"
#include "exchange/ParserLenexu.h"
#include "exchange/TypyLenexu.h"
#include "store/Casy.h"

#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using Polozky = QList<QPair<QString, QByteArray>>;
// Registering the type lets a list of (name, content) pairs serve as a QTest data column.
Q_DECLARE_METATYPE(Polozky)

namespace {

// The passing cases check against this content: one club, surname "Říha" and one entry with time
// NT.
const QByteArray Maly = R"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="M" city="Brno" nation="CZE"><CLUBS>
<CLUB name="Klub"><ATHLETES><ATHLETE athleteid="1" lastname="Říha" firstname="Šimon"
 gender="M" birthdate="2010-01-01"><ENTRIES><ENTRY eventid="1" entrytime="NT" /></ENTRIES>
</ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>)";

// Results of an athlete and of a relay, and no entry: what a results file holds.
const QByteArray Vysledky = R"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="M" city="Brno" nation="CZE"><CLUBS>
<CLUB name="Klub"><ATHLETES><ATHLETE athleteid="1" lastname="Říha" firstname="Šimon"
 gender="M" birthdate="2010-01-01"><RESULTS><RESULT resultid="1" eventid="1"
 swimtime="00:01:02.03" /></RESULTS></ATHLETE></ATHLETES><RELAYS><RELAY number="1"
 gender="M"><RESULTS><RESULT resultid="2" eventid="2" swimtime="00:04:01.00" /></RESULTS>
</RELAY></RELAYS></CLUB></CLUBS></MEET></MEETS></LENEX>)";

// Only the exact text version="3.0" is replaced; the rest of Maly is kept byte for byte.
QByteArray sVerzi(const QByteArray& verze) {
    QByteArray x = Maly;
    return x.replace("version=\"3.0\"", "version=\"" + verze + "\"");
}

} // namespace

class TestCteniLenexu : public QObject {
    Q_OBJECT
private slots:
    void soubor_data();
    void soubor();
    void archiv_data();
    void archiv();
    void limitRozbaleni();
    void viceSouboruVArchivu();
    void vysledkyBezPrihlasek();
    void obsahFixture();
    void casPrihlasky_data();
    void casPrihlasky();
};

// A plain file: what is read and what is refused, and the words the message must hold.
void TestCteniLenexu::soubor_data() {
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("chyba"); // empty: read
    const QStringList ok;

    QTest::newRow("lef") << "klub.lef" << Maly << ok;
    // The three bytes in front are the UTF-8 byte order mark.
    QTest::newRow("BOM") << "bom.lef" << QByteArray("\xEF\xBB\xBF") + Maly << ok;
    QTest::newRow("verze 3.1") << "v31.lef" << sVerzi("3.1") << ok;
    // Empty content tells soubor() to write a zip archive under a .lef name, so this case passes
    // only if the reader recognises a zip by its content.
    QTest::newRow("zip s příponou lef") << "zip.lef" << QByteArray() << ok; // built below
    QTest::newRow("verze 2") << "v2.lef" << sVerzi("2.0")
                             << QStringList{"„v2.lef“", "verzi Lenex „2.0“"};
    // The leading space is removed along with the attribute, so the root element has no version at
    // all.
    QTest::newRow("bez verze") << "bezverze.lef" << QByteArray(Maly).replace(" version=\"3.0\"", "")
                               << QStringList{"„bezverze.lef“", "jen verzi 3"};
    QTest::newRow("není Lenex") << "jiny.lef" << QByteArray("<?xml version=\"1.0\"?>\n<RESULTS />")
                                << QStringList{"„jiny.lef“", "není soubor Lenex", "RESULTS"};
    QTest::newRow("prázdný") << "prazdny.lef" << QByteArray("  \n")
                             << QStringList{"„prazdny.lef“", "prázdný"};
    QTest::newRow("DTD s entitou") << "dtd-entita.lef" << PomocLenexu::fixture("dtd-entita.lef")
                                   << QStringList{"„dtd-entita.lef“", "DTD", "entit", "řádek"};
    // The expected line number comes from the fixture file's content.
    QTest::newRow("useknutý") << "neuplny.lef" << PomocLenexu::fixture("neuplny.lef")
                              << QStringList{"„neuplny.lef“", "neúplný", "(řádek 32)"};
    QTest::newRow("nesprávné XML")
        << "chybne.lef" << QByteArray("<LENEX version=\"3.0\">\n<MEETS>\n</MEET>\n</LENEX>")
        << QStringList{"„chybne.lef“", "není správně utvořený", "na řádku 3"};
    QTest::newRow("nedeklarovaná entita")
        << "entita.lef" << QByteArray("<LENEX version=\"3.0\">\n<MEETS name=\"&x;\"/>\n</LENEX>")
        << QStringList{"„entita.lef“", "na řádku 2"};
    QTest::newRow("lxf, který není zip")
        << "text.lxf" << Maly << QStringList{"„text.lxf“", "není archiv ZIP"};
}

void TestCteniLenexu::soubor() {
    QFETCH(QString, jmeno);
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, chyba);
    QTemporaryDir dir;
    // When the content is empty, the file becomes an archive holding Maly as "uvnitr.lef".
    const QString cesta = obsah.isEmpty()
                              ? PomocLenexu::zapisZip(dir.path(), jmeno, {{"uvnitr.lef", Maly}})
                              : PomocLenexu::zapis(dir.path(), jmeno, obsah);
    const CteniLenexu c = NactiLenex(cesta);
    if (chyba.isEmpty()) {
        QVERIFY2(c.ok(), qPrintable(c.chyba));
        QCOMPARE(c.soubor.kluby.size(), 1);
        QCOMPARE(c.soubor.kluby[0].sportovci[0].prijmeni, QStringLiteral("Říha"));
        QCOMPARE(c.soubor.pocetPrihlasek(), 1);
        return;
    }
    QVERIFY(!c.ok());
    // Each expected word only has to appear somewhere in the message; the message as a whole is
    // not compared.
    for (const QString& slovo : chyba)
        QVERIFY2(c.chyba.contains(slovo), qPrintable(c.chyba + " / " + slovo));
}

// Archives: the first .lef whatever its name; damaged or empty archives refused.
void TestCteniLenexu::archiv_data() {
    QTest::addColumn<Polozky>("polozky");
    QTest::addColumn<int>("poskodit"); // 0 none, 1 cut the end off, 2 overwrite packed data
    QTest::addColumn<QString>("chyba");

    QTest::newRow("jiné jméno uvnitř") << Polozky{{"LenexData.lef", Maly}} << 0 << QString();
    QTest::newRow("nejdřív jiný soubor")
        << Polozky{{"cti-me.txt", "text"}, {"data/EXPORT.LEF", Maly}} << 0 << QString();
    QTest::newRow("bez lef") << Polozky{{"vysledky.pdf", "%PDF"}} << 0
                             << "neobsahuje žádný soubor Lenex";
    QTest::newRow("useknutý archiv") << Polozky{{"a.lef", Maly}} << 1 << "je poškozený";
    QTest::newRow("poškozená data") << Polozky{{"a.lef", Maly.repeated(20)}} << 2 << "je poškozený";
}

void TestCteniLenexu::archiv() {
    QFETCH(Polozky, polozky);
    QFETCH(int, poskodit);
    QFETCH(QString, chyba);
    QTemporaryDir dir;
    const QString cesta = PomocLenexu::zapisZip(dir.path(), "prihlasky.lxf", polozky);
    if (poskodit) {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        if (poskodit == 1) {
            // Cutting the file in half removes the end of the zip, where the central directory is
            // written.
            data.truncate(data.size() / 2);
        } else {
            // Past the local header (30 bytes and the name): the deflated bytes.
            for (int i = 40; i < 80; ++i)
                data[i] = char(0x5a ^ data[i]);
        }
        // Truncating, seeking back and writing replaces the whole file with the altered bytes.
        f.resize(0);
        f.seek(0);
        f.write(data);
    }
    const CteniLenexu c = NactiLenex(cesta);
    if (chyba.isEmpty()) {
        QVERIFY2(c.ok(), qPrintable(c.chyba));
        QCOMPARE(c.soubor.pocetPrihlasek(), 1);
        return;
    }
    QVERIFY(!c.ok());
    QVERIFY2(c.chyba.contains(chyba), qPrintable(c.chyba));
    // Every refusal must name the archive itself, in „“ quotes.
    QVERIFY(c.chyba.contains("„prihlasky.lxf“"));
}

// What unpacks beyond the limit is refused without being kept.
void TestCteniLenexu::limitRozbaleni() {
    QTemporaryDir dir;
    // The 5000 appended spaces push the unpacked size past the limit of 4096 used below.
    const QByteArray velky = Maly + QByteArray(5000, ' ');
    const QString zip = PomocLenexu::zapisZip(dir.path(), "velky.lxf", {{"a.lef", velky}});
    const ObsahLenexu o = NactiObsahLenexu(zip, 4096);
    QVERIFY(!o.ok());
    QVERIFY2(o.chyba.contains("„velky.lxf“") && o.chyba.contains("po rozbalení"),
             qPrintable(o.chyba));
    QVERIFY(o.xml.isEmpty());
    // A limit equal to the exact unpacked size is accepted, so the size may reach the limit
    // without exceeding it.
    QVERIFY(NactiObsahLenexu(zip, velky.size()).ok());

    const QString lef = PomocLenexu::zapis(dir.path(), "velky.lef", velky);
    // The same limit applies to a plain .lef file, not only to archive entries.
    QVERIFY(!NactiObsahLenexu(lef, 4096).ok());
}

// Of several .lef in an archive the first is read; the others are named as passed over.
void TestCteniLenexu::viceSouboruVArchivu() {
    QTemporaryDir dir;
    const QString zip = PomocLenexu::zapisZip(dir.path(), "kluby.lxf",
                                              {{"cti-me.txt", "text"},
                                               {"PrvniKlub.lef", Maly},
                                               {"data/druhy.lef", Vysledky},
                                               {"TRETI.LEF", Vysledky}});
    const CteniLenexu c = NactiLenex(zip);
    QVERIFY2(c.ok(), qPrintable(c.chyba));
    QCOMPARE(c.polozka, QStringLiteral("PrvniKlub.lef"));
    // Skipped entries are listed in archive order. cti-me.txt does not appear because it is not a
    // .lef, and "TRETI.LEF" shows that the extension is matched regardless of case.
    QCOMPARE(c.preskocene, (QStringList{"data/druhy.lef", "TRETI.LEF"}));
    QCOMPARE(c.soubor.pocetPrihlasek(), 1);
    // No results are counted because only PrvniKlub.lef, which holds Maly, was read.
    QCOMPARE(c.soubor.pocetVysledku, 0);

    // One .lef skips nothing; a plain file is no archive entry.
    const CteniLenexu jeden =
        NactiLenex(PomocLenexu::zapisZip(dir.path(), "jeden.lxf", {{"x.lef", Maly}}));
    QCOMPARE(jeden.polozka, QStringLiteral("x.lef"));
    QVERIFY(jeden.preskocene.isEmpty());
    const CteniLenexu lef = NactiLenex(PomocLenexu::zapis(dir.path(), "klub.lef", Maly));
    QVERIFY(lef.polozka.isEmpty());
    QVERIFY(lef.preskocene.isEmpty());
}

// A results file is read (nothing in it is an entry) and counts its results.
void TestCteniLenexu::vysledkyBezPrihlasek() {
    const CteniLenexu c = CtiLenex(Vysledky, QStringLiteral("vysledky.lef"));
    QVERIFY2(c.ok(), qPrintable(c.chyba));
    QCOMPARE(c.soubor.pocetPrihlasek(), 0);
    // The two results are the athlete's and the relay's.
    QCOMPARE(c.soubor.pocetVysledku, 2);
    QCOMPARE(CtiLenex(Maly, QStringLiteral("klub.lef")).soubor.pocetVysledku, 0);
}

// The fixture as read: events with their styles and age groups, clubs, athletes, relays and
// their positions, unknown elements and attributes passed over.
void TestCteniLenexu::obsahFixture() {
    const CteniLenexu c = NactiLenex(PomocLenexu::cestaFixture("prihlasky.lef"));
    QVERIFY2(c.ok(), qPrintable(c.chyba));
    const LenexSoubor& s = c.soubor;
    QCOMPARE(s.referencniRok, 2025);
    QCOMPARE(s.udalosti.size(), 10);
    // Index 6 is the seventh event in the file, whose ID is 107.
    const LenexUdalost& stafeta = s.udalosti[6];
    QCOMPARE(stafeta.id, 107);
    QCOMPARE(stafeta.delka, 50);
    QCOMPARE(stafeta.pocetUseku, 4);
    QCOMPARE(stafeta.zpusob, QStringLiteral("MEDLEY"));
    QCOMPARE(s.udalosti[0].skupiny.size(), 2);
    QCOMPARE(s.udalosti[0].skupiny[1].vekDo, -1);
    QCOMPARE(s.udalosti[8].predchoziId, 101);
    QCOMPARE(s.kluby.size(), 3);
    const LenexKlub& pkb = s.kluby[0];
    QCOMPARE(pkb.sportovci.size(), 12);
    QCOMPARE(pkb.sportovci[0].prihlasky.size(), 9);
    QCOMPARE(pkb.sportovci[0].rokNarozeni, 2012);
    QCOMPARE(pkb.sportovci[6].rokNarozeni, 0);
    QCOMPARE(pkb.mesto, QStringLiteral("Brno"));
    QCOMPARE(pkb.stafety.size(), 2);
    QCOMPARE(pkb.stafety[0].prihlasky[0].useky.size(), 5);
    QCOMPARE(pkb.stafety[0].prihlasky[0].useky[0].sportovecId, 10);
    QCOMPARE(pkb.stafety[1].prihlasky[0].useky.size(), 3);
    QCOMPARE(s.kluby[1].zkratka, QStringLiteral("skp"));
    QCOMPARE(s.kluby[1].stafety[0].prihlasky[0].skupinaId, 7);
    QCOMPARE(s.pocetPrihlasek(), 21);
}

void TestCteniLenexu::casPrihlasky_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ctese");
    QTest::addColumn<double>("cas");

    // Times are stored with minutes times 100 and hours times 10000 added to the seconds. For
    // example, 00:01:05.32 gives 1·100 + 5.32 = 105.32, and 01:02:03.45 gives 1·10000 + 2·100 +
    // 3.45 = 10203.45.
    QTest::newRow("minuty") << "00:01:05.32" << true << 105.32;
    QTest::newRow("sekundy") << "00:00:27.35" << true << 27.35;
    QTest::newRow("hodiny") << "01:02:03.45" << true << 10203.45;
    QTest::newRow("desetiny") << "00:00:59.9" << true << 59.9;
    QTest::newRow("tisíciny") << "00:00:59.987" << true << 59.987;
    QTest::newRow("NT") << "NT" << true << BezCasu;
    // NT, a zero time and empty text are all read successfully, as BezCasu rather than as a
    // number.
    QTest::newRow("nulový čas") << "00:00:00.00" << true << BezCasu;
    QTest::newRow("prázdný") << "" << true << BezCasu;
    // 61 minutes is refused, as is a time without the hours field or plain text.
    QTest::newRow("61 minut") << "00:61:00.00" << false << 0.0;
    QTest::newRow("bez hodin") << "1:05" << false << 0.0;
    QTest::newRow("text") << "rychle" << false << 0.0;
}

// Every read time is the number a typed time gives, so stored times compare alike.
void TestCteniLenexu::casPrihlasky() {
    QFETCH(QString, text);
    QFETCH(bool, ctese);
    QFETCH(double, cas);
    const std::optional<double> c = TypyLenexu::CasPrihlasky(text);
    QCOMPARE(c.has_value(), ctese);
    if (ctese)
        QCOMPARE(*c, cas);
    // Each real time must equal what reading its typed form gives back, so times from Lenex and
    // typed times compare exactly as doubles.
    if (ctese && cas != BezCasu)
        QCOMPARE(*c, CtiCas(TypovaciTvar(cas)));
}

ZELVON_TEST_MAIN(TestCteniLenexu)
#include "test_cteni_lenexu.moc"
