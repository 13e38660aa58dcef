// The athletes of a Lenex file as swimmers of the register: the matching rule as a table,
// a file of athletes alone stored into the register, a second import finding them, a changed
// club taken over only by the user's choice, entries linked to their swimmers.
#include "PomocLenexu.h"
#include "common/TestProstredi.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/LenexData.h"
#include "exchange/PrirazeniSportovcu.h"
#include "programme/RepozitarCasti.h"
#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Lets ShodaSportovce be a column of QTest data.
Q_DECLARE_METATYPE(ShodaSportovce)

namespace {

// Builds a register-style swimmer, always male, used both for the register's rows and for the
// file's athlete.
Plavec Zaznam(int id, int klub, const QString& prijmeni, const QString& jmeno, const QDate& datum,
              int rocnik, const QString& licence) {
    Plavec p;
    p.id = id;
    p.klubId = klub;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.datumNarozeni = datum;
    p.rocnik = rocnik;
    // Every swimmer built here is male, so the rows of shoda never differ in gender.
    p.pohlavi = Pohlavi::Muz;
    p.regCislo = licence;
    return p;
}

// A club's swimmer list without entries: KOM's code 0602, three athletes.
QByteArray SeznamPlavcu(const QString& klub = QStringLiteral("Kometa Brno"),
                        const QString& kod = QStringLiteral("0602")) {
    // The club name and code fill %1 and %2. Novák has licence 111 and a full date, Dvořáková has
    // a nation but no licence, and Bezdatový has no birth date.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<LENEX version=\"3.0\"><CONSTRUCTOR name=\"t\" version=\"1\" registration=\"t\">"
               "<CONTACT email=\"t@example.invalid\"/></CONSTRUCTOR><MEETS><MEET name=\"Plavci\" "
               "city=\"Brno\" nation=\"CZE\"><CLUBS><CLUB name=\"%1\" code=\"%2\" nation=\"CZE\">"
               "<ATHLETES>"
               "<ATHLETE athleteid=\"1\" lastname=\"Novák\" firstname=\"Jan\" gender=\"M\" "
               "birthdate=\"2012-03-04\" license=\"111\" nation=\"CZE\"/>"
               "<ATHLETE athleteid=\"2\" lastname=\"Dvořáková\" firstname=\"Eva\" gender=\"F\" "
               "birthdate=\"2013-01-01\" nation=\"SVK\"/>"
               "<ATHLETE athleteid=\"3\" lastname=\"Bezdatový\" firstname=\"Petr\" gender=\"M\"/>"
               "</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>\n")
        .arg(klub, kod)
        .toUtf8();
}

} // namespace

class TestPlavciImportu : public QObject {
    Q_OBJECT
private slots:
    void shoda_data();
    void shoda();
    void plavecZeSouboru();
    void seznamPlavcuDoRegistru();
    void zmenenyKlubJenVolbou();
    void prihlaskyPropojene();
    void castiZeSouboru();
    void starsiRegistrKlubu();

private:
    // Every call writes the name plavci.lef in the given directory. zmenenyKlubJenVolbou imports
    // the first file before it writes the second.
    QString soubor(QTemporaryDir& tmp, const QByteArray& xml) {
        return PomocLenexu::zapis(tmp.path(), "plavci.lef", xml);
    }
};

// The register: Novák Jan 2010-05-06 of club 1 with licence 123, Novák Jan of 2010 (year
// only) of club 2, Svobodová Eva 2011-02-03 of club 1.
void TestPlavciImportu::shoda_data() {
    QTest::addColumn<int>("klub");
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("rocnik");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<ShodaSportovce>("shoda");
    QTest::addColumn<int>("plavec");
    QTest::addColumn<QString>("rozdily");
    using S = ShodaSportovce;
    const QDate novak(2010, 5, 6), eva(2011, 2, 3);
    // The licence decides first. A matching licence finds record 1 even in another club, where the
    // club is reported as a difference. A club about to be founded (0) also counts as different.
    QTest::newRow("licence") << 1 << "Novák" << novak << 2010 << "123" << S::Stejny << 1 << "";
    QTest::newRow("licence, jiný klub")
        << 2 << "Novák" << novak << 2010 << "123" << S::Rozdilny << 1 << "klub";
    QTest::newRow("licence, klub se zakládá")
        << 0 << "Novák" << novak << 2010 << "123" << S::Rozdilny << 1 << "klub";
    // With licence 123 the surname "Nowak" still matches record 1.
    QTest::newRow("licence rozhoduje před jménem")
        << 1 << "Nowak" << novak << 2010 << "123" << S::Stejny << 1 << "";
    // Without a licence, surname, first name and date find record 3.
    QTest::newRow("jméno a datum") << 1 << "Svobodová" << eva << 2011 << "" << S::Stejny << 3 << "";
    QTest::newRow("jméno jinými písmeny")
        << 1 << "SVOBODOVÁ" << eva << 2011 << "" << S::Stejny << 3 << "";
    // A date one day off makes a new swimmer.
    QTest::newRow("jiné datum") << 1 << "Svobodová" << QDate(2011, 2, 4) << 2011 << "" << S::Novy
                                << 0 << "";
    // The same name and date in club 2 make a new swimmer, so without a licence the club must
    // match as well.
    QTest::newRow("jmenovec v jiném klubu")
        << 2 << "Svobodová" << eva << 2011 << "" << S::Novy << 0 << "";
    // Record 2 holds only the year 2010. A full date from the file matches it, and the date is
    // reported as the difference to fill in.
    QTest::newRow("v registru jen rok")
        << 2 << "Novák" << novak << 2010 << "" << S::Rozdilny << 2 << "datum narození";
    // Record 2 has no licence, so a file licence of 555 matches it and is reported. Record 1 is
    // not matched, because its licence 123 differs.
    QTest::newRow("licence doplní registr")
        << 2 << "Novák" << QDate() << 2010 << "555" << S::Rozdilny << 2 << "registrační číslo";
    // A licence that differs from record 1's makes a new swimmer, even with the same name and
    // date.
    QTest::newRow("jiná licence je jiný plavec")
        << 1 << "Novák" << novak << 2010 << "999" << S::Novy << 0 << "";
    // A year alone that differs, 2012 against 2011, makes a new swimmer.
    QTest::newRow("jiný rok") << 1 << "Svobodová" << QDate() << 2012 << "" << S::Novy << 0 << "";
}

void TestPlavciImportu::shoda() {
    QFETCH(int, klub);
    QFETCH(QString, prijmeni);
    QFETCH(QDate, datum);
    QFETCH(int, rocnik);
    QFETCH(QString, licence);
    // Three register records, in the order the comment above the data function describes.
    const QList<Plavec> registr = {
        Zaznam(1, 1, "Novák", "Jan", QDate(2010, 5, 6), 2010, "123"),
        Zaznam(2, 2, "Novák", "Jan", QDate(), 2010, ""),
        Zaznam(3, 1, "Svobodová", "Eva", QDate(2011, 2, 3), 2011, ""),
    };
    // Surnames starting with "Sv" in any case get the first name "eva" in lower case, so case is
    // tested on the first name too.
    Plavec zeSouboru =
        Zaznam(0, klub, prijmeni, prijmeni.startsWith("Sv", Qt::CaseInsensitive) ? "eva" : "Jan",
               datum, rocnik, licence);
    const SportovecImportu s = PriradSportovce(zeSouboru, registr);
    QTEST(s.shoda, "shoda");
    // For a new swimmer the register's ID is not compared, only 0.
    QTEST(s.shoda == ShodaSportovce::Novy ? 0 : s.vRegistru.id, "plavec");
    QTEST(s.rozdily.join(", "), "rozdily");
}

// 1 January stands for a year alone; a nation that is no code takes the club's.
void TestPlavciImportu::plavecZeSouboru() {
    LenexSportovec a;
    // The surname is given with spaces around it, and the result must be trimmed.
    a.prijmeni = " Nová ";
    a.jmeno = "Eva";
    a.pohlavi = "F";
    a.rokNarozeni = 2013;
    a.datumNarozeni = QDate(2013, 1, 1);
    a.narod = "x";
    // The nation "x" is not a code, so the club's "svk" is used and is upper-cased to SVK.
    Plavec p = PlavecZeSouboru(a, 7, "svk");
    QCOMPARE(p.prijmeni, QString("Nová"));
    QCOMPARE(p.klubId, 7);
    // A date of 1 January of the birth year is kept as the year alone.
    QVERIFY(!p.datumNarozeni.isValid());
    QCOMPARE(p.rocnik, 2013);
    QCOMPARE(p.pohlavi, Pohlavi::Zena);
    QCOMPARE(p.narodnost, QString("SVK"));
    a.datumNarozeni = QDate(2013, 6, 2);
    a.narod = "AUT";
    // A real date is kept. A valid nation is kept even when the club gives none.
    p = PlavecZeSouboru(a, 7, "");
    QCOMPARE(p.datumNarozeni, QDate(2013, 6, 2));
    QCOMPARE(p.narodnost, QString("AUT"));
    QCOMPARE(PlavecZeSouboru(a, 7, "").narodnost, QString("AUT"));
    a.narod.clear();
    // With neither the athlete nor the club giving a nation, CZE is used.
    QCOMPARE(PlavecZeSouboru(a, 7, "").narodnost, QString("CZE"));
}

// A club's list of swimmers without entries goes into the register alone: the new club with
// its code and nation, the swimmers with gender, birth, licence and nation; one without a
// birth date is left out with the reason. Imported again, nothing is added.
void TestPlavciImportu::seznamPlavcuDoRegistru() {
    // The clock is held at 1 May 2025 10:00 for this test.
    PevneHodiny hodiny(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    DocasnyProgram prog;
    TData& d = prog.data();
    PomocLenexu::zalozZavodFixture(d);
    QTemporaryDir tmp;
    const QString cesta = soubor(tmp, SeznamPlavcu());
    {
        // This block ends the import before the register is read back.
        ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
        QVERIFY2(imp.nacti(cesta), qPrintable(imp.chyba()));
        QVERIFY(imp.nahled().jenPlavci);
        QCOMPARE(imp.nahled().sportovci.size(), 3);
        // There are three athletes but two new swimmers. Bezdatový is left out with the reason,
        // because he has no birth date.
        QCOMPARE(imp.nahled().pocetNovychPlavcu(), 2);
        QCOMPARE(imp.nahled().sportovci[2].vynechano,
                 QString("Plavec nemá v souboru datum narození."));
        // The save stores 0 entries and 2 swimmers.
        const VysledekImportu v = imp.uloz();
        QVERIFY2(v.ulozeno, qPrintable(v.chyba));
        QCOMPARE(v.prihlasek, 0);
        QCOMPARE(v.novychPlavcu, 2);
        QVERIFY2(v.zprava().contains("Do registru plavců přidáno: 2"), qPrintable(v.zprava()));
    }
    // The club is found by its file name. Its ID above 0 proves it was founded.
    const int kometa =
        Dotaz::hodnota(d.cestaObecne(), "SELECT ID FROM Kluby WHERE Nazev = 'Kometa Brno'").toInt();
    QVERIFY(kometa > 0);
    // The founded club got the file's code 0602 and the nation CZE.
    QCOMPARE(Dotaz::hodnota(d.cestaObecne(),
                            "SELECT Kod || '/' || Narodnost FROM Kluby "
                            "WHERE ID = :id",
                            {{"id", kometa}})
                 .toString(),
             QString("0602/CZE"));
    const QList<Plavec> plavci = RepozitarPlavcu(d.cestaObecne()).klubu(kometa);
    QCOMPARE(plavci.size(), 2);
    const Plavec& eva = plavci[0]; // Dvořáková before Novák
    QCOMPARE(eva.prijmeni, QString("Dvořáková"));
    QCOMPARE(eva.pohlavi, Pohlavi::Zena);
    // The file's date for Eva was 1 January 2013, so the register keeps only the year.
    QVERIFY(!eva.datumNarozeni.isValid());
    QCOMPARE(eva.rocnik, 2013);
    QCOMPARE(eva.narodnost, QString("SVK"));
    const Plavec& jan = plavci[1];
    QCOMPARE(jan.datumNarozeni, QDate(2012, 3, 4));
    QCOMPARE(jan.regCislo, QString("111"));
    QCOMPARE(jan.pohlavi, Pohlavi::Muz);

    // A second import of the same file finds both stored swimmers, so nothing is new.
    ImportPrihlasek znovu(d.cestaObecne(), d.cestaZavodu());
    QVERIFY(znovu.nacti(cesta));
    QCOMPARE(znovu.nahled().pocetNovychPlavcu(), 0);
    QCOMPARE(znovu.nahled().sportovci[0].shoda, ShodaSportovce::Stejny);
    QCOMPARE(znovu.nahled().sportovci[1].shoda, ShodaSportovce::Stejny);
}

// A licensed swimmer in another club's file: found, the change of club shown; stored only
// when the user ticks it.
void TestPlavciImportu::zmenenyKlubJenVolbou() {
    PevneHodiny hodiny(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    DocasnyProgram prog;
    TData& d = prog.data();
    // z.pkb is the register ID of the fixture's PKB club.
    const PomocLenexu::ZavodFixture z = PomocLenexu::zalozZavodFixture(d);
    QTemporaryDir tmp;
    {
        // The first import stores Novák, licence 111, under the new Kometa club.
        ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
        QVERIFY(imp.nacti(soubor(tmp, SeznamPlavcu())));
        QVERIFY(imp.uloz().ulozeno);
    }
    // Reads the club of the swimmer with licence 111 each time, after each import.
    const auto klubNovaka = [&] {
        return Dotaz::hodnota(d.cestaObecne(), "SELECT KlubID FROM Plavci WHERE RegCislo = '111'")
            .toInt();
    };
    const int kometa = klubNovaka();
    // The same athletes, now under PKB with code 0601.
    const QString jinyKlub = soubor(tmp, SeznamPlavcu("Plavecký klub Brno", "0601"));
    // The pass without the change runs first. Had the club been changed first, the second pass
    // would find Novák unchanged and show no difference.
    for (const bool prevzit : {false, true}) {
        ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
        QVERIFY(imp.nacti(jinyKlub));
        // The file's club is matched to the register's PKB.
        QCOMPARE(imp.nahled().kluby[0].prirazeni.klubId, z.pkb);
        const SportovecImportu& novak = imp.nahled().sportovci[0];
        // Found by his licence, Novák differs only in his club.
        QCOMPARE(novak.shoda, ShodaSportovce::Rozdilny);
        QCOMPARE(novak.rozdily, QStringList{"klub"});
        // Ticking the change for this swimmer's key is the only way the club change gets stored.
        if (prevzit)
            imp.aktualizujPlavce(novak.klic(), true);
        QCOMPARE(imp.nahled().pocetAktualizovanychPlavcu(), prevzit ? 1 : 0);
        const VysledekImportu v = imp.uloz();
        QVERIFY2(v.ulozeno, qPrintable(v.chyba));
        // Without the tick Novák stays in Kometa; with it he moves to PKB.
        QCOMPARE(klubNovaka(), prevzit ? z.pkb : kometa);
    }
    // The register's club took the file's code, which it had not had.
    QCOMPARE(
        Dotaz::hodnota(d.cestaObecne(), "SELECT Kod FROM Kluby WHERE ID = :id", {{"id", z.pkb}})
            .toString(),
        QString("0601"));
}

// Entries of the fixture's file are linked to the swimmers the import found or made, relay
// members too.
void TestPlavciImportu::prihlaskyPropojene() {
    PevneHodiny hodiny(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    DocasnyProgram prog;
    TData& d = prog.data();
    PomocLenexu::zalozZavodFixture(d);
    // Imports the fixture's entries straight through ImportPrihlasek, without the window.
    ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
    QVERIFY(imp.nacti(PomocLenexu::cestaFixture("prihlasky.lef")));
    const VysledekImportu v = imp.uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    // At least one swimmer was created while entries were stored.
    QVERIFY(v.novychPlavcu > 0);
    const int novak =
        Dotaz::hodnota(d.cestaObecne(), "SELECT ID FROM Plavci WHERE RegCislo = '111'").toInt();
    QVERIFY(novak > 0);
    // Novák's entry in the meet database carries the register ID of the swimmer with licence 111.
    Dotaz q(d.cestaZavodu(), "SELECT PlavecID FROM Prihlasky WHERE Prijmeni = 'Novák' "
                             "AND Jmeno = 'Jan'");
    q.otevri();
    QVERIFY(q.prvni());
    QCOMPARE(q.text("PlavecID"), QString::number(novak));
    // A relay entry keeps its members' surnames separated by ';'. Its PlavecID holds their IDs in
    // the same form.
    const QString clenove =
        Dotaz::hodnota(d.cestaZavodu(), "SELECT PlavecID FROM Prihlasky WHERE Prijmeni LIKE '%;%' "
                                        "ORDER BY ID LIMIT 1")
            .toString();
    // Three separators mean four members. No empty part means each member was linked to a swimmer.
    QCOMPARE(clenove.count(';'), 3);
    QVERIFY2(!clenove.split(';').contains(QString()), qPrintable(clenove));
}

// The file's sessions in the preview with their events' times; taken over, on request, by a
// meet without sessions whose days they fit, each event that took entries in its session.
void TestPlavciImportu::castiZeSouboru() {
    PevneHodiny hodiny(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    DocasnyProgram prog;
    TData& d = prog.data();
    PomocLenexu::zalozZavodFixture(d);
    // Gives session 1 a start of 09:00, a warm-up from 08:00 and the name "sobota". Event 101 gets
    // 09:10.
    QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    xml.replace("<SESSION number=\"1\" date=\"2025-05-17\">",
                "<SESSION number=\"1\" date=\"2025-05-17\" daytime=\"09:00\" "
                "warmupfrom=\"08:00\" name=\"sobota\">");
    xml.replace("<EVENT eventid=\"101\" number=\"1\"",
                "<EVENT eventid=\"101\" daytime=\"09:10\" number=\"1\"");
    QTemporaryDir tmp;
    const QString cesta = PomocLenexu::zapis(tmp.path(), "casti.lef", xml);

    // The meet's days are set to 17 May alone, while the file's session 2 falls on 18 May.
    ImportPrihlasek mimo(d.cestaObecne(), d.cestaZavodu());
    mimo.nastavDnyZavodu(QDate(2025, 5, 17), QDate(2025, 5, 17));
    QVERIFY(mimo.nacti(cesta));
    QCOMPARE(mimo.nahled().nelzePrevzitCasti,
             QString("Datum části 2 v souboru (18.05.2025) neleží ve dnech závodu."));
    // Asking to take over the sessions is ignored while a reason against it exists.
    mimo.nastavPrevzetiCasti(true);
    QVERIFY(!mimo.nahled().prevzitCasti);

    ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
    // With days from 17 to 18 May both sessions fit, and the reason is empty.
    imp.nastavDnyZavodu(QDate(2025, 5, 17), QDate(2025, 5, 18));
    QVERIFY(imp.nacti(cesta));
    const NahledImportu& n = imp.nahled();
    QCOMPARE(n.casti.size(), 2);
    QCOMPARE(n.casti[0].cast.zacatek, QTime(9, 0));
    QCOMPARE(n.casti[0].cast.rozcvicka, QTime(8, 0));
    QCOMPARE(n.casti[0].cast.nazev, QString("sobota"));
    // Each event line of a session ends with the event's own time when the file gives one.
    QVERIFY2(n.casti[0].udalosti.value(0).endsWith(" – 9:10"),
             qPrintable(n.casti[0].udalosti.value(0)));
    // Session 2 lists two events.
    QCOMPARE(n.casti[1].udalosti.size(), 2);
    QCOMPARE(n.nelzePrevzitCasti, QString());
    imp.nastavPrevzetiCasti(true);
    QVERIFY(imp.nahled().prevzitCasti);
    // The save takes over both sessions.
    const VysledekImportu v = imp.uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    QCOMPARE(v.prevzatoCasti, 2);

    // Reads the sessions back from the meet database.
    RepozitarCasti casti(d.cestaZavodu());
    const QList<CastZavodu> ulozene = casti.casti(QDate(2025, 5, 17));
    QCOMPARE(ulozene.size(), 2);
    QCOMPARE(ulozene[0].datum, QDate(2025, 5, 17));
    QCOMPARE(ulozene[0].zacatek, QTime(9, 0));
    QCOMPARE(ulozene[1].datum, QDate(2025, 5, 18));
    // Event 1 took the file's entries of event 101 (session 1).
    for (const CasovaniUdalosti& u : casti.udalosti())
        if (u.id == 1)
            QCOMPARE(u.cast, 1);

    // Now the meet has sessions of its own: they are not replaced.
    ImportPrihlasek znovu(d.cestaObecne(), d.cestaZavodu());
    // The sessions stored above are now the meet's own, so taking over the file's is refused.
    znovu.nastavDnyZavodu(QDate(2025, 5, 17), QDate(2025, 5, 18));
    QVERIFY(znovu.nacti(cesta));
    QCOMPARE(znovu.nahled().nelzePrevzitCasti, QString("Závod už má své části závodu."));
}

// A register from before the clubs' code and nation: opened, its clubs gain both, empty, and
// keep their rows.
void TestPlavciImportu::starsiRegistrKlubu() {
    DocasnyProgram prog;
    // Builds a register in the old layout by hand, before the program opens it.
    const QString obecne = prog.cesta() + "Obecne/";
    QVERIFY(QDir().mkpath(obecne));
    Databaze::zalozDatabazi(obecne);
    // The Kluby table is created without the Kod and Narodnost columns.
    Dotaz::proved(obecne, "CREATE TABLE Kluby (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "Zkratka TEXT, Nazev TEXT, Ulice TEXT, Cislo INTEGER, Mesto TEXT, "
                          "PSC INTEGER, KontaktOsoba TEXT, Telefon1 TEXT, Telefon2 TEXT, Fax TEXT, "
                          "Email TEXT, WWW TEXT, Poznamka TEXT, "
                          "Odstranen INTEGER NOT NULL DEFAULT 0)");
    // Row 4 must survive the opening with its ID and values.
    Dotaz::proved(obecne, "INSERT INTO Kluby (ID, Zkratka, Nazev) VALUES (4, 'KOM', 'Kometa')");
    // Disconnects every connection so that opening the data starts on the file as written.
    Databaze::odpojVse();

    // Opening the data adds the missing columns.
    TData& data = prog.data();
    // In SQLite, || with a NULL yields NULL. "KOM|Kometa||" therefore shows that both new columns
    // hold empty strings, not NULL.
    QCOMPARE(Dotaz::hodnota(data.cestaObecne(),
                            "SELECT Zkratka || '|' || Nazev || '|' || Kod || '|' || Narodnost "
                            "FROM Kluby WHERE ID = 4")
                 .toString(),
             QString("KOM|Kometa||"));
    // After the program is ended and its data taken again, the table still holds its one row.
    prog.ukonci();
    QCOMPARE(Dotaz::hodnota(prog.data().cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt(), 1);
}

ZELVON_TEST_MAIN(TestPlavciImportu)
#include "test_plavci_importu.moc"
