// The events of a meet's schedule read through their repository: each stored value of a row
// comes back in its own field.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "programme/RepozitarUdalosti.h"
#include "store/Dotaz.h"

#include <QtTest>

class TestRepozitarUdalosti : public QObject {
    Q_OBJECT
private slots:
    // Each row varies the draw, the skip flag and the type together, including the team draw -1.
    void kazdePole_data();
    void kazdePole();
    void poradiProgramu();
    void nazvyZRegistru();
};

// Each value is of its own, so that a column read into another field shows.
void TestRepozitarUdalosti::kazdePole_data() {
    QTest::addColumn<int>("rozlosovani");
    QTest::addColumn<bool>("vynechat");
    QTest::addColumn<int>("typ");
    QTest::newRow("standardni") << 0 << false << 0;
    QTest::newRow("olympijske ze tri, vynechana") << 3 << true << 1;
    QTest::newRow("druzstva, finale") << -1 << false << 3;
}

// Row 1 comes from the fixture, so the fully written row has ID 2. Every other column gets a
// distinct value from 11 to 20, so a column read into the wrong field shows up as a mismatch.
void TestRepozitarUdalosti::kazdePole() {
    QFETCH(int, rozlosovani);
    QFETCH(bool, vynechat);
    QFETCH(int, typ);
    DocasnyProgram prog;
    TData& d = prog.data();
    QVERIFY(Fixture::zalozZavod(d) > 0);
    Fixture::pridejUdalost(d, 1, 1);
    Dotaz::proved(d.cestaZavodu(),
                  "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID, PocetZav1, "
                  "PocetZav2, PocetZav3, PocetNahr1, PocetNahr2, PocetNahr3, TypDiscipliny, "
                  "Rozlosovani, CasLimit, PocetMezicasu, PocetBodovanych, Mezicasy, Vynechat) "
                  "VALUES (2, 11, 12, 13, 14, 15, 16, 17, 18, :typ, :roz, 120.5, 19, 20, "
                  "'50;100;150', :vyn)",
                  {{"typ", typ}, {"roz", rozlosovani}, {"vyn", vynechat}});

    // podleId returns an empty optional when no row has that ID; the check at the end asks for ID
    // 3 to show this.
    const std::optional<Udalost> u = RepozitarUdalosti(d.cestaZavodu()).podleId(2);
    QVERIFY(u);
    QCOMPARE(u->id, 2);
    QCOMPARE(u->disciplinaId, 11);
    QCOMPARE(u->kategorieId, 12);
    QCOMPARE(u->pocetZav[0], 13);
    QCOMPARE(u->pocetZav[1], 14);
    QCOMPARE(u->pocetZav[2], 15);
    QCOMPARE(u->pocetNahr[0], 16);
    QCOMPARE(u->pocetNahr[1], 17);
    QCOMPARE(u->pocetNahr[2], 18);
    QCOMPARE(u->typDiscipliny, typ);
    // The draw comes back as a wrapper; ulozenaHodnota gives the stored number, -1 included.
    QCOMPARE(u->rozlosovani.ulozenaHodnota(), rozlosovani);
    QCOMPARE(u->casLimit, 120.5);
    QCOMPARE(u->pocetMezicasu, 19);
    QCOMPARE(u->pocetBodovanych, 20);
    QCOMPARE(u->mezicasy, QString("50;100;150"));
    QCOMPARE(u->vynechat, vynechat);
    QVERIFY(!RepozitarUdalosti(d.cestaZavodu()).podleId(3));
}

// vsechny returns every row in ID order, and a skipped event is still listed.
void TestRepozitarUdalosti::poradiProgramu() {
    DocasnyProgram prog;
    TData& d = prog.data();
    QVERIFY(Fixture::zalozZavod(d) > 0);
    Fixture::pridejUdalost(d, 5, 1);
    Fixture::pridejUdalost(d, 6, 2);
    Fixture::Udalost vynechana;
    vynechana.disciplinaId = 7;
    vynechana.kategorieId = 3;
    vynechana.vynechat = true;
    Fixture::pridejUdalost(d, vynechana);
    QList<int> discipliny;
    QList<int> id;
    for (const Udalost& u : RepozitarUdalosti(d.cestaZavodu()).vsechny()) {
        id.append(u.id);
        discipliny.append(u.disciplinaId);
    }
    QCOMPARE(id, (QList<int>{1, 2, 3}));
    QCOMPARE(discipliny, (QList<int>{5, 6, 7}));
}

// The names and values of each event's discipline and category come from the register,
// also for a removed discipline; a category missing from the register leaves them empty.
void TestRepozitarUdalosti::nazvyZRegistru() {
    DocasnyProgram prog;
    TData& d = prog.data();
    // Categories and disciplines are added to the register before the meet that refers to them.
    const int zaci = Fixture::pridejKategorii(d, "Žáci", 4, 2010, "M");
    const int zeny = Fixture::pridejKategorii(d, "Ženy", 1, 1990, "Z");
    const int motyl = Fixture::pridejDisciplinu(d, 100, 4);
    const int stafeta = Fixture::pridejDisciplinu(d, 400, 5, 4);
    QVERIFY(Fixture::zalozZavod(d) > 0);
    Fixture::pridejUdalost(d, motyl, zaci);
    Fixture::pridejUdalost(d, stafeta, zeny);
    Fixture::Udalost vynechana;
    vynechana.disciplinaId = motyl;
    vynechana.kategorieId = zaci + zeny + 1; // no such category
    vynechana.vynechat = true;
    Fixture::pridejUdalost(d, vynechana);
    // The relay is marked removed in the general register, yet its names still come back below.
    Dotaz::proved(d.cestaObecne(), "UPDATE Discipliny SET Odstranena = 1 WHERE ID = :id",
                  {{"id", stafeta}});

    const RepozitarUdalosti r(d.cestaZavodu());
    const QList<Udalost> u = r.vsechnySNazvy(d.cestaObecne());
    QCOMPARE(u.size(), 3);
    QCOMPARE(u[0].discText, QString("100 M"));
    QCOMPARE(u[0].delka, 100);
    QCOMPARE(u[0].stafetaPocet, 0);
    QVERIFY(!u[0].stafeta());
    QCOMPARE(u[0].zkratkaStylu, QString("M"));
    QCOMPARE(u[0].katNazev, QString("Žáci"));
    QCOMPARE(u[0].katTyp, 4);
    QCOMPARE(u[0].katRocnik, 2010);
    QCOMPARE(u[0].bodTabulka, QString("M"));
    QCOMPARE(u[0].popis(), QString("100 M Žáci"));
    QCOMPARE(u[0].text(), QString("1. 100 M Žáci"));

    // The relay text splits the length by its legs: 400 over 4 reads "4x100".
    QCOMPARE(u[1].text(), QString("2. 4x100 PZ Ženy"));
    QCOMPARE(u[1].delka, 400);
    QCOMPARE(u[1].stafetaPocet, 4);
    QVERIFY(u[1].stafeta());
    QCOMPARE(u[1].zkratkaStylu, QString("PZ"));
    QCOMPARE(u[1].katTyp, 1);
    QCOMPARE(u[1].katRocnik, 1990);
    QCOMPARE(u[1].bodTabulka, QString("Z"));
    // The schedule's own values come with the names.
    QCOMPARE(u[1].disciplinaId, stafeta);
    QCOMPARE(u[1].kategorieId, zeny);

    QCOMPARE(u[2].discText, QString("100 M"));
    QVERIFY(u[2].katNazev.isEmpty());
    QCOMPARE(u[2].katTyp, 0);
    QCOMPARE(u[2].katRocnik, 0);
    QVERIFY(u[2].vynechat);

    // The plain read names nothing; the map holds the same events by number.
    QVERIFY(r.vsechny().first().discText.isEmpty());
    // The keys are the event ids, so value(2) is the second event of the list.
    const QHash<int, Udalost> mapa = r.podleIdSNazvy(d.cestaObecne());
    QCOMPARE(mapa.keys().size(), 3);
    QCOMPARE(mapa.value(2).text(), u[1].text());
}

ZELVON_TEST_MAIN(TestRepozitarUdalosti)
#include "test_repozitar_udalosti.moc"
