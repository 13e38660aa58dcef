#include "TestProstredi.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Pomocne.h"
#include "zavod/Otevirani.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The life of a meet without windows: its row, its directory, the duplicate check,
// deleting it, and the help document.
class TestZavody : public QObject {
    Q_OBJECT

    static ParametryZavodu parametry(const QString& nazev) {
        ParametryZavodu p;
        p.nazev = nazev;
        p.datumOd = QDate(2002, 9, 17);
        p.datumDo = QDate(2002, 9, 19);
        return p;
    }
    static int pocetZavodu(TData& d) {
        return Dotaz::hodnota(d.cestaZavody(), "SELECT COUNT(*) FROM Zavody").toInt();
    }
    static QStringList tabulky(const QString& adresar) {
        Dotaz q(adresar, "SELECT name FROM sqlite_master WHERE type = 'table' "
                         "AND name NOT LIKE 'sqlite%' ORDER BY name");
        q.otevri();
        QStringList t;
        for (bool ok = q.prvni(); ok; ok = q.dalsi())
            t << q.text("name");
        return t;
    }

private slots:
    void vychoziParametry() {
        const ParametryZavodu p = VychoziParametryZavodu(QDate(2026, 3, 14));
        QCOMPARE(p.nazev, QString("Nové závody"));
        QCOMPARE(p.datumOd, QDate(2026, 3, 14));
        QCOMPARE(p.datumDo, QDate(2026, 3, 14));
        QCOMPARE(p.delkaBazenu, 25);
        QCOMPARE(p.pocetDrah, 6);
        QCOMPARE(p.pocetDesMist, 2);
        QCOMPARE(p.typDoplNahr, 0);
    }

    void radekAAdresarVJedneTransakci() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int prvni = VlozZavod(d, parametry("První"));
        const int druhy = VlozZavod(d, parametry("Druhé"));
        QVERIFY(druhy > prvni);
        QCOMPARE(Dotaz::hodnota(d.cestaZavody(), "SELECT Adresar FROM Zavody WHERE ID = :id",
                                {{"id", druhy}})
                     .toString(),
                 NazevAdresareZavodu(druhy));
        QCOMPARE(NazevAdresareZavodu(12), QString("Zav012/"));
        QCOMPARE(NazevAdresareZavodu(123), QString("Zav123/"));
        QCOMPARE(NazevAdresareZavodu(1234), QString("Zav1234/"));
    }

    // Storing the directory name fails: the row must not stay behind without it, or the
    // user could never create the meet again (the duplicate check would refuse it).
    void selhaniAdresareNenechaRadek() {
        DocasnyProgram prog;
        TData& d = prog.data();
        Dotaz::proved(d.cestaZavody(),
                      "CREATE TRIGGER zadnyAdresar BEFORE UPDATE OF Adresar ON "
                      "Zavody BEGIN SELECT RAISE(ABORT, 'adresář nelze uložit'); END");
        QVERIFY_THROWS_EXCEPTION(ChybaDb, VlozZavod(d, parametry("Velká cena")));
        QCOMPARE(pocetZavodu(d), 0);
        Dotaz::proved(d.cestaZavody(), "DROP TRIGGER zadnyAdresar");
        QVERIFY(!ExistujeZavod(d, "Velká cena", QDate(2002, 9, 17), QDate(2002, 9, 19), -1));
        QVERIFY(VlozZavod(d, parametry("Velká cena")) > 0);
        QCOMPARE(pocetZavodu(d), 1);
    }

    void existujeZavod_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<int>("posunOd");
        QTest::addColumn<int>("posunDo");
        QTest::addColumn<bool>("vynechatSeba");
        QTest::addColumn<bool>("existuje");
        QTest::newRow("stejny") << "Plavecké ZÁVODY" << 0 << 0 << false << true;
        QTest::newRow("mala pismena") << "plavecké závody" << 0 << 0 << false << true;
        QTest::newRow("velka pismena") << "PLAVECKÉ ZÁVODY" << 0 << 0 << false << true;
        QTest::newRow("ceska pismena") << "ŽLUŤOUČKÝ KŮŇ" << 0 << 0 << false << false;
        QTest::newRow("jiny prvni den") << "plavecké závody" << 1 << 0 << false << false;
        QTest::newRow("jiny posledni den") << "plavecké závody" << 0 << 1 << false << false;
        QTest::newRow("vlastni radek") << "plavecké závody" << 0 << 0 << true << false;
        QTest::newRow("mezera navic") << "plavecké závody " << 0 << 0 << false << false;
    }
    void existujeZavod() {
        QFETCH(QString, nazev);
        QFETCH(int, posunOd);
        QFETCH(int, posunDo);
        QFETCH(bool, vynechatSeba);
        QFETCH(bool, existuje);
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Plavecké ZÁVODY"));
        VlozZavod(d, parametry("žluťoučký kůň jiný"));
        const QDate od = QDate(2002, 9, 17).addDays(posunOd);
        const QDate doDne = QDate(2002, 9, 19).addDays(posunDo);
        QCOMPARE(ExistujeZavod(d, nazev, od, doDne, vynechatSeba ? id : -1), existuje);
    }

    void ceskaPismenaBezOhleduNaVelikost() {
        DocasnyProgram prog;
        TData& d = prog.data();
        VlozZavod(d, parametry("žluťoučký kůň"));
        QVERIFY(ExistujeZavod(d, "ŽLUŤOUČKÝ KŮŇ", QDate(2002, 9, 17), QDate(2002, 9, 19), -1));
    }

    void upravZavod() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Velká cena"));
        const int jiny = VlozZavod(d, parametry("Jiné"));
        ParametryZavodu p = parametry("Malá cena");
        p.delkaBazenu = 50;
        p.pocetDrah = 10;
        p.pocetDesMist = 3;
        p.typDoplNahr = 1;
        UpravZavod(d, id, p);
        Dotaz q(d.cestaZavody(), "SELECT * FROM Zavody WHERE ID = :id");
        q("id", id).otevri();
        QCOMPARE(q.text("NazevZavodu"), QString("Malá cena"));
        QCOMPARE(q.cislo("DelkaBazenu"), 50);
        QCOMPARE(q.cislo("PocetDrah"), 10);
        QCOMPARE(q.cislo("PocetDesMist"), 3);
        QCOMPARE(q.cislo("TypDoplNahr"), 1);
        QCOMPARE(q.text("Adresar"), NazevAdresareZavodu(id));
        q("id", jiny).znovu();
        QCOMPARE(q.text("NazevZavodu"), QString("Jiné"));
    }

    void zalozAdresarKopirujeEmpty() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Velká cena"));
        QVERIFY(ZalozAdresarZavodu(d, id));
        const QString adresar = d.cestaZavody() + NazevAdresareZavodu(id);
        QVERIFY(QDir(adresar).exists());
        QStringList prazdne = QDir(d.cestaEmpty()).entryList(QDir::Files);
        QVERIFY(!prazdne.isEmpty());
        QCOMPARE(QDir(adresar).entryList(QDir::Files), prazdne);
        QVERIFY(!tabulky(d.cestaEmpty()).isEmpty());
        QCOMPARE(tabulky(adresar), tabulky(d.cestaEmpty()));
        // An existing directory is used as it is: other files stay, the template's are new.
        QFile jiny(adresar + "los1.dat");
        QVERIFY(jiny.open(QIODevice::WriteOnly));
        jiny.close();
        QVERIFY(ZalozAdresarZavodu(d, id));
        QVERIFY(QFile::exists(adresar + "los1.dat"));
    }

    void selhanaKopieNenechaAdresar() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Velká cena"));
        Databaze::odpojVse();
        QVERIFY(QDir(d.cestaEmpty()).removeRecursively());
        QVERIFY(!ZalozAdresarZavodu(d, id));
        QVERIFY(!QDir(d.cestaZavody() + NazevAdresareZavodu(id)).exists());
    }

    void odstranZavod() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Velká cena"));
        const int zustane = VlozZavod(d, parametry("Jiné"));
        QVERIFY(ZalozAdresarZavodu(d, id));
        QVERIFY(ZalozAdresarZavodu(d, zustane));
        const QString adresar = d.cestaZavody() + NazevAdresareZavodu(id);
        // A connection on the meet must not keep its files.
        QVERIFY(Databaze::maTabulku(adresar, "Prihlasky"));
        QFile los(adresar + "los3.dat");
        QVERIFY(los.open(QIODevice::WriteOnly));
        los.close();
        OdstranZavod(d, id, NazevAdresareZavodu(id));
        QVERIFY(!QDir(adresar).exists());
        QCOMPARE(pocetZavodu(d), 1);
        QVERIFY(QDir(d.cestaZavody() + NazevAdresareZavodu(zustane)).exists());
        // A meet whose directory is already gone is deleted all the same.
        QVERIFY(QDir(d.cestaZavody() + NazevAdresareZavodu(zustane)).removeRecursively());
        OdstranZavod(d, zustane, NazevAdresareZavodu(zustane));
        QCOMPARE(pocetZavodu(d), 0);
    }

    // Deleting never reaches outside the meets register, whatever Adresar holds.
    void odstranZavodNeopustiRegistr_data() {
        QTest::addColumn<QString>("adresar");
        QTest::newRow("prazdny") << "";
        QTest::newRow("nadrazeny") << "../Obecne/";
        QTest::newRow("absolutni") << "/tmp/";
    }
    void odstranZavodNeopustiRegistr() {
        QFETCH(QString, adresar);
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = VlozZavod(d, parametry("Velká cena"));
        Dotaz::proved(d.cestaZavody(), "UPDATE Zavody SET Adresar = :a WHERE ID = :id",
                      {{"a", adresar}, {"id", id}});
        OdstranZavod(d, id, adresar);
        QCOMPARE(pocetZavodu(d), 0);
        QVERIFY(QDir(d.cestaObecne()).exists());
        QVERIFY(!QDir(d.cestaObecne()).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(d.cestaZavody()).exists());
    }

    void otevriAZavri() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ParametryZavodu p = parametry("Velká cena");
        p.pocetDesMist = 3;
        const int id = VlozZavod(d, p);
        QVERIFY(ZalozAdresarZavodu(d, id));
        QVERIFY(d.otevriZavod(id, true));
        QCOMPARE(d.cestaZavodu(), d.cestaZavody() + NazevAdresareZavodu(id));
        QCOMPARE(d.desetinnaMista(), 3);
        QVERIFY(d.automUpravaCasu());
        QCOMPARE(d.zavod().datumKonani(), QString("17.09. - 19.09.2002"));
        d.zavriZavod();
        QVERIFY(d.cestaZavodu().isEmpty());
        QCOMPARE(d.desetinnaMista(), 2);
        QVERIFY(d.automUpravaCasu());
        QVERIFY(!d.otevriZavod(id + 100));
    }

    void napoveda_data() {
        QTest::addColumn<bool>("existuje");
        QTest::addColumn<bool>("otevreno");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("otevrena") << true << true << "";
        QTest::newRow("chybi") << false << true << "Nepodařilo se najít soubor s nápovědou!";
        QTest::newRow("neotevre se")
            << true << false << "Nepodařilo se otevřít soubor s nápovědou!";
    }
    void napoveda() {
        QFETCH(bool, existuje);
        QFETCH(bool, otevreno);
        QFETCH(QString, chyba);
        DocasnyProgram prog;
        TData& d = prog.data();
        const QString soubor = d.cestaProgramu() + "help.htm";
        QVERIFY(QFile::exists(soubor));
        if (!existuje)
            QVERIFY(QFile::remove(soubor));
        QList<QUrl> otevrene;
        auto predchozi = Otevirani::nastavOtviratko([&](const QUrl& u) {
            otevrene << u;
            return otevreno;
        });
        QCOMPARE(Otevirani::otevriNapovedu(soubor), chyba);
        Otevirani::nastavOtviratko(predchozi);
        if (existuje)
            QCOMPARE(otevrene, QList<QUrl>{QUrl::fromLocalFile(soubor)});
        else
            QVERIFY(otevrene.isEmpty());
    }

    void odkaz_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("adresa");
        QTest::newRow("bez schematu") << "www.zelvon.example"
                                      << "http://www.zelvon.example";
        QTest::newRow("se schematem") << "https://zelvon.example/"
                                      << "https://zelvon.example/";
        QTest::newRow("prazdny") << ""
                                 << "";
    }
    void odkaz() {
        QFETCH(QString, text);
        QFETCH(QString, adresa);
        QList<QUrl> otevrene;
        auto predchozi = Otevirani::nastavOtviratko([&](const QUrl& u) {
            otevrene << u;
            return true;
        });
        const bool ok = Otevirani::otevriOdkaz(text);
        Otevirani::nastavOtviratko(predchozi);
        QCOMPARE(ok, !adresa.isEmpty());
        QCOMPARE(otevrene.isEmpty(), adresa.isEmpty());
        if (!adresa.isEmpty())
            QCOMPARE(otevrene[0], QUrl(adresa));
    }
};

ZELVON_TEST_MAIN(TestZavody)
#include "test_zavody.moc"
