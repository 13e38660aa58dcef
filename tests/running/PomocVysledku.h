#pragma once

#include "running/DisciplinaVysledku.h"

#include <QList>
#include <QString>

class TData;

// A meet with one club and an event whose competitors have swum, for the evaluation and the
// heat check.
struct ZavodSVysledky {
    QString adresar; // the meet directory
    int klub = 0;
    int udalost = 0;
};

// An open meet (two decimal places, 25 m pool) with one event of the discipline's distance
// and stroke (StylID) for a category of the kind, year and points table given.
ZavodSVysledky ZalozZavodSVysledky(TData& d, int typKategorie = 0, int rocnik = 1990,
                                   int stafeta = 0, int delka = 100, int styl = 1,
                                   const QString& bodTabulka = QStringLiteral("M"));

// The place points table: place i + 1 with kategorie[i] and subkategorie[i] points.
void NastavBodyZaMista(const QString& adresar, const QList<int>& kategorie,
                       const QList<int>& subkategorie = {});

// A competitor ("Z") of the event with heat, lane, result (packed, negative DQ) and place in
// the heat. Returns the entry ID.
int PridejVysledek(TData& d, const ZavodSVysledky& z, int rozplavba, int draha, double cas,
                   int poradi, const QString& rocnik = QStringLiteral("1990"));

// The event as the results entry window hands it to the evaluation.
DisciplinaVysledku Udalost(int id, bool stafeta = false, int katTyp = 0, int katRocnik = 1990);

struct StavVysledku {
    double cas = 0;
    double wp = 0;
    int discPoradi = 0;
    double body1 = 0;
    double body2 = 0;
};
StavVysledku Vysledek(const QString& adresar, int id);
