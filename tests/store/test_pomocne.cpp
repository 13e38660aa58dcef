/*
 * Tests helpers that need no database: round names, matching typed text against list items and
 * completion choices, splitting semicolon-separated lists, and building a text of names. Folder,
 * table and version names are covered too. Most tests are data-driven: a _data function adds named
 * rows, and the matching test fetches each row with QFETCH and compares one result.
 */
#include "TestProstredi.h"
#include "store/Adresare.h"
#include "store/Doplneni.h"
#include "store/NazvyKol.h"
#include "store/Seznamy.h"
#include "store/Tabulky.h"
#include "store/Verze.h"

#include <QTest>

// Registering both enum types lets them serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(ChybaSeznamu)
Q_DECLARE_METATYPE(PoradiSeznamu)

class TestPomocne : public QObject {
    Q_OBJECT
private slots:
    // Codes 0 and 16 give Standard with true and an empty text with false; the other codes are
    // checked with false only and map to fixed round names.
    void nazevKola() {
        QCOMPARE(NazevKola(0, true), QString("Standard"));
        QCOMPARE(NazevKola(0, false), QString());
        QCOMPARE(NazevKola(16, false), QString());
        QCOMPARE(NazevKola(16, true), QString("Standard"));
        QCOMPARE(NazevKola(15, false), QString("Finále A"));
        QCOMPARE(NazevKola(1, false), QString("Kvalifikace"));
        QCOMPARE(NazevKola(2, false), QString("Kv. - oprava"));
        QCOMPARE(NazevKola(3, false), QString("1.Kolo"));
        QCOMPARE(NazevKola(12, false), QString("5.K - oprava"));
        QCOMPARE(NazevKola(13, false), QString("Semifinále"));
    }

    // Expects the index of the item that the typed text begins, ignoring letter case, or -1. For
    // example, 2 matches 200m at index 1, while 20x and 100mx match nothing. An empty text gives
    // index 0.
    void najdiPolozku_data() {
        QTest::addColumn<QStringList>("polozky");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const QStringList delky = {"100m", "200m"};
        QTest::newRow("2") << delky << "2" << 1;
        QTest::newRow("20x") << delky << "20x" << -1;
        QTest::newRow("prazdny") << delky << "" << 0;
        QTest::newRow("cele") << delky << "200m" << 1;
        QTest::newRow("ceska velka") << QStringList{"Čermák", "Žák"} << "žá" << 1;
        QTest::newRow("delsi nez polozka") << delky << "100mx" << -1;
    }
    void najdiPolozku() {
        QFETCH(QStringList, polozky);
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(NajdiPolozku(polozky, text), index);
    }

    // Typing completes to the first shown text it begins, else to the first further key
    // (a club's name) it begins; letter case does not matter.
    void najdiDoplneni_data() {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("volba");
        QTest::addColumn<QString>("klic");
        QTest::newRow("abbreviation") << "kom" << 1 << "KOM - Kometa Brno";
        // ko begins the shown text of choice 1 and also Kolínští in choice 0; the shown text wins.
        QTest::newRow("shown text before an earlier key") << "ko" << 1 << "KOM - Kometa Brno";
        QTest::newRow("further key") << "kol" << 0 << "Kolínští";
        QTest::newRow("name") << "kometa b" << 1 << "Kometa Brno";
        QTest::newRow("name in capitals") << "SLAVIA" << 2 << "Slavia Praha";
        // Neither no match nor an empty text selects a choice: both give -1 and an empty key.
        QTest::newRow("nothing") << "x" << -1 << "";
        QTest::newRow("empty") << "" << -1 << "";
    }
    void najdiDoplneni() {
        QFETCH(QString, napsano);
        QFETCH(int, volba);
        QFETCH(QString, klic);
        // Each choice has a number, a shown text and further keys. The result gives the position
        // in this list, not the number, so Kolínští gives 0 although that choice's number is 7.
        const QList<Volba> volby = {{7, "BOH - Bohemians Praha", {"Bohemians Praha", "Kolínští"}},
                                    {3, "KOM - Kometa Brno", {"Kometa Brno"}},
                                    {5, "SLA - Slavia Praha", {"Slavia Praha"}}};
        const Doplneni d = NajdiDoplneni(volby, napsano);
        QCOMPARE(d.volba, volba);
        QCOMPARE(d.klic, klic);
    }

    // Each row gives the text, whether numbers are expected, the order required, the expected
    // error and, on success, the parts.
    void rozdelSeznam_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cisla");
        QTest::addColumn<PoradiSeznamu>("poradi");
        QTest::addColumn<ChybaSeznamu>("chyba");
        QTest::addColumn<QStringList>("casti");
        const auto vzestupne = PoradiSeznamu::Vzestupne;
        const auto ok = ChybaSeznamu::Zadna;
        const auto prazdna = ChybaSeznamu::PrazdnaPolozka;
        const auto spatnePoradi = ChybaSeznamu::SpatnePoradi;
        QTest::newRow("s mezerami")
            << " 50; 100 ;150 " << true << vzestupne << ok << QStringList{"50", "100", "150"};
        // An empty part, one made only of blanks, or one at either end gives PrazdnaPolozka. A
        // text that is empty or only blanks is a valid empty list.
        QTest::newRow("prazdna polozka")
            << "50;;100" << true << vzestupne << prazdna << QStringList{};
        QTest::newRow("mezery mezi stredniky")
            << "50; ;100" << true << vzestupne << prazdna << QStringList{};
        QTest::newRow("strednik na konci")
            << "50;100;" << true << vzestupne << prazdna << QStringList{};
        QTest::newRow("strednik na zacatku")
            << ";50" << true << vzestupne << prazdna << QStringList{};
        QTest::newRow("neni cislo")
            << "50;x" << true << vzestupne << ChybaSeznamu::NeniCislo << QStringList{};
        // Ascending order lets equal neighbours pass and rejects a drop such as 100 then 50.
        QTest::newRow("sestupne") << "100;50" << true << vzestupne << spatnePoradi << QStringList{};
        QTest::newRow("nula prvni") << "0;50" << true << vzestupne << spatnePoradi << QStringList{};
        QTest::newRow("stejne projde")
            << "50;50" << true << vzestupne << ok << QStringList{"50", "50"};
        QTest::newRow("prazdny") << "" << true << vzestupne << ok << QStringList{};
        QTest::newRow("mezery") << "   " << true << vzestupne << ok << QStringList{};
        QTest::newRow("jmena") << "Novák; Dvořák;Černý" << false << PoradiSeznamu::Libovolne << ok
                               << QStringList{"Novák", "Dvořák", "Černý"};
        QTest::newRow("jedno jmeno")
            << "Novák" << false << PoradiSeznamu::Libovolne << ok << QStringList{"Novák"};
        // Sestupne accepts 100;50;50 with its equal pair and rejects the rising 50;100.
        QTest::newRow("sestupne poradi 1") << "100;50;50" << true << PoradiSeznamu::Sestupne << ok
                                           << QStringList{"100", "50", "50"};
        QTest::newRow("vzestupne v poradi 1")
            << "50;100" << true << PoradiSeznamu::Sestupne << spatnePoradi << QStringList{};
    }
    // Numbers are bounded by 0 and 2147483647, the largest 32-bit int, so only form and order are
    // tested here. Names go through RozdelSeznam, which applies no number checks.
    void rozdelSeznam() {
        QFETCH(QString, text);
        QFETCH(bool, cisla);
        QFETCH(PoradiSeznamu, poradi);
        QFETCH(ChybaSeznamu, chyba);
        QFETCH(QStringList, casti);
        const RozdelenySeznam seznam =
            cisla ? RozdelSeznamCisel(text, 0, 2147483647, poradi) : RozdelSeznam(text);
        QCOMPARE(seznam.chyba, chyba);
        QCOMPARE(seznam.ok(), chyba == ChybaSeznamu::Zadna);
        if (seznam.ok())
            QCOMPARE(seznam.polozky, casti);
    }

    // Bounds are inclusive: 1990;1991 within 1990 to 1991 and 25;50;100000 within 25 to 100000
    // pass, while 1992, 1989 and 10 give MimoRozsah. A pocet of -1 skips the count check.
    void rozdelSeznamMeze_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("dolni");
        QTest::addColumn<qint64>("horni");
        QTest::addColumn<PoradiSeznamu>("poradi");
        QTest::addColumn<ChybaSeznamu>("chyba");
        QTest::addColumn<int>("pocet");
        const auto libovolne = PoradiSeznamu::Libovolne;
        const auto vzestupne = PoradiSeznamu::Vzestupne;
        const auto mimo = ChybaSeznamu::MimoRozsah;
        QTest::newRow("ročníky v rozsahu")
            << "1990;1991" << qint64(1990) << qint64(1991) << libovolne << ChybaSeznamu::Zadna << 2;
        QTest::newRow("ročník nad")
            << "1990;1992" << qint64(1990) << qint64(1991) << libovolne << mimo << -1;
        QTest::newRow("ročník pod")
            << "1989" << qint64(1990) << qint64(1991) << libovolne << mimo << -1;
        QTest::newRow("mezičasy v rozsahu") << "25;50;100000" << qint64(25) << qint64(100000)
                                            << vzestupne << ChybaSeznamu::Zadna << 3;
        QTest::newRow("mezičas pod")
            << "10;50" << qint64(25) << qint64(100000) << vzestupne << mimo << -1;
    }
    void rozdelSeznamMeze() {
        QFETCH(QString, text);
        QFETCH(qint64, dolni);
        QFETCH(qint64, horni);
        QFETCH(PoradiSeznamu, poradi);
        QFETCH(ChybaSeznamu, chyba);
        QFETCH(int, pocet);
        const RozdelenySeznam seznam = RozdelSeznamCisel(text, dolni, horni, poradi);
        QCOMPARE(seznam.chyba, chyba);
        if (pocet >= 0)
            QCOMPARE(seznam.pocet(), pocet);
    }

    // Each call overwrites the count through the pointer. One person gives surname and name with
    // 1. Equal numbers of surnames, names and years give each person with the year in brackets and
    // their count. Unequal numbers give the raw fields joined by semicolons with 0. An empty part
    // gives the fields joined by a blank with -1.
    void textJmen() {
        int pocet = -5;
        QCOMPARE(TextJmen("Novák", "Jan", "1990", &pocet), QString("Novák Jan"));
        QCOMPARE(pocet, 1);
        QCOMPARE(TextJmen("A;B", "C;D", "1990", &pocet), QString("A;B; C;D; 1990"));
        QCOMPARE(pocet, 0);
        QCOMPARE(TextJmen("Novák;Dvořák", "Jan;Petr", "1990;1991", &pocet),
                 QString("Novák Jan (1990), Dvořák Petr (1991)"));
        QCOMPARE(pocet, 2);
        QCOMPARE(TextJmen("Novák;;Dvořák", "Jan", "1990", &pocet), QString("Novák;;Dvořák Jan"));
        QCOMPARE(pocet, -1);
    }

    // Race folder names pad the number to at least three digits and end with a slash. Template
    // table names pad after RD the same way, and the footer ends with the program version.
    void nazvy() {
        QCOMPARE(NazevAdresareZavodu(7), QString("Zav007/"));
        QCOMPARE(NazevAdresareZavodu(1234), QString("Zav1234/"));
        QCOMPARE(NazevTabulkyVzoru(1), QString("RD001"));
        QCOMPARE(NazevTabulkyVzoru(1000), QString("RD1000"));
        QVERIFY(TextPaticky().endsWith(" verze 1.00"));
        QCOMPARE(VerzeProgramu(), QString("1.00"));
    }
};

ZELVON_TEST_MAIN(TestPomocne)
#include "test_pomocne.moc"
