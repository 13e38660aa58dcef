// The reports of races swum in rounds on a meet evaluated round by round: the race's final
// ranking, the team sums of performance points and the best performances, where the heats
// and the finals of one race are one race.
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSFinale.h"
#include "reports/Formaty.h"
#include "reports/TQRBodyDruzstva.h"
#include "reports/TQRBodyDruzstvaKat.h"
#include "reports/TQRCelkovePoradi.h"
#include "reports/TQRNejVykony.h"
#include "reports/TQRNejVykonyKat.h"
#include "reports/TQRVsechnyVykony.h"
#include "store/TextoveSoubory.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QtTest>

using namespace PomocSestav;

Q_DECLARE_METATYPE(PoleBodu)

namespace {
QStringList sRadky(const Dokument& d, const QString& obsah) {
    QStringList vysledek;
    for (const QString& r : radky(d))
        if (r.contains(obsah))
            vysledek << r;
    return vysledek;
}
QString body(double b) {
    return FormatujVzorem(b, "#,##0.00");
}
} // namespace

class TestZavodyKol : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;
    ZavodSFinale::Zavod z;

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        z = ZavodSFinale::zaloz(*d);
    }
    void cleanupTestCase() { m_program.reset(); }

    // One section per race of several rounds, its swimmers by the race's blocks: the place
    // where the race ranks them, the time and round it comes from, the points it awarded.
    void celkovePoradi_data() {
        QTest::addColumn<bool>("mladsi");
        QTest::addColumn<QStringList>("nadpisy");
        QTest::addColumn<QStringList>("radky");
        QTest::addColumn<QStringList>("zprava");
        const QStringList duvody = NactiDiskvalifikace(m_program->data().cestaProgramu());
        const QString predcasny = TextDiskvalifikace(-1, duvody);
        const QString obratka = TextDiskvalifikace(-2, duvody);
        QTest::newRow("rozplavby a finále")
            << false
            << QStringList{"100 VZ Starší žákyně — Celkové pořadí",
                           "100 Z Starší žákyně — Celkové pořadí — nevyhodnoceno"}
            << QStringList{
                   // Final A, then final B from 3rd on, its disqualified unranked; the heats'
                   // last from 5th.
                   "1.|Svobodová Jana|2010|SLA|59,80|Finále A|9|",
                   "2.|Nováková Eva|2010|KOM|59,90|Finále A|7|",
                   "3.|Černá Lucie|2010|SLA|1:01,50|Finále B|6|",
                   "|Dvořáková Petra|2010|KOM|" + predcasny + "|Finále B||",
                   "5.|Malá Tereza|2010|KOM|1:02,00|Kvalifikace|4|",
                   "|Veselá Anna|2010|SLA|" + obratka + "|Kvalifikace||",
                   // The final swum but not evaluated: no places, no points yet.
                   "|Nováková Eva|2010|KOM|1:09,50|Finále A||",
                   "|Svobodová Jana|2010|SLA|1:09,00|Finále A||",
               }
            << QStringList{};
        QTest::newRow("bez kol") << true << QStringList{} << QStringList{}
                                 << QStringList{"V závodě nejsou disciplíny plavané na více kol."};
    }
    void celkovePoradi() {
        QFETCH(bool, mladsi);
        QFETCH(QStringList, nadpisy);
        QFETCH(QStringList, radky);
        QFETCH(QStringList, zprava);
        const Dokument dok = TQRCelkovePoradi(*d, {mladsi ? z.mladsi : z.starsi}).sestav();
        QCOMPARE(textyPasu(dok, "Skupina"), nadpisy);
        QCOMPARE(PomocSestav::radky(dok), radky);
        QStringList mezery;
        for (const QString& t : textyPasu(dok, "Mezera"))
            if (!t.isEmpty())
                mezery << t;
        QCOMPARE(mezery, zprava);
        // The frame of the results reports: meet name and title on every page, the footer.
        QCOMPARE(dok.nazev, QString("Celkové pořadí"));
        QVERIFY(dok.textovyExport);
        QVERIFY(!dok.strany.isEmpty());
        for (const Strana& s : dok.strany) {
            QCOMPARE(s.textyPasu("Zahlavi"),
                     (QStringList{"Velká cena", "Celkové pořadí", "17.09. - 19.09.2002"}));
            QCOMPARE(s.textyPasu("Paticka").first(), TextPaticky());
        }
    }

    // Performance points of a race swum in rounds count once per swimmer, by the best swim
    // (heats 500 and final 520 add 520); place points come from the race's final ranking.
    void druzstva_data() {
        QTest::addColumn<PoleBodu>("pole");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("FINA body")
            << PoleBodu::WP
            << QStringList{"1.|KOM|Kometa Brno|" + body(520 + 480 + 460 + 400 + 300),
                           "2.|SLA|Slavia Praha|" + body(530 + 470 + 390 + 310)};
        QTest::newRow("umístění") << PoleBodu::Body1
                                  << QStringList{"1.|SLA|Slavia Praha|" + body(9 + 6 + 7),
                                                 "2.|KOM|Kometa Brno|" + body(7 + 4 + 9)};
    }
    void druzstva() {
        QFETCH(PoleBodu, pole);
        QFETCH(QStringList, radky);
        QCOMPARE(PomocSestav::radky(TQRBodyDruzstva(*d, pole, {z.starsi}).sestav()), radky);
    }

    // In the table per category each swim's WP stands in the line of the round it counts in:
    // Nováková's final and Dvořáková's heats (her final disqualified), Černá's equal WP in the
    // later round, Nováková's better heats of 100 Z.
    void druzstvaPoKategoriich() {
        const Dokument dok = TQRBodyDruzstvaKat(*d, PoleBodu::WP, {z.starsi}).sestav();
        QCOMPARE(PomocSestav::radky(dok),
                 (QStringList{"940|0|1.|100 VZ", "520|530|2.|100 VZ", "0|470|3.|100 VZ",
                              "400|390|4.|50 Z", "300|0|5.|100 Z", "0|310|6.|100 Z"}));
        QCOMPARE(textyPasu(dok, "Souhrn"), (QStringList{"2160", "1700", "Celkem :"}));
    }

    // Each swimmer's best performance once: Černá's 470 in the heats and again in final B
    // prints one line, with the later round; all performances still list both swims.
    void nejlepsiVykony_data() {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QStringList>("cerna");
        const QString radek = "4.|Černá Lucie|2010|SLA|%1|1:01,50|" + body(470);
        QTest::newRow("nejlepší") << 0 << QStringList{radek.arg("100 VZ Starší žákyně — Finále B")};
        QTest::newRow("nejlepší podle kategorií")
            << 1 << QStringList{radek.arg("100 VZ — Finále B")};
        // 530, 520, 500, 490, 480, then the two swims of 470 (final B placed first).
        QTest::newRow("všechny") << 2
                                 << QStringList{
                                        "6." + radek.mid(2).arg("100 VZ Starší žákyně — Finále B"),
                                        radek.mid(2).arg("100 VZ Starší žákyně — Kvalifikace")};
    }
    void nejlepsiVykony() {
        QFETCH(int, druh);
        QFETCH(QStringList, cerna);
        const Dokument dok = druh == 0   ? TQRNejVykony(*d, {z.starsi}).sestav()
                             : druh == 1 ? TQRNejVykonyKat(*d, {z.starsi}).sestav()
                                         : TQRVsechnyVykony(*d, {z.starsi}).sestav();
        QCOMPARE(sRadky(dok, "Černá"), cerna);
    }
};

ZELVON_TEST_MAIN(TestZavodyKol)
#include "test_zavody_kol.moc"
