// The entry editor in a meet of 1,000, 6,000 and 12,000 entries: saving one entry (its checks,
// the write, the list brought up to date) and opening the editor (the events and the list).
// The list taken up to date in memory is compared with reading it again, the way every save
// used to end. Medians of interleaved repetitions; compare the CPU column across sizes.
#include "VelkyZavod.h"
#include "entries/EvidencePrihlasek.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

VelkyZavod& zavod() {
    static VelkyZavod z;
    return z;
}

// The meet with exactly n entries: copies of the generated ones (another surname) beyond them.
TData& sPrihlaskami(int n) {
    TData& d = zavod().data();
    const QString z = d.cestaZavodu();
    Transakce t(z);
    Dotaz::proved(z, "DELETE FROM Prihlasky WHERE ID > :n", {{"n", n}});
    Dotaz::proved(z, "DELETE FROM sqlite_sequence WHERE name = 'Prihlasky'");
    for (int kolo = 1;; ++kolo) {
        const int chybi = n - Dotaz::hodnota(z, "SELECT COUNT(*) FROM Prihlasky").toInt();
        if (chybi <= 0)
            break;
        Dotaz::proved(z,
                      "INSERT INTO Prihlasky (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                      "RozpDiscID, VyssiKolo) SELECT KlubID, Prijmeni || :k, Jmeno, Rocnik, Cas, "
                      "'*', RozpDiscID, VyssiKolo FROM Prihlasky ORDER BY ID LIMIT :c",
                      {{"k", QString(" %1").arg(kolo)}, {"c", chybi}});
    }
    t.potvrd();
    return d;
}

// What the user typed for the entry with the ID, under another surname.
UdajePrihlasky udaje(const EvidencePrihlasek& e, int id, const QString& prijmeni) {
    Dotaz q(e.qPrihlasky()->adresar(),
            "SELECT KlubID, Jmeno, Rocnik, RozpDiscID FROM Prihlasky WHERE ID = :id");
    q("id", id).otevri();
    UdajePrihlasky p;
    p.klubId = q.cislo("KlubID");
    p.prijmeni = prijmeni;
    p.jmeno = q.text("Jmeno");
    p.rocnik = q.text("Rocnik");
    p.udalostText = e.udalost(q.cislo("RozpDiscID"))->text();
    p.cas = "1:05,20";
    return p;
}

// Correcting one entry's surname back and forth: the row moves across the list each time.
void opravy(benchmark::State& state, bool vPameti) {
    TData& d = sPrihlaskami(int(state.range(0)));
    EvidencePrihlasek e(d);
    Dotaz* q = e.qPrihlasky();
    const int id = int(state.range(0)) / 2;
    // Surnames of this size only: a swimmer of another size's run may share the event.
    const UdajePrihlasky tam = udaje(e, id, QString("Zelený %1").arg(state.range(0)));
    const UdajePrihlasky zpet = udaje(e, id, QString("Adámek %1").arg(state.range(0)));
    bool prvni = true;
    for (auto _ : state) {
        // The edited entry is the current row, as when the user edits it again.
        if (q->cislo("ID") != id && !q->najdi("ID", id)) {
            state.SkipWithError("přihláška není v seznamu");
            break;
        }
        if (!e.uloz(Editace::Opravovani, prvni ? tam : zpet).ulozeno) {
            state.SkipWithError("přihláška se neuložila");
            break;
        }
        prvni = !prvni;
        if (vPameti) {
            q->obnovRadek(id);
        } else {
            q->znovu();
            q->najdi("ID", id);
        }
    }
}

void BM_OpravaPrihlasky(benchmark::State& state) {
    opravy(state, true);
}
void BM_OpravaPrihlaskyZnovuNacteni(benchmark::State& state) {
    opravy(state, false);
}

// Typing new entries: each save adds a row (the next run starts from n rows again).
void BM_NovaPrihlaska(benchmark::State& state) {
    const int n = int(state.range(0));
    TData& d = sPrihlaskami(n);
    EvidencePrihlasek e(d);
    Dotaz* q = e.qPrihlasky();
    UdajePrihlasky p = udaje(e, n / 2, {});
    static int cislo = 0;
    for (auto _ : state) {
        p.prijmeni = QString("Nový %1").arg(++cislo);
        if (!e.uloz(Editace::Pridavani, p).ulozeno) {
            state.SkipWithError("přihláška se neuložila");
            break;
        }
        q->obnovRadek(NejvyssiID(d.cestaZavodu(), "Prihlasky"));
    }
}

void BM_OtevreniEditoru(benchmark::State& state) {
    TData& d = sPrihlaskami(int(state.range(0)));
    for (auto _ : state) {
        EvidencePrihlasek e(d);
        benchmark::DoNotOptimize(e.qPrihlasky()->pocet());
    }
}

void velikosti(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(6000)->Arg(12000)->Unit(benchmark::kMillisecond)->Repetitions(7);
}
BENCHMARK(BM_OpravaPrihlasky)->Apply(velikosti);
BENCHMARK(BM_OpravaPrihlaskyZnovuNacteni)->Apply(velikosti);
BENCHMARK(BM_NovaPrihlaska)->Apply(velikosti);
BENCHMARK(BM_OtevreniEditoru)->Apply(velikosti);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> argumenty(argv, argv + argc);
    char jenSouhrn[] = "--benchmark_report_aggregates_only=true";
    argumenty.insert(argumenty.begin() + 1, jenSouhrn);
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
