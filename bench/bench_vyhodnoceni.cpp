// The evaluation of a 400-result event (40 heats of 10 lanes, ties across heats, a
// three-year category ranked by year) and the heat check of a 10-lane heat, in the big meet;
// "Vyhodnotit vše" of the big meet with 25 results in each of its 120 events against a bare
// SQLite baseline storing the same places and points in one transaction.
#include "VelkyZavod.h"
#include "running/KontrolaRozplavby.h"
#include "running/Vyhodnoceni.h"
#include "running/VyhodnoceniVsech.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// The big meet with 25 results in each event (every 40th entry disqualified), none evaluated.
VelkyZavod& plavanyZavod() {
    static VelkyZavod z;
    static const bool pripraven = [] {
        z.zapisVysledky(25);
        return true;
    }();
    static_cast<void>(pripraven);
    return z;
}

void zrusVyhodnoceniVsech(const QString& adresar) {
    Dotaz::proved(adresar, "UPDATE Prihlasky SET DiscPoradi = 0, Body1 = 0, Body2 = 0");
}

void BM_VyhodnotitVse(benchmark::State& state) {
    VelkyZavod& z = plavanyZavod();
    const QString adresar = z.data().cestaZavodu();
    SouhrnVyhodnoceni s;
    for (auto _ : state) {
        state.PauseTiming();
        zrusVyhodnoceniVsech(adresar);
        state.ResumeTiming();
        if (!VyhodnotVse(adresar, z.data().cestaObecne(), &s).hotovo())
            state.SkipWithError("vyhodnocení selhalo");
    }
    state.counters["udalosti"] = s.udalosti;
    state.counters["vysledku"] = s.vysledku;
}
BENCHMARK(BM_VyhodnotitVse)->Unit(benchmark::kMillisecond)->Repetitions(9);

void over(sqlite3* db, int vysledek, int ocekavany = SQLITE_OK) {
    if (vysledek != ocekavany)
        qFatal("%s", sqlite3_errmsg(db));
}

// The baseline: the places and points that "Vyhodnotit vše" stores, written by a bare SQLite
// program with one UPDATE per entry of the events in one transaction (as the evaluation
// writes every entry of an event, the unplaced ones with 0).
void BM_ZakladVyhodnoceniSQLite(benchmark::State& state) {
    VelkyZavod& z = plavanyZavod();
    const QString adresar = z.data().cestaZavodu();
    zrusVyhodnoceniVsech(adresar);
    static_cast<void>(VyhodnotVse(adresar, z.data().cestaObecne()));
    struct Radek {
        int id;
        int misto;
        double body1, body2;
    };
    QList<Radek> radky;
    Dotaz q(adresar, "SELECT ID, DiscPoradi, Body1, Body2 FROM Prihlasky WHERE VyslCas <> 0 "
                     "ORDER BY ID");
    q.otevri();
    for (int i = 0; i < q.pocet(); ++i)
        radky.append({q.hodnota(i, 0).toInt(), q.hodnota(i, 1).toInt(), q.hodnota(i, 2).toDouble(),
                      q.hodnota(i, 3).toDouble()});
    sqlite3* db = nullptr;
    const QByteArray soubor = Databaze::souborDb(adresar).toUtf8();
    over(db, sqlite3_open_v2(soubor.constData(), &db, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_stmt* zapis = nullptr;
    over(db, sqlite3_prepare_v2(db,
                                "UPDATE Prihlasky SET DiscPoradi = ?1, Body1 = ?2, Body2 = ?3 "
                                "WHERE ID = ?4",
                                -1, &zapis, nullptr));
    for (auto _ : state) {
        state.PauseTiming();
        over(db, sqlite3_exec(db, "UPDATE Prihlasky SET DiscPoradi = 0, Body1 = 0, Body2 = 0",
                              nullptr, nullptr, nullptr));
        state.ResumeTiming();
        over(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        for (const Radek& r : radky) {
            over(db, sqlite3_bind_int(zapis, 1, r.misto));
            over(db, sqlite3_bind_double(zapis, 2, r.body1));
            over(db, sqlite3_bind_double(zapis, 3, r.body2));
            over(db, sqlite3_bind_int(zapis, 4, r.id));
            over(db, sqlite3_step(zapis), SQLITE_DONE);
            over(db, sqlite3_reset(zapis));
        }
        over(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    }
    state.counters["radku"] = double(radky.size());
    sqlite3_finalize(zapis);
    sqlite3_close(db);
}
BENCHMARK(BM_ZakladVyhodnoceniSQLite)->Unit(benchmark::kMillisecond)->Repetitions(9);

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
