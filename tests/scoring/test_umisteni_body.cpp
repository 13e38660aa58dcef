// The place points table of the meet: resizing and the row kept after it (UmisteniBody).
#include "PomocBodovani.h"
#include "TestProstredi.h"
#include "scoring/UmisteniBody.h"
#include "store/Dotaz.h"

#include <QtTest>

using namespace PomocBodovani;

// These tests call the UmisteniBody functions directly on the meet's path, with no window.
class TestUmisteniBody : public QObject {
    Q_OBJECT
private slots:
    void zmenaPoctu_data();
    void zmenaPoctu();
    void radekPoZmene_data();
    void radekPoZmene();
    void upravaPoctuSHlasenim();
    void seznamPodleMista();
};

// pred is the number of rows made by zavodSMisty, n is the requested count and potom is the
// expected table. Growing appends the next places with 0/0 points, shrinking drops the highest
// places, and an unchanged count leaves the table as it was. 0 empties the table, and growing from
// an empty table creates places 1..n with zeros.
void TestUmisteniBody::zmenaPoctu_data() {
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("potom");
    QTest::newRow("3 na 5") << 3 << 5
                            << QStringList({"1:10/1", "2:20/2", "3:30/3", "4:0/0", "5:0/0"});
    QTest::newRow("5 na 2") << 5 << 2 << QStringList({"1:10/1", "2:20/2"});
    QTest::newRow("stejne") << 2 << 2 << QStringList({"1:10/1", "2:20/2"});
    QTest::newRow("na nulu") << 2 << 0 << QStringList();
    QTest::newRow("z nuly") << 0 << 2 << QStringList({"1:0/0", "2:0/0"});
}

// Besides the rows, Pocet must report the requested count afterwards.
void TestUmisteniBody::zmenaPoctu() {
    QFETCH(int, pred);
    QFETCH(int, n);
    QFETCH(QStringList, potom);
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, pred);
    UmisteniBody::ZmenPocet(d.cestaZavodu(), n);
    QCOMPARE(tabulka(d), potom);
    QCOMPARE(UmisteniBody::Pocet(d.cestaZavodu()), n);
}

// n is the new count, radek the 0-based row before the change (-1 for none) and potom the row
// expected after it. A row past the new end moves to the last row, so 2 places with row 3 give row
// 1. A row still inside the table stays where it is. A count of 0 leaves no row, -1. Growing an
// empty table with no row gives the first row, 0.
void TestUmisteniBody::radekPoZmene_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("potom");
    QTest::newRow("mene nez pozice") << 2 << 3 << 1;
    QTest::newRow("rovno pozici") << 4 << 3 << 3;
    QTest::newRow("vice nez pozice") << 5 << 0 << 0;
    QTest::newRow("nula") << 0 << 2 << -1;
    QTest::newRow("prazdna tabulka roste") << 3 << -1 << 0;
}

// RadekPoZmene only computes a row from two numbers, so no meet is built here.
void TestUmisteniBody::radekPoZmene() {
    QFETCH(int, n);
    QFETCH(int, radek);
    QFETCH(int, potom);
    QCOMPARE(UmisteniBody::RadekPoZmene(n, radek), potom);
}

// The window's resizing: done with nothing to say, or the engine's refusal as the warning
// with the advice on a line of its own, the table as it was.
void TestUmisteniBody::upravaPoctuSHlasenim() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 2);
    // A successful change reports hotovo with no messages.
    const VysledekOperace v = UmisteniBody::UpravPocetMist(d.cestaZavodu(), 3);
    QVERIFY(v.hotovo());
    QVERIFY(v.hlaseni().isEmpty());
    QCOMPARE(UmisteniBody::Pocet(d.cestaZavodu()), 3);

    // Place 4 already there under the key of place 3: appending places fails.
    Dotaz::proved(d.cestaZavodu(), "UPDATE UmisteniBody SET Umisteni = 4 WHERE Umisteni = 3");
    // The failed call reports selhalo with exactly one message, and that message is given as
    // Varovani.
    const VysledekOperace chyba = UmisteniBody::UpravPocetMist(d.cestaZavodu(), 5);
    QVERIFY(chyba.selhalo());
    QCOMPARE(chyba.hlaseni().size(), 1);
    QCOMPARE(chyba.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
    const QString text = chyba.hlaseni().first().text;
    QVERIFY2(text.startsWith("Při úpravě tabulky s body se objevila chyba: "), qPrintable(text));
    QVERIFY(text.endsWith("\nZavřete formulář a zkuste znovu upravit tabulku a pokud by se chyba "
                          "opakovala, kontaktujte autory programu."));
    // Places 1 and 2 still have their points and the renamed row keeps the 0/0 of the place added
    // by the first call. Nothing was appended toward 5.
    QCOMPARE(tabulka(d), QStringList({"1:10/1", "2:20/2", "4:0/0"}));
}

// The window's list holds every place in order, whatever order the rows were stored in.
void TestUmisteniBody::seznamPodleMista() {
    DocasnyProgram program;
    TData& d = program.data();
    // The table starts empty, so only the three rows inserted below exist.
    zavodSMisty(d, 0);
    // The rows are inserted out of order, so a list that simply followed the stored order would
    // fail the check.
    for (int misto : {3, 1, 2})
        Dotaz::proved(d.cestaZavodu(),
                      "INSERT INTO UmisteniBody (Umisteni, BodyKategorie, BodySubkategorie) "
                      "VALUES (:m, :m, :m)",
                      {{"m", misto}});
    QObject vlastnik;
    // The returned Dotaz is parented to vlastnik, so Qt's object tree deletes it when vlastnik
    // goes out of scope.
    Dotaz* q = UmisteniBody::Seznam(d.cestaZavodu(), &vlastnik);
    QCOMPARE(q->parent(), &vlastnik);
    q->otevri();
    QList<int> mista;
    for (bool je = q->prvni(); je; je = q->dalsi())
        mista.append(q->cislo("Umisteni"));
    QCOMPARE(mista, (QList<int>{1, 2, 3}));
}

ZELVON_TEST_MAIN(TestUmisteniBody)
#include "test_umisteni_body.moc"
