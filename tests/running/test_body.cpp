// Performance points, place points and the ranking of an event, apart from the tables; exact
// arithmetic on times.
#include "TestProstredi.h"
#include "register/VypocetWP.h"
#include "running/Poradi.h"
#include "store/Casy.h"

#include <QTest>
#include <limits>

using Cisla = QList<int>;
using Casy = QList<double>;

namespace {

// Builds one row per place. The shorter list is padded with 0 by QList::value, so tabulka({10, 8})
// gives the rows {10, 0} and {8, 0}.
TabulkaBodu tabulka(const Cisla& kategorie, const Cisla& subkategorie = {}) {
    TabulkaBodu t;
    for (qsizetype i = 0; i < qMax(kategorie.size(), subkategorie.size()); ++i)
        t.append({kategorie.value(i), subkategorie.value(i)});
    return t;
}

// Doubles compared to the last bit (QCOMPARE forgives what makes 100.23 and 100.22999... differ).
QString presne(double v) {
    // 17 significant digits are enough to tell any two distinct doubles apart, so equal texts mean
    // equal values.
    return QString::number(v, 'g', 17);
}
QStringList presne(const Casy& v) {
    QStringList t;
    for (const double x : v)
        t << presne(x);
    return t;
}

} // namespace

class TestBody : public QObject {
    Q_OBJECT
private slots:
    // Times are packed as in tisicinySekundy_data, so 100 stands for 1:00.00 and 10000 for
    // 1:00:00. Every row expects 0 points whose time is missing, below a hundredth, negative, not
    // a number or infinite, or whose exponent is not positive, or whose base is negative with a
    // fractional exponent.
    void wp_data() {
        QTest::addColumn<double>("bz");
        QTest::addColumn<double>("predel");
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<double>("mocnitel");
        QTest::addColumn<double>("cas");
        QTest::addColumn<double>("body");
        QTest::newRow("cas na predelu") << 590.0 << 59.0 << 1000 << 2.5 << 59.0 << 1000.0;
        // Here predel is stored a hair above the time of 59, and the result is still exactly the
        // row's value, 977.
        QTest::newRow("predel jinak ulozeny")
            << 590.0 << 59.000000001 << 977 << 2.5 << 59.0 << 977.0;
        QTest::newRow("M 3 minuta") << 600.0 << 57.0 << 1000 << 3.0 << 100.0 << 1000.0;
        QTest::newRow("M 3 minuta pod predelem")
            << 600.0 << 200.0 << 1000 << 3.0 << 100.0 << 1000.0;
        QTest::newRow("M 2,5 rychlejsi") << 590.0 << 59.0 << 1000 << 2.5 << 58.0 << 1043.66;
        QTest::newRow("M 2,5 pomalejsi") << 590.0 << 59.0 << 1000 << 2.5 << 60.0 << 950.83;
        QTest::newRow("50 VZ pomalejsi") << 199.0 << 19.90 << 1000 << 3.0 << 21.0 << 850.94;
        QTest::newRow("50 VZ rychlejsi") << 199.0 << 19.90 << 1000 << 3.0 << 19.5 << 1062.81;
        QTest::newRow("hodinovy cas") << 36000.0 << 5000.0 << 1000 << 3.0 << 10000.0 << 1000.0;
        QTest::newRow("bez casu") << 199.0 << 19.90 << 1000 << 3.0 << 0.0 << 0.0;
        QTest::newRow("pod setinou") << 199.0 << 19.90 << 1000 << 3.0 << 0.009 << 0.0;
        QTest::newRow("diskvalifikace") << 199.0 << 19.90 << 1000 << 3.0 << -2.0 << 0.0;
        QTest::newRow("mocnitel 0") << 199.0 << 19.90 << 1000 << 0.0 << 21.0 << 0.0;
        QTest::newRow("mocnitel zaporny") << 199.0 << 19.90 << 1000 << -3.0 << 21.0 << 0.0;
        QTest::newRow("cas neni cislo")
            << 199.0 << 19.90 << 1000 << 3.0 << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("nekonecny cas")
            << 199.0 << 19.90 << 1000 << 3.0 << std::numeric_limits<double>::infinity() << 0.0;
        QTest::newRow("zaporny zaklad s neceloym mocnitelem")
            << -590.0 << 59.0 << 1000 << 2.5 << 58.0 << 0.0;
    }
    void wp() {
        QFETCH(double, bz);
        QFETCH(double, predel);
        QFETCH(int, hodnota);
        QFETCH(double, mocnitel);
        QFETCH(double, cas);
        QFETCH(double, body);
        const double wp = VypoctiWP(RadekBodTabulky{bz, predel, hodnota, mocnitel}, cas);
        // The value of its two-decimal text.
        QCOMPARE(presne(wp), presne(body));
    }

    // Without a points table row, WP is 0 whatever the time.
    void wpBezRadku() { QCOMPARE(VypoctiWP(std::nullopt, 58.0), 0.0); }

    // Tied swimmers share the mean of the points for the places they take, cut (not rounded) to
    // tenths, with places past the table counting 0. For example, {7, 5, 4} gives 16 / 3 = 5.33 →
    // 5.3, {7, 6, 4} gives 17 / 3 = 5.67 → 5.6, and places 4–5 of {10, 8, 6, 5} give (5 + 0) / 2 =
    // 2.5.
    void bodyZaUmisteni_data() {
        QTest::addColumn<Cisla>("body");
        QTest::addColumn<int>("misto");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<double>("vysledek");
        QTest::newRow("jedno misto") << Cisla{10, 8, 6} << 2 << 1 << 8.0;
        QTest::newRow("7 5 4 na mistech 1-3") << Cisla{7, 5, 4} << 1 << 3 << 5.3;
        QTest::newRow("7 6 4 na mistech 1-3") << Cisla{7, 6, 4} << 1 << 3 << 5.6;
        QTest::newRow("mista 4-5 pres konec tabulky") << Cisla{10, 8, 6, 5} << 4 << 2 << 2.5;
        QTest::newRow("prvni misto za tabulkou") << Cisla{10, 8, 6, 5} << 5 << 1 << 0.0;
        QTest::newRow("prazdna tabulka") << Cisla{} << 1 << 1 << 0.0;
        QTest::newRow("tretiny 33") << Cisla{11, 11, 11, 0} << 2 << 3 << 7.3;
        // A mean whose exact value is 3.3 (33 / 10) must not be cut down to 3.2.
        QTest::newRow("presne desetiny") << Cisla{33, 0} << 1 << 10 << 3.3;
    }
    void bodyZaUmisteni() {
        QFETCH(Cisla, body);
        QFETCH(int, misto);
        QFETCH(int, pocet);
        QFETCH(double, vysledek);
        QCOMPARE(presne(BodyZaUmisteni(tabulka(body), misto, pocet, false)), presne(vysledek));
        // The other column is not read.
        QCOMPARE(presne(BodyZaUmisteni(tabulka({}, body), misto, pocet, true)), presne(vysledek));
    }

    // One event: times, heats, places in the heat; expected places and points, per row.
    void poradi_data() {
        QTest::addColumn<Casy>("casy");
        QTest::addColumn<Cisla>("rozplavby");
        QTest::addColumn<Cisla>("rozplPoradi");
        QTest::addColumn<Cisla>("body");
        QTest::addColumn<int>("nasobitel");
        QTest::addColumn<Cisla>("poradi");
        QTest::addColumn<Casy>("vysledneBody");
        // Equal times from different heats tie. The two 58.00 share place 1 and (10 + 8) / 2 = 9
        // points, the two 59.00 share place 3 and (6 + 5) / 2 = 5.5, and 59.50 comes 5th with 4.
        QTest::newRow("shody z ruznych rozplaveb")
            << Casy{58.00, 58.00, 59.00, 59.00, 59.50} << Cisla{1, 2, 1, 3, 2}
            << Cisla{1, 1, 2, 1, 2} << Cisla{10, 8, 6, 5, 4} << 1 << Cisla{1, 1, 3, 3, 5}
            << Casy{9, 9, 5.5, 5.5, 4};
        // Within one heat, equal times are split by the heat place: the 58.00 placed 2nd in the
        // heat ranks 2, and the one placed 3rd ranks 3.
        QTest::newRow("shoda v jedne rozplavbe po poradi")
            << Casy{58.00, 57.00, 58.00} << Cisla{1, 1, 1} << Cisla{3, 1, 2} << Cisla{10, 8, 6} << 1
            << Cisla{3, 1, 2} << Casy{6, 10, 8};
        QTest::newRow("stejne poradi v rozplavbe sdili misto")
            << Casy{57.00, 58.00, 58.00, 59.00} << Cisla{1, 1, 1, 1} << Cisla{1, 2, 2, 4}
            << Cisla{10, 8, 6, 5} << 1 << Cisla{1, 2, 2, 4} << Casy{10, 7, 7, 5};
        // The multiplier doubles the points: 7 × 2 = 14 for 1st, and the tie on 2nd gets (5 + 4) /
        // 2 × 2 = 9.
        QTest::newRow("stafeta dvojnasobne")
            << Casy{300.00, 301.00, 301.00} << Cisla{1, 1, 2} << Cisla{1, 2, 1} << Cisla{7, 5, 4}
            << 2 << Cisla{1, 2, 2} << Casy{14, 9, 9};
        // A three-way tie on place 1: 16 / 3 = 5.33, cut to 5.3, doubled to 10.6.
        QTest::newRow("stafeta sdilene desetiny")
            << Casy{60.00, 60.00, 60.00} << Cisla{1, 2, 3} << Cisla{1, 1, 1} << Cisla{7, 5, 4} << 2
            << Cisla{1, 1, 1} << Casy{10.6, 10.6, 10.6};
        // The disqualification (−2) and the missing time (0) get place 0 and no points, and take
        // no place from the others, so 57.00 ranks 1 and 58.00 ranks 2.
        QTest::newRow("diskvalifikace a bez vysledku mimo poradi")
            << Casy{-2.0, 58.00, 0.0, 57.00} << Cisla{1, 1, 1, 2} << Cisla{0, 1, 0, 1}
            << Cisla{10, 8} << 1 << Cisla{0, 2, 0, 1} << Casy{0, 8, 0, 10};
        QTest::newRow("za koncem tabulky nula")
            << Casy{1.0, 2.0, 3.0} << Cisla{1, 1, 1} << Cisla{1, 2, 3} << Cisla{10} << 1
            << Cisla{1, 2, 3} << Casy{10, 0, 0};
        // 100.22999999999999 and 100.23 count as one time and tie for place 1, so 100.24 comes
        // 3rd.
        QTest::newRow("binarne jinak ulozeny stejny cas")
            << Casy{100.22999999999999, 100.23, 100.24} << Cisla{1, 2, 1} << Cisla{1, 1, 2}
            << Cisla{10, 8, 6} << 1 << Cisla{1, 1, 3} << Casy{9, 9, 6};
    }
    void poradi() {
        QFETCH(Casy, casy);
        QFETCH(Cisla, rozplavby);
        QFETCH(Cisla, rozplPoradi);
        QFETCH(Cisla, body);
        QFETCH(int, nasobitel);
        QFETCH(Cisla, poradi);
        QFETCH(Casy, vysledneBody);
        QList<VysledekPlavce> vysledky;
        // Ids are the row index plus 1, so each returned placing maps back to its row.
        for (qsizetype i = 0; i < casy.size(); ++i)
            vysledky.append({int(i) + 1, casy.at(i), rozplavby.at(i), rozplPoradi.at(i)});
        Cisla mista(casy.size(), 0);
        Casy ziskane(casy.size(), 0.0);
        int predchozi = 0;
        for (const UmisteniPlavce& u :
             VyhodnotDisciplinu(vysledky, tabulka(body), nasobitel, false)) {
            // The placings must come back in non-decreasing place order.
            QVERIFY(u.poradi >= predchozi);
            predchozi = u.poradi;
            mista[u.id - 1] = u.poradi;
            ziskane[u.id - 1] = u.body;
        }
        QCOMPARE(mista, poradi);
        QCOMPARE(presne(ziskane), presne(vysledneBody));
    }

    // Times are packed: 100.23 is 1:00.23 = 60 230 ms, 10512.23 is 1:05:12.23 = 3 912 230 ms, and
    // 112.234 is 1:12.234 = 72 234 ms.
    void tisicinySekundy_data() {
        QTest::addColumn<double>("cas");
        QTest::addColumn<qint64>("tisiciny");
        QTest::newRow("sekundy") << 59.05 << qint64(59050);
        QTest::newRow("minuta") << 100.23 << qint64(60230);
        QTest::newRow("hodina") << 10512.23 << qint64(3912230);
        QTest::newRow("tisiciny") << 112.234 << qint64(72234);
        // A value stored just under 100.23 must still convert to 60 230 ms.
        QTest::newRow("binarne pod hodnotou") << 100.22999999999999 << qint64(60230);
    }
    void tisicinySekundy() {
        QFETCH(double, cas);
        QFETCH(qint64, tisiciny);
        QCOMPARE(NaTisicinySekundy(cas), tisiciny);
        // Back to the very value its text reads as.
        QCOMPARE(presne(ZTisicinSekundy(tisiciny)), presne(CtiCas(FormatujCas(3, cas))));
    }

    // Every time typed with hundredths comes back from thousandths as the same value.
    void tisicinyJakoNapsane() {
        for (int m = 0; m < 3; ++m)
            for (int s = 0; s < 60; ++s)
                for (int f = 0; f < 100; ++f) {
                    // Builds the typed packed form without a colon. For example, m = 1, s = 5, f =
                    // 7 gives "105,07", and m = 0 gives "5,07". That makes 3 × 60 × 100 = 18 000
                    // texts in all.
                    const QString text = QStringLiteral("%1%2,%3")
                                             .arg(m ? QString::number(m) : QString())
                                             .arg(s, m ? 2 : 1, 10, QChar(u'0'))
                                             .arg(f, 2, 10, QChar(u'0'));
                    const double napsany = CtiCas(text);
                    QCOMPARE(presne(ZTisicinSekundy(NaTisicinySekundy(napsany))), presne(napsany));
                }
    }
};

ZELVON_TEST_MAIN(TestBody)
#include "test_body.moc"
