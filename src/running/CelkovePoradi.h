#pragma once

#include "running/Poradi.h"

#include <QList>
#include <QString>

// The final ranking of a race swum in rounds (heats, semifinal, finals A and B of one
// discipline and category), apart from the tables. Only this ranking earns place points;
// each round keeps its own places for its own results list.
//
// A swimmer is ranked in the block of the highest round he was entered into as a
// competitor: final A first, then final B, then those who went no further than the
// semifinal, then those who went no further than the heats. Within a block the round's own
// places order the swimmers (equal places stay equal); each block starts after every swimmer
// of the blocks above it, ranked or not, so a disqualification in final A does not move the
// winner of final B up from 9th. A swimmer without a place in his block's round (disqualified,
// no result, did not start) is unranked: an advanced swimmer who missed the final keeps
// nothing of his heat place.
//
// Worked example: heats with A 1st, B 2nd, C 3rd, D 4th, E 5th; final A of two lanes, A 2nd
// and B disqualified; final B of two lanes, C 1st and D 2nd. The race gives A 1, B unranked,
// C 3, D 4, E 5.

// One swim of a round: the entry and what the round's evaluation gave it.
struct PlavbaKola {
    int id = 0;          // the entry in the round's event
    QString plavec;      // who swam: the same text in every round for one swimmer
    QString rocnik;      // year of birth as stored (relays hold several and get no year ranking)
    int poradi = 0;      // place in the round (DiscPoradi); 0 = not ranked there
    bool soutezi = true; // entered as a competitor ("Z"); a reserve who did not swim is not
};

struct KoloZavodu {
    int typ = 0; // round type (TypDiscipliny): a higher type is a later round
    QList<PlavbaKola> plavby;
};

struct MistoVZavode {
    int id = 0; // the swimmer's entry in the round of his block
    QString plavec;
    int typKola = 0; // the round the place comes from
    int misto = 0;   // place in the race; 0 = unranked
    double body1 = 0;
    double body2 = 0; // by year of birth
};

// Ranks the race. Rows in ranking order (unranked ones at the end of their block), with
// place points from the table times the multiplier: equal places share the mean of the
// places they fill; Body2 ranks each year of rocniky alone by the race places.
QList<MistoVZavode> CelkovePoradi(const QList<KoloZavodu>& kola, const TabulkaBodu& tabulka,
                                  int nasobitel, const QList<int>& rocniky);
