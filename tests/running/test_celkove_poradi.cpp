// The final ranking of a race swum in rounds and its place points, apart from the tables.
#include "TestProstredi.h"
#include "running/CelkovePoradi.h"

#include <QTest>

namespace {

constexpr int Rozplavby = 3; // "1.Kolo"
constexpr int Semifinale = 13;
constexpr int FinaleB = 14;
constexpr int FinaleA = 15;

// A round written as "swimmer:place" items, "~" before a swimmer who is a reserve in it:
// "A:1 B:2 C:0 ~D:0". The entry ID is the round type times 100 plus the item's position.
KoloZavodu kolo(int typ, const QString& zapis) {
    KoloZavodu k{typ, {}};
    int n = 0;
    for (QString polozka : zapis.split(u' ', Qt::SkipEmptyParts)) {
        const bool nahradnik = polozka.startsWith(u'~');
        if (nahradnik)
            polozka.remove(0, 1);
        const QStringList casti = polozka.split(u':');
        // The year of birth: 2010 for swimmers named before "M", 2011 for the rest.
        const QString rocnik = casti.at(0) < QStringLiteral("M") ? "2010" : "2011";
        k.plavby.append({typ * 100 + ++n, casti.at(0), rocnik, casti.at(1).toInt(), !nahradnik});
    }
    return k;
}

// The race as "swimmer=place(round)" in ranking order; place "-" for the unranked, round
// "F" for final A, "B" final B, "S" semifinal, "R" heats.
QString zapisPoradi(const QList<MistoVZavode>& poradi) {
    QStringList t;
    for (const MistoVZavode& m : poradi) {
        const QString kolo = m.typKola == FinaleA      ? "F"
                             : m.typKola == FinaleB    ? "B"
                             : m.typKola == Semifinale ? "S"
                                                       : "R";
        t << m.plavec + u'=' + (m.misto > 0 ? QString::number(m.misto) : "-") + u'(' + kolo + u')';
    }
    return t.join(u' ');
}

QString zapisBodu(const QList<MistoVZavode>& poradi, bool rocnik) {
    QStringList t;
    for (const MistoVZavode& m : poradi)
        t << m.plavec + u'=' + QString::number(rocnik ? m.body2 : m.body1);
    return t.join(u' ');
}

} // namespace

class TestCelkovePoradi : public QObject {
    Q_OBJECT
private slots:
    void zavod_data() {
        QTest::addColumn<QList<KoloZavodu>>("kola");
        QTest::addColumn<QString>("poradi");
        QTest::addColumn<QString>("body1");
        QTest::addColumn<QString>("body2");

        const QString rozplavby = "A:1 B:2 C:3 D:4 N:5 O:6";
        QTest::newRow("jen rozplavby")
            << QList<KoloZavodu>{kolo(0, rozplavby)} << "A=1(R) B=2(R) C=3(R) D=4(R) N=5(R) O=6(R)"
            << "A=9 B=7 C=6 D=5 N=4 O=3"
            << "A=5 B=3 C=1 D=0 N=5 O=3";
        // Final A reverses the heats: the final decides, the heats rank those left out.
        QTest::newRow("rozplavby a finale A")
            << QList<KoloZavodu>{kolo(Rozplavby, rozplavby), kolo(FinaleA, "C:1 A:2 B:3")}
            << "C=1(F) A=2(F) B=3(F) D=4(R) N=5(R) O=6(R)"
            << "C=9 A=7 B=6 D=5 N=4 O=3"
            << "C=5 A=3 B=1 D=0 N=5 O=3";
        QTest::newRow("finale A a B")
            << QList<KoloZavodu>{kolo(Rozplavby, rozplavby), kolo(FinaleA, "B:1 A:2"),
                                 kolo(FinaleB, "D:1 C:2")}
            << "B=1(F) A=2(F) D=3(B) C=4(B) N=5(R) O=6(R)"
            << "B=9 A=7 D=6 C=5 N=4 O=3"
            << "B=5 A=3 D=1 C=0 N=5 O=3";
        // C and D tied for the last place of the final; C was ticked to swim it, D stays
        // ranked by the heats, after the finalists. The unused reserve D of the final is
        // no finalist.
        QTest::newRow("shoda o posledni misto finale")
            << QList<KoloZavodu>{kolo(Rozplavby, "A:1 C:2 D:2 N:4"), kolo(FinaleA, "C:1 A:2 ~D:0")}
            << "C=1(F) A=2(F) D=3(R) N=4(R)"
            << "C=9 A=7 D=6 N=5"
            << "C=5 A=3 D=1 N=5";
        // A disqualification in final A is unranked there and moves no one of final B up.
        QTest::newRow("diskvalifikace ve finale")
            << QList<KoloZavodu>{kolo(Rozplavby, "A:1 B:2 C:3 D:4 N:5"), kolo(FinaleA, "A:1 B:0"),
                                 kolo(FinaleB, "C:1 D:2")}
            << "A=1(F) B=-(F) C=3(B) D=4(B) N=5(R)"
            << "A=9 B=0 C=6 D=5 N=4"
            << "A=5 B=0 C=3 D=1 N=5";
        // A finalist without a final result keeps nothing of his heat place.
        QTest::newRow("finalista bez vysledku")
            << QList<KoloZavodu>{kolo(Rozplavby, "A:1 B:2 C:3"), kolo(FinaleA, "A:1 B:0")}
            << "A=1(F) B=-(F) C=3(R)"
            << "A=9 B=0 C=6"
            << "A=5 B=0 C=3";
        // Equal places share the mean of the places they fill, in the race and in a year.
        QTest::newRow("shoda ve finale")
            << QList<KoloZavodu>{kolo(Rozplavby, "A:1 B:2 C:3 D:4"), kolo(FinaleA, "A:1 B:1 C:3")}
            << "A=1(F) B=1(F) C=3(F) D=4(R)"
            << "A=8 B=8 C=6 D=5"
            << "A=4 B=4 C=1 D=0";
        QTest::newRow("semifinale")
            << QList<KoloZavodu>{kolo(Rozplavby, "A:1 B:2 C:3 D:4 N:5"),
                                 kolo(Semifinale, "A:3 B:1 C:2 D:4"), kolo(FinaleA, "C:1 B:2")}
            << "C=1(F) B=2(F) A=3(S) D=4(S) N=5(R)"
            << "C=9 B=7 A=6 D=5 N=4"
            << "C=5 B=3 A=1 D=0 N=5";
    }
    void zavod() {
        QFETCH(QList<KoloZavodu>, kola);
        QFETCH(QString, poradi);
        QFETCH(QString, body1);
        QFETCH(QString, body2);
        TabulkaBodu tabulka;
        const QList<int> kategorie{9, 7, 6, 5, 4, 3, 2, 1};
        const QList<int> subkategorie{5, 3, 1};
        for (qsizetype i = 0; i < kategorie.size(); ++i)
            tabulka.append({kategorie.at(i), subkategorie.value(i)});
        const QList<MistoVZavode> vysledek = CelkovePoradi(kola, tabulka, 1, {2010, 2011});
        QCOMPARE(zapisPoradi(vysledek), poradi);
        QCOMPARE(zapisBodu(vysledek, false), body1);
        QCOMPARE(zapisBodu(vysledek, true), body2);
    }

    // The entry that carries a swimmer's place is the one of his block's round.
    void zaznamBloku() {
        const QList<MistoVZavode> v = CelkovePoradi(
            {kolo(Rozplavby, "A:1 B:2 C:3"), kolo(FinaleA, "B:1 A:2")}, {{9, 5}}, 2, {});
        QCOMPARE(v.size(), 3);
        QCOMPARE(v.at(0).id, FinaleA * 100 + 1);
        QCOMPARE(v.at(2).id, Rozplavby * 100 + 3);
        // Relays earn double points; a place beyond the table earns nothing.
        QCOMPARE(v.at(0).body1, 18.0);
        QCOMPARE(v.at(1).body1, 0.0);
    }
};

ZELVON_TEST_MAIN(TestCelkovePoradi)
#include "test_celkove_poradi.moc"
