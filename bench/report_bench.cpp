// Laying out and writing as PDF the final start list of a big drawn meet (6,000 entries,
// 120 events), and the provisional start list beside it.
#include "VelkyZavod.h"
#include "draw/Losovani.h"
#include "reports/TQRKonecRozl.h"
#include "reports/TQRPredbRozl.h"
#include "reports/Vykresleni.h"
#include "zavod/TData.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The big meet, drawn once.
VelkyZavod& zavod() {
    // Function-local statics: the meet is built and drawn once, on the first call from any
    // benchmark, and every later call reuses it.
    static VelkyZavod z;
    // The lambda runs only on first use; its result says whether the draw finished, and a failed
    // draw ends the process through qFatal below.
    static const bool rozlosovano = [] {
        Losovani losovani(z.data());
        TichyPrubeh prubeh;
        return losovani.RozlosujZavod(prubeh).hotovo();
    }();
    if (!rozlosovano)
        qFatal("Závod nelze rozlosovat");
    return z;
}

// Selects every event, numbered 1 through VelkyZavod::PocetUdalosti.
SeznamVyberu vsechnyUdalosti() {
    SeznamVyberu v;
    for (int i = 1; i <= VelkyZavod::PocetUdalosti; ++i)
        v << i;
    return v;
}

// Extra statistic over the repetitions: the fastest of the repeated runs.
double nejmensi(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void BM_KonecnaListinaSazba(benchmark::State& state) {
    TData& d = zavod().data();
    int stran = 0;
    for (auto _ : state) {
        // The report is constructed inside the loop, so both its setup and the page layout are
        // timed; no PDF is written.
        TQRKonecRozl sestava(d, vsechnyUdalosti());
        stran = int(sestava.sestav().strany.size());
    }
    // Page count of the last iteration, reported as a counter.
    state.counters["stran"] = stran;
}
BENCHMARK(BM_KonecnaListinaSazba)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", nejmensi);

void BM_KonecnaListinaPdf(benchmark::State& state) {
    TData& d = zavod().data();
    // Every iteration overwrites the same file in a directory that is removed when the function
    // returns.
    QTemporaryDir tmp;
    int stran = 0;
    for (auto _ : state) {
        TQRKonecRozl sestava(d, vsechnyUdalosti());
        const Dokument dok = sestava.sestav();
        stran = int(dok.strany.size());
        // A failed write marks the benchmark as errored.
        if (!UlozPdf(dok, tmp.filePath("konecna.pdf")))
            state.SkipWithError("PDF nelze zapsat");
    }
    state.counters["stran"] = stran;
}
BENCHMARK(BM_KonecnaListinaPdf)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejmensi);

// Writing the laid-out pages alone: n pages of the final list.
void BM_ZapisPdf(benchmark::State& state) {
    TData& d = zavod().data();
    // Laid out once, outside the timed loop, so only the PDF writing is measured.
    Dokument dok = TQRKonecRozl(d, vsechnyUdalosti()).sestav();
    // Keeps the first range(0) pages, 1 or 42 from the Arg calls below; a shorter document keeps
    // all its pages.
    dok.strany = dok.strany.mid(0, int(state.range(0)));
    QTemporaryDir tmp;
    for (auto _ : state)
        UlozPdf(dok, tmp.filePath("zapis.pdf"));
    state.counters["stran"] = double(dok.strany.size());
}
BENCHMARK(BM_ZapisPdf)->Arg(1)->Arg(42)->Unit(benchmark::kMillisecond);

void BM_PredbeznaListinaPdf(benchmark::State& state) {
    TData& d = zavod().data();
    QTemporaryDir tmp;
    int stran = 0;
    for (auto _ : state) {
        // The provisional list takes the whole data and no event selection.
        TQRPredbRozl sestava(d);
        const Dokument dok = sestava.sestav();
        stran = int(dok.strany.size());
        UlozPdf(dok, tmp.filePath("predbezna.pdf"));
    }
    state.counters["stran"] = stran;
}
BENCHMARK(BM_PredbeznaListinaPdf)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", nejmensi);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Runs after QGuiApplication, which has already removed its own options from argv; the
    // benchmark flags are parsed from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
