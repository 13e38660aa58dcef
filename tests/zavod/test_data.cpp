/*
 * Qt Test cases for TData. Each case runs on its own DocasnyProgram, so no state passes between
 * cases. The cases cover the text of a meet's dates, the directory layout and defaults while no
 * meet is open, and opening and closing a meet made by Fixture::zalozZavod. They also cover
 * deleting a meet directory and keeping the open meet as a value read once. The databases are read
 * directly through Dotaz, given a directory path.
 */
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
        // A single day is printed in full; a range prints the year once, after the last day.
        QCOMPARE(DatumKonani(QDate(2002, 9, 17), QDate(2002, 9, 17)), QString("17.09.2002"));
        QCOMPARE(DatumKonani(QDate(2002, 9, 17), QDate(2002, 9, 19)),
                 QString("17.09. - 19.09.2002"));
    }

    void cestyAVychoziHodnoty() {
        DocasnyProgram program;
        TData& d = program.data();
        QCOMPARE(d.cestaObecne(), program.cesta() + "Obecne/");
        QCOMPARE(d.cestaZavody(), program.cesta() + "Zavody/");
        QCOMPARE(d.cestaEmpty(), program.cesta() + "Empty/");
        QCOMPARE(d.cestaDiscList(), program.cesta() + "DiscList/");
        QVERIFY(d.cestaZavodu().isEmpty());
        QCOMPARE(d.desetinnaMista(), 2);
        QVERIFY(!d.automUpravaCasu());
        QVERIFY(d.qZavody().jeOtevren());
    }

    void otevreniAZavreniZavodu() {
        DocasnyProgram program;
        TData& d = program.data();
        // The checks in otevrenyZavodJeHodnota show that the numbers are lanes, year priority,
        // pool length and decimal places. The 3 is what desetinnaMista reports while the meet is
        // open, against the default of 2.
        const int id = Fixture::zalozZavod(d, "Velká cena", 8, 0, 50, 3);
        QVERIFY(id > 0);
        // The directory is Zav plus the id padded to three digits, so id 7 gives Zav007/.
        QCOMPARE(d.cestaZavodu(), d.cestaZavody() + QString("Zav%1/").arg(id, 3, 10, QChar('0')));
        QCOMPARE(d.desetinnaMista(), 3);
        QCOMPARE(d.zavod().datumKonani(), QString("17.09. - 19.09.2002"));
        QCOMPARE(d.idZavodu(), id);
        // The new meet's UmisteniBody holds as many rows as the one in the Empty template.
        QCOMPARE(Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM UmisteniBody").toInt(),
                 Dotaz::hodnota(d.cestaEmpty(), "SELECT COUNT(*) FROM UmisteniBody").toInt());
        d.zavriZavod();
        QVERIFY(d.cestaZavodu().isEmpty());
        QCOMPARE(d.desetinnaMista(), 2);
        QCOMPARE(d.idZavodu(), 0);
        QVERIFY(SmazAdresarZavodu(d, QString("Zav%1/").arg(id, 3, 10, QChar('0'))));
        QVERIFY(!QDir(d.cestaZavody() + QString("Zav%1").arg(id, 3, 10, QChar('0'))).exists());
        // A name that reaches out of the meets register is refused, and Obecne is left standing.
        QVERIFY(!SmazAdresarZavodu(d, "../Obecne/"));
        QVERIFY(QDir(d.cestaObecne()).exists());
    }

    // The open meet is the value read when it was opened: moving or refreshing the meets
    // list changes nothing; only re-reading its row after a change of parameters does.
    void otevrenyZavodJeHodnota() {
        DocasnyProgram program;
        TData& d = program.data();
        const int jiny = Fixture::zalozZavod(d, "Jiné závody", 6, 0, 25, 2);
        const int id = Fixture::zalozZavod(d, "Velká cena", 8, 1, 50, 3);
        QVERIFY(jiny > 0 && id > 0);
        // The meets list is moved to the other meet and then re-read; the open meet checked below
        // must not follow it.
        QVERIFY(d.qZavody().najdi("ID", jiny));
        d.qZavody().znovu();
        QVERIFY(d.qZavody().najdi("ID", jiny));
        const OtevrenyZavod& z = d.zavod();
        QCOMPARE(z.id, id);
        QCOMPARE(z.nazev, QString("Velká cena"));
        QCOMPARE(z.datumKonani(), QString("17.09. - 19.09.2002"));
        QCOMPARE(z.pocetDrah, 8);
        QCOMPARE(z.prednostRocniku, 1);
        QCOMPARE(z.delkaBazenu, 50);
        QCOMPARE(z.desetinnaMista, 3);
        QCOMPARE(z.adresar, d.cestaZavodu());

        Dotaz::proved(d.cestaZavody(), "UPDATE Zavody SET PocetDrah = 10 WHERE ID = :id",
                      {{"id", id}});
        QCOMPARE(d.zavod().pocetDrah, 8);
        QVERIFY(d.obnovZavod());
        QCOMPARE(d.zavod().pocetDrah, 10);

        // A row lost meanwhile leaves the value as it was.
        Dotaz::proved(d.cestaZavody(), "DELETE FROM Zavody WHERE ID = :id", {{"id", id}});
        QVERIFY(!d.obnovZavod());
        QCOMPARE(d.idZavodu(), id);
        QCOMPARE(d.zavod().pocetDrah, 10);
    }
};

ZELVON_TEST_MAIN(TestData)
#include "test_data.moc"
