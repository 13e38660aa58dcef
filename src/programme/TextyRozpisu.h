#pragma once

#include "programme/ZpusobLosovani.h"

#include <QString>

// Texts of the schedule grid and of the per-year count columns.

// "3." for an event in the programme, "X 3." for a skipped one.
QString TextPoradi(int id, bool vynechat);
// Seeding method: "Standardní", "Olympijské", "Olympijské (n)" or "Družstva".
QString TextRozlosovani(ZpusobLosovani zpusob);
// Time limit: empty without a limit, "Neomezený" for the unlimited one, else the time.
QString TextLimitu(double casLimit, int desetinnaMista);

struct TextyPoctu {
    QString zavodnici;
    QString nahradnici;
};
// Competitor and reserve columns: empty under a time limit, "Všichni" and "0" when every
// entry is accepted, else the sums.
TextyPoctu TextPoctu(double casLimit, int zavodnici, int nahradnici);

// A first stage ("Standard" or "Kvalifikace") is the only round that splits counts by year.
bool PrvniKolo(int typDiscipliny);
// How many year columns of counts the event uses (1 to 3).
int PocetSloupcuRocniku(int typDiscipliny, int typKategorie);
// Whether the year labels above the count columns are shown.
bool ZobrazitRocniky(int typDiscipliny, int typKategorie);
// Year label of a count column: "r." and the last two digits of rocnik + posun as a number
// (1998 -> "r.98", 2000 -> "r.0").
QString TextRocniku(int rocnik, int posun);
