#pragma once

#include "programme/UdalostRozpisu.h"

// One event of the open meet's schedule (a row of RozpisDisciplin): its programme number
// with the stored values — the discipline and the category (register IDs), the round type
// (TypDiscipliny: 0 and 1 a first round, a higher type a later one), the numbers of
// competitors and reserves per round, the seeding, the time limit, the splits and the skip.
struct Udalost : UdalostRozpisu {
    int id = 0;
};
