// The evaluation of a 400-result event (40 heats of 10 lanes, ties across heats, a
// three-year category ranked by year) and the heat check of a 10-lane heat, in the big meet.
#include "VelkyZavod.h"
#include "running/KontrolaRozplavby.h"
#include "running/Vyhodnoceni.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rozplaveb = 40;
constexpr int Drah = 10;

struct Udalost {
    QString adresar;
    DisciplinaVysledku udalost;
    QList<int> heat; // entries of heat 1, lanes 1 to 10
};

// The big meet with one more event whose 400 competitors have swum.
Udalost& udalost() {
    static VelkyZavod z;
    static Udalost u = [] {
        TData& d = z.data();
        Udalost u;
        u.adresar = d.cestaZavodu();
        const int kategorie =
            Dotaz::hodnota(d.cestaObecne(), "SELECT MIN(ID) FROM Kategorie WHERE Typ = 5").toInt();
        const int rocnik =
            Dotaz::hodnota(d.cestaObecne(), "SELECT Rocnik FROM Kategorie WHERE ID = :id",
                           {{"id", kategorie}})
                .toInt();
        const int id = VelkyZavod::PocetUdalosti + 1;
        Dotaz::proved(u.adresar,
                      "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID, TypDiscipliny, "
                      "Rozlosovani, CasLimit, Vynechat) SELECT :id, DisciplinaID, :k, 0, 0, 0, 0 "
                      "FROM RozpisDisciplin WHERE ID = 1",
                      {{"id", id}, {"k", kategorie}});
        u.udalost.id = id;
        u.udalost.katTyp = 5;
        u.udalost.katRocnik = rocnik;
        QRandomGenerator nahoda(2002);
        Transakce t(u.adresar);
        Dotaz vysledek(u.adresar,
                       "INSERT INTO Prihlasky (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                       "RozpDiscID, VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi, "
                       "DiscPoradi, WP, Body1, Body2) VALUES (1, 'Plavec', 'Jan', :r, 60, 'Z', "
                       ":rd, 0, :h, :l, :c, '', :p, 0, 0, 0, 0)");
        for (int h = 1; h <= Rozplaveb; ++h) {
            // Times of one heat in order of place, a few hundredths apart: many tie across heats.
            QList<double> casy;
            for (int l = 0; l < Drah; ++l)
                casy << 58.0 + nahoda.bounded(300) / 100.0;
            std::sort(casy.begin(), casy.end());
            for (int l = 1; l <= Drah; ++l) {
                const bool dq = nahoda.bounded(40) == 0;
                vysledek("r", QString::number(rocnik + nahoda.bounded(3)))("rd", id)("h", h);
                vysledek("l", l)("c", dq ? -1.0 : casy.at(l - 1))("p", dq ? 0 : l).proved();
                if (h == 1)
                    u.heat << NejvyssiID(u.adresar, "Prihlasky");
            }
        }
        t.potvrd();
        return u;
    }();
    return u;
}

double nejmensi(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void BM_VyhodnoceniUdalosti(benchmark::State& state) {
    Udalost& u = udalost();
    for (auto _ : state)
        if (!VyhodnotUdalost(u.adresar, u.udalost).uspech)
            state.SkipWithError("vyhodnocení selhalo");
}
BENCHMARK(BM_VyhodnoceniUdalosti)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", nejmensi);

// A 10-lane heat whose places contradict every time: without the adjustment the check only
// reads and finds the conflict; with it the ten times are evened out and written back.
void BM_KontrolaRozplavby(benchmark::State& state) {
    Udalost& u = udalost();
    const bool autom = state.range(0) != 0;
    ParametryKontroly p;
    p.adresarZavodu = u.adresar;
    p.rozpDiscId = u.udalost.id;
    p.rozplavba = 1;
    p.automUpravaCasu = autom;
    p.bodTabulka = RadekBodTabulky{600, 100, 1000, 3};
    Dotaz obnov(u.adresar, "UPDATE Prihlasky SET VyslCas = :c, RozplPoradi = :p WHERE ID = :id");
    int zapsano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Transakce t(u.adresar);
            for (int l = 0; l < Drah; ++l)
                obnov("c", 59.00 - l / 100.0)("p", l + 1)("id", u.heat.at(l)).proved();
            t.potvrd();
        }
        state.ResumeTiming();
        const VysledekKontroly v = KontrolaRozplavby(p);
        if (v.stav != (autom ? VysledekKontroly::Stav::Lze : VysledekKontroly::Stav::Konflikt))
            state.SkipWithError("kontrola dopadla jinak");
        zapsano = v.zapsano;
    }
    state.counters["zapsano"] = zapsano;
}
BENCHMARK(BM_KontrolaRozplavby)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", nejmensi);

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
