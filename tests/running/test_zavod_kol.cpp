// A race swum in rounds in the meet's tables: the heats, the advancement into the finals and
// the evaluation give place points once, from the race's final ranking; the team sums follow.
#include "TestProstredi.h"
#include "draw/PomocLosovani.h"
#include "running/PomocVysledku.h"
#include "running/PostupDoKola.h"
#include "running/UlozeniVysledku.h"
#include "running/Vyhodnoceni.h"
#include "running/VyhodnoceniZavodu.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QTest>

namespace {

constexpr int Rozplavby = 1;
constexpr int FinaleB = 14;
constexpr int FinaleA = 15;

// Six swimmers A..F of three clubs (A and D of the first, B and E of the second, C and F of
// the third), A to C born 1990 and D to F 1991, in a two-year category: the heats of two
// heats and the finals given as "type/places/reserves".
struct Zavod {
    DocasnyProgram p;
    TData* d = nullptr;
    ZavodKLosovani z;
    int rozplavby = 0;
    QMap<int, int> finale; // round type -> event

    explicit Zavod(int typRozplaveb, const QStringList& finaleKola) {
        d = &p.data();
        z = ZalozZavodKLosovani(*d, 3, 4, 1990);
        NastavBodyZaMista(d->cestaZavodu(), {9, 7, 6, 5, 4, 3, 2, 1}, {5, 3, 1});
        rozplavby = pridej(typRozplaveb, 0, 0);
        for (const QString& popis : finaleKola) {
            const QStringList c = popis.split('/');
            finale.insert(c.at(0).toInt(),
                          pridej(c.at(0).toInt(), c.at(1).toInt(), c.value(2).toInt()));
        }
    }

    int pridej(int typ, int zav, int nahr) {
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.typDiscipliny = typ;
        u.zav[0] = zav;
        u.nahr[0] = nahr;
        return Fixture::pridejUdalost(*d, u);
    }

    static int klub(QChar plavec) { return (plavec.unicode() - 'A') % 3; }

    // The heats: "A 60.00 1" is swimmer A's time and heat; the places in the heat follow
    // from the times.
    void plavouRozplavby(const QStringList& popisy) {
        for (const QString& popis : popisy) {
            const QStringList c = popis.split(' ');
            const QChar plavec = c.at(0).at(0);
            const int id = Fixture::pridejPrihlasku(*d, rozplavby, z.kluby[klub(plavec)], "Plavec",
                                                    c.at(0), plavec < 'D' ? "1990" : "1991", 100);
            Dotaz::proved(d->cestaZavodu(),
                          "UPDATE Prihlasky SET VyslRozlos = 'Z', VyslCas = :c, Rozplavba = :r "
                          "WHERE ID = :id",
                          {{"c", c.at(1).toDouble()}, {"r", c.at(2).toInt()}, {"id", id}});
        }
        seradRozplavby(rozplavby);
    }

    // Places in the heats by time, as the heat check leaves them.
    void seradRozplavby(int udalost) {
        Dotaz::proved(d->cestaZavodu(),
                      "UPDATE Prihlasky SET RozplPoradi = CASE WHEN VyslCas > 0 THEN 1 + "
                      "(SELECT COUNT(*) FROM Prihlasky J WHERE J.RozpDiscID = Prihlasky.RozpDiscID "
                      "AND J.Rozplavba = Prihlasky.Rozplavba AND J.VyslCas > 0 AND "
                      "J.VyslCas < Prihlasky.VyslCas) ELSE 0 END WHERE RozpDiscID = :u",
                      {{"u", udalost}});
    }

    VysledekVyhodnoceni vyhodnot(int udalost) {
        return VyhodnotUdalost(d->cestaZavodu(), Udalost(udalost, false, 4, 1990));
    }

    // Advances from the heats into the final, the tied chosen by name.
    bool postup(int typ, const QStringList& vybrani) {
        using namespace PostupDoKola;
        DalsiKolo k;
        for (const DalsiKolo& x : DalsiKola(*d, rozplavby))
            if (x.id == finale.value(typ))
                k = x;
        const Navrh n = Navrhni(*d, rozplavby, k);
        if (!n.chyba.isEmpty())
            return false;
        QList<int> ids;
        for (const Plavec& pl : n.shoda)
            if (vybrani.contains(pl.jmeno))
                ids << pl.id;
        const Rozhodnuti r = Rozhodni(n, k.nahradniku, ids);
        return r.chyba.isEmpty() && Proved(*d, rozplavby, k.id, r).uspech;
    }

    // A final's results "A 59.00", "A DQ" or "A -" (no result), all in one heat.
    void plavouFinale(int typ, const QStringList& popisy) {
        for (const QString& popis : popisy) {
            const QStringList c = popis.split(' ');
            const double cas = c.at(1) == "DQ" ? -1 : c.at(1) == "-" ? 0 : c.at(1).toDouble();
            Dotaz::proved(d->cestaZavodu(),
                          "UPDATE Prihlasky SET VyslCas = :c, Rozplavba = 1 "
                          "WHERE RozpDiscID = :u AND Jmeno = :j AND VyslRozlos = 'Z'",
                          {{"c", cas}, {"u", finale.value(typ)}, {"j", c.at(0)}});
        }
        seradRozplavby(finale.value(typ));
    }

    // "A=9" for every swimmer with points, summed over all his entries of the meet, by name.
    QString body(const char* pole) const {
        Dotaz q(d->cestaZavodu(), QStringLiteral("SELECT Jmeno, SUM(%1) AS B FROM Prihlasky "
                                                 "GROUP BY Jmeno ORDER BY Jmeno")
                                      .arg(QLatin1String(pole)));
        q.otevri();
        QStringList t;
        for (bool je = q.prvni(); je; je = q.dalsi())
            t << q.text("Jmeno") + '=' + QString::number(q.desetinne("B"));
        return t.join(' ');
    }
    // The team table by place points: each club's sum of Body1.
    QString druzstva() const {
        QStringList t;
        for (int i = 0; i < 3; ++i)
            t << QString::number(Dotaz::hodnota(d->cestaZavodu(),
                                                "SELECT COALESCE(SUM(Body1), 0) FROM Prihlasky "
                                                "WHERE KlubID = :k",
                                                {{"k", z.kluby[i]}})
                                     .toDouble());
        return t.join(' ');
    }
    // The race's places by name: "C=1 A=2 ...", "-" unranked.
    QString poradi() const {
        QStringList t;
        const TabulkaBodu tabulka = NactiTabulkuBodu(d->cestaZavodu());
        for (const MistoVZavode& m :
             VyhodnoceniZavodu::PoradiZavodu(d->cestaZavodu(), rozplavby, tabulka, 1, {}))
            t << Dotaz::hodnota(d->cestaZavodu(), "SELECT Jmeno FROM Prihlasky WHERE ID = :id",
                                {{"id", m.id}})
                         .toString() +
                     '=' + (m.misto ? QString::number(m.misto) : "-");
        return t.join(' ');
    }
};

const QStringList Rozplavby6{"A 60.00 1", "B 60.50 2", "C 61.00 1",
                             "D 61.50 2", "E 62.00 1", "F 62.50 2"};

} // namespace

class TestZavodKol : public QObject {
    Q_OBJECT
private slots:
    void zavod_data() {
        QTest::addColumn<QStringList>("kola");      // the finals, "type/places/reserves"
        QTest::addColumn<QStringList>("rozplavby"); // the heats
        QTest::addColumn<QStringList>("vybrani");   // chosen of a tie for the final
        QTest::addColumn<QStringList>("finaleA");
        QTest::addColumn<QStringList>("finaleB");
        QTest::addColumn<QString>("poradi");
        QTest::addColumn<QString>("body1");
        QTest::addColumn<QString>("body2");
        QTest::addColumn<QString>("druzstva");

        // A single round is ranked and scored as it always was.
        QTest::newRow("jen rozplavby")
            << QStringList{} << Rozplavby6 << QStringList{} << QStringList{} << QStringList{} << ""
            << "A=9 B=7 C=6 D=5 E=4 F=3"
            << "A=5 B=3 C=1 D=5 E=3 F=1"
            << "14 11 9";
        // The final reverses the heats; its swimmers score once, by the final.
        QTest::newRow("rozplavby a finale A") << QStringList{"15/3"} << Rozplavby6 << QStringList{}
                                              << QStringList{"C 59.00", "A 59.50", "B 60.00"}
                                              << QStringList{} << "C=1 A=2 B=3 D=4 E=5 F=6"
                                              << "A=7 B=6 C=9 D=5 E=4 F=3"
                                              << "A=3 B=1 C=5 D=5 E=3 F=1"
                                              << "12 10 12";
        QTest::newRow("finale A a B")
            << QStringList{"15/2", "14/2"} << Rozplavby6 << QStringList{}
            << QStringList{"B 59.00", "A 59.50"} << QStringList{"D 60.00", "C 60.20"}
            << "B=1 A=2 D=3 C=4 E=5 F=6"
            << "A=7 B=9 C=5 D=6 E=4 F=3"
            << "A=3 B=5 C=1 D=5 E=3 F=1"
            << "13 13 8";
        // C and D tie for the last place of the final; D is chosen, C is its reserve and is
        // ranked by the heats after the finalists.
        QTest::newRow("shoda o finale")
            << QStringList{"15/3/1"} << QStringList{"A 60.00 1", "B 60.50 2", "C 61.00 1",
                                                    "D 61.00 2", "E 62.00 1", "F 62.50 2"}
            << QStringList{"D"} << QStringList{"D 59.00", "A 59.50", "B 60.00"} << QStringList{}
            << "D=1 A=2 B=3 C=4 E=5 F=6"
            << "A=7 B=6 C=5 D=9 E=4 F=3"
            << "A=5 B=3 C=1 D=5 E=3 F=1"
            << "16 10 8";
        // A disqualified finalist has no place and does not move final B up.
        QTest::newRow("diskvalifikace ve finale")
            << QStringList{"15/2", "14/2"} << Rozplavby6 << QStringList{}
            << QStringList{"A DQ", "B 59.00"} << QStringList{"C 60.00", "D 60.20"}
            << "B=1 A=- C=3 D=4 E=5 F=6"
            << "A=0 B=9 C=6 D=5 E=4 F=3"
            << "A=0 B=5 C=3 D=5 E=3 F=1"
            << "5 13 9";
        // A finalist who did not swim the final keeps nothing of his heat place.
        QTest::newRow("finalista bez vysledku")
            << QStringList{"15/3"} << Rozplavby6 << QStringList{}
            << QStringList{"A 59.00", "B -", "C 60.00"} << QStringList{}
            << "A=1 C=2 B=- D=4 E=5 F=6"
            << "A=9 B=0 C=7 D=5 E=4 F=3"
            << "A=5 B=0 C=3 D=5 E=3 F=1"
            << "14 4 10";
    }
    void zavod() {
        QFETCH(QStringList, kola);
        QFETCH(QStringList, rozplavby);
        QFETCH(QStringList, vybrani);
        QFETCH(QStringList, finaleA);
        QFETCH(QStringList, finaleB);
        QFETCH(QString, poradi);
        QFETCH(QString, body1);
        QFETCH(QString, body2);
        QFETCH(QString, druzstva);

        Zavod z(kola.isEmpty() ? 0 : Rozplavby, kola);
        z.plavouRozplavby(rozplavby);
        const VysledekVyhodnoceni v = z.vyhodnot(z.rozplavby);
        QVERIFY(v.uspech);
        if (!kola.isEmpty()) {
            // The heats alone give places but no points: the race is not over.
            QCOMPARE(v.zavod, VysledekVyhodnoceni::Zavod::CekaNaKolo);
            QCOMPARE(z.druzstva(), QString("0 0 0"));
            QVERIFY(TextVyhodnoceni(v).contains("po vyhodnocení všech kol"));
        }
        // Both finals are filled from the heats, A first; final B swims before final A.
        for (const int typ : {FinaleA, FinaleB})
            if (z.finale.contains(typ))
                QVERIFY(z.postup(typ, vybrani));
        for (const auto& [typ, vysledky] : {std::pair{FinaleB, finaleB}, {FinaleA, finaleA}}) {
            if (!z.finale.contains(typ))
                continue;
            z.plavouFinale(typ, vysledky);
            QVERIFY(z.vyhodnot(z.finale.value(typ)).uspech);
        }
        QCOMPARE(z.poradi(), poradi);
        QCOMPARE(z.body("Body1"), body1);
        QCOMPARE(z.body("Body2"), body2);
        QCOMPARE(z.druzstva(), druzstva);
        // Every round keeps its own places: the heats still rank all six.
        QCOMPARE(Dotaz::hodnota(z.d->cestaZavodu(),
                                "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = :u AND "
                                "DiscPoradi > 0",
                                {{"u", z.rozplavby}})
                     .toInt(),
                 6);
    }

    // A heat result changed after the race was evaluated takes the race's points away in the
    // same save; evaluating the heats again ranks the race anew.
    void zmenaRozplavbyPoVyhodnoceni() {
        Zavod z(Rozplavby, {"15/3"});
        z.plavouRozplavby(Rozplavby6);
        QVERIFY(z.vyhodnot(z.rozplavby).uspech);
        QVERIFY(z.postup(FinaleA, {}));
        z.plavouFinale(FinaleA, {"C 59.00", "A 59.50", "B 60.00"});
        const VysledekVyhodnoceni v = z.vyhodnot(z.finale.value(FinaleA));
        QCOMPARE(v.zavod, VysledekVyhodnoceni::Zavod::Vyhodnocen);
        QCOMPARE(z.druzstva(), QString("12 10 12"));

        // F swam 61.20, not 62.50: second in heat 2, before D.
        const QString adresar = z.d->cestaZavodu();
        const auto id = [&](const QString& jmeno) {
            return Dotaz::hodnota(adresar,
                                  "SELECT ID FROM Prihlasky WHERE RozpDiscID = :u AND Jmeno = :j",
                                  {{"u", z.rozplavby}, {"j", jmeno}})
                .toInt();
        };
        const PravidlaVysledku pravidla{8, 3};
        const auto zadani = [&](const QString& jmeno, int poradi, double cas) {
            ZadaniVysledku zv;
            zv.id = id(jmeno);
            zv.poradi = poradi;
            zv.cas = cas;
            return zv;
        };
        QVERIFY(UlozVysledek(adresar, z.rozplavby, zadani("F", 2, 61.20), pravidla, {}).ulozeno());
        QCOMPARE(z.druzstva(), QString("0 0 0"));
        QVERIFY(!VyhodnoceniZavodu::JeZavodVyhodnocen(
            adresar, VyhodnoceniZavodu::KolaZavodu(adresar, z.rozplavby)));
        QVERIFY(UlozVysledek(adresar, z.rozplavby, zadani("D", 3, 61.50), pravidla, {}).ulozeno());

        QCOMPARE(z.vyhodnot(z.rozplavby).zavod, VysledekVyhodnoceni::Zavod::Vyhodnocen);
        QCOMPARE(z.poradi(), QString("C=1 A=2 B=3 F=4 D=5 E=6"));
        QCOMPARE(z.body("Body1"), QString("A=7 B=6 C=9 D=4 E=3 F=5"));
        QCOMPARE(z.druzstva(), QString("11 9 14"));
    }
};

ZELVON_TEST_MAIN(TestZavodKol)
#include "test_zavod_kol.moc"
