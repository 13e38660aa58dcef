/*
 * Renders each results and team-points report of the small evaluated meet to a PDF file, then runs
 * the external pdftotext tool on it and checks the extracted text. Each data row pairs a builder
 * that lays out one report with the texts that must appear in it. The temporary program and its
 * meet data are set up once in initTestCase, and every row reads from that shared data. The test
 * then checks the PDF's page count against the laid-out page list.
 */
#include "TestProstredi.h"
#include "ZavodSVysledky.h"
#include "reports/TQRBodyDruzRoc.h"
#include "reports/TQRBodyDruzRocKat.h"
#include "reports/TQRBodyDruzstva.h"
#include "reports/TQRBodyDruzstvaKat.h"
#include "reports/TQRNejVykony.h"
#include "reports/TQRNejVykonyKat.h"
#include "reports/TQRVseVykonyKat.h"
#include "reports/TQRVsechnyVykony.h"
#include "reports/TQRVysledky.h"
#include "reports/TQRVysledkyRoc.h"
#include "reports/Vykresleni.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <functional>

using Tvurce = std::function<Dokument(TData&, const ZavodSVysledky::Kategorie&)>;
// Registering the std::function type lets QTest::addColumn and QFETCH store one builder per data
// row.
Q_DECLARE_METATYPE(Tvurce)

// Every results report of the small evaluated meet written as PDF and read back as text:
// what the organiser prints or sends is what the pages hold.
class TestVysledkyPdf : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;
    // Category ids filled by ZavodSVysledky::zaloz; rows that select by fixed event ids take this
    // argument but ignore it.
    ZavodSVysledky::Kategorie k;
    QString m_pdftotext;

    // Returns an empty string if pdftotext fails to start or runs past 60 seconds, so every
    // contains check in sestava then fails with the (empty) text shown. The exit code is not
    // checked.
    QString textPdf(const QString& soubor) {
        QProcess p;
        // The "-" output argument makes pdftotext write to standard output. It marks each page end
        // with a form feed, which sestava counts.
        p.start(m_pdftotext, {"-enc", "UTF-8", soubor, "-"});
        if (!p.waitForFinished(60000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        m_pdftotext = QStandardPaths::findExecutable("pdftotext");
        // QSKIP in initTestCase skips every row of this test case, so a machine without the tool
        // reports skips rather than failures.
        if (m_pdftotext.isEmpty())
            QSKIP("pdftotext is not installed (poppler-utils)");
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        k = ZavodSVysledky::zaloz(*d);
    }
    // Runs after all rows; d and k refer into this program, so nothing may use them afterwards.
    void cleanupTestCase() { m_program.reset(); }

    void sestava_data() {
        QTest::addColumn<Tvurce>("tvurce");
        QTest::addColumn<QStringList>("texty");
        using K = ZavodSVysledky::Kategorie;
        // Events 1, 2, 3 and 5 cover a shared place, splits, disqualification reasons, an
        // unevaluated event and the relay. The relay's member list prints names with years, which
        // gives "Novák Adam (2010)".
        QTest::newRow("TQRVysledky") << Tvurce([](TData& d, const K&) {
            return TQRVysledky(d, {1, 2, 3, 5}).sestav();
        })
                                     << QStringList{"Poř.",
                                                    "Příjmení a jméno",
                                                    "Roč.",
                                                    "Klub",
                                                    "Čas",
                                                    "FINA",
                                                    "(roč.)",
                                                    "Výsledková listina",
                                                    "1. 100 VZ Žáci",
                                                    "Svoboda Bedřich",
                                                    "1:02,50",
                                                    "512,30",
                                                    "(Mezičasy: 30,12)",
                                                    "Nedohmátnutí obrátky",
                                                    "Diskval.",
                                                    "Ponoření. Celé tělo",
                                                    "2. 100 P Žáci",
                                                    "Zelený Jan",
                                                    "Novák Adam (2010)",
                                                    "5. 50 Z Žáci"};
        QTest::newRow("TQRVysledkyRoc")
            << Tvurce([](TData& d, const K&) { return TQRVysledkyRoc(d, {1}).sestav(); })
            << QStringList{"Poř.",
                           "Příjmení a jméno",
                           "Čas",
                           "(roč.)",
                           "Výsledková listina podle ročníků",
                           "1. 100 VZ Žáci - ročník 2010",
                           "1. 100 VZ Žáci - ročník 2011",
                           "Hrubý Hugo",
                           "Král Dušan"};
        QTest::newRow("TQRVsechnyVykony")
            << Tvurce([](TData& d, const K& k) { return TQRVsechnyVykony(d, {k.zaci}).sestav(); })
            << QStringList{"Poř.",
                           "Příjmení a jméno",
                           "Disciplína",
                           "FINA",
                           "Bodované výkony jednotlivců",
                           "Svoboda Bedřich",
                           "50 Z Žáci",
                           "530,00",
                           "10.",
                           "Zelený Jan",
                           "0,00"};
        QTest::newRow("TQRVseVykonyKat")
            << Tvurce([](TData& d, const K& k) {
                   return TQRVseVykonyKat(d, {k.zaci, k.dorost}).sestav();
               })
            << QStringList{"Poř.",
                           "Příjmení a jméno",
                           "Disciplína",
                           "Bodované výkony jednotlivců podle kategorií",
                           "Kategorie: Dorost 2008",
                           "Kategorie: Žáci 2010",
                           "Dlouhý Karel"};
        QTest::newRow("TQRNejVykony")
            << Tvurce([](TData& d, const K& k) { return TQRNejVykony(d, {k.zaci}).sestav(); })
            << QStringList{"Nejlepší bodované výkony jednotlivců", "Dvořák Cyril", "Malý Filip",
                           "470,00"};
        QTest::newRow("TQRNejVykonyKat")
            << Tvurce([](TData& d, const K& k) {
                   return TQRNejVykonyKat(d, {k.zaci, k.dorost}).sestav();
               })
            << QStringList{"Bodované výkony jednotlivců podle kategorií", "Kategorie: Žáci 2010",
                           "Adámek Petr"};
        // The same builder with Body1 and with WP gives different headings and totals, so both
        // point fields are checked.
        QTest::newRow("TQRBodyDruzstva Body1") << Tvurce([](TData& d, const K& k) {
            return TQRBodyDruzstva(d, PoleBodu::Body1, {k.zaci}).sestav();
        }) << QStringList{"Poř.",        "Název klubu",
                          "Body",        "Bodové hodnocení družstev podle umístění v disciplínách",
                          "Kometa Brno", "Žabiny Brno",
                          "15,90",       "4."};
        QTest::newRow("TQRBodyDruzstva WP") << Tvurce([](TData& d, const K& k) {
            return TQRBodyDruzstva(d, PoleBodu::WP, {k.zaci}).sestav();
        }) << QStringList{"Bodové hodnocení družstev podle FINA bodů", "812,30"};
        QTest::newRow("TQRBodyDruzstvaKat")
            << Tvurce([](TData& d, const K& k) {
                   return TQRBodyDruzstvaKat(d, PoleBodu::Body1, {k.zaci, k.dorost}).sestav();
               })
            << QStringList{"Bodové hodnocení družstev podle umístění v disciplínách",
                           "Kategorie: Žáci 2010",
                           "4x100 VZ",
                           "Celkem :",
                           "15,9",
                           "ZAB"};
        QTest::newRow("TQRBodyDruzRoc")
            << Tvurce([](TData& d, const K& k) { return TQRBodyDruzRoc(d, {k.zaci}).sestav(); })
            << QStringList{"Poř.", "Název klubu", "Bodové hodnocení družstev podle ročníků",
                           "Ročník: 2011", "18,00"};
        QTest::newRow("TQRBodyDruzRocKat")
            << Tvurce([](TData& d, const K& k) {
                   return TQRBodyDruzRocKat(d, {k.zaci, k.dorost}).sestav();
               })
            << QStringList{"Bodové hodnocení družstev podle kategorií a ročníků",
                           "Kategorie: Dorost 2008", "Ročník: 2008", "Dukla Praha"};
    }
    void sestava() {
        QFETCH(Tvurce, tvurce);
        QFETCH(QStringList, texty);
        // Builds the document in memory; it holds the report name and the list of laid-out pages
        // that the checks below rely on.
        const Dokument dok = tvurce(*d, k);
        // A fresh directory per row keeps rows with the same report name from colliding. It is
        // removed when the row ends.
        QTemporaryDir tmp;
        // The report name with spaces and diacritics becomes the file name, so saving and
        // pdftotext must both handle such paths.
        const QString soubor = tmp.filePath(dok.nazev + ".pdf");
        QVERIFY(UlozPdf(dok, soubor));
        const QString text = textPdf(soubor);
        QVERIFY(text.contains("Velká cena"));
        QVERIFY(text.contains(TextPaticky()));
        // The heading names the meet's dates; the footer counts the pages.
        QVERIFY(text.contains("17.09. - 19.09.2002"));
        // N comes from the layout, not from the PDF, so a footer with a wrong total or a different
        // page count fails here.
        QVERIFY(text.contains(QString("strana 1 z %1").arg(dok.strany.size())));
        // Matching is by substring over the whole text, so each expected entry must be text that
        // pdftotext keeps on one line. On a miss, the message shows the full extracted text.
        for (const QString& t : texty)
            QVERIFY2(text.contains(t), qPrintable(t + " missing in:\n" + text));
        // One page per laid-out page.
        QCOMPARE(text.count('\f'), dok.strany.size());
    }
};

ZELVON_TEST_MAIN(TestVysledkyPdf)
#include "test_vysledky_pdf.moc"
