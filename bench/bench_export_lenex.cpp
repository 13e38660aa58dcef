// Exporting the results of a big meet as Lenex: 120 events of 25 accepted entries each,
// 3,000 results (some disqualified, a third with splits), read from the tables, written as
// XML and packed into a .lxf. The goal is under 1 s.
#include "VelkyZavod.h"
#include "exchange/ExportLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

#include <QCoreApplication>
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

double nejmensi(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void BM_ExportVysledkuLenex(benchmark::State& state) {
    TData& d = zavod().data();
    QTemporaryDir tmp;
    const QStringList duvody = NactiDiskvalifikace(d.cestaProgramu());
    int vysledku = 0;
    qsizetype bajtu = 0;
    for (auto _ : state) {
        const VysledkyZavodu z = NactiVysledkyZavodu(d.cestaObecne(), d.zavod(), duvody);
        const QByteArray xml = ZapisLenex(z, DruhExportu::Vysledky);
        if (!UlozLenex(tmp.filePath("vysledky.lxf"), xml).isEmpty())
            state.SkipWithError("soubor nelze zapsat");
        vysledku = z.pocetVysledku();
        bajtu = xml.size();
    }
    state.counters["vysledku"] = vysledku;
    state.counters["kB_xml"] = double(bajtu) / 1024.0;
}
BENCHMARK(BM_ExportVysledkuLenex)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", nejmensi);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
