#pragma once

#include "programme/ZpusobLosovani.h"

#include <vector>

// Places of one heat and lane for the competitors of an event, in seeding order.
struct Slot {
    int rozplavba = 0; // heat, 1 is swum first
    int draha = 0;     // lane, 1..pocetDrah
    bool operator==(const Slot&) const = default;
};

// Lane of the swimmer who is the poradi-th fastest of a heat (from 1): the centre lane
// first, then alternating outwards.
int PoradiDrahy(int poradi, int pocetDrah);

// Slot i is the place of the i-th competitor in seeding order (fastest first). Empty when
// there are no competitors or no lanes.
std::vector<Slot> RozdelDoRozplaveb(int pocetZavodniku, ZpusobLosovani zpusob, int pocetDrah);

int PocetRozplaveb(int pocetZavodniku, int pocetDrah);
