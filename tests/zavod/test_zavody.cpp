/*
 * Qt Test cases for the meets register functions outside any window. They cover default
 * parameters, nation codes, and how old register and meet databases gain new columns. They cover
 * ZalozZavod copying the Empty template into a new Zav directory, its full rollback when any step
 * fails, and cleanup after an interrupted creation. Also covered are the duplicate check, editing,
 * deleting, opening and closing, and opening a link. Databaze::odpojVse or prog.ukonci comes
 * before files are changed behind the data module, so the next prog.data() starts afresh on disk.
 */
#include "TestProstredi.h"
#include "store/Adresare.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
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
        // Only the name and the days 2002-09-17 to 2002-09-19 are set; every other field keeps
        // ParametryZavodu's own default.
        ParametryZavodu p;
        p.nazev = nazev;
        p.datumOd = QDate(2002, 9, 17);
        p.datumDo = QDate(2002, 9, 19);
        return p;
    }
    // Counts rows of the Zavody table in the register, read straight from its directory.
    static int pocetZavodu(TData& d) {
        return Dotaz::hodnota(d.cestaZavody(), "SELECT COUNT(*) FROM Zavody").toInt();
    }
    // Sorted names of user tables, leaving out SQLite's own (such as sqlite_sequence from
    // AUTOINCREMENT), so two databases can be compared by schema.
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
        // The one date given fills both the first and the last day.
        const ParametryZavodu p = VychoziParametryZavodu(QDate(2026, 3, 14));
        QCOMPARE(p.nazev, QString("Nové závody"));
        QCOMPARE(p.datumOd, QDate(2026, 3, 14));
        QCOMPARE(p.datumDo, QDate(2026, 3, 14));
        QCOMPARE(p.delkaBazenu, 25);
        QCOMPARE(p.pocetDrah, 6);
        QCOMPARE(p.pocetDesMist, 2);
        QCOMPARE(p.prednostRocniku, 0);
        QCOMPARE(p.misto, QString());
        QCOMPARE(p.stat, QString("CZE"));
    }

    void kodStatu_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kod");
        // KodStatu trims and upper-cases, then accepts only three ASCII letters; wrong lengths,
        // digits, accented letters or empty text give an empty code.
        QTest::newRow("velká") << "CZE"
                               << "CZE";
        QTest::newRow("malá a mezery") << " svk "
                                       << "SVK";
        QTest::newRow("krátký") << "CZ"
                                << "";
        QTest::newRow("dlouhý") << "CZEC"
                                << "";
        QTest::newRow("číslice") << "C2E"
                                 << "";
        QTest::newRow("diakritika") << "ČZE"
                                    << "";
        QTest::newRow("prázdný") << ""
                                 << "";
    }
    void kodStatu() {
        QFETCH(QString, text);
        QFETCH(QString, kod);
        QCOMPARE(KodStatu(text), kod);
    }

    // A meets register from before the place and the nation: opened, it gains both columns
    // with their defaults, and every row and value it had stays.
    void starsiRegistrDostaneNoveSloupce() {
        DocasnyProgram prog;
        const QString zavody = prog.cesta() + "Zavody/";
        QVERIFY(QDir().mkpath(zavody));
        // An old register is built by hand, with no Misto, Stat or PrvniDrahaCasomiry columns.
        // Disconnecting afterwards makes the data module open it afresh.
        Databaze::zalozDatabazi(zavody);
        Dotaz::proved(zavody, "CREATE TABLE Zavody (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "NazevZavodu TEXT, DatumOd TEXT, DatumDo TEXT, DelkaBazenu INTEGER, "
                              "PocetDrah INTEGER, PocetDesMist INTEGER, TypDoplNahr INTEGER, "
                              "Adresar TEXT)");
        Dotaz::proved(zavody, "INSERT INTO Zavody VALUES (7, 'Stará cena', '2019-05-04', "
                              "'2019-05-05', 50, 8, 2, 1, 'Zav007/')");
        Dotaz::proved(zavody, "INSERT INTO Zavody VALUES (9, 'Zimní', '2020-01-11', "
                              "'2020-01-11', 25, 6, 3, 0, 'Zav009/')");
        Databaze::odpojVse();

        // The first prog.data() opens the register and adds the missing columns.
        TData& d = prog.data();
        QCOMPARE(pocetZavodu(d), 2);
        Dotaz q(d.cestaZavody(), "SELECT * FROM Zavody ORDER BY ID");
        q.otevri();
        QCOMPARE(q.cislo("ID"), 7);
        QCOMPARE(q.text("NazevZavodu"), QString("Stará cena"));
        QCOMPARE(q.datum("DatumDo"), QDate(2019, 5, 5));
        QCOMPARE(q.cislo("DelkaBazenu"), 50);
        QCOMPARE(q.cislo("PocetDrah"), 8);
        QCOMPARE(q.cislo("TypDoplNahr"), 1);
        QCOMPARE(q.text("Adresar"), QString("Zav007/"));
        // The added columns fill old rows with their defaults: empty place, CZE, and -1 for the
        // first timing lane.
        QCOMPARE(q.text("Misto"), QString());
        QCOMPARE(q.text("Stat"), QString("CZE"));
        QCOMPARE(q.cislo("PrvniDrahaCasomiry"), -1);
        QVERIFY(q.dalsi());
        QCOMPARE(q.text("NazevZavodu"), QString("Zimní"));
        QCOMPARE(q.cislo("PocetDesMist"), 3);
        QCOMPARE(q.text("Stat"), QString("CZE"));

        // The new columns take values and keep them across another opening.
        ParametryZavodu p = parametry("Stará cena");
        p.misto = "Ústí nad Labem";
        p.stat = "SVK";
        UpravZavod(d, 7, p);
        // The program is ended so the edited values are read back from disk through a new opening.
        prog.ukonci();
        const std::optional<OtevrenyZavod> z = NactiZavod(prog.data().cestaZavody(), 7);
        QVERIFY(z.has_value());
        QCOMPARE(z->misto, QString("Ústí nad Labem"));
        QCOMPARE(z->stat, QString("SVK"));
        QCOMPARE(pocetZavodu(prog.data()), 2);
    }

    // A meet (and a meet template) from before the typed time of an adjusted result: opened,
    // its entries gain the empty column, and every row and value they had stays.
    void starsiZavodDostaneNoveSloupce() {
        DocasnyProgram prog;
        const int id = ZalozZavod(prog.data(), parametry("Stará cena"));
        const QString adresar = prog.data().cestaZavody() + NazevAdresareZavodu(id);
        const QString empty = prog.data().cestaEmpty();
        // Lists the columns of Prihlasky in the database of the given directory.
        const auto sloupce = [](const QString& a) {
            Dotaz q(a, "SELECT name FROM pragma_table_info('Prihlasky')");
            q.otevri();
            QStringList t;
            for (bool je = q.prvni(); je; je = q.dalsi())
                t << q.text("name");
            return t;
        };
        QVERIFY(sloupce(adresar).contains("ZadanyCas"));
        QVERIFY(sloupce(empty).contains("ZadanyCas"));
        // Dropping ZadanyCas from both the meet and the template recreates the older layout.
        for (const QString& a : {adresar, empty})
            Dotaz::proved(a, "ALTER TABLE Prihlasky DROP COLUMN ZadanyCas");
        // One entry is inserted so the test can show that the upgrade keeps rows.
        Dotaz::proved(adresar, "INSERT INTO Prihlasky (ID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, "
                               "VyslRozlos, RozpDiscID, VyslCas) VALUES (5, 1, 'Novák', 'Jan', "
                               "'1990', 61.5, 'Z', 1, 60.25)");
        prog.ukonci();

        TData& d = prog.data();
        // After the restart the template has the column again. The meet gains it only when
        // otevriZavod opens it.
        QVERIFY(sloupce(empty).contains("ZadanyCas"));
        QVERIFY(!sloupce(adresar).contains("ZadanyCas"));
        QVERIFY(d.otevriZavod(id));
        QVERIFY(sloupce(adresar).contains("ZadanyCas"));
        Dotaz q(adresar, "SELECT * FROM Prihlasky");
        q.otevri();
        QCOMPARE(q.pocet(), 1);
        QCOMPARE(q.cislo("ID"), 5);
        QCOMPARE(q.text("Prijmeni"), QString("Novák"));
        QCOMPARE(q.desetinne("VyslCas"), 60.25);
        // Rows that predate the column get NULL in it.
        QVERIFY(q.hodnota("ZadanyCas").isNull());
        // Opened again, nothing more is added.
        d.zavriZavod();
        QVERIFY(d.otevriZavod(id));
        // The column appears exactly once, so a second opening does not repeat the change.
        QCOMPARE(sloupce(adresar).count("ZadanyCas"), 1);
    }

    void radekAAdresarVJedneTransakci() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int prvni = ZalozZavod(d, parametry("První"));
        const int druhy = ZalozZavod(d, parametry("Druhé"));
        QVERIFY(druhy > prvni);
        // The row's Adresar holds the same name that NazevAdresareZavodu gives for its id.
        QCOMPARE(Dotaz::hodnota(d.cestaZavody(), "SELECT Adresar FROM Zavody WHERE ID = :id",
                                {{"id", druhy}})
                     .toString(),
                 NazevAdresareZavodu(druhy));
        // The padding is a minimum of three digits, and longer ids are not cut, so 1234 gives
        // Zav1234/.
        QCOMPARE(NazevAdresareZavodu(12), QString("Zav012/"));
        QCOMPARE(NazevAdresareZavodu(123), QString("Zav123/"));
        QCOMPARE(NazevAdresareZavodu(1234), QString("Zav1234/"));
    }

    // Storing the directory name fails: the row must not stay behind without it, or the
    // user could never create the meet again (the duplicate check would refuse it); nor
    // does a directory.
    void selhaniAdresareNenechaRadek() {
        DocasnyProgram prog;
        TData& d = prog.data();
        // The trigger fires only on an UPDATE of Adresar. The row is therefore inserted first and
        // gets its directory name in a later update, and the whole creation must roll back.
        Dotaz::proved(d.cestaZavody(),
                      "CREATE TRIGGER zadnyAdresar BEFORE UPDATE OF Adresar ON "
                      "Zavody BEGIN SELECT RAISE(ABORT, 'adresář nelze uložit'); END");
        QVERIFY_THROWS_EXCEPTION(ChybaDb, ZalozZavod(d, parametry("Velká cena")));
        QCOMPARE(pocetZavodu(d), 0);
        QVERIFY(QDir(d.cestaZavody())
                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
        Dotaz::proved(d.cestaZavody(), "DROP TRIGGER zadnyAdresar");
        // The duplicate check finds nothing, so the meet can be created again once the trigger is
        // gone.
        QVERIFY(!ExistujeZavod(d, "Velká cena", QDate(2002, 9, 17), QDate(2002, 9, 19), -1));
        QVERIFY(ZalozZavod(d, parametry("Velká cena")) > 0);
        QCOMPARE(pocetZavodu(d), 1);
    }

    void existujeZavod_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<int>("posunOd");
        QTest::addColumn<int>("posunDo");
        QTest::addColumn<bool>("vynechatSeba");
        QTest::addColumn<bool>("existuje");
        // The stored meet is "Plavecké ZÁVODY" on the usual days; a second meet, "žluťoučký kůň
        // jiný", is stored beside it. The rows show that the name matches whole and regardless of
        // case, and that a trailing space is not trimmed. Both days must match, and the row whose
        // id is passed is left out.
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
        const int id = ZalozZavod(d, parametry("Plavecké ZÁVODY"));
        ZalozZavod(d, parametry("žluťoučký kůň jiný"));
        // A shift of 1 moves that day to the 18th or the 20th, and the meet is no longer a
        // duplicate.
        const QDate od = QDate(2002, 9, 17).addDays(posunOd);
        const QDate doDne = QDate(2002, 9, 19).addDays(posunDo);
        QCOMPARE(ExistujeZavod(d, nazev, od, doDne, vynechatSeba ? id : -1), existuje);
    }

    void ceskaPismenaBezOhleduNaVelikost() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZalozZavod(d, parametry("žluťoučký kůň"));
        // Upper and lower case compare equal for Czech letters too, not only for ASCII.
        QVERIFY(ExistujeZavod(d, "ŽLUŤOUČKÝ KŮŇ", QDate(2002, 9, 17), QDate(2002, 9, 19), -1));
    }

    void upravZavod() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = ZalozZavod(d, parametry("Velká cena"));
        const int jiny = ZalozZavod(d, parametry("Jiné"));
        ParametryZavodu p = parametry("Malá cena");
        p.delkaBazenu = 50;
        p.pocetDrah = 10;
        p.pocetDesMist = 3;
        p.prednostRocniku = 1;
        p.misto = "Praha";
        p.stat = "SVK";
        UpravZavod(d, id, p);
        Dotaz q(d.cestaZavody(), "SELECT * FROM Zavody WHERE ID = :id");
        q("id", id).otevri();
        QCOMPARE(q.text("NazevZavodu"), QString("Malá cena"));
        QCOMPARE(q.cislo("DelkaBazenu"), 50);
        QCOMPARE(q.cislo("PocetDrah"), 10);
        QCOMPARE(q.cislo("PocetDesMist"), 3);
        // TypDoplNahr is expected to carry the prednostRocniku set above.
        QCOMPARE(q.cislo("TypDoplNahr"), 1);
        // Editing leaves the stored directory name as it was.
        QCOMPARE(q.text("Adresar"), NazevAdresareZavodu(id));
        QCOMPARE(q.text("Misto"), QString("Praha"));
        QCOMPARE(q.text("Stat"), QString("SVK"));
        // Binding the other id and re-running shows the second meet was not touched.
        q("id", jiny).znovu();
        QCOMPARE(q.text("NazevZavodu"), QString("Jiné"));
    }

    void zalozZavodKopirujeEmpty() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = ZalozZavod(d, parametry("Velká cena"));
        const QString adresar = d.cestaZavody() + NazevAdresareZavodu(id);
        QVERIFY(QDir(adresar).exists());
        // The template must hold files, or the comparison below would pass on two empty lists.
        QStringList prazdne = QDir(d.cestaEmpty()).entryList(QDir::Files);
        QVERIFY(!prazdne.isEmpty());
        // Nothing of the construction stays: no mark, no temporary directory.
        QCOMPARE(QDir(adresar).entryList(QDir::Files | QDir::Hidden), prazdne);
        // chopped(1) drops the trailing slash because entryList gives bare names. Exactly one
        // directory, hidden ones included, means no .novy- folder stays.
        QCOMPARE(QDir(d.cestaZavody()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{NazevAdresareZavodu(id).chopped(1)});
        QVERIFY(!tabulky(d.cestaEmpty()).isEmpty());
        // The new meet has the template's tables.
        QCOMPARE(tabulky(adresar), tabulky(d.cestaEmpty()));
    }

    // Whatever step fails, neither the row nor a directory stays behind.
    void selhaniNenechaNic_data() {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("bez sablony") << "sablona";
        QTest::newRow("cizi adresar") << "cizi";
        QTest::newRow("radek") << "radek";
    }
    void selhaniNenechaNic() {
        QFETCH(QString, pripad);
        DocasnyProgram prog;
        TData& d = prog.data();
        if (pripad == "sablona") {
            // Connections are dropped before the template is removed, so nothing holds its files.
            Databaze::odpojVse();
            QVERIFY(QDir(d.cestaEmpty()).removeRecursively());
            QVERIFY_THROWS_EXCEPTION(ChybaAdresareZavodu, ZalozZavod(d, parametry("Velká cena")));
        } else if (pripad == "cizi") {
            // A directory of the next meet's name that is not ours is never taken over.
            QVERIFY(QDir().mkpath(d.cestaZavody() + "Zav001"));
            QFile cizi(d.cestaZavody() + "Zav001/cizi.txt");
            QVERIFY(cizi.open(QIODevice::WriteOnly));
            cizi.close();
            try {
                ZalozZavod(d, parametry("Velká cena"));
                QFAIL("závody vznikly");
            } catch (const ChybaAdresareZavodu& e) {
                QVERIFY2(e.zprava().contains("Zav001"), qPrintable(e.zprava()));
            }
            QVERIFY(QFile::exists(d.cestaZavody() + "Zav001/cizi.txt"));
            // The folder is removed so the shared check below, that no directories remain,
            // applies.
            QVERIFY(QDir(d.cestaZavody() + "Zav001").removeRecursively());
        } else {
            // This trigger aborts the INSERT itself, so the failure comes before any row exists.
            Dotaz::proved(d.cestaZavody(), "CREATE TRIGGER zadnyRadek BEFORE INSERT ON Zavody "
                                           "BEGIN SELECT RAISE(ABORT, 'nelze'); END");
            QVERIFY_THROWS_EXCEPTION(ChybaDb, ZalozZavod(d, parametry("Velká cena")));
        }
        // Whichever case ran, no row and no directory remain, hidden ones included.
        QCOMPARE(pocetZavodu(d), 0);
        QVERIFY(QDir(d.cestaZavody())
                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    }

    // What an interrupted creation leaves is cleared at the next start; complete meets and
    // directories that are not ours stay.
    void uklidPoPreruseni() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int hotovy = ZalozZavod(d, parametry("Hotové"));
        const int bezZnacky = ZalozZavod(d, parametry("Bez značky"));
        const QString registr = d.cestaZavody();
        // The program is ended so the next prog.data() is a fresh start, which runs the cleanup.
        prog.ukonci();
        auto vytvor = [](const QString& soubor) {
            QFile f(soubor);
            return f.open(QIODevice::WriteOnly);
        };
        // Still under construction.
        QVERIFY(QDir().mkpath(registr + ".novy-Zav007"));
        QVERIFY(vytvor(registr + ".novy-Zav007/zelvon.db"));
        // Renamed into place, its row never stored.
        QVERIFY(QDir().mkpath(registr + "Zav008"));
        QVERIFY(vytvor(registr + "Zav008/zelvon.db"));
        QVERIFY(vytvor(registr + "Zav008/.zaklada-se"));
        // Its row stored, the mark not yet removed.
        const QString hotovyAdr = registr + NazevAdresareZavodu(hotovy);
        // The meet has a stored row and still carries the mark, so only the mark is removed and
        // the directory stays.
        QVERIFY(vytvor(hotovyAdr + ".zaklada-se"));
        // Not ours: no mark.
        QVERIFY(QDir().mkpath(registr + "Zav009"));
        QVERIFY(vytvor(registr + "Zav009/poznamky.txt"));

        TData& znovu = prog.data();
        QVERIFY(!QDir(registr + ".novy-Zav007").exists());
        QVERIFY(!QDir(registr + "Zav008").exists());
        QVERIFY(!QFile::exists(hotovyAdr + ".zaklada-se"));
        QVERIFY(QFile::exists(hotovyAdr + "zelvon.db"));
        QVERIFY(QFile::exists(registr + "Zav009/poznamky.txt"));
        // Both complete meets still open after the cleanup, whether or not one carried a mark.
        QVERIFY(znovu.otevriZavod(hotovy));
        znovu.zavriZavod();
        QVERIFY(znovu.otevriZavod(bezZnacky));
    }

    // A meet whose directory or database is missing or foreign is refused in Czech, naming
    // the place; a missing database is never created empty.
    void poskozenyAdresarZavodu_data() {
        QTest::addColumn<QString>("pripad");
        QTest::addColumn<QString>("text");
        // Each text is a fragment of the error. %1 is the native, cleaned meet path, or that path
        // followed by /zelvon.db.
        QTest::newRow("bez adresare") << "adresar"
                                      << "adresář závodů „%1“ neexistuje.";
        QTest::newRow("bez databaze") << "databaze"
                                      << "v adresáři závodů „%1“ chybí databáze";
        QTest::newRow("cizi databaze") << "cizi"
                                       << "není databází závodů (chybí tabulka";
    }
    void poskozenyAdresarZavodu() {
        QFETCH(QString, pripad);
        QFETCH(QString, text);
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = ZalozZavod(d, parametry("Velká cena"));
        const QString adresar = d.cestaZavody() + NazevAdresareZavodu(id);
        // Connections are dropped before files are removed under them.
        Databaze::odpojVse();
        if (pripad == "adresar") {
            QVERIFY(QDir(adresar).removeRecursively());
        } else {
            QVERIFY(QFile::remove(adresar + "zelvon.db"));
            if (pripad == "cizi")
                QVERIFY(QFile::copy(d.cestaObecne() + "zelvon.db", adresar + "zelvon.db"));
        }
        try {
            d.otevriZavod(id);
            QFAIL("závody se otevřely");
        } catch (const ChybaDb& e) {
            QVERIFY2(e.zprava().startsWith("Závody „Velká cena“ nelze otevřít: "),
                     qPrintable(e.zprava()));
            // cleanPath drops the trailing slash, so the message is matched whether it names the
            // folder or the file inside it.
            const QString nativni = QDir::toNativeSeparators(QDir::cleanPath(adresar));
            QVERIFY2(e.zprava().contains(text.arg(nativni)) ||
                         e.zprava().contains(text.arg(nativni + "/zelvon.db")),
                     qPrintable(e.zprava()));
        }
        // A refused opening leaves no meet open.
        QVERIFY(!d.zavodOtevren());
        // The file exists only where the test copied it in; a missing database is not created by
        // the attempt to open.
        QCOMPARE(QFile::exists(adresar + "zelvon.db"), pripad == "cizi");
    }

    void odstranZavod() {
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = ZalozZavod(d, parametry("Velká cena"));
        const int zustane = ZalozZavod(d, parametry("Jiné"));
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
        // The row is removed even though there is no directory left to delete.
        OdstranZavod(d, zustane, NazevAdresareZavodu(zustane));
        QCOMPARE(pocetZavodu(d), 0);
    }

    // Deleting never reaches outside the meets register, whatever Adresar holds.
    void odstranZavodNeopustiRegistr_data() {
        QTest::addColumn<QString>("adresar");
        // Whatever the stored Adresar is (empty, a parent path or an absolute path), the row is
        // removed, Obecne keeps its files and the register folder stays.
        QTest::newRow("prazdny") << "";
        QTest::newRow("nadrazeny") << "../Obecne/";
        QTest::newRow("absolutni") << "/tmp/";
    }
    void odstranZavodNeopustiRegistr() {
        QFETCH(QString, adresar);
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = ZalozZavod(d, parametry("Velká cena"));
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
        const int id = ZalozZavod(d, p);
        // The second argument turns on automatic time adjustment. It stays on after closing, while
        // the decimal places go back to 2.
        QVERIFY(d.otevriZavod(id, true));
        QCOMPARE(d.cestaZavodu(), d.cestaZavody() + NazevAdresareZavodu(id));
        QCOMPARE(d.desetinnaMista(), 3);
        QVERIFY(d.automUpravaCasu());
        QCOMPARE(d.zavod().datumKonani(), QString("17.09. - 19.09.2002"));
        d.zavriZavod();
        QVERIFY(d.cestaZavodu().isEmpty());
        QCOMPARE(d.desetinnaMista(), 2);
        QVERIFY(d.automUpravaCasu());
        // An id with no row gives false.
        QVERIFY(!d.otevriZavod(id + 100));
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
        // nastavOtviratko swaps in a URL opener and returns the previous one. The fake records
        // each URL and reports success, and the previous opener is restored right after the call.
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
