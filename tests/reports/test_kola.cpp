/*
 * Sets up one temporary program holding a race with rounds, then checks that each report, and the
 * event choice list, heads its events with the expected texts. Each data row pairs a function that
 * pulls texts out of one report with the list it should give. `nadpisy` calls that function with
 * the shared data and category. `initTestCase` must have run first, since it fills `d` and
 * `m_kategorie`.
 */
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "ZavodSKoly.h"
#include "reports/NabidkaVyberu.h"
#include "reports/TQRKonecRozl.h"
#include "reports/TQRNejVykonyKat.h"
#include "reports/TQRPredbRozl.h"
#include "reports/TQRStartListky.h"
#include "reports/TQRVsechnyVykony.h"
#include "reports/TQRVysledky.h"
#include "reports/TQRVysledkyRoc.h"
#include "zavod/TData.h"

#include <QtTest>
#include <functional>

using namespace PomocSestav;

// The texts naming an event somewhere in the output, each once, in order of first use.
using Texty = std::function<QStringList(TData&, int kategorie)>;
// Registering the `std::function` type lets `QTest::addColumn<Texty>` and `QFETCH` store and fetch
// it as a column value.
Q_DECLARE_METATYPE(Texty)

namespace {
// Keeps the texts that contain the category name, dropping repeats but keeping first-seen order.
// For example, {A, B, A, "Novák"} gives {A, B}. Reports that also print swimmers or other lines
// are reduced to their event headings this way.
QStringList Udalosti(const QStringList& texty) {
    QStringList vysledek;
    for (const QString& t : texty)
        if (t.contains("Starší žákyně") && !vysledek.contains(t))
            vysledek << t;
    return vysledek;
}
QStringList Udalosti(const Dokument& d) {
    return Udalosti(d.texty());
}
} // namespace

// Heats and the final of one discipline head their blocks with the round, in every report
// that heads events and in the event choice list; a plain single round keeps its text.
class TestKola : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    // Points into `m_program`'s data, so it is valid only between `initTestCase` and
    // `cleanupTestCase`.
    TData* d = nullptr;
    int m_kategorie = 0;

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        // `zaloz` fills the data and returns the category ID that the "all results" and "best
        // results" rows pass to their reports.
        m_kategorie = ZavodSKoly::zaloz(*d);
    }
    void cleanupTestCase() { m_program.reset(); }

    void nadpisy_data() {
        QTest::addColumn<Texty>("texty");
        QTest::addColumn<QStringList>("udalosti");
        const QString rozplavby = "1. 100 VZ Starší žákyně — Kvalifikace";
        const QString finale = "2. 100 VZ Starší žákyně — Finále A";
        const QString jedine = "3. 50 Z Starší žákyně";
        const QStringList vsechny{rozplavby, finale, jedine};

        // Only this row and the per-year row expect the final marked " — nevyhodnoceno".
        QTest::newRow("výsledky") << Texty([](TData& d, int) {
            return textyPasu(TQRVysledky(d, {1, 2, 3}).sestav(), "Skupina");
        }) << QStringList{rozplavby, finale + " — nevyhodnoceno", jedine};
        QTest::newRow("výsledky podle ročníků")
            << Texty([](TData& d, int) {
                   return textyPasu(TQRVysledkyRoc(d, {1, 2}).sestav(), "Skupina");
               })
            << QStringList{"1. 100 VZ Starší žákyně - ročník 2010 — Kvalifikace",
                           "2. 100 VZ Starší žákyně - ročník 2010 — Finále A — nevyhodnoceno"};
        QTest::newRow("předběžná startovní listina") << Texty([](TData& d, int) {
            return Udalosti(textyPasu(TQRPredbRozl(d).sestav(), "Skupina"));
        }) << vsechny;
        QTest::newRow("konečná startovní listina") << Texty([](TData& d, int) {
            return textyPasu(TQRKonecRozl(d, {1, 2, 3}).sestav(), "Skupina");
        }) << vsechny;
        QTest::newRow("startovní lístky") << Texty([](TData& d, int) {
            return Udalosti(TQRStartListky(d, {1, 2, 3}).sestav());
        }) << vsechny;
        QTest::newRow("všechny výkony")
            << Texty([](TData& d, int k) { return Udalosti(TQRVsechnyVykony(d, {k}).sestav()); })
            << QStringList{"100 VZ Starší žákyně — Finále A", "100 VZ Starší žákyně — Kvalifikace",
                           "50 Z Starší žákyně"};
        // Per category the event column has the discipline alone, still with its round.
        QTest::newRow("nejlepší výkony podle kategorií") << Texty([](TData& d, int k) {
            QStringList texty;
            // Only the event column's texts start with a discipline, so this keeps that column.
            // The expected list has the final twice, once per matching row.
            for (const QString& t : TQRNejVykonyKat(d, {k}).sestav().texty())
                if (t.startsWith("100 VZ") || t.startsWith("50 Z"))
                    texty << t;
            return texty;
        }) << QStringList{"100 VZ — Finále A", "100 VZ — Finále A"};
        QTest::newRow("nabídka disciplín") << Texty([](TData& d, int) {
            QStringList texty;
            // `Rozlosovane` limits the choice list to drawn events; all three are expected here.
            for (const PolozkaVyberu& p : NabidkaDisciplin(d, DruhDisciplin::Rozlosovane))
                texty << p.text;
            return texty;
        }) << vsechny;
    }
    void nadpisy() {
        QFETCH(Texty, texty);
        QFETCH(QStringList, udalosti);
        // The lists must match in content and in order.
        QCOMPARE(texty(*d, m_kategorie), udalosti);
    }
};

ZELVON_TEST_MAIN(TestKola)
#include "test_kola.moc"
