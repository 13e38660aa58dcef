// Laying out and writing as PDF the overall results of a big meet: 120 events of 25
// accepted entries each, 3,000 results (some disqualified, a third with splits).
#include "VelkyZavod.h"
#include "reports/TQRVysledky.h"
#include "reports/Vykresleni.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int VysledkuNaUdalost = 25;

VelkyZavod& zavod() {
    static VelkyZavod z;
    static const bool vyhodnoceno = [] {
        z.zapisVysledky(VysledkuNaUdalost);
        return true;
    }();
    Q_UNUSED(vyhodnoceno);
    return z;
}

SeznamVyberu vsechnyUdalosti() {
    SeznamVyberu v;
    for (int i = 1; i <= VelkyZavod::PocetUdalosti; ++i)
        v << i;
    return v;
}

double nejmensi(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// Counters: the pages, and the seconds per 100 pages (the goal is under 1 s).
void pocitadla(benchmark::State& state, int stran) {
    state.counters["stran"] = stran;
    state.counters["s_na_100_stran"] = benchmark::Counter(
        stran / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_VysledkyCelkoveSazba(benchmark::State& state) {
    TData& d = zavod().data();
    int stran = 0;
    for (auto _ : state) {
        TQRVysledky sestava(d, vsechnyUdalosti());
        stran = int(sestava.sestav().strany.size());
    }
    pocitadla(state, stran);
}
BENCHMARK(BM_VysledkyCelkoveSazba)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", nejmensi);

void BM_VysledkyCelkovePdf(benchmark::State& state) {
    TData& d = zavod().data();
    QTemporaryDir tmp;
    int stran = 0;
    for (auto _ : state) {
        TQRVysledky sestava(d, vsechnyUdalosti());
        const Dokument dok = sestava.sestav();
        stran = int(dok.strany.size());
        if (!UlozPdf(dok, tmp.filePath("vysledky.pdf")))
            state.SkipWithError("PDF nelze zapsat");
    }
    pocitadla(state, stran);
}
BENCHMARK(BM_VysledkyCelkovePdf)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejmensi);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
