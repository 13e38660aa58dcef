#include "Fixture.h"
#include "TestProstredi.h"
#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// The kind of a failure of the file, or nothing for a statement's own failure.
std::optional<ChybaSouboruDb::Druh> druh(const ChybaDb& e) {
    const auto* s = dynamic_cast<const ChybaSouboruDb*>(&e);
    return s ? std::optional(s->druh()) : std::nullopt;
}

QString nativni(const QString& cesta) {
    return QDir::toNativeSeparators(cesta);
}

// Another program holding an exclusive lock on a database file while it lives.
class CiziZamek {
public:
    explicit CiziZamek(const QString& soubor) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Jmeno);
        db.setDatabaseName(soubor);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        if (!db.open() || !QSqlQuery(db).exec("BEGIN EXCLUSIVE"))
            qFatal("zámek nevznikl");
    }
    ~CiziZamek() {
        {
            QSqlDatabase db = QSqlDatabase::database(Jmeno, false);
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase(Jmeno);
    }

private:
    static constexpr const char* Jmeno = "cizi program";
};

} // namespace

// A broken environment: damaged, foreign, locked and read-only database files reach the user
// as Czech messages that name the file, and nothing is overwritten.
class TestPoruchyDatabaze : public QObject {
    Q_OBJECT
private slots:
    // Garbage in place of any of the data's databases ends the start with the reason and the
    // file; the file is left as it was.
    void poskozenySoubor_data() {
        QTest::addColumn<QString>("adresar");
        for (const char* a : {"Obecne", "Zavody", "Empty", "DiscList"})
            QTest::newRow(a) << a;
    }
    void poskozenySoubor() {
        QFETCH(QString, adresar);
        DocasnyProgram program;
        program.data();
        program.ukonci();
        const QString soubor = program.cesta() + adresar + "/zelvon.db";
        const QByteArray smeti = QByteArray("Toto není databáze. ").repeated(400);
        {
            QFile f(soubor);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(smeti);
        }
        try {
            program.data();
            QFAIL("start prošel");
        } catch (const ChybaDb& e) {
            QVERIFY(druh(e) == ChybaSouboruDb::Druh::NeniDatabaze);
            QVERIFY2(e.zprava().startsWith(
                         QString("Soubor „%1“ není databází programu Zelvon nebo je poškozený. (")
                             .arg(nativni(soubor))),
                     qPrintable(e.zprava()));
            QVERIFY(!Databaze::jeZamcena(e));
        }
        program.ukonci();
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), smeti);
    }

    // Another program holds a lock: the start and a change are refused with the file named,
    // and the user is asked whether to try again; after the lock is gone it works.
    void zamcenySoubor() {
        DocasnyProgram program;
        TData& d = program.data();
        const QString soubor = Databaze::souborDb(d.cestaObecne());
        {
            CiziZamek zamek(soubor);
            try {
                Fixture::pridejKlub(d, "A");
                QFAIL("zápis prošel");
            } catch (const ChybaDb& e) {
                QVERIFY(druh(e) == ChybaSouboruDb::Druh::Zamcena);
                QVERIFY2(e.zprava().startsWith(QString("Databázi „%1“ právě používá jiný program, "
                                                       "který ji zamkl (může to být i jiná "
                                                       "spuštěná kopie programu Zelvon). (")
                                                   .arg(nativni(soubor))),
                         qPrintable(e.zprava()));
                ZachytZpravy zpravy;
                zpravy.odpovedi = {true};
                QVERIFY(Zpravy::opakovat(e));
                QCOMPARE(zpravy.zaznamy.size(), 1);
                QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
                QVERIFY(zpravy.posledni().startsWith(e.zprava()));
                QVERIFY(zpravy.posledni().endsWith("Zkusit znovu?"));
            }
            program.ukonci();
            try {
                program.data();
                QFAIL("start prošel");
            } catch (const ChybaDb& e) {
                QVERIFY2(Databaze::jeZamcena(e), qPrintable(e.zprava()));
                QVERIFY(e.zprava().contains(nativni(soubor)));
            }
            program.ukonci();
        }
        TData& znovu = program.data();
        QVERIFY(Fixture::pridejKlub(znovu, "A") > 0);
    }

    // Another copy of the program writes while a transaction of this one has read and is
    // about to write: this one waits its turn instead of being refused, and both writes
    // are stored.
    void dveKopieZapisuji() {
        DocasnyProgram program;
        TData& d = program.data();
        const QString soubor = Databaze::souborDb(d.cestaObecne());
        std::atomic<bool> zacina = false;
        std::atomic<bool> ulozeno = false;
        std::thread druhaKopie;
        {
            Transakce transakce(d.cestaObecne());
            Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby");
            druhaKopie = std::thread([&] {
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "druha kopie");
                    db.setDatabaseName(soubor);
                    zacina = db.open();
                    QSqlQuery q(db);
                    ulozeno =
                        q.exec("BEGIN IMMEDIATE") &&
                        q.exec("INSERT INTO Kluby (Zkratka, Nazev) VALUES ('DRU', 'Druhá')") &&
                        q.exec("COMMIT");
                    db.close();
                }
                QSqlDatabase::removeDatabase("druha kopie");
            });
            QTRY_VERIFY(zacina.load());
            // Time for the other copy to take the write lock, were it free.
            QTest::qWait(200);
            try {
                Fixture::pridejKlub(d, "PRV");
                transakce.potvrd();
            } catch (const ChybaDb& e) {
                druhaKopie.join();
                QFAIL(qPrintable(e.zprava()));
            }
        }
        druhaKopie.join();
        QVERIFY(ulozeno.load());
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(),
                                "SELECT COUNT(*) FROM Kluby WHERE Zkratka IN ('PRV', 'DRU')")
                     .toInt(),
                 2);
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "PRAGMA integrity_check").toString(),
                 QString("ok"));
    }

    // A file that cannot be written is read, and every change is refused with the reason.
    void souborJenProCteni() {
        if (::geteuid() == 0)
            QSKIP("Pod správcem (root) nic není jen pro čtení: zápis nelze odepřít právy souboru.");
        DocasnyProgram program;
        TData& d = program.data();
        Fixture::pridejKlub(d, "A");
        program.ukonci();
        const QString soubor = Databaze::souborDb(program.cesta() + "Obecne/");
        QVERIFY(QFile::setPermissions(soubor, QFile::ReadOwner | QFile::ReadGroup));
        TData& znovu = program.data();
        QCOMPARE(Dotaz::hodnota(znovu.cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt(), 1);
        try {
            Fixture::pridejKlub(znovu, "B");
            QFAIL("zápis prošel");
        } catch (const ChybaDb& e) {
            QVERIFY(druh(e) == ChybaSouboruDb::Druh::JenProCteni);
            QVERIFY2(e.zprava().startsWith(
                         QString("Do databáze „%1“ nelze zapisovat: soubor je jen pro čtení nebo "
                                 "k zápisu chybí oprávnění. (")
                             .arg(nativni(soubor))),
                     qPrintable(e.zprava()));
            ZachytZpravy zpravy;
            QVERIFY(!Zpravy::opakovat(e));
            QCOMPARE(zpravy.zaznamy.size(), 1);
            QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Chyba);
            QCOMPARE(zpravy.posledni(), e.zprava());
        }
        program.ukonci();
        QFile::setPermissions(soubor, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A statement's own failure keeps the engine's text for the window's sentence.
    void chybaPrikazu() {
        DocasnyProgram program;
        TData& d = program.data();
        try {
            Dotaz::proved(d.cestaObecne(), "INSERT INTO Neexistuje VALUES (1)");
            QFAIL("příkaz prošel");
        } catch (const ChybaDb& e) {
            QVERIFY(!druh(e));
            QVERIFY2(e.zprava().contains("Neexistuje"), qPrintable(e.zprava()));
        }
    }
};

ZELVON_TEST_MAIN(TestPoruchyDatabaze)
#include "test_poruchy_databaze.moc"
