// A database locked by another program: the wait is shown in a window while it lasts, the
// save goes through once the lock is released, and the window goes away by itself.
#include "Fixture.h"
#include "TestProstredi.h"
#include "okna/CekaniNaDatabazi.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/SledovaniDb.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

// Another program's write lock on a database file, released on demand.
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

struct Zaznam {
    QString soubor;
    int ms;
};

} // namespace

class TestCekaniNaDatabazi : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Databaze::nastavPriCekani({}); }

    // The engine tells the hook while it waits, with the file and a growing time, from the
    // announced moment on; the write is stored once the other program lets go.
    void hlaseniBehemCekani() {
        DocasnyProgram program;
        TData& d = program.data();
        const QString soubor = Databaze::souborDb(d.cestaObecne());
        std::optional<CiziZamek> zamek(std::in_place, soubor);
        QList<Zaznam> zaznamy;
        Databaze::nastavPriCekani([&](const QString& s, int ms) {
            zaznamy.append({s, ms});
            if (ms >= 600)
                zamek.reset();
        });
        QVERIFY(Fixture::pridejKlub(d, "CEK") > 0);
        QVERIFY(!zaznamy.isEmpty());
        QCOMPARE(QFileInfo(zaznamy.first().soubor).canonicalFilePath(),
                 QFileInfo(soubor).canonicalFilePath());
        QVERIFY(zaznamy.first().ms >= Databaze::OhlasitCekaniPoMs);
        for (qsizetype i = 1; i < zaznamy.size(); ++i)
            QVERIFY(zaznamy[i].ms >= zaznamy[i - 1].ms);
        QVERIFY(zaznamy.last().ms < Databaze::LimitCekaniMs);
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby WHERE Zkratka = 'CEK'")
                     .toInt(),
                 1);
    }

    // In the program: the window shows the file while the save waits (timers still run, the
    // user's input waits), and closes by itself after the save went through.
    void oknoBehemCekani() {
        DocasnyProgram program;
        TData& d = program.data();
        const QString soubor = Databaze::souborDb(d.cestaObecne());
        CekaniNaDatabazi::instaluj();
        std::optional<CiziZamek> zamek(std::in_place, soubor);
        bool videtBehemCekani = false;
        QString textBehemCekani;
        int hodnotaPrubehu = -1;
        QTimer::singleShot(700, [&] {
            CekaniNaDatabazi* okno = CekaniNaDatabazi::instance();
            videtBehemCekani = okno->isVisible();
            textBehemCekani = okno->findChild<QLabel*>("lCekani")->text();
            hodnotaPrubehu = okno->findChild<QProgressBar*>("progCekani")->value();
            zamek.reset();
        });
        QVERIFY(Fixture::pridejKlub(d, "OKNO") > 0);
        QVERIFY(videtBehemCekani);
        QVERIFY2(textBehemCekani.contains(QDir::toNativeSeparators(soubor)),
                 qPrintable(textBehemCekani));
        QVERIFY(textBehemCekani.contains("jiná spuštěná kopie programu Zelvon"));
        QVERIFY(hodnotaPrubehu >= Databaze::OhlasitCekaniPoMs);
        QTRY_VERIFY_WITH_TIMEOUT(!CekaniNaDatabazi::instance()->isVisible(), 2000);
    }
};

QTEST_MAIN(TestCekaniNaDatabazi)
#include "test_cekani_na_databazi.moc"
