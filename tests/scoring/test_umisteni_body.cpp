// The place points table of the meet: resizing and the row kept after it (UmisteniBody).
#include "PomocBodovani.h"
#include "TestProstredi.h"
#include "scoring/UmisteniBody.h"

#include <QtTest>

using namespace PomocBodovani;

class TestUmisteniBody : public QObject {
    Q_OBJECT
private slots:
    void zmenaPoctu_data();
    void zmenaPoctu();
    void radekPoZmene_data();
    void radekPoZmene();
};

void TestUmisteniBody::zmenaPoctu_data() {
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("potom");
    QTest::newRow("3 na 5") << 3 << 5
                            << QStringList({"1:10/1", "2:20/2", "3:30/3", "4:0/0", "5:0/0"});
    QTest::newRow("5 na 2") << 5 << 2 << QStringList({"1:10/1", "2:20/2"});
    QTest::newRow("stejne") << 2 << 2 << QStringList({"1:10/1", "2:20/2"});
    QTest::newRow("na nulu") << 2 << 0 << QStringList();
    QTest::newRow("z nuly") << 0 << 2 << QStringList({"1:0/0", "2:0/0"});
}

void TestUmisteniBody::zmenaPoctu() {
    QFETCH(int, pred);
    QFETCH(int, n);
    QFETCH(QStringList, potom);
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, pred);
    UmisteniBody::ZmenPocet(d.cestaZavodu(), n);
    QCOMPARE(tabulka(d), potom);
    QCOMPARE(UmisteniBody::Pocet(d.cestaZavodu()), n);
}

void TestUmisteniBody::radekPoZmene_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("potom");
    QTest::newRow("mene nez pozice") << 2 << 3 << 1;
    QTest::newRow("rovno pozici") << 4 << 3 << 3;
    QTest::newRow("vice nez pozice") << 5 << 0 << 0;
    QTest::newRow("nula") << 0 << 2 << -1;
    QTest::newRow("prazdna tabulka roste") << 3 << -1 << 0;
}

void TestUmisteniBody::radekPoZmene() {
    QFETCH(int, n);
    QFETCH(int, radek);
    QFETCH(int, potom);
    QCOMPARE(UmisteniBody::RadekPoZmene(n, radek), potom);
}

ZELVON_TEST_MAIN(TestUmisteniBody)
#include "test_umisteni_body.moc"
