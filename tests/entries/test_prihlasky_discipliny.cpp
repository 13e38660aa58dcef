// The entries of one event as the per-event entries view lists them: order by each column,
// status filters, withdrawing and removing an entry.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/PrihlaskyDiscipliny.h"
#include "store/Dotaz.h"

#include <QtTest>
#include <memory>

// init builds a fresh program for every test: six entries of event 1 kept in m_id with mixed
// statuses, and one reserve entry of event 2; each test opens a PrihlaskyDiscipliny view on it.
class TestPrihlaskyDiscipliny : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void razeni_data();
    void razeni();
    void filtr_data();
    void filtr();
    void filtrARazeniPrezijiZmenuDiscipliny();
    void textStatusu_data();
    void textStatusu();
    void odhlaseni_data();
    void odhlaseni();
    void odstraneni();
    void obnovaZustaneNaPrihlasce();

private:
    TData& d() { return m_program->data(); }
    QList<int> idSeznamu(const Dotaz& q) const;
    void nastav(int id, const QString& stav, int rozplavba, int draha, double vyslCas = 0);

    std::unique_ptr<DocasnyProgram> m_program;
    QList<int> m_id; // entries of event 1, in order of entry
    int m_druha = 0; // the one entry of event 2
};

void TestPrihlaskyDiscipliny::init() {
    m_program = std::make_unique<DocasnyProgram>();
    // Czech order of the abbreviations: CBA, ČBU, HOR, CHA.
    const int cha = Fixture::pridejKlub(d(), "CHA");
    const int cbu = Fixture::pridejKlub(d(), "ČBU");
    const int hor = Fixture::pridejKlub(d(), "HOR");
    const int cba = Fixture::pridejKlub(d(), "CBA");
    const int kat = Fixture::pridejKategorii(d(), "Žáci", 5, 1990);
    Fixture::zalozZavod(d());
    const int vz = Fixture::pridejDisciplinu(d(), 100, 1);
    Fixture::pridejUdalost(d(), vz, kat);
    Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 50, 1), kat);
    // The last argument is the entry time; Dvořák has none, which is why he sorts last by Cas.
    m_id = {Fixture::pridejPrihlasku(d(), 1, hor, "Novák", "Jan", "1990", 55),
            Fixture::pridejPrihlasku(d(), 1, cha, "Dvořák", "Petr", "1991"),
            Fixture::pridejPrihlasku(d(), 1, cbu, "Černý", "Adam", "1990", 56),
            Fixture::pridejPrihlasku(d(), 1, cba, "Bílý", "Jan", "1991", 55),
            Fixture::pridejPrihlasku(d(), 1, hor, "Čapek", "Karel", "1990", 57),
            Fixture::pridejPrihlasku(d(), 1, cha, "Adámek", "Zdeněk", "1992", 54)};
    // Entry 4 (Bílý) is never set and keeps the fixture's "*" status; that is the entry the
    // Neurčené filter expects.
    nastav(m_id[0], "Z", 1, 4);
    nastav(m_id[1], "N", 0, 0);
    nastav(m_id[2], "O", 0, 0);
    nastav(m_id[4], "P", 2, 3);
    nastav(m_id[5], "X", 0, 0);
    m_druha = Fixture::pridejPrihlasku(d(), 2, cha, "Dvořák", "Petr", "1991", 30);
    nastav(m_druha, "N", 0, 0);
}

void TestPrihlaskyDiscipliny::cleanup() {
    m_program.reset();
}

// Overwrites status, heat, lane and result time in one UPDATE; a default vyslCas of 0 leaves the
// entry without a time.
void TestPrihlaskyDiscipliny::nastav(int id, const QString& stav, int rozplavba, int draha,
                                     double vyslCas) {
    Dotaz::proved(d().cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = :s, Rozplavba = :r, Draha = :d,"
                  " VyslCas = :v WHERE ID = :id",
                  {{"s", stav}, {"r", rozplavba}, {"d", draha}, {"v", vyslCas}, {"id", id}});
}

// Reads the ID column of rows 0 to pocet()-1, giving the list in displayed order.
QList<int> TestPrihlaskyDiscipliny::idSeznamu(const Dotaz& q) const {
    QList<int> id;
    for (int i = 0; i < q.pocet(); ++i)
        id << q.hodnota(i, "ID").toInt();
    return id;
}

void TestPrihlaskyDiscipliny::razeni_data() {
    QTest::addColumn<QString>("pole");
    // Positions in m_id, 1-based as in the order of entry.
    QTest::addColumn<QList<int>>("poradi");
    // Within one club the surname decides: Čapek (5) comes before Novák (1) in HOR, and Adámek (6)
    // before Dvořák (2) in CHA.
    QTest::newRow("Zkratka") << "Zkratka" << QList<int>{4, 3, 5, 1, 6, 2};
    QTest::newRow("Prijmeni") << "Prijmeni" << QList<int>{6, 4, 5, 3, 2, 1};
    // The two Jans tie, and Bílý (4) is listed before Novák (1).
    QTest::newRow("Jmeno") << "Jmeno" << QList<int>{3, 4, 1, 5, 2, 6};
    QTest::newRow("Rocnik") << "Rocnik" << QList<int>{1, 3, 5, 4, 2, 6};
    // No entry time (1000000) last, equal times in the order of entry.
    QTest::newRow("Cas") << "Cas" << QList<int>{6, 1, 4, 3, 5, 2};
    // The codes Z, X, P, O, N and * belong to entries 1, 6, 5, 3, 2 and 4, so the list runs by
    // code in descending order.
    QTest::newRow("VyslRozlos") << "VyslRozlos" << QList<int>{1, 6, 5, 3, 2, 4};
    // Entries with heat 0 come first in order of entry, then heat 1 (entry 1) and heat 2 (entry
    // 5).
    QTest::newRow("Rozplavba") << "Rozplavba" << QList<int>{2, 3, 4, 6, 1, 5};
    QTest::newRow("Draha") << "Draha" << QList<int>{2, 3, 4, 6, 5, 1};
}

void TestPrihlaskyDiscipliny::razeni() {
    QFETCH(QString, pole);
    QFETCH(QList<int>, poradi);
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    // Sorting re-reads the open list.
    QVERIFY(s.SeradPodle(pole));
    QList<int> ocekavane;
    for (int i : poradi)
        ocekavane << m_id[i - 1];
    QCOMPARE(idSeznamu(*s.dotaz()), ocekavane);
}

void TestPrihlaskyDiscipliny::filtr_data() {
    QTest::addColumn<int>("filtr");
    QTest::addColumn<QList<int>>("poradi");
    // With no SeradPodle call the list comes in the same order as the Zkratka sort.
    QTest::newRow("Všechny") << int(PrihlaskyDiscipliny::Vsechny) << QList<int>{4, 3, 5, 1, 6, 2};
    // Each filter keeps one status: Z gives entry 1, N entry 2, O entry 3, P entry 5 and * entry
    // 4; entry 6 (X) appears only under Vsechny.
    QTest::newRow("Závodníky") << int(PrihlaskyDiscipliny::Zavodnici) << QList<int>{1};
    QTest::newRow("Náhradníky") << int(PrihlaskyDiscipliny::Nahradnici) << QList<int>{2};
    QTest::newRow("Odhlášené") << int(PrihlaskyDiscipliny::Odhlaseni) << QList<int>{3};
    QTest::newRow("Postupující") << int(PrihlaskyDiscipliny::Postupujici) << QList<int>{5};
    QTest::newRow("Neurčené") << int(PrihlaskyDiscipliny::Neurceni) << QList<int>{4};
}

void TestPrihlaskyDiscipliny::filtr() {
    QFETCH(int, filtr);
    QFETCH(QList<int>, poradi);
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    // From another filter, so that switching filters is what is checked.
    s.NastavFiltr(PrihlaskyDiscipliny::Postupujici);
    s.NastavFiltr(filtr);
    QList<int> ocekavane;
    for (int i : poradi)
        ocekavane << m_id[i - 1];
    QCOMPARE(idSeznamu(*s.dotaz()), ocekavane);
    // After a filter change the current row is the first one.
    QCOMPARE(s.dotaz()->radek(), 0);
}

void TestPrihlaskyDiscipliny::filtrARazeniPrezijiZmenuDiscipliny() {
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    s.NastavFiltr(PrihlaskyDiscipliny::Nahradnici);
    QVERIFY(s.SeradPodle("Cas"));
    // An unknown column is refused and the previous sort is kept, as the next line checks.
    QVERIFY(!s.SeradPodle("VyssiKolo"));
    QCOMPARE(s.razeni(), PrihlaskyDiscipliny::KlauzuleRazeni("Cas"));
    // The Nahradnici filter carries over to event 2, where m_druha is the only reserve.
    s.ZobrazDisciplinu(2);
    QCOMPARE(idSeznamu(*s.dotaz()), QList<int>{m_druha});
    nastav(m_druha, "Z", 1, 4);
    Fixture::pridejPrihlasku(d(), 2, 1, "Rychlý", "Jan", "1990", 20);
    s.ObnovPrihlasky();
    // m_druha is now a competitor, and the new entry does not appear under the reserve filter
    // either, so the refreshed list is empty.
    QCOMPARE(idSeznamu(*s.dotaz()), QList<int>());
    s.NastavFiltr(PrihlaskyDiscipliny::Vsechny);
    QCOMPARE(s.dotaz()->pocet(), 2);
    // The Cas sort also carries over: Rychlý (20) comes before Dvořák (30).
    QCOMPARE(s.dotaz()->hodnota(0, "Prijmeni").toString(), QString("Rychlý"));
    s.ZobrazDisciplinu(1);
    // Back on event 1, Adámek has the lowest time (54) and comes first.
    QCOMPARE(idSeznamu(*s.dotaz()).first(), m_id[5]);
}

void TestPrihlaskyDiscipliny::textStatusu_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("text");
    // Only the exact upper-case codes are mapped; an empty code, X and lower-case "z" all give
    // "---".
    QTest::newRow("N") << "N"
                       << "Náhr.";
    QTest::newRow("Z") << "Z"
                       << "Záv.";
    QTest::newRow("O") << "O"
                       << "Odhl.";
    QTest::newRow("P") << "P"
                       << "Post.";
    QTest::newRow("*") << "*"
                       << "Neurč.";
    QTest::newRow("X") << "X"
                       << "---";
    QTest::newRow("prázdný") << ""
                             << "---";
    QTest::newRow("malé z") << "z"
                            << "---";
}

void TestPrihlaskyDiscipliny::textStatusu() {
    QFETCH(QString, kod);
    QFETCH(QString, text);
    QCOMPARE(PrihlaskyDiscipliny::TextStatusu(kod), text);
}

void TestPrihlaskyDiscipliny::odhlaseni_data() {
    QTest::addColumn<QString>("stav");
    QTest::addColumn<double>("vyslCas");
    QTest::addColumn<bool>("odhlasi");
    // Only Z or N entries with a result time of 0 can be withdrawn; a positive or negative time
    // blocks it.
    QTest::newRow("závodník") << "Z" << 0.0 << true;
    QTest::newRow("náhradník") << "N" << 0.0 << true;
    QTest::newRow("závodník s časem") << "Z" << 58.3 << false;
    QTest::newRow("diskvalifikovaný") << "Z" << -3.0 << false;
    QTest::newRow("neurčený") << "*" << 0.0 << false;
    QTest::newRow("odhlášený") << "O" << 0.0 << false;
    QTest::newRow("postupující") << "P" << 0.0 << false;
}

void TestPrihlaskyDiscipliny::odhlaseni() {
    QFETCH(QString, stav);
    QFETCH(double, vyslCas);
    QFETCH(bool, odhlasi);
    const int id = m_id[0];
    nastav(id, stav, 1, 4, vyslCas);
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    // najdi makes the entry the current row, and lzeOdhlasit reads that row.
    QVERIFY(s.dotaz()->najdi("ID", id));
    QCOMPARE(s.lzeOdhlasit(), odhlasi);
    // The statement decides by the stored row, whatever the list showed.
    QCOMPARE(PrihlaskyDiscipliny::Odhlas(d(), id), odhlasi);
    // After the refresh the view is still on the same entry, so its stored columns can be read
    // directly.
    s.ObnovPrihlasky();
    QCOMPARE(s.dotaz()->cislo("ID"), id);
    QCOMPARE(s.dotaz()->text("VyslRozlos"), odhlasi ? QString("O") : stav);
    QCOMPARE(s.dotaz()->cislo("Rozplavba"), odhlasi ? 0 : 1);
    QCOMPARE(s.dotaz()->cislo("Draha"), odhlasi ? 0 : 4);
    // The result time is never touched, whether or not the entry was withdrawn.
    QCOMPARE(s.dotaz()->desetinne("VyslCas"), vyslCas);
}

void TestPrihlaskyDiscipliny::odstraneni() {
    // Giving m_id[1] a result time is what makes it refused below, while m_id[0] has none.
    nastav(m_id[1], "N", 0, 0, 61.2);
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    QVERIFY(s.dotaz()->najdi("ID", m_id[1]));
    QVERIFY(!s.lzeOdstranit());
    QVERIFY(!PrihlaskyDiscipliny::Odstran(d(), m_id[1]));
    QVERIFY(s.dotaz()->najdi("ID", m_id[0]));
    QVERIFY(s.lzeOdstranit());
    QVERIFY(PrihlaskyDiscipliny::Odstran(d(), m_id[0]));
    s.ObnovPrihlasky();
    QCOMPARE(s.dotaz()->pocet(), 5);
    QVERIFY(!idSeznamu(*s.dotaz()).contains(m_id[0]));
    // The current entry was removed, so the refreshed list falls back to row 0.
    QCOMPARE(s.dotaz()->radek(), 0);
}

void TestPrihlaskyDiscipliny::obnovaZustaneNaPrihlasce() {
    PrihlaskyDiscipliny s(d());
    s.ZobrazDisciplinu(1);
    s.NastavFiltr(PrihlaskyDiscipliny::Zavodnici);
    // Bílý becomes a competitor; CBA sorts before HOR, so he is listed ahead of Novák.
    nastav(m_id[3], "Z", 1, 5);
    s.ObnovPrihlasky();
    QCOMPARE(idSeznamu(*s.dotaz()), (QList<int>{m_id[3], m_id[0]}));
    // Novák is made current before he is withdrawn, so the refresh has to cope with its current
    // entry dropping out of the filter.
    QVERIFY(s.dotaz()->najdi("ID", m_id[0]));
    QVERIFY(PrihlaskyDiscipliny::Odhlas(d(), m_id[0]));
    // The withdrawn entry leaves the list of competitors; the list goes to its first row.
    s.ObnovPrihlasky();
    QCOMPARE(idSeznamu(*s.dotaz()), QList<int>{m_id[3]});
    QCOMPARE(s.dotaz()->radek(), 0);
}

ZELVON_TEST_MAIN(TestPrihlaskyDiscipliny)
#include "test_prihlasky_discipliny.moc"
