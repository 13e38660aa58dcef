#pragma once

#include <QString>

class TData;

// A small meet to publish, in the open meet: clubs KOM ("Kometa "Delfín" & syn Brno") and
// SLA ("Slavia Praha"), meet "Velká cena" in Brno (from 17.09.2002, 8 lanes, 25 m).
//  1. 100 VZ Žáci (boys 1990-1991, ranked by year too; splits at 50 m), two heats:
//     Novák 1990 1:04,12 (1., 31,05 at 50 m, advanced to 4), O'Brien 1991 1:05,00 (2.),
//     Beneš 1991 1:06,20 (3.), Dvořák 1991 disqualified (reason 2, 32,00 at 50 m),
//     Černý 1990 without a result, Král withdrawn, Malý a reserve.
//  2. 100 Z Ženy (1989 and older), drawn, not swum: Svobodová in heat 1 lane 4, Nová entered.
//  3. 4x50 VZ Štafety (no limit, both genders; splits 50;100;150): KOM's named team
//     (Novák, Dvořák, Beneš, Král) 3:30,50 (1.), SLA's team "Slavia Praha" 3:35,00 (2.).
//  4. 100 VZ Žáci Finále A: Novák in lane 4, not swum.
namespace ZavodKExportu {

struct Prihlasky {
    int novak = 0, obrien = 0, benes = 0, dvorak = 0, cerny = 0, kral = 0, maly = 0;
    int svobodova = 0, nova = 0, stafetaKom = 0, stafetaSla = 0, novakFinale = 0;
    int kom = 0, sla = 0;
};

// The register's rows (clubs, categories, disciplines); once per program directory.
void zalozRegistr(TData& d);
// Creates and opens a meet with the four events, no entries.
int zalozRozpis(TData& d, const QString& nazev);
// The whole meet: register, schedule, entries and results.
Prihlasky zaloz(TData& d);

} // namespace ZavodKExportu
