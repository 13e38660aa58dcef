#include "Fixture.h"
#include "TestProstredi.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QTest>

class TestData : public QObject {
    Q_OBJECT
private slots:
    void datumKonani() {
        QCOMPARE(TData::DatumKonani(QDate(2002, 9, 17), QDate(2002, 9, 17)), QString("17.09.2002"));
        QCOMPARE(TData::DatumKonani(QDate(2002, 9, 17), QDate(2002, 9, 19)),
                 QString("17.09. - 19.09.2002"));
    }

    void cestyAVychoziHodnoty() {
        DocasnyProgram program;
        TData& d = program.data();
        QCOMPARE(d.CestaObecne, program.cesta() + "Obecne/");
        QCOMPARE(d.CestaZavody, program.cesta() + "Zavody/");
        QCOMPARE(d.CestaEmpty, program.cesta() + "Empty/");
        QCOMPARE(d.CestaDiscList, program.cesta() + "DiscList/");
        QVERIFY(d.CestaZavodu.isEmpty());
        QCOMPARE(d.DesetinnaMista, 2);
        QVERIFY(!d.AutomUpravaCasu);
        QVERIFY(d.qZavody->jeOtevren());
    }

    void otevreniAZavreniZavodu() {
        DocasnyProgram program;
        TData& d = program.data();
        const int id = Fixture::zalozZavod(d, "Velká cena", 8, 0, 50, 3);
        QVERIFY(id > 0);
        QCOMPARE(d.CestaZavodu, d.CestaZavody + QString("Zav%1/").arg(id, 3, 10, QChar('0')));
        QCOMPARE(d.DesetinnaMista, 3);
        QCOMPARE(d.qZavody->text("DatumKonani"), QString("17.09. - 19.09.2002"));
        QCOMPARE(d.idZavodu(), id);
        QCOMPARE(Dotaz::hodnota(d.CestaZavodu, "SELECT COUNT(*) FROM UmisteniBody").toInt(),
                 Dotaz::hodnota(d.CestaEmpty, "SELECT COUNT(*) FROM UmisteniBody").toInt());
        ZavriZavod(d);
        QVERIFY(d.CestaZavodu.isEmpty());
        QCOMPARE(d.DesetinnaMista, 2);
        QCOMPARE(d.idZavodu(), 0);
        QVERIFY(SmazAdresarZavodu(d, QString("Zav%1/").arg(id, 3, 10, QChar('0'))));
        QVERIFY(!QDir(d.CestaZavody + QString("Zav%1").arg(id, 3, 10, QChar('0'))).exists());
        QVERIFY(!SmazAdresarZavodu(d, "../Obecne/"));
        QVERIFY(QDir(d.CestaObecne).exists());
    }
};

ZELVON_TEST_MAIN(TestData)
#include "test_data.moc"
