// The data layout at start: laid out and marked with the layout's fingerprint; a database
// with another fingerprint (an older version's) is checked and completed, one with this
// layout's is only read for it.
#include "TestProstredi.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Schema.h"

#include <QTest>

namespace {

int otisk(const QString& adresar) {
    return Dotaz::hodnota(adresar, "PRAGMA user_version").toInt();
}

bool maPlavce(const QString& obecne) {
    return Databaze::maTabulku(obecne, "Plavci");
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void otiskPoZalozeni() {
        DocasnyProgram prog;
        prog.data();
        const int obecne = otisk(prog.cesta() + "Obecne/");
        QVERIFY(obecne != 0);
        for (const char* db : {"Zavody/", "Empty/", "DiscList/"})
            QCOMPARE(otisk(prog.cesta() + db), obecne);
    }

    // A register of an older layout (another fingerprint) lacking a table gets it; with this
    // layout's fingerprint the start does not look.
    void jinyOtiskSeDoplni() {
        DocasnyProgram prog;
        prog.data();
        const QString obecne = prog.cesta() + "Obecne/";
        const int aktualni = otisk(obecne);
        prog.ukonci();
        Dotaz::proved(obecne, "DROP TABLE Plavci");
        Dotaz::proved(obecne, "PRAGMA user_version = 0");
        Databaze::odpojVse();
        Schema::zalozData(prog.cesta());
        QVERIFY(maPlavce(obecne));
        QCOMPARE(otisk(obecne), aktualni);

        Dotaz::proved(obecne, "DROP TABLE Plavci");
        Databaze::odpojVse();
        Schema::zalozData(prog.cesta());
        QVERIFY(!maPlavce(obecne));
    }

    // The repair of an interrupted template creation runs at every start.
    void uklidSablonPokazde() {
        DocasnyProgram prog;
        prog.data();
        const QString discList = prog.cesta() + "DiscList/";
        prog.ukonci();
        Dotaz::proved(discList, "INSERT INTO RDList (FileName) VALUES ('Chybi')");
        Databaze::odpojVse();
        Schema::zalozData(prog.cesta());
        QCOMPARE(Dotaz::hodnota(discList, "SELECT COUNT(*) FROM RDList WHERE FileName = 'Chybi'")
                     .toInt(),
                 0);
    }
};

ZELVON_TEST_MAIN(TestSchema)
#include "test_schema.moc"
