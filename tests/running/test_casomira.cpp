// Results of a heat from the timing system's per-heat text files: the times, the file names,
// and the reading of whole files with their faults.
#include "TestProstredi.h"
#include "common/Fixture.h"
#include "running/Casomira.h"
#include "running/NahledCasomiry.h"
#include "zavod/CislovaniDrah.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every slot is a data-driven Qt test except cislovaniPodleZavodu and hledaniVeSlozce, which build
// their own meets and folder.
class TestCasomira : public QObject {
    Q_OBJECT
private slots:
    void casy_data();
    void casy();
    void nazvySouboru_data();
    void nazvySouboru();
    void soubor_data();
    void soubor();
    void cislovaniDrah_data();
    void cislovaniDrah();
    void cislovaniPodleZavodu();
    void hledaniVeSlozce();
    void nahled_data();
    void nahled();
};

namespace {

// One lane as "lane time [B] | split; split | RT": the final time, B where the back-up watches
// gave it, the splits, and the reaction times (- where empty).
QString popis(const DrahaCasomiry& d) {
    QStringList mezicasy;
    for (const double m : d.mezicasy)
        mezicasy << QString::number(m, 'f', 2);
    // Splits and reaction times print with two decimals. An empty reaction time prints as "-", so
    // its position in the list stays visible.
    QStringList reakce;
    for (const auto& r : d.reakce)
        reakce << (r ? QString::number(*r, 'f', 2) : QStringLiteral("-"));
    // The time prints in its packed form, so 2:01.33 shows as 201.33.
    QString s = QStringLiteral("%1 %2").arg(d.draha).arg(d.cas, 0, 'f', 2);
    if (d.zalozni)
        s += QStringLiteral(" B");
    if (!mezicasy.isEmpty())
        s += QStringLiteral(" | ") + mezicasy.join(QStringLiteral("; "));
    if (!reakce.isEmpty())
        s += QStringLiteral(" | RT ") + reakce.join(QStringLiteral("; "));
    return s;
}

} // namespace

void TestCasomira::casy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("cas");

    QTest::newRow("sekundy") << "29.51" << true << 29.51;
    QTest::newRow("desetinná čárka") << "29,51" << true << 29.51;
    // Results come back packed: 1:02.34 as 102.34, and 1:02:03.45 as 10203.45.
    QTest::newRow("minuty") << "1:02.34" << true << 102.34;
    QTest::newRow("hodiny") << "1:02:03.45" << true << 10203.45;
    QTest::newRow("tři desetiny") << "59.123" << true << 59.123;
    // Seconds alone past a minute are still a time: 75.20 s is 1:15.20.
    QTest::newRow("přes minutu v sekundách") << "75.20" << true << 115.2;
    QTest::newRow("prázdné") << "" << true << 0.0;
    QTest::newRow("mezery") << "  " << true << 0.0;
    // The failing rows are: a 60 in a seconds or minutes place, plain text, a sign, four decimals,
    // a second dot, four parts, and an empty leading part.
    QTest::newRow("60 sekund za minutou") << "1:60.00" << false << 0.0;
    QTest::newRow("60 minut za hodinou") << "1:60:00.00" << false << 0.0;
    QTest::newRow("text") << "DNS" << false << 0.0;
    QTest::newRow("záporný") << "-1.00" << false << 0.0;
    QTest::newRow("čtyři desetiny") << "29.1234" << false << 0.0;
    QTest::newRow("dvě tečky") << "1.2.3" << false << 0.0;
    QTest::newRow("čtyři části") << "1:1:1:1.00" << false << 0.0;
    QTest::newRow("prázdné minuty") << ":29.51" << false << 0.0;
}

void TestCasomira::casy() {
    QFETCH(QString, text);
    // The time starts at -1, so the rows expecting 0 show that the output is also written on
    // failure and on empty text.
    double cas = -1;
    QTEST(CtiCasCasomiry(text, &cas), "ok");
    QTEST(cas, "cas");
}

void TestCasomira::nazvySouboru_data() {
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("jeTo");

    // All for event 7, heat 2.
    QTest::newRow("základní") << "Event7-Heat2.txt" << true;
    QTest::newRow("se zasedáním") << "Session1-Event7-Heat2.txt" << true;
    QTest::newRow("písmeno kola") << "Event7F-Heat2.txt" << true;
    QTest::newRow("zasedání a kolo") << "Session12-Event7P-Heat2.txt" << true;
    // Leading zeros and letter case are ignored.
    QTest::newRow("nuly a velikost písmen") << "event007-HEAT02.TXT" << true;
    // The numbers must match whole, so 17 and 12 do not pass for 7 and 2. Only one round letter is
    // allowed, the name must end in .txt, and nothing may stand before the name.
    QTest::newRow("jiná disciplína") << "Event17-Heat2.txt" << false;
    QTest::newRow("jiná rozplavba") << "Event7-Heat12.txt" << false;
    QTest::newRow("dvě písmena") << "Event7FF-Heat2.txt" << false;
    QTest::newRow("jiná přípona") << "Event7-Heat2.txt.bak" << false;
    QTest::newRow("předpona") << "xEvent7-Heat2.txt" << false;
}

void TestCasomira::nazvySouboru() {
    QFETCH(QString, nazev);
    QTEST(JeSouborRozplavby(nazev, 7, 2), "jeTo");
}

void TestCasomira::soubor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pocetDrah");
    QTest::addColumn<QStringList>("drahy"); // see popis(); empty when the file fails
    QTest::addColumn<QString>("chyba");     // the failure's text, empty when it reads

    // The largest TIME column, TIME200, gives the final time and the smaller ones give the splits,
    // each packed, so 1:30.55 becomes 130.55.
    QTest::newRow("8 drah s mezičasy po 50 m")
        << "LANE;TIME50;TIME100;TIME150;TIME200;NAME\n"
           "1;28.10;59.02;1:30.55;2:01.33;Novák\n"
           "2;28.40;59.80;1:31.02;2:02.10;\n"
           "3;27.95;58.70;1:29.90;2:00.01;\n"
           "4;27.80;58.11;1:29.00;1:59.02;\n"
           "5;27.85;58.30;1:29.40;1:59.50;\n"
           "6;28.02;58.90;1:30.10;2:00.80;\n"
           "7;28.60;1:00.02;1:32.00;2:03.40;\n"
           "8;29.01;1:00.50;1:33.10;2:04.99;\n"
        << 8 << QStringList{"1 201.33 | 28.10; 59.02; 130.55",  "2 202.10 | 28.40; 59.80; 131.02",
                            "3 200.01 | 27.95; 58.70; 129.90",  "4 159.02 | 27.80; 58.11; 129.00",
                            "5 159.50 | 27.85; 58.30; 129.40",  "6 200.80 | 28.02; 58.90; 130.10",
                            "7 203.40 | 28.60; 100.02; 132.00", "8 204.99 | 29.01; 100.50; 133.10"}
        << "";
    // Columns in any order; the largest distance is the final time whatever its place.
    QTest::newRow("sloupce v jiném pořadí") << "TIME100;LANE;TIME50\n59.02;3;28.10\n"
                                            << 8 << QStringList{"3 59.02 | 28.10"} << "";
    // A file lane 0 makes the lanes count from 0, so file lanes 0, 1 and 7 land on pool lanes 1, 2
    // and 8.
    QTest::newRow("dráhy od nuly") << "LANE;TIME50\n0;30.00\n1;31.00\n7;32.00\n"
                                   << 8 << QStringList{"1 30.00", "2 31.00", "8 32.00"} << "";
    // The trailing semicolon leaves an empty last column in the header and the rows, which is
    // accepted.
    QTest::newRow("CR LF a středník na konci") << "LANE;TIME50;\r\n1;30.00;\r\n2;31.00;\r\n"
                                               << 8 << QStringList{"1 30.00", "2 31.00"} << "";
    // Blank lines are skipped, but a lane with empty cells is kept with time 0.00 and a 0.00
    // split.
    QTest::newRow("prázdná dráha a prázdné řádky")
        << "LANE;TIME50;TIME100\n\n1;;\n2;30.00;1:02.00\n\n"
        << 8 << QStringList{"1 0.00 | 0.00", "2 102.00 | 30.00"} << "";
    // Back-up watches mark the lane B and apply only when the pad cell is empty. With three, the
    // middle value (1:02.20) is used. With two, their mean is cut to hundredths: (103.10 + 103.15)
    // / 2 = 103.125 → 103.12. With one, that value is used. With no time at all, the lane stays
    // 0.00 without B.
    QTest::newRow("záložní časy")
        << "LANE;TIME100;BACKUP1;BACKUP2;BACKUP3\n"
           "1;;1:02.10;1:02.30;1:02.20\n" // three watches: the middle one
           "2;;1:03.10;1:03.15;\n"        // two: their average, cut to hundredths
           "3;;;1:04.00;\n"               // one
           "4;1:01.00;1:05.00;;\n"        // the pad time stands
           "5;;;;\n"
        << 8 << QStringList{"1 102.20 B", "2 103.12 B", "3 104.00 B", "4 101.00", "5 0.00"} << "";
    // Reaction times may carry a sign and be negative, unlike the times, and an empty one prints
    // as "-". TIME1500 here holds an hour-long time.
    QTest::newRow("reakční časy a hodiny")
        << "LANE;RT1;RT2;TIME1500\n4;+0.56;-0.03;1:02:03.45\n5;;0.21;\n"
        << 8 << QStringList{"4 10203.45 | RT 0.56; -0.03", "5 0.00 | RT -; 0.21"} << "";
    // Header names are matched without regard to case.
    QTest::newRow("malé záhlaví") << "lane;time50\n2;30.00\n" << 8 << QStringList{"2 30.00"} << "";

    // Any failure leaves the list of lanes empty, even when earlier lines read well, as in "chybný
    // čas".
    QTest::newRow("prázdný soubor")
        << "" << 8 << QStringList{} << "Soubor Event7-Heat2.txt je prázdný.";
    QTest::newRow("jen prázdné řádky")
        << "\r\n\r\n"
        << 8 << QStringList{} << "Soubor Event7-Heat2.txt je prázdný.";
    QTest::newRow("chybí LANE") << "DRAHA;TIME50\n1;30.00\n"
                                << 8 << QStringList{}
                                << "Soubor Event7-Heat2.txt, řádek 1: v záhlaví chybí sloupec "
                                   "LANE.";
    QTest::newRow("chybí čas") << "LANE;BACKUP1\n1;30.00\n"
                               << 8 << QStringList{}
                               << "Soubor Event7-Heat2.txt, řádek 1: v záhlaví chybí sloupec "
                                  "času (TIME50, TIME100 ...).";
    // Two header cells differing only in case count as the same column.
    QTest::newRow("dvakrát TIME50") << "LANE;TIME50;time50\n"
                                    << 8 << QStringList{}
                                    << "Soubor Event7-Heat2.txt, řádek 1: sloupec TIME50 je v "
                                       "záhlaví dvakrát.";
    QTest::newRow("chybný čas") << "LANE;TIME50;TIME100\r\n1;30.00;1:02.00\r\n2;30.5x;1:03.00\r\n"
                                << 8 << QStringList{}
                                << "Soubor Event7-Heat2.txt, řádek 3: čas „30.5x“ ve sloupci "
                                   "TIME50 nelze přečíst.";
    // A back-up cell is checked even though the pad cell before it is empty.
    QTest::newRow("chybný záložní čas")
        << "LANE;TIME50;BACKUP2\n1;;DQ\n"
        << 8 << QStringList{}
        << "Soubor Event7-Heat2.txt, řádek 2: čas „DQ“ ve sloupci BACKUP2 nelze přečíst.";
    QTest::newRow("chybná reakce") << "LANE;TIME50;RT1\n1;30.00;0,5s\n"
                                   << 8 << QStringList{}
                                   << "Soubor Event7-Heat2.txt, řádek 2: reakční čas „0,5s“ ve "
                                      "sloupci RT1 nelze přečíst.";
    QTest::newRow("dráha není číslo") << "LANE;TIME50\n\nA;30.00\n"
                                      << 8 << QStringList{}
                                      << "Soubor Event7-Heat2.txt, řádek 3: dráha „A“ není "
                                         "celé číslo.";
    QTest::newRow("prázdná dráha") << "LANE;TIME50\n;30.00\n"
                                   << 8 << QStringList{}
                                   << "Soubor Event7-Heat2.txt, řádek 2: dráha „“ není celé "
                                      "číslo.";
    // The allowed lane range follows the numbering: 1 to 8 when counting from 1, and 0 to 7 once
    // lane 0 appears, so lane 8 fails in the next row.
    QTest::newRow("dráha mimo bazén") << "LANE;TIME50\n1;30.00\n9;31.00\n"
                                      << 8 << QStringList{}
                                      << "Soubor Event7-Heat2.txt, řádek 3: dráha 9 neleží mezi "
                                         "drahami bazénu (1 až 8).";
    QTest::newRow("od nuly mimo bazén") << "LANE;TIME50\n0;30.00\n8;31.00\n"
                                        << 8 << QStringList{}
                                        << "Soubor Event7-Heat2.txt, řádek 3: dráha 8 neleží "
                                           "mezi drahami bazénu (0 až 7).";
    // The message points back to the line where the lane first appeared.
    QTest::newRow("dráha dvakrát") << "LANE;TIME50\n1;30.00\n2;31.00\n1;32.00\n"
                                   << 8 << QStringList{}
                                   << "Soubor Event7-Heat2.txt, řádek 4: dráha 1 je v souboru "
                                      "už na řádku 2.";
    QTest::newRow("buňka navíc") << "LANE;TIME50\n1;30.00;31.00\n"
                                 << 8 << QStringList{}
                                 << "Soubor Event7-Heat2.txt, řádek 2: řádek má více buněk než "
                                    "záhlaví.";
}

void TestCasomira::soubor() {
    QFETCH(QString, text);
    QFETCH(int, pocetDrah);
    QFETCH(QString, chyba);
    const VysledekCasomiry v =
        CtiRozplavbuCasomiry(text, QStringLiteral("Event7-Heat2.txt"), pocetDrah);
    QCOMPARE(v.chyba, chyba);
    // ok is true exactly when the error text is empty.
    QCOMPARE(v.ok, chyba.isEmpty());
    QStringList drahy;
    for (const DrahaCasomiry& d : v.rozplavba.drahy)
        drahy << popis(d);
    QTEST(drahy, "drahy");
}

// The same file read by each way of numbering the lanes: a file of the occupied lanes only,
// without lane 0, is one lane off unless the meet says it counts from 0.
void TestCasomira::cislovaniDrah_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cislovani");     // CislovaniDrah
    QTest::addColumn<QStringList>("drahy"); // "pool lane/file lane time"; empty on a failure
    QTest::addColumn<int>("pouzito");       // CislovaniDrah the lanes were read by
    QTest::addColumn<QString>("chyba");
    const int nezadano = int(CislovaniDrah::Nezadano);
    const int odNuly = int(CislovaniDrah::OdNuly);
    const int odJedne = int(CislovaniDrah::OdJedne);
    // One file holds lanes 1, 2 and 5 with no lane 0, the other holds lanes 0 and 3. Each expected
    // row prints as pool lane / file lane.
    const QString obsazene = "LANE;TIME50\n1;30.00\n2;31.00\n5;32.00\n";
    const QString sNulou = "LANE;TIME50\n0;30.00\n3;31.00\n";

    // Left unset, the numbering is guessed from the file: from 1 without a lane 0, from 0 with
    // one.
    QTest::newRow("bez dráhy 0, nezadáno")
        << obsazene << nezadano << QStringList{"1/1 30.00", "2/2 31.00", "5/5 32.00"} << odJedne
        << "";
    QTest::newRow("bez dráhy 0, od 1")
        << obsazene << odJedne << QStringList{"1/1 30.00", "2/2 31.00", "5/5 32.00"} << odJedne
        << "";
    // Counting from 0 shifts each file lane up by one, so file lane 5 goes to pool lane 6.
    QTest::newRow("bez dráhy 0, od 0")
        << obsazene << odNuly << QStringList{"2/1 30.00", "3/2 31.00", "6/5 32.00"} << odNuly << "";
    QTest::newRow("s dráhou 0, nezadáno")
        << sNulou << nezadano << QStringList{"1/0 30.00", "4/3 31.00"} << odNuly << "";
    QTest::newRow("s dráhou 0, od 0")
        << sNulou << odNuly << QStringList{"1/0 30.00", "4/3 31.00"} << odNuly << "";
    // A meet set to count from 1 rejects a file with lane 0 instead of guessing.
    QTest::newRow("s dráhou 0, od 1") << sNulou << odJedne << QStringList{} << odJedne
                                      << "Soubor Event7-Heat2.txt, řádek 2: dráha 0 neleží "
                                         "mezi drahami bazénu (1 až 8).";
    QTest::newRow("od 0 mimo bazén") << "LANE;TIME50\n8;30.00\n"
                                     << odNuly << QStringList{} << odNuly
                                     << "Soubor Event7-Heat2.txt, řádek 2: dráha 8 neleží "
                                        "mezi drahami bazénu (0 až 7).";
}

void TestCasomira::cislovaniDrah() {
    QFETCH(QString, text);
    QFETCH(int, cislovani);
    QFETCH(int, pouzito);
    QFETCH(QString, chyba);
    const VysledekCasomiry v =
        CtiRozplavbuCasomiry(text, QStringLiteral("Event7-Heat2.txt"), 8, CislovaniDrah(cislovani));
    QCOMPARE(v.chyba, chyba);
    QStringList drahy;
    for (const DrahaCasomiry& d : v.rozplavba.drahy)
        drahy << QStringLiteral("%1/%2 %3").arg(d.draha).arg(d.drahaSouboru).arg(d.cas, 0, 'f', 2);
    QTEST(drahy, "drahy");
    // Failed reads stop here, so the numbering used and the preview are checked only for files
    // that read.
    if (!v.ok)
        return;
    QCOMPARE(int(v.rozplavba.cislovani), pouzito);
    // odhadnuto is true only when the meet left the numbering unset.
    QCOMPARE(v.rozplavba.odhadnuto, cislovani == int(CislovaniDrah::Nezadano));
    // The preview says how the lanes were read, and why when the meet has not said.
    const QString popis = TextCislovaniDrah(v.rozplavba);
    QVERIFY2(popis.startsWith(pouzito == int(CislovaniDrah::OdNuly) ? "od 0: " : "od 1: "),
             qPrintable(popis));
    QCOMPARE(popis.contains("(soubor"), v.rozplavba.odhadnuto);
    // The preview's rows carry the file's lane beside the pool's.
    const NahledCasomiry n = SestavNahledCasomiry(v.rozplavba, {}, NactiPlanMezicasu("", 0), 2);
    QStringList radky;
    for (const RadekNahledu& r : n.radky)
        radky << QStringLiteral("%1/%2 %3").arg(r.draha).arg(r.drahaSouboru).arg(r.cas, 0, 'f', 2);
    QCOMPARE(radky, drahy);
}

// The numbering is the meet's: each meet keeps its own, also after the program restarts.
void TestCasomira::cislovaniPodleZavodu() {
    DocasnyProgram prog;
    const int prvni = Fixture::zalozZavod(prog.data(), "Jarní");
    const int druhy = Fixture::zalozZavod(prog.data(), "Podzimní");
    const QString zavody = prog.data().cestaZavody();
    QCOMPARE(NactiCislovaniDrah(zavody, prvni), CislovaniDrah::Nezadano);
    QCOMPARE(NactiCislovaniDrah(zavody, druhy), CislovaniDrah::Nezadano);
    // Setting the first meet leaves the second one unset.
    UlozCislovaniDrah(zavody, prvni, CislovaniDrah::OdNuly);
    QCOMPARE(NactiCislovaniDrah(zavody, prvni), CislovaniDrah::OdNuly);
    QCOMPARE(NactiCislovaniDrah(zavody, druhy), CislovaniDrah::Nezadano);
    UlozCislovaniDrah(zavody, druhy, CislovaniDrah::OdJedne);
    // After ukonci the values are read again through prog.data(), so they come from what each meet
    // stored.
    prog.ukonci();
    QCOMPARE(NactiCislovaniDrah(prog.data().cestaZavody(), prvni), CislovaniDrah::OdNuly);
    QCOMPARE(NactiCislovaniDrah(prog.data().cestaZavody(), druhy), CislovaniDrah::OdJedne);
    // An id that belongs to no meet reads as unset.
    QCOMPARE(NactiCislovaniDrah(prog.data().cestaZavody(), 999), CislovaniDrah::Nezadano);
}

void TestCasomira::hledaniVeSlozce() {
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    // Each file is written and then closed when f goes out of scope at the end of the lambda.
    auto zapis = [&slozka](const QString& nazev, const QByteArray& obsah) {
        QFile f(slozka.filePath(nazev));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    // A file of event 17 sits beside the wanted one and must not be picked up for event 7.
    zapis(QStringLiteral("Event17-Heat2.txt"), "LANE;TIME50\n1;40.00\n");
    zapis(QStringLiteral("Session1-Event7F-Heat2.txt"), "LANE;TIME100;TIME50\n4;1:01.00;29.00\n");

    // The wanted file has a session prefix and a round letter. Its largest column, TIME100, gives
    // the distance 100, and TIME50 gives the one split distance.
    const VysledekCasomiry v = NactiRozplavbuCasomiry(slozka.path(), 7, 2, 8);
    QVERIFY2(v.ok, qPrintable(v.chyba));
    QVERIFY(!v.chybiSoubor);
    QCOMPARE(v.rozplavba.vzdalenost, 100);
    QCOMPARE(v.rozplavba.vzdalenostiMezicasu, QList<int>{50});
    QCOMPARE(v.rozplavba.drahy.size(), 1);
    QCOMPARE(popis(v.rozplavba.drahy[0]), QStringLiteral("4 101.00 | 29.00"));

    // A missing file names the file looked for, and nothing is read.
    const VysledekCasomiry chybi = NactiRozplavbuCasomiry(slozka.path(), 7, 3, 8);
    QVERIFY(!chybi.ok);
    // chybiSoubor tells a missing file apart from one that failed to read, and the message names
    // the file looked for as Event7-Heat3.txt.
    QVERIFY(chybi.chybiSoubor);
    QVERIFY2(chybi.chyba.contains(QStringLiteral("Event7-Heat3.txt")), qPrintable(chybi.chyba));
    QVERIFY(chybi.rozplavba.drahy.isEmpty());
    // With no folder at all, the read fails and the message still names the file.
    const VysledekCasomiry bezSlozky = NactiRozplavbuCasomiry(QString(), 7, 2, 8);
    QVERIFY(!bezSlozky.ok);
    QVERIFY(bezSlozky.chyba.contains(QStringLiteral("Event7-Heat2.txt")));
}

void TestCasomira::nahled_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("mezicasy"); // stored split text of lane 1
    QTest::addColumn<bool>("varovani");    // the split plan does not fit the file

    // Each plan gives the split distances with their count. The expected text is lane 1's splits
    // as stored, with decimal commas and packed minutes (1:29,00).
    QTest::newRow("shodný plán") << "50;100;150" << 3 << "27,50; 58,00; 1:29,00" << false;
    // A plan holding the whole distance, 200, also takes the final time as its last split, with no
    // warning.
    QTest::newRow("plán s celou tratí")
        << "50;100;150;200" << 4 << "27,50; 58,00; 1:29,00; 2:00,10" << false;
    // With no plan, no splits are kept and the preview warns that the plan does not fit the file.
    QTest::newRow("bez mezičasů") << "" << 0 << "" << true;
    // Only the planned distances, 100 and 200, are kept, and the mismatch raises a warning.
    QTest::newRow("jiné délky") << "100;200" << 2 << "58,00; 2:00,10" << true;
    // Beyond four splits the text is built as the panel and the dialog build it.
    QTest::newRow("šest mezičasů")
        << "25;50;75;100;125;150" << 6 << "0,00; 27,50; 0,00; 58,00; 0,00; 1:29,00" << true;
}

void TestCasomira::nahled() {
    QFETCH(QString, plan);
    QFETCH(int, pocet);
    // Only lane 1 has splits; lanes 2 to 4 carry just the final time.
    const VysledekCasomiry soubor =
        CtiRozplavbuCasomiry(QStringLiteral("LANE;TIME50;TIME100;TIME150;TIME200\n"
                                            "1;27.50;58.00;1:29.00;2:00.10\n"
                                            "2;;;;2:00.10\n"
                                            "3;;;;1:59.00\n"
                                            "4;;;;2:03.00\n"),
                             QStringLiteral("Event1-Heat1.txt"), 8);
    QVERIFY(soubor.ok);
    // Lane 4 has no swimmer, lane 5 a swimmer but no time.
    const QList<DrahaRozplavby> drahy = {{11, 1, QStringLiteral("A"), 0},
                                         {12, 2, QStringLiteral("B"), 0},
                                         {13, 3, QStringLiteral("C"), -1},
                                         {15, 5, QStringLiteral("E"), 0}};
    const NahledCasomiry n =
        SestavNahledCasomiry(soubor.rozplavba, drahy, NactiPlanMezicasu(plan, pocet), 2);
    // The five rows are the four file lanes plus lane 5, whose swimmer has no time in the file.
    QCOMPARE(n.radky.size(), 5);
    QTEST(n.radky[0].mezicasy, "mezicasy");
    QTEST(!n.varovani.isEmpty(), "varovani");
    QList<int> poradi;
    QStringList varovani;
    for (const RadekNahledu& r : n.radky) {
        poradi << r.poradi;
        varovani << r.varovani;
    }
    // Equal times share the place; the lane without a swimmer takes none.
    QCOMPARE(poradi, (QList<int>{2, 2, 1, 0, 0}));
    // Rows follow lanes 1 to 5. Lane 3's swimmer, whose last value is -1, is warned of overwriting
    // a stored disqualification. Lane 4 has a time but no swimmer, and lane 5 has a swimmer but no
    // time.
    QCOMPARE(varovani,
             (QStringList{"", "", "přepíše uložený výsledek Diskval.", "čas bez plavce, neuloží se",
                          "plavec bez času, zadejte ručně"}));
    // The warnings here do not stop saving.
    QVERIFY(n.lzeUlozit());
}

ZELVON_TEST_MAIN(TestCasomira)
#include "test_casomira.moc"
