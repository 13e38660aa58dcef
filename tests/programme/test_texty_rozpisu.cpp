/*
 * Data-driven checks of the TextyRozpisu helpers behind the schedule grid: the order number with
 * its skip mark, the draw name and the value written back for it, the limit text, the competitor
 * and reserve texts, the year labels, and how many year columns a round shows. Each slot feeds one
 * table row to a helper and compares its result.
 */
#include "common/TestProstredi.h"
#include "programme/TextyRozpisu.h"

#include <QtTest>

// The texts of the schedule grid and the per-year count columns.
class TestTextyRozpisu : public QObject {
    Q_OBJECT
private slots:
    void poradi_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("vynechat");
        QTest::addColumn<QString>("text");
        QTest::newRow("zařazená") << 3 << false << "3.";
        QTest::newRow("vynechaná") << 3 << true << "X 3.";
        // A two-digit number gets the same "X " prefix.
        QTest::newRow("dvouciferná vynechaná") << 12 << true << "X 12.";
    }
    void poradi() {
        QFETCH(int, id);
        QFETCH(bool, vynechat);
        QFETCH(QString, text);
        QCOMPARE(TextPoradi(id, vynechat), text);
    }

    void rozlosovani_data() {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("text");
        // The stored number as it is written back: any negative one is the club teams.
        QTest::addColumn<int>("ulozeny");
        QTest::newRow("standardní") << 0 << "Standardní" << 0;
        QTest::newRow("olympijské 1") << 1 << "Olympijské" << 1;
        // An olympic draw above 1 shows its count in parentheses, while 1 shows the plain name.
        QTest::newRow("olympijské 3") << 3 << "Olympijské (3)" << 3;
        QTest::newRow("družstva") << -1 << "Družstva" << -1;
        QTest::newRow("jiné záporné") << -7 << "Družstva" << -1;
    }
    void rozlosovani() {
        QFETCH(int, kod);
        QFETCH(QString, text);
        QFETCH(int, ulozeny);
        const ZpusobLosovani zpusob = ZpusobLosovani::zUlozeneHodnoty(kod);
        QCOMPARE(TextRozlosovani(zpusob), text);
        QCOMPARE(zpusob.ulozenaHodnota(), ulozeny);
    }

    void limit_data() {
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("mista");
        QTest::addColumn<QString>("text");
        // 0.0 gives no text at all, while 1000000.0 reads "Neomezený"; the places argument sets
        // the decimals, as "59,500" shows.
        QTest::newRow("bez limitu") << 0.0 << 2 << "";
        QTest::newRow("neomezený") << 1000000.0 << 2 << "Neomezený";
        // The stored 112.23 is shown as "1:12,23" with two decimal places.
        QTest::newRow("čas") << 112.23 << 2 << "1:12,23";
        QTest::newRow("čas se 3 místy") << 59.5 << 3 << "59,500";
    }
    void limit() {
        QFETCH(double, limit);
        QFETCH(int, mista);
        QFETCH(QString, text);
        QCOMPARE(TextLimitu(limit, mista), text);
    }

    void pocty_data() {
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("zav");
        QTest::addColumn<int>("nahr");
        QTest::addColumn<QString>("zavodnici");
        QTest::addColumn<QString>("nahradnici");
        // Any nonzero limit, the unlimited one included, leaves both counts blank.
        QTest::newRow("limit skryje počty") << 65.0 << 8 << 2 << ""
                                            << "";
        QTest::newRow("neomezený limit") << 1000000.0 << 0 << 0 << ""
                                         << "";
        // Without a limit, a count of 0 reads "Všichni" and the reserves show "0" even when nahr
        // is 3.
        QTest::newRow("všichni") << 0.0 << 0 << 0 << "Všichni"
                                 << "0";
        QTest::newRow("všichni i s náhradníky") << 0.0 << 0 << 3 << "Všichni"
                                                << "0";
        QTest::newRow("počty") << 0.0 << 16 << 2 << "16"
                               << "2";
    }
    void pocty() {
        QFETCH(double, limit);
        QFETCH(int, zav);
        QFETCH(int, nahr);
        QFETCH(QString, zavodnici);
        QFETCH(QString, nahradnici);
        const TextyPoctu t = TextPoctu(limit, zav, nahr);
        QCOMPARE(t.zavodnici, zavodnici);
        QCOMPARE(t.nahradnici, nahradnici);
    }

    void rocniky_data() {
        QTest::addColumn<int>("rocnik");
        QTest::addColumn<QStringList>("popisky");
        // Labels are the year rocnik + i with the century dropped and no leading zero: 1998 + 2
        // gives "r.0", and 2099 wraps to "r.0" and "r.1".
        QTest::newRow("1998") << 1998 << QStringList{"r.98", "r.99", "r.0"};
        QTest::newRow("1990") << 1990 << QStringList{"r.90", "r.91", "r.92"};
        QTest::newRow("2005") << 2005 << QStringList{"r.5", "r.6", "r.7"};
        QTest::newRow("2099") << 2099 << QStringList{"r.99", "r.0", "r.1"};
    }
    void rocniky() {
        QFETCH(int, rocnik);
        QFETCH(QStringList, popisky);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TextRocniku(rocnik, i), popisky.at(i));
    }

    void sloupceRocniku_data() {
        QTest::addColumn<int>("typKola");
        QTest::addColumn<int>("typKategorie");
        QTest::addColumn<int>("sloupcu");
        QTest::addColumn<bool>("popisky");
        // For a standard round, category types 0 and 1 give one column without labels, 3 one
        // labelled column, and 4 two; a qualification with 5 gets three, while types 2 and 15 fall
        // back to one unlabelled column.
        QTest::newRow("standard, bez omezení") << 0 << 0 << 1 << false;
        QTest::newRow("standard, horní limit") << 0 << 1 << 1 << false;
        QTest::newRow("standard, jeden ročník") << 0 << 3 << 1 << true;
        QTest::newRow("standard, dva ročníky") << 0 << 4 << 2 << true;
        QTest::newRow("kvalifikace, tři ročníky") << 1 << 5 << 3 << true;
        QTest::newRow("oprava kvalifikace, tři ročníky") << 2 << 5 << 1 << false;
        QTest::newRow("finále A, dva ročníky") << 15 << 4 << 1 << false;
    }
    void sloupceRocniku() {
        QFETCH(int, typKola);
        QFETCH(int, typKategorie);
        QFETCH(int, sloupcu);
        QFETCH(bool, popisky);
        QCOMPARE(PocetSloupcuRocniku(typKola, typKategorie), sloupcu);
        QCOMPARE(ZobrazitRocniky(typKola, typKategorie), popisky);
    }
};

ZELVON_TEST_MAIN(TestTextyRozpisu)
#include "test_texty_rozpisu.moc"
