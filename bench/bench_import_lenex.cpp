// Importing club entries from the largest real Lenex sample (3,920 entries): reading and
// matching for the preview, and the whole import with storing. Goal: under 1 s.
// The sample folder is taken from ZELVON_LENEX_VZORKY, else the one beside the project.
#include "RozpisZLenexu.h"
#include "exchange/ImportPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// File name of the sample inside the sample folder.
const char* const Vzorek = "entries-dresden-2025-czech.lef";

// A non-empty environment variable wins; otherwise the folder comes from the ZELVON_LENEX_VZORKY
// macro.
QString cestaVzorku() {
    QString slozka = qEnvironmentVariable("ZELVON_LENEX_VZORKY");
    if (slozka.isEmpty())
        slozka = QStringLiteral(ZELVON_LENEX_VZORKY);
    return QDir(slozka).filePath(Vzorek);
}

// An open meet whose schedule fits the sample.
struct Zavod {
    // Declared before data, so data is destroyed first while the directory still exists.
    QTemporaryDir adresar;
    std::unique_ptr<TData> data;
    // Founds and opens a meet over the sample's dates, then builds its schedule from the sample so
    // the entries can be matched to events. A failed load aborts with the importer's error.
    Zavod() {
        data = std::make_unique<TData>(adresar.path() + "/");
        ParametryZavodu p;
        p.nazev = "Import";
        p.datumOd = QDate(2025, 12, 19);
        p.datumDo = QDate(2025, 12, 21);
        const int id = ZalozZavod(*data, p);
        if (!data->otevriZavod(id))
            qFatal("Závod nelze založit");
        ImportPrihlasek imp(data->cestaObecne(), data->cestaZavodu());
        if (!imp.nacti(cestaVzorku()))
            qFatal("%s", qPrintable(imp.chyba()));
        RozpisZLenexu(imp.soubor(), data->cestaObecne(), data->cestaZavodu());
    }
};

// Set up once, on the first benchmark call and before its timed loop.
Zavod& zavod() {
    static Zavod z;
    return z;
}

// Each iteration reads and matches the sample for the preview without storing anything, so every
// iteration sees the same tables.
void BM_NahledImportu(benchmark::State& state) {
    TData& d = *zavod().data;
    int prirazeno = 0;
    for (auto _ : state) {
        ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
        imp.nacti(cestaVzorku());
        prirazeno = imp.nahled().pocetUlozenych();
    }
    state.counters["prihlasek"] = prirazeno;
}
BENCHMARK(BM_NahledImportu)->Unit(benchmark::kMillisecond);

// Each iteration stores the whole import. The untimed deletes clear all entries and clubs so the
// next iteration starts from the same empty tables.
void BM_CelyImport(benchmark::State& state) {
    TData& d = *zavod().data;
    int ulozeno = 0;
    for (auto _ : state) {
        ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
        imp.nacti(cestaVzorku());
        ulozeno = imp.uloz().prihlasek;
        state.PauseTiming();
        Dotaz::proved(d.cestaZavodu(), "DELETE FROM Prihlasky");
        Dotaz::proved(d.cestaObecne(), "DELETE FROM Kluby");
        state.ResumeTiming();
    }
    state.counters["ulozeno"] = ulozeno;
}
BENCHMARK(BM_CelyImport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Without the sample the program only warns and exits with 0, so a run on a machine without
    // samples does not fail.
    if (!QFileInfo::exists(cestaVzorku())) {
        qWarning("Vzorek %s chybí; nastavte ZELVON_LENEX_VZORKY na složku se vzorky Lenex.",
                 qPrintable(cestaVzorku()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
