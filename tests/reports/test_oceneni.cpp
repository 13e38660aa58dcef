// The prize reports: the places that earn prizes, the clubs' medal table, a club's results
// for its coach and the diplomas, the PDFs read back as text.
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSFinale.h"
#include "ZavodSVysledky.h"
#include "reports/MedailovePoradi.h"
#include "reports/NastaveniDiplomu.h"
#include "reports/TQRDiplomy.h"
#include "reports/TQRMedaile.h"
#include "reports/TQRVysledkyKlubu.h"
#include "reports/UmisteniZavodu.h"
#include "reports/Vykresleni.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace PomocSestav;

Q_DECLARE_METATYPE(QList<MistoKlubu>)

namespace {
QString textPdf(const Dokument& dok, const QString& soubor) {
    if (!UlozPdf(dok, soubor))
        return {};
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QProcess p;
    p.start(pdftotext, {"-enc", "UTF-8", "-layout", soubor, "-"});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "KOM 1" and the like: the clubs and places of the prize places, in order.
QStringList mista(TData& d, const QList<UmisteniVZavode>& u) {
    Dotaz kluby(d.cestaObecne(), "SELECT ID, Zkratka FROM Kluby");
    kluby.otevri();
    QHash<int, QString> zkratky;
    for (bool ok = !kluby.prazdny(); ok; ok = kluby.dalsi())
        zkratky.insert(kluby.cislo("ID"), kluby.text("Zkratka"));
    QStringList vysledek;
    for (const UmisteniVZavode& m : u)
        vysledek << QString("%1 %2 %3").arg(m.misto).arg(zkratky.value(m.klub), m.prijmeni);
    return vysledek;
}
} // namespace

class TestOceneni : public QObject {
    Q_OBJECT

    QString m_pdftotext;

private slots:
    void initTestCase() { m_pdftotext = QStandardPaths::findExecutable("pdftotext"); }

    void medailovePoradi_data() {
        QTest::addColumn<QList<MistoKlubu>>("mista");
        QTest::addColumn<QStringList>("tabulka"); // "place club gold-silver-bronze"
        auto m = [](int klub, const QString& zkratka, int misto) {
            return MistoKlubu{klub, zkratka, misto};
        };
        QTest::newRow("golds first, then silvers, then bronzes")
            << QList<MistoKlubu>{m(1, "KOM", 1), m(2, "ZAB", 1), m(3, "DUK", 3), m(1, "KOM", 2),
                                 m(3, "DUK", 1)}
            << QStringList{"1 KOM 1-1-0", "2 DUK 1-0-1", "3 ZAB 1-0-0"};
        QTest::newRow("equal counts share the place, by abbreviation")
            << QList<MistoKlubu>{m(2, "ZAB", 1), m(1, "KOM", 1), m(3, "ČEB", 2)}
            << QStringList{"1 KOM 1-0-0", "1 ZAB 1-0-0", "3 ČEB 0-1-0"};
        QTest::newRow("Czech order of abbreviations: CH after H")
            << QList<MistoKlubu>{m(1, "CHO", 3), m(2, "HOL", 3), m(3, "CEL", 3)}
            << QStringList{"1 CEL 0-0-1", "1 HOL 0-0-1", "1 CHO 0-0-1"};
        QTest::newRow("one silver beats any number of bronzes")
            << QList<MistoKlubu>{m(1, "KOM", 3), m(1, "KOM", 3), m(1, "KOM", 3), m(2, "SLA", 2)}
            << QStringList{"1 SLA 0-1-0", "2 KOM 0-0-3"};
        QTest::newRow("fourth places and no places earn nothing")
            << QList<MistoKlubu>{m(1, "KOM", 4), m(2, "SLA", 0), m(3, "DUK", 2)}
            << QStringList{"1 DUK 0-1-0"};
        QTest::newRow("nothing") << QList<MistoKlubu>{} << QStringList{};
    }
    void medailovePoradi() {
        QFETCH(QList<MistoKlubu>, mista);
        QFETCH(QStringList, tabulka);
        QStringList vysledek;
        for (const MedaileKlubu& k : MedailovePoradi(mista)) {
            vysledek << QString("%1 %2 %3-%4-%5")
                            .arg(k.poradi)
                            .arg(k.zkratka)
                            .arg(k.zlate)
                            .arg(k.stribrne)
                            .arg(k.bronzove);
            QCOMPARE(k.celkem(), k.zlate + k.stribrne + k.bronzove);
        }
        QCOMPARE(vysledek, tabulka);
    }

    // Single events give their evaluation's places; an event not evaluated, a left-out event
    // and a disqualification give none; shared places stay shared.
    void umisteniJednotlivychUdalosti() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodSVysledky::zaloz(d);
        const QList<UmisteniVZavode> u = UmisteniZavodu(d.cestaZavodu(), "1 = 1", 3);
        QCOMPARE(mista(d, u), (QStringList{"1 KOM Novák", "1 SLA Svoboda", "3 ZAB Dvořák",
                                           "1 KOM Novák;Král;"
                                           "Dvořák;Beneš",
                                           "2 SLA Svoboda;Malý;Adámek;Horák", "1 KOM Novák",
                                           "2 DUK Dlouhý", "1 SLA Svoboda", "2 ZAB Dvořák"}));
        QCOMPARE(mista(d, UmisteniZavodu(d.cestaZavodu(), "RD.ID = 1", 1)),
                 (QStringList{"1 KOM Novák", "1 SLA Svoboda"}));
        QVERIFY(UmisteniZavodu(d.cestaZavodu(), "RD.ID = 2", 3).isEmpty());
        QVERIFY(UmisteniZavodu(d.cestaZavodu(), "RD.ID = 6", 3).isEmpty());
    }

    // A race of rounds gives its final ranking, never the heats' places, and only once the
    // whole race is evaluated; choosing any of its rounds gives the race.
    void umisteniZavoduNaKola() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodSFinale::zaloz(d);
        QCOMPARE(mista(d, UmisteniZavodu(d.cestaZavodu(), "1 = 1", 3)),
                 (QStringList{"1 SLA Svobodová", "2 KOM Nováková", "3 SLA Černá", "1 KOM Nováková",
                              "2 SLA Svobodová", "1 KOM Horáková"}));
        for (const char* kolo : {"RD.ID = 1", "RD.ID = 2", "RD.ID = 3"})
            QCOMPARE(mista(d, UmisteniZavodu(d.cestaZavodu(), kolo, 3)),
                     (QStringList{"1 SLA Svobodová", "2 KOM Nováková", "3 SLA Černá"}));
        // 100 Z: heats evaluated, the final swum but not evaluated.
        QVERIFY(UmisteniZavodu(d.cestaZavodu(), "RD.ID = 5", 3).isEmpty());
    }

    // The table as printed: header with the venue line, column headings, equal counts
    // sharing their place; per category one table each.
    void tabulkaMedailiVPdf() {
        if (m_pdftotext.isEmpty())
            QSKIP("pdftotext is not installed (poppler-utils)");
        DocasnyProgram prog;
        TData& d = prog.data();
        const ZavodSVysledky::Kategorie k = ZavodSVysledky::zaloz(d);
        Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET DiscPoradi = 1 WHERE Prijmeni = "
                                       "'Dlouhý'");
        QTemporaryDir tmp;
        const Dokument celkem = TQRMedaile(d, {k.zaci, k.dorost}).sestav();
        const QString text = textPdf(celkem, tmp.filePath("m.pdf"));
        QVERIFY2(text.contains("Medailové pořadí klubů"), qPrintable(text));
        for (const char* t : {"Poř.", "Klub", "Zlato", "Stříbro", "Bronz", "Celkem"})
            QVERIFY2(text.contains(t), t);
        // KOM 3-0-0, SLA 2-1-0, DUK 1-0-0, ZAB 0-1-1.
        QCOMPARE(radky(celkem),
                 (QStringList{"1.|KOM|Kometa Brno|3|0|0|3", "2.|SLA|Slavia Praha|2|1|0|3",
                              "3.|DUK|Dukla Praha|1|0|0|1", "4.|ZAB|Žabiny Brno|0|1|1|2"}));
        QVERIFY(text.indexOf("Kometa Brno") < text.indexOf("Slavia Praha"));
        QVERIFY(text.indexOf("Dukla Praha") < text.indexOf("Žabiny Brno"));

        const Dokument zvlast = TQRMedaile(d, {k.zaci, k.dorost}, true).sestav();
        // Dorost: DUK and KOM share the first place, DUK first by abbreviation.
        QCOMPARE(radky(zvlast),
                 (QStringList{"1.|DUK|Dukla Praha|1|0|0|1", "1.|KOM|Kometa Brno|1|0|0|1",
                              "1.|SLA|Slavia Praha|2|1|0|3", "2.|KOM|Kometa Brno|2|0|0|2",
                              "3.|ZAB|Žabiny Brno|0|1|1|2"}));
        const QString text2 = textPdf(zvlast, tmp.filePath("z.pdf"));
        QVERIFY(text2.indexOf("Kategorie: Dorost") < text2.indexOf("Kategorie: Žáci"));
        QVERIFY(text2.contains("Kometa Brno"));
    }

    // Every result of a club, by swimmer (his events under his name) or by event (the
    // club's swimmers under the event), disqualifications with their reason.
    void vysledkyKlubu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodSVysledky::zaloz(d);
        Dotaz q(d.cestaObecne(), "SELECT ID FROM Kluby WHERE Zkratka = 'KOM'");
        q.otevri();
        const int kom = q.cislo("ID");

        using S = TQRVysledkyKlubu::Seskupeni;
        const Dokument plavci = TQRVysledkyKlubu(d, kom, S::PodlePlavcu).sestav();
        QCOMPARE(plavci.nazev, QString("Výsledky klubu KOM"));
        QCOMPARE(textyPasu(plavci, "Skupina"),
                 (QStringList{"Král Dušan (2011)", "Novák Adam (2010)",
                              "Novák Adam (2010), Král Dušan (2011), Dvořák Ota (2010), "
                              "Beneš Petr (2011)",
                              "Zelený Jan (2010)"}));
        QCOMPARE(
            radky(plavci),
            (QStringList{"1. 100 VZ Žáci||Nedohmátnutí obrátky",
                         "1.|1. 100 VZ Žáci||1:02,50|512,30", "1.|4. 100 VZ Dorost||1:02,50|512,30",
                         "1.|3. 4x100 VZ Žáci||3:00,00|300,00", "2. 100 P Žáci||1:15,00"}));
        const Dokument udalosti = TQRVysledkyKlubu(d, kom, S::PodleDisciplin).sestav();
        QCOMPARE(textyPasu(udalosti, "Skupina"),
                 (QStringList{"1. 100 VZ Žáci", "2. 100 P Žáci", "3. 4x100 VZ Žáci",
                              "4. 100 VZ Dorost"}));
        QCOMPARE(radky(udalosti).first(), QString("1.|Novák Adam|2010|1:02,50|512,30"));
        QVERIFY(radky(udalosti).contains("Král Dušan|2011|Nedohmátnutí obrátky"));
        // Column headings under every heading.
        QCOMPARE(textyPasu(udalosti, "NazvySloupcu").mid(0, 4),
                 (QStringList{"Poř.", "Příjmení a jméno", "Roč.", "Čas"}));
        QVERIFY(radky(udalosti).filter("Vynechaný").isEmpty());
    }

    // A diploma page per place with every field where the settings put it; a relay names
    // its members; A5 landscape scales the fonts; the background is drawn under the texts.
    void diplomy() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZavodSVysledky::zaloz(d);
        Dotaz::proved(d.cestaZavody(), "UPDATE Zavody SET Misto = 'Brno - Lužánky'");
        QVERIFY(d.obnovZavod());

        NastaveniDiplomu n;
        const Dokument dok = TQRDiplomy(d, {1, 3}, n).sestav();
        // 1. 100 VZ: two first places and a third; 4x100: first and second.
        QCOMPARE(dok.strany.size(), 5);
        const QStringList prvni = dok.strany[0].texty();
        const QString misto = "Brno - Lužánky, " + d.zavod().datumKonani();
        QCOMPARE(prvni, (QStringList{"Velká cena", misto, "100 VZ Žáci", "1. místo", "Adam Novák",
                                     "ročník 2010", "Kometa Brno", "čas 1:02,50"}));
        QCOMPARE(dok.strany[2].texty()[3], QString("3. místo"));
        QCOMPARE(dok.strany[3].texty()[4],
                 QString("Adam Novák (2010), Dušan Král (2011), Ota Dvořák (2010), "
                         "Petr Beneš (2011)"));
        QVERIFY(!dok.strany[3].texty().contains("ročník 2010"));
        const Polozka* jmeno = najdi(dok, "Adam Novák");
        QCOMPARE(jmeno->obdelnik.top(), 297 * n.poloha(PoleDiplomu::Jmeno).shora / 100);
        QCOMPARE(jmeno->pismo.body, n.poloha(PoleDiplomu::Jmeno).body);
        QVERIFY(jmeno->zarovnani & Qt::AlignHCenter);
        // A field left out is not printed; the places stop at N.
        n.poloha(PoleDiplomu::Klub).tisknout = false;
        n.doMista = 1;
        n.velikost = QPageSize::A5;
        n.orientace = QPageLayout::Landscape;
        QTemporaryDir tmp;
        QImage pozadi(210, 148, QImage::Format_RGB32);
        pozadi.fill(QColor(255, 230, 150));
        QVERIFY(pozadi.save(tmp.filePath("pozadi.png")));
        n.pozadi = tmp.filePath("pozadi.png");
        const Dokument a5 = TQRDiplomy(d, {1, 3}, n).sestav();
        QCOMPARE(a5.strany.size(), 3);
        QCOMPARE(a5.rozmer(), QSizeF(210, 148));
        QVERIFY(!a5.texty().contains("Kometa Brno"));
        const Polozka* obrazek = &a5.strany[0].polozky.first();
        QCOMPARE(obrazek->druh, Polozka::Obrazek);
        QCOMPARE(obrazek->obdelnik, QRectF(0, 0, 210, 148));
        QVERIFY(najdi(a5, "Adam Novák")->pismo.body < n.poloha(PoleDiplomu::Jmeno).body);

        // Drawn: the background fills the page, the texts stand on it.
        QImage strana(420, 296, QImage::Format_RGB32);
        strana.setDotsPerMeterX(qRound(420 / 0.210));
        strana.setDotsPerMeterY(qRound(296 / 0.148));
        strana.fill(Qt::white);
        {
            QPainter p(&strana);
            VykresliStranu(p, a5.strany[0]);
        }
        QCOMPARE(strana.pixelColor(5, 5), QColor(255, 230, 150));

        if (m_pdftotext.isEmpty())
            QSKIP("pdftotext is not installed (poppler-utils)");
        const QString text = textPdf(dok, tmp.filePath("d.pdf"));
        for (const QString& t :
             {QString("Velká cena"), misto, QString("100 VZ Žáci"), QString("1. místo"),
              QString("Adam Novák"), QString("ročník 2010"), QString("Kometa Brno"),
              QString("čas 1:02,50"), QString("Bedřich Svoboda")})
            QVERIFY2(text.contains(t), qPrintable(t + " missing in:\n" + text));
        QCOMPARE(text.count('\f'), dok.strany.size());
    }

    // The settings come back as they were saved; a damaged or partial text keeps the
    // defaults where it says nothing usable.
    void nastaveniDiplomu() {
        NastaveniDiplomu n;
        n.doMista = 6;
        n.velikost = QPageSize::A5;
        n.orientace = QPageLayout::Landscape;
        n.pozadi = "/cesta/k/pozadí.jpg";
        n.okrajBoku = 15;
        n.poloha(PoleDiplomu::Cas) = {false, 85.5, 6, 18, true};
        QCOMPARE(NastaveniDiplomu::zTextu(n.doTextu()), n);
        QCOMPARE(NastaveniDiplomu::zTextu(""), NastaveniDiplomu());
        QCOMPARE(NastaveniDiplomu::zTextu("{nesmysl"), NastaveniDiplomu());
        const NastaveniDiplomu spatne = NastaveniDiplomu::zTextu(
            R"({"doMista": 0, "pole": [{"shora": 98, "vyska": 10, "body": 1}]})");
        QCOMPARE(spatne.doMista, NastaveniDiplomu().doMista);
        QCOMPARE(spatne.pole, NastaveniDiplomu().pole);
    }
};

ZELVON_TEST_MAIN(TestOceneni)
#include "test_oceneni.moc"
