// Files replaced whole or not at all, and the temporary files a crash leaves behind.
#include "TestProstredi.h"
#include "store/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray obsah(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void vytvor(const QString& soubor, const QByteArray& data) {
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestZapisSouboru : public QObject {
    Q_OBJECT
private slots:
    void novyAPrepsany() {
        QTemporaryDir slozka;
        const QString cil = slozka.filePath("vysledky.lef");
        QCOMPARE(ZapisCelySoubor(cil, "první"), QString());
        QCOMPARE(obsah(cil), QByteArray("první"));
        // A new file is readable by everyone, as the user's other files are.
        QCOMPARE(QFile::permissions(cil) & (QFile::ReadOther | QFile::ReadGroup | QFile::ReadOwner),
                 QFile::ReadOther | QFile::ReadGroup | QFile::ReadOwner);

        // A replaced file keeps the permissions the user gave it.
        QVERIFY(QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ReadGroup));
        QCOMPARE(ZapisCelySoubor(cil, "druhý"), QString());
        QCOMPARE(obsah(cil), QByteArray("druhý"));
        QVERIFY(!(QFile::permissions(cil) & QFile::ReadOther));
        QVERIFY(QFile::permissions(cil) & QFile::ReadGroup);
        // Nothing else is left in the folder.
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"vysledky.lef"});
    }

    void chybejiciSlozka() {
        QTemporaryDir slozka;
        const QString cil = slozka.filePath("neni/index.html");
        QVERIFY(!ZapisCelySoubor(cil, "x").isEmpty());
        QVERIFY(!QFile::exists(cil));
    }

    // A crash between the temporary file and the rename leaves the temporary file; the next
    // write into the folder removes it, but not a young one another copy may be writing.
    void uklidPoPadu() {
        QTemporaryDir slozka;
        const QString stary =
            slozka.filePath(QLatin1String(PredponaDocasnehoSouboru) + "disciplina-47.html-Ab12Cd");
        const QString mlady =
            slozka.filePath(QLatin1String(PredponaDocasnehoSouboru) + "index.html-Xy34Zw");
        const QString cizi = slozka.filePath("disciplina-47.html.backup");
        vytvor(stary, "napůl");
        vytvor(mlady, "právě se píše");
        vytvor(cizi, "uživatelův");
        QFile f(stary);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
        f.close();

        QCOMPARE(ZapisCelySoubor(slozka.filePath("disciplina-47.html"), "celá"), QString());
        QVERIFY(!QFile::exists(stary));
        QVERIFY(QFile::exists(mlady));
        QCOMPARE(obsah(cizi), QByteArray("uživatelův"));
        QCOMPARE(obsah(slozka.filePath("disciplina-47.html")), QByteArray("celá"));
    }
};

ZELVON_TEST_MAIN(TestZapisSouboru)
#include "test_zapis_souboru.moc"
