#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSVysledky.h"
#include "reports/TQRBodyDruzRoc.h"
#include "reports/TQRBodyDruzRocKat.h"
#include "reports/TQRBodyDruzstva.h"
#include "reports/TQRBodyDruzstvaKat.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QtTest>

using namespace PomocSestav;

Q_DECLARE_METATYPE(PoleBodu)

// The team points reports on the small evaluated meet.
class TestDruzstva : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;
    ZavodSVysledky::Kategorie k;

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        k = ZavodSVysledky::zaloz(*d);
    }
    void cleanupTestCase() { m_program.reset(); }

    void poradiDruzstev_data() {
        QTest::addColumn<PoleBodu>("pole");
        QTest::addColumn<QString>("titul");
        QTest::addColumn<QStringList>("ocekavane");
        // Body1: relays count (KOM 16 + 14); SLA 5,3 + 5,3 + 5,3 and ZAB 8,3 + 7,6 print
        // alike and share the 2nd place, the next club is 4th. OLY has no result.
        QTest::newRow("umístění") << PoleBodu::Body1
                                  << "Bodové hodnocení družstev podle umístění v disciplínách"
                                  << QStringList{
                                         "1.|KOM|Kometa Brno|30,00", "2.|SLA|Slavia Praha|15,90",
                                         "|ZAB|Žabiny Brno|15,90", "4.|DUK|Dukla Praha|10,00"};
        // WP: relays count too, disqualified results do not.
        QTest::newRow("FINA body")
            << PoleBodu::WP << "Bodové hodnocení družstev podle FINA bodů"
            << QStringList{"1.|SLA|Slavia Praha|2\u00a0282,30", "2.|ZAB|Žabiny Brno|1\u00a0000,00",
                           "3.|DUK|Dukla Praha|960,00", "4.|KOM|Kometa Brno|812,30"};
    }
    void poradiDruzstev() {
        QFETCH(PoleBodu, pole);
        QFETCH(QString, titul);
        QFETCH(QStringList, ocekavane);
        TQRBodyDruzstva r(*d, pole, {k.zaci});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, titul);
        QCOMPARE(dok.velikost, QPageSize::Letter);
        QCOMPARE(dok.orientace, QPageLayout::Portrait);
        QVERIFY(dok.textovyExport);
        QCOMPARE(dok.strany.first().textyPasu("Zahlavi"),
                 (QStringList{"Velká cena", titul, "17.09. - 19.09.2002"}));
        QCOMPARE(radky(dok), ocekavane);
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    // Years of individual results of the chosen categories (no relay "years"); the sums
    // are Body2 of that year's results in the whole meet (Adam's Dorost points count).
    void podleRocniku() {
        TQRBodyDruzRoc r(*d, {k.zaci});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Bodové hodnocení družstev podle ročníků"));
        QCOMPARE(dok.velikost, QPageSize::Letter);
        QCOMPARE(textyPasu(dok, "Skupina"), (QStringList{"Ročník: 2010", "Ročník: 2011"}));
        QCOMPARE(radky(dok), (QStringList{"1.|ZAB|Žabiny Brno|16,00", "2.|KOM|Kometa Brno|12,00",
                                          "3.|SLA|Slavia Praha|0,00", "1.|SLA|Slavia Praha|18,00",
                                          "2.|DUK|Dukla Praha|13,00"}));
    }

    // A year under two categories shows the same sums under both.
    void podleKategoriiARocniku() {
        TQRBodyDruzRocKat r(*d, {k.zaci, k.dorost});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Bodové hodnocení družstev podle kategorií a ročníků"));
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"Kategorie: Dorost 2008", "Ročník: 2008", "Ročník: 2010",
                              "Kategorie: Žáci 2010", "Ročník: 2010", "Ročník: 2011"}));
        const QStringList r2 = radky(dok);
        QCOMPARE(r2.mid(0, 4),
                 (QStringList{"1.|DUK|Dukla Praha|9,00", "1.|ZAB|Žabiny Brno|16,00",
                              "2.|KOM|Kometa Brno|12,00", "3.|SLA|Slavia Praha|0,00"}));
        QCOMPARE(r2.mid(4, 3), r2.mid(1, 3));
        QCOMPARE(r2.size(), 9);
    }

    void tabulkaPodleKategorii() {
        TQRBodyDruzstvaKat r(*d, PoleBodu::Body1, {k.zaci, k.dorost});
        QCOMPARE(r.pocetSloupcu(), 5);
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Bodové hodnocení družstev podle umístění v disciplínách"));
        QCOMPARE(dok.velikost, QPageSize::A4);
        QCOMPARE(dok.orientace, QPageLayout::Landscape);
        QVERIFY(dok.textovyExport);
        const Polozka* nazev = najdi(dok, "Velká cena");
        QVERIFY(nazev->pismo == Pismo::velikost(18, true));
        QVERIFY(najdi(dok, dok.nazev)->pismo == Pismo::velikost(14, true));
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"Kategorie: Dorost 2008", "Kategorie: Žáci 2010"}));
        // Dorost: two clubs in the first of five columns.
        QCOMPARE(radky(dok, "HlavickaTabulky"), (QStringList{"DUK|KOM", "DUK|KOM|OLY|SLA|ZAB"}));
        // A club with entries in the category but not in the event shows 0; the numbers
        // are plain, 15,9 and never 15,899999999999999.
        QCOMPARE(radky(dok),
                 (QStringList{"7|9|4.|100 VZ", "10|16|0|5,3|8,3|1.|100 VZ", "0|0|0|0|0|2.|100 P",
                              "0|14|0|5,3|0|3.|4x100 VZ", "0|0|0|5,3|7,6|5.|50 Z"}));
        QCOMPARE(radky(dok, "Souhrn"), (QStringList{"7|9|Celkem :", "10|30|0|15,9|15,9|Celkem :"}));
        // Every table band carries the lines of all five columns; a rule above the total.
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "Souhrn"), 2 * (5 + 1));
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "Detail"), 5 * 5);

        TQRBodyDruzstvaKat fina(*d, PoleBodu::WP, {k.dorost});
        QCOMPARE(fina.pocetSloupcu(), 2);
        const Dokument dokFina = fina.sestav();
        QCOMPARE(dokFina.nazev, QString("Bodové hodnocení družstev podle FINA bodů"));
        QCOMPARE(radky(dokFina), QStringList{"450|512,3|4.|100 VZ"});
    }

    // Categories where no club has an entry: no lines and no columns.
    void bezVysledku() {
        const int masters = Fixture::pridejKategorii(*d, "Masters", 1, 1970);
        TQRBodyDruzstvaKat tabulka(*d, PoleBodu::Body1, {masters});
        QCOMPARE(tabulka.pocetSloupcu(), 0);
        const Dokument dok = tabulka.sestav();
        QCOMPARE(textyPasu(dok, "Skupina"), QStringList{"Kategorie: Masters 1970"});
        // No column lines, only the rule under the (empty) column header.
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "HlavickaTabulky"), 1);
        QVERIFY(radky(TQRBodyDruzstva(*d, PoleBodu::WP, {masters}).sestav()).isEmpty());
        QVERIFY(radky(TQRBodyDruzRoc(*d, {masters}).sestav()).isEmpty());
    }

    // Twenty clubs in one category: narrow columns whose texts shrink to fit, never cut.
    void mnohoKlubu() {
        const int mladez = Fixture::pridejKategorii(*d, "Mládež", 1, 2006);
        const int vz = Fixture::pridejDisciplinu(*d, 200, 1);
        const int udalost = Fixture::pridejUdalost(*d, vz, mladez);
        for (int i = 0; i < 20; ++i) {
            const int klub = Fixture::pridejKlub(*d, QString("K%1W").arg(i, 2, 10, QChar('0')));
            const int p = Fixture::pridejPrihlasku(*d, udalost, klub, "Plavec", "Jan", "2006");
            ZavodSVysledky::nastav(*d, p, 200 + i, i + 1, 500, 1234.5 + i, 0);
        }
        TQRBodyDruzstvaKat r(*d, PoleBodu::Body1, {mladez});
        QCOMPARE(r.pocetSloupcu(), 20);
        const Dokument dok = r.sestav();
        QCOMPARE(radky(dok, "HlavickaTabulky").first().split('|').size(), 20);
        QVERIFY(najdi(dok, "1253,5"));
        int zmensenych = 0;
        for (const Polozka& p : dok.strany.first().polozky) {
            if (p.druh != Polozka::Text || (p.pas != "Detail" && p.pas != "HlavickaTabulky"))
                continue;
            QVERIFY2(Mereni::sirka(p.text, p.pismo) <= p.obdelnik.width(), qPrintable(p.text));
            zmensenych += p.pismo.body < 10;
        }
        QVERIFY(zmensenych >= 20);
    }
};

ZELVON_TEST_MAIN(TestDruzstva)
#include "test_druzstva.moc"
