// Another running copy of the program on the data directory: found while it runs, forgotten
// once it died, and the question that names it.
#include "TestProstredi.h"
#include "zavod/ZamekDat.h"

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
