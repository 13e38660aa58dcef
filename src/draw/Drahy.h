#pragma once

#include <vector>

// Places of one heat and lane for the competitors of an event, in seeding order.
struct Slot {
    int rozplavba = 0; // heat, 1 is swum first
    int draha = 0;     // lane, 1..b
    bool operator==(const Slot&) const = default;
};

// Lane of the k-th fastest swimmer of a heat (k from 1) in a pool of b lanes: the centre
// lane first, then alternating outwards.
int PoradiDrahy(int k, int b);

// Slot i is the place of the i-th competitor in seeding order (fastest first), for c
// competitors, the seeding method (0 standard, n >= 1 olympic over the last n heats,
// negative club teams) and b lanes. Empty for c < 1 or b < 1.
std::vector<Slot> RozdelDoRozplaveb(int c, int rozlosovani, int b);

// Number of heats for c competitors in b lanes.
int PocetRozplaveb(int c, int b);
