// The evaluation of an event in the meet's tables: places, place points, years of birth,
// relays, and the points-table row of WP.
#include "PomocVysledku.h"
#include "TestProstredi.h"
#include "register/VypocetWP.h"
#include "running/Vyhodnoceni.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QTest>

using Cisla = QList<int>;

// Each slot builds a program and a meet with results through ZalozZavodSVysledky, then evaluates
// or clears one event and reads back places and points.
class TestVyhodnoceni : public QObject {
    Q_OBJECT
private slots:
    // Each result "heat place time year [status]" in lane order; expected "place Body1 Body2".
    // Every entry holds stale places and points before the evaluation.
    void vyhodnoceni_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("rocnik");
        QTest::addColumn<int>("stafeta");
        QTest::addColumn<Cisla>("bodyKategorie");
        QTest::addColumn<Cisla>("bodySubkategorie");
        QTest::addColumn<QStringList>("vysledky");
        QTest::addColumn<QStringList>("ocekavane");
        // Times of 58.00 in heats 1 and 2 share place 1 and (10 + 8) / 2 = 9 points; the two 59.00
        // share place 3 and (6 + 5) / 2 = 5.5; 59.50 is fifth with 4; -2, 0 and the withdrawn
        // 57.00 get nothing.
        QTest::newRow("shody z ruznych rozplaveb, diskvalifikace, bez vysledku, odhlaseny")
            << 0 << 1990 << 0 << Cisla{10, 8, 6, 5, 4} << Cisla{}
            << QStringList{"1 1 58.00 1990", "2 1 58.00 1990", "1 2 59.00 1990", "3 1 59.00 1990",
                           "2 2 59.50 1990", "3 0 -2 1990",    "3 0 0 1990",     "1 3 57.00 1990 O"}
            << QStringList{"1 9 0", "1 9 0", "3 5.5 0", "3 5.5 0",
                           "5 4 0", "0 0 0", "0 0 0",   "0 0 0"};
        // Equal times within one heat are split by the heat place, so 58.00 ranks second and third
        // with 8 and 6.
        QTest::newRow("shoda v jedne rozplavbe")
            << 0 << 1990 << 0 << Cisla{10, 8, 6} << Cisla{}
            << QStringList{"1 1 57.00 1990", "1 2 58.00 1990", "1 3 58.00 1990"}
            << QStringList{"1 10 0", "2 8 0", "3 6 0"};
        // Overall, 57.00 gets 10, the two 58.00 share (8 + 6) / 2 = 7 and 59.00 gets 5. By year,
        // 1991 ranks 57.00 and 59.00 for 7 and 5, while 1990 ranks the two 58.00 for (7 + 5) / 2 =
        // 6 and 60.00 for 4. 60.00 is fifth, past the four category points.
        QTest::newRow("dva rocniky")
            << 4 << 1990 << 0 << Cisla{10, 8, 6, 5} << Cisla{7, 5, 4, 3}
            << QStringList{"1 1 58.00 1990", "2 1 57.00 1991", "2 2 58.00 1990",
                           "1 2 59.00 1991", "1 0 -1 1990",    "2 3 60.00 1990"}
            << QStringList{"2 7 6", "1 10 7", "2 7 6", "4 5 5", "0 0 0", "5 0 4"};
        // Each year from 2000 up is ranked alone, so each swimmer is first with 5; the 1999
        // swimmer scores only in the category.
        QTest::newRow("tri rocniky, starsi jen v kategorii")
            << 5 << 2000 << 0 << Cisla{10, 8, 6, 5} << Cisla{5, 3}
            << QStringList{"1 2 60.00 2000", "1 3 61.00 2001", "1 4 62.00 2002", "1 1 59.00 1999"}
            << QStringList{"2 8 5", "3 6 5", "4 5 5", "1 10 0"};
        // Type 3 awards no subcategory points even though a table is set.
        QTest::newRow("jeden rocnik bez subkategorie")
            << 3 << 2000 << 0 << Cisla{10, 8} << Cisla{5, 3}
            << QStringList{"1 1 60.00 2000", "1 2 61.00 2000"} << QStringList{"1 10 0", "2 8 0"};
        // Relay points are doubled, 7 × 2 = 14 and (5 + 4) / 2 × 2 = 9, and no year ranking is
        // made from the semicolon-separated years.
        QTest::newRow("stafeta dvojnasobne, bez rocniku")
            << 4 << 1990 << 4 << Cisla{7, 5, 4} << Cisla{3, 2, 1}
            << QStringList{"1 1 300.00 1990", "2 1 301.00 1990;1991;1990;1990",
                           "1 2 301.00 1991;1990;1991;1991"}
            << QStringList{"1 14 0", "2 9 0", "2 9 0"};
    }
    void vyhodnoceni() {
        QFETCH(int, typ);
        QFETCH(int, rocnik);
        QFETCH(int, stafeta);
        QFETCH(Cisla, bodyKategorie);
        QFETCH(Cisla, bodySubkategorie);
        QFETCH(QStringList, vysledky);
        QFETCH(QStringList, ocekavane);
        DocasnyProgram prog;
        const ZavodSVysledky z =
            ZalozZavodSVysledky(prog.data(), typ, rocnik, stafeta, stafeta ? 400 : 100);
        NastavBodyZaMista(z.adresar, bodyKategorie, bodySubkategorie);
        QList<int> id;
        for (const QString& v : vysledky) {
            const QStringList c = v.split(u' ');
            // Arguments are heat, lane (the position in the list), time, heat place and year.
            id << PridejVysledek(prog.data(), z, c[0].toInt(), int(id.size()) + 1, c[2].toDouble(),
                                 c[1].toInt(), c[3]);
            if (c.size() > 4)
                Dotaz::proved(z.adresar, "UPDATE Prihlasky SET VyslRozlos = :s WHERE ID = :id",
                              {{"s", c[4]}, {"id", id.last()}});
        }
        // Stale values of 9 everywhere, so an expected 0 proves the evaluation cleared the entry.
        Dotaz::proved(z.adresar, "UPDATE Prihlasky SET DiscPoradi = 9, Body1 = 9, Body2 = 9");

        const VysledekVyhodnoceni v =
            VyhodnotUdalost(z.adresar, Udalost(z.udalost, stafeta > 0, typ, rocnik));
        QVERIFY2(v.uspech, qPrintable(v.zprava));
        QStringList ziskane;
        for (const int i : id) {
            const StavVysledku s = Vysledek(z.adresar, i);
            // The 'g' format with 17 digits prints 5.5 as 5.5 and whole points without decimals.
            ziskane << QStringLiteral("%1 %2 %3")
                           .arg(s.discPoradi)
                           .arg(QString::number(s.body1, 'g', 17))
                           .arg(QString::number(s.body2, 'g', 17));
        }
        QCOMPARE(ziskane, ocekavane);
    }

    // A failure in the year ranking leaves the event as it was before, overall places included.
    void chybaNicNezapise() {
        DocasnyProgram prog;
        const ZavodSVysledky z = ZalozZavodSVysledky(prog.data(), 4, 1990);
        NastavBodyZaMista(z.adresar, {10, 8, 6}, {7, 5, 4});
        // After the first evaluation a has place 1 with 10 and 7, and b, alone in 1991, has place
        // 2 with 8 and 7.
        const int a = PridejVysledek(prog.data(), z, 1, 1, 58.00, 1, "1990");
        const int b = PridejVysledek(prog.data(), z, 1, 2, 59.00, 2, "1991");
        const DisciplinaVysledku udalost = Udalost(z.udalost, false, 4, 1990);
        QVERIFY(VyhodnotUdalost(z.adresar, udalost).uspech);
        // b is now faster; the year ranking cannot store its points.
        Dotaz::proved(z.adresar, "UPDATE Prihlasky SET VyslCas = 57.00 WHERE ID = :id",
                      {{"id", b}});
        // Any write of a positive Body2 aborts, so the failure comes after the overall places are
        // computed.
        Dotaz::proved(z.adresar, "CREATE TRIGGER porucha BEFORE UPDATE OF Body2 ON Prihlasky "
                                 "WHEN NEW.Body2 > 0 BEGIN SELECT RAISE(ABORT, 'disk plný'); END");

        const VysledekVyhodnoceni v = VyhodnotUdalost(z.adresar, udalost);
        QVERIFY(!v.uspech);
        QVERIFY2(v.zprava.startsWith("Při zpracování výsledků disciplíny se objevila chyba: "),
                 qPrintable(v.zprava));
        QVERIFY(v.zprava.contains("disk plný"));
        QVERIFY(v.zprava.endsWith(
            "\nPokud by se tato chyba opakovala častěji, kontaktujte autory programu."));
        // a keeps place 1, although b's new 57.00 would have made b first, so the overall places
        // were rolled back with the rest.
        QCOMPARE(Vysledek(z.adresar, a).discPoradi, 1);
        QCOMPARE(Vysledek(z.adresar, a).body1, 10.0);
        QCOMPARE(Vysledek(z.adresar, a).body2, 7.0);
        QCOMPARE(Vysledek(z.adresar, b).discPoradi, 2);
        QCOMPARE(Vysledek(z.adresar, b).body2, 7.0);
    }

    void zruseniJenUdalosti() {
        DocasnyProgram prog;
        const ZavodSVysledky z = ZalozZavodSVysledky(prog.data());
        // The same meet aimed at the next event ID, which the INSERT creates beside the first with
        // the same discipline and category.
        ZavodSVysledky jina = z;
        jina.udalost = z.udalost + 1;
        Dotaz::proved(z.adresar, "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID) "
                                 "SELECT 2, DisciplinaID, KategorieID FROM RozpisDisciplin");
        const int a = PridejVysledek(prog.data(), z, 1, 1, 58.00, 1);
        const int b = PridejVysledek(prog.data(), jina, 1, 1, 58.00, 1);
        // Both events' entries get values, so clearing one event can be told apart from clearing
        // all.
        Dotaz::proved(z.adresar, "UPDATE Prihlasky SET DiscPoradi = 1, Body1 = 9, Body2 = 7");
        ZrusVyhodnoceni(z.adresar, z.udalost);
        QCOMPARE(Vysledek(z.adresar, a).discPoradi, 0);
        QCOMPARE(Vysledek(z.adresar, a).body1, 0.0);
        QCOMPARE(Vysledek(z.adresar, a).body2, 0.0);
        QCOMPARE(Vysledek(z.adresar, b).discPoradi, 1);
        QCOMPARE(Vysledek(z.adresar, b).body2, 7.0);
    }

    // What an evaluation did, counted by the evaluation itself: results ranked (a withdrawn
    // entry's time is none), disqualifications, competitors still without a result.
    void pocty() {
        DocasnyProgram prog;
        const ZavodSVysledky z = ZalozZavodSVysledky(prog.data());
        PridejVysledek(prog.data(), z, 1, 1, 58.00, 1);
        PridejVysledek(prog.data(), z, 1, 2, 59.00, 2);
        // Heat place 0 with time -2 is a disqualification, and time 0 in the next two rows is no
        // result.
        PridejVysledek(prog.data(), z, 1, 3, -2, 0);
        PridejVysledek(prog.data(), z, 2, 1, 0, 0);
        PridejVysledek(prog.data(), z, 2, 2, 0, 0);
        PridejVysledek(prog.data(), z, 2, 3, 57.50, 1);
        // Fastest time, but withdrawn, so it is not counted among the three ranked results.
        const int odhlaseny = PridejVysledek(prog.data(), z, 2, 4, 56.00, 1);
        Dotaz::proved(z.adresar, "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE ID = :id",
                      {{"id", odhlaseny}});
        const VysledekVyhodnoceni v = VyhodnotUdalost(z.adresar, Udalost(z.udalost));
        QVERIFY2(v.uspech, qPrintable(v.zprava));
        QCOMPARE(v.vysledku, 3);
        QCOMPARE(v.diskvalifikaci, 1);
        QCOMPARE(v.bezVysledku, 2);
        QCOMPARE(TextVyhodnoceni(v),
                 QStringLiteral("Vyhodnoceno: 3 výsledky, 1 diskvalifikace, 2 bez výsledku"));
    }

    // The Czech forms after 1, 2 to 4, and 0 or 5 and more.
    void textVyhodnoceni_data() {
        // The rows show the word form follows the whole number, not its last digit: 22 takes
        // výsledků, 1 takes výsledek, 2 to 4 take výsledky.
        QTest::addColumn<int>("vysledku");
        QTest::addColumn<int>("diskvalifikaci");
        QTest::addColumn<int>("bezVysledku");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << 1 << 1
                           << "Vyhodnoceno: 1 výsledek, 1 diskvalifikace, 1 bez výsledku";
        QTest::newRow("2") << 2 << 2 << 2
                           << "Vyhodnoceno: 2 výsledky, 2 diskvalifikace, 2 bez výsledku";
        QTest::newRow("4") << 4 << 4 << 0
                           << "Vyhodnoceno: 4 výsledky, 4 diskvalifikace, 0 bez výsledku";
        QTest::newRow("5") << 5 << 5 << 5
                           << "Vyhodnoceno: 5 výsledků, 5 diskvalifikací, 5 bez výsledku";
        QTest::newRow("0") << 0 << 0 << 0
                           << "Vyhodnoceno: 0 výsledků, 0 diskvalifikací, 0 bez výsledku";
        QTest::newRow("16, 1, 2") << 16 << 1 << 2
                                  << "Vyhodnoceno: 16 výsledků, 1 diskvalifikace, 2 bez výsledku";
        QTest::newRow("22, 11, 3")
            << 22 << 11 << 3 << "Vyhodnoceno: 22 výsledků, 11 diskvalifikací, 3 bez výsledku";
    }
    void textVyhodnoceni() {
        QFETCH(int, vysledku);
        QFETCH(int, diskvalifikaci);
        QFETCH(int, bezVysledku);
        QFETCH(QString, text);
        VysledekVyhodnoceni v;
        v.vysledku = vysledku;
        v.diskvalifikaci = diskvalifikaci;
        v.bezVysledku = bezVysledku;
        QCOMPARE(TextVyhodnoceni(v), text);
    }

    // The shipped points table: 50 m freestyle, men, short course, base time 19,90.
    void radekBodTabulky() {
        DocasnyProgram prog;
        // A 50 m event in category M; the 25 below selects the short-course row.
        const ZavodSVysledky z = ZalozZavodSVysledky(prog.data(), 0, 1990, 0, 50, 1, "M");
        const std::optional<RadekBodTabulky> r =
            NactiRadekBodTabulky(prog.data().cestaObecne(), z.adresar, z.udalost, 25);
        QVERIFY(r);
        QCOMPARE(r->CasovyPredel, 19.90);
        QCOMPARE(r->BodHodnotaPredelu, 1000);
        // 850.94 equals 1000 × (19.90 / 21.00)³ rounded to hundredths.
        QCOMPARE(VypoctiWP(r, 21.00), 850.94);
        QCOMPARE(VypoctiWP(r, 19.90), 1000.0);
        // No long-course row of a discipline that is not swum, no row of an unknown table.
        QVERIFY(!NactiRadekBodTabulky(prog.data().cestaObecne(), z.adresar, z.udalost, 33));
        // Category V finds no row, and VypoctiWP turns the empty optional into 0.
        const ZavodSVysledky bez = ZalozZavodSVysledky(prog.data(), 0, 1990, 0, 50, 1, "V");
        QVERIFY(!NactiRadekBodTabulky(prog.data().cestaObecne(), bez.adresar, bez.udalost, 25));
        QCOMPARE(
            VypoctiWP(NactiRadekBodTabulky(prog.data().cestaObecne(), bez.adresar, bez.udalost, 25),
                      21.00),
            0.0);
    }
};

ZELVON_TEST_MAIN(TestVyhodnoceni)
#include "test_vyhodnoceni.moc"
