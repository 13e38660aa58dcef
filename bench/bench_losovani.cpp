// The whole-meet draw of a big meet against a bare-SQLite baseline that stores the same
// row updates (every status change, every heat and lane) in one transaction. Compare the
// medians of CPU time: the repetitions of all benchmarks run interleaved (see main), so a
// busy moment of the machine does not favour one of them.
#include "VelkyZavod.h"
#include "draw/Losovani.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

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
        TichyPrubeh prubeh;
        if (!losovani.RozlosujZavod(prubeh).hotovo())
            state.SkipWithError("losování neproběhlo");
    }
}
BENCHMARK(BM_RozlosovaniZavodu)->Unit(benchmark::kMillisecond)->Repetitions(15);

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
    TichyPrubeh prubeh;
    static_cast<void>(losovani.RozlosujZavod(prubeh));
    Dotaz q(z.data().cestaZavodu(), "SELECT ID, VyslRozlos, Rozplavba, Draha FROM Prihlasky "
                                    "WHERE VyslRozlos <> '*' AND VyslRozlos <> 'O' ORDER BY ID");
    q.otevri();
    QList<Zmena> zmeny;
    for (int i = 0; i < q.pocet(); ++i)
        zmeny.append({q.hodnota(i, 0).toInt(), q.hodnota(i, 1).toString().toUtf8(),
                      q.hodnota(i, 2).toInt(), q.hodnota(i, 3).toInt()});
    return zmeny;
}

void over(sqlite3* db, int vysledek, int ocekavany = SQLITE_OK) {
    if (vysledek != ocekavany)
        qFatal("%s", sqlite3_errmsg(db));
}

void proved(sqlite3* db, const char* sql) {
    over(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// The baseline: a bare SQLite program storing the same changes, one UPDATE per changed row,
// on its own connection with the program's settings. It resets the meet through its own
// connection, so its page cache is as warm as the draw's.
void zakladSQLite(benchmark::State& state, bool jednaTransakce) {
    VelkyZavod& z = zavod();
    const QList<Zmena> zmeny = zmenyLosovani(z);
    sqlite3* db = nullptr;
    const QByteArray soubor = Databaze::souborDb(z.data().cestaZavodu()).toUtf8();
    over(db, sqlite3_open_v2(soubor.constData(), &db, SQLITE_OPEN_READWRITE, nullptr));
    proved(db, "PRAGMA foreign_keys = OFF");
    sqlite3_stmt* zmena = nullptr;
    over(db, sqlite3_prepare_v2(db,
                                "UPDATE Prihlasky SET VyslRozlos = ?1, Rozplavba = ?2, "
                                "Draha = ?3 WHERE ID = ?4",
                                -1, &zmena, nullptr));
    for (auto _ : state) {
        state.PauseTiming();
        proved(db, "UPDATE Prihlasky SET VyslRozlos = '*', Rozplavba = 0, Draha = 0 "
                   "WHERE VyslRozlos <> 'O'");
        state.ResumeTiming();
        if (jednaTransakce)
            proved(db, "BEGIN");
        for (const Zmena& zm : zmeny) {
            over(db, sqlite3_bind_text(zmena, 1, zm.stav.constData(), int(zm.stav.size()),
                                       SQLITE_STATIC));
            over(db, sqlite3_bind_int(zmena, 2, zm.rozplavba));
            over(db, sqlite3_bind_int(zmena, 3, zm.draha));
            over(db, sqlite3_bind_int(zmena, 4, zm.id));
            over(db, sqlite3_step(zmena), SQLITE_DONE);
            over(db, sqlite3_reset(zmena));
        }
        if (jednaTransakce)
            proved(db, "COMMIT");
    }
    state.counters["radku"] = double(zmeny.size());
    sqlite3_finalize(zmena);
    sqlite3_close(db);
}

void BM_ZakladSQLite(benchmark::State& state) {
    zakladSQLite(state, true);
}
BENCHMARK(BM_ZakladSQLite)->Unit(benchmark::kMillisecond)->Repetitions(15);

// For comparison: every row its own transaction, as a naive program would store them.
void BM_ZakladSQLiteKazdyRadek(benchmark::State& state) {
    zakladSQLite(state, false);
}
BENCHMARK(BM_ZakladSQLiteKazdyRadek)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Interleaved repetitions unless the command line says otherwise.
    std::vector<char*> argumenty(argv, argv + argc);
    char prokladane[] = "--benchmark_enable_random_interleaving=true";
    char jenSouhrn[] = "--benchmark_report_aggregates_only=true";
    argumenty.insert(argumenty.begin() + 1, {prokladane, jenSouhrn});
    argc = int(argumenty.size());
    argumenty.push_back(nullptr);
    argv = argumenty.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
