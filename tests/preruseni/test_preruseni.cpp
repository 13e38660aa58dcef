#include "OperacePreruseni.h"
#include "TestProstredi.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Kill points per operation: a few in the quick run of the test suite, more on demand
// (ZELVON_PRERUSENI_BODU=200), then as many kills at random moments too.
int pocetBodu() {
    const int n = qEnvironmentVariableIntValue("ZELVON_PRERUSENI_BODU");
    return n > 0 ? n : 5;
}
bool dlouhy() {
    return qEnvironmentVariableIntValue("ZELVON_PRERUSENI_BODU") > 0;
}

void kopirujStrom(const QString& zdroj, const QString& cil) {
    QDir().mkpath(cil);
    QDirIterator it(zdroj, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString novy = QDir(cil).filePath(QDir(zdroj).relativeFilePath(cesta));
        if (it.fileInfo().isDir())
            QDir().mkpath(novy);
        else if (!QFile::copy(cesta, novy))
            qFatal("nelze kopírovat %s", qPrintable(cesta));
    }
}

struct Beh {
    bool dokoncen = false;
    qint64 kroku = 0;
    QString vystup;
};

// Runs the child on the directory; bod > 0 kills it at that engine step, zpozdeniUs > 0 kills
// it that many microseconds after the operation began.
Beh spust(const QString& program, const QString& operace, qint64 bod, int zpozdeniUs = 0) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(ZELVON_POMOCNIK_PRERUSENI), {program, operace, QString::number(bod)});
    Beh b;
    if (!p.waitForStarted())
        return b;
    if (zpozdeniUs > 0) {
        while (!p.canReadLine() && p.state() == QProcess::Running)
            p.waitForReadyRead(1000);
        QThread::usleep(zpozdeniUs);
        p.kill();
    }
    p.waitForFinished(120000);
    b.vystup = QString::fromUtf8(p.readAllStandardOutput());
    b.dokoncen = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    for (const QString& radek : b.vystup.split(u'\n'))
        if (radek.startsWith(QLatin1String("kroku ")))
            b.kroku = radek.mid(6).toLongLong();
    if (!b.dokoncen)
        b.vystup += QString::fromUtf8(p.readAllStandardError());
    return b;
}

// The lines of one state missing from the other and the other way round, for a failure report.
QString rozdil(const QString& ocekavany, const QString& skutecny) {
    const QStringList a = ocekavany.split(u'\n');
    const QStringList b = skutecny.split(u'\n');
    QStringList vypis;
    for (const QString& radek : a)
        if (!b.contains(radek))
            vypis << "- " + radek;
    for (const QString& radek : b)
        if (!a.contains(radek))
            vypis << "+ " + radek;
    return vypis.mid(0, 40).join(u'\n');
}

} // namespace

// Every multi-row operation is all or nothing even when the process is killed (kill -9) in
// the middle: afterwards every database passes its integrity check and the data is exactly as
// before the operation or as after it.
class TestPreruseni : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_vzor;
    int m_cislo = 0;

    QString novaKopie() {
        const QString cil =
            QDir(m_tmp.path()).filePath(QStringLiteral("kopie %1 'Č'/").arg(++m_cislo));
        kopirujStrom(m_vzor, cil);
        return cil;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_vzor = QDir(m_tmp.path()).filePath(QStringLiteral("vzor/"));
        QDir().mkpath(m_vzor);
        OperacePreruseni::priprav(m_vzor);
        Databaze::odpojVse();
    }

    void operace_data() {
        QTest::addColumn<QString>("operace");
        for (const QString& o : OperacePreruseni::nazvy())
            QTest::newRow(qPrintable(o)) << o;
    }
    void operace() {
        QFETCH(QString, operace);
        const QString pred = OperacePreruseni::stav(novaKopie());
        QVERIFY2(!pred.startsWith(QLatin1String("POŠKOZENO")), qPrintable(pred));

        const QString cela = novaKopie();
        const Beh celyBeh = spust(cela, operace, 0);
        QVERIFY2(celyBeh.dokoncen, qPrintable(celyBeh.vystup));
        QVERIFY(celyBeh.kroku > 0);
        const QString po = OperacePreruseni::stav(cela);
        QVERIFY2(po != pred, "operace nic nezměnila");

        // Steps spread over the whole operation, the very last ones (the commit) included.
        const int n = pocetBodu();
        QList<qint64> body;
        for (int i = 0; i < n; ++i)
            body << 1 + (celyBeh.kroku - 1) * i / qMax(1, n - 1);
        body << celyBeh.kroku - 1 << celyBeh.kroku;
        QList<int> zpozdeni;
        if (dlouhy())
            for (int i = 0; i < n; ++i)
                zpozdeni << 1 + int(QRandomGenerator::global()->bounded(20000));

        int predTim = 0;
        int potom = 0;
        const auto over = [&](const QString& program, const QString& popis) {
            const QString s = OperacePreruseni::stav(program);
            QVERIFY2(!s.startsWith(QLatin1String("POŠKOZENO")), qPrintable(popis + ": " + s));
            if (s == pred)
                ++predTim;
            else if (s == po)
                ++potom;
            else
                QFAIL(qPrintable(popis + ": data zůstala napůl\noproti stavu před operací:\n" +
                                 rozdil(pred, s) + "\noproti stavu po operaci:\n" + rozdil(po, s)));
        };
        for (qint64 bod : body) {
            if (bod < 1)
                continue;
            const QString program = novaKopie();
            const Beh b = spust(program, operace, bod);
            QVERIFY2(!b.dokoncen, qPrintable(QStringLiteral("krok %1 nenastal").arg(bod)));
            over(program, QStringLiteral("krok %1 z %2").arg(bod).arg(celyBeh.kroku));
            if (QTest::currentTestFailed())
                return;
        }
        for (int us : zpozdeni) {
            const QString program = novaKopie();
            spust(program, operace, 0, us);
            over(program, QStringLiteral("po %1 µs").arg(us));
            if (QTest::currentTestFailed())
                return;
        }
        // A kill early in the operation leaves the data as before it.
        QVERIFY(predTim > 0);
        qInfo("%s: %lld kroků, %d× jako předtím, %d× jako potom", qPrintable(operace),
              static_cast<long long>(celyBeh.kroku), predTim, potom);
    }

    // Two copies of the program on one data folder: one saves entries one by one while the
    // other draws the whole meet. Both finish, no entry is lost, the data is whole.
    void dveKopie() {
        const QString program = novaKopie();
        const auto pocetPrihlasek = [&] {
            TData d(program);
            d.otevriZavod(1);
            const int n = Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
            d.zavriZavod();
            return n;
        };
        const int pred = pocetPrihlasek();
        Databaze::odpojVse();
        QProcess ukladani;
        QProcess losovani;
        ukladani.start(QStringLiteral(ZELVON_POMOCNIK_PRERUSENI),
                       {program, QLatin1String(OperacePreruseni::UkladaniPrihlasek)});
        QVERIFY(ukladani.waitForStarted());
        // The draw starts while the saving is under way.
        QVERIFY(ukladani.waitForReadyRead(60000));
        losovani.start(QStringLiteral(ZELVON_POMOCNIK_PRERUSENI), {program, "losovaniZavodu"});
        QVERIFY(losovani.waitForStarted());
        for (QProcess* p : {&ukladani, &losovani}) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     qPrintable(QString::fromUtf8(p->readAllStandardError())));
        }
        const QString stav = OperacePreruseni::stav(program);
        QVERIFY2(!stav.startsWith(QLatin1String("POŠKOZENO")), qPrintable(stav));
        QCOMPARE(pocetPrihlasek(), pred + OperacePreruseni::PocetUkladanych);
        {
            TData d(program);
            d.otevriZavod(1);
            QVERIFY(Dotaz::hodnota(d.cestaZavodu(),
                                   "SELECT COUNT(*) FROM Prihlasky WHERE Rozplavba > 0")
                        .toInt() > 0);
            d.zavriZavod();
        }
        Databaze::odpojVse();
    }
};

ZELVON_TEST_MAIN(TestPreruseni)
#include "test_preruseni.moc"
