// "Vyhodnotit vše": the pending events of the meet evaluated together, all or none.
#include "Fixture.h"
#include "PomocVysledku.h"
#include "TestProstredi.h"
#include "running/Vyhodnoceni.h"
#include "running/VyhodnoceniVsech.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QTest>

namespace {

// Events 1 (swum, evaluated, its Body1 since changed by hand), 2 (swum, not evaluated, a
// disqualification among its results), 3 (entered, not swum) and 4 (swum, not evaluated).
struct CtyriUdalosti {
    ZavodSVysledky z;
    // Entry IDs of the rows that Zaloz adds: a1 and b1 in event 1, a2, b2 and dq2 in event 2, c3
    // in event 3, and a4 and b4 in event 4.
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0, dq2 = 0, a4 = 0, b4 = 0, c3 = 0;
};

// Events 2 to 4 copy event 1's directory and club and take its discipline and category. Event 1
// must be evaluated before a1's Body1 is overwritten, so that the 99 is what a second evaluation
// of event 1 would change.
CtyriUdalosti Zaloz(TData& d) {
    CtyriUdalosti m;
    m.z = ZalozZavodSVysledky(d);
    NastavBodyZaMista(m.z.adresar, {10, 8, 6});
    const int disciplina = Dotaz::hodnota(m.z.adresar,
                                          "SELECT DisciplinaID FROM RozpisDisciplin "
                                          "WHERE ID = :id",
                                          {{"id", m.z.udalost}})
                               .toInt();
    const int kategorie = Dotaz::hodnota(m.z.adresar,
                                         "SELECT KategorieID FROM RozpisDisciplin "
                                         "WHERE ID = :id",
                                         {{"id", m.z.udalost}})
                              .toInt();
    // The copies differ from m.z only in udalost. The expected list {2, 4} and the trigger on
    // RozpDiscID = 4 in the tests depend on these three events being added in this order.
    ZavodSVysledky z2 = m.z, z3 = m.z, z4 = m.z;
    z2.udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    z3.udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    z4.udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    m.a1 = PridejVysledek(d, m.z, 1, 1, 60.00, 1);
    m.b1 = PridejVysledek(d, m.z, 1, 2, 61.00, 2);
    m.a2 = PridejVysledek(d, z2, 1, 1, 59.00, 2);
    m.b2 = PridejVysledek(d, z2, 1, 2, 58.50, 1);
    // A time of -3 stores a disqualification with place 0. It is reported apart from the four
    // counted results.
    m.dq2 = PridejVysledek(d, z2, 1, 3, -3, 0);
    // Event 3 gets an entry but no result, so it has nothing to evaluate and is never pending.
    m.c3 = Fixture::pridejPrihlasku(d, z3.udalost, m.z.klub, "Bez", "Výsledku", "1990", 60.0);
    m.a4 = PridejVysledek(d, z4, 1, 1, 70.00, 1);
    m.b4 = PridejVysledek(d, z4, 1, 2, 71.00, 2);
    // qFatal stops the whole run, because every test slot relies on event 1 being already
    // evaluated.
    if (!VyhodnotUdalost(m.z.adresar, Udalost(m.z.udalost)).uspech)
        qFatal("event 1 not evaluated");
    Dotaz::proved(m.z.adresar, "UPDATE Prihlasky SET Body1 = 99 WHERE ID = :id", {{"id", m.a1}});
    return m;
}

} // namespace

class TestVyhodnoceniVsech : public QObject {
    Q_OBJECT
private slots:
    // Only events 2 and 4 are expected to be evaluated. Event 1 is counted as already evaluated,
    // and event 3 is not counted at all.
    void vyhodnotiJenCekajici() {
        DocasnyProgram prog;
        const CtyriUdalosti m = Zaloz(prog.data());
        QCOMPARE(NevyhodnoceneUdalosti(m.z.adresar), (QList<int>{2, 4}));

        SouhrnVyhodnoceni s;
        const VysledekOperace v = VyhodnotVse(m.z.adresar, prog.data().cestaObecne(), &s);
        QVERIFY(v.hotovo());
        QCOMPARE(s.udalosti, 2);
        QCOMPARE(s.jizVyhodnocenych, 1);
        QCOMPARE(s.vysledku, 4);
        QCOMPARE(s.diskvalifikaci, 1);
        QCOMPARE(v.texty(), QStringList{"Vyhodnoceno disciplín: 2 (4 výsledky, 1 diskvalifikace, "
                                        "0 bez výsledku).\nJiž vyhodnocených disciplín: 1."});
        // The places as the evaluation of each event gives them.
        QCOMPARE(Vysledek(m.z.adresar, m.b2).discPoradi, 1);
        // b2's 58.50 beats a2's 59.00, so b2 takes place 1 and the first value of {10, 8, 6},
        // which is 10.
        QCOMPARE(Vysledek(m.z.adresar, m.b2).body1, 10.0);
        QCOMPARE(Vysledek(m.z.adresar, m.a2).discPoradi, 2);
        QCOMPARE(Vysledek(m.z.adresar, m.dq2).discPoradi, 0);
        QCOMPARE(Vysledek(m.z.adresar, m.a4).discPoradi, 1);
        // b4's 71.00 is second behind a4's 70.00, so it gets 8.
        QCOMPARE(Vysledek(m.z.adresar, m.b4).body1, 8.0);
        // The evaluated event is not evaluated again; the unswum one is left alone.
        QCOMPARE(Vysledek(m.z.adresar, m.a1).body1, 99.0);
        QCOMPARE(Vysledek(m.z.adresar, m.c3).discPoradi, 0);
        QVERIFY(NevyhodnoceneUdalosti(m.z.adresar).isEmpty());

        // The summary pointer is left out. Event 1 and the two just evaluated now give three
        // already evaluated disciplines.
        const VysledekOperace znovu = VyhodnotVse(m.z.adresar, prog.data().cestaObecne());
        QCOMPARE(znovu.texty(), QStringList{"Žádná disciplína s výsledky nečeká na vyhodnocení.\n"
                                            "Již vyhodnocených disciplín: 3."});
    }

    // A failure in event 4 leaves event 2, evaluated before it in the same run, unevaluated too.
    void chybaNicNezapise() {
        DocasnyProgram prog;
        const CtyriUdalosti m = Zaloz(prog.data());
        // This SQLite trigger aborts any update that writes a positive place into event 4. The
        // error happens after event 2 has been written in the same run.
        Dotaz::proved(m.z.adresar, "CREATE TRIGGER porucha BEFORE UPDATE OF DiscPoradi ON "
                                   "Prihlasky WHEN NEW.RozpDiscID = 4 AND NEW.DiscPoradi > 0 "
                                   "BEGIN SELECT RAISE(ABORT, 'disk plný'); END");
        SouhrnVyhodnoceni s;
        // The -1 shows whether a failed run writes anything into the summary.
        s.udalosti = -1;
        const VysledekOperace v = VyhodnotVse(m.z.adresar, prog.data().cestaObecne(), &s);
        QVERIFY(v.selhalo());
        QCOMPARE(v.hlaseni().size(), 1);
        QCOMPARE(v.hlaseni().first().podani, VysledekOperace::Podani::Chyba);
        // The message starts with the number of the failing event and carries the SQLite error
        // text.
        QVERIFY2(v.texty().first().startsWith("Disciplína 4. "), qPrintable(v.texty().first()));
        QVERIFY(v.texty().first().contains("disk plný"));
        QCOMPARE(s.udalosti, -1);
        // Event 2 was evaluated earlier in the same run, yet b2 is left without a place or points.
        QCOMPARE(Vysledek(m.z.adresar, m.b2).discPoradi, 0);
        QCOMPARE(Vysledek(m.z.adresar, m.b2).body1, 0.0);
        QCOMPARE(NevyhodnoceneUdalosti(m.z.adresar), (QList<int>{2, 4}));
    }
};

ZELVON_TEST_MAIN(TestVyhodnoceniVsech)
#include "test_vyhodnoceni_vsech.moc"
