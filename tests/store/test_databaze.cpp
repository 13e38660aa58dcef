/*
 * Checks the database layer against a throwaway program folder. init builds a fresh DocasnyProgram
 * before each test and cleanup drops it, so no test sees another's data. Each test reaches the
 * folders through the TData from data(). It runs SQL through Dotaz, either as one-shot static
 * calls (proved, hodnota) or as a query that is opened and then walked row by row. A few tests
 * call ukonci() and then data() again to see what survives reopening. The areas covered are folder
 * set-up, Czech collation, parameters, transactions, errors, the in-memory row set with filters
 * and single-row refresh, table and file copying, and the item model over a query.
 */
#include "Fixture.h"
#include "TestProstredi.h"
#include "store/Adresare.h"
#include "store/Cesky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Tabulky.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

class TestDatabaze : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and replaces any previous program, so each test starts from
    // newly laid-out data.
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    // Releases the program after each test, so nothing of it is kept while the next test's init
    // builds a new one.
    void cleanup() { m_program.reset(); }

    // First use of the data must lay out a database file in each of the four folders, with its
    // tables. It must also seed five styles and the points tables, and put diskvalifikace.dat
    // beside the program.
    void prvniStartZalozi() {
        TData& d = m_program->data();
        for (const QString& a :
             {d.cestaObecne(), d.cestaZavody(), d.cestaEmpty(), d.cestaDiscList()})
            QVERIFY2(QFile::exists(Databaze::souborDb(a)), qPrintable(a));
        for (const char* t : {"Kluby", "Kategorie", "Discipliny", "Styly", "BodTabulka"})
            QVERIFY(Databaze::maTabulku(d.cestaObecne(), t));
        for (const char* t : {"RozpisDisciplin", "Prihlasky", "UmisteniBody"})
            QVERIFY(Databaze::maTabulku(d.cestaEmpty(), t));
        QVERIFY(Databaze::maTabulku(d.cestaZavody(), "Zavody"));
        QVERIFY(Databaze::maTabulku(d.cestaDiscList(), "RDList"));
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Styly").toInt(), 5);
        QCOMPARE(
            Dotaz::hodnota(d.cestaObecne(), "SELECT Zkratka FROM Styly WHERE ID = 5").toString(),
            QString("PZ"));
        // Only lower bounds are checked for the seeded points rows, so more seeded rows do not
        // break the test.
        QVERIFY(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM BodTabulka").toInt() >= 60);
        QVERIFY(Dotaz::hodnota(d.cestaEmpty(), "SELECT COUNT(*) FROM UmisteniBody").toInt() >= 8);
        // The help is shown from the program itself: no copy of it is laid out.
        QVERIFY(!QFile::exists(d.cestaProgramu() + "help.htm"));
        QVERIFY(QFile::exists(d.cestaProgramu() + "diskvalifikace.dat"));
    }

    // Reads the single seeded points row for one combination of DelkaBazenu, DelkaTrate, Styl and
    // Kategorie. It checks that the threshold equals BZ divided by ten, is worth 1000 points, and
    // that Mocnitel is 3.
    void bodovaTabulkaZeZakladnichCasu() {
        TData& d = m_program->data();
        Dotaz q(d.cestaObecne(),
                "SELECT * FROM BodTabulka WHERE DelkaBazenu = 50 AND DelkaTrate = 100 AND "
                "Styl = 'VZ' AND Kategorie = 'M'");
        q.otevri();
        QCOMPARE(q.pocet(), 1);
        const double bz = q.desetinne("BZ");
        const double predel = q.desetinne("CasovyPredel");
        QVERIFY(bz > 400 && bz < 500);
        QCOMPARE(q.cislo("BodHodnotaPredelu"), 1000);
        QCOMPARE(q.desetinne("Mocnitel"), 3.0);
        // The threshold is the base time in the packed form: 46.40 s stays 46.40.
        QVERIFY(qAbs(predel - bz / 10) < 0.001);
        // A second row, for Kategorie Z and DelkaTrate 200, only has its threshold checked against
        // a range.
        Dotaz zeny(d.cestaObecne(),
                   "SELECT CasovyPredel FROM BodTabulka WHERE DelkaBazenu = 50 AND "
                   "DelkaTrate = 200 AND Styl = 'VZ' AND Kategorie = 'Z'");
        zeny.otevri();
        QVERIFY(zeny.desetinne("CasovyPredel") > 150 && zeny.desetinne("CasovyPredel") < 200);
    }

    // An older data folder keeps its help.htm as it is.
    void druhyStartNicNeprepise() {
        {
            // The reference from data() is kept inside this block so it is not used after
            // ukonci(); a new one is taken below.
            TData& d = m_program->data();
            Fixture::pridejKlub(d, "KOM", "Kometa Brno");
            // Leaves only the UmisteniBody rows with Umisteni up to 3, so the count of 3 after
            // reopening shows the seeded rows were not written again.
            Dotaz::proved(d.cestaEmpty(), "DELETE FROM UmisteniBody WHERE Umisteni > 3");
            QFile help(d.cestaProgramu() + "help.htm");
            QVERIFY(help.open(QIODevice::WriteOnly));
            help.write("vlastni");
        }
        // After ukonci() and a new data(), every change must still be there: one club, three
        // UmisteniBody rows, and help.htm with its own content.
        m_program->ukonci();
        TData& d = m_program->data();
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt(), 1);
        QCOMPARE(Dotaz::hodnota(d.cestaEmpty(), "SELECT COUNT(*) FROM UmisteniBody").toInt(), 3);
        QFile help(d.cestaProgramu() + "help.htm");
        QVERIFY(help.open(QIODevice::ReadOnly));
        QCOMPARE(help.readAll(), QByteArray("vlastni"));
    }

    // Dropping Styly and opening the data again must recreate the table with its five seeded rows.
    void chybejiciTabulkaSeDoplni() {
        {
            TData& d = m_program->data();
            Dotaz::proved(d.cestaObecne(), "DROP TABLE Styly");
        }
        m_program->ukonci();
        TData& d = m_program->data();
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Styly").toInt(), 5);
    }

    // The program folder has blanks, an apostrophe and Czech letters.
    void spojeniPresAdresare() {
        TData& d = m_program->data();
        // The test relies on the temporary program path holding an apostrophe, so attaching a
        // database by that path must cope with a quote character.
        QVERIFY(d.cestaProgramu().contains("'"));
        Fixture::malyZavod(d);
        Dotaz q(d.cestaZavodu(),
                "SELECT P.Prijmeni, K.Zkratka FROM Prihlasky P, Obecne.Kluby K "
                "WHERE P.KlubID = K.ID AND P.RozpDiscID = :paramID ORDER BY P.Cas");
        // Attaches the general database under the alias Obecne, so the join can reach Obecne.Kluby
        // from the race database.
        q.pripoj("Obecne", d.cestaObecne());
        q.nastavParametr(":paramID", 1);
        q.otevri();
        // malyZavod gives five entries with RozpDiscID 1; ordered by Cas, Dvořák comes first and
        // Horák last.
        QCOMPARE(q.pocet(), 5);
        QCOMPARE(q.text("Prijmeni"), QString("Dvořák"));
        QCOMPARE(q.text("Zkratka"), QString("SLA"));
        q.posledni();
        QCOMPARE(q.text("Prijmeni"), QString("Horák"));
    }

    // The engine's collation and the in-memory Czech comparison give one order, ties of
    // letter case included, also when each text is compared many times (keys reused).
    void razeniStrojeJakoVPameti() {
        // Each name goes in three times, so identical texts are compared with each other and with
        // their case variants many times over.
        TData& d = m_program->data();
        const QStringList jmena = {
            "Novák", "novák", "NOVÁK",  "Nováková", "Dvořák", "Dvorak",  "Šárka", "Sára", "Sarka",
            "chata", "Chata", "hrad",   "Ch",       "Cha",    "Ďáblice", "Dub",   "Ťuk",  "Tuk",
            "Íra",   "Ira",   "Čech",   "Cech",     "ch",     "Hůrka",   "Hurka", "Žák",  "Zak",
            "Řezáč", "Rezac", "O'Neil", "Öller",    "",       "Nová k",  "Nováka"};
        // A TEMP table keeps the test rows out of the stored general database; it is dropped at
        // the end.
        Dotaz::proved(d.cestaObecne(), "CREATE TEMP TABLE Jmena (N TEXT)");
        for (int kolo = 0; kolo < 3; ++kolo)
            for (const QString& j : jmena)
                Dotaz::proved(d.cestaObecne(), "INSERT INTO Jmena VALUES (:n)", {{"n", j}});
        Dotaz q(d.cestaObecne(), "SELECT N FROM Jmena ORDER BY N COLLATE CZ");
        q.otevri();
        QStringList stroj;
        // prvni() and dalsi() return false once no row is left, which ends the loop.
        for (bool ok = q.prvni(); ok; ok = q.dalsi())
            stroj << q.text("N");
        // Three copies of the list, sorted with Cesky::porovnej, give the order the CZ collation
        // must match row for row. That can only hold if porovnej returns 0 for no pair of
        // different texts here.
        QStringList pamet = jmena + jmena + jmena;
        std::sort(pamet.begin(), pamet.end(),
                  [](const QString& a, const QString& b) { return Cesky::porovnej(a, b) < 0; });
        QCOMPARE(stroj, pamet);
        // The count of 3 shows CZ treats novák as equal only to its own three copies, not to Novák
        // or NOVÁK.
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Jmena "
                                                 "WHERE N = 'novák' COLLATE CZ")
                     .toInt(),
                 3);
        Dotaz::proved(d.cestaObecne(), "DROP TABLE temp.Jmena");
    }

    // Sorting must put Č after C, Ch after H and Ž after Z. Lower-case čáp falls among the Č
    // names, before Čermák, because á sorts before e.
    void ceskeRazeniAVelkaPismena() {
        TData& d = m_program->data();
        for (const char* jmeno : {"Chalupa", "Hora", "Čermák", "Cibulka", "Žák", "Zeman", "čáp"})
            Fixture::pridejKlub(d, jmeno);
        Dotaz q(d.cestaObecne(), "SELECT Zkratka FROM Kluby ORDER BY Zkratka COLLATE CZ");
        q.otevri();
        QStringList poradi;
        for (bool ok = q.prvni(); ok; ok = q.dalsi())
            poradi << q.text("Zkratka");
        QCOMPARE(poradi,
                 QStringList({"Cibulka", "čáp", "Čermák", "Hora", "Chalupa", "Zeman", "Žák"}));
        // UPPER has to handle Czech letters: the stored Čermák matches ČERMÁK, and é and á in a
        // literal are upper-cased.
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(),
                                "SELECT COUNT(*) FROM Kluby WHERE UPPER(Zkratka) = UPPER(:p)",
                                {{"p", "ČERMÁK"}})
                     .toInt(),
                 1);
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT UPPER('plavecké závody')").toString(),
                 QString("PLAVECKÉ ZÁVODY"));
    }

    // Text with quotes, a semicolon and a comment marker is stored as a bound value and read back
    // unchanged. Kluby still existing shows none of it ran as SQL.
    void nepratelskyTextSeUlozi() {
        TData& d = m_program->data();
        const QString zly = "O'Brien\"; DROP TABLE Kluby; --";
        const int id = Fixture::pridejKlub(d, "X", zly);
        QCOMPARE(
            Dotaz::hodnota(d.cestaObecne(), "SELECT Nazev FROM Kluby WHERE ID = :id", {{"id", id}})
                .toString(),
            zly);
        QVERIFY(Databaze::maTabulku(d.cestaObecne(), "Kluby"));
    }

    // One named parameter used twice in a statement takes one value, and proved returns the number
    // of rows changed.
    void parametrDvakratAPocetRadku() {
        TData& d = m_program->data();
        Fixture::pridejKlub(d, "A", "Alfa");
        Fixture::pridejKlub(d, "B", "Beta");
        Fixture::pridejKlub(d, "ALFA", "Gama");
        Dotaz q(d.cestaObecne(),
                "UPDATE Kluby SET Poznamka = 'x' WHERE Zkratka = :p OR Nazev = :p");
        // The name is given here without a colon and elsewhere with one; both forms work. Alfa
        // matches only Nazev of club A, not the Zkratka ALFA, so the comparison keeps case and the
        // result is 1.
        q.nastavParametr("p", "Alfa");
        QCOMPARE(q.proved(), 1);
        q.nastavParametr("p", "B");
        QCOMPARE(q.proved(), 1);
        // An update with no WHERE changes all three clubs; a delete that matches nothing returns 0
        // and does not throw.
        QCOMPARE(Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Poznamka = 'y'"), 3);
        QCOMPARE(Dotaz::proved(d.cestaObecne(), "DELETE FROM Kluby WHERE ID = -1"), 0);
        // A colon inside a literal is text, not a parameter.
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT ':neni' || :je", {{"je", "!"}}).toString(),
                 QString(":neni!"));
    }

    // Dates and booleans must go in as parameters and come back typed, through datum() and
    // logicka().
    void typyHodnot() {
        TData& d = m_program->data();
        ParametryZavodu p;
        p.nazev = "Test";
        p.datumOd = QDate(2002, 9, 17);
        p.datumDo = QDate(2002, 9, 19);
        const int id = ZalozZavod(d, p);
        Dotaz q(d.cestaZavody(), "SELECT * FROM Zavody WHERE ID = :id AND DatumOd <= :den");
        // The call operator sets one parameter and can be chained to set several.
        q("id", id)("den", QDate(2002, 9, 17));
        q.otevri();
        QCOMPARE(q.pocet(), 1);
        QCOMPARE(q.datum("DatumDo"), QDate(2002, 9, 19));
        Fixture::pridejKlub(d, "R");
        Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Odstranen = :o", {{"o", true}});
        // The literal true finds the row whose Odstranen was set from a bool parameter, so both
        // are stored the same way.
        Dotaz k(d.cestaObecne(), "SELECT * FROM Kluby WHERE Odstranen = true");
        k.otevri();
        QCOMPARE(k.pocet(), 1);
        QVERIFY(k.logicka("Odstranen"));
    }

    // A failing statement throws ChybaDb, and its message carries the engine's text, here naming
    // the missing table.
    void chybaNeseZpravuEnginu() {
        TData& d = m_program->data();
        try {
            Dotaz::proved(d.cestaObecne(), "SELECT * FROM Neexistuje");
            QFAIL("čekána chyba");
        } catch (const ChybaDb& e) {
            QVERIFY2(e.zprava().contains("Neexistuje"), qPrintable(e.zprava()));
        }
    }

    // The exception leaves the block before potvrd(), and the unconfirmed Transakce undoes the
    // club added inside it. The confirmed one below keeps its club.
    void transakceVraciZmeny() {
        TData& d = m_program->data();
        try {
            Transakce t(d.cestaObecne());
            Fixture::pridejKlub(d, "A");
            Dotaz::proved(d.cestaObecne(), "INSERT INTO Neexistuje VALUES (1)");
            t.potvrd();
        } catch (const ChybaDb&) {
        }
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt(), 0);
        {
            Transakce t(d.cestaObecne());
            Fixture::pridejKlub(d, "B");
            t.potvrd();
        }
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt(), 1);
    }

    // A transaction inside another is a part of it: undone alone when unconfirmed, stored
    // only with the outer one.
    void vnorenaTransakce_data() {
        // Each row sets whether the inner and outer transactions are confirmed, and gives the club
        // abbreviations expected to remain, in order and joined by commas.
        QTest::addColumn<bool>("vnitrniPotvrdit");
        QTest::addColumn<bool>("vnejsiPotvrdit");
        QTest::addColumn<QString>("zustane");
        QTest::newRow("obe") << true << true << "A,B,C";
        QTest::newRow("vnitrni vracena") << false << true << "A,C";
        // An unconfirmed outer transaction leaves nothing, not even B from the confirmed inner
        // one.
        QTest::newRow("vnejsi vracena") << true << false << "";
    }
    void vnorenaTransakce() {
        QFETCH(bool, vnitrniPotvrdit);
        QFETCH(bool, vnejsiPotvrdit);
        QFETCH(QString, zustane);
        TData& d = m_program->data();
        {
            Transakce vnejsi(d.cestaObecne());
            Fixture::pridejKlub(d, "A");
            {
                Transakce vnitrni(d.cestaObecne());
                Fixture::pridejKlub(d, "B");
                if (vnitrniPotvrdit)
                    vnitrni.potvrd();
            }
            Fixture::pridejKlub(d, "C");
            if (vnejsiPotvrdit)
                vnejsi.potvrd();
        }
        // In every case no transaction may be left open on the connection once both objects are
        // gone.
        QVERIFY(!Databaze::vTransakci(Databaze::spojeni(d.cestaObecne())));
        // COALESCE turns the NULL that group_concat gives for no rows into an empty text. The
        // subquery fixes the order of the joined abbreviations.
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COALESCE(group_concat(Zkratka), '') FROM "
                                                 "(SELECT Zkratka FROM Kluby ORDER BY Zkratka)")
                     .toString(),
                 zustane);
    }

    // A missing database is an error that names the place, never a new empty file.
    void chybejiciDatabazeSeNezalozi() {
        TData& d = m_program->data();
        // The folder name has a blank and Czech letters, and the folder holds no database.
        const QString adresar = d.cestaProgramu() + "Prazdny adresář/";
        QVERIFY(QDir().mkpath(adresar));
        try {
            Dotaz::hodnota(adresar, "SELECT 1");
            QFAIL("databáze se otevřela");
        } catch (const ChybaDb& e) {
            // The message must name the folder as cleanPath and toNativeSeparators give it,
            // without the trailing slash.
            QVERIFY2(e.zprava().contains(QDir::toNativeSeparators(QDir::cleanPath(adresar))),
                     qPrintable(e.zprava()));
        }
        // Attaching the empty folder under an alias throws as well, and the folder stays empty, so
        // neither call leaves a file behind.
        QVERIFY_THROWS_EXCEPTION(ChybaDb, Databaze::pripoj(d.cestaObecne(), "Cizi", adresar));
        QVERIFY(QDir(adresar).isEmpty());
    }

    // NejvyssiID gives 0 for an empty table, a missing table and a name carrying extra SQL. After
    // two inserts it gives the second club's ID.
    void nejvyssiID() {
        TData& d = m_program->data();
        QCOMPARE(NejvyssiID(d.cestaObecne(), "Kluby"), 0);
        QCOMPARE(NejvyssiID(d.cestaObecne(), "Neexistuje"), 0);
        QCOMPARE(NejvyssiID(d.cestaObecne(), "Kluby; DROP TABLE Kluby"), 0);
        Fixture::pridejKlub(d, "A");
        const int b = Fixture::pridejKlub(d, "B");
        QCOMPARE(NejvyssiID(d.cestaObecne(), "Kluby"), b);
        Dotaz::proved(d.cestaObecne(), "DELETE FROM Kluby WHERE ID = :id", {{"id", b}});
        // Auto-increment never hands out a number again.
        QVERIFY(Fixture::pridejKlub(d, "C") > b);
    }

    // Walks the in-memory row set: a computed field, cursor moves and their results, searches, a
    // filter and closing.
    void radkovaSada() {
        TData& d = m_program->data();
        Fixture::malyZavod(d);
        Dotaz q(d.cestaZavodu(), "SELECT * FROM Prihlasky ORDER BY ID");
        // Popis is not a table column; the callback fills it for every row, so Novák and 1985 give
        // Novák/1985.
        q.pridejPocitanePole("Popis");
        q.nastavVypocet(
            [](RadekDotazu& r) { r.nastav("Popis", r.text("Prijmeni") + "/" + r.text("Rocnik")); });
        q.otevri();
        QCOMPARE(q.pocet(), 10);
        QCOMPARE(q.radek(), 0);
        QCOMPARE(q.text("Popis"), QString("Novák/1985"));
        // On the first row predchozi fails and zacatek is true; after posledni, dalsi fails and
        // konec turns true.
        QVERIFY(!q.predchozi());
        QVERIFY(q.zacatek());
        QVERIFY(q.posledni());
        QVERIFY(!q.dalsi());
        QVERIFY(q.konec());
        // Rows count from 0, so row 2 is the third by ID, the same Černý that najdi finds for ID 3
        // below.
        QVERIFY(q.naRadek(2));
        QCOMPARE(q.text("Prijmeni"), QString("Černý"));
        // With true the search ignores letter case, Czech letters included; with false, CHALUPA
        // finds nothing.
        QVERIFY(q.najdi("Prijmeni", "CHALUPA", true));
        QCOMPARE(q.text("Jmeno"), QString("Karel"));
        QVERIFY(!q.najdi("Prijmeni", "CHALUPA", false));
        QVERIFY(q.najdi("Prijmeni", "čermáková", true));
        QVERIFY(q.najdi("ID", 3));
        QCOMPARE(q.text("Prijmeni"), QString("Černý"));
        // The filter keeps the three rows with RozpDiscID 2, and the current row is Svobodová.
        // znovu keeps the filter, and zrusFiltr brings back all ten rows.
        q.nastavFiltr("RozpDiscID", 2);
        QCOMPARE(q.pocet(), 3);
        QCOMPARE(q.text("Prijmeni"), QString("Svobodová"));
        q.znovu();
        QCOMPARE(q.pocet(), 3);
        q.zrusFiltr();
        QCOMPARE(q.pocet(), 10);
        // Once closed, the query reports no rows.
        q.zavri();
        QVERIFY(!q.jeOtevren());
        QCOMPARE(q.pocet(), 0);
    }

    // ObnovSeznam reads the list again. With true it moves to the row of the club just added, A,
    // which sorts first, so row 0. With false it stays on the current row, D at the end.
    void obnovSeznamNaNovyRadek() {
        TData& d = m_program->data();
        Fixture::pridejKlub(d, "B");
        Fixture::pridejKlub(d, "D");
        Dotaz q(d.cestaObecne(), "SELECT * FROM Kluby ORDER BY Zkratka COLLATE CZ");
        q.otevri();
        q.posledni();
        const int id = Fixture::pridejKlub(d, "A");
        ObnovSeznam(q, "Kluby", true);
        QCOMPARE(q.cislo("ID"), id);
        QCOMPARE(q.radek(), 0);
        q.posledni();
        ObnovSeznam(q, "Kluby", false);
        QCOMPARE(q.text("Zkratka"), QString("D"));
    }

    // A row changed in the table and taken into the list in memory leaves the list exactly as
    // reading it again would, the current row on it; a row gone is dropped.
    void obnovaJednohoRadku_data() {
        // zmena is applied once the list is open. aktualni is the surname expected on the current
        // row; empty means the row was deleted and the position must not move.
        QTest::addColumn<QString>("zmena");
        QTest::addColumn<QString>("aktualni"); // surname of the current row afterwards
        QTest::newRow("nový doprostřed") << "INSERT INTO Prihlasky (Prijmeni, Jmeno, Rocnik, "
                                            "RozpDiscID) VALUES ('Chmel', 'Ota', '1990', 1)"
                                         << "Chmel";
        QTest::newRow("nový na začátek")
            << "INSERT INTO Prihlasky (Prijmeni, Jmeno, Rocnik, RozpDiscID) VALUES ('Adam', "
               "'Ota', '1990', 1)"
            << "Adam";
        QTest::newRow("přejmenovaný dozadu") << "UPDATE Prihlasky SET Prijmeni = 'Žák' WHERE ID = 3"
                                             << "Žák";
        QTest::newRow("stejné jméno, řadí ID")
            << "UPDATE Prihlasky SET Prijmeni = 'novák', Jmeno = 'Jan' WHERE ID = 3"
            << "novák";
        QTest::newRow("odstraněný") << "DELETE FROM Prihlasky WHERE ID = 3"
                                    << "";
    }
    void obnovaJednohoRadku() {
        QFETCH(QString, zmena);
        QFETCH(QString, aktualni);
        TData& d = m_program->data();
        Fixture::malyZavod(d);
        const QString sql = "SELECT ID, Prijmeni, Jmeno FROM Prihlasky";
        const QString poradi = " ORDER BY Prijmeni COLLATE CZ, ID";
        Dotaz q(d.cestaZavodu(), sql + poradi);
        q.pridejPocitanePole("Cele");
        q.nastavVypocet(
            [](RadekDotazu& r) { r.nastav("Cele", r.text("Prijmeni") + " " + r.text("Jmeno")); });
        // Gives the SQL that reads one row by :ID and a less-than that must agree with the ORDER
        // BY: surname by porovnej, then ID.
        q.nastavObnovuRadku(
            sql + " WHERE ID = :ID", [&q](const QVariantList& a, const QVariantList& b) {
                // Column 0 is ID because the select lists it first; the surname column is looked
                // up by name.
                const int p = q.indexPole("Prijmeni");
                const int r = Cesky::porovnej(a.at(p).toString(), b.at(p).toString());
                return r != 0 ? r < 0 : a.at(0).toInt() < b.at(0).toInt();
            });
        // Row refresh is reported only once the query is open.
        QVERIFY(!q.obnovujeRadky());
        q.otevri();
        QVERIFY(q.obnovujeRadky());
        QVERIFY(q.najdi("ID", 3));
        const int pred = q.radek();
        Dotaz::proved(d.cestaZavodu(), zmena);
        // For an insert the new row has the table's highest ID; every other change targets ID 3.
        const int id = zmena.startsWith("INSERT") ? NejvyssiID(d.cestaZavodu(), "Prihlasky") : 3;
        q.obnovRadek(id);

        // The list refreshed in memory must equal a fresh read row by row, including the computed
        // Cele of the refreshed row.
        Dotaz znovu(d.cestaZavodu(), sql + poradi);
        znovu.otevri();
        QCOMPARE(q.pocet(), znovu.pocet());
        for (int r = 0; r < q.pocet(); ++r) {
            QCOMPARE(q.hodnota(r, "ID"), znovu.hodnota(r, "ID"));
            QCOMPARE(q.hodnota(r, "Cele").toString(), znovu.hodnota(r, "Prijmeni").toString() +
                                                          " " +
                                                          znovu.hodnota(r, "Jmeno").toString());
        }
        // After a delete the position stays as it was; otherwise the changed or inserted row
        // becomes current.
        if (aktualni.isEmpty())
            QCOMPARE(q.radek(), pred);
        else
            QCOMPARE(q.text("Prijmeni"), aktualni);

        // Another order (a column sorted by the user) reads the list again instead.
        q.nastavSql(sql + " ORDER BY ID DESC");
        QVERIFY(!q.obnovujeRadky());
    }

    // KopirujTabulku copies a table into another folder's database under a new name and replaces
    // rows already there. The empty RozpisDisciplin of cestaEmpty therefore leaves RD001 with 0
    // rows. A missing source table or a target name with extra SQL returns false.
    void kopieTabulkyMeziAdresari() {
        TData& d = m_program->data();
        Fixture::malyZavod(d);
        QVERIFY(KopirujTabulku(d.cestaZavodu(), "RozpisDisciplin", d.cestaDiscList(), "RD001"));
        QCOMPARE(Dotaz::hodnota(d.cestaDiscList(), "SELECT COUNT(*) FROM RD001").toInt(), 3);
        // Copying again replaces the rows instead of adding to them.
        QVERIFY(KopirujTabulku(d.cestaZavodu(), "RozpisDisciplin", d.cestaDiscList(), "RD001"));
        QCOMPARE(Dotaz::hodnota(d.cestaDiscList(), "SELECT COUNT(*) FROM RD001").toInt(), 3);
        QVERIFY(KopirujTabulku(d.cestaEmpty(), "RozpisDisciplin", d.cestaDiscList(), "RD001"));
        QCOMPARE(Dotaz::hodnota(d.cestaDiscList(), "SELECT COUNT(*) FROM RD001").toInt(), 0);
        QVERIFY(!KopirujTabulku(d.cestaEmpty(), "Neexistuje", d.cestaDiscList(), "RD002"));
        QVERIFY(!KopirujTabulku(d.cestaEmpty(), "RozpisDisciplin", d.cestaDiscList(),
                                "X; DROP TABLE RDList"));
    }

    // KopirujSoubory copies a folder's database files into an existing folder. A missing target
    // returns false, and an empty source folder still succeeds.
    void kopieSouboru() {
        TData& d = m_program->data();
        const QString cil = d.cestaZavody() + "Kopie/";
        QVERIFY(QDir().mkpath(cil));
        QVERIFY(KopirujSoubory(d.cestaEmpty(), cil));
        QVERIFY(Databaze::maTabulku(cil, "Prihlasky"));
        QVERIFY(!KopirujSoubory(d.cestaEmpty(), d.cestaZavody() + "Neni/"));
        const QString prazdny = d.cestaProgramu() + "Prazdny/";
        QVERIFY(QDir().mkpath(prazdny));
        QVERIFY(KopirujSoubory(prazdny, cil));
    }

    // DotazModel shows the query's rows through the Qt model interface, and its row count follows
    // opening, filtering and closing.
    void model() {
        TData& d = m_program->data();
        Fixture::malyZavod(d);
        Dotaz q(d.cestaZavodu(), "SELECT * FROM Prihlasky ORDER BY Cas");
        DotazModel m(&q);
        m.pridejSloupec("Prijmeni", "Příjmení");
        // A column may take its own formatter, which gets the query and row number; here Cas is
        // shown with two decimals, so 54.3 gives 54.30.
        m.pridejSloupec("Cas", "Čas", Qt::AlignRight, [](const Dotaz& d, int r) {
            return QString::number(d.hodnota(r, "Cas").toDouble(), 'f', 2);
        });
        // The tester exists before otevri(), so it checks the model's signals and answers through
        // opening, filtering and closing.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        q.otevri();
        QCOMPARE(m.rowCount(), 10);
        QCOMPARE(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Čas"));
        QCOMPARE(m.data(m.index(0, 1), Qt::DisplayRole).toString(), QString("54.30"));
        q.nastavFiltr("RozpDiscID", 3);
        QCOMPARE(m.rowCount(), 2);
        q.zavri();
        QCOMPARE(m.rowCount(), 0);
    }

private:
    // Owns the program for one test; init replaces it and cleanup releases it.
    std::unique_ptr<DocasnyProgram> m_program;
};

// The moc output is included at the end because the Q_OBJECT class is declared in this .cpp file
// rather than in a header.
ZELVON_TEST_MAIN(TestDatabaze)
#include "test_databaze.moc"
