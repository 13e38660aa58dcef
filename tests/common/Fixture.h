#pragma once

#include "zavod/Zavody.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TData;

// A small meet built in a few lines: register rows, a meet, its schedule and entries.
// Every function writes straight into the tables and returns the new row's ID.
namespace Fixture {

int pridejKlub(TData& d, const QString& zkratka, const QString& nazev = {});
// Typ 0..5, Rocnik the reference year, BodTabulka "M", "Z" or "V".
int pridejKategorii(TData& d, const QString& nazev, int typ = 0, int rocnik = 0,
                    const QString& bodTabulka = "M");
// StylID 1 VZ, 2 Z, 3 P, 4 M, 5 PZ. Relay: stafeta members, delkaText "4x100".
int pridejDisciplinu(TData& d, int delka, int stylId, int stafeta = 0,
                     const QString& mezicasy = {});
// Creates and opens a meet (row, directory from Empty).
int zalozZavod(TData& d, const QString& nazev = "Velká cena", int pocetDrah = 8,
               int prednostRocniku = 0, int delkaBazenu = 25, int desetinnaMista = 2);

struct Udalost {
    int disciplinaId = 0;
    int kategorieId = 0;
    int typDiscipliny = 0;
    int rozlosovani = 0;
    double casLimit = 0;
    int zav[3] = {0, 0, 0};
    int nahr[3] = {0, 0, 0};
    bool vynechat = false;
};
// Appends an event to the open meet's schedule; its ID is the next programme number.
int pridejUdalost(TData& d, const Udalost& u);
int pridejUdalost(TData& d, int disciplinaId, int kategorieId);

// An entry of the open meet with status "*".
int pridejPrihlasku(TData& d, int rozpDiscId, int klubId, const QString& prijmeni,
                    const QString& jmeno, const QString& rocnik, double cas = 1000000);

// Sets an entry's draw status, heat, lane and result time, as the draw and the results
// leave them.
void nastavStav(TData& d, int prihlaska, const QString& stav, int rozplavba, int draha,
                double vyslCas = 0);

// The schedule templates as "ID|Nazev|FileName", in ID order.
QStringList seznamVzoru(TData& d);

// A complete little meet: 3 clubs, 2 categories, 3 disciplines (one relay), 3 events and
// a dozen entries. Returns the meet ID.
int malyZavod(TData& d);

} // namespace Fixture
