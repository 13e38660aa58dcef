#pragma once

#include <QList>

// Ranking of an event's results into places and place points, apart from the tables.

// Points of one place of the meet's place points table: for the event's ranking and for the
// ranking within a year of birth.
struct BodyMista {
    int kategorie = 0;
    int subkategorie = 0;
};
// Row i holds the points of place i + 1 (the rows in the order of Umisteni).
using TabulkaBodu = QList<BodyMista>;

// The mean of the points of pocetMist places from prvniMisto on, truncated to tenths (places
// 1 to 3 with 7, 5 and 4 points give 5.3); a place beyond the table adds nothing but still
// counts, and a first place beyond the table gives 0. rocnik picks the year-of-birth column.
double BodyZaUmisteni(const TabulkaBodu& tabulka, int prvniMisto, int pocetMist, bool rocnik);

struct VysledekPlavce {
    int id = 0;
    double cas = 0; // packed; 0 or less takes no part
    int rozplavba = 0;
    int rozplPoradi = 0; // place in the heat
};

struct UmisteniPlavce {
    int id = 0;
    int poradi = 0;
    double body = 0;
};

// Ranks the results with a time, fastest first. Equal times swum in different heats share
// one place and the mean of the points of the places they fill (58,00 58,00 59,00 give 1, 1,
// 3); equal times of one heat take their order from the places in the heat, and share a
// place only when the heat placed them equal. Times compare by their decimal text. Points
// are those of BodyZaUmisteni times the multiplier (2 for relays). Rows in ranking order.
QList<UmisteniPlavce> VyhodnotDisciplinu(QList<VysledekPlavce> vysledky, const TabulkaBodu& tabulka,
                                         int nasobitel, bool rocnik);
