/*
 * Tests Vzory, which keeps schedule templates as a row in RDList (ID, Nazev, FileName) in the
 * discipline list database plus a table named RD followed by the ID in at least three digits,
 * holding a copy of a source schedule table. The helper novy takes the next confirmed name, calls
 * ZalozVzor with the empty schedule as the default source, and passes the outcome to Zpravy::ukaz,
 * returning the new ID only when that returns true. ZachytZpravy captures what would be shown, so
 * tests can check which messages appeared. The cases cover unique names, table naming, copying,
 * leaving nothing behind on failure, leftovers cleared at restart, and removal.
 */
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "programme/Vzory.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QtTest>

namespace {

// The names the user confirms, one for each new template.
struct Jmena {
    // novy consumes one answer per call with takeFirst, so the list needs one name for each call.
    QStringList odpovedi;
};

} // namespace

// Creating, finding and removing schedule templates.
class TestVzory : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData& data() { return m_program->data(); }

    // The next name's template from the empty schedule; its outcome shown as the window
    // shows it.
    int novy(Jmena& j, const QString& zdrojAdresar = {}, const QString& zdroj = "RozpisDisciplin") {
        const Vzory::Zalozeni z =
            Vzory::ZalozVzor(data(), j.odpovedi.takeFirst(),
                             zdrojAdresar.isEmpty() ? data().cestaEmpty() : zdrojAdresar, zdroj);
        return Zpravy::ukaz(z.vysledek) ? z.id : 0;
    }

private slots:
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    void cleanup() { m_program.reset(); }

    void prvniVzor() {
        ZachytZpravy zpravy;
        Jmena j{{"Přebor kraje"}};
        QCOMPARE(novy(j), 1);
        // A successful creation shows no message.
        QVERIFY(zpravy.zaznamy.isEmpty());
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|Přebor kraje|RD001"});
        QVERIFY(Databaze::maTabulku(data().cestaDiscList(), "RD001"));
        QCOMPARE(Dotaz::hodnota(data().cestaDiscList(), "SELECT COUNT(*) FROM RD001").toInt(), 0);
        const auto vzor = Vzory::NajdiVzor(data(), 1);
        QVERIFY(vzor);
        QCOMPARE(vzor->nazev, QStringLiteral("Přebor kraje"));
        QCOMPARE(vzor->fileName, QStringLiteral("RD001"));
        // Only ID 1 exists, so a lookup of 2 finds nothing.
        QVERIFY(!Vzory::NajdiVzor(data(), 2));
    }

    // A taken name, letter case ignored, is refused with its warning and stores nothing.
    void stejneJmeno_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("stejné") << "Přebor kraje";
        QTest::newRow("malá písmena") << "přebor kraje";
        QTest::newRow("velká písmena i česká") << "PŘEBOR KRAJE";
    }
    void stejneJmeno() {
        QFETCH(QString, jmeno);
        ZachytZpravy zpravy;
        Jmena prvni{{"Přebor kraje"}};
        QCOMPARE(novy(prvni), 1);
        const Vzory::Zalozeni z =
            Vzory::ZalozVzor(data(), jmeno, data().cestaEmpty(), "RozpisDisciplin");
        // ZalozVzor itself shows nothing; messages reach the capture only through Zpravy::ukaz,
        // which this path skips, so the capture stays empty.
        QVERIFY(z.vysledek.selhalo());
        QCOMPARE(z.id, 0);
        QCOMPARE(z.vysledek.texty(), QStringList{Vzory::Texty::StejneJmeno});
        QCOMPARE(z.vysledek.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
        QVERIFY(zpravy.zaznamy.isEmpty());
        // KontrolaJmena gives the same warning text without creating anything.
        QCOMPARE(Vzory::KontrolaJmena(data(), jmeno).texty(),
                 QStringList{Vzory::Texty::StejneJmeno});
        QVERIFY(Vzory::KontrolaJmena(data(), "Zimní pohár").hotovo());
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|Přebor kraje|RD001"});
    }

    void apostrof() {
        ZachytZpravy zpravy;
        Jmena j{{"O'Brienův pohár"}};
        QCOMPARE(novy(j), 1);
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|O'Brienův pohár|RD001"});
        // The apostrophe is stored as typed and still matches regardless of case.
        QVERIFY(Vzory::JmenoExistuje(data(), "o'brienův POHÁR"));
    }

    void nazevTabulky_data() {
        QTest::addColumn<int>("predchoziId");
        QTest::addColumn<QString>("tabulka");
        // The new ID follows the existing row's ID, and the table number is padded to three
        // digits: 12 gives RD012, while 1000 gives RD1000.
        QTest::newRow("RD012") << 11 << "RD012";
        QTest::newRow("RD999") << 998 << "RD999";
        QTest::newRow("RD1000") << 999 << "RD1000";
    }
    void nazevTabulky() {
        QFETCH(int, predchoziId);
        QFETCH(QString, tabulka);
        ZachytZpravy zpravy;
        Dotaz::proved(data().cestaDiscList(),
                      "INSERT INTO RDList (ID, Nazev, FileName) VALUES (:id, 'Starý', 'RDX')",
                      {{"id", predchoziId}});
        Jmena j{{"Nový"}};
        QCOMPARE(novy(j), predchoziId + 1);
        QCOMPARE(Vzory::NajdiVzor(data(), predchoziId + 1)->fileName, tabulka);
        QVERIFY(Databaze::maTabulku(data().cestaDiscList(), tabulka));
    }

    void doVzoruKopirujeRozpis() {
        ZachytZpravy zpravy;
        const int disc = Fixture::pridejDisciplinu(data(), 100, 1);
        const int kat = Fixture::pridejKategorii(data(), "Žáci", 3, 2000);
        Fixture::zalozZavod(data());
        Fixture::Udalost u;
        u.disciplinaId = disc;
        u.kategorieId = kat;
        // A limit and a draw value set on both events, the second also skipped, so the copy can be
        // compared column by column.
        u.casLimit = 105.5;
        u.rozlosovani = 3;
        Fixture::pridejUdalost(data(), u);
        u.vynechat = true;
        Fixture::pridejUdalost(data(), u);

        Jmena j{{"Z mítinku"}};
        // The meet's schedule is the source here instead of the empty one.
        const int id = novy(j, data().cestaZavodu());
        QCOMPARE(id, 1);
        const QString sql = "SELECT ID, DisciplinaID, CasLimit, Rozlosovani, Vynechat FROM %1 "
                            "ORDER BY ID";
        Dotaz zavod(data().cestaZavodu(), sql.arg("RozpisDisciplin"));
        Dotaz vzor(data().cestaDiscList(), sql.arg("RD001"));
        zavod.otevri();
        vzor.otevri();
        QCOMPARE(vzor.pocet(), 2);
        // Both queries advance together, and every field of each meet row is compared with the
        // template row.
        for (; !zavod.konec(); zavod.dalsi(), vzor.dalsi())
            for (const QString& pole : zavod.pole())
                QCOMPARE(vzor.hodnota(pole), zavod.hodnota(pole));
    }

    void chybejiciZdrojNezanechaRadek() {
        ZachytZpravy zpravy;
        Jmena j{{"Nic"}};
        // A source table that does not exist ends with NevytvorenaTabulka and no RDList row.
        QCOMPARE(novy(j, data().cestaEmpty(), "NeniTakova"), 0);
        QCOMPARE(zpravy.texty(), QStringList{Vzory::Texty::NevytvorenaTabulka});
        QVERIFY(Fixture::seznamVzoru(data()).isEmpty());
    }

    // A failing step leaves nothing of the template: no row, no table, the name free.
    void selhaniNenechaNic_data() {
        QTest::addColumn<QString>("spoustec");
        QTest::addColumn<QString>("text");
        // Aborting the insert into RDList gives NevytvorenRadek; aborting the later update that
        // writes FileName gives NevytvorenSoubor.
        QTest::newRow("radek") << "BEFORE INSERT ON RDList" << Vzory::Texty::NevytvorenRadek;
        QTest::newRow("nazev tabulky")
            << "BEFORE UPDATE OF FileName ON RDList" << Vzory::Texty::NevytvorenSoubor;
    }
    void selhaniNenechaNic() {
        QFETCH(QString, spoustec);
        QFETCH(QString, text);
        ZachytZpravy zpravy;
        Dotaz::proved(
            data().cestaDiscList(),
            QString("CREATE TRIGGER zadny %1 BEGIN SELECT RAISE(ABORT, 'ne'); END").arg(spoustec));
        Jmena j{{"Jaro"}};
        QCOMPARE(novy(j), 0);
        QCOMPARE(zpravy.texty(), QStringList{text});
        QVERIFY(Fixture::seznamVzoru(data()).isEmpty());
        QVERIFY(!Databaze::maTabulku(data().cestaDiscList(), "RD001"));
        // With the trigger gone the same name succeeds as ID 1, showing that the failed attempt
        // left no row, table or name behind.
        Dotaz::proved(data().cestaDiscList(), "DROP TRIGGER zadny");
        Jmena k{{"Jaro"}};
        QCOMPARE(novy(k), 1);
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|Jaro|RD001"});
    }

    // Left by an interrupted creation of an older version: a row without its table goes at
    // the next start, so its name is free again; a table without its row is replaced by the
    // next template of its number.
    void pozustatkyPreruseni() {
        ZachytZpravy zpravy;
        Jmena j{{"Celý"}};
        QCOMPARE(novy(j), 1);
        // Leftovers: row 2 names a missing table, row 3 has no FileName, and table RD004 has no
        // row.
        Dotaz::proved(
            data().cestaDiscList(),
            "INSERT INTO RDList (ID, Nazev, FileName) VALUES (2, 'Bez tabulky', 'RD002')");
        Dotaz::proved(data().cestaDiscList(),
                      "INSERT INTO RDList (ID, Nazev) VALUES (3, 'Bez jména tabulky')");
        Dotaz::proved(data().cestaDiscList(), "CREATE TABLE RD004 (Stare INTEGER)");
        Dotaz::proved(data().cestaDiscList(), "INSERT INTO RD004 VALUES (1)");
        // ukonci runs the end-of-run handling, after which the list holds only the complete
        // template.
        m_program->ukonci();
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|Celý|RD001"});
        QVERIFY(!Vzory::JmenoExistuje(data(), "Bez tabulky"));
        Jmena k{{"Nový"}};
        // The next template gets ID 4, and the old RD004 with its row is replaced by an empty
        // copy.
        QCOMPARE(novy(k), 4);
        QCOMPARE(Dotaz::hodnota(data().cestaDiscList(), "SELECT COUNT(*) FROM RD004").toInt(), 0);
        QVERIFY(Databaze::maTabulku(data().cestaDiscList(), "RD001"));
    }

    // Removing a template drops only a template table, whatever its row names.
    void odstraneniNeshodiCiziTabulku_data() {
        QTest::addColumn<QString>("fileName");
        // FileName is set to the list itself, an unrelated table, an SQL command, or letters after
        // the digits.
        QTest::newRow("seznam vzoru") << "RDList";
        QTest::newRow("jina tabulka") << "Cizi";
        QTest::newRow("prikaz") << "RD001; DROP TABLE RDList";
        QTest::newRow("pismena za cisly") << "RD001x";
    }
    void odstraneniNeshodiCiziTabulku() {
        QFETCH(QString, fileName);
        ZachytZpravy zpravy;
        Dotaz::proved(data().cestaDiscList(), "CREATE TABLE Cizi (A INTEGER)");
        Dotaz::proved(data().cestaDiscList(), "CREATE TABLE RD001x (A INTEGER)");
        Jmena j{{"Jaro"}};
        QCOMPARE(novy(j), 1);
        Dotaz::proved(data().cestaDiscList(), "UPDATE RDList SET FileName = :f WHERE ID = 1",
                      {{"f", fileName}});
        Vzory::OdstranVzor(data(), 1);
        QVERIFY(Fixture::seznamVzoru(data()).isEmpty());
        // Only the RDList row goes; none of these tables is dropped, RD001 included, since the row
        // no longer names it.
        for (const char* t : {"RDList", "Cizi", "RD001x", "RD001"})
            QVERIFY2(Databaze::maTabulku(data().cestaDiscList(), t), t);
    }

    void odstraneni() {
        ZachytZpravy zpravy;
        Jmena j{{"A", "B", "C"}};
        novy(j);
        novy(j);
        novy(j);
        // Removing the middle template leaves the other two rows and tables.
        Vzory::OdstranVzor(data(), 2);
        QCOMPARE(Fixture::seznamVzoru(data()), (QStringList{"1|A|RD001", "3|C|RD003"}));
        QVERIFY(!Databaze::maTabulku(data().cestaDiscList(), "RD002"));
        QVERIFY(Databaze::maTabulku(data().cestaDiscList(), "RD003"));
        // A row whose table is already gone is still removed.
        Dotaz::proved(data().cestaDiscList(), "DROP TABLE RD003");
        Vzory::OdstranVzor(data(), 3);
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"1|A|RD001"});
        // A new template does not reuse a removed one's table.
        Jmena k{{"D"}};
        QCOMPARE(novy(k), 4);
    }

    // The window's removal: done with nothing to say, or the engine's failure as its warning
    // with the template still there.
    void odstraneniSHlasenim() {
        ZachytZpravy zpravy;
        Jmena j{{"A", "B"}};
        novy(j);
        novy(j);
        const VysledekOperace v = Vzory::Odstran(data(), 1);
        QVERIFY(v.hotovo());
        QVERIFY(v.hlaseni().isEmpty());
        QCOMPARE(Fixture::seznamVzoru(data()), QStringList{"2|B|RD002"});

        // Without the list of templates (renamed away) the removal fails.
        Dotaz::proved(data().cestaDiscList(), "ALTER TABLE RDList RENAME TO Stare");
        const VysledekOperace chyba = Vzory::Odstran(data(), 2);
        QVERIFY(chyba.selhalo());
        QCOMPARE(chyba.hlaseni().size(), 1);
        QCOMPARE(chyba.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
        const QString text = chyba.hlaseni().first().text;
        QVERIFY2(text.startsWith("Při odstraňování rozpisu disciplín se objevila chyba ("),
                 qPrintable(text));
        QVERIFY(text.endsWith("). Pokud by se tato chyba objevovala častěji, kontaktujte autory "
                              "programu."));
        // The failed removal leaves the template's table in place.
        QVERIFY(Databaze::maTabulku(data().cestaDiscList(), "RD002"));
    }

    // The window's list holds the templates by name in Czech order.
    void seznamPodleNazvu() {
        ZachytZpravy zpravy;
        Jmena j{{"Hory", "Chata", "Brno"}};
        for (int i = 0; i < 3; ++i)
            novy(j);
        QObject vlastnik;
        // Seznam returns a Dotaz parented to vlastnik, so it is deleted with vlastnik at the end
        // of the scope.
        Dotaz* q = Vzory::Seznam(data(), &vlastnik);
        QCOMPARE(q->parent(), &vlastnik);
        q->otevri();
        QStringList nazvy;
        for (bool je = q->prvni(); je; je = q->dalsi())
            nazvy.append(q->text("Nazev") + u'|' + q->text("FileName"));
        // Czech order puts "Ch" after "H", giving Brno, Hory, Chata.
        QCOMPARE(nazvy, (QStringList{"Brno|RD003", "Hory|RD001", "Chata|RD002"}));
    }
};

ZELVON_TEST_MAIN(TestVzory)
#include "test_vzory.moc"
