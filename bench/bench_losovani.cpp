// The whole-meet draw of a big meet against a bare-SQLite baseline that stores the same
// row updates (every status change, every heat and lane) in one transaction.
#include "VelkyZavod.h"
#include "draw/Losovani.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

VelkyZavod& zavod() {
    static VelkyZavod z;
    return z;
}

void BM_RozlosovaniZavodu(benchmark::State& state) {
    VelkyZavod& z = zavod();
    for (auto _ : state) {
        state.PauseTiming();
        z.vratPredLosovani();
        state.ResumeTiming();
        Losovani losovani(z.data());
        BezPrubehu prubeh;
        if (losovani.RozlosujZavod(prubeh) != Losovani::Vysledek::Hotovo)
            state.SkipWithError("losování neproběhlo");
    }
}
// The machine is shared: the least of the repetitions is the figure to compare.
double nejmensi(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_RozlosovaniZavodu)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejmensi);

struct Zmena {
    int id;
    QByteArray stav;
    int rozplavba;
    int draha;
};

// The rows a draw of the meet changes, read after one draw.
QList<Zmena> zmenyLosovani(VelkyZavod& z) {
    z.vratPredLosovani();
    Losovani losovani(z.data());
    BezPrubehu prubeh;
    losovani.RozlosujZavod(prubeh);
    Dotaz q(z.data().cestaZavodu(), "SELECT ID, VyslRozlos, Rozplavba, Draha FROM Prihlasky "
                                    "WHERE VyslRozlos <> '*' AND VyslRozlos <> 'O' ORDER BY ID");
    q.otevri();
    QList<Zmena> zmeny;
    for (int i = 0; i < q.pocet(); ++i)
        zmeny.append({q.hodnota(i, 0).toInt(), q.hodnota(i, 1).toString().toUtf8(),
                      q.hodnota(i, 2).toInt(), q.hodnota(i, 3).toInt()});
    return zmeny;
}

void proved(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
}

void BM_ZakladSQLite(benchmark::State& state) {
    VelkyZavod& z = zavod();
    const QList<Zmena> zmeny = zmenyLosovani(z);
    sqlite3* db = nullptr;
    const QByteArray soubor = Databaze::souborDb(z.data().cestaZavodu()).toUtf8();
    if (sqlite3_open_v2(soubor.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    sqlite3_stmt* stav = nullptr;
    sqlite3_stmt* draha = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Prihlasky SET VyslRozlos = ?1 WHERE ID = ?2", -1, &stav,
                       nullptr);
    sqlite3_prepare_v2(db, "UPDATE Prihlasky SET Rozplavba = ?1, Draha = ?2 WHERE ID = ?3", -1,
                       &draha, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        z.vratPredLosovani();
        state.ResumeTiming();
        proved(db, "BEGIN");
        for (const Zmena& zm : zmeny) {
            sqlite3_bind_text(stav, 1, zm.stav.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(stav, 2, zm.id);
            sqlite3_step(stav);
            sqlite3_reset(stav);
            if (zm.rozplavba > 0) {
                sqlite3_bind_int(draha, 1, zm.rozplavba);
                sqlite3_bind_int(draha, 2, zm.draha);
                sqlite3_bind_int(draha, 3, zm.id);
                sqlite3_step(draha);
                sqlite3_reset(draha);
            }
        }
        proved(db, "COMMIT");
    }
    state.counters["radku"] = double(zmeny.size());
    sqlite3_finalize(stav);
    sqlite3_finalize(draha);
    sqlite3_close(db);
}
BENCHMARK(BM_ZakladSQLite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", nejmensi);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
