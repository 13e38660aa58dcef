// What a time box tells while typing, the plausibility of a time against the base time, and
// an entry time in lists.
#include "common/TestProstredi.h"
#include "store/Casy.h"
#include "store/VykladCasu.h"

#include <QtTest>

Q_DECLARE_METATYPE(Verohodnost)

class TestVykladCasu : public QObject {
    Q_OBJECT
private slots:
    void vyklad_data();
    void vyklad();
    void verohodnost_data();
    void verohodnost();
    void casVSeznamu_data();
    void casVSeznamu();
};

// Each row gives the typed text, the decimal places (-1 keeps at least hundredths and the
// thousandths typed) and the expected explanation; an empty explanation means the box tells
// nothing.
void TestVykladCasu::vyklad_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mista");
    QTest::addColumn<QString>("vyklad");
    // Digits without a separator read from the right as seconds, minutes and hours: 11950 gives
    // 1:19:50, with ,00 added.
    QTest::newRow("hodiny volne") << "11950" << -1 << "= 1:19:50,00";
    QTest::newRow("minuty volne") << "119,50" << -1 << "= 1:19,50";
    QTest::newRow("jedna desetina volne") << "119,5" << -1 << "= 1:19,50";
    QTest::newRow("tisiciny volne") << "119,505" << -1 << "= 1:19,505";
    QTest::newRow("tecka") << "59.3" << -1 << "= 59,30";
    QTest::newRow("setiny") << "119,5" << 2 << "= 1:19,50";
    // With one decimal place, 3512,34 gives 35:12 and its hundredths are cut to one digit: ,3.
    QTest::newRow("desetiny") << "3512,34" << 1 << "= 35:12,3";
    QTest::newRow("prazdny") << "" << 2 << "";
    QTest::newRow("mezery") << "  " << -1 << "";
    // 161 reads as 1 minute and 61 seconds, and more than 59 seconds is refused.
    QTest::newRow("61 sekund") << "161" << 2 << "chybný čas";
    // The shown form reads as what it shows.
    QTest::newRow("dvojtecka") << "1:19,5" << 2 << "= 1:19,50";
    QTest::newRow("dvojtecka s hodinami") << "1:02:03,45" << 2 << "= 1:02:03,45";
    QTest::newRow("dvojtecka 79 sekund") << "1:79,5" << 2 << "chybný čas";
    QTest::newRow("pismeno") << "1a" << -1 << "chybný čas";
}

void TestVykladCasu::vyklad() {
    QFETCH(QString, text);
    QFETCH(int, mista);
    QFETCH(QString, vyklad);
    QCOMPARE(VykladCasu(text, mista), vyklad);
}

// Times are given in the form minutes, seconds and hundredths written as one number: 100.0 is
// 1:00,00 and 1500.0 is 15:00,00.
void TestVykladCasu::verohodnost_data() {
    QTest::addColumn<double>("cas");
    QTest::addColumn<double>("zaklad");
    QTest::addColumn<Verohodnost>("vysledek");
    const auto B = Verohodnost::Bezna;
    const auto R = Verohodnost::PrilisRychly;
    const auto P = Verohodnost::PrilisPomaly;
    // Base 1:00,00 (60 s): plausible from 48 s to 240 s (4:00,00).
    QTest::newRow("zaklad") << 100.0 << 100.0 << B;
    QTest::newRow("presne 80 %") << 48.0 << 100.0 << B;
    QTest::newRow("rychlejsi nez 80 %") << 47.99 << 100.0 << R;
    // Four times the base of 60 s is 240 s, 4:00,00, still plausible; a hundredth more is too
    // slow.
    QTest::newRow("presne 4x") << 400.0 << 100.0 << B;
    QTest::newRow("pomalejsi nez 4x") << 400.01 << 100.0 << P;
    // Minutes and hours count as such, not as decimal numbers.
    QTest::newRow("hodina pri 15 minutach") << 10000.01 << 1500.0 << P;
    QTest::newRow("50 minut pri 15 minutach") << 5000.0 << 1500.0 << B;
    // A zero base, a zero time or BezCasu never count as too fast or too slow.
    QTest::newRow("bez zakladu") << 1.0 << 0.0 << B;
    QTest::newRow("bez casu") << 0.0 << 100.0 << B;
    QTest::newRow("bez casu prihlasky") << BezCasu << 100.0 << B;
}

void TestVykladCasu::verohodnost() {
    QFETCH(double, cas);
    QFETCH(double, zaklad);
    QFETCH(Verohodnost, vysledek);
    QCOMPARE(VerohodnostCasu(cas, zaklad), vysledek);
    // Only a plausible time has no warning text; both other outcomes must give one.
    QCOMPARE(TextVerohodnosti(vysledek).isEmpty(), vysledek == Verohodnost::Bezna);
}

void TestVykladCasu::casVSeznamu_data() {
    QTest::addColumn<double>("cas");
    QTest::addColumn<QString>("text");
    QTest::newRow("cas") << 115.3 << "1:15,30";
    QTest::newRow("bez casu prihlasky") << BezCasu << "bez času";
    QTest::newRow("nula") << 0.0 << "bez času";
}

void TestVykladCasu::casVSeznamu() {
    QFETCH(double, cas);
    QFETCH(QString, text);
    // Two decimal places: 115.3 shows as 1:15,30, and both BezCasu and zero show as "bez času".
    QCOMPARE(CasPrihlaskyVSeznamu(2, cas), text);
}

ZELVON_TEST_MAIN(TestVykladCasu)
#include "test_vyklad_casu.moc"
