// Withdrawals of clubs, swimmers and single starts, what is offered for them, the list of
// withdrawn entries and cancelling a withdrawal.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/Odhlasky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>
#include <memory>

// init builds a fresh program for every test: three clubs, two events, seven tracked entries and
// one untracked entry, with fixed statuses checked against Vychozi; cleanup drops the whole
// program.
class TestOdhlasky : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nabidka();
    void odhlaseni_data();
    void odhlaseni();
    void odhlaseniKlubuCeleNeboNic();
    void otazka_data();
    void otazka();
    void seznamOdhlasenych();
    void zruseniOdhlasky();

private:
    TData& d() { return m_program->data(); }
    // "status/heat/lane" of every entry, in the order they were made.
    QStringList stavy();

    std::unique_ptr<DocasnyProgram> m_program;
    int m_klubA = 0, m_klubB = 0;
    int m_vz100 = 0, m_vz50 = 0;
    // Ids of the seven tracked entries in the order they were added; positions 0 to 6 match the
    // positions in every expected status list.
    QList<int> m_prihlasky;
};

namespace {
// Index 4 (Adam Eva) is never set by nastavStav, so it keeps the fixture's default status "*";
// index 5 is already withdrawn.
const QStringList Vychozi = {"Z/1/4", "N/0/0", "Z/1/5", "Z/2/3", "*/0/0", "O/0/0", "Z/1/3"};
} // namespace

void TestOdhlasky::init() {
    m_program = std::make_unique<DocasnyProgram>();
    m_klubA = Fixture::pridejKlub(d(), "BCD", "Plavci Brno");
    m_klubB = Fixture::pridejKlub(d(), "ABC", "Atlantida");
    // This club's only entry keeps the default "*" status and has no heat, so kluby() leaves it
    // out and nabidka expects just two clubs.
    const int klubC = Fixture::pridejKlub(d(), "CDE", "Nikdo nevylosován");
    const int zaci = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
    Fixture::zalozZavod(d());
    m_vz100 = Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 100, 1), zaci);
    m_vz50 = Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 50, 1), zaci);

    struct P {
        int klub;
        int udalost;
        const char* prijmeni;
        const char* jmeno;
        const char* rocnik;
    };
    const P prihlasky[] = {
        {m_klubA, m_vz100, "Novák", "Jan", "1990"},     {m_klubA, m_vz50, "Novák", "Jan", "1990"},
        {m_klubA, m_vz100, "Dvořák", "Petr", "1991"},   {m_klubA, m_vz50, "Dvořák", "Petr", "1991"},
        {m_klubA, m_vz100, "Adam", "Eva", "1990"},      {m_klubA, m_vz100, "Malý", "Ota", "1990"},
        {m_klubB, m_vz100, "Svoboda", "Karel", "1991"},
    };
    m_prihlasky.clear();
    for (const P& p : prihlasky)
        m_prihlasky.append(
            Fixture::pridejPrihlasku(d(), p.udalost, p.klub, p.prijmeni, p.jmeno, p.rocnik));
    // This entry is not appended to m_prihlasky, so stavy() never reports it.
    Fixture::pridejPrihlasku(d(), m_vz100, klubC, "Bílý", "Jan", "1990");
    Fixture::nastavStav(d(), m_prihlasky[0], "Z", 1, 4);
    Fixture::nastavStav(d(), m_prihlasky[1], "N", 0, 0);
    Fixture::nastavStav(d(), m_prihlasky[2], "Z", 1, 5, 65.21); // swum already
    Fixture::nastavStav(d(), m_prihlasky[3], "Z", 2, 3);
    Fixture::nastavStav(d(), m_prihlasky[5], "O", 0, 0);
    Fixture::nastavStav(d(), m_prihlasky[6], "Z", 1, 3);
    // This checks the setup itself, so a later mismatch comes from the code under test rather than
    // from the fixture.
    QCOMPARE(stavy(), Vychozi);
}

void TestOdhlasky::cleanup() {
    m_program.reset();
}

QStringList TestOdhlasky::stavy() {
    QStringList s;
    for (int id : m_prihlasky) {
        // The statement is rebuilt for each id; the three columns are joined with "/" to give
        // strings such as "Z/1/4".
        Dotaz q(d().cestaZavodu(), "SELECT VyslRozlos, Rozplavba, Draha FROM Prihlasky"
                                   " WHERE ID = :ID");
        q("ID", id).otevri();
        s.append(q.text("VyslRozlos") + "/" + q.text("Rozplavba") + "/" + q.text("Draha"));
    }
    return s;
}

void TestOdhlasky::nabidka() {
    const QList<KlubKOdhlaseni> kluby = Odhlasky::kluby(d());
    // Clubs are ordered by abbreviation, not by insertion: ABC (Atlantida) comes first even though
    // BCD was added earlier.
    QCOMPARE(kluby.size(), 2);
    QCOMPARE(kluby[0].text(), "ABC - Atlantida");
    QCOMPARE(kluby[1].id, m_klubA);

    // Only swimmers with a start accepted or in reserve and not swum yet.
    const QList<PlavecKOdhlaseni> plavci = Odhlasky::jednotlivci(d(), m_klubA);
    // Of club BCD, Adam has only a "*" start and Malý only an "O" start, so both are left out; the
    // two who remain are ordered by surname.
    QCOMPARE(plavci.size(), 2);
    QCOMPARE(plavci[0].text(), "Dvořák, Petr, r.1991");
    QCOMPARE(plavci[1].text(), "Novák, Jan, r.1990");

    // Dvořák's 100 m start has a time (65.21), so only his 50 m start is offered.
    const QList<StartKOdhlaseni> dvorak = Odhlasky::starty(d(), m_klubA, plavci[0]);
    QCOMPARE(dvorak.size(), 1);
    QCOMPARE(dvorak[0].rozpDiscId, m_vz50);
    // A start's text is the event id, " - ", the discipline text and the category name.
    QCOMPARE(dvorak[0].text(), QString::number(m_vz50) + " - " + dvorak[0].discText + " Žáci");
    QVERIFY(dvorak[0].discText.endsWith(" VZ"));

    const QList<StartKOdhlaseni> novak = Odhlasky::starty(d(), m_klubA, plavci[1]);
    QCOMPARE(novak.size(), 2);
    QCOMPARE(novak[0].rozpDiscId, m_vz100);
    QCOMPARE(novak[1].rozpDiscId, m_vz50);
}

// The items the user ticks are positions in the lists the window shows.
void TestOdhlasky::odhlaseni_data() {
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("plavec"); // position of the chosen swimmer of the club BCD
    QTest::addColumn<QList<int>>("zaskrtnute");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QStringList>("stavy");

    const int K = int(Odhlasky::Druh::Kluby);
    const int J = int(Odhlasky::Druh::Jednotlivci);
    const int D = int(Odhlasky::Druh::Discipliny);
    // A swum start keeps its status, heat and lane; "*" and "O" entries are left alone.
    QTest::newRow("klub") << K << 0 << QList<int>{1} << 3
                          << QStringList{"O/0/0", "O/0/0", "Z/1/5", "O/0/0",
                                         "*/0/0", "O/0/0", "Z/1/3"};
    // Adding ABC also withdraws entry 6 (Svoboda), so the count is 4.
    QTest::newRow("oba kluby") << K << 0 << QList<int>{0, 1} << 4
                               << QStringList{"O/0/0", "O/0/0", "Z/1/5", "O/0/0",
                                              "*/0/0", "O/0/0", "O/0/0"};
    // Position 0 is Dvořák: only his unswum 50 m start (entry 3) is withdrawn.
    QTest::newRow("jednotlivec s odplavanym startem")
        << J << 0 << QList<int>{0} << 1
        << QStringList{"Z/1/4", "N/0/0", "Z/1/5", "O/0/0", "*/0/0", "O/0/0", "Z/1/3"};
    QTest::newRow("jednotlivci") << J << 0 << QList<int>{0, 1} << 3
                                 << QStringList{"O/0/0", "O/0/0", "Z/1/5", "O/0/0",
                                                "*/0/0", "O/0/0", "Z/1/3"};
    // Position 1 is Novák; his starts are 100 m then 50 m, so ticking position 1 withdraws only
    // the reserve entry 1.
    QTest::newRow("nahradnik") << D << 1 << QList<int>{1} << 1
                               << QStringList{"Z/1/4", "O/0/0", "Z/1/5", "Z/2/3",
                                              "*/0/0", "O/0/0", "Z/1/3"};
    QTest::newRow("oba starty") << D << 1 << QList<int>{0, 1} << 2
                                << QStringList{"O/0/0", "O/0/0", "Z/1/5", "Z/2/3",
                                               "*/0/0", "O/0/0", "Z/1/3"};
    QTest::newRow("nic zaskrtnuto") << D << 1 << QList<int>{} << 0 << Vychozi;
}

void TestOdhlasky::odhlaseni() {
    QFETCH(int, druh);
    QFETCH(int, plavec);
    QFETCH(QList<int>, zaskrtnute);
    QFETCH(int, pocet);
    QFETCH(QStringList, stavy);

    int odhlaseno = 0;
    const QList<PlavecKOdhlaseni> plavci = Odhlasky::jednotlivci(d(), m_klubA);
    // The data column stores the enum as an int, so it is cast back here.
    switch (Odhlasky::Druh(druh)) {
    case Odhlasky::Druh::Kluby: {
        const QList<KlubKOdhlaseni> kluby = Odhlasky::kluby(d());
        QList<int> ids;
        for (int i : zaskrtnute)
            ids.append(kluby[i].id);
        odhlaseno = Odhlasky::odhlasKluby(d(), ids);
        break;
    }
    case Odhlasky::Druh::Jednotlivci: {
        QList<PlavecKOdhlaseni> vybrani;
        for (int i : zaskrtnute)
            vybrani.append(plavci[i]);
        odhlaseno = Odhlasky::odhlasJednotlivce(d(), m_klubA, vybrani);
        break;
    }
    case Odhlasky::Druh::Discipliny: {
        // Ticked positions index this list and are turned into event ids before odhlasStarty is
        // called.
        const QList<StartKOdhlaseni> starty = Odhlasky::starty(d(), m_klubA, plavci[plavec]);
        QList<int> ids;
        for (int i : zaskrtnute)
            ids.append(starty[i].rozpDiscId);
        odhlaseno = Odhlasky::odhlasStarty(d(), m_klubA, plavci[plavec], ids);
        break;
    }
    }
    QCOMPARE(odhlaseno, pocet);
    QCOMPARE(this->stavy(), stavy);
}

// The trigger fires only on Svoboda's row, which belongs to ABC, the second club in the list.
void TestOdhlasky::odhlaseniKlubuCeleNeboNic() {
    // The second club's update fails half-way: the first club's withdrawals are undone too.
    Dotaz::proved(d().cestaZavodu(), "CREATE TRIGGER zamek BEFORE UPDATE ON Prihlasky"
                                     " WHEN OLD.Prijmeni = 'Svoboda'"
                                     " BEGIN SELECT RAISE(ABORT, 'zamceno'); END");
    QVERIFY_THROWS_EXCEPTION(ChybaDb, Odhlasky::odhlasKluby(d(), {m_klubA, m_klubB}));
    QCOMPARE(stavy(), Vychozi);
}

// The wording depends on the kind and on whether the count is exactly 1; 5 and 2 both take the
// plural form.
void TestOdhlasky::otazka_data() {
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("text");
    QTest::newRow("klub") << int(Odhlasky::Druh::Kluby) << 1
                          << "Opravdu chcete odstranit vybraný klub?";
    QTest::newRow("kluby") << int(Odhlasky::Druh::Kluby) << 2
                           << "Opravdu chcete odstranit vybrané kluby?";
    QTest::newRow("jednotlivec") << int(Odhlasky::Druh::Jednotlivci) << 1
                                 << "Opravdu chcete odstranit vybraného jednotlivce?";
    QTest::newRow("jednotlivci") << int(Odhlasky::Druh::Jednotlivci) << 5
                                 << "Opravdu chcete odstranit vybrané jednotlivce?";
    QTest::newRow("disciplina") << int(Odhlasky::Druh::Discipliny) << 1
                                << "Opravdu chcete odstranit vybranou disciplínu?";
    QTest::newRow("discipliny") << int(Odhlasky::Druh::Discipliny) << 2
                                << "Opravdu chcete odstranit vybrané disciplíny?";
}

void TestOdhlasky::otazka() {
    QFETCH(int, druh);
    QFETCH(int, pocet);
    QFETCH(QString, text);
    QCOMPARE(Odhlasky::otazka(Odhlasky::Druh(druh), pocet), text);
}

void TestOdhlasky::seznamOdhlasenych() {
    // Withdrawing ABC adds Svoboda to Malý, who was already withdrawn, which makes two rows.
    Odhlasky::odhlasKluby(d(), {m_klubB});
    QObject vlastnik;
    Dotaz* q = Odhlasky::vytvorSeznamOdhlasenych(d(), &vlastnik);
    QCOMPARE(q->pocet(), 2);
    // "ABC" before "BCD".
    QCOMPARE(q->hodnota(0, "Prijmeni").toString(), "Svoboda");
    QCOMPARE(q->hodnota(1, "Prijmeni").toString(), "Malý");
    // naRadek moves the current row, so text() reads Malý's row.
    QVERIFY(q->naRadek(1));
    QCOMPARE(q->text("Zkratka"), "BCD");
    QVERIFY(q->text("FullDiscText").startsWith(QString::number(m_vz100) + ". "));
    QVERIFY(q->text("FullDiscText").endsWith(" VZ Žáci"));

    DotazModel model(q);
    model.pridejSloupec("Zkratka", "Zkratka");
    model.pridejSloupec("FullDiscText", "Disciplína");
    // The tester watches the model's signals while znovu() re-runs the query underneath it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    q->znovu();
    QCOMPARE(model.rowCount(), 2);
}

void TestOdhlasky::zruseniOdhlasky() {
    // mid(1, 1) passes only Novák, so his entries 0 (Z/1/4) and 1 (N) become withdrawn.
    Odhlasky::odhlasJednotlivce(d(), m_klubA, Odhlasky::jednotlivci(d(), m_klubA).mid(1, 1));
    QCOMPARE(stavy()[0], "O/0/0");
    // Restored as entered and not drawn, whatever heat and lane it had.
    QVERIFY(Odhlasky::zrusOdhlasku(d(), m_prihlasky[0]));
    QVERIFY(Odhlasky::zrusOdhlasku(d(), m_prihlasky[5]));
    // An entry that is not withdrawn stays as it is.
    QVERIFY(!Odhlasky::zrusOdhlasku(d(), m_prihlasky[6]));
    // Entry 1 stays withdrawn because it was not cancelled; entries 0 and 5 go back to "*" with
    // heat and lane 0.
    QCOMPARE(stavy(), (QStringList{"*/0/0", "O/0/0", "Z/1/5", "Z/2/3", "*/0/0", "*/0/0", "Z/1/3"}));
}

ZELVON_TEST_MAIN(TestOdhlasky)
#include "test_odhlasky.moc"
