// A meet's sessions, intervals, standard times and the events' sessions and breaks as stored
// and read back; older meets; the estimate read from the tables and the actual time that
// saving results records.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/CasyRozpisu.h"
#include "programme/RepozitarCasti.h"
#include "programme/UlozeniCasti.h"
#include "running/UlozeniVysledku.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/Zavody.h"

#include <QtTest>

// Registering CastZavodu lets QTest keep QList<CastZavodu> as a data column, which kontrola_data
// and kontrola need for QFETCH.
Q_DECLARE_METATYPE(CastZavodu)

namespace {

// The meet of the fixture runs 17.09. to 19.09.2002.
const QDate Prvni(2002, 9, 17);
// The second day of the meet. Sessions placed here must pass the date check. 20.09.2002 in
// kontrola_data is one day past the end, so it is refused.
const QDate Druhy(2002, 9, 18);

// Builds a session whose warm-up is one hour before its start, for example 9:00 gives 8:00. Every
// caller here passes a valid start. The name stays empty unless one is given.
CastZavodu cast(int cislo, const QDate& den, const QTime& zacatek, const QString& nazev = {}) {
    CastZavodu c;
    c.cislo = cislo;
    c.datum = den;
    c.rozcvicka = zacatek.addSecs(-3600);
    c.zacatek = zacatek;
    c.nazev = nazev;
    return c;
}

// Lists each stored event's session number, in the order RepozitarCasti::udalosti() yields the
// events. CasyRozpisu is loaded afresh on each call, so the list reflects what is stored at that
// moment.
QList<int> castiUdalosti(TData& d) {
    const CasyRozpisu casy = CasyRozpisu::nacti(d.zavod(), d.cestaObecne());
    QList<int> casti;
    for (const CasovaniUdalosti& u : RepozitarCasti(d.cestaZavodu()).udalosti())
        casti << casy.castUdalosti(u.id);
    return casti;
}

// Stores sessions straight through the repository. This skips the checks that UlozCasti applies,
// so the tests can set up sessions freely. The meet's first day is passed along, and the write is
// confirmed with potvrd inside a transaction.
void ulozCasti(TData& d, const QList<CastZavodu>& casti) {
    Transakce t(d.cestaZavodu());
    RepozitarCasti(d.cestaZavodu()).ulozCasti(casti, d.zavod().datumOd);
    t.potvrd();
}

} // namespace

class TestCastiZavodu : public QObject {
    Q_OBJECT
private slots:
    void ulozeneHodnotySeVrati();
    void zavodBezCastiMaJednuPrvniDen();
    void starsiZavodMaRozpisVJedneCasti();
    void novaUdalostJdeDoPosledniCasti();
    void zrusenaCastPredaUdalostiPredchozi();
    void kontrola_data();
    void kontrola();
    void odhadZTabulek();
    void ulozeniVysledkuZaznamenaCas();
};

// Saves every part of the setting through UlozCasti, reads it back, and compares each part as a
// whole. castUdalosti maps event id to session number. prestavky maps event id to a break in
// seconds, so 600 is ten minutes.
void TestCastiZavodu::ulozeneHodnotySeVrati() {
    DocasnyProgram prog;
    TData& d = prog.data();
    Fixture::malyZavod(d);
    NastaveniCasti n;
    n.casti = {cast(1, Prvni, QTime(9, 0), "sobota dopoledne"), cast(2, Druhy, QTime(15, 30))};
    // Session 2 has no warm-up, which checks that an unset time survives storing and reading.
    n.casti[1].rozcvicka = QTime();
    n.intervaly = {20, 90};
    n.standardniCasy = {{50, 35}, {100, 75}};
    n.castUdalosti = {{1, 2}, {2, 1}, {3, 2}};
    n.prestavky = {{1, 0}, {2, 600}, {3, 0}};
    QVERIFY(UlozCasti(d.zavod(), n).hotovo());

    const NastaveniCasti z = NactiNastaveniCasti(d.zavod());
    QCOMPARE(z.casti, n.casti);
    QCOMPARE(z.intervaly, n.intervaly);
    QCOMPARE(z.standardniCasy, n.standardniCasy);
    QCOMPARE(z.castUdalosti, n.castUdalosti);
    QCOMPARE(z.prestavky, n.prestavky);
    // The defaults of a meet that stored none.
    DocasnyProgram jiny;
    Fixture::malyZavod(jiny.data());
    const NastaveniCasti v = NactiNastaveniCasti(jiny.data().zavod());
    QCOMPARE(v.intervaly, IntervalyZavodu{});
    QCOMPARE(v.standardniCasy, VychoziStandardniCasy());
}

// With no sessions stored, casti() still yields one session, numbered 1, on the meet's first day
// and without a start. All three of the fixture's events fall in that session.
void TestCastiZavodu::zavodBezCastiMaJednuPrvniDen() {
    DocasnyProgram prog;
    TData& d = prog.data();
    Fixture::malyZavod(d);
    const QList<CastZavodu> casti = RepozitarCasti(d.cestaZavodu()).casti(d.zavod().datumOd);
    QCOMPARE(casti.size(), 1);
    QCOMPARE(casti.first().cislo, 1);
    QCOMPARE(casti.first().datum, Prvni);
    QVERIFY(!casti.first().zacatek.isValid());
    QCOMPARE(castiUdalosti(d), (QList<int>{1, 1, 1}));
    // Without a start there is nothing to estimate.
    QCOMPARE(CasyRozpisu::nacti(d.zavod(), d.cestaObecne()).zacatek(1), QString());
}

// A meet directory from before sessions: opened, it gains the tables and columns, keeps its
// schedule and swims it in one session on its first day.
void TestCastiZavodu::starsiZavodMaRozpisVJedneCasti() {
    DocasnyProgram prog;
    // The meet id is kept so that the meet can be opened again after the program is ended.
    const int id = Fixture::malyZavod(prog.data());
    const QString adresar = prog.data().cestaZavodu();
    // Joins each schedule row as ID:discipline:category, separated by spaces. Two spaces therefore
    // mean the fixture's three rows.
    const auto rozpis = [&] {
        return Dotaz::hodnota(adresar, "SELECT group_concat(ID || ':' || DisciplinaID || ':' || "
                                       "KategorieID, ' ') FROM RozpisDisciplin")
            .toString();
    };
    const QString puvodni = rozpis();
    QCOMPARE(puvodni.count(' '), 2);
    // Drops the session tables and the three added schedule columns, which brings the directory
    // back to its layout without sessions.
    for (const char* sql :
         {"DROP TABLE CastiZavodu", "DROP TABLE IntervalyZavodu", "DROP TABLE StandardniCasy",
          "ALTER TABLE RozpisDisciplin DROP COLUMN CastZavodu",
          "ALTER TABLE RozpisDisciplin DROP COLUMN Prestavka",
          "ALTER TABLE RozpisDisciplin DROP COLUMN Odplavano"})
        Dotaz::proved(adresar, sql);
    // The program is ended first so that otevriZavod opens the meet afresh.
    prog.ukonci();

    TData& d = prog.data();
    // Checking that the table is gone before opening proves that opening recreated it.
    QVERIFY(!Databaze::maTabulku(adresar, "CastiZavodu"));
    QVERIFY(d.otevriZavod(id));
    QVERIFY(Databaze::maTabulku(adresar, "CastiZavodu"));
    QCOMPARE(rozpis(), puvodni);
    const NastaveniCasti n = NactiNastaveniCasti(d.zavod());
    QCOMPARE(n.casti.size(), 1);
    QCOMPARE(n.casti.first().datum, Prvni);
    QCOMPARE(castiUdalosti(d), (QList<int>{1, 1, 1}));
}

// After the first save the old events stay in session 1. An event added while two sessions exist
// goes to session 2. After a third session is added, the next new event goes to session 3, while
// the earlier one stays in session 2.
void TestCastiZavodu::novaUdalostJdeDoPosledniCasti() {
    DocasnyProgram prog;
    TData& d = prog.data();
    Fixture::malyZavod(d);
    ulozCasti(d, {cast(1, Prvni, QTime(9, 0)), cast(2, Prvni, QTime(15, 0))});
    // The events there were stay in the session that was last when the sessions changed.
    QCOMPARE(castiUdalosti(d), (QList<int>{1, 1, 1}));
    Fixture::pridejUdalost(d, 1, 1);
    QCOMPARE(castiUdalosti(d), (QList<int>{1, 1, 1, 2}));
    ulozCasti(d, {cast(1, Prvni, QTime(9, 0)), cast(2, Prvni, QTime(15, 0)),
                  cast(3, Druhy, QTime(9, 0))});
    Fixture::pridejUdalost(d, 2, 1);
    QCOMPARE(castiUdalosti(d), (QList<int>{1, 1, 1, 2, 3}));
}

// Events 1, 2 and 3 are put in sessions 3, 2 and 1. Dropping session 2 moves event 2 into session
// 1, giving {3,1,1}. Dropping session 1 leaves no session before it, and its events 2 and 3 land
// in session 2, giving {3,2,2}.
void TestCastiZavodu::zrusenaCastPredaUdalostiPredchozi() {
    DocasnyProgram prog;
    TData& d = prog.data();
    Fixture::malyZavod(d);
    ulozCasti(d, {cast(1, Prvni, QTime(9, 0)), cast(2, Prvni, QTime(15, 0)),
                  cast(3, Druhy, QTime(9, 0))});
    Transakce t(d.cestaZavodu());
    RepozitarCasti r(d.cestaZavodu());
    QVERIFY(r.prirad(1, 3));
    QVERIFY(r.prirad(2, 2));
    QVERIFY(r.prirad(3, 1));
    // The fixture has only three events, so assigning event 9 is refused.
    QVERIFY(!r.prirad(9, 1));
    t.potvrd();
    ulozCasti(d, {cast(1, Prvni, QTime(9, 0)), cast(3, Druhy, QTime(9, 0))});
    QCOMPARE(castiUdalosti(d), (QList<int>{3, 1, 1}));
    ulozCasti(d, {cast(2, Druhy, QTime(9, 0)), cast(3, Druhy, QTime(15, 0))});
    QCOMPARE(castiUdalosti(d), (QList<int>{3, 2, 2}));
}

// Each row holds the sessions, the interval between heats in seconds, the break after event 1 in
// seconds, and the expected message. An empty message means the setting is accepted. A break of 5
// * 3600 s is 300 min, which is over the 240-minute limit.
void TestCastiZavodu::kontrola_data() {
    QTest::addColumn<QList<CastZavodu>>("casti");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("prestavka");
    QTest::addColumn<QString>("chyba");
    const CastZavodu dobra = cast(1, Prvni, QTime(9, 0));
    CastZavodu pozdniRozcvicka = dobra;
    pozdniRozcvicka.rozcvicka = QTime(9, 30);
    QTest::newRow("v poradku") << QList<CastZavodu>{dobra, cast(2, Druhy, QTime(9, 0))} << 30 << 0
                               << QString();
    QTest::newRow("zadna cast") << QList<CastZavodu>{} << 30 << 0
                                << QString("Závod musí mít alespoň jednu část.");
    QTest::newRow("dvakrat stejne cislo") << QList<CastZavodu>{dobra, cast(1, Druhy, QTime(9, 0))}
                                          << 30 << 0 << QString("Část číslo 1 je zadána dvakrát.");
    QTest::newRow("mimo termin")
        << QList<CastZavodu>{cast(1, QDate(2002, 9, 20), QTime(9, 0))} << 30 << 0
        << QString("Datum 1. části musí ležet v termínu závodu (17.09.2002 – 19.09.2002).");
    QTest::newRow("rozcvicka po zacatku")
        << QList<CastZavodu>{pozdniRozcvicka} << 30 << 0
        << QString("Rozcvičení 1. části nemůže začínat po jejím začátku.");
    QTest::newRow("zaporny interval")
        << QList<CastZavodu>{dobra} << -1 << 0 << QString("Interval musí být 0 až 3600 sekund.");
    QTest::newRow("dlouha prestavka")
        << QList<CastZavodu>{dobra} << 30 << 5 * 3600
        << QString("Přestávka po disciplíně č. 1 musí být 0 až 240 minut.");
}

// A refused setting stores nothing.
void TestCastiZavodu::kontrola() {
    QFETCH(QList<CastZavodu>, casti);
    QFETCH(int, interval);
    QFETCH(int, prestavka);
    QFETCH(QString, chyba);
    DocasnyProgram prog;
    TData& d = prog.data();
    Fixture::malyZavod(d);
    NastaveniCasti n;
    n.casti = casti;
    n.intervaly.meziRozplavbami = interval;
    // Only event 1 gets a break, so the break message names discipline no. 1.
    n.prestavky = {{1, prestavka}};
    const VysledekOperace v = UlozCasti(d.zavod(), n);
    QCOMPARE(v.hotovo(), chyba.isEmpty());
    if (!chyba.isEmpty()) {
        QCOMPARE(v.hlaseni().size(), 1);
        QCOMPARE(v.hlaseni().first().text, chyba);
    }
    // A refused setting leaves the single default session. An accepted one stores exactly the
    // sessions given.
    QCOMPARE(RepozitarCasti(d.cestaZavodu()).casti(Prvni).size(),
             chyba.isEmpty() ? casti.size() : 1);
}

// Event 1 drawn into two heats with entry times, event 2 undrawn without times (standard),
// event 3 on the second day.
void TestCastiZavodu::odhadZTabulek() {
    DocasnyProgram prog;
    TData& d = prog.data();
    const int klub = Fixture::pridejKlub(d, "KOM");
    const int kat = Fixture::pridejKategorii(d, "Muži", 1, 1990);
    const int vz100 = Fixture::pridejDisciplinu(d, 100, 1);
    const int vz50 = Fixture::pridejDisciplinu(d, 50, 1);
    QVERIFY(Fixture::zalozZavod(d, "Velká cena", 2) > 0);
    const int e1 = Fixture::pridejUdalost(d, vz100, kat);
    const int e2 = Fixture::pridejUdalost(d, vz50, kat);
    const int e3 = Fixture::pridejUdalost(d, vz50, kat);
    // The estimate takes the slowest time in each heat. Heat 1 has 110.0 and 105.0, giving 70 s.
    // Heat 2 has 101.0 and 100.5, giving 61 s.
    const double casy[] = {110.0, 105.0, 101.0, 100.5}; // 1:10.0 1:05.0 1:01.0 1:00.5
    for (int i = 0; i < 4; ++i) {
        const int p = Fixture::pridejPrihlasku(d, e1, klub, QString("Plavec%1").arg(i), "Jan",
                                               "1990", casy[i]);
        // i / 2 + 1 puts entries 0 and 1 in heat 1 and entries 2 and 3 in heat 2, which yields the
        // 70 s and 61 s heats.
        Fixture::nastavStav(d, p, "Z", i / 2 + 1, i % 2 + 1);
    }
    for (int i = 0; i < 3; ++i)
        Fixture::pridejPrihlasku(d, e2, klub, QString("Bez%1").arg(i), "Jan", "1990");
    // Starts from the stored setting so that the intervals keep their stored values. Only
    // sessions, assignments and standard times are replaced.
    NastaveniCasti n = NactiNastaveniCasti(d.zavod());
    n.casti = {cast(1, Prvni, QTime(9, 0)), cast(2, Druhy, QTime(10, 0))};
    n.castUdalosti = {{e1, 1}, {e2, 1}, {e3, 2}};
    // Event 2's entries have no times, so each of its heats takes the 50 m standard of 40 s. The
    // heats run 9:03:41 to 9:04:21, then 9:04:51 after the 30 s gap.
    n.standardniCasy = {{50, 40}, {100, 80}};
    QVERIFY(UlozCasti(d.zavod(), n).hotovo());

    const CasyRozpisu c = CasyRozpisu::nacti(d.zavod(), d.cestaObecne());
    // Heats of 70 s and 61 s, 30 s apart; event 2 60 s later, two heats of 40 s.
    QCOMPARE(c.zacatek(e1), QString("9:00"));
    QCOMPARE(c.odhad(e1)->rozplavby.at(1), QDateTime(Prvni, QTime(9, 1, 40)));
    // The heat starts at 9:01:40. 40 s rounds up to the next minute, so the text is 9:02.
    QCOMPARE(c.zacatekRozplavby(e1, 2), QString("9:02"));
    QCOMPARE(c.odhad(e1)->konec, QDateTime(Prvni, QTime(9, 2, 41)));
    QCOMPARE(c.odhad(e2)->rozplavby, (QList<QDateTime>{QDateTime(Prvni, QTime(9, 3, 41)),
                                                       QDateTime(Prvni, QTime(9, 4, 51))}));
    // Event 3 is in session 2, so it starts at that session's 10:00 on the second day, regardless
    // of day one.
    QCOMPARE(c.zacatek(e3), QString("10:00"));
    QCOMPARE(c.odhad(e3)->rozplavby.size(), 0); // nobody entered
    // Event 1 has only two heats, so asking for a third gives an empty text.
    QCOMPARE(c.zacatekRozplavby(e1, 3), QString());
}

// Saving a lane's result records the time; the event then runs to it and the next follows.
void TestCastiZavodu::ulozeniVysledkuZaznamenaCas() {
    // Both events have one entry of 100.0, which is 60 s. Event 1 runs 9:00 to 9:01, and event 2
    // follows 60 s later at 9:02.
    DocasnyProgram prog;
    TData& d = prog.data();
    const int klub = Fixture::pridejKlub(d, "KOM");
    const int kat = Fixture::pridejKategorii(d, "Muži", 1, 1990);
    const int vz100 = Fixture::pridejDisciplinu(d, 100, 1);
    QVERIFY(Fixture::zalozZavod(d) > 0);
    const int e1 = Fixture::pridejUdalost(d, vz100, kat);
    const int e2 = Fixture::pridejUdalost(d, vz100, kat);
    const int p1 = Fixture::pridejPrihlasku(d, e1, klub, "Novák", "Jan", "1990", 100.0);
    const int p2 = Fixture::pridejPrihlasku(d, e2, klub, "Dvořák", "Jan", "1990", 100.0);
    Fixture::nastavStav(d, p1, "Z", 1, 4);
    Fixture::nastavStav(d, p2, "Z", 1, 4);
    ulozCasti(d, {cast(1, Prvni, QTime(9, 0))});
    QCOMPARE(CasyRozpisu::nacti(d.zavod(), d.cestaObecne()).zacatek(e2), QString("9:02"));

    {
        // The fixed clock reads 9:20 while the result is saved, which is the time that gets
        // recorded. It applies only within this block.
        PevneHodiny hodiny(QDateTime(Prvni, QTime(9, 20)));
        ZadaniVysledku z;
        z.id = p1;
        z.poradi = 1;
        z.cas = 59.5;
        QVERIFY(UlozVysledek(d.cestaZavodu(), e1, z, {8, 5}, std::nullopt).ulozeno());
    }
    const CasyRozpisu c = CasyRozpisu::nacti(d.zavod(), d.cestaObecne());
    QVERIFY(c.odhad(e1)->skutecny);
    // The saved time becomes event 1's actual end. Its start is worked back by the 60 s heat to
    // 9:19, and event 2 then follows 60 s after 9:20, at 9:21.
    QCOMPARE(c.odhad(e1)->konec, QDateTime(Prvni, QTime(9, 20)));
    QCOMPARE(c.zacatek(e1), QString("9:19"));
    QCOMPARE(c.zacatek(e2), QString("9:21"));
    QVERIFY(!c.odhad(e2)->skutecny);
}

ZELVON_TEST_MAIN(TestCastiZavodu)
#include "test_casti_zavodu.moc"
