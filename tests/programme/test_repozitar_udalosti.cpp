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
    void kazdePole_data();
    void kazdePole();
    void poradiProgramu();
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
    QCOMPARE(u->rozlosovani.ulozenaHodnota(), rozlosovani);
    QCOMPARE(u->casLimit, 120.5);
    QCOMPARE(u->pocetMezicasu, 19);
    QCOMPARE(u->pocetBodovanych, 20);
    QCOMPARE(u->mezicasy, QString("50;100;150"));
    QCOMPARE(u->vynechat, vynechat);
    QVERIFY(!RepozitarUdalosti(d.cestaZavodu()).podleId(3));
}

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

ZELVON_TEST_MAIN(TestRepozitarUdalosti)
#include "test_repozitar_udalosti.moc"
