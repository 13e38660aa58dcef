/*
 * Checks how Vyber marks the entries of one event as racers or substitutes, and how it counts them
 * per year. Each data-driven case builds a temporary race with one event and adds entries from
 * short strings: a time, a year, and an optional letter. It runs the racer pass and then the
 * substitute pass, and after each compares the one-letter state of every entry, in entry order.
 * Other cases cover the list of swimmers already racing elsewhere, events the selection must
 * refuse while leaving the data untouched, and PocetVybranych.
 */
#include "PomocLosovani.h"
#include "common/TestProstredi.h"
#include "draw/SeznamZavodniku.h"
#include "draw/Vyber.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QtTest>

// Registers StavPrihlasky with the meta-type system so neuplnaUdalost_data can put it in a test
// column.
Q_DECLARE_METATYPE(StavPrihlasky)

class TestVyber : public QObject {
    Q_OBJECT
private slots:
    void vyberDoDiscipliny_data();
    void vyberDoDiscipliny();
    void nahradnikMusiPlavatJinde();
    void seznamPorovnavaBezVelikostiPismen();
    void neuplnaUdalost_data();
    void neuplnaUdalost();
    void pocetVybranychPodleRocniku();
};

// Each entry string holds a time ("-" for none), one year or a semicolon list of years, and
// optionally a letter that the result string shows unchanged. zav and nahr hold three place counts
// each, for racers and for substitutes.
void TestVyber::vyberDoDiscipliny_data() {
    QTest::addColumn<double>("casLimit");
    QTest::addColumn<QList<int>>("zav");
    QTest::addColumn<QList<int>>("nahr");
    QTest::addColumn<int>("typKategorie");
    QTest::addColumn<int>("prednostRocniku");
    QTest::addColumn<QStringList>("prihlasky");
    QTest::addColumn<QString>("poZavodnicich");
    QTest::addColumn<QString>("poNahradnicich");

    const QList<int> zadne{0, 0, 0};
    // The entry marked O still uses one of the eight places. Of the nine unmarked entries only
    // seven become racers (50, 51 and 53 to 57), and the two substitute places go to 58 and 59.
    QTest::newRow("kvóta 8, odhlášený mezi osmi nejrychlejšími")
        << 0.0 << QList<int>{8, 0, 0} << QList<int>{2, 0, 0} << 0 << 0
        << QStringList{"50 1990", "51 1990", "52 1990 O", "53 1990", "54 1990",
                       "55 1990", "56 1990", "57 1990",   "58 1990", "59 1990"}
        << "ZZOZZZZZ**"
        << "ZZOZZZZZNN";
    // With every count 0 and no time limit, each entry without a letter is accepted, including the
    // one without a time.
    QTest::newRow("kvóta 0 bez limitu přijme všechny")
        << 0.0 << zadne << QList<int>{2, 0, 0} << 0 << 0
        << QStringList{"60 1990", "50 1990 O", "- 1990"} << "ZOZ"
        << "ZOZ";
    // The limit is inclusive: 104.99 and 105 are accepted, while 105.01 and the entry without a
    // time are not. The three substitute places stay empty because the substitute pass changes
    // nothing here.
    QTest::newRow("časový limit 1:05.00")
        << 105.0 << zadne << QList<int>{3, 0, 0} << 0 << 0
        << QStringList{"104.99 1990", "105 1990", "105.01 1990", "- 1990", "60 1990 O"} << "ZZ**O"
        << "ZZ**O";
    // Under a time limit the place count of 1 is not applied, so both the 70 and the entry without
    // a time are accepted.
    QTest::newRow("neomezený časový limit")
        << 1000000.0 << QList<int>{1, 0, 0} << zadne << 0 << 0
        << QStringList{"70 1990", "- 1990", "50 1990 O"} << "ZZO"
        << "ZZO";
    QTest::newRow("záporný limit nepřijme nikoho")
        << -5.0 << zadne << zadne << 0 << 0 << QStringList{"50 1990", "- 1990"} << "**"
        << "**";
    // With the year preference on, each count belongs to one year of the two-year category: two
    // places for 1990 and three for 1991, five in all.
    QTest::newRow("preferovat ročník, dva ročníky")
        << 0.0 << QList<int>{2, 3, 0} << zadne << 4 << 1
        << QStringList{"50 1990", "51 1990", "52 1990", "53 1990",
                       "54 1991", "55 1991", "56 1991", "57 1991"}
        << "ZZ**ZZZ*"
        << "ZZ**ZZZ*";
    // Places that 1991 leaves unused pass on. Its lone swimmer takes one place, and 1990 gets its
    // own two plus the other two, so 50 to 53 race and 54 does not.
    QTest::newRow("preferovat ročník, jediný plavec mladšího ročníku")
        << 0.0 << QList<int>{2, 3, 0} << zadne << 4 << 1
        << QStringList{"50 1990", "51 1990", "52 1990", "53 1990", "54 1990", "60 1991"} << "ZZZZ*Z"
        << "ZZZZ*Z";
    // With the preference off, the five places go by time alone, so all four 1990 swimmers and the
    // fastest 1991 one race.
    QTest::newRow("preferovat čas") << 0.0 << QList<int>{2, 3, 0} << zadne << 4 << 0
                                    << QStringList{"50 1990", "51 1990", "52 1990", "53 1990",
                                                   "54 1991", "55 1991", "56 1991", "57 1991"}
                                    << "ZZZZZ***"
                                    << "ZZZZZ***";
    // A year with no places gets none, even with the fastest times of 40 and 41, while 1990 fills
    // its two.
    QTest::newRow("preferovat ročník, mladší ročník bez míst")
        << 0.0 << QList<int>{2, 0, 0} << zadne << 4 << 1
        << QStringList{"40 1991", "41 1991", "50 1990", "51 1990", "52 1990"} << "**ZZ*"
        << "**ZZ*";
    // With one place per year for three years, each year's fastest races (45 for 1990, 44 for
    // 1991, 60 for 1992) while 50 and 51 do not.
    QTest::newRow("preferovat ročník, tři ročníky od nejmladšího")
        << 0.0 << QList<int>{1, 1, 1} << zadne << 5 << 1
        << QStringList{"50 1990", "51 1991", "60 1992", "45 1990", "44 1991"} << "**ZZZ"
        << "**ZZZ";
    // The relay, whose years span the category, is not counted in any one year. It takes the 1991
    // place that no single-year swimmer uses.
    QTest::newRow("štafeta až v posledním průchodu")
        << 0.0 << QList<int>{1, 1, 0} << zadne << 4 << 1
        << QStringList{"40 1990;1991;1990;1991", "50 1990"} << "ZZ"
        << "ZZ";
    // Once 1990 and 1991 swimmers fill both places, the relay stays out although its 40 is the
    // fastest time.
    QTest::newRow("štafeta zůstane, když ročníky místa zaplní")
        << 0.0 << QList<int>{1, 1, 0} << zadne << 4 << 1
        << QStringList{"40 1990;1991;1990;1991", "50 1990", "60 1991"} << "*ZZ"
        << "*ZZ";
    // The racer pass gives 1991 nothing, but substitute counts are per year too, so 51 becomes the
    // 1990 substitute and 53 the 1991 one.
    QTest::newRow("náhradníci podle ročníků")
        << 0.0 << QList<int>{1, 0, 0} << QList<int>{1, 1, 0} << 4 << 1
        << QStringList{"50 1990", "51 1990", "52 1990", "53 1991", "54 1991"} << "Z****"
        << "ZN*N*";
    // Unlike the racer pass in the first row, a withdrawn entry uses no substitute place, so the
    // single place goes to 52.
    QTest::newRow("náhradník odhlášený místo nezabere")
        << 0.0 << QList<int>{1, 0, 0} << QList<int>{1, 0, 0} << 0 << 0
        << QStringList{"50 1990", "51 1990 O", "52 1990"} << "ZO*"
        << "ZON";
    // Equal times keep the order of entry: the first 50 races and the second becomes the
    // substitute.
    QTest::newRow("stejné časy podle pořadí přihlášení")
        << 0.0 << QList<int>{1, 0, 0} << QList<int>{1, 0, 0} << 0 << 0
        << QStringList{"50 1990", "50 1990", "50 1990"} << "Z**"
        << "ZN*";
    // Entries without a time rank after all timed ones, so the 70 and the 80 take both places.
    QTest::newRow("bez časů až nakonec")
        << 0.0 << QList<int>{2, 0, 0} << zadne << 0 << 0
        << QStringList{"- 1990", "70 1990", "- 1990", "80 1990"} << "*Z*Z"
        << "*Z*Z";
    // A negative place count selects no one.
    QTest::newRow("záporný počet míst nevybere nikoho")
        << 0.0 << QList<int>{-1, 0, 0} << zadne << 0 << 0 << QStringList{"50 1990", "51 1990"}
        << "**"
        << "**";
}

// The two passes must run racers first, then substitutes. Repeating both afterwards must leave the
// snapshot of the data equal.
void TestVyber::vyberDoDiscipliny() {
    QFETCH(double, casLimit);
    QFETCH(QList<int>, zav);
    QFETCH(QList<int>, nahr);
    QFETCH(int, typKategorie);
    QFETCH(int, prednostRocniku);
    QFETCH(QStringList, prihlasky);
    QFETCH(QString, poZavodnicich);
    QFETCH(QString, poNahradnicich);

    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 1, typKategorie, 1990, 8, prednostRocniku);
    Fixture::Udalost u;
    u.disciplinaId = z.disciplina;
    u.kategorieId = z.kategorie;
    u.casLimit = casLimit;
    // Only the first three counts of each list are copied into the event.
    for (int i = 0; i < 3; ++i) {
        u.zav[i] = zav[i];
        u.nahr[i] = nahr[i];
    }
    const int udalost = Fixture::pridejUdalost(d, u);
    const QList<int> id = PridejPrihlasky(d, udalost, z.kluby[0], prihlasky);

    Vyber vyber(d);
    QVERIFY(vyber.VyberDoDiscipliny(udalost, StavPrihlasky::Neurceny, StavPrihlasky::Zavodnik,
                                    nullptr, true));
    QCOMPARE(Stavy(d, id), poZavodnicich);
    QVERIFY(vyber.VyberDoDiscipliny(udalost, StavPrihlasky::Neurceny, StavPrihlasky::Nahradnik,
                                    nullptr, false));
    QCOMPARE(Stavy(d, id), poNahradnicich);

    // Every place is taken now: a second run changes nothing.
    const QStringList pred = Snimek(d);
    QVERIFY(vyber.VyberDoDiscipliny(udalost, StavPrihlasky::Neurceny, StavPrihlasky::Zavodnik,
                                    nullptr, true));
    QVERIFY(vyber.VyberDoDiscipliny(udalost, StavPrihlasky::Neurceny, StavPrihlasky::Nahradnik,
                                    nullptr, false));
    QCOMPARE(Snimek(d), pred);
}

// A substitute for the second event is taken only from swimmers already racing, as found on the
// list read back from the race.
void TestVyber::nahradnikMusiPlavatJinde() {
    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 2);
    Fixture::Udalost u;
    u.disciplinaId = z.disciplina;
    u.kategorieId = z.kategorie;
    u.zav[0] = 1;
    u.nahr[0] = 1;
    const int prvni = Fixture::pridejUdalost(d, u);
    const int druha = Fixture::pridejUdalost(d, u);
    // Novák swims the first event; Kos is entered in the second one only.
    Fixture::pridejPrihlasku(d, prvni, z.kluby[0], "Novák", "Jan", "1990", 50);
    const int vitez = Fixture::pridejPrihlasku(d, druha, z.kluby[1], "Malý", "Petr", "1990", 40);
    const int kos = Fixture::pridejPrihlasku(d, druha, z.kluby[1], "Kos", "Adam", "1990", 45);
    // The same swimmer as in the first event, written in other letter case.
    const int novak = Fixture::pridejPrihlasku(d, druha, z.kluby[0], "NOVÁK", "jan", "1990", 48);

    Vyber vyber(d);
    QVERIFY(vyber.VyberDoDiscipliny(prvni, StavPrihlasky::Neurceny, StavPrihlasky::Zavodnik,
                                    nullptr, true));
    QVERIFY(vyber.VyberDoDiscipliny(druha, StavPrihlasky::Neurceny, StavPrihlasky::Zavodnik,
                                    nullptr, true));
    // After both racer passes the list holds two swimmers: Novák from the first event and Malý
    // from the second.
    const SeznamZavodniku seznam = SeznamZavodniku::nacti(d.cestaZavodu());
    QCOMPARE(seznam.pocet(), 2);
    // Kos is faster than NOVÁK, yet only NOVÁK becomes the substitute. NOVÁK matches the racing
    // Novák in club, year and names apart from letter case.
    QVERIFY(vyber.VyberDoDiscipliny(druha, StavPrihlasky::Neurceny, StavPrihlasky::Nahradnik,
                                    &seznam, false));
    QCOMPARE(Stavy(d, {vitez, kos, novak}), QString("Z*N"));
}

// A list entry matches only with the same club number, the same surname and first name ignoring
// letter case (Czech letters included), and the same year.
void TestVyber::seznamPorovnavaBezVelikostiPismen() {
    SeznamZavodniku seznam;
    seznam.pridej(3, "Čermák", "Šimon", "1990");
    QVERIFY(JeZavodnikem(3, "ČERMÁK", "šimon", "1990", &seznam));
    QVERIFY(!JeZavodnikem(4, "Čermák", "Šimon", "1990", &seznam));
    QVERIFY(!JeZavodnikem(3, "Čermák", "Šimon", "1991", &seznam));
    // A surname and first name joined into one field do not match the two stored separately.
    QVERIFY(!JeZavodnikem(3, "Čermák Šimon", "", "1990", &seznam));
    // Without a list, any swimmer counts as racing.
    QVERIFY(JeZavodnikem(4, "Kdokoli", "", "", nullptr));
}

// Event 1 has no time limit and event 2 has one; in each case the selection must return false.
void TestVyber::neuplnaUdalost_data() {
    QTest::addColumn<int>("udalost");
    QTest::addColumn<bool>("smazatKategorii");
    QTest::addColumn<StavPrihlasky>("cil");
    QTest::newRow("neexistující událost") << 99 << false << StavPrihlasky::Zavodnik;
    QTest::newRow("chybí kategorie") << 1 << true << StavPrihlasky::Zavodnik;
    QTest::newRow("neplatný cílový stav") << 1 << false << StavPrihlasky::Neznamy;
    // Neurceny as the target is refused on the time-limit event as well.
    QTest::newRow("neplatný cíl i v časovém limitu") << 2 << false << StavPrihlasky::Neurceny;
}

void TestVyber::neuplnaUdalost() {
    QFETCH(int, udalost);
    QFETCH(bool, smazatKategorii);
    QFETCH(StavPrihlasky, cil);
    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 1);
    Fixture::pridejUdalost(d, z.disciplina, z.kategorie);
    Fixture::Udalost limit;
    limit.disciplinaId = z.disciplina;
    limit.kategorieId = z.kategorie;
    limit.casLimit = 1000000;
    Fixture::pridejUdalost(d, limit);
    PridejPrihlasky(d, 1, z.kluby[0], {"50 1990", "51 1990"});
    PridejPrihlasky(d, 2, z.kluby[0], {"50 1990"});
    // Removing every category leaves event 1 pointing at none.
    if (smazatKategorii)
        Dotaz::proved(d.cestaObecne(), "DELETE FROM Kategorie");
    const QStringList pred = Snimek(d);
    Vyber vyber(d);
    // The refusal must come before any write, so the snapshot stays equal.
    QVERIFY(!vyber.VyberDoDiscipliny(udalost, StavPrihlasky::Neurceny, cil, nullptr, true));
    QCOMPARE(Snimek(d), pred);
}

// Counts entries in a given state. Year 0 counts all of them, the relay 1990;1991 included, while
// a specific year counts only single-year entries of that year.
void TestVyber::pocetVybranychPodleRocniku() {
    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 1);
    const int udalost = Fixture::pridejUdalost(d, z.disciplina, z.kategorie);
    PridejPrihlasky(d, udalost, z.kluby[0],
                    {"50 1990 Z", "51 1990 Z", "52 1991 Z", "53 1990;1991 Z", "54 1990 N"});
    Vyber vyber(d);
    QCOMPARE(vyber.PocetVybranych(udalost, StavPrihlasky::Zavodnik, 0), 4);
    // Only the two single 1990 racers count; the relay and the 1990 substitute are left out.
    QCOMPARE(vyber.PocetVybranych(udalost, StavPrihlasky::Zavodnik, 1990), 2);
    QCOMPARE(vyber.PocetVybranych(udalost, StavPrihlasky::Zavodnik, 1991), 1);
    QCOMPARE(vyber.PocetVybranych(udalost, StavPrihlasky::Nahradnik, 1990), 1);
    QCOMPARE(vyber.PocetVybranych(udalost + 1, StavPrihlasky::Zavodnik, 0), 0);
}

ZELVON_TEST_MAIN(TestVyber)
#include "test_vyber.moc"
