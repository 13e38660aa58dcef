#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSVysledky.h"
#include "entries/DruhVysledku.h"
#include "reports/Formaty.h"
#include "reports/TQRVysledky.h"
#include "reports/TQRVysledkyRoc.h"
#include "store/Dotaz.h"
#include "store/Seznamy.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QtTest>

using namespace PomocSestav;

// The results lists, overall and by year of birth, on a small evaluated meet.
class TestVysledky : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;

    static SeznamVyberu vse() { return {1, 2, 3, 4, 5, 6}; }

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        ZavodSVysledky::zaloz(*d);
    }
    void cleanupTestCase() { m_program.reset(); }

    void textDiskvalifikace_data() {
        QTest::addColumn<double>("vyslCas");
        QTest::addColumn<QString>("text");
        QTest::newRow("číslovaný řádek") << -2.0 << "Nedohmátnutí obrátky";
        QTest::newRow("tečka bez mezery") << -3.0 << "Nedohmátnutí cíle";
        QTest::newRow("bez čísla") << -1.0 << "Předčasný start";
        QTest::newRow("tečka až za čtvrtým znakem") << -5.0 << "Ponoření. Celé tělo";
        QTest::newRow("za koncem seznamu") << -6.0 << "Diskval.";
        QTest::newRow("daleko za koncem") << -1e9 << "Diskval.";
        QTest::newRow("nenastoupil") << VyslNenastoupil << "nenastoupil";
        QTest::newRow("nedokončil") << VyslNedokoncil << "nedokončil";
    }
    void textDiskvalifikace() {
        QFETCH(double, vyslCas);
        QFETCH(QString, text);
        const QStringList duvody = {"Předčasný start", "2. Nedohmátnutí obrátky",
                                    "3.Nedohmátnutí cíle", "Nepovolená obrátka",
                                    "Ponoření. Celé tělo"};
        QCOMPARE(TextDiskvalifikace(vyslCas, duvody), text);
    }

    void prosteCislo_data() {
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("text");
        QTest::newRow("součet s chybou ve dvojkové soustavě") << 5.3 + 5.3 + 5.3 << "15,9";
        QTest::newRow("celé") << 7.0 << "7";
        QTest::newRow("nula") << 0.0 << "0";
        QTest::newRow("setiny") << 1534.56 << "1534,56";
        QTest::newRow("desetina s nulou") << 0.05 << "0,05";
        QTest::newRow("záporné") << -2.5 << "-2,5";
    }
    void prosteCislo() {
        QFETCH(double, hodnota);
        QFETCH(QString, text);
        QCOMPARE(ProsteCislo(hodnota), text);
    }

    void celkove() {
        TQRVysledky r(*d, vse());
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Výsledková listina"));
        QCOMPARE(dok.velikost, QPageSize::A4);
        QVERIFY(dok.textovyExport);
        // Page header on every page.
        QCOMPARE(dok.strany.first().textyPasu("Zahlavi"),
                 (QStringList{"Velká cena", "Výsledková listina", "17.09. - 19.09.2002"}));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());

        // Events in order; the left-out event is not printed although chosen.
        const QStringList udalosti = textyPasu(dok, "Skupina");
        QCOMPARE(udalosti, (QStringList{"1. 100 VZ Žáci", "2. 100 P Žáci — nevyhodnoceno",
                                        "3. 4x100 VZ Žáci", "4. 100 VZ Dorost", "5. 50 Z Žáci"}));
        QVERIFY(!najdi(dok, "Vynechaný Jan"));

        // Places 1, 1, 3: "1.", blank, "3.".
        QCOMPARE(radek(dok, "Novák Adam"),
                 (QStringList{"1.", "Novák Adam", "2010", "KOM", "1:02,50", "512,30", "16", "9"}));
        QCOMPARE(radek(dok, "Svoboda Bedřich"), (QStringList{"", "Svoboda Bedřich", "2011", "SLA",
                                                             "1:02,50", "512,30", "5,3", "9"}));
        QCOMPARE(radek(dok, "Dvořák Cyril").first(), QString("3."));
        QCOMPARE(radek(dok, "Hrubý Hugo").first(), QString("5."));
        // The split line under its result; none under a result without splits.
        const QStringList texty = dok.texty();
        const int novak = texty.indexOf("Novák Adam");
        QCOMPARE(texty.mid(novak + 7, 2), (QStringList{"(Mezičasy: 30,12)", ""}));
        QCOMPARE(texty.count("(Mezičasy: 30,12)"), 1);

        // Disqualified after the results, by name, with the reason; a reason beyond the list.
        QCOMPARE(radek(dok, "Beneš Gustav"),
                 (QStringList{"Beneš Gustav", "2011", "ZAB", "Ponoření. Celé tělo"}));
        QCOMPARE(radek(dok, "Král Dušan"),
                 (QStringList{"Král Dušan", "2011", "KOM", "Nedohmátnutí obrátky"}));
        QCOMPARE(radek(dok, "Malý Filip"), (QStringList{"Malý Filip", "2010", "SLA", "Diskval."}));
        QVERIFY(poradi(dok, "Hrubý Hugo") < poradi(dok, "Beneš Gustav"));
        QVERIFY(poradi(dok, "Beneš Gustav") < poradi(dok, "Král Dušan"));
        QVERIFY(poradi(dok, "Král Dušan") < poradi(dok, "Malý Filip"));
        QVERIFY(texty.contains("(Mezičasy: 31,50)"));
        // The reserve without a result is not listed.
        QVERIFY(!najdi(dok, "Pomalý Olda"));
    }

    // Beside an evaluated event, one not evaluated yet (every place 0) says so in its heading
    // and prints no place at all, since what it holds are heat places at best; its results
    // are alphabetical, and a result without points prints 0,00 and no place points. The
    // evaluated event keeps its heading and places.
    void neVyhodnocena_data() {
        QTest::addColumn<bool>("podleRocniku");
        QTest::addColumn<QStringList>("nadpisy");
        QTest::newRow("celkové") << false
                                 << QStringList{"1. 100 VZ Žáci", "2. 100 P Žáci — nevyhodnoceno"};
        QTest::newRow("podle ročníků")
            << true
            << QStringList{"1. 100 VZ Žáci - ročník 2010", "1. 100 VZ Žáci - ročník 2011",
                           "2. 100 P Žáci - ročník 2010 — nevyhodnoceno",
                           "2. 100 P Žáci - ročník 2011 — nevyhodnoceno"};
    }
    void neVyhodnocena() {
        QFETCH(bool, podleRocniku);
        QFETCH(QStringList, nadpisy);
        const Dokument dok =
            podleRocniku ? TQRVysledkyRoc(*d, {1, 2}).sestav() : TQRVysledky(*d, {1, 2}).sestav();
        QCOMPARE(textyPasu(dok, "Skupina"), nadpisy);

        QCOMPARE(radek(dok, "Adámek Petr").value(0, "?"), QString());
        const QStringList zeleny = radek(dok, "Zelený Jan");
        QCOMPARE(zeleny.mid(0, 6),
                 (QStringList{"", "Zelený Jan", "2010", "KOM", "1:15,00", "0,00"}));
        QVERIFY(zeleny.mid(6).join(QString()).isEmpty());
        if (!podleRocniku) {
            const Dokument samotna = TQRVysledky(*d, {2}).sestav();
            QCOMPARE(radky(samotna).size(), 3);
            for (const QString& r : radky(samotna))
                QVERIFY2(r.startsWith('|'), qPrintable(r));
            QVERIFY(poradi(samotna, "Adámek Petr") < poradi(samotna, "Malý Filip"));
            QVERIFY(poradi(samotna, "Malý Filip") < poradi(samotna, "Zelený Jan"));
        }

        // The evaluated event as before: places, a shared place printed once.
        QCOMPARE(radek(dok, "Novák Adam").first(), QString("1."));
        QCOMPARE(radek(dok, "Hrubý Hugo").first(), podleRocniku ? QString("3.") : QString("5."));
        if (!podleRocniku)
            QCOMPARE(radek(dok, "Svoboda Bedřich").first(), QString());
    }

    // A relay prints its members with their years and no year column.
    void stafeta() {
        TQRVysledky r(*d, {3});
        const Dokument dok = r.sestav();
        const QString kometa =
            TextJmen("Novák;Král;Dvořák;Beneš", "Adam;Dušan;Ota;Petr", "2010;2011;2010;2011");
        QCOMPARE(radek(dok, kometa),
                 (QStringList{"1.", kometa, "", "KOM", "3:00,00", "300,00", "14", ""}));
    }

    void podleRocniku() {
        TQRVysledkyRoc r(*d, {1, 4});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Výsledková listina podle ročníků"));
        QCOMPARE(dok.velikost, QPageSize::Letter);
        QVERIFY(dok.textovyExport);
        QCOMPARE(
            dok.strany.first().textyPasu("Zahlavi"),
            (QStringList{"Velká cena", "Výsledková listina podle ročníků", "17.09. - 19.09.2002"}));
        // One block per event and year, years ascending; the reserve's year has no block.
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"1. 100 VZ Žáci - ročník 2010", "1. 100 VZ Žáci - ročník 2011",
                              "4. 100 VZ Dorost - ročník 2008", "4. 100 VZ Dorost - ročník 2010"}));
        // Places within the year; Body2 only.
        QCOMPARE(radek(dok, "Novák Adam"),
                 (QStringList{"1.", "Novák Adam", "2010", "KOM", "1:02,50", "512,30", "9"}));
        QCOMPARE(radek(dok, "Dvořák Cyril").first(), QString("2."));
        QCOMPARE(radek(dok, "Svoboda Bedřich").first(), QString("1."));
        QCOMPARE(radek(dok, "Černý Emil").first(), QString("2."));
        QCOMPARE(radek(dok, "Hrubý Hugo"),
                 (QStringList{"3.", "Hrubý Hugo", "2011", "DUK", "1:04,50", "480,00", "6"}));
        // The disqualified stand in their year's block.
        const int rocnik2010 = poradi(dok, "1. 100 VZ Žáci - ročník 2010");
        const int rocnik2011 = poradi(dok, "1. 100 VZ Žáci - ročník 2011");
        QVERIFY(rocnik2010 < poradi(dok, "Malý Filip") && poradi(dok, "Malý Filip") < rocnik2011);
        QVERIFY(poradi(dok, "Král Dušan") > rocnik2011);
        QVERIFY(!najdi(dok, "5,3"));
        QVERIFY(!najdi(dok, "16"));
    }

    // A chosen event without entries and an empty choice print no block, only the frame.
    void bezUdalosti() {
        const Dokument dok = TQRVysledky(*d, {6}).sestav();
        QCOMPARE(dok.strany.size(), 1);
        QVERIFY(textyPasu(dok, "Skupina").isEmpty());
        // The meet's name, the title and the venue line.
        QCOMPARE(dok.strany.first().textyPasu("Zahlavi").size(), 3);
    }

    // Who did not start or did not finish stands under the ranked swimmers, with the
    // disqualified, named so instead of a reason.
    void nenastoupilANedokoncil() {
        const auto id = [this](const QString& prijmeni) {
            return Dotaz::hodnota(d->cestaZavodu(),
                                  "SELECT ID FROM Prihlasky WHERE Prijmeni = :p AND VyslCas < 0",
                                  {{"p", prijmeni}})
                .toInt();
        };
        const auto nastav = [this](int prihlaska, double vyslCas) {
            Dotaz::proved(d->cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :v WHERE ID = :id",
                          {{"v", vyslCas}, {"id", prihlaska}});
        };
        const int maly = id("Malý");
        const int kral = id("Král");
        const double malyPred =
            Dotaz::hodnota(d->cestaZavodu(), "SELECT VyslCas FROM Prihlasky WHERE ID = :id",
                           {{"id", maly}})
                .toDouble();
        const double kralPred =
            Dotaz::hodnota(d->cestaZavodu(), "SELECT VyslCas FROM Prihlasky WHERE ID = :id",
                           {{"id", kral}})
                .toDouble();
        nastav(maly, VyslNenastoupil);
        nastav(kral, VyslNedokoncil);
        const Dokument dok = TQRVysledky(*d, vse()).sestav();
        nastav(maly, malyPred);
        nastav(kral, kralPred);
        QCOMPARE(radek(dok, "Malý Filip"),
                 (QStringList{"Malý Filip", "2010", "SLA", "nenastoupil"}));
        QCOMPARE(radek(dok, "Král Dušan"),
                 (QStringList{"Král Dušan", "2011", "KOM", "nedokončil"}));
        QVERIFY(poradi(dok, "Hrubý Hugo") < poradi(dok, "Král Dušan"));
        QVERIFY(poradi(dok, "Hrubý Hugo") < poradi(dok, "Malý Filip"));
    }
};

ZELVON_TEST_MAIN(TestVysledky)
#include "test_vysledky.moc"
