/*
 * Turns a number of competitors in seeding order into heat and lane places. RozdelDoRozplaveb
 * returns nothing when there are no competitors or no lanes, and otherwise picks a filler by the
 * draw kind. Each filler appends to one vector whose size is the next competitor's index, so
 * olympijsky can pass its remainder on to standardne.
 */
#include "draw/Drahy.h"

#include <algorithm>

int PoradiDrahy(int poradi, int pocetDrah) {
    // Lanes go from the centre outwards: 8 lanes give 4,5,3,6,2,7,1,8, and 5 lanes give 3,2,4,1,5.
    const int stred = (pocetDrah + 1) / 2;
    const bool liche = poradi % 2 != 0;
    const int smer = (pocetDrah % 2 == 0) ? (liche ? -1 : 1) : (liche ? 1 : -1);
    return stred + smer * (poradi / 2);
}

int PocetRozplaveb(int pocetZavodniku, int pocetDrah) {
    if (pocetZavodniku < 1 || pocetDrah < 1)
        return 0;
    // Rounds up, so 17 swimmers in 8 lanes need 3 heats.
    return (pocetZavodniku + pocetDrah - 1) / pocetDrah;
}

namespace {

// Heats od..1 seeded the standard way, continuing at slot j. Heat 2 stops so that at least
// half a heat of swimmers is left for heat 1.
void standardne(std::vector<Slot>& sloty, int c, int od, int b) {
    const int pulHeat = b / 2;
    int j = int(sloty.size());
    for (int n = od; n >= 1; --n) {
        for (int k = 1; k <= b && j < c; ++k) {
            // With 17 swimmers and 8 lanes, heat 3 gets the fastest 8, heat 2 stops at 5, and heat
            // 1 takes the last 4.
            if (n == 2 && j == c - pulHeat)
                break;
            sloty.push_back({n, PoradiDrahy(k, b)});
            ++j;
        }
    }
}

void olympijsky(std::vector<Slot>& sloty, int c, int pocetKruhovych, int b) {
    const int h = PocetRozplaveb(c, b);
    const int pulHeat = b / 2;
    const int r = std::max(h - pocetKruhovych, 0);
    int j = 0;
    bool konec = false;
    for (int k = 1; k <= b && !konec; ++k) {
        const int draha = PoradiDrahy(k, b);
        for (int n = h; n >= r + 1 && j < c; --n) {
            // Heats r+1..h take one swimmer each per lane round. On the last round, with only heat
            // 1 left to fill, the last pulHeat swimmers are kept back for it.
            if (j == c - pulHeat && r == 1 && k == b) {
                konec = true;
                break;
            }
            sloty.push_back({n, draha});
            ++j;
        }
    }
    standardne(sloty, c, r, b);
}

void druzstva(std::vector<Slot>& sloty, int c, int b) {
    const int h = PocetRozplaveb(c, b);
    const int q = c / h;
    int zbytek = c % h;
    int velikost = q + (zbytek > 0 ? 1 : 0);
    // The lanes are centred on the first, larger heat size, so 10 swimmers in 8 lanes make two
    // heats of 5 in lanes 2..6.
    const int prvniDraha = (b - velikost) / 2 + 1;
    int j = 0;
    for (int n = 1; n <= h; ++n) {
        for (int i = 0; i < velikost && j < c; ++i, ++j)
            sloty.push_back({n, prvniDraha + i});
        if (zbytek > 0) {
            --zbytek;
            if (zbytek == 0)
                velikost = q;
        }
    }
}

} // namespace

std::vector<Slot> RozdelDoRozplaveb(int pocetZavodniku, ZpusobLosovani zpusob, int pocetDrah) {
    std::vector<Slot> sloty;
    if (pocetZavodniku < 1 || pocetDrah < 1)
        return sloty;
    sloty.reserve(size_t(pocetZavodniku));
    switch (zpusob.druh) {
    case ZpusobLosovani::Druh::Standardni:
        standardne(sloty, pocetZavodniku, PocetRozplaveb(pocetZavodniku, pocetDrah), pocetDrah);
        break;
    case ZpusobLosovani::Druh::Olympijske:
        olympijsky(sloty, pocetZavodniku, zpusob.olympijskychRozplaveb, pocetDrah);
        break;
    case ZpusobLosovani::Druh::Druzstva:
        druzstva(sloty, pocetZavodniku, pocetDrah);
        break;
    }
    return sloty;
}
