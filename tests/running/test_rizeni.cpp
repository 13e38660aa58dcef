/*
 * Exercises the meet control layer: the limit text, the event schedule query, the row handed to
 * results entry, which control buttons an event's counts enable, the counts themselves, and the
 * draw, fill-up and cancel operations. Each test builds its own temporary program through
 * DocasnyProgram and the Fixture helpers. States that the operations must meet are set directly
 * with SQL. Outcomes are checked through the Stavy, Sloty and Snimek helpers. The draw tests use
 * Udalost, which creates the event under test plus a second event holding a copy of every entry.
 */
#include "TestProstredi.h"
#include "draw/Losovani.h"
#include "draw/PomocLosovani.h"
#include "running/LosovaniDiscipliny.h"
#include "running/RozpisRizeni.h"
#include "running/StatistikaDiscipliny.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QTest>
#include <memory>

namespace {

// One event of 8 lanes with ten entries of one club; places and reserves as given.
struct Udalost {
    // Owns the temporary program; d points into it, so d is only valid while this object lives.
    DocasnyProgram p;
    TData* d = nullptr;
    // The meet made for drawing; its disciplina, kategorie and first club are reused for both
    // events below.
    ZavodKLosovani z;
    // ID of the event under test, the one the draw operations and NactiStatistiku receive.
    int id = 0;
    // Entry IDs in the order of popisy, which is also the order of the letters and slots that
    // Stavy and Sloty return.
    QList<int> prihlasky;

    // zav places and nahr reserves go into the first slot of the event's arrays, so a call with 8
    // and 2 gives an event of 8 places and 2 reserves.
    Udalost(int zav, int nahr, const QStringList& popisy) {
        d = &p.data();
        z = ZalozZavodKLosovani(*d, 1);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.zav[0] = zav;
        u.nahr[0] = nahr;
        id = Fixture::pridejUdalost(*d, u);
        prihlasky = PridejPrihlasky(*d, id, z.kluby[0], popisy);
        // Every swimmer also swims another event, so that each may become a reserve.
        Fixture::Udalost jina = u;
        // The second event copies discipline and category but has no places or reserves of its
        // own.
        jina.zav[0] = 0;
        jina.nahr[0] = 0;
        const int druha = Fixture::pridejUdalost(*d, jina);
        for (int i = 0; i < prihlasky.size(); ++i) {
            // The second word of each description is the year; it is passed on so that each copy
            // matches its original entry.
            const int kopie =
                Fixture::pridejPrihlasku(*d, druha, z.kluby[0], "Plavec", QString("č%1").arg(i + 1),
                                         popisy.at(i).split(' ').value(1), 60);
            NastavStav(*d, kopie, "Z");
        }
    }

    // Writes VyslCas straight into the table, as a stored result would be; a value of -2 is how
    // the statistics test records a disqualification.
    void ulozVysledek(int prihlaska, double cas) {
        Dotaz::proved(d->cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :c WHERE ID = :id",
                      {{"c", cas}, {"id", prihlaska}});
    }
};

// Ten entries of one year whose first words rise from 50 to 59 and carry no state word; with 8
// places and 2 reserves the last two become reserves.
const QStringList DesetPrihlasek = {"50 1990", "51 1990", "52 1990", "53 1990", "54 1990",
                                    "55 1990", "56 1990", "57 1990", "58 1990", "59 1990"};

} // namespace

// Each slot builds its own program, so no test depends on another's data or order.
class TestRizeni : public QObject {
    Q_OBJECT
private slots:
    void limit_data();
    void limit();
    void rozpis();
    void predaniVysledkum();
    void tlacitka_data();
    void tlacitka();
    void statistika();
    void losovaniOdhlaseniDoplneniZruseni();
    void rozlosovaniSVybranymiJenPrenasadi();
    void sVysledkemNicNezmeni_data();
    void sVysledkemNicNezmeni();
};

// The rows show that a zero limit prints as places/reserves unless both are zero, that 1000000
// counts as no limit even with places, and that the hundreds of a limit print as minutes: 105 with
// one decimal place gives 1:05,0, and 65.5 gives 65,50.
void TestRizeni::limit_data() {
    QTest::addColumn<double>("casLimit");
    QTest::addColumn<int>("zav");
    QTest::addColumn<int>("nahr");
    QTest::addColumn<int>("desetinnaMista");
    QTest::addColumn<QString>("text");
    QTest::newRow("bez limitu a bez míst") << 0.0 << 0 << 0 << 2 << "Neomezený";
    QTest::newRow("bez limitu jen náhradníci") << 0.0 << 0 << 3 << 2 << "Neomezený";
    QTest::newRow("místa 8 a 2") << 0.0 << 8 << 2 << 2 << "8/2";
    QTest::newRow("místa bez náhradníků") << 0.0 << 5 << 0 << 2 << "5/0";
    QTest::newRow("neomezený limit s místy") << 1000000.0 << 8 << 2 << 2 << "Neomezený";
    QTest::newRow("limit 65.5") << 65.5 << 8 << 2 << 2 << "65,50";
    QTest::newRow("limit minuta, jedno místo") << 105.0 << 0 << 0 << 1 << "1:05,0";
    QTest::newRow("limit tři místa") << 105.0 << 0 << 0 << 3 << "1:05,000";
}

void TestRizeni::limit() {
    QFETCH(double, casLimit);
    QFETCH(int, zav);
    QFETCH(int, nahr);
    QFETCH(int, desetinnaMista);
    QFETCH(QString, text);
    QCOMPARE(Rizeni::TextLimitu(casLimit, zav, nahr, desetinnaMista), text);
}

// Three events are added, the second marked to be skipped, so the schedule lists two rows, IDs 1
// and 3.
void TestRizeni::rozpis() {
    DocasnyProgram p;
    TData& d = p.data();
    const int klub = Fixture::pridejKlub(d, "KOM");
    const int zaci = Fixture::pridejKategorii(d, "Žáci", 4, 2005);
    const int vz = Fixture::pridejDisciplinu(d, 100, 1);
    const int pr = Fixture::pridejDisciplinu(d, 200, 3);
    Fixture::zalozZavod(d, "Pohár", 8, 0, 25, 1);
    Fixture::Udalost u;
    u.disciplinaId = vz;
    u.kategorieId = zaci;
    // Places 2 + 3 and reserves 1 + 1 + 1 are what the Limit text 5/3 below sums to.
    u.zav[0] = 2;
    u.zav[1] = 3;
    u.nahr[0] = 1;
    u.nahr[1] = 1;
    u.nahr[2] = 1;
    Fixture::pridejUdalost(d, u);
    Fixture::Udalost vynechana = u;
    vynechana.vynechat = true;
    Fixture::pridejUdalost(d, vynechana);
    Fixture::Udalost finale;
    finale.disciplinaId = pr;
    finale.kategorieId = zaci;
    // Type 15 is the round that the schedule text names Finále A.
    finale.typDiscipliny = 15;
    // Read as in limit_data, 245.5 prints as 2:45,5: the hundreds are minutes.
    finale.casLimit = 245.5;
    Fixture::pridejUdalost(d, finale);
    Fixture::pridejPrihlasku(d, 1, klub, "Novák", "Jan", "2005", 70);

    // The caller owns the returned query; the unique_ptr deletes it.
    std::unique_ptr<Dotaz> q(Rizeni::vytvorRozpis(d, nullptr));
    QCOMPARE(q->pocet(), 2);
    QCOMPARE(q->radek(), 0);
    QCOMPARE(q->cislo("ID"), 1);
    // A standard event names no round: its text ends in the blank.
    QCOMPARE(q->text("FullDiscText"), QString("100 VZ Žáci "));
    // Every reserve count adds up.
    QCOMPARE(q->text("Limit"), QString("5/3"));
    QVERIFY(q->dalsi());
    QCOMPARE(q->cislo("ID"), 3);
    QCOMPARE(q->text("FullDiscText"), QString("200 P Žáci Finále A"));
    // The meet's one decimal place.
    QCOMPARE(q->text("Limit"), QString("2:45,5"));
}

void TestRizeni::predaniVysledkum() {
    DocasnyProgram p;
    TData& d = p.data();
    Fixture::malyZavod(d);
    // Turns event 3 into a relay semifinal (type 13) with three split distances, so every field of
    // DisciplinaVysledku differs from a default.
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE RozpisDisciplin SET Mezicasy = '100;200;300', PocetMezicasu = 3,"
                  " TypDiscipliny = 13 WHERE ID = 3");
    std::unique_ptr<Dotaz> q(Rizeni::vytvorRozpis(d, nullptr));
    QVERIFY(q->najdi("ID", 3));
    // Reads the query's current row, so it needs najdi to have positioned the query first.
    const DisciplinaVysledku s = Rizeni::DisciplinaVysledkuRadku(*q);
    QCOMPARE(s.id, 3);
    QVERIFY(s.stafeta);
    QCOMPARE(s.text, QString("4x100 VZ Muži Semifinále"));
    QCOMPARE(s.mezicasy, QString("100;200;300"));
    QCOMPARE(s.pocetMezicasu, 3);
    QCOMPARE(s.katRocnik, 1990);
    QCOMPARE(s.katTyp, 1);

    QVERIFY(q->najdi("ID", 2));
    const DisciplinaVysledku z = Rizeni::DisciplinaVysledkuRadku(*q);
    QCOMPARE(z.id, 2);
    QVERIFY(!z.stafeta);
    QCOMPARE(z.text, QString("200 P Ženy "));

    // With every event skipped, the requeried schedule yields a description with id 0.
    Dotaz::proved(d.cestaZavodu(), "UPDATE RozpisDisciplin SET Vynechat = 1");
    q->znovu();
    QCOMPARE(Rizeni::DisciplinaVysledkuRadku(*q).id, 0);
}

void TestRizeni::tlacitka_data() {
    // The four numbers are entered, accepted, reserves and stored results, in that order.
    QTest::addColumn<QList<int>>("eanv");
    QTest::addColumn<int>("typ");
    // Přihlášky, Vyšší kola, Výsledky, Rozlosovat, Doplnit, Zrušit, Startovní lístky.
    QTest::addColumn<QString>("stav");
    // The rows show that with no entries only higher rounds of type 1 are enabled, that once a
    // result exists drawing, filling and cancelling are off, that filling and cancelling need
    // accepted entries or reserves, that start cards need accepted entries, and that types 14 and
    // 15 never offer higher rounds.
    QTest::newRow("bez přihlášek") << QList<int>{0, 0, 0, 0} << 0 << "-------";
    QTest::newRow("bez přihlášek, kvalifikace") << QList<int>{0, 0, 0, 0} << 1 << "-V-----";
    QTest::newRow("nerozlosovaná") << QList<int>{5, 0, 0, 0} << 0 << "P--R---";
    QTest::newRow("rozlosovaná") << QList<int>{5, 3, 2, 0} << 2 << "PVVRDZS";
    QTest::newRow("jen náhradníci") << QList<int>{5, 0, 2, 0} << 0 << "P--RDZ-";
    QTest::newRow("s výsledkem") << QList<int>{5, 3, 2, 1} << 13 << "PVV---S";
    QTest::newRow("semifinále") << QList<int>{5, 3, 0, 0} << 13 << "PVVRDZS";
    QTest::newRow("finále B") << QList<int>{5, 3, 0, 0} << 14 << "P-VRDZS";
    QTest::newRow("finále A") << QList<int>{5, 3, 0, 0} << 15 << "P-VRDZS";
}

void TestRizeni::tlacitka() {
    QFETCH(QList<int>, eanv);
    QFETCH(int, typ);
    QFETCH(QString, stav);
    StatistikaDiscipliny s;
    s.prihlaseno = eanv[0];
    s.prijato = eanv[1];
    s.nahradniku = eanv[2];
    s.zadanoVysledku = eanv[3];
    const StavTlacitek t = UrciStavTlacitek(s, typ);
    // The two V letters stand for different buttons; the array order must match the column
    // comment's order.
    const bool ocekavano[] = {stav[0] == 'P', stav[1] == 'V', stav[2] == 'V', stav[3] == 'R',
                              stav[4] == 'D', stav[5] == 'Z', stav[6] == 'S'};
    const bool skutecne[] = {t.prihlasky, t.vyssiKola,         t.vysledky,       t.rozlosovat,
                             t.doplnit,   t.zrusitRozlosovani, t.startovniListky};
    // The failure message gives the button's index in that order.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(ocekavano[i] == skutecne[i], qPrintable(QString("tlačítko %1").arg(i)));
}

void TestRizeni::statistika() {
    // Five entries with states Z, P, O, N and none, against 3 places and 1 reserve, give 5
    // entered, 1 withdrawn, 2 accepted and 1 reserve.
    Udalost t(3, 1, {"50 1990 Z", "51 1990 P", "52 1990 O", "53 1990 N", "54 1990"});
    t.ulozVysledek(t.prihlasky[0], -2);
    const StatistikaDiscipliny s = NactiStatistiku(*t.d, t.id);
    QCOMPARE(s.prihlaseno, 5);
    QCOMPARE(s.odhlaseno, 1);
    QCOMPARE(s.prijato, 2);
    QCOMPARE(s.nahradniku, 1);
    // A disqualification is a stored result.
    QCOMPARE(s.zadanoVysledku, 1);
    // An event ID with no entries yields zeros rather than a failure.
    const StatistikaDiscipliny prazdna = NactiStatistiku(*t.d, 99);
    QCOMPARE(prazdna.prihlaseno, 0);
    QCOMPARE(prazdna.zadanoVysledku, 0);
}

void TestRizeni::losovaniOdhlaseniDoplneniZruseni() {
    Udalost t(8, 2, DesetPrihlasek);
    // Collects messages for the whole test, checked empty at the end.
    ZachytZpravy zpravy;

    QCOMPARE(LosovaniDiscipliny::Rozlosuj(*t.d, t.id).stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(Stavy(*t.d, t.prihlasky), QString("ZZZZZZZZNN"));
    // Slots read heat/lane: the fastest gets lane 4, then 5, 3, 6, 2, 7, 1, 8, and the two
    // reserves get 0/0.
    QCOMPARE(Sloty(*t.d, t.prihlasky), QString("1/4 1/5 1/3 1/6 1/2 1/7 1/1 1/8 0/0 0/0"));

    // A withdrawal of the third fastest, then filling up from the fastest reserve.
    Dotaz::proved(t.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'O', Rozplavba = 0, Draha = 0 WHERE ID = :id",
                  {{"id", t.prihlasky[2]}});
    // The fill-up reseeds the whole heat rather than filling lane 3: entries four to eight each
    // move down one lane in the 4, 5, 3, 6, 2, 7, 1, 8 order, and the ninth entry, time 58, takes
    // lane 8 and state Z.
    QCOMPARE(LosovaniDiscipliny::Dopln(*t.d, t.id).stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(Stavy(*t.d, t.prihlasky), QString("ZZOZZZZZZN"));
    QCOMPARE(Sloty(*t.d, t.prihlasky), QString("1/4 1/5 0/0 1/3 1/6 1/2 1/7 1/1 1/8 0/0"));

    // A withdrawn entry that still had its heat and lane keeps them when the draw is cancelled.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE ID = :id",
                  {{"id", t.prihlasky[0]}});
    QCOMPARE(LosovaniDiscipliny::ZrusRozlosovani(*t.d, t.id).stav(), VysledekOperace::Stav::Hotovo);
    // Cancelling clears every other entry's state and slot, and entry three, whose slot was
    // already cleared, stays O at 0/0.
    QCOMPARE(Stavy(*t.d, t.prihlasky), QString("O*O*******"));
    QCOMPARE(Sloty(*t.d, t.prihlasky), QString("1/4 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0"));
    QCOMPARE(zpravy.texty(), QStringList());
}

void TestRizeni::rozlosovaniSVybranymiJenPrenasadi() {
    // Two places and one reserve, with the Z and N entries already chosen and two faster entries
    // without a state.
    Udalost t(2, 1, {"50 1990 Z", "51 1990 N", "49 1990", "48 1990"});
    QCOMPARE(LosovaniDiscipliny::Rozlosuj(*t.d, t.id).stav(), VysledekOperace::Stav::Hotovo);
    // The faster entries stay without state or slot; only the Z entry is placed, in heat 1 lane 4.
    QCOMPARE(Stavy(*t.d, t.prihlasky), QString("ZN**"));
    QCOMPARE(Sloty(*t.d, t.prihlasky), QString("1/4 0/0 0/0 0/0"));
}

void TestRizeni::sVysledkemNicNezmeni_data() {
    // The codes 0, 1 and 2 select the operation in the conditional below.
    QTest::addColumn<int>("operace");
    QTest::newRow("Rozlosovat") << 0;
    QTest::newRow("Doplnit") << 1;
    QTest::newRow("Zrušit rozlosování") << 2;
}

void TestRizeni::sVysledkemNicNezmeni() {
    QFETCH(int, operace);
    Udalost t(3, 1, {"50 1990 Z", "51 1990 Z", "52 1990 O", "53 1990 N", "54 1990"});
    // The first draw goes through Losovani, not through LosovaniDiscipliny, whose operations are
    // the ones tested here.
    QVERIFY(Losovani(*t.d).RozlosujDisciplinu(t.id).hotovo());
    // A result stored by the results entry window while the meet control window still
    // showed the event without results.
    t.ulozVysledek(t.prihlasky[0], 49.5);
    // A re-seeding would now swap the two competitors.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET Cas = 40 WHERE ID = :id",
                  {{"id", t.prihlasky[1]}});
    // A picture of the stored state, compared afterwards to prove the refused operation wrote
    // nothing.
    const QStringList pred = Snimek(*t.d);
    ZachytZpravy zpravy;
    using namespace LosovaniDiscipliny;
    const VysledekOperace v = operace == 0   ? Rozlosuj(*t.d, t.id)
                              : operace == 1 ? Dopln(*t.d, t.id)
                                             : ZrusRozlosovani(*t.d, t.id);
    // Each of the three operations refuses because a result now exists, with exactly one warning
    // message.
    QVERIFY(v.selhalo());
    QCOMPARE(v.texty(), QStringList{ZpravaMaVysledky});
    QCOMPARE(v.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    QCOMPARE(Snimek(*t.d), pred);
    // The warning comes back only inside the returned result; nothing reaches the message
    // collector.
    QCOMPARE(zpravy.texty(), QStringList());
}

ZELVON_TEST_MAIN(TestRizeni)
#include "test_rizeni.moc"
