// Another running copy of the program on the data directory: found while it runs, forgotten
// once it died, and the question that names it.
#include "Fixture.h"
#include "TestProstredi.h"
#include "store/Databaze.h"
#include "zavod/TData.h"
#include "zavod/ZamekDat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

class TestZamekDat : public QObject {
    Q_OBJECT
private slots:
    void jedinaKopie() {
        QTemporaryDir adresar;
        {
            ZamekDat zamek(adresar.path());
            QVERIFY(zamek.drzi());
            QVERIFY(!zamek.drziJina());
            QVERIFY(QFile::exists(QDir(adresar.path()).filePath(ZamekDat::Soubor)));
        }
        // Ended: the lock file is gone with it.
        QVERIFY(!QFile::exists(QDir(adresar.path()).filePath(ZamekDat::Soubor)));
    }

    void bezici() {
        QTemporaryDir adresar;
        ZamekDat prvni(adresar.path());
        QVERIFY(prvni.drzi());
        ZamekDat druha(adresar.path());
        QVERIFY(!druha.drzi());
        QVERIFY(druha.drziJina());
        const QString kdo = QStringLiteral("proces %1 na počítači %2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QSysInfo::machineHostName());
        QCOMPARE(druha.jinaKopie(), kdo);
        QCOMPARE(ZamekDat::otazka(druha.jinaKopie()),
                 "Adresář dat už používá jiná spuštěná kopie programu Zelvon (" + kdo +
                     "). Pokračovat?");
    }

    // A copy killed while running leaves its lock file; the next start takes it over.
    void mrtvaKopie() {
        QTemporaryDir adresar;
        const pid_t dite = ::fork();
        if (dite == 0) {
            // No destructors, as after kill -9: the lock file stays.
            auto* zamek = new ZamekDat(adresar.path());
            ::_exit(zamek->drzi() ? 0 : 1);
        }
        int stav = 0;
        QCOMPARE(::waitpid(dite, &stav, 0), dite);
        QVERIFY(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
        QVERIFY(QFile::exists(QDir(adresar.path()).filePath(ZamekDat::Soubor)));

        ZamekDat dalsi(adresar.path());
        QVERIFY(dalsi.drzi());
        QVERIFY(!dalsi.drziJina());
    }

    // A killed import over the meet and the register can leave its super-journal behind;
    // opening the meet removes it when this copy alone uses the data and no journal of
    // the two databases can still name it.
    void opustenySuperzurnal_data() {
        QTest::addColumn<bool>("vyhradni");
        QTest::addColumn<int>("stariSekund");
        QTest::addColumn<QString>("zurnal"); // "obecne": a journal left beside the register
        QTest::addColumn<bool>("odstranen");
        QTest::newRow("starý, sám") << true << 3600 << "" << true;
        QTest::newRow("jiná kopie") << false << 3600 << "" << false;
        QTest::newRow("čerstvý") << true << 10 << "" << false;
        QTest::newRow("žurnál registru") << true << 3600 << "obecne" << false;
    }
    void opustenySuperzurnal() {
        QFETCH(bool, vyhradni);
        QFETCH(int, stariSekund);
        QFETCH(QString, zurnal);
        QFETCH(bool, odstranen);
        DocasnyProgram program;
        TData& d = program.data();
        const int zavod = Fixture::zalozZavod(d);
        QVERIFY(d.otevriZavod(zavod));
        const QString adresarZavodu = d.cestaZavodu();
        const QString obecne = d.cestaObecne();
        d.zavriZavod();

        const QString mj = Databaze::souborDb(adresarZavodu) + "-mj1A2B3C4D";
        const auto vytvor = [](const QString& soubor, int stari) {
            QFile f(soubor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            // Written out first: a later flush would make the file new again.
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-stari),
                                  QFileDevice::FileModificationTime));
        };
        vytvor(mj, stariSekund);
        // A journal of a database the engine does not roll back here: an empty one is no
        // hot journal, but it could be another copy's transaction starting.
        if (!zurnal.isEmpty())
            vytvor(Databaze::souborDb(zurnal == "zavod" ? adresarZavodu : obecne) + "-journal", 0);

        d.nastavVyhradniPristup(vyhradni);
        QVERIFY(d.otevriZavod(zavod));
        QCOMPARE(!QFile::exists(mj), odstranen);
    }

    // A folder that cannot be written holds no lock, and nobody else holds it either.
    void adresarJenProCteni() {
        if (::geteuid() == 0)
            QSKIP("Pod správcem (root) nic není jen pro čtení.");
        QTemporaryDir adresar;
        QFile::setPermissions(adresar.path(), QFile::ReadOwner | QFile::ExeOwner);
        ZamekDat zamek(adresar.path());
        QFile::setPermissions(adresar.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!zamek.drzi());
        QVERIFY(!zamek.drziJina());
    }
};

ZELVON_TEST_MAIN(TestZamekDat)
#include "test_zamek_dat.moc"
