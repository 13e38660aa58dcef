// A race swum in rounds as the meet publishes it: the web page of the round that closes the
// race shows the race's final ranking under its own results, and the Lenex export ranks that
// event by the race while every other round keeps its own places.
#include "TestProstredi.h"
#include "ZavodKolKExportu.h"
#include "exchange/ExportLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "exchange/WebVysledky.h"
#include "store/Dotaz.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int FinaleA = 15;
constexpr int FinaleB = 14;
constexpr int Semifinale = 13;
const QString NadpisPoradi = QStringLiteral("<h2>Celkové pořadí</h2>");
const QString Nevyhodnoceno =
    QStringLiteral("<p>Celkové pořadí bude k dispozici po vyhodnocení všech kol.</p>");

VysledkyZavodu Nacti(TData& d) {
    return NactiVysledkyZavodu(d.cestaObecne(), d.zavod(), NactiDiskvalifikace(d.cestaProgramu()));
}

QString Stranka(TData& d, int udalost) {
    for (const StrankaWebu& s : StrankyWebu(Nacti(d), QDateTime(QDate(2024, 5, 4), QTime(10, 0))))
        if (s.soubor == SouborDiscipliny(udalost))
            return QString::fromUtf8(s.obsah);
    return {};
}

// The rows of the page's race ranking as "place|name|year|club|time|round".
QStringList RadkyPoradi(const QString& stranka) {
    const qsizetype od = stranka.indexOf(NadpisPoradi);
    if (od < 0)
        return {};
    const QString sekce = stranka.mid(od, stranka.indexOf(QStringLiteral("</table>"), od) - od);
    static const QRegularExpression radek(QStringLiteral(
        "<tr><td class=\"misto\">(.*?)</td><td>(.*?)</td><td class=\"siroky\">"
        "(.*?)</td><td>(.*?)</td><td class=\"cislo\">(.*?)</td><td>(.*?)</td></tr>"));
    QStringList radky;
    for (auto it = radek.globalMatch(sekce); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        radky << m.capturedTexts().mid(1).join('|');
    }
    return radky;
}

QList<QDomElement> Prvky(const QDomElement& rodic, const QString& jmeno) {
    QList<QDomElement> vysledek;
    const QDomNodeList seznam = rodic.elementsByTagName(jmeno);
    for (int i = 0; i < seznam.size(); ++i)
        vysledek.append(seznam.at(i).toElement());
    return vysledek;
}

} // namespace

class TestPoradiZavodu : public QObject {
    Q_OBJECT

private slots:
    // Rounds "type/places" and results "type|swimmer time" in the order they are swum and
    // evaluated; the last evaluation completes the race, whose ranking shows on the page of
    // the round that closes it.
    void webovaStranka_data() {
        QTest::addColumn<QStringList>("kola");
        QTest::addColumn<QStringList>("vysledky");
        QTest::addColumn<int>("konec");
        QTest::addColumn<QStringList>("radky");

        // A disqualified finalist keeps his block's place empty: final B ranks from 3rd.
        QTest::newRow("finále A a B")
            << QStringList{"15/2", "14/2"}
            << QStringList{"14|D 60.00", "14|C 60.20", "15|B 59.00", "15|A DQ"} << FinaleA
            << QStringList{"1.|Plavec B|1990|K2|59,00|Finále A",
                           "|Plavec A|1990|K1||Finále A",
                           "3.|Plavec D|1991|K1|60,00|Finále B",
                           "4.|Plavec C|1990|K3|60,20|Finále B",
                           "5.|Plavec E|1991|K2|62,00|Kvalifikace",
                           "6.|Plavec F|1991|K3|62,50|Kvalifikace"};
        // Without a final A the race ends with its last round.
        QTest::newRow("semifinále")
            << QStringList{"13/4"}
            << QStringList{"13|C 59.00", "13|A 59.50", "13|B 59.80", "13|D -"} << Semifinale
            << QStringList{"1.|Plavec C|1990|K3|59,00|Semifinále",
                           "2.|Plavec A|1990|K1|59,50|Semifinále",
                           "3.|Plavec B|1990|K2|59,80|Semifinále",
                           "|Plavec D|1991|K1||Semifinále",
                           "5.|Plavec E|1991|K2|62,00|Kvalifikace",
                           "6.|Plavec F|1991|K3|62,50|Kvalifikace"};
    }
    void webovaStranka() {
        QFETCH(QStringList, kola);
        QFETCH(QStringList, vysledky);
        QFETCH(int, konec);
        QFETCH(QStringList, radky);

        DocasnyProgram prog;
        TData& d = prog.data();
        QList<QPair<int, int>> popisKol;
        for (const QString& k : kola)
            popisKol.append({k.section('/', 0, 0).toInt(), k.section('/', 1, 1).toInt()});
        ZavodKolKExportu z(d, popisKol);
        const int udalost = z.kola.value(konec);

        // Not swum yet: the line instead of a ranking.
        QString s = Stranka(d, udalost);
        QVERIFY(!s.contains("<h2>Výsledky</h2>"));
        QVERIFY(s.contains(NadpisPoradi + "\n" + Nevyhodnoceno));

        QList<int> typy;
        for (const QString& v : vysledky)
            if (!typy.contains(v.section('|', 0, 0).toInt()))
                typy << v.section('|', 0, 0).toInt();
        for (const int typ : typy) {
            QStringList kolo;
            for (const QString& v : vysledky)
                if (v.section('|', 0, 0).toInt() == typ)
                    kolo << v.section('|', 1);
            z.plavou(typ, kolo);
            // Swum but not evaluated: still no ranking.
            s = Stranka(d, udalost);
            QVERIFY(s.contains(Nevyhodnoceno));
            QVERIFY(RadkyPoradi(s).isEmpty());
            QVERIFY(z.vyhodnot(z.kola.value(typ)));
        }

        s = Stranka(d, udalost);
        QVERIFY(!s.contains(Nevyhodnoceno));
        // Below the round's own results, before the page's foot.
        const qsizetype vlastni = s.indexOf("<h2>Výsledky</h2>");
        QVERIFY(vlastni >= 0);
        QVERIFY(s.indexOf(NadpisPoradi) > vlastni);
        QVERIFY(s.indexOf(NadpisPoradi) < s.indexOf("<p class=\"pata\">"));
        QCOMPARE(RadkyPoradi(s), radky);

        // The other rounds and the plain event show their own results only.
        for (const int jina : {z.rozplavby, z.samostatna, z.kola.value(FinaleB)}) {
            if (jina == 0 || jina == udalost)
                continue;
            const QString t = Stranka(d, jina);
            QVERIFY(t.contains("<h2>Výsledky</h2>"));
            QVERIFY2(!t.contains("Celkové pořadí"), qPrintable(SouborDiscipliny(jina)));
        }

        // A changed result clears its round's evaluation: the race waits for it again.
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET DiscPoradi = 0 WHERE ID = :id",
                      {{"id", z.prihlaska(z.rozplavby, "A")}});
        s = Stranka(d, udalost);
        QVERIFY(s.contains(NadpisPoradi + "\n" + Nevyhodnoceno));
        QVERIFY(RadkyPoradi(s).isEmpty());
    }

    // The Lenex rankings: the heats and final B by their own places, final A by the race
    // (each place pointing at the result it comes from), in the category and by year; every
    // ranking points at a result of the file.
    void lenex() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodKolKExportu z(d, {{FinaleA, 2}, {FinaleB, 2}});
        z.plavou(FinaleB, {"D 60.00", "C 60.20"});
        QVERIFY(z.vyhodnot(z.kola.value(FinaleB)));
        z.plavou(FinaleA, {"B 59.00", "A DQ"});

        const auto id = [&](int udalost, const QString& plavec) {
            return QString::number(z.prihlaska(udalost, plavec));
        };
        const int heats = z.rozplavby, a = z.kola.value(FinaleA), b = z.kola.value(FinaleB);
        const auto dokument = [&] {
            QDomDocument doc;
            [&] { QVERIFY(doc.setContent(ZapisLenex(Nacti(d), DruhExportu::Vysledky))); }();
            return doc;
        };
        // "place:resultid" of the event's age group (0 the category, else the year).
        const auto poradi = [](const QDomDocument& doc, int udalost, int rok) {
            QStringList p;
            for (const QDomElement& e : Prvky(doc.documentElement(), "EVENT")) {
                if (e.attribute("eventid") != QString::number(udalost))
                    continue;
                for (const QDomElement& g : Prvky(e, "AGEGROUP")) {
                    const bool roku =
                        g.attribute("name").endsWith(" - ročník " + QString::number(rok));
                    if (rok == 0 ? g.attribute("agegroupid") != "1" : !roku)
                        continue;
                    for (const QDomElement& r : Prvky(g, "RANKING"))
                        p << r.attribute("place") + ":" + r.attribute("resultid");
                }
            }
            return p;
        };
        const QStringList rozplavby{"1:" + id(heats, "A"), "2:" + id(heats, "B"),
                                    "3:" + id(heats, "C"), "4:" + id(heats, "D"),
                                    "5:" + id(heats, "E"), "6:" + id(heats, "F")};
        const QStringList finaleB{"1:" + id(b, "D"), "2:" + id(b, "C")};

        // Final A swum, not evaluated: the race is not ranked yet.
        QDomDocument doc = dokument();
        QCOMPARE(poradi(doc, heats, 0), rozplavby);
        QCOMPARE(poradi(doc, b, 0), finaleB);
        QCOMPARE(poradi(doc, a, 0), QStringList{"-1:" + id(a, "A")});

        QVERIFY(z.vyhodnot(a));
        doc = dokument();
        QCOMPARE(poradi(doc, heats, 0), rozplavby);
        QCOMPARE(poradi(doc, b, 0), finaleB);
        QCOMPARE(poradi(doc, a, 0),
                 (QStringList{"1:" + id(a, "B"), "3:" + id(b, "D"), "4:" + id(b, "C"),
                              "5:" + id(heats, "E"), "6:" + id(heats, "F"), "-1:" + id(a, "A")}));
        QCOMPARE(poradi(doc, a, 1990),
                 (QStringList{"1:" + id(a, "B"), "2:" + id(b, "C"), "-1:" + id(a, "A")}));
        QCOMPARE(poradi(doc, a, 1991),
                 (QStringList{"1:" + id(b, "D"), "2:" + id(heats, "E"), "3:" + id(heats, "F")}));
        QCOMPARE(
            poradi(doc, heats, 1991),
            (QStringList{"1:" + id(heats, "D"), "2:" + id(heats, "E"), "3:" + id(heats, "F")}));
        QCOMPARE(poradi(doc, z.samostatna, 0),
                 (QStringList{"1:" + id(z.samostatna, "G"), "2:" + id(z.samostatna, "H")}));

        // Each result once, each ranking at one of them, and results carry no place.
        QSet<QString> vysledky;
        for (const QDomElement& r : Prvky(doc.documentElement(), "RESULT")) {
            QVERIFY(!vysledky.contains(r.attribute("resultid")));
            QVERIFY(!r.hasAttribute("place"));
            vysledky.insert(r.attribute("resultid"));
        }
        const QList<QDomElement> poradiVsech = Prvky(doc.documentElement(), "RANKING");
        QVERIFY(!poradiVsech.isEmpty());
        for (const QDomElement& r : poradiVsech)
            QVERIFY2(vysledky.contains(r.attribute("resultid")),
                     qPrintable(r.attribute("resultid")));
    }
};

ZELVON_TEST_MAIN(TestPoradiZavodu)
#include "test_poradi_zavodu.moc"
