/*
 * Tests the pure lane functions: the order in which lanes fill from the centre, how a number of
 * competitors is split into heats under the standard, circle-seeded and team rules, and the
 * progress caption. Fixed tables check exact layouts; the invariant tests run the same functions
 * over 633 pairs of pool size and competitor count and check properties each result must keep.
 */
#include "common/TestProstredi.h"
#include "draw/Drahy.h"
#include "draw/Losovani.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

namespace {

// "heat/lane" of each competitor in seeding order, blank separated.
QString text(const std::vector<Slot>& sloty) {
    QStringList casti;
    for (const Slot& s : sloty)
        casti << QString("%1/%2").arg(s.rozplavba).arg(s.draha);
    return casti.join(' ');
}

} // namespace

class TestDrahy : public QObject {
    Q_OBJECT
private slots:
    void poradiDrahy_data();
    void poradiDrahy();
    void sloty_data();
    void sloty();
    void invariantyStandardu();
    void invariantyOlympijskeho();
    void invariantyDruzstev();
    void textPrubehu_data();
    void textPrubehu();
};

void TestDrahy::poradiDrahy_data() {
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("drahy");
    // Lanes fill outward, alternating sides: with an odd b the middle lane comes first and the
    // lower side next (5: 3, 2, 4), with an even b the lane left of centre first and the right
    // side next (6: 3, 4).
    QTest::newRow("5") << 5 << QList<int>{3, 2, 4, 1, 5};
    QTest::newRow("6") << 6 << QList<int>{3, 4, 2, 5, 1, 6};
    QTest::newRow("7") << 7 << QList<int>{4, 3, 5, 2, 6, 1, 7};
    QTest::newRow("8") << 8 << QList<int>{4, 5, 3, 6, 2, 7, 1, 8};
    QTest::newRow("9") << 9 << QList<int>{5, 4, 6, 3, 7, 2, 8, 1, 9};
    QTest::newRow("10") << 10 << QList<int>{5, 6, 4, 7, 3, 8, 2, 9, 1, 10};
}

void TestDrahy::poradiDrahy() {
    QFETCH(int, b);
    QFETCH(QList<int>, drahy);
    QList<int> vysledek;
    for (int k = 1; k <= b; ++k)
        vysledek << PoradiDrahy(k, b);
    QCOMPARE(vysledek, drahy);
}

void TestDrahy::sloty_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("rozlosovani");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("ocekavane");

    // Slots are listed in seeding order, fastest first, so the first item is the fastest swimmer's
    // heat/lane.
    QTest::newRow("bez plavců") << 0 << 0 << 8 << "";
    QTest::newRow("jeden plavec") << 1 << 0 << 8 << "1/4";
    QTest::newRow("standard 3 z 8") << 3 << 0 << 8 << "1/4 1/5 1/3";
    // Standard, 9 of 8: two heats; the first keeps half a pool (8 / 2 = 4), the last gets the
    // other 5, and the fastest swim in the last heat.
    QTest::newRow("standard 9 z 8") << 9 << 0 << 8 << "2/4 2/5 2/3 2/6 2/2 1/4 1/5 1/3 1/6";
    QTest::newRow("standard 12 z 8")
        << 12 << 0 << 8 << "2/4 2/5 2/3 2/6 2/2 2/7 2/1 2/8 1/4 1/5 1/3 1/6";
    // 17 of 8: heat 3 is full with 8, the remaining 9 split as 4 in heat 1 and 5 in heat 2.
    QTest::newRow("standard 17 z 8")
        << 17 << 0 << 8 << "3/4 3/5 3/3 3/6 3/2 3/7 3/1 3/8 2/4 2/5 2/3 2/6 2/2 1/4 1/5 1/3 1/6";
    QTest::newRow("standard 9 z 6") << 9 << 0 << 6 << "2/3 2/4 2/2 2/5 2/1 2/6 1/3 1/4 1/2";
    QTest::newRow("standard 7 z 6") << 7 << 0 << 6 << "2/3 2/4 2/2 2/5 1/3 1/4 1/2";

    // With N 3 and three heats every heat is circle-seeded: the fastest go to heats 3, 2, 1 in
    // turn, each round taking the next lane of PoradiDrahy.
    QTest::newRow("olympijské 20, N 3")
        << 20 << 3 << 8
        << "3/4 2/4 1/4 3/5 2/5 1/5 3/3 2/3 1/3 3/6 2/6 1/6 3/2 2/2 1/2 3/7 2/7 1/7 3/1 2/1";
    QTest::newRow("olympijské 20, N 2")
        << 20 << 2 << 8
        << "3/4 2/4 3/5 2/5 3/3 2/3 3/6 2/6 3/2 2/2 3/7 2/7 3/1 2/1 3/8 2/8 1/4 1/5 1/3 1/6";
    QTest::newRow("olympijské 25, N 2")
        << 25 << 2 << 8
        << "4/4 3/4 4/5 3/5 4/3 3/3 4/6 3/6 4/2 3/2 4/7 3/7 4/1 3/1 4/8 3/8 "
           "2/4 2/5 2/3 2/6 2/2 1/4 1/5 1/3 1/6";
    // Rows 17, 18 and 19 with N 2 show the heat after the two circle-seeded ones: 1, 4 and 4
    // swimmers, the circle heats taking 16, 14 and 15.
    QTest::newRow("olympijské 17, N 2")
        << 17 << 2 << 8 << "3/4 2/4 3/5 2/5 3/3 2/3 3/6 2/6 3/2 2/2 3/7 2/7 3/1 2/1 3/8 2/8 1/4";
    QTest::newRow("olympijské 18, N 2")
        << 18 << 2 << 8
        << "3/4 2/4 3/5 2/5 3/3 2/3 3/6 2/6 3/2 2/2 3/7 2/7 3/1 2/1 1/4 1/5 1/3 1/6";
    QTest::newRow("olympijské 19, N 2")
        << 19 << 2 << 8
        << "3/4 2/4 3/5 2/5 3/3 2/3 3/6 2/6 3/2 2/2 3/7 2/7 3/1 2/1 3/8 1/4 1/5 1/3 1/6";
    // Unlike standard 9 of 8, heat 2 is full here and heat 1 gets the single slowest swimmer.
    QTest::newRow("olympijské 9, N 1") << 9 << 1 << 8 << "2/4 2/5 2/3 2/6 2/2 2/7 2/1 2/8 1/4";

    // Negative stored values give the team rule: heats in ascending order, each a run of adjacent
    // lanes; 12 of 8 gives 6 per heat starting at (8 − 6) / 2 + 1 = 2.
    QTest::newRow("družstva 12") << 12 << -1 << 8
                                 << "1/2 1/3 1/4 1/5 1/6 1/7 2/2 2/3 2/4 2/5 2/6 2/7";
    QTest::newRow("družstva 13") << 13 << -1 << 8
                                 << "1/1 1/2 1/3 1/4 1/5 1/6 1/7 2/1 2/2 2/3 2/4 2/5 2/6";
    // −5 gives the same layout as −1: 3 of 8 start at lane (8 − 3) / 2 + 1 = 3.
    QTest::newRow("družstva jiná záporná hodnota") << 3 << -5 << 8 << "1/3 1/4 1/5";
}

void TestDrahy::sloty() {
    QFETCH(int, c);
    QFETCH(int, rozlosovani);
    QFETCH(int, b);
    QFETCH(QString, ocekavane);
    QCOMPARE(text(RozdelDoRozplaveb(c, ZpusobLosovani::zUlozeneHodnoty(rozlosovani), b)),
             ocekavane);
}

namespace {

// Every competitor has a slot, no two share one, heats 1..H and lanes 1..b; returns the
// heat sizes (index 0 unused).
QList<int> zkontrolujSloty(const std::vector<Slot>& sloty, int c, int b) {
    // The heat count is ceil(c / b): 17 of 8 gives 3. Any fault is warned about and returns an
    // empty list, which every caller treats as failure.
    const int h = (c + b - 1) / b;
    QList<int> velikosti(h + 1, 0);
    QSet<QPair<int, int>> obsazene;
    if (int(sloty.size()) != c) {
        qWarning() << "počet slotů" << sloty.size() << "místo" << c;
        return {};
    }
    for (const Slot& s : sloty) {
        if (s.rozplavba < 1 || s.rozplavba > h || s.draha < 1 || s.draha > b ||
            obsazene.contains({s.rozplavba, s.draha})) {
            qWarning() << "chybný slot" << s.rozplavba << s.draha;
            return {};
        }
        obsazene.insert({s.rozplavba, s.draha});
        ++velikosti[s.rozplavba];
    }
    return velikosti;
}

struct Velikost {
    int c;
    int b;
};

QList<Velikost> nahodneVelikosti() {
    // Fixed seed, so every run tests the same sizes.
    QRandomGenerator generator(20021917);
    QList<Velikost> velikosti;
    for (int b = 2; b <= 10; ++b)
        for (int c = 1; c <= 6 * b + 1; ++c)
            velikosti.append({c, b});
    for (int i = 0; i < 300; ++i)
        velikosti.append({int(generator.bounded(1, 400)), int(generator.bounded(2, 101))});
    return velikosti;
}

} // namespace

void TestDrahy::invariantyStandardu() {
    for (const Velikost& v : nahodneVelikosti()) {
        const auto sloty = RozdelDoRozplaveb(v.c, ZpusobLosovani::standardni(), v.b);
        const QList<int> velikosti = zkontrolujSloty(sloty, v.c, v.b);
        QVERIFY2(!velikosti.isEmpty(), qPrintable(QString("c %1, b %2").arg(v.c).arg(v.b)));
        const int h = int(velikosti.size()) - 1;
        // The fastest swimmer is in the last heat, in the first lane of PoradiDrahy.
        QCOMPARE(sloty.front(), (Slot{h, PoradiDrahy(1, v.b)}));
        // Every heat but the first two is full; heat 1 gets at least half a pool.
        for (int n = 3; n <= h; ++n)
            QCOMPARE(velikosti[n], v.b);
        if (h >= 2) {
            const int zbytek = v.c - (h - 2) * v.b;
            // Worked: c 17, b 8 gives h 3, zbytek 17 − 8 = 9, heat 1 max(9 − 8, 4) = 4 and heat 2
            // 9 − 4 = 5; c 12, b 8 gives heat 1 max(4, 4) = 4 and heat 2 8.
            QCOMPARE(velikosti[1], qMax(zbytek - v.b, v.b / 2));
            QCOMPARE(velikosti[2], zbytek - velikosti[1]);
        }
        // Within a heat the faster swimmer has the lane nearer the centre.
        QList<int> vRozplavbe(h + 1, 0);
        for (const Slot& s : sloty)
            QCOMPARE(s.draha, PoradiDrahy(++vRozplavbe[s.rozplavba], v.b));
    }
}

void TestDrahy::invariantyOlympijskeho() {
    // N from 1 to 4 over every size, so N also runs above the heat count when c fits in one or two
    // heats.
    for (int n = 1; n <= 4; ++n) {
        for (const Velikost& v : nahodneVelikosti()) {
            const auto sloty = RozdelDoRozplaveb(v.c, ZpusobLosovani::olympijske(n), v.b);
            const QList<int> velikosti = zkontrolujSloty(sloty, v.c, v.b);
            QVERIFY2(!velikosti.isEmpty(),
                     qPrintable(QString("c %1, b %2, N %3").arg(v.c).arg(v.b).arg(n)));
            const int h = int(velikosti.size()) - 1;
            QCOMPARE(sloty.front(), (Slot{h, PoradiDrahy(1, v.b)}));
            for (int r = 1; r <= h; ++r)
                QVERIFY(velikosti[r] > 0);
            // The circle-seeded heats take the fastest in turn: the second fastest swims
            // in the heat before the last one.
            if (h >= 2 && n >= 2)
                QCOMPARE(sloty[1], (Slot{h - 1, PoradiDrahy(1, v.b)}));
        }
    }
}

void TestDrahy::invariantyDruzstev() {
    for (const Velikost& v : nahodneVelikosti()) {
        const auto sloty = RozdelDoRozplaveb(v.c, ZpusobLosovani::druzstva(), v.b);
        const QList<int> velikosti = zkontrolujSloty(sloty, v.c, v.b);
        QVERIFY2(!velikosti.isEmpty(), qPrintable(QString("c %1, b %2").arg(v.c).arg(v.b)));
        const int h = int(velikosti.size()) - 1;
        const int q = v.c / h;
        const int r = v.c % h;
        // Worked: c 13, b 8 gives h 2, q 6, r 1 and prvni (8 − 7) / 2 + 1 = 1, so heat 1 takes
        // lanes 1..7 and heat 2 lanes 1..6.
        const int prvni = (v.b - (q + (r > 0 ? 1 : 0))) / 2 + 1;
        // Heats in order, the first r heats one larger, adjacent lanes from the same lane.
        int i = 0;
        for (int n = 1; n <= h; ++n) {
            // i walks the slots in order, so the team rule must list heat 1 first, unlike the
            // other two rules.
            QCOMPARE(velikosti[n], q + (n <= r ? 1 : 0));
            for (int k = 0; k < velikosti[n]; ++k, ++i)
                QCOMPARE(sloty[size_t(i)], (Slot{n, prvni + k}));
        }
    }
}

void TestDrahy::textPrubehu_data() {
    QTest::addColumn<int>("pozice");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    // The preposition follows the maximum: ze for 4, 7, 17 and 0, z for 12, 5, 27 and 70.
    QTest::newRow("z 12") << 3 << 12 << "(3. z 12)";
    QTest::newRow("ze 4") << 1 << 4 << "(1. ze 4)";
    QTest::newRow("z 5") << 5 << 5 << "(5. z 5)";
    QTest::newRow("ze 7") << 2 << 7 << "(2. ze 7)";
    QTest::newRow("ze 17") << 2 << 17 << "(2. ze 17)";
    QTest::newRow("z 27") << 1 << 27 << "(1. z 27)";
    QTest::newRow("z 70") << 1 << 70 << "(1. z 70)";
    QTest::newRow("začátek") << 0 << 0 << "(0. ze 0)";
}

void TestDrahy::textPrubehu() {
    QFETCH(int, pozice);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QCOMPARE(TextPrubehu(pozice, maximum), text);
}

ZELVON_TEST_MAIN(TestDrahy)
#include "test_drahy.moc"
