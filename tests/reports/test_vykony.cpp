#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSVysledky.h"
#include "reports/TQRNejVykony.h"
#include "reports/TQRNejVykonyKat.h"
#include "reports/TQRVseVykonyKat.h"
#include "reports/TQRVsechnyVykony.h"
#include "zavod/TData.h"

#include <QtTest>

using namespace PomocSestav;

// The rankings of individual performances by WP on the small evaluated meet.
class TestVykony : public QObject {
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

    // Every individual performance of Žáci; the relay and the other categories never count.
    void vsechnyVykony() {
        TQRVsechnyVykony r(*d, {k.zaci});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Bodované výkony jednotlivců"));
        QVERIFY(dok.textovyExport);
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Bodované výkony jednotlivců", "17.09. - 19.09.2002"}));
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "Titulek"), 1);
        QCOMPARE(radky(dok),
                 (QStringList{"1.|Svoboda Bedřich|2011|SLA|50 Z Žáci|31,00|530,00",
                              "2.|Adámek Petr|2011|SLA|100 P Žáci|1:14,00|520,00",
                              "3.|Novák Adam|2010|KOM|100 VZ Žáci|1:02,50|512,30",
                              // a tie value of one event at the same place shares the rank
                              "|Svoboda Bedřich|2011|SLA|100 VZ Žáci|1:02,50|512,30",
                              // equal points in different events share the rank
                              "5.|Dvořák Cyril|2010|ZAB|50 Z Žáci|32,00|500,00",
                              "|Dvořák Cyril|2010|ZAB|100 VZ Žáci|1:03,00|500,00",
                              // a tie value of one event at different places is ranked apart
                              "7.|Černý Emil|2011|DUK|100 VZ Žáci|1:04,00|480,00",
                              "8.|Hrubý Hugo|2011|DUK|100 VZ Žáci|1:04,50|480,00",
                              "9.|Malý Filip|2010|SLA|100 P Žáci|1:16,00|470,00",
                              // no points: last
                              "10.|Zelený Jan|2010|KOM|100 P Žáci|1:15,00|0,00"}));
    }

    void vsechnyPodleKategorii() {
        TQRVseVykonyKat r(*d, {k.zaci, k.dorost, k.muzi});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Bodované výkony jednotlivců podle kategorií"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Bodované výkony jednotlivců podle kategorií",
                              "17.09. - 19.09.2002"}));
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "Titulek"), 0);
        // Sections by name; Muži has only the left-out event's performance: heading only.
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"Kategorie: Dorost 2008", "Kategorie: Muži 1990",
                              "Kategorie: Žáci 2010"}));
        const QStringList r2 = radky(dok);
        QCOMPARE(r2.mid(0, 2),
                 (QStringList{"1.|Novák Adam|2010|KOM|100 VZ Dorost|1:02,50|512,30",
                              "2.|Dlouhý Karel|2008|DUK|100 VZ Dorost|1:06,00|450,00"}));
        QCOMPARE(r2.at(2), QString("1.|Vynechaný Jan|1990|KOM|100 VZ Muži|1:00,00|600,00"));
        // Ranks start again in each section.
        QCOMPARE(r2.at(3), QString("1.|Svoboda Bedřich|2011|SLA|50 Z Žáci|31,00|530,00"));
        QCOMPARE(r2.size(), 3 + 10);
    }

    void nejlepsiVykony() {
        TQRNejVykony r(*d, {k.zaci});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Nejlepší bodované výkony jednotlivců"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Nejlepší bodované výkony jednotlivců",
                              "17.09. - 19.09.2002"}));
        QCOMPARE(radky(dok),
                 (QStringList{"1.|Svoboda Bedřich|2011|SLA|50 Z Žáci|31,00|530,00",
                              "2.|Adámek Petr|2011|SLA|100 P Žáci|1:14,00|520,00",
                              // only Žáci: the equal points of 100 VZ Dorost do not print
                              "3.|Novák Adam|2010|KOM|100 VZ Žáci|1:02,50|512,30",
                              // the maximum in two events: two lines, the second without a rank
                              "4.|Dvořák Cyril|2010|ZAB|100 VZ Žáci|1:03,00|500,00",
                              "|Dvořák Cyril|2010|ZAB|50 Z Žáci|32,00|500,00",
                              "5.|Černý Emil|2011|DUK|100 VZ Žáci|1:04,00|480,00",
                              "6.|Hrubý Hugo|2011|DUK|100 VZ Žáci|1:04,50|480,00",
                              "7.|Malý Filip|2010|SLA|100 P Žáci|1:16,00|470,00"}));
        QVERIFY(!najdi(dok, "Zelený Jan"));
    }

    // Per category: the event text without the category; each section's swimmers only.
    void nejlepsiPodleKategorii() {
        TQRNejVykonyKat r(*d, {k.zaci, k.dorost});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Nejlepší bodované výkony jednotlivců"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Bodované výkony jednotlivců podle kategorií",
                              "17.09. - 19.09.2002"}));
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"Kategorie: Dorost 2008", "Kategorie: Žáci 2010"}));
        const QStringList r2 = radky(dok);
        QCOMPARE(r2.mid(0, 2), (QStringList{"1.|Novák Adam|2010|KOM|100 VZ|1:02,50|512,30",
                                            "2.|Dlouhý Karel|2008|DUK|100 VZ|1:06,00|450,00"}));
        QCOMPARE(r2.mid(2, 3), (QStringList{"1.|Svoboda Bedřich|2011|SLA|50 Z|31,00|530,00",
                                            "2.|Adámek Petr|2011|SLA|100 P|1:14,00|520,00",
                                            "3.|Novák Adam|2010|KOM|100 VZ|1:02,50|512,30"}));
        QCOMPARE(r2.size(), 2 + 8);
    }

    // A chosen category without performances: a section heading and no lines.
    void kategorieBezVykonu() {
        const int masters = Fixture::pridejKategorii(*d, "Masters", 1, 1970);
        for (int nejlepsi = 0; nejlepsi < 2; ++nejlepsi) {
            const Dokument dok = nejlepsi ? TQRNejVykonyKat(*d, {masters}).sestav()
                                          : TQRVseVykonyKat(*d, {masters}).sestav();
            QCOMPARE(textyPasu(dok, "Skupina"), QStringList{"Kategorie: Masters 1970"});
            QVERIFY(radky(dok).isEmpty());
        }
    }
};

ZELVON_TEST_MAIN(TestVykony)
#include "test_vykony.moc"
