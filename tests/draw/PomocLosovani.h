#pragma once

#include "common/Fixture.h"

#include <QList>
#include <QString>
#include <QStringList>

class TData;

// A meet ready for drawing: clubs, one category, one discipline, an open meet.
struct ZavodKLosovani {
    QList<int> kluby;
    int kategorie = 0;
    int disciplina = 0;
};

// Number of clubs, the category's kind and year, the meet's lanes and reserve rule.
ZavodKLosovani ZalozZavodKLosovani(TData& d, int pocetKlubu = 3, int typKategorie = 0,
                                   int rocnik = 1990, int pocetDrah = 8, int prednostRocniku = 0);

// Entries of an event from compact texts "time year [status]" ("55.10 1990", "- 1991 O";
// "-" is no time),
// each of another swimmer of the given club, in order of entry. Returns their IDs.
QList<int> PridejPrihlasky(TData& d, int udalost, int klub, const QStringList& popisy,
                           const QString& prefix = "Plavec");

// An entry's stored status letter, heat and lane.
struct UlozenyStav {
    QString vysl;
    int rozplavba = 0;
    int draha = 0;
};
UlozenyStav Stav(TData& d, int idPrihlasky);
// The statuses of the entries, concatenated ("ZZN*O").
QString Stavy(TData& d, const QList<int>& prihlasky);
// Status, heat and lane of every entry of the meet in ID order, for comparing snapshots.
QStringList Snimek(TData& d);
// Every column of every entry of the event in ID order ("Draha=int:4|..."), for comparing
// an event before and after.
QStringList RadkyUdalosti(TData& d, int udalost);
// "heat/lane" of the entries, blank separated.
QString Sloty(TData& d, const QList<int>& prihlasky);
void NastavStav(TData& d, int idPrihlasky, const QString& stav);
