// The heat check: the operations on the lanes of a heat, then on the meet's tables the
// conflicts, the equal places question, the automatic adjustment of times and what it writes.
#include "PomocVysledku.h"
#include "TestProstredi.h"
#include "running/KontrolaRozplavby.h"
#include "running/UlozeniVysledku.h"
#include "running/Vyhodnoceni.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QTest>

using Cisla = QList<int>;
using Casy = QList<double>;
using Stav = VysledekKontroly::Stav;

namespace {

// Seventeen significant digits tell any two distinct doubles apart, so comparing these strings
// checks the exact binary value. QCOMPARE on two plain doubles would let a tiny difference pass.
QString presne(double v) {
    return QString::number(v, 'g', 17);
}

// Lanes of a heat: lane i + 1 with place poradi[i] and time casy[i].
QList<ZaznamDrahy> drahy(const Cisla& poradi, const Casy& casy) {
    // Lanes are numbered 1, 2, ... in list order, which is what konflikt's expected lanes and
    // upravCasy's index into napsane rely on. poradi and casy must have the same length.
    QList<ZaznamDrahy> z;
    for (qsizetype i = 0; i < poradi.size(); ++i)
        z.append({int(i) + 1, int(i) + 1, poradi.at(i), casy.at(i)});
    return z;
}

// A heat of a temporary meet. prog holds the program's data, z the event with results, and id the
// entry IDs in the order pridej added them. casy() reports in that order and uprava walks it.
struct Rozplavba {
    DocasnyProgram prog;
    ZavodSVysledky z;
    QList<int> id;

    // 100 m freestyle, men, short course: the shipped points table has its row.
    Rozplavba() { z = ZalozZavodSVysledky(prog.data()); }
    // Lanes from 4 on (the centre of the pool first), heat 1.
    void pridej(const Cisla& poradi, const Casy& casy, int rozplavba = 1) {
        // Each call starts again at lane 4, so a second heat added under its own number reuses
        // lanes 4, 5, ... without clashing with heat 1. Conflict messages therefore name lanes
        // from 4 on.
        for (qsizetype i = 0; i < poradi.size(); ++i)
            id << PridejVysledek(prog.data(), z, rozplavba, 4 + int(i), casy.at(i), poradi.at(i));
    }
    // Checks one heat of the event with two decimals, and autom switches the automatic adjustment
    // of times. The points-table row is loaded so that uprava can recompute the expected WP of an
    // adjusted time.
    ParametryKontroly parametry(bool autom, int rozplavba = 1) {
        ParametryKontroly p;
        p.adresarZavodu = z.adresar;
        p.rozpDiscId = z.udalost;
        p.rozplavba = rozplavba;
        p.desetinnaMista = 2;
        p.automUpravaCasu = autom;
        p.bodTabulka = NactiRadekBodTabulky(prog.data().cestaObecne(), z.adresar, z.udalost, 25);
        return p;
    }
    // Returns the stored times, formatted with two decimals, in id order. Taken before and after a
    // check, they show whether it wrote anything.
    QStringList casy() const {
        QStringList t;
        for (const int i : id)
            t << FormatujCas(2, Vysledek(z.adresar, i).cas);
        return t;
    }
};

} // namespace

// Each slot with a _data twin runs once per row added there, fetching the columns by name.
class TestKontrolaRozplavby : public QObject {
    Q_OBJECT
private slots:
    // Times are written with the minutes above the last two whole-second digits: the row named
    // 1:00,25 and 1:00,21 passes 100.25 and 100.21. The mean is taken on real time, so 1:00,01 and
    // 59,98 give 59,995 s, which is kept to two decimals as 59,99.
    void prumerCasu_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("mista");
        QTest::addColumn<QString>("napsany");
        QTest::newRow("20,00 a 20,02") << 20.00 << 20.02 << 2 << "20,01";
        QTest::newRow("59,05 a 59,00") << 59.05 << 59.00 << 2 << "59,02";
        QTest::newRow("1:00,25 a 1:00,21") << 100.25 << 100.21 << 2 << "100,23";
        QTest::newRow("pres minutu") << 100.01 << 59.98 << 2 << "59,99";
        QTest::newRow("pres hodinu") << 10000.10 << 5959.90 << 2 << "10000";
        QTest::newRow("desetiny") << 59.1 << 59.4 << 1 << "59,2";
        QTest::newRow("cele sekundy") << 59.0 << 62.0 << 0 << "100";
        QTest::newRow("tisiciny") << 59.001 << 59.004 << 3 << "59,002";
    }
    // PrumerCasu writes the same mean into both lane records in place, with mista decimals.
    void prumerCasu() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, mista);
        QFETCH(QString, napsany);
        ZaznamDrahy za{1, 1, 1, a}, zb{2, 2, 2, b};
        PrumerCasu(za, zb, mista);
        // The very value the same time typed by hand gives, so that the two tie.
        QCOMPARE(presne(za.cas), presne(CtiCas(napsany)));
        QCOMPARE(presne(zb.cas), presne(CtiCas(napsany)));
    }

    // After sorting by place, a conflict is a neighbouring pair where the better place has the
    // slower time, or where equal places have different times; drahaA and drahaB are that pair's
    // lanes. In the place-zero row, the unplaced lane 1 is slower than the winner yet starts no
    // conflict. In the last row the two times differ only in the final binary digits and count as
    // equal.
    void konflikt_data() {
        QTest::addColumn<Cisla>("poradi");
        QTest::addColumn<Casy>("casy");
        QTest::addColumn<bool>("stejne");
        QTest::addColumn<int>("drahaA"); // 0 = no conflict
        QTest::addColumn<int>("drahaB");
        QTest::newRow("v poradku") << Cisla{2, 1, 3} << Casy{59.0, 58.0, 60.0} << false << 0 << 0;
        QTest::newRow("pomalejsi lepsi") << Cisla{1, 2} << Casy{59.05, 59.00} << false << 1 << 2;
        QTest::newRow("stejne poradi stejny cas")
            << Cisla{1, 1} << Casy{59.0, 59.0} << true << 0 << 0;
        QTest::newRow("stejne poradi jiny cas")
            << Cisla{3, 3, 1} << Casy{59.1, 59.0, 58.0} << true << 1 << 2;
        QTest::newRow("poradi nula nezacina konflikt")
            << Cisla{0, 1} << Casy{61.0, 60.0} << false << 0 << 0;
        QTest::newRow("stejne casy binarne jinak")
            << Cisla{1, 2} << Casy{100.23, 100.22999999999999} << false << 0 << 0;
    }
    // NajdiKonflikt returns the index of the pair's first member in the sorted list, so
    // SeradPodlePoradi must run first. The pair is then read back at i and i + 1.
    void konflikt() {
        QFETCH(Cisla, poradi);
        QFETCH(Casy, casy);
        QFETCH(bool, stejne);
        QFETCH(int, drahaA);
        QFETCH(int, drahaB);
        QList<ZaznamDrahy> z = drahy(poradi, casy);
        SeradPodlePoradi(z);
        QCOMPARE(StejnePoradi(z), stejne);
        const std::optional<qsizetype> i = NajdiKonflikt(z);
        QCOMPARE(i.has_value(), drahaA != 0);
        if (i) {
            QCOMPARE(z.at(*i).draha, drahaA);
            QCOMPARE(z.at(*i + 1).draha, drahaB);
        }
    }

    // napsane is indexed by lane minus one. In dvojice and trojice every conflicting lane ends on
    // one common time, as the three lanes of trojice on 58,97. A lane whose time already fits its
    // place keeps it, as the third lane of the third row keeps 60.
    void upravCasy_data() {
        QTest::addColumn<Cisla>("poradi");
        QTest::addColumn<Casy>("casy");
        QTest::addColumn<QStringList>("napsane");
        QTest::newRow("dvojice") << Cisla{1, 2} << Casy{59.05, 59.00}
                                 << QStringList{"59,02", "59,02"};
        QTest::newRow("trojice") << Cisla{1, 2, 3} << Casy{59.05, 59.00, 58.90}
                                 << QStringList{"58,97", "58,97", "58,97"};
        QTest::newRow("treti v poradku zustava")
            << Cisla{1, 2, 3} << Casy{59.05, 59.00, 60.00} << QStringList{"59,02", "59,02", "60"};
        QTest::newRow("bez konfliktu beze zmeny")
            << Cisla{3, 1, 2} << Casy{62.00, 60.00, 61.00} << QStringList{"62", "60", "61"};
    }
    // UpravCasy works on the sorted list with two decimals. Afterwards no conflict may remain, and
    // each time must be bit for bit the value its typed text reads as, so adjusted and typed times
    // tie.
    void upravCasy() {
        QFETCH(Cisla, poradi);
        QFETCH(Casy, casy);
        QFETCH(QStringList, napsane);
        QList<ZaznamDrahy> z = drahy(poradi, casy);
        SeradPodlePoradi(z);
        UpravCasy(z, 2);
        QVERIFY(!NajdiKonflikt(z));
        for (const ZaznamDrahy& zaznam : z)
            QCOMPARE(presne(zaznam.cas), presne(CtiCas(napsane.at(zaznam.draha - 1))));
    }

    // Without automatic adjustment the check only reports: Lze lets the heat be left, Konflikt
    // names two lanes, Otazka asks about equal places. In the fourth row lanes 4 and 5 share place
    // 1, yet lane 6, placed 2nd, is faster than lane 5. So the conflict between 5 and 6 is
    // reported and the question is not asked.
    void bezUpravy_data() {
        QTest::addColumn<Cisla>("poradi");
        QTest::addColumn<Casy>("casy");
        QTest::addColumn<int>("stav");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("v poradku")
            << Cisla{2, 1, 3} << Casy{59.0, 58.0, 60.0} << int(Stav::Lze) << "";
        QTest::newRow("konflikt") << Cisla{1, 2} << Casy{59.05, 59.00} << int(Stav::Konflikt)
                                  << "Konflikt mezi pořadím v rozplavbě a časy na drahách 4 a 5! "
                                     "Opravte pořadí nebo časy.";
        QTest::newRow("stejne poradi") << Cisla{1, 1} << Casy{59.0, 59.0} << int(Stav::Otazka)
                                       << "V rozplavbě je zadáno stejné pořadí pro více drah. Je "
                                          "to správně?";
        QTest::newRow("konflikt pred otazkou")
            << Cisla{1, 1, 2} << Casy{59.0, 59.0, 58.0} << int(Stav::Konflikt)
            << "Konflikt mezi pořadím v rozplavbě a časy na drahách 5 a 6! Opravte pořadí nebo "
               "časy.";
        // A disqualified lane's negative code is no time: it conflicts with nobody.
        QTest::newRow("diskvalifikace s poradim")
            << Cisla{1, 2, 3} << Casy{59.0, -1.0, 60.0} << int(Stav::Lze) << "";
    }
    // Nothing may be written whatever the state: times stay unchanged, zapsano is 0, and
    // lzeOpustit holds only for Lze.
    void bezUpravy() {
        QFETCH(Cisla, poradi);
        QFETCH(Casy, casy);
        QFETCH(int, stav);
        QFETCH(QString, zprava);
        Rozplavba r;
        r.pridej(poradi, casy);
        // Another heat's conflict is not this heat's.
        r.pridej({1, 2}, {70.0, 60.0}, 2);
        const QStringList pred = r.casy();
        const VysledekKontroly v = KontrolaRozplavby(r.parametry(false));
        QCOMPARE(int(v.stav), stav);
        QCOMPARE(v.zprava, zprava);
        QCOMPARE(v.lzeOpustit(), stav == int(Stav::Lze));
        QCOMPARE(r.casy(), pred);
        QCOMPARE(v.zapsano, 0);
    }

    // With the same lanes, the confirmation flag alone turns the question into Lze.
    void potvrzeneStejnePoradi() {
        Rozplavba r;
        r.pridej({1, 1, 3}, {59.0, 59.0, 60.0});
        ParametryKontroly p = r.parametry(false);
        QCOMPARE(KontrolaRozplavby(p).stav, Stav::Otazka);
        p.stejnePoradiPotvrzeno = true;
        QCOMPARE(KontrolaRozplavby(p).stav, Stav::Lze);
    }

    // zapsano counts the entries given a new time. A disqualified lane keeps its negative code,
    // formatted as 0,00, and is not averaged. Places 1 and 3 around it still conflict (59,05
    // against 59,00), so those two share 59,02.
    void uprava_data() {
        QTest::addColumn<Cisla>("poradi");
        QTest::addColumn<Casy>("casy");
        QTest::addColumn<QStringList>("upravene");
        QTest::addColumn<int>("zapsano");
        QTest::newRow("dvojice") << Cisla{1, 2} << Casy{59.05, 59.00}
                                 << QStringList{"59,02", "59,02"} << 2;
        QTest::newRow("trojice") << Cisla{1, 2, 3} << Casy{59.05, 59.00, 58.90}
                                 << QStringList{"58,97", "58,97", "58,97"} << 3;
        QTest::newRow("v poradku") << Cisla{2, 1, 3} << Casy{59.0, 58.0, 60.0}
                                   << QStringList{"59,00", "58,00", "60,00"} << 0;
        QTest::newRow("diskvalifikace se neprumeruje")
            << Cisla{1, 2, 3} << Casy{59.05, -1.0, 59.00} << QStringList{"59,02", "0,00", "59,02"}
            << 2;
    }
    // The negative code must come back exactly. A time whose KlicCasu changed must also carry a
    // new positive WP, equal to what VypoctiWP gives from the table row for the stored time.
    void uprava() {
        QFETCH(Cisla, poradi);
        QFETCH(Casy, casy);
        QFETCH(QStringList, upravene);
        QFETCH(int, zapsano);
        Rozplavba r;
        r.pridej(poradi, casy);
        const ParametryKontroly p = r.parametry(true);
        const VysledekKontroly v = KontrolaRozplavby(p);
        QCOMPARE(v.stav, Stav::Lze);
        QCOMPARE(v.zapsano, zapsano);
        QCOMPARE(r.casy(), upravene);
        for (qsizetype i = 0; i < r.id.size(); ++i) {
            const StavVysledku s = Vysledek(r.z.adresar, r.id.at(i));
            if (casy.at(i) < 0) {
                QCOMPARE(s.cas, casy.at(i));
                continue;
            }
            // The value the time typed by hand gives, and its WP.
            QCOMPARE(presne(s.cas), presne(CtiCas(upravene.at(i))));
            if (KlicCasu(s.cas) != KlicCasu(casy.at(i))) {
                QVERIFY(s.wp > 0);
                QCOMPARE(s.wp, VypoctiWP(p.bodTabulka, s.cas));
            }
        }
    }

    // With adjustment on, the equal places question still comes first and nothing changes until it
    // is confirmed. The same parameters then adjust and write both lanes.
    void upravaPoOtazce() {
        Rozplavba r;
        r.pridej({1, 1}, {59.05, 59.00});
        ParametryKontroly p = r.parametry(true);
        const VysledekKontroly otazka = KontrolaRozplavby(p);
        QCOMPARE(otazka.stav, Stav::Otazka);
        QCOMPARE(otazka.zprava,
                 QString("V rozplavbě je zadáno stejné pořadí pro více drah. Je to správně?"));
        QCOMPARE(r.casy(), (QStringList{"59,05", "59,00"}));
        p.stejnePoradiPotvrzeno = true;
        QCOMPARE(KontrolaRozplavby(p).zapsano, 2);
        QCOMPARE(r.casy(), (QStringList{"59,02", "59,02"}));
    }

    // The club-team draw may seat two entries of a heat in one lane: each keeps its own time.
    void zapisPodlePrihlasky() {
        Rozplavba r;
        // a is 1st in 59,05 and c is 2nd in 59,00, so they conflict and both become 59,02. b, 3rd
        // with 1:00,00 in the same lane as a, is neither counted nor changed.
        const int a = PridejVysledek(r.prog.data(), r.z, 1, 3, 59.05, 1);
        const int b = PridejVysledek(r.prog.data(), r.z, 1, 3, 100.00, 3);
        const int c = PridejVysledek(r.prog.data(), r.z, 1, 4, 59.00, 2);
        QCOMPARE(KontrolaRozplavby(r.parametry(true)).zapsano, 2);
        QCOMPARE(FormatujCas(2, Vysledek(r.z.adresar, a).cas), QString("59,02"));
        QCOMPARE(FormatujCas(2, Vysledek(r.z.adresar, b).cas), QString("1:00,00"));
        QCOMPARE(FormatujCas(2, Vysledek(r.z.adresar, c).cas), QString("59,02"));
    }

    // Adjusted times clear the places and points of the whole event; evaluated again, an
    // adjusted 1:00,23 ties with a 1:00,23 typed in another heat.
    void upravaRusiVyhodnoceni() {
        Rozplavba r;
        // Place points are 10, 8, 6 and 5. Before the check, heat 2's 1:00,23 lies between heat
        // 1's 1:00,21 and 1:00,25 and is 2nd; afterwards heat 1 holds 1:00,23 twice.
        NastavBodyZaMista(r.z.adresar, {10, 8, 6, 5});
        r.pridej({1, 2}, {100.25, 100.21});
        r.pridej({1}, {CtiCas("1:00,23")}, 2);
        const DisciplinaVysledku udalost = Udalost(r.z.udalost);
        QVERIFY(VyhodnotUdalost(r.z.adresar, udalost).uspech);
        QCOMPARE(Vysledek(r.z.adresar, r.id.at(2)).discPoradi, 2);

        QCOMPARE(KontrolaRozplavby(r.parametry(true)).zapsano, 2);
        for (const int id : r.id) {
            const StavVysledku s = Vysledek(r.z.adresar, id);
            QCOMPARE(s.discPoradi, 0);
            QCOMPARE(s.body1, 0.0);
            QCOMPARE(s.body2, 0.0);
        }
        // A single distinct stored time across the event shows the adjusted value equals the one
        // CtiCas read, by SQL equality too.
        QCOMPARE(
            Dotaz::hodnota(r.z.adresar, "SELECT COUNT(DISTINCT VyslCas) FROM Prihlasky").toInt(),
            1);
        // All three tie for 1st and share the mean of the points for places 1 to 3: (10 + 8 + 6) /
        // 3 = 8 each.
        QVERIFY(VyhodnotUdalost(r.z.adresar, udalost).uspech);
        for (const int id : r.id) {
            QCOMPARE(Vysledek(r.z.adresar, id).discPoradi, 1);
            QCOMPARE(Vysledek(r.z.adresar, id).body1, 8.0);
        }
    }

    // The adjustment says what it changed, lane by lane, and keeps the time typed beside the
    // one stored until the lane is saved again or the event evaluated. A time adjusted twice
    // names the time typed, not the first adjustment.
    void zpravaOUprave() {
        Rozplavba r;
        // The 1st place in 1:06,20 is slower than the 2nd in 1:05,90, so both get their mean of
        // 1:06,05. The 3rd place at 1:07,00 still fits and is absent from zmeny.
        r.pridej({1, 2, 3}, {CtiCas("1:06,20"), CtiCas("1:05,90"), CtiCas("1:07,00")});
        // Reads each entry's ZadanyCas column, the typed time kept beside an adjusted one. NULL,
        // shown as "-", means no mark.
        const auto zadane = [&r] {
            QStringList t;
            for (const int id : r.id) {
                const QVariant c = Dotaz::hodnota(
                    r.z.adresar, "SELECT ZadanyCas FROM Prihlasky WHERE ID = :id", {{"id", id}});
                t << (c.isNull() ? QStringLiteral("-") : FormatujCas(2, c.toDouble()));
            }
            return t;
        };
        VysledekKontroly v = KontrolaRozplavby(r.parametry(true));
        QCOMPARE(v.stav, Stav::Lze);
        QCOMPARE(v.zprava, QStringLiteral("Automatická úprava časů změnila časy v rozplavbě:\n"
                                          "Dráha 4: 1:06,20 → 1:06,05\n"
                                          "Dráha 5: 1:05,90 → 1:06,05"));
        QCOMPARE(v.zmeny, (QList<ZmenaCasu>{{4, CtiCas("1:06,20"), CtiCas("1:06,05")},
                                            {5, CtiCas("1:05,90"), CtiCas("1:06,05")}}));
        QCOMPARE(r.casy(), (QStringList{"1:06,05", "1:06,05", "1:07,00"}));
        QCOMPARE(zadane(), (QStringList{"1:06,20", "1:05,90", "-"}));

        // Checked again with nothing to change: nothing to say, the marks stay.
        v = KontrolaRozplavby(r.parametry(true));
        QCOMPARE(v.zprava, QString());
        QVERIFY(v.zmeny.isEmpty());
        QCOMPARE(zadane(), (QStringList{"1:06,20", "1:05,90", "-"}));

        // Lane 6 typed anew as 3rd in 1:06,00: all three even out; lanes 4 and 5 still name
        // the times typed there.
        ZadaniVysledku z;
        // At 1:06,00 lane 6 is now faster than the 2nd place's 1:06,05, so the conflict chain
        // grows to all three lanes.
        z.id = r.id.at(2);
        z.poradi = 3;
        z.cas = CtiCas("1:06,00");
        QVERIFY(UlozVysledek(r.z.adresar, r.z.udalost, z, {10, 3}, std::nullopt).ulozeno());
        v = KontrolaRozplavby(r.parametry(true));
        QCOMPARE(r.casy(), (QStringList{"1:06,02", "1:06,02", "1:06,02"}));
        QCOMPARE(v.zprava, QStringLiteral("Automatická úprava časů změnila časy v rozplavbě:\n"
                                          "Dráha 4: 1:06,20 → 1:06,02\n"
                                          "Dráha 5: 1:05,90 → 1:06,02\n"
                                          "Dráha 6: 1:06,00 → 1:06,02"));
        QCOMPARE(zadane(), (QStringList{"1:06,20", "1:05,90", "1:06,00"}));

        // A lane saved again holds the time typed: no mark.
        z.id = r.id.at(0);
        // UlozVysledek replaces this entry's stored time and drops its ZadanyCas; the other two
        // marks stay.
        z.poradi = 1;
        z.cas = CtiCas("1:05,00");
        QVERIFY(UlozVysledek(r.z.adresar, r.z.udalost, z, {10, 3}, std::nullopt).ulozeno());
        QCOMPARE(zadane(), (QStringList{"-", "1:05,90", "1:06,00"}));

        // Evaluated, the times stand: no mark is left in the event.
        QVERIFY(VyhodnotUdalost(r.z.adresar, Udalost(r.z.udalost)).uspech);
        QCOMPARE(zadane(), (QStringList{"-", "-", "-"}));
    }

    // The message of no change is empty; otherwise the heading and a line a lane, in the
    // meet's decimals.
    void textUpravy_data() {
        QTest::addColumn<QList<ZmenaCasu>>("zmeny");
        QTest::addColumn<int>("desetinna");
        QTest::addColumn<QString>("text");
        QTest::newRow("zadna") << QList<ZmenaCasu>{} << 2 << QString();
        // 106.20 is 1:06,20 in the time notation. The message uses the decimals passed, so the
        // desetiny row shows 59,1 and 59,0.
        QTest::newRow("setiny") << QList<ZmenaCasu>{{4, 106.20, 106.05}} << 2
                                << QStringLiteral("Automatická úprava časů změnila časy v "
                                                  "rozplavbě:\nDráha 4: 1:06,20 → 1:06,05");
        QTest::newRow("desetiny") << QList<ZmenaCasu>{{1, 59.1, 59.0}, {8, 58.9, 59.0}} << 1
                                  << QStringLiteral("Automatická úprava časů změnila časy v "
                                                    "rozplavbě:\nDráha 1: 59,1 → 59,0\n"
                                                    "Dráha 8: 58,9 → 59,0");
    }
    void textUpravy() {
        QFETCH(QList<ZmenaCasu>, zmeny);
        QFETCH(int, desetinna);
        QFETCH(QString, text);
        QCOMPARE(TextUpravyCasu(zmeny, desetinna), text);
    }

    // Nothing to adjust: the evaluation stands.
    void bezZmenyVyhodnoceniZustava() {
        // 58,00 in 1st and 59,00 in 2nd already fit, so nothing is written and the 2nd place from
        // the earlier evaluation survives the check.
        Rozplavba r;
        r.pridej({1, 2}, {58.0, 59.0});
        QVERIFY(VyhodnotUdalost(r.z.adresar, Udalost(r.z.udalost)).uspech);
        QCOMPARE(KontrolaRozplavby(r.parametry(true)).zapsano, 0);
        QCOMPARE(Vysledek(r.z.adresar, r.id.at(1)).discPoradi, 2);
    }

    // A write-back that fails stores none of the heat's adjusted times.
    void chybaZapisuNicNezapise() {
        Rozplavba r;
        r.pridej({1, 2}, {59.05, 59.00});
        QVERIFY(VyhodnotUdalost(r.z.adresar, Udalost(r.z.udalost)).uspech);
        // The trigger aborts any update of VyslCas on lane 5, the second entry, so one of the two
        // writes fails.
        Dotaz::proved(r.z.adresar, "CREATE TRIGGER porucha BEFORE UPDATE OF VyslCas ON Prihlasky "
                                   "WHEN OLD.Draha = 5 BEGIN SELECT RAISE(ABORT, 'porucha'); END");
        const VysledekKontroly v = KontrolaRozplavby(r.parametry(true));
        QCOMPARE(v.stav, Stav::Chyba);
        QCOMPARE(v.zprava, QString("Při kontrole zadaných údajů v rozplavbě došlo k chybě."
                                   "Zkontrolujte data a pokud by se chyba opakovala, kontaktujte "
                                   "autory programu."));
        // Lane 4's time is unchanged as well, so the heat's writes succeed or fail together and
        // the state is Chyba.
        QCOMPARE(r.casy(), (QStringList{"59,05", "59,00"}));
        // The evaluation stands as well.
        QCOMPARE(Vysledek(r.z.adresar, r.id.at(0)).discPoradi, 2);
        // The places still stand as evaluated by time before the check: 59,00 1st and 59,05 2nd.
        QCOMPARE(Vysledek(r.z.adresar, r.id.at(1)).discPoradi, 1);
    }
};

ZELVON_TEST_MAIN(TestKontrolaRozplavby)
#include "test_kontrola_rozplavby.moc"
